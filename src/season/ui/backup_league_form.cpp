/*
 * Lets the user pick a folder and copies the league's files into it. Each showing goes through
 * Activate, which clears the status text and gives the folder list a starting place; BeginBackup
 * then takes whatever folder the list holds, and hides the window only after a complete copy.
 */
#include "season/ui/backup_league_form.h"

#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/session.h"
#include "common/ui/folder_list.h"
#include "season/league_folders.h"
#include "season/ui/league_folder_ui.h"

namespace huddle {

BACKUPLEAGUEFORM::BACKUPLEAGUEFORM(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("BACKUPLEAGUEFORM");
  setWindowTitle("Backup League");
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  resize(480, 420);
  auto* layout = new QVBoxLayout(this);
  auto* choose = new QLabel("Choose Backup Location:");
  choose->setObjectName("Label1");
  layout->addWidget(choose);
  folders_ = new FolderList;
  folders_->setObjectName("Dir1");
  layout->addWidget(folders_, 1);
  pleaseWait_ = new QLabel;
  pleaseWait_->setObjectName("PLEASEWAIT");
  QFont bold = pleaseWait_->font();
  bold.setPointSize(12);
  bold.setBold(true);
  pleaseWait_->setFont(bold);
  layout->addWidget(pleaseWait_);
  auto* buttons = new QHBoxLayout;
  auto* begin = new QPushButton("&Begin Backup");
  begin->setObjectName("Command2");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command1");
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // Checks each folder as it is selected, so an unreadable one comes up before the backup is
  // started.
  connect(folders_, &FolderList::FolderChanged, this,
          [this](const QString& folder) { CheckFolderReadable(session_, folder); });
  connect(begin, &QPushButton::clicked, this, &BACKUPLEAGUEFORM::BeginBackup);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void BACKUPLEAGUEFORM::showEvent(QShowEvent* event) {
  Activate();
  QDialog::showEvent(event);
  // Centres the window by subtracting its own middle from the screen's: with a free area of 1920
  // by 1040 at the origin, a 480 by 420 window moves to 720, 310.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void BACKUPLEAGUEFORM::Activate() {
  pleaseWait_->clear();
  // The list opens beside the leagues, never at the top of the file system.
  if (folders_->Folder().empty()) folders_->SetFolder(session_.setup.ProgramFolder);
}

void BACKUPLEAGUEFORM::BeginBackup() {
  const std::filesystem::path target = folders_->Folder();
  if (target.empty()) return;
  pleaseWait_->setText("Please wait...");
  BackupResult result;
  {
    // The inner block destroys the progress window before the completion message opens.
    FolderWorkProgress progress(this, "Backup League", "Copying the league's files");
    result = BackupLeague(session_, target, progress.Progress());
  }
  // An incomplete backup leaves the window open, so another folder can be tried.
  if (!result.Complete) return;
  session_.messages->Show("Backup Complete!", "Backup Complete!");
  hide();
}

}  // namespace huddle
