/*
 * Lets the user pick a season folder and appends that season to the encyclopedia. A change of the
 * list's current folder, or a call to ChooseFolder, puts the path in chosen_; AddData hands that
 * path to AddEncyclopediaSeason and closes the dialog if the season was added. Because chosen_ is
 * emptied at each showing, a choice from an earlier showing is not used again.
 */
#include "stats/ui/add_encyclopedia.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <memory>

#include "common/session.h"
#include "common/ui/folder_list.h"
#include "common/ui/work_progress.h"
#include "league/league_list.h"
#include "stats/encyclopedia.h"

namespace huddle {

ADDENCYCLOPEDIA::ADDENCYCLOPEDIA(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("ADDENCYCLOPEDIA");
  setWindowTitle("Huddle Encyclopedia");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(460, 420);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(
      "To add season statistics to the encyclopedia highlight a season folder then, select 'Add Data'.");
  label->setObjectName("Label1");
  label->setWordWrap(true);
  layout->addWidget(label);
  folders_ = new FolderList;
  folders_->setObjectName("Dir1");
  layout->addWidget(folders_, 1);
  auto* buttons = new QHBoxLayout;
  auto* add = new QPushButton("&Add Data");
  add->setObjectName("Command1");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command2");
  buttons->addStretch();
  buttons->addWidget(add);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // Set before currentChanged is connected, so the starting folder does not count as the user's
  // choice.
  folders_->SetFolder(session_.setup.LeagueFolder);
  connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { chosen_ = folders_->Folder(); });
  connect(add, &QPushButton::clicked, this, &ADDENCYCLOPEDIA::AddData);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ADDENCYCLOPEDIA::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  chosen_.clear();
}

void ADDENCYCLOPEDIA::ChooseFolder(const std::filesystem::path& folder) {
  folders_->SetFolder(folder);
  // Stored directly too, since currentChanged stays silent when the current item does not change.
  chosen_ = folder;
}

void ADDENCYCLOPEDIA::AddData() {
  WorkProgress progress(this, "EncyclopediaProgress", "Huddle Encyclopedia", "Adding season statistics...");
  bool added = false;
  try {
    added = AddEncyclopediaSeason(session_, chosen_, [&](int team) {
      // The question has been answered: the append runs to its end.
      if (!progress.Started()) QApplication::setOverrideCursor(Qt::WaitCursor);
      progress.Step(team, kTeamLocations);
    });
  } catch (const std::exception& e) {
    // Qt stacks override cursors, so the restore must match an override made above; an extra one
    // could undo another caller's.
    if (progress.Started()) QApplication::restoreOverrideCursor();
    session_.messages->Show(e.what(), "Huddle Encyclopedia", MessageIcon::Warning);
    return;
  }
  if (progress.Started()) QApplication::restoreOverrideCursor();
  // A false result leaves the dialog open for another folder.
  if (added) accept();
}

}  // namespace huddle
