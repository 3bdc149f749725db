/*
 * Edits the season schedule held in the session's league, one week at a time. Showing the dialog
 * refills the team lists and draws the current week, and most actions then change the league
 * through a function outside the class and call DisplaySked. The lists and grids hold only text,
 * so a chosen row is turned into a team location or a schedule index through the vector filled
 * beside it. Those vectors must therefore be rebuilt together with their widgets. Saving writes
 * the league out, while cancelling and restoring load the file first and so drop the edits in
 * memory.
 */
#include "season/ui/schedule_menu.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>
#include <span>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/input_rules.h"
#include "league/schedule.h"
#include "season/report_output.h"
#include "season/schedule_editor.h"
#include "season/schedule_generator.h"
#include "season/ui/report_output_switch.h"

namespace huddle {

namespace {

// At 96 dots per inch a pixel is 1440 / 96 = 15 twips. The integer division drops the remainder,
// so 820 twips become 54 pixels and 580 become 38.
constexpr int kTwipsPerPixel = 15;

// League text is in code page 1252 while QString::fromStdString expects UTF-8, so without the
// conversion accented letters would come out wrong.
QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// Locations count from 1 and index CityNames unchanged, so entry 0 is not shown. A location
// outside 1 to kTeamLocations gives an empty string instead of reading past the names.
QString City(const Session& s, int location) {
  if (location < 1 || location > kTeamLocations) return {};
  return Text(std::string(RTrim(s.league.CityNames[static_cast<size_t>(location)])));
}

// The flags leave out ItemIsEditable, so a cell can be selected but not typed in. The item starts
// without an owner; the table it is given to with setItem takes it over and deletes it.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

// A view of the names, not a copy: it is valid only while the session's CityNames stays in place.
std::span<const std::string> Cities(const Session& s) { return std::span<const std::string>(s.league.CityNames); }

}  // namespace

// Builds the widgets once and leaves lists and grids empty; Activate fills them at each showing.
// Widgets belong to their Qt parents, so nothing here is deleted by hand.
SCHEDULEMENU::SCHEDULEMENU(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("SCHEDULEMENU");
  setWindowTitle("Schedule Menu");
  setModal(true);
  if (parent) setWindowIcon(parent->windowIcon());

  auto* menuBar = new QMenuBar(this);
  QMenu* tools = menuBar->addMenu("&Tools");
  tools->setObjectName("ToolsMenu");
  // Adds one menu entry and connects it. The captures by reference hold only while the constructor
  // runs, which is enough because the slots passed in capture just the dialog itself.
  const auto tool = [&](const char* text, const char* name, auto slot) {
    QAction* action = tools->addAction(text);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, slot);
  };
  tool("Remove &All Games", "RemoveAllGames", [this] { RemoveAll(); });
  // The coach setting is a letter, "C" for computer and "H" for human. Both coach columns can
  // change in any row, so the whole week is redrawn.
  tool("Set All Coaches to &Computer", "AllComputer", [this] {
    SetAllCoaches(session_.league, "C");
    DisplaySked();
  });
  tool("Set All Coaches To &Human", "AllHuman", [this] {
    SetAllCoaches(session_.league, "H");
    DisplaySked();
  });
  tool("&Erase All Scores", "EraseAllScores", [this] { EraseScores(); });
  tool("Restore &Original Schedule", "RestoreOriginal", [this] { RestoreOriginal(); });
  tool("&Print Schedule", "PrintSchedule", [this] { PrintSchedule(); });
  tool("&Generate Schedule", "GenerateSchedule", [this] { Schedule2002(); });

