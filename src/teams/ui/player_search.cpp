/*
 * Two dialogs find players and open their cards: one searches the teams with a filter, the other
 * browses season folders, then teams, then players. Both keep a vector parallel to the visible
 * list, so a row leads back to a team location or roster index. To show a card they load the team
 * into a session slot and set the shared indexes, which replaces what that slot held. The research
 * window also points the session at other league folders, and keeps a scope object from which
 * Cancel or closing the window restores the active league.
 */
#include "teams/ui/player_search.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/fixed_pitch_font.h"
#include "common/ui/folder_list.h"
#include "common/ui/follow_choice.h"
#include "league/league_load.h"
#include "league/team_load.h"
#include "stats/encyclopedia.h"
#include "teams/team_operations.h"

namespace huddle {

namespace {

QLineEdit* MakeFilter(const char* name, int width) {
  auto* box = new QLineEdit;
  box->setObjectName(name);
  box->setMaxLength(width);
  return box;
}

QPushButton* MakeButton(const char* name, const char* caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  // Buttons in a dialog are auto-default in Qt and would take over Enter when focused; turning
  // that off leaves Enter to the button set as default.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// ---- Player search -----------------------------------------------------------------------------

searchform::searchform(Session& session, BaseYearOpener baseYear, QWidget* parent)
    : QDialog(parent), session_(session), baseYear_(std::move(baseYear)) {
  setObjectName("searchform");
  setWindowTitle("Player Search");
  auto* layout = new QVBoxLayout(this);
  auto* filter = new QGroupBox("Search Filter");
  auto* boxes = new QFormLayout(filter);
  name_ = MakeFilter("NAMEText", 20);
  offense_ = MakeFilter("OFFText", 5);
  defense_ = MakeFilter("DEFText", 5);
  special_ = MakeFilter("SPECIALText", 5);
  boxes->addRow("Name", name_);
  boxes->addRow("Offense", offense_);
  boxes->addRow("Defense", defense_);
  boxes->addRow("Special", special_);
  layout->addWidget(filter);
  auto* buttons = new QHBoxLayout;
  auto* clear = MakeButton("Command2", "Cl&ear Filter");
  auto* search = MakeButton("SEARCHCommand", "&Search");
  search->setDefault(true);
  auto* cancel = MakeButton("Command1", "&Cancel");
  buttons->addWidget(clear);
  buttons->addWidget(search);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  results_ = new QListWidget;
  results_->setObjectName("List1");
  results_->setFont(FixedPitchFont());
  results_->setMinimumSize(320, 260);
  layout->addWidget(results_, 1);
  layout->addWidget(new QLabel("Double click to view ratings and statistics."));
  foundLabel_ = new QLabel;
  foundLabel_->setObjectName("FOUNDLabel");
  layout->addWidget(foundLabel_);

  connect(clear, &QPushButton::clicked, this, &searchform::ClearFilter);
  connect(search, &QPushButton::clicked, this, &searchform::Search);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(results_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ShowResult(results_->row(item)); });
}

// The old hits go before the new search starts, so rows and found_ cannot disagree while it runs.
void searchform::Search() {
  BusyCursor busy;
  results_->clear();
  foundLabel_->clear();
  found_.clear();
  // The box texts are turned into record bytes so that they can be compared with the text in the
  // records.
  const PlayerSearchFilter filter{RecordBytes(name_->text()), RecordBytes(offense_->text()),
                                  RecordBytes(defense_->text()), RecordBytes(special_->text())};
  // The null button text gives a progress window without a Cancel button, so a search runs to its
  // end. It appears only if the work is expected to take longer than the 500 milliseconds set
  // below.
  QProgressDialog progress("Searching the teams", QString(), 0, kTeamLocations, this);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  found_ = SearchPlayers(session_, filter, [&progress](int location) { progress.setValue(location); });
  // Reaching the maximum makes the progress dialog reset and hide itself, whatever location was
  // reported last.
  progress.setValue(kTeamLocations);
  for (const FoundPlayer& hit : found_) results_->addItem(RecordText(hit.Entry));
  foundLabel_->setText(QString::fromStdString(FoundPlayersText(found_.size())));
}

// Empties the four filter boxes; the results of the last search stay listed and can still be
// opened.
void searchform::ClearFilter() {
  for (QLineEdit* box : {name_, offense_, defense_, special_}) box->clear();
}

void searchform::ShowResult(int row) {
  if (row < 0 || row >= static_cast<int>(found_.size())) return;
  const FoundPlayer& hit = found_[static_cast<size_t>(row)];
  try {
    // Loading comes before the session's indexes are set, so a failed load leaves them on the
    // earlier team and player.
    LoadTeam(session_, TeamTransfer{hit.Location, 1, false});
  } catch (const std::exception&) {
    return;  // the team can no longer be read: no card
  }
  session_.game.TeamSlot = 1;
  session_.game.PlayerIndex = hit.Player;
  session_.game.GameTeams[1] = hit.Location;
  ShowTeamPlayerCard(session_, this, 1, hit.Location, hit.Player, baseYear_);
}

// ---- Player research ---------------------------------------------------------------------------

FbPlayerResearch::FbPlayerResearch(Session& session, BaseYearOpener baseYear, QWidget* parent)
    : QDialog(parent), session_(session), baseYear_(std::move(baseYear)) {
  setObjectName("FbPlayerResearch");
  setWindowTitle("Player Research ");
  resize(820, 460);
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("Season Folder"));
  folders_ = new FolderList;
  folders_->setObjectName("Dir1");
  left->addWidget(folders_, 1);
  layout->addLayout(left, 2);
  auto* middle = new QVBoxLayout;
  middle->addWidget(new QLabel("Team"));
  teamList_ = new QListWidget;
  teamList_->setObjectName("TeamList");
  middle->addWidget(teamList_, 1);
  layout->addLayout(middle, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel("Double-click to view player"));
  playerList_ = new QListWidget;
  playerList_->setObjectName("PlayerList");
  playerList_->setFont(FixedPitchFont());
  right->addWidget(playerList_, 1);
  auto* cancel = new QPushButton("Cancel");
  cancel->setObjectName("Command1");
  right->addWidget(cancel);
  layout->addLayout(right, 2);

