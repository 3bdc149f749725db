/*
 * Shows one player's line for each game his team has played, with a totals row below. Activate
 * fills the team list, ChooseTeam loads the chosen team into slot 1 and lists its players, and
 * DisplayPlayer writes the grid from that slot and the team's games. teams_ and players_ run
 * parallel to the two lists and turn a row into a team or player number, so each is replaced
 * together with its list. NumberRows must lay out the grid before text is written to it, since it
 * creates the cells.
 */
#include "stats/ui/game_log_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "common/session.h"
#include "common/ui/fixed_pitch_font.h"
#include "common/ui/follow_choice.h"
#include "league/team_load.h"
#include "offseason/draft_order.h"
#include "season/report_output.h"
#include "season/ui/report_output_switch.h"

namespace huddle {

namespace {

// Divisions by this drop the remainder: 350 twips are 23 pixels.
constexpr int kTwipsPerPixel = 15;

}  // namespace

FBGAMELOG::FBGAMELOG(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FBGAMELOG");
  setWindowTitle("Game Logs");
  auto* layout = new QHBoxLayout(this);
  auto* lists = new QVBoxLayout;
  teamLabel_ = new QLabel;
  teamLabel_->setObjectName("TEAMLabel");
  teamLabel_->setAutoFillBackground(true);
  teamList_ = new QListWidget;
  teamList_->setObjectName("TEAMList");
  playerLabel_ = new QLabel;
  playerLabel_->setObjectName("PLAYERLabel");
  playerLabel_->setAutoFillBackground(true);
  playerList_ = new QListWidget;
  playerList_->setObjectName("PLAYERList");
  playerList_->setFlow(QListView::TopToBottom);
  playerList_->setWrapping(true);
  playerList_->setResizeMode(QListView::Adjust);
  for (QWidget* w : std::initializer_list<QWidget*>{teamLabel_, teamList_, playerLabel_, playerList_})
    lists->addWidget(w);
  layout->addLayout(lists, 1);

  auto* right = new QVBoxLayout;
  tabs_ = new QTabBar;
  tabs_->setObjectName("SSTab1");
  for (const char* caption : kGameLogTabCaptions) tabs_->addTab(caption);
  tabs_->setExpanding(false);
  right->addWidget(tabs_);
  grid_ = new QTableView;
  grid_->setObjectName("LOGGRID");
  // The grid owns the model as its parent, so the model needs no deleting.
  model_ = new QStandardItemModel(grid_);
  grid_->setModel(model_);
  grid_->setFont(FixedPitchFont());
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  // Row height follows the font, with 2 pixels to spare, so that the log lines stay close
  // together.
  grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid_->font()).height() + 2);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setWordWrap(false);
  // 4850 twips give 323 pixels, plus 24 makes 347. The two columns set in NumberRows take 31 + 300
  // = 331 of them.
  grid_->setMinimumWidth((350 + 4500) / kTwipsPerPixel + 24);
  grid_->setMinimumHeight(360);
  right->addWidget(grid_, 1);
  auto* buttons = new QHBoxLayout;
  auto* view = new QPushButton("View/Print");
  view->setObjectName("Command1");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("CANCELCOMMAND");
  buttons->addWidget(view);
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  layout->addLayout(right);
  resize(760, 480);

  // The keyboard chooses in both lists as a click does: the highlighted team and player are shown.
  FollowChosenRow(teamList_, [this](int row) { ChooseTeam(row); });
  FollowChosenRow(playerList_, [this](int) { DisplayPlayer(); });
  connect(tabs_, &QTabBar::currentChanged, this, [this] { DisplayPlayer(); });
  connect(view, &QPushButton::clicked, this, &FBGAMELOG::ViewPrint);
  // Hides the window without destroying it; the next show runs Activate.
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void FBGAMELOG::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimized window is
  // restored. Skipping them keeps the player on display.
  if (!event->spontaneous()) Activate();
}

// The grid emptied to `rows` rows; column 0 numbers rows 1..numbered and labels the next `last`.
void FBGAMELOG::NumberRows(int rows, int numbered, const char* last) {
  // This also drops the columns and their widths, which is why both are set again here. With 16
  // games the call is (18, 16, "T"): row 0 is the heading, rows 1 to 16 carry numbers and row 17
  // carries "T".
  model_->clear();
  model_->setColumnCount(2);
  model_->setRowCount(rows);
  // item() returns null for a cell without an item, so every cell gets one; the code that writes
  // and reads texts relies on it.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < 2; ++c) model_->setItem(r, c, new QStandardItem);
  for (int r = 1; r <= numbered && r < rows; ++r) model_->item(r, 0)->setText(QString::number(r));
  if (last != nullptr && numbered + 1 < rows) model_->item(numbered + 1, 0)->setText(last);
  grid_->setColumnWidth(0, 350 / kTwipsPerPixel + 8);
  grid_->setColumnWidth(1, 4500 / kTwipsPerPixel);
}