  // The week: its label, the buttons and the grid of games.
  weekLabel_ = new QLabel(this);
  weekLabel_->setObjectName("Label2");
  weekLabel_->setAlignment(Qt::AlignCenter);
  // Room for a two-digit week keeps the buttons beside the label from moving when the number goes
  // from 9 to 10.
  weekLabel_->setMinimumWidth(weekLabel_->fontMetrics().horizontalAdvance("Week 50") + 8);
  auto* previous = new QPushButton("&Previous Week", this);
  previous->setObjectName("PREVIOUSWEEK");
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter typed in one of
  // the number boxes would then press one of them. Any button added here needs the same setting.
  previous->setAutoDefault(false);
  connect(previous, &QPushButton::clicked, this, [this] { ChangeWeek(-1); });
  auto* next = new QPushButton("&Next Week", this);
  next->setObjectName("NEXTWEEK");
  next->setAutoDefault(false);
  connect(next, &QPushButton::clicked, this, [this] { ChangeWeek(1); });

  weekGrid_ = new QTableWidget(0, 5, this);
  weekGrid_->setObjectName("SKEDgrid");
  weekGrid_->setHorizontalHeaderLabels({"Visitor", "Coach", "Home", "Coach", "Score"});
  weekGrid_->verticalHeader()->hide();
  weekGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  weekGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
  weekGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  weekGrid_->setColumnWidth(0, 115);
  // The coach and score columns are as wide as their longest text in the window's font.
  const int coach = std::max(820 / kTwipsPerPixel, weekGrid_->fontMetrics().horizontalAdvance("Computer") + 16);
  weekGrid_->setColumnWidth(1, coach);
  weekGrid_->setColumnWidth(2, 115);
  weekGrid_->setColumnWidth(3, coach);
  weekGrid_->setColumnWidth(4, std::max(580 / kTwipsPerPixel, weekGrid_->fontMetrics().horizontalAdvance("00-00") + 16));
  weekGrid_->setMinimumWidth(400);
  // The signal comes on the mouse press with row and column, so a single press both picks the game
  // and, in a coach column, toggles the coach.
  connect(weekGrid_, &QTableWidget::cellPressed, this, &SCHEDULEMENU::GridPressed);

  countLabel_ = new QLabel(this);
  countLabel_->setObjectName("GameCtLabel");

  // A new game.
  auto* build = new QGroupBox("Build New Game", this);
  roadList_ = new QListWidget(build);
  roadList_->setObjectName("ROADList");
  homeList_ = new QListWidget(build);
  homeList_->setObjectName("HOMEList");
  auto* add = new QPushButton("&Add Above Game", build);
  add->setObjectName("ADDCommand");
  add->setAutoDefault(false);
  connect(add, &QPushButton::clicked, this, &SCHEDULEMENU::AddGame);
  auto* buildLayout = new QGridLayout(build);
  buildLayout->addWidget(new QLabel("Road", build), 0, 0);
  buildLayout->addWidget(new QLabel("Home", build), 0, 1);
  buildLayout->addWidget(roadList_, 1, 0);
  buildLayout->addWidget(homeList_, 1, 1);
  buildLayout->addWidget(add, 2, 0, 1, 2);

  auto* remove = new QPushButton("&Remove Game", this);
  remove->setObjectName("REMOVEGAME");
  remove->setToolTip("Remove The Highlighted Game");
  remove->setAutoDefault(false);
  connect(remove, &QPushButton::clicked, this, &SCHEDULEMENU::RemoveGame);

  favoriteTeam_ = new QComboBox(this);
  favoriteTeam_->setObjectName("FavoriteTeam");
  // QComboBox emits activated only when the user chooses an entry. Filling or resetting the list
  // in Activate therefore does not set a favorite team.
  connect(favoriteTeam_, &QComboBox::activated, this, &SCHEDULEMENU::FavoriteChosen);

  // One team's schedule.
  auto* view = new QGroupBox("View Schedule", this);
  viewList_ = new QComboBox(view);
  viewList_->setObjectName("ViewList");
  connect(viewList_, &QComboBox::activated, this, [this] { TeamSchedule(); });
  viewGrid_ = new QTableWidget(0, 3, view);
  viewGrid_->setObjectName("ViewGrid");
  viewGrid_->horizontalHeader()->hide();
  viewGrid_->verticalHeader()->hide();
  viewGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* viewLayout = new QVBoxLayout(view);
  viewLayout->addWidget(viewList_);
  viewLayout->addWidget(viewGrid_);