  connect(cancel, &QPushButton::clicked, this, &FbPlayerResearch::Cancel);
  connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { SetResearchTeamList(folders_->Folder()); });
  // Choosing a row loads the team at once, while a player's card waits for a double click.
  FollowChosenRow(teamList_, [this](int row) { ChooseTeam(row); });
  connect(playerList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ShowPlayer(playerList_->row(item)); });
}

FbPlayerResearch::~FbPlayerResearch() = default;

void FbPlayerResearch::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  session_.game.TeamSlot = 1;
  // The active league, kept until the window puts it back.
  if (!scope_) scope_ = std::make_unique<ActiveLeagueScope>(session_);
  // A copy, because SetResearchTeamList() assigns the session's folder while this value is still
  // needed.
  const std::filesystem::path active = session_.setup.LeagueFolder;
  shown_.clear();
  // Choosing the folder in the list lists its teams; the list may already stand on it.
  folders_->SetFolder(active);
  // shown_ was emptied above, so it equals the active folder only if the selection signal has
  // already listed it. This avoids loading the league twice, yet still fills the lists when the
  // selection did not move.
  if (shown_ != active) SetResearchTeamList(active);
}

// Lists and indexes are emptied before anything can fail, so an early return leaves an empty
// window instead of the last folder's teams. With team_ at 0, ShowPlayer() refuses to act.
void FbPlayerResearch::SetResearchTeamList(const std::filesystem::path& folder) {
  teamList_->clear();
  playerList_->clear();
  teams_.clear();
  players_.clear();
  team_ = 0;
  shown_ = folder;
  if (folder.empty()) return;
  // LoadLeague() is given just the session, so the folder must be in place before the call.
  session_.setup.LeagueFolder = folder;
  // Clears the names but not their container, which is indexed by team location and has to keep
  // its size.
  for (auto& city : session_.league.CityNames) city.clear();
  // Only a league is loaded: a folder merely passed through gets no team list written into it.
  if (!HoldsLeague(folder)) return;
  try {
    BusyCursor busy;
    LoadLeague(session_);
  } catch (const std::exception&) {
    // A load that failed halfway may have filled some names; they are removed so that no partial
    // league remains.
    for (auto& city : session_.league.CityNames) city.clear();
    return;
  }
  teams_ = TeamsByCity(session_.league);
  for (int location : teams_)
    teamList_->addItem(RecordText(RTrim(session_.league.CityNames[static_cast<size_t>(location)])));
}

// Leaves the player list empty and team_ at 0 when the team cannot be loaded. GameTeams is updated
// after a successful load, so it does not name a team that failed to load.
void FbPlayerResearch::ChooseTeam(int row) {
  if (row < 0 || row >= static_cast<int>(teams_.size())) return;
  playerList_->clear();
  players_.clear();
  team_ = teams_[static_cast<size_t>(row)];
  const int slot = session_.game.TeamSlot == 2 ? 2 : 1;
  try {
    LoadTeam(session_, TeamTransfer{team_, slot, false});
  } catch (const std::exception&) {
    team_ = 0;
    return;
  }
  session_.game.GameTeams[static_cast<size_t>(slot)] = team_;
  players_ = ResearchPlayerList(session_.slots, slot, team_);
  for (int p : players_) playerList_->addItem(RecordText(ResearchPlayerEntry(session_.slots, slot, p)));
}

// The team is already in the slot from ChooseTeam(), so nothing is loaded here; the slot is worked
// out by the same rule in both places.
void FbPlayerResearch::ShowPlayer(int row) {
  if (team_ == 0 || row < 0 || row >= static_cast<int>(players_.size())) return;
  const int player = players_[static_cast<size_t>(row)];
  session_.game.PlayerIndex = player;
  const int slot = session_.game.TeamSlot == 2 ? 2 : 1;
  ShowTeamPlayerCard(session_, this, slot, team_, player, baseYear_);
}

// A second call does nothing, because the scope is released at the end. Restore() is tried first,
// and reset() then ends the scope whether or not it threw.
void FbPlayerResearch::PutActiveLeagueBack() {
  if (!scope_) return;
  try {
    scope_->Restore();
  } catch (const std::exception&) {
    // The scope's end puts the folder and the kept city list back without a file.
  }
  scope_.reset();
}

// The league goes back before the window is hidden, so the session is on the active league again
// by the time the dialog finishes.
void FbPlayerResearch::Cancel() {
  PutActiveLeagueBack();
  hide();
  done(QDialog::Rejected);
}

// Accepts the event itself instead of calling QDialog's handler, so the close box does not pass
// through reject() and has to restore the league here.
void FbPlayerResearch::closeEvent(QCloseEvent* event) {
  PutActiveLeagueBack();
  event->accept();
}

}  // namespace huddle