void FBGAMELOG::Activate() {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  // An empty log: the heading row, 20 numbered rows and one blank row, with no totals label.
  NumberRows(22, 20, nullptr);
  model_->item(0, 0)->setText("Wk");
  selectedPlayer_ = 0;
  teamLabel_->clear();
  playerLabel_->clear();
  // Row i of the list stands for teams_[i], so both are filled in the same order.
  teams_ = SortedDraftTeams(session_.league.CityNames);
  teamList_->clear();
  for (int location : teams_)
    teamList_->addItem(RecordText(RTrim(session_.league.CityNames[static_cast<size_t>(location)])));
}

void FBGAMELOG::ChooseTeam(int row) {
  // A cleared list has current row -1, which must not reach teams_.
  if (row < 0 || row >= static_cast<int>(teams_.size())) return;
  team_ = teams_[static_cast<size_t>(row)];
  session_.game.GameTeams[1] = team_;
  TeamTransfer transfer;
  transfer.CurrentTeam = team_;
  transfer.TeamSlot = 1;
  // Everything below reads slot 1, so the team has to be loaded first. The slot and GameTeams[1]
  // belong to the session and keep this team after the window is hidden.
  LoadTeam(session_, transfer);
  games_ = TeamGames(ReadScores(session_.setup.LeagueFolder), team_);
  const int played = session_.slots.GamesPlayed[1];
  // Two rows more than games, for heading and totals. A team without games gets the heading and
  // the "T" row.
  NumberRows(std::max(0, played) + 2, played, "T");
  teamLabel_->setText(RecordText(RTrim(session_.league.CityNames[static_cast<size_t>(team_)])));
  const TeamMiscRecord& misc = session_.slots.SlotTeamMisc[1];
  for (QLabel* label : {teamLabel_, playerLabel_}) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, StoredColour(misc.HomeForeColor));
    palette.setColor(QPalette::Window, StoredColour(misc.HomeBackColor));
    label->setPalette(palette);
  }
  playerLabel_->clear();
  players_ = GameLogPlayers(session_.slots, team_);
  playerList_->clear();
  for (int p : players_)
    playerList_->addItem(RecordText(RTrim(session_.slots.SlotPlayers[1][static_cast<size_t>(p)].ShortName)));
}

void FBGAMELOG::DisplayPlayer() {
  const int row = playerList_->currentRow();
  // 0 stands for no player. It is still used as an index for the name below, and the check on
  // selectedPlayer_ then stops before any game is read.
  selectedPlayer_ =
      row >= 0 && row < static_cast<int>(players_.size()) ? players_[static_cast<size_t>(row)] : 0;
  const int tab = tabs_->currentIndex();
  const auto p = static_cast<size_t>(selectedPlayer_);
  playerLabel_->setText(RecordText(RTrim(session_.slots.SlotPlayers[1][p].FullName)));
  // Before the first Activate the model has no rows, and item() would return null.
  if (model_->rowCount() > 0) model_->item(0, 1)->setText(RecordText(GameLogHeading(tab)));
  const int played = session_.slots.GamesPlayed[1];
  if (selectedPlayer_ < 1 || played < 1) return;
  NumberRows(played + 2, played, "T");
  // NumberRows has just emptied the heading, so it is written a second time.
  model_->item(0, 1)->setText(RecordText(GameLogHeading(tab)));
  for (int g = 1; g <= played; ++g) {
    // A game the team has no record of, or whose box file is missing, shows zeros.
    StatLine line;
    // Games count from 1 and games_ from 0: game 1 is games_[0]. games_ comes from the scores and
    // the count from the loaded team, so the list can be shorter.
    if (g <= static_cast<int>(games_.size()))
      line = TeamGameLine(session_.setup.LeagueFolder, games_[static_cast<size_t>(g - 1)], selectedPlayer_);
    model_->item(g, 1)->setText(RecordText(GameLogLine(tab, line)));
  }
  // The totals come from the season statistics in the slot and are not added up from the rows
  // above.
  model_->item(played + 1, 1)
      ->setText(RecordText(GameLogTotals(tab, session_.slots.SlotStats[kSeasonStats][1][p])));
}

void FBGAMELOG::ViewPrint() {
  std::vector<std::pair<std::string, std::string>> rows;
  // Row 0 and the "T" row go into the report too, as the grid shows them.
  for (int r = 0; r < model_->rowCount(); ++r)
    rows.emplace_back(Utf8ToCp1252(model_->item(r, 0)->text().toStdString()),
                      Utf8ToCp1252(model_->item(r, 1)->text().toStdString()));
  const auto p = static_cast<size_t>(selectedPlayer_);
  try {
    PublishReport(
        session_.setup, session_.reports,
        GameLogReport(session_.slots.SlotFirstNames[1][p], session_.slots.SlotLastNames[1][p], rows));
  } catch (const std::exception& e) {
    session_.messages->Show(e.what(), "Game Logs", MessageIcon::Warning);
    return;
  }
  StatReportXXX(session_, this);
  // Coming back from the report the window is activated again.
  Activate();
}

}  // namespace huddle
