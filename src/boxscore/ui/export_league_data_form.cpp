/*
 * Builds a dialog that picks one team or the whole league and hands the choice to
 * ExportPlayerData. A chosen row goes through ChooseTeam into team_ and the name box, and Export
 * reads both together with the statistics row. listed_ runs parallel to the team list but one
 * behind it, because row 0 stands for the whole league.
 */
#include "boxscore/ui/export_league_data_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "boxscore/player_data_export.h"
#include "common/session.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/follow_choice.h"
#include "common/ui/qt_text.h"

namespace huddle {

FbExportLeagueData::FbExportLeagueData(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FbExportLeagueData");
  setWindowTitle("Export League Data");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(760, 460);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Select Team To Export"));
  teams_ = new QListWidget;
  teams_->setObjectName("TeamList");
  // Four columns: the entries run down a column, then on to the next.
  teams_->setFlow(QListView::TopToBottom);
  teams_->setWrapping(true);
  teams_->setResizeMode(QListView::Adjust);
  teams_->setGridSize(QSize(180, 20));
  layout->addWidget(teams_, 1);
  auto* row = new QHBoxLayout;
  sets_ = new QListWidget;
  sets_->setObjectName("Zlist");
  sets_->addItems({"Real Statistics", "Replay Statistics"});
  sets_->setCurrentRow(0);
  sets_->setMaximumHeight(50);
  row->addWidget(sets_);
  auto* nameColumn = new QVBoxLayout;
  nameColumn->addWidget(new QLabel("Export Text File Name"));
  name_ = new QLineEdit;
  name_->setObjectName("Text1");
  nameColumn->addWidget(name_);
  row->addLayout(nameColumn, 1);
  auto* exportButton = new QPushButton("Export");
  exportButton->setObjectName("Command2");
  auto* cancel = new QPushButton("Cancel");
  cancel->setObjectName("Command1");
  row->addWidget(exportButton);
  row->addWidget(cancel);
  layout->addLayout(row);
  FollowChosenRow(teams_, [this](int row) { ChooseTeam(row); });
  connect(exportButton, &QPushButton::clicked, this, &FbExportLeagueData::Export);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  Activate();
}

void FbExportLeagueData::Activate() {
  teams_->clear();
  teams_->addItem("Complete League");
  // Rows are added in the order of listed_, which ChooseTeam relies on to turn a row back into a
  // location.
  listed_ = PlayerDataTeams(session_.league.CityNames);
  for (int location : listed_)
    teams_->addItem(RecordText(RTrim(session_.league.CityNames[static_cast<size_t>(location)])));
}

void FbExportLeagueData::ChooseTeam(int row) {
  // The upper bound takes in listed_.size() itself, since the list has one row more: with 3
  // cities, rows 0 to 3 are valid and row 2 gives listed_[1].
  if (row < 0 || row > static_cast<int>(listed_.size())) return;
  team_ = row == 0 ? kCompleteLeague : listed_[static_cast<size_t>(row - 1)];
  name_->setText(teams_->item(row)->text());
}

void FbExportLeagueData::Export() {
  try {
    // Ends with the try block, so it is already gone when the handler shows its message.
    BusyCursor busy;
    // The statistics set is numbered from 1: row 0 is passed as 1 and row 1 as 2.
    ExportPlayerData(session_, team_, RecordBytes(name_->text()), sets_->currentRow() + 1);
  } catch (const std::exception& e) {
    session_.messages->Show(e.what(), "Export League Data");
  }
}

}  // namespace huddle
