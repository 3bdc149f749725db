/*
 * Shows a folder browser beside the teams of the league found there, and imports the chosen team
 * into the target location. Moving to a folder refills the list, and selecting a row sets source_,
 * which Import passes on together with the folder shown. The league folder is remembered on
 * opening; leaving through Cancel, an import or the window's close event puts it back and reloads
 * its city names.
 */
#include "teams/ui/import_team.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/session.h"
#include "common/ui/fixed_pitch_font.h"
#include "common/ui/folder_list.h"
#include "league/league_list.h"
#include "teams/team_operations.h"

namespace huddle {

IMPORTTEAMFORM::IMPORTTEAMFORM(Session& session, int target, QWidget* parent)
    : QDialog(parent), session_(session), target_(target), home_(session.setup.LeagueFolder) {
  setObjectName("IMPORTTEAMFORM");
  setWindowTitle("Import Team");
  resize(640, 420);
  auto* layout = new QHBoxLayout(this);
  folders_ = new FolderList;
  folders_->setObjectName("Dir1");
  layout->addWidget(folders_, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel("Available Teams:"));
  teams_ = new QListWidget;
  teams_->setObjectName("TEAMLIST");
  right->addWidget(teams_, 1);
  auto* buttons = new QHBoxLayout;
  auto* import = new QPushButton("&Import Team");
  import->setObjectName("IMPORTCommand");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("CANCEL");
  buttons->addWidget(import);
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  layout->addLayout(right, 1);

  // The slots' breakdowns and statistics belong to no team while another league is browsed.
  for (int slot = 1; slot <= kTeamSlots; ++slot) {
    const auto s = static_cast<size_t>(slot);
    session_.slots.SlotAnalysisRecords[s] = MakeSlotPlayers<PlayerAnalysisRecord>();
    for (int set = 1; set <= 3; ++set)
      session_.slots.SlotStats[static_cast<size_t>(set)][s] = MakeSlotPlayers<StatLine>();
  }
  connect(import, &QPushButton::clicked, this, &IMPORTTEAMFORM::Import);
  connect(cancel, &QPushButton::clicked, this, &IMPORTTEAMFORM::Cancel);
  // Turns a list row into a team location through listed_, which runs parallel to the visible
  // rows. No selection is row -1 and gives 0, which Import takes as no team.
  connect(teams_, &QListWidget::currentRowChanged, this, [this](int row) {
    source_ = row >= 0 && row < static_cast<int>(listed_.size()) ? listed_[static_cast<size_t>(row)] : 0;
  });
  connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { FillTeamList(folders_->Folder()); });
  folders_->SetFolder(session_.setup.ProgramFolder);
  // Filled directly as well, so the first list does not depend on SetFolder raising a change
  // signal.
  FillTeamList(session_.setup.ProgramFolder);
}

void IMPORTTEAMFORM::FillTeamList(const std::filesystem::path& folder) {
  // When the folder can't be listed, the earlier list, shown_ and source_ all stay, so they still
  // belong together.
  if (!FolderList::CanList(folder)) {
    session_.messages->Show("Device unavailable!", "Device unavailable!");
    return;
  }
  shown_ = folder;
  teams_->clear();
  listed_.clear();
  for (const auto& [location, city] : FolderTeams(folder)) {
    listed_.push_back(location);
    teams_->addItem(RecordText(city));
  }
  teams_->setCurrentRow(-1);
  // Reset last, so that a row signal raised during the refill can't leave a location from the
  // earlier folder selected.
  source_ = 0;
}

void IMPORTTEAMFORM::Import() {
  // The news is rebuilt after any press of the button, a team imported or not.
  session_.NewsNeedsRebuild = "Y";
  if (source_ == 0) {
    session_.messages->Show("A team has not been selected!", "No team selected!");
    return;
  }
  ImportTeam(session_, shown_, source_, target_);
  // A finished import leaves by the same route as a cancelled one, so the dialog's result is
  // Rejected in both cases and can't tell the caller whether a team was imported.
  Cancel();
}

void IMPORTTEAMFORM::Cancel() {
  // The folder is restored together with its city names, so the session does not pair one league's
  // folder with another's cities.
  session_.setup.LeagueFolder = home_;
  LoadCityNames(home_, session_.league);
  done(QDialog::Rejected);
}

void IMPORTTEAMFORM::closeEvent(QCloseEvent* event) {
  // Closing the window does not go through Cancel, so the same restoring is done here before the
  // event is accepted.
  session_.setup.LeagueFolder = home_;
  LoadCityNames(home_, session_.league);
  event->accept();
}

}  // namespace huddle