  // The computer scheduler.
  auto* scheduler = new QGroupBox("Computer Scheduler", this);
  // Makes one small number box. The length limit counts characters; the range of the number is set
  // separately with TakeNumber.
  const auto box = [&](const char* name, const char* value, int length) {
    auto* edit = new QLineEdit(value, scheduler);
    edit->setObjectName(name);
    edit->setMaxLength(length);
    edit->setMaximumWidth(50);
    return edit;
  };
  gamesBox_ = box("GAMETEXT", "16", 2);
  weeksBox_ = box("WEEKTEXT", "17", 2);
  divisionBox_ = box("DIVISIONTEXT", "2", 1);
  // Each box takes the numbers the scheduler reads as they stand; other keys are refused.
  TakeNumber(gamesBox_, 1, 20, false);
  TakeNumber(weeksBox_, 1, 25, false);
  TakeNumber(divisionBox_, 0, 9, false);
  auto* generate = new QPushButton("&Generate Schedule", scheduler);
  generate->setObjectName("GENERATECommand");
  generate->setAutoDefault(false);
  connect(generate, &QPushButton::clicked, this, &SCHEDULEMENU::Schedule2002);
  auto* schedulerLayout = new QGridLayout(scheduler);
  schedulerLayout->addWidget(new QLabel("Games", scheduler), 0, 0);
  schedulerLayout->addWidget(gamesBox_, 0, 1);
  schedulerLayout->addWidget(new QLabel("Weeks", scheduler), 1, 0);
  schedulerLayout->addWidget(weeksBox_, 1, 1);
  schedulerLayout->addWidget(new QLabel("Division/Opp", scheduler), 2, 0);
  schedulerLayout->addWidget(divisionBox_, 2, 1);
  schedulerLayout->addWidget(generate, 3, 0, 1, 2);

  auto* save = new QPushButton("&Save Sked", this);
  save->setObjectName("SAVESKED");
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, &SCHEDULEMENU::Save);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CANCELSKED");
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &SCHEDULEMENU::reject);

  auto* weekButtons = new QHBoxLayout;
  weekButtons->addWidget(previous);
  weekButtons->addWidget(weekLabel_, 1, Qt::AlignCenter);
  weekButtons->addWidget(next);
  auto* left = new QVBoxLayout;
  left->addLayout(weekButtons);
  left->addWidget(weekGrid_, 1);
  left->addWidget(countLabel_);
  auto* hint = new QLabel("Click 'coach' to toggle between computer/human.", this);
  left->addWidget(hint);
  auto* favorite = new QHBoxLayout;
  favorite->addWidget(new QLabel("Favorite Team  (human coached)", this));
  favorite->addWidget(favoriteTeam_, 1);
  left->addLayout(favorite);
  left->addWidget(remove);

  auto* middle = new QVBoxLayout;
  middle->addWidget(build, 1);
  middle->addWidget(scheduler);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  middle->addLayout(buttons);

  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 3);
  columns->addLayout(middle, 2);
  columns->addWidget(view, 2);
  // The nested layouts become children of this one, which is installed on the dialog, so Qt
  // deletes them with it.
  auto* outer = new QVBoxLayout(this);
  // A QDialog has no place of its own for a menu bar; handing it to the layout reserves the space
  // above the columns.
  outer->setMenuBar(menuBar);
  outer->addLayout(columns);
  resize(1100, 560);
}

// Refilling at each showing, not in the constructor, lets a reused dialog follow changes made to
// the league while it was hidden.
void SCHEDULEMENU::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

