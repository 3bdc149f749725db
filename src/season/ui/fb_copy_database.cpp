/*
 * Copies the files of the active league folder into a folder the user names. Activate, run at each
 * showing, lists the files and proposes a target; CopyDataBaseClicked later passes that same list
 * to CopyDataBase with the text as it stands then.
 */
#include "season/ui/fb_copy_database.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/fixed_text.h"
#include "common/session.h"
#include "season/league_folders.h"
#include "season/ui/league_folder_ui.h"

namespace huddle {

FBCOPYDATABASE::FBCOPYDATABASE(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FBCOPYDATABASE");
  setWindowTitle("Copy Data Base");
  resize(520, 180);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("Copy current data base.");
  title->setObjectName("Label4");
  layout->addWidget(title);
  auto* grid = new QGridLayout;
  auto* currentLabel = new QLabel("Current Folder:");
  currentLabel->setObjectName("Label3");
  current_ = new QLabel;
  current_->setObjectName("Label1");
  current_->setStyleSheet("QLabel { background-color: red; color: white; padding: 3px; }");
  auto* toLabel = new QLabel("Copy To:");
  toLabel->setObjectName("Label2");
  text_ = new QLineEdit;
  text_->setObjectName("Text1");
  grid->addWidget(currentLabel, 0, 0);
  grid->addWidget(current_, 0, 1);
  grid->addWidget(toLabel, 1, 0);
  grid->addWidget(text_, 1, 1);
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  // The list is in no layout, so the dialog is given as its parent here to own and delete it.
  hiddenFile_ = new QListWidget(this);
  hiddenFile_->setObjectName("HiddenFile");
  hiddenFile_->hide();
  auto* buttons = new QHBoxLayout;
  auto* copy = new QPushButton("Copy &Data Base");
  copy->setObjectName("Command2");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command1");
  buttons->addWidget(copy);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(copy, &QPushButton::clicked, this, &FBCOPYDATABASE::CopyDataBaseClicked);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FBCOPYDATABASE::showEvent(QShowEvent* event) {
  Activate();
  QDialog::showEvent(event);
}

void FBCOPYDATABASE::Activate() {
  const auto& league = session_.setup.LeagueFolder;
  current_->setText(QString::fromStdString(std::string(RTrim(league.string()))));
  // The list is taken once per showing: a file added to the folder while the window is open is not
  // in the copy until the window is shown again. The hidden widget only mirrors these names; the
  // copy reads files_.
  files_ = LeagueFolderFiles(league);
  hiddenFile_->clear();
  for (const std::string& name : files_) hiddenFile_->addItem(QString::fromStdString(name));
  text_->setText(QString::fromStdString(ProposedCopyFolder(league)));
}

void FBCOPYDATABASE::CopyDataBaseClicked() {
  // Declared outside the block so that it outlives the progress window, which is gone before the
  // result is handled.
  CopyDataBaseResult result;
  {
    FolderWorkProgress progress(this, "Copy Data Base", "Copying the league folder");
    result = CopyDataBase(session_, text_->text().toStdString(), files_, progress.Progress());
  }
  // The returned text replaces the typed one whether or not the copy was made; without a copy the
  // window stays open for another attempt.
  text_->setText(QString::fromStdString(result.Text));
  if (result.Copied) accept();
}

}  // namespace huddle
