/*
 * Asks for a folder and has CreateBlankLeague make a new league there. The text field alone
 * decides the target: the folder list merely fills it, and the user may type on from there, which
 * is why the path is given with a final separator.
 */
#include "season/ui/blank_league.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/session.h"
#include "common/ui/folder_list.h"
#include "season/league_folders.h"
#include "season/ui/league_folder_ui.h"

namespace huddle {

BLANKLEAGUE::BLANKLEAGUE(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("BLANKLEAGUE");
  setWindowTitle("Create Blank League");
  resize(520, 420);
  auto* layout = new QVBoxLayout(this);
  folders_ = new FolderList;
  folders_->setObjectName("Dir1");
  layout->addWidget(folders_, 1);
  layout->addWidget(new QLabel("Enter a folder to create a blank league in."));
  text_ = new QLineEdit;
  text_->setObjectName("Text1");
  layout->addWidget(text_);
  auto* buttons = new QHBoxLayout;
  auto* create = new QPushButton("C&reate Directory");
  create->setObjectName("Command2");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command1");
  buttons->addWidget(create);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(folders_, &FolderList::FolderChanged, this, [this](const QString& folder) {
    CheckFolderReadable(session_, folder);
    text_->setText(QString::fromStdString(WithFinalSeparator(folder.toStdString())));
  });
  connect(create, &QPushButton::clicked, this, &BLANKLEAGUE::CreateDirectory);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void BLANKLEAGUE::showEvent(QShowEvent* event) {
  Activate();
  QDialog::showEvent(event);
}

// Every showing starts again at the program folder, dropping what was typed before. The text is
// set here as well, so it does not depend on the list reporting a change.
void BLANKLEAGUE::Activate() {
  const auto& program = session_.setup.ProgramFolder;
  folders_->SetFolder(program);
  text_->setText(QString::fromStdString(WithFinalSeparator(program.string())));
}

void BLANKLEAGUE::CreateDirectory() {
  BlankLeagueResult result;
  try {
    // Failures that arrive as exceptions are shown and leave the typed text alone, ready for
    // another try.
    result = CreateBlankLeague(session_, text_->text().toStdString(), CurrentScreenTwips());
  } catch (const std::exception& e) {
    session_.messages->Show(e.what(), "Create Blank League", MessageIcon::Critical);
    return;
  }
  // The text comes back from the call and is shown even when no league was created; the window
  // closes only on success.
  text_->setText(QString::fromStdString(result.Text));
  if (result.Created) accept();
}

}  // namespace huddle