// Fills the road, home and view lists in one loop over sortedTeams_, so the same row means the
// same team in all three. The favorite list has its own order and its own vector, and the two must
// not be mixed.
void SCHEDULEMENU::Activate() {
  viewGrid_->setRowCount(0);
  sortedTeams_ = SortedScheduleTeams(session_.league);
  roadList_->clear();
  homeList_->clear();
  viewList_->clear();
  for (int location : sortedTeams_) {
    roadList_->addItem(City(session_, location));
    homeList_->addItem(City(session_, location));
    viewList_->addItem(City(session_, location));
  }
  // An empty combo box makes its first added entry current. Resetting to -1 shows that no team is
  // chosen, which matches the emptied view grid.
  viewList_->setCurrentIndex(-1);
  DisplaySked();
  favoriteTeams_ = ScheduleTeamsByLocation(session_.league);
  favoriteTeam_->clear();
  for (int location : favoriteTeams_) favoriteTeam_->addItem(City(session_, location));
  favoriteTeam_->setCurrentIndex(-1);
}

// Rebuilds weekGames_ along with the rows. It has to run after games are added, removed or
// replaced, or a press on a row would reach the wrong schedule entry.
void SCHEDULEMENU::DisplaySked() {
  const League& league = session_.league;
  // The week is kept in the session, not in the dialog, so it outlasts a closing and is also the
  // week AddGame uses.
  const int week = session_.game.CurrentWeek;
  weekLabel_->setText(QString("Week %1").arg(week));
  countLabel_->setText(QString::fromStdString(GameCountText(league)));
  weekGames_ = WeekGames(league, week);
  weekGrid_->clearContents();
  weekGrid_->setRowCount(static_cast<int>(weekGames_.size()));
  for (size_t r = 0; r < weekGames_.size(); ++r) {
    // With weekGames_ holding 4 and 9, row 1 shows Schedule[9], and pressing that row selects game
    // 9.
    const ScheduledGame& game = league.Schedule[static_cast<size_t>(weekGames_[r])];
    const int row = static_cast<int>(r);
    weekGrid_->setItem(row, 0, Cell(City(session_, game.SkedVisitor)));
    weekGrid_->setItem(row, 1, Cell(QString::fromStdString(CoachText(game.SkedVisitorCoach))));
    weekGrid_->setItem(row, 2, Cell(City(session_, game.SkedHome)));
    weekGrid_->setItem(row, 3, Cell(QString::fromStdString(CoachText(game.SkedHomeCoach))));
    weekGrid_->setItem(row, 4, Cell(Text(ScoreCellText(league, game))));
  }
}

// Shows the schedule of the team current in the view list. Edits do not refresh it, so it keeps
// its rows until a team is chosen again or the dialog is shown anew.
void SCHEDULEMENU::TeamSchedule() {
  viewGrid_->clearContents();
  const int index = viewList_->currentIndex();
  // The index is -1 while no team is chosen; the grid is then emptied.
  if (index < 0 || index >= static_cast<int>(sortedTeams_.size())) {
    viewGrid_->setRowCount(0);
    return;
  }
  const int width = viewGrid_->viewport()->width();
  // Adding 0.5 before the cast rounds to the nearest pixel. A width of 320 gives 35, 176 and 96,
  // and the shares add up to 96 percent, so a small margin stays free.
  viewGrid_->setColumnWidth(0, static_cast<int>(width * 0.11 + 0.5));
  viewGrid_->setColumnWidth(1, static_cast<int>(width * 0.55 + 0.5));
  viewGrid_->setColumnWidth(2, static_cast<int>(width * 0.3 + 0.5));
  // The qualifier is needed: inside the class the plain name finds the member function, which
  // takes no arguments.
  const std::vector<TeamScheduleRow> rows = huddle::TeamSchedule(session_.league, sortedTeams_[static_cast<size_t>(index)]);
  viewGrid_->setRowCount(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r);
    viewGrid_->setItem(row, 0, Cell(QString::number(rows[r].week)));
    QTableWidgetItem* opponent = Cell(Text(rows[r].opponent));
    opponent->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    viewGrid_->setItem(row, 1, opponent);
    viewGrid_->setItem(row, 2, Cell(Text(rows[r].score)));
  }
}

