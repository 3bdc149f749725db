/*
 * Lets the user pick a visitor and a home team and starts a game between them. Each showing resets
 * the session's game flags and both sides; choosing a folder refills one side's list, and choosing
 * a team loads it into that side's session slot and paints its title and roster from there. Play
 * checks the picks, shows the preferences and starts the game, while Cancel puts the league folder
 * back and reloads the league. The per-side arrays are indexed 1 for the visitor and 2 for home,
 * with entry 0 left unused.
 */
#include "game/ui/fb_game_teams.h"

#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <system_error>

#include "common/session.h"
#include "common/ui/folder_list.h"
#include "common/ui/qt_text.h"
#include "game/team_picker.h"
#include "game/ui/game_form.h"
#include "game/ui/game_network.h"
#include "game/ui/game_setup_form.h"
#include "league/league_load.h"
#include "league/ui/setup_reload.h"
#include "model/game.h"
#include "season/main_menu.h"
#include "teams/team_operations.h"

namespace huddle {
namespace {

// Indexed by side, so the empty first entry only fills place 0.
constexpr const char* kSideCaption[] = {"", "Visiting Team", "Home Team"};
// Marks a side that has no team yet; TeamClick replaces it with the team's own colours.
constexpr const char* kUnpickedStyle = "QLabel { background-color: red; color: white; font: bold 10pt; }";

// QColor::name gives the #rrggbb form a style sheet takes: black on white becomes color #000000
// and background-color #ffffff.
QString PairStyle(const QColor& fore, const QColor& back) {
  return QString("QLabel { color: %1; background-color: %2; }").arg(fore.name(), back.name());
}

}  // namespace

FbGameTeams::FbGameTeams(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FbGameTeams");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(900, 640);
  gameSeed = SecondsSinceMidnightSeed;
  // The game window belongs to the picker's owner, which outlives the picker's showing.
  openGameWindow = [this] { OpenGameWindow(session_, parentWidget() != nullptr ? parentWidget() : this); };

  auto* layout = new QVBoxLayout(this);
  folderRow_ = new QWidget(this);
  auto* folderLayout = new QHBoxLayout(folderRow_);
  folderLayout->setContentsMargins(0, 0, 0, 0);
  leagueGamePicture_ = new QLabel("League Game", this);
  leagueGamePicture_->setObjectName("LeagueGamePicture");
  leagueGamePicture_->setToolTip("All teams must come from the league folder.");
  leagueGamePicture_->setAlignment(Qt::AlignCenter);
  leagueGamePicture_->setStyleSheet("QLabel { background-color: #004000; color: white; font: bold 14pt; }");
  leagueGamePicture_->setMinimumHeight(160);

  auto* sides = new QGridLayout;
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<size_t>(side);
    folders_[s] = new FolderList(folderRow_);
    folders_[s]->setObjectName(QString("TeamDir%1").arg(side));
    folders_[s]->setMinimumHeight(160);
    folderLayout->addWidget(folders_[s], 1);
    // side is captured by value because the loop variable is gone by the time a click arrives.
    connect(folders_[s], &QAbstractItemView::clicked, this, [this, side] {
      ChooseFolder(side, folders_[static_cast<size_t>(side)]->Folder());
    });

    titles_[s] = new QLabel(kSideCaption[side], this);
    titles_[s]->setObjectName(QString("TeamLabel%1").arg(side));
    titles_[s]->setAlignment(Qt::AlignCenter);
    titles_[s]->setMinimumHeight(28);
    teams_[s] = new QListWidget(this);
    teams_[s]->setObjectName(QString("TeamList%1").arg(side));
    // Four columns of cities, filled top to bottom.
    teams_[s]->setFlow(QListView::TopToBottom);
    teams_[s]->setWrapping(true);
    teams_[s]->setResizeMode(QListView::Adjust);
    // Half of the 900 pixel window is 450, and four columns of 105 take 420 of it.
    teams_[s]->setGridSize(QSize(105, 18));
    // Fires for the arrow keys as well as the mouse, and with row -1 when the list loses its
    // current row.
    connect(teams_[s], &QListWidget::currentRowChanged, this, [this, side](int row) { TeamClick(side, row); });
    pictures_[s] = new QLabel(this);
    pictures_[s]->setObjectName(QString("TeamRosterPicture%1").arg(side));
    // Fixed pitch keeps the columns of the roster lines aligned.
    pictures_[s]->setFont(fixed);
    pictures_[s]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pictures_[s]->setAutoFillBackground(true);
    pictures_[s]->setMinimumHeight(230);
    sides->addWidget(titles_[s], 0, side - 1);
    sides->addWidget(teams_[s], 1, side - 1);
    sides->addWidget(pictures_[s], 2, side - 1);
  }
  sides->setRowStretch(1, 1);
  layout->addWidget(folderRow_);
  layout->addWidget(leagueGamePicture_);
  layout->addLayout(sides, 1);

