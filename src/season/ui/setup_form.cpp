/*
 * Lets the user choose the active league folder. The label seasonDir_ carries the choice: picking
 * a folder only changes its text, and SaveChanges reads the text back to activate that league.
 * Each showing first reloads the settings through Activate, so a choice that was cancelled does
 * not linger.
 */
#include "season/ui/setup_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/session.h"
#include "common/ui/folder_list.h"
#include "season/league_folders.h"
#include "season/ui/league_folder_ui.h"

namespace huddle {

SETUPFORM::SETUPFORM(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("SETUPFORM");
  setWindowTitle("Huddle Setup");
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  resize(520, 420);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  // Widgets made without a parent are adopted by the dialog through its layout, which then owns
  // them.
  auto* image = new QLabel;
  image->setObjectName("Image1");
  if (parent != nullptr) image->setPixmap(parent->windowIcon().pixmap(48, 48));
  top->addWidget(image);
  auto* seasonLabel = new QLabel("Active Season:");
  seasonLabel->setObjectName("SEASONLABEL");
  top->addWidget(seasonLabel);
  top->addStretch(1);
  layout->addLayout(top);
  seasonDir_ = new QLabel;
  seasonDir_->setObjectName("SeasonDirLabel");
  seasonDir_->setStyleSheet("QLabel { background-color: black; color: white; padding: 3px; }");
  layout->addWidget(seasonDir_);
  folders_ = new FolderList;
  folders_->setObjectName("Dir2");
  layout->addWidget(folders_, 1);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton("&Save Changes");
  save->setObjectName("SAVECHANGES");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command1");
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(folders_, &FolderList::FolderChanged, this, [this](const QString& folder) {
    CheckFolderReadable(session_, folder);
    seasonDir_->setText(folder);
  });
  connect(save, &QPushButton::clicked, this, &SETUPFORM::SaveChanges);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SETUPFORM::showEvent(QShowEvent* event) {
  Activate();
  QDialog::showEvent(event);
}

void SETUPFORM::Activate() {
  LoadSetup(session_.setup, session_.tables, session_.setup.ProgramFolder, CurrentScreenTwips());
  const auto& league = session_.setup.LeagueFolder;
  // The list is set before the label, so the label ends up with the folder from the settings
  // whatever the list signals meanwhile.
  folders_->SetFolder(league);
  seasonDir_->setText(QString::fromStdString(league.string()));
}

void SETUPFORM::SaveChanges() {
  // On failure the reason is shown and the dialog stays open, so another folder can be chosen;
  // accept is reached only after success.
  try {
    MakeLeagueFolderActive(session_, seasonDir_->text().toStdString(), CurrentScreenTwips());
  } catch (const std::exception& e) {
    session_.messages->Show(e.what(), "Huddle Setup", MessageIcon::Critical);
    return;
  }
  accept();
}

}  // namespace huddle