// Only the sign of step counts, so each call moves by one week at most. At week 1 or
// kLastEditorWeek the week stays put and is merely redrawn.
void SCHEDULEMENU::ChangeWeek(int step) {
  int& week = session_.game.CurrentWeek;
  if (step < 0 && week > 1) --week;
  if (step > 0 && week < kLastEditorWeek) ++week;
  DisplaySked();
}

// Any press on a game row records that game in ScheduleGameIndex, whichever column was hit. When
// ToggleCoach returns false nothing changed, and the press only selects.
void SCHEDULEMENU::GridPressed(int row, int column) {
  if (row < 0 || row >= static_cast<int>(weekGames_.size())) return;
  const int index = weekGames_[static_cast<size_t>(row)];
  session_.game.ScheduleGameIndex = index;
  ScheduledGame& game = session_.league.Schedule[static_cast<size_t>(index)];
  if (!ToggleCoach(game, column)) return;
  // Every column but 1 is read as the home coach, so this relies on ToggleCoach returning true for
  // columns 1 and 3 alone.
  const std::string& letter = column == 1 ? game.SkedVisitorCoach : game.SkedHomeCoach;
  // A toggle leaves the list of games as it was, so replacing one cell is enough; setItem deletes
  // the old item.
  weekGrid_->setItem(row, column, Cell(QString::fromStdString(CoachText(letter))));
}

void SCHEDULEMENU::AddGame() {
  // A list can have a current row that is not selected, so both are tested. The result is 0 when
  // no team is chosen, a value outside the locations that City accepts.
  const auto chosen = [this](QListWidget* list) {
    const int row = list->currentRow();
    return row >= 0 && row < static_cast<int>(sortedTeams_.size()) && list->currentItem() != nullptr &&
                   list->currentItem()->isSelected()
               ? sortedTeams_[static_cast<size_t>(row)]
               : 0;
  };
  // Home is passed before road. Both are plain ints, so swapping them would compile and exchange
  // the teams.
  const AddGameResult result = AddScheduledGame(session_.league, session_.game.CurrentWeek, chosen(homeList_),
                                                chosen(roadList_), session_.game.ScheduleGameIndex);
  // A refused game leaves the grid and both selections alone, so the user can correct one team and
  // try again.
  if (result != AddGameResult::Added) {
    session_.messages->Show(AddGameMessage(result), kScheduleMenuTitle);
    return;
  }
  DisplaySked();
}

// Works on the grid's current row, which is -1 when there is none. The index is read before the
// question and the week is redrawn after either answer.
void SCHEDULEMENU::RemoveGame() {
  const int row = weekGrid_->currentRow();
  if (row < 0 || row >= static_cast<int>(weekGames_.size())) return;
  const int index = weekGames_[static_cast<size_t>(row)];
  session_.game.ScheduleGameIndex = index;
  // The question is built in code page 1252, like the league's names, and is converted before it
  // goes to the message box.
  const std::string question = Cp1252ToUtf8(RemoveGameQuestion(session_.league, index));
  if (session_.messages->AskYesNo(question, "Remove Game?", false, MessageIcon::Critical))
    RemoveScheduledGame(session_.league, index);
  DisplaySked();
}

// The index belongs to favoriteTeams_, not to sortedTeams_. The redraw brings the coach columns up
// to date with the league.
void SCHEDULEMENU::FavoriteChosen(int index) {
  if (index < 0 || index >= static_cast<int>(favoriteTeams_.size())) return;
  SetFavoriteTeam(session_.league, favoriteTeams_[static_cast<size_t>(index)]);
  DisplaySked();
}