  auto* buttons = new QHBoxLayout;
  auto* play = new QPushButton("&Play", this);
  play->setObjectName("PlayCommand");
  play->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelCommand");
  buttons->addStretch();
  buttons->addWidget(play);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(play, &QPushButton::clicked, this, &FbGameTeams::Play);
  connect(cancel, &QPushButton::clicked, this, &FbGameTeams::Cancel);
}

void FbGameTeams::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, such as restoring a minimized window.
  // Activating then would throw away the teams already picked.
  if (!event->spontaneous()) Activate();
}

void FbGameTeams::Activate() {
  Game& g = session_.game;
  const bool league = g.GameType == "L";
  folderRow_->setVisible(!league);
  leagueGamePicture_->setVisible(league);
  // Kept for Cancel, which writes it back before reloading.
  session_.SavedLeagueFolder = session_.setup.LeagueFolder;
  setWindowTitle(g.GameType == "E" ? "Choose teams for an exhibition game."
                                   : "Choose teams for an unscheduled league game.");
  session_.AutoplayPaused = "Y";
  g.PlayoffGame = "N";
  g.ZoomThreshold = "N";
  g.GameOver = "N";
  g.GameUnderway = "N";
  for (int side = 1; side <= 2; ++side) {
    folders_[static_cast<size_t>(side)]->SetFolder(session_.setup.LeagueFolder);
    ResetSide(side);
    FillTeamList(side, session_.setup.LeagueFolder);
  }
}

// Changes only the look of the side. The team number in the session stays, so ChooseFolder clears
// that itself.
void FbGameTeams::ResetSide(int side) {
  const auto s = static_cast<size_t>(side);
  pictures_[s]->clear();
  pictures_[s]->setStyleSheet("QLabel { background-color: white; color: black; }");
  titles_[s]->setText(kSideCaption[side]);
  titles_[s]->setStyleSheet(kUnpickedStyle);
}

// Fills the list and rows_ in the same step, so that a list row always finds its team: if the
// third team listed has location 17, rows_ holds 17 at index 2. Adding, sorting or dropping items
// in one without the other would load the wrong team.
void FbGameTeams::FillTeamList(int side, const std::filesystem::path& folder) {
  const auto s = static_cast<size_t>(side);
  // Without the block, clearing the list could report row -1 to TeamClick, which wipes the roster
  // and sets the session's TeamSlot.
  const QSignalBlocker block(teams_[s]);
  teams_[s]->clear();
  rows_[s].clear();
  shown_[s] = folder;
  for (const auto& [location, city] : FolderTeams(folder)) {
    rows_[s].push_back(location);
    teams_[s]->addItem(RecordText(city));
  }
  // With no current row, a first click on any row, the top one included, counts as a change and
  // reaches TeamClick.
  teams_[s]->setCurrentRow(-1);
}

void FbGameTeams::ChooseFolder(int side, const std::filesystem::path& folder) {
  if (side < 1 || side > 2 || folder.empty()) return;
  ResetSide(side);
  // The old number is a location in the former folder and would mean another team, or none, in the
  // new one.
  session_.game.GameTeams[static_cast<size_t>(side)] = 0;
  FillTeamList(side, folder);
}

