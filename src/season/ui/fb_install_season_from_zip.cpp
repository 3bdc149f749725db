/*
 * Builds the season installation dialog and runs its two ways of installing. Picking a folder
 * refills the archive list, picking an archive proposes a name for the new folder, and
 * BeginInstallation joins folder and archive into a path and hands it with that name to
 * InstallSeason, whose result decides whether the dialog closes. Each showing passes through
 * Activate first, so the target path follows the session's current program folder. MassiveInstall
 * goes its own way: it asks for two folders itself and leaves the dialog open.
 */
#include "season/ui/fb_install_season_from_zip.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "common/session.h"
#include "common/ui/folder_list.h"
#include "season/season_install.h"
#include "season/ui/league_folder_ui.h"

namespace huddle {

FBInstallSeasonFromZip::FBInstallSeasonFromZip(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName("FBInstallSeasonFromZip");
  setWindowTitle("Season Installation");
  resize(600, 520);
  auto* layout = new QHBoxLayout(this);
  auto* image = new QLabel;
  image->setObjectName("Image2");
  // Without a parent there is no window icon to borrow, and the label stays empty.
  if (parent != nullptr) image->setPixmap(parent->windowIcon().pixmap(64, 64));
  layout->addWidget(image, 0, Qt::AlignTop);

  auto* main = new QVBoxLayout;
  auto* from = new QGroupBox("Install From:");
  auto* fromLayout = new QVBoxLayout(from);
  folders_ = new FolderList;
  folders_->setObjectName("Dir1");
  fromLayout->addWidget(folders_);
  main->addWidget(from, 3);
  auto* listLabel = new QLabel("Highlight Season To Install:");
  main->addWidget(listLabel);
  zipFiles_ = new QListWidget;
  zipFiles_->setObjectName("ZipFileList");
  zipFiles_->setStyleSheet("QListWidget { background-color: #ffffc0; }");
  main->addWidget(zipFiles_, 2);
  auto* to = new QGridLayout;
  to->addWidget(new QLabel("Install To:"), 0, 0);
  gameDir_ = new QLabel;
  gameDir_->setObjectName("GameDirLabel");
  to->addWidget(gameDir_, 0, 1);
  newFolder_ = new QLineEdit;
  newFolder_->setObjectName("NewFolderText");
  to->addWidget(newFolder_, 1, 1);
  to->setColumnStretch(1, 1);
  main->addLayout(to);
  auto* buttons = new QHBoxLayout;
  auto* begin = new QPushButton("Begin &Installation");
  begin->setObjectName("Command1");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command2");
  buttons->addStretch(1);
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  main->addLayout(buttons);
  layout->addLayout(main, 1);

  // The developer's massive install: its button stays out of sight, Alt+M presses it.
  auto* massive = new QPushButton("&Massive Season Install", this);
  massive->setObjectName("MassiveSeasonInstallCommand");
  massive->hide();
  auto* massiveKey = new QAction(this);
  massiveKey->setObjectName("MassiveSeasonInstallKey");
  massiveKey->setShortcut(QKeySequence("Alt+M"));
  massiveKey->setShortcutContext(Qt::WindowShortcut);
  addAction(massiveKey);
  // A hidden button does not answer to its own mnemonic, so the action carries the shortcut and
  // its trigger clicks the button.
  connect(massiveKey, &QAction::triggered, massive, &QPushButton::click);
  // The lambda reads the program folder when the question is asked, not when the dialog is built.
  chooseFolder = [this](QWidget* owner, const QString& title) {
    return ChooseFolder(owner, title, session_.setup.ProgramFolder);
  };

  connect(folders_, &FolderList::FolderChanged, this, &FBInstallSeasonFromZip::ListArchives);
  // Both signals below use this. currentItemChanged covers moves by keyboard; itemClicked brings
  // the proposal back when the current archive is clicked again after the name was edited. The
  // item is null when the list is emptied, and the name is then left alone.
  auto propose = [this](QListWidgetItem* item) {
    if (item != nullptr)
      newFolder_->setText(QString::fromStdString(ProposedSeasonFolder(item->text().toStdString())));
  };
  connect(zipFiles_, &QListWidget::itemClicked, this, propose);
  connect(zipFiles_, &QListWidget::currentItemChanged, this, propose);
  // Setting the stripped text raises textChanged again; the comparison ends that once nothing is
  // left to strip.
  connect(newFolder_, &QLineEdit::textChanged, this, [this](const QString& text) {
    const QString kept = QString::fromStdString(WithoutLeadingFolderMarks(text.toStdString()));
    if (kept != text) newFolder_->setText(kept);
  });
  connect(begin, &QPushButton::clicked, this, &FBInstallSeasonFromZip::BeginInstallation);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(massive, &QPushButton::clicked, this, &FBInstallSeasonFromZip::MassiveInstall);
}

void FBInstallSeasonFromZip::showEvent(QShowEvent* event) {
  Activate();
  QDialog::showEvent(event);
}

void FBInstallSeasonFromZip::Activate() {
  gameDir_->setText(QString::fromStdString(session_.setup.ProgramFolder.string() + "/"));
  // A folder chosen in an earlier showing is kept; only an empty one falls back to the program
  // folder.
  if (folders_->Folder().empty()) folders_->SetFolder(session_.setup.ProgramFolder);
  newFolder_->clear();
}

void FBInstallSeasonFromZip::ListArchives(const QString& folder) {
  zipFiles_->clear();
  for (const std::string& name : SeasonArchives(folder.toStdString()))
    zipFiles_->addItem(QString::fromStdString(name));
  // The null item reported by clearing the list is ignored by the proposal, so a name taken from
  // the former folder must be emptied here.
  newFolder_->clear();
}

void FBInstallSeasonFromZip::BeginInstallation() {
  // With no archive selected the path stays empty and goes to InstallSeason like that.
  std::filesystem::path archive;
  if (QListWidgetItem* item = zipFiles_->currentItem(); item != nullptr)
    archive = folders_->Folder() / item->text().toStdString();
  // The optional belongs to this call, so a busy cursor placed in it ends on return, whatever the
  // outcome.
  std::optional<BusyCursor> cursor;
  if (InstallSeason(session_, archive, newFolder_->text().toStdString(), CurrentScreenTwips(),
                    BusyPointerIn(cursor)))
    accept();
}

void FBInstallSeasonFromZip::MassiveInstall() {
  const auto seasons = chooseFolder(this, "Seasons to install");
  // An empty answer to either question ends the method before any work has begun.
  if (!seasons) return;
  const auto target = chooseFolder(this, "Folder to install the seasons into");
  if (!target) return;
  FolderWorkProgress progress(this, "Massive Season Install", "Installing seasons");
  MassiveSeasonInstall(session_, *seasons, *target, CurrentScreenTwips(), progress.Progress());
}

}  // namespace huddle