// Clears the schedule in memory only; until it is saved, cancelling brings the games back from the
// file.
void SCHEDULEMENU::RemoveAll() {
  if (session_.messages->AskYesNo("Remove All Games From The Schedule?", "Remove All Games", false,
                                     MessageIcon::Critical)) {
    RemoveAllGames(session_.league);
  }
  DisplaySked();
}

void SCHEDULEMENU::EraseScores() {
  if (session_.messages->AskYesNo("Erase All Scores?", "Erase Scores", false, MessageIcon::Critical)) EraseAllScores(session_.league);
  DisplaySked();
}

// Loading must come before saving. The other way round, the edits would be written to the file and
// read back, and cancelling would keep them.
void SCHEDULEMENU::ReloadFromFile() {
  const ScheduleLoadResult loaded = LoadSchedule(session_.setup.LeagueFolder, Cities(session_), session_.league);
  if (loaded.Truncated) session_.messages->Show(loaded.Message, kScheduleMenuTitle);
  SaveSchedule(session_.setup.LeagueFolder, Cities(session_), session_.league);
}

// "Original" means the schedule as it stands in the file, that is after the last save, so older
// versions cannot be brought back this way.
void SCHEDULEMENU::RestoreOriginal() {
  ReloadFromFile();
  DisplaySked();
}

// The report is published into the session's report state before the session is handed on for
// viewing; reversed, the viewer would start without it.
void SCHEDULEMENU::PrintSchedule() {
  PublishReport(session_.setup, session_.reports, ScheduleReport(session_.league));
  StatReportXXX(session_, this);
}

void SCHEDULEMENU::Schedule2002() {
  // A box left empty (or with a start of a number) would schedule nothing and empty the season.
  const std::array<std::pair<QLineEdit*, const char*>, 3> boxes = {{{gamesBox_, "Games must be from 1 to 20!"},
                                                                   {weeksBox_, "Weeks must be from 1 to 25!"},
                                                                   {divisionBox_, "Division/Opp must be from 0 to 9!"}}};
  // Stops at the first box that does not pass, names its range and puts the cursor there. The
  // league and the dice are untouched at that point.
  for (const auto& [box, text] : boxes) {
    if (Acceptable(box)) continue;
    session_.messages->Show(text, kScheduleMenuTitle, MessageIcon::Warning);
    box->setFocus();
    return;
  }
  ScheduleSettings settings;
  settings.games = ScheduleBoxValue(gamesBox_->text().toStdString());
  settings.weeks = ScheduleBoxValue(weeksBox_->text().toStdString());
  settings.divisionOpp = ScheduleBoxValue(divisionBox_->text().toStdString());
  // A new schedule each time: the draws start from the clock.
  session_.dice->Reseed(static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch()) + 1);
  // The scheduler runs in this thread, so the window does not respond until it returns.
  setCursor(Qt::BusyCursor);
  const ScheduleResult result =
      huddle::Schedule2002(session_.league, *session_.dice, settings, session_.game.ScheduleGameIndex);
  // Reset before the message appears, which would otherwise open with the dialog still showing the
  // busy cursor.
  unsetCursor();
  // Without a generated schedule the grid keeps its rows. The message is shown either way, and its
  // title tells the two outcomes apart.
  if (result.generated) DisplaySked();
  session_.messages->Show(result.message, result.generated ? kScheduleCompleteTitle : kScheduleMenuTitle);
}

// Ends through accept, which does not pass through reject, so the saved schedule is not loaded
// again.
void SCHEDULEMENU::Save() {
  SaveSchedule(session_.setup.LeagueFolder, Cities(session_), session_.league);
  accept();
}

// Escape and the window's close button also arrive here through QDialog, so each way of leaving
// without Save drops the edits. The reload has to be done here and not in the button's slot.
void SCHEDULEMENU::reject() {
  ReloadFromFile();
  QDialog::reject();
}

}  // namespace huddle