// Falls back to the league folder for a side whose list has not been filled from a folder.
std::filesystem::path FbGameTeams::SideFolder(int side) const {
  const std::filesystem::path& folder = shown_[static_cast<size_t>(side)];
  return folder.empty() ? session_.setup.LeagueFolder : folder;
}

void FbGameTeams::TeamClick(int side, int row) {
  const auto s = static_cast<size_t>(side);
  Game& g = session_.game;
  pictures_[s]->clear();
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  g.TeamSlot = side;
  // The old roster is already cleared by now, so a lost selection leaves the picture blank. With
  // 28 teams, rows 0 to 27 pass.
  if (row < 0 || static_cast<size_t>(row) >= rows_[s].size()) return;
  const int team = rows_[s][static_cast<size_t>(row)];
  g.GameTeams[s] = team;
  // Must come before the title, colours and roster below, which are all read from the side's
  // loaded slot.
  LoadSideTeam(session_, SideFolder(side), team, side);

  titles_[s]->setText(RecordText(PickedTeamTitle(session_.slots.SlotTeams[s], g.GameType == "L")));
  const TeamMiscRecord& misc = session_.slots.SlotTeamMisc[s];
  // The visitor wears its road colours and the home team its home colours. The roster picture uses
  // the same pair swapped.
  const QColor fore = StoredColour(side == 1 ? misc.RoadForeColor : misc.HomeForeColor);
  const QColor back = StoredColour(side == 1 ? misc.RoadBackColor : misc.HomeBackColor);
  titles_[s]->setStyleSheet(PairStyle(fore, back));
  pictures_[s]->setStyleSheet(PairStyle(back, fore));
  QStringList lines;
  for (const std::string& line : RosterPictureLines(session_, side)) lines << RecordText(line);
  pictures_[s]->setText(lines.join('\n'));
}

// Starts the game in a fixed order: setup reload, check of the picks, opponent choice,
// preferences, then closing the picker. A fault text stops it before the preferences, with the
// picker still open and the picks kept.
void FbGameTeams::Play() {
  ReloadSetup(session_);
  // An empty gameSeed function is passed on as no seed at all, since calling it would throw.
  const std::string fault =
      StartPickedGame(session_, SideFolder(1), SideFolder(2), gameSeed ? std::optional(gameSeed()) : std::nullopt);
  if (!fault.empty()) {
    session_.messages->Show(fault, kInvalidGameTitle);
    return;
  }
  if (GameNetwork* net = GameNetwork::Of(this)) net->ChooseInternetOpponent(session_, this);
  OpenGameSetup(session_, this);
  // Closes with done, which does not pass through reject, so Cancel's restoring of the folder is
  // not run. The dialog object lives on, and the rest of this method finishes before the picker's
  // exec returns.
  done(QDialog::Accepted);
  Game& g = session_.game;
  g.QuickPlayMode = "N";
  g.QuickGame = "N";
  if (PickedGameOpensWindow(session_)) {
    if (openGameWindow) openGameWindow();
  } else {
    PrepareNextPlay(session_, engine);
  }
}

// The folder goes back first, so that the setup reload and the league load both run with the
// restored one in place.
void FbGameTeams::Cancel() {
  session_.game.GameInProgress = "N";
  session_.NewsNeedsRebuild = "Y";
  session_.setup.LeagueFolder = session_.SavedLeagueFolder;
  ReloadSetup(session_);
  LoadLeague(session_);
  done(QDialog::Rejected);
}

// QDialog sends Escape and the close box here, so they undo the same things as the button. Cancel
// ends with done rather than reject, which keeps the two from calling each other forever.
void FbGameTeams::reject() { Cancel(); }

// The picker is found again by the object name its constructor sets, among direct children only. A
// picker found this way keeps the session it was made with, so `session` counts only on the first
// call. `owner` must not be null.
void OpenTeamPicker(Session& session, QWidget* owner) {
  auto* picker = owner->findChild<FbGameTeams*>("FbGameTeams", Qt::FindDirectChildrenOnly);
  if (picker == nullptr) picker = new FbGameTeams(session, owner);
  picker->exec();
}

}  // namespace huddle
