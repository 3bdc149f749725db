/*
 * Runs the scheduled-games dialog, which draws one week of the schedule and the standings and
 * plays the marked games as a chain. Play sets the chain's counters and plays the first game;
 * after that Tick, fired by a timer, asks AutoplayTick whether another game was due. Both go
 * through Guarded to AfterPlay, which redraws and moves the progress bar. The chain is steered by
 * session flags such as AutoplayContinue, so Pause, Cancel or an error can stop it between games.
 * DisplaySked fills state_.WeekGridGames, and clicks and the week buttons rely on that list
 * matching the grid's rows.
 */
#include "season/ui/autoplay_sked.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <span>

#include "boxscore/ui/box_score_view.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/folder_list.h"
#include "common/ui/qt_text.h"
#include "league/schedule.h"
#include "league/team_load.h"
#include "season/ui/mass_autoplay_progress.h"

namespace huddle {

namespace {

// One fraction of the usable grid width per column, in column order. SizeGridColumns cuts each
// product down to whole pixels: at 980 usable pixels, 0.09 gives 88 and 0.16 gives 156.
constexpr double kColumnShares[kWeekGridColumns] = {0.09, 0.10, 0.015, 0.10, 0.015, 0.16, 0.15, 0.20, 0.18};

// Drops the blanks that pad fixed-length text and leaves out the editable flag. The caller must
// hand the item to a table, which then owns it.
QTableWidgetItem* Cell(const std::string& text) {
  auto* item = new QTableWidgetItem(RecordText(RTrim(text)));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

bool Ticker(const Session& session) {
  return session.league.LeagueRules.TenMinuteTicker == "Y";
}

// Schedule entries count from 1, so element 0 is skipped; an empty schedule gives 0.
int MarkedGames(const League& league) {
  int n = 0;
  for (int i = 1; i <= league.ScheduleCount; ++i)
    n += league.Schedule[static_cast<size_t>(i)].SkedStatus == "N";
  return n;
}

}  // namespace

AUTOPLAYSKED::AUTOPLAYSKED(Session& session, ScheduledGamePlayer play, QWidget* parent)
    : QDialog(parent), session_(session), play_(std::move(play)) {
  setObjectName("AUTOPLAYSKED");
  setWindowTitle("Huddle Schedule");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(1000, 700);

  weekLabel_ = new QLabel("Week:", this);
  weekLabel_->setObjectName("Label1");
  grid_ = new QTableWidget(this);
  grid_->setObjectName("Grid");
  grid_->setColumnCount(kWeekGridColumns);
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  connect(grid_, &QTableWidget::cellClicked, this, &AUTOPLAYSKED::CellClicked);

  standTab_ = new QTabBar(this);
  standTab_->setObjectName("StandTab");
  standTab_->addTab("Divisions 1-6");
  standTab_->addTab("Divisions 7-12");
  standTab_->addTab("Divisions 11-16");
  // Connected only after the tabs are added: the first addTab makes tab 0 current and emits
  // currentChanged, which would reach DisplayAutoplayStandings before standList_ exists.
  connect(standTab_, &QTabBar::currentChanged, this, [this] { DisplayAutoplayStandings(); });
  standList_ = new QTableWidget(kStandingsRows, kStandingsColumns, this);
  standList_->setObjectName("StandList");
  standList_->horizontalHeader()->hide();
  standList_->verticalHeader()->hide();
  standList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  standList_->setSelectionMode(QAbstractItemView::NoSelection);
  standList_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  standList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Six groups of a name column and three figures across the width the scroll bar leaves: the
  // figures as wide as they need, the names sharing the rest, so the last division stays in view.
  for (int c = 0; c < kStandingsColumns; ++c) {
    // Columns 0, 4, 8 and so on hold the names; column 5, for instance, is the first figure of the
    // second group.
    standList_->horizontalHeader()->setSectionResizeMode(
        c, c % 4 == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
  }

  ticker_ = new QCheckBox("Ten Minute Ticker", this);
  ticker_->setObjectName("TickerCheck");
  // The clicked signal comes from the user only, so the setChecked in Activate does not write the
  // rule back.
  connect(ticker_, &QCheckBox::clicked, this, [this](bool on) {
    // In memory only: the rules editor writes the rules file.
    session_.league.LeagueRules.TenMinuteTicker = on ? "Y" : "N";
    DisplaySked();
  });

  auto button = [this](const char* name, const char* caption, auto handler) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Keeps Enter from pressing whichever button happens to come first in the dialog.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
  };
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(button("PlayCommand", "&Play", [this] { Play(false); }));
  buttons->addWidget(button("PauseCommand", "Pa&use", [this] { Pause(); }));
  buttons->addWidget(button("CancelCommand", "&Cancel", [this] { reject(); }));
  buttons->addWidget(button("SelectWeekCommand", "Select &Week", [this] {
    SelectWeek(session_.league, state_.WeekGridGames);
    DisplaySked();
  }));
  buttons->addWidget(button("SelectAllCommand", "Select &All Games", [this] {
    SelectAllGames(session_.league);
    DisplaySked();
  }));
  buttons->addWidget(button("UnselectWeekCommand", "&Unselect Week", [this] {
    UnselectWeek(session_.league, state_.WeekGridGames);
    DisplaySked();
  }));
  buttons->addWidget(button("UnselectAllCommand", "Unselect A&ll Games", [this] {
    UnselectAllGames(session_.league);
    DisplaySked();
  }));
  buttons->addWidget(button("NextWeekCommand", "&Next Week", [this] { ChangeWeek(1); }));
  buttons->addWidget(button("PreviousWeekCommand", " P&revious Week", [this] { ChangeWeek(-1); }));
  // The developer's calibration run: its button stays out of sight, Alt+M presses it.
  auto* mass = button("MassAutoplayCommand", "&Mass Autoplay", [this] { MassAutoplay(); });
  mass->hide();
  auto* massKey = new QAction(this);
  massKey->setObjectName("MassAutoplayKey");
  massKey->setShortcut(QKeySequence("Alt+M"));
  massKey->setShortcutContext(Qt::WindowShortcut);
  addAction(massKey);
  // A hidden button gets no mnemonic of its own, but click() still works on it, so the action
  // stands in for the key.
  connect(massKey, &QAction::triggered, mass, &QPushButton::click);
  chooseSeasonsFolder = [this](QWidget* parent) {
    return ChooseFolder(parent, "Seasons to replay", session_.setup.ProgramFolder);
  };

  progressLabel_ = new QLabel(this);
  progressLabel_->setObjectName("ProgressLabel");
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar");
  progress_->setTextVisible(false);
  auto* progressRow = new QHBoxLayout;
  progressRow->addWidget(progressLabel_);
  progressRow->addWidget(progress_, 1);
  progressRow->addWidget(ticker_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(weekLabel_);
  layout->addWidget(grid_, 3);
  layout->addLayout(buttons);
  layout->addLayout(progressRow);
  layout->addWidget(standTab_);
  layout->addWidget(standList_, 2);
  UpdateProgress();

  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  // One millisecond lets the event loop handle input and repaints between games; a tick that finds
  // no game due returns without redrawing.
  timer_->setInterval(1);
  connect(timer_, &QTimer::timeout, this, &AUTOPLAYSKED::Tick);
  timer_->start();
}

void AUTOPLAYSKED::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, as when a minimized window is restored.
  // Activating then would reload the schedule and disarm a running chain.
  if (!event->spontaneous()) Activate();
}

void AUTOPLAYSKED::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  SizeGridColumns();
}

// The chain is disarmed first. The schedule must be loaded before AutoplayActivationWeek looks
// through it, and the week must be set before DisplaySked draws it.
void AUTOPLAYSKED::Activate() {
  session_.game.PlayoffGame = "N";
  state_.PlayFromTimer = "N";
  session_.AutoplayContinue = "N";
  const ScheduleLoadResult loaded = LoadSchedule(
      session_.setup.LeagueFolder, std::span<const std::string>(session_.league.CityNames), session_.league);
  if (loaded.Truncated) session_.messages->Show(loaded.Message);
  DisplayAutoplayStandings();
  session_.game.CurrentWeek = AutoplayActivationWeek(session_.league);
  ticker_->setChecked(Ticker(session_));
  DisplaySked();
}

void AUTOPLAYSKED::DisplaySked() {
  if (session_.MassAutoplayRunning == "Y") return;
  weekLabel_->setText(QString("Week: %1").arg(session_.game.CurrentWeek));
  // Row r of the grid shows schedule entry WeekGridGames[r]; CellClicked uses the same list to get
  // from a row back to its game.
  state_.WeekGridGames = WeekGames(session_.league, session_.game.CurrentWeek);
  const bool ticker = Ticker(session_);
  // This removes the header texts along with the cells, which is why the headings are set again on
  // every redraw.
  grid_->clear();
  grid_->setRowCount(static_cast<int>(state_.WeekGridGames.size()));
  QStringList heading;
  for (const std::string& text : WeekGridHeading()) heading << RecordText(text);
  grid_->setHorizontalHeaderLabels(heading);
  const QColor fixed = palette().color(QPalette::Button);
  for (size_t r = 0; r < state_.WeekGridGames.size(); ++r) {
    const WeekGridRow row = WeekGridGameRow(session_.league, state_.WeekGridGames[r], ticker);
    for (int c = 0; c < kWeekGridColumns; ++c) {
      QTableWidgetItem* item = Cell(row[static_cast<size_t>(c)]);
      if (c == 0) item->setBackground(fixed);  // the fixed first column
      grid_->setItem(static_cast<int>(r), c, item);
    }
  }
  SizeGridColumns();
}

void AUTOPLAYSKED::SizeGridColumns() {
  // The shares add up to the whole width: a scroll bar's width is kept free.
  const int width = grid_->width() - grid_->verticalScrollBar()->sizeHint().width() - 4;
  for (int c = 0; c < kWeekGridColumns; ++c)
    grid_->setColumnWidth(c, static_cast<int>(kColumnShares[c] * width));
}

// Does nothing during a calibration run, as DisplaySked does, so that the seasons being replayed
// do not redraw this window. The selected tab decides which divisions are shown.
void AUTOPLAYSKED::DisplayAutoplayStandings() {
  if (session_.MassAutoplayRunning == "Y") return;
  standList_->clearContents();
  const LeagueTeams league = ReadLeagueTeams(session_.setup.LeagueFolder, session_.league);
  const StandingsCells cells =
      AutoplayStandingsCells(league, session_.league.DivisionNames, session_.league.LeagueRules.RulesYear,
                             Ticker(session_), standTab_->currentIndex());
  for (int r = 0; r < kStandingsRows; ++r)
    for (int c = 0; c < kStandingsColumns; ++c) {
      const std::string& text = cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (text.empty()) continue;
      // The figures' narrow columns show their texts without the leading blanks, right-aligned.
      QTableWidgetItem* item = Cell(c % 4 != 0 ? std::string(Trim(text)) : text);
      if (c % 4 != 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table's own header is hidden, so row 0 serves as the heading and gets the button
      // colour.
      if (r == 0) item->setBackground(palette().color(QPalette::Button));
      standList_->setItem(r, c, item);
    }
  standTab_->show();
  standList_->show();
}

// A press of Play starts a new count. The marked games are counted before the first one is played,
// so with three marked the label goes from "Game 1 of 3" to "Game 3 of 3".
void AUTOPLAYSKED::Play(bool fromTimer) {
  if (!fromTimer) {
    chainGames_ = MarkedGames(session_.league);
    chainPlayed_ = 0;
  }
  Guarded([&] { AfterPlay(AutoplayPlay(session_, state_, play_)); });
}

void AUTOPLAYSKED::Tick() {
  Guarded([&] {
    AutoplayResult result{};
    // The result is used only when AutoplayTick returns true; otherwise the window would be
    // redrawn on every idle tick.
    if (AutoplayTick(session_, state_, play_, &result)) AfterPlay(result);
  });
}

// Exceptions must not pass through Qt's event loop, which both callers are run from. The flags are
// cleared before the message appears, so a tick that arrives while it is open finds the chain
// stopped.
void AUTOPLAYSKED::Guarded(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    // A schedule that cannot be written ends the chain; the message says why.
    session_.AutoplayContinue = "N";
    session_.game.GameInProgress = "N";
    session_.messages->Show(error.what());
  }
}

// Only quick games advance the count. NothingMarked skips the redraw, since no game changed the
// schedule or the standings.
void AUTOPLAYSKED::AfterPlay(AutoplayResult result) {
  if (result == AutoplayResult::QuickGamePlayed) ++chainPlayed_;
  if (result == AutoplayResult::GameWindowGame) {
    if (gameWindowOpener) {
      hide();
      gameWindowOpener();
      // No redraw is needed here: the window is hidden, and showing it again runs Activate.
      return;
    }
    // Without the game window the chain stops here with the game still marked, and no game is in
    // progress.
    session_.game.GameInProgress = "N";
    session_.game.LeagueGame = "N";
  }
  if (result != AutoplayResult::NothingMarked) {
    DisplaySked();
    DisplayAutoplayStandings();
  }
  UpdateProgress();
}

// The maximum is at least 1 because a range of 0 to 0 turns a QProgressBar into a busy indicator.
// The value is capped because the bar ignores one above its maximum, and games marked while the
// chain runs can push chainPlayed_ past chainGames_.
void AUTOPLAYSKED::UpdateProgress() {
  progress_->setRange(0, std::max(chainGames_, 1));
  progress_->setValue(std::min(chainPlayed_, std::max(chainGames_, 1)));
  progressLabel_->setText(chainGames_ > 0 ? QString("Game %1 of %2").arg(chainPlayed_).arg(chainGames_)
                                          : QString());
}

// The counters stay as they are, so the label still shows how far the chain got; the next press of
// Play starts them afresh.
void AUTOPLAYSKED::Pause() {
  AutoplayPause(session_);
  DisplaySked();
}

// Also reached when the window is closed by its frame. The dialog object lives on after it hides,
// so the chain is cancelled and the counters cleared before the base class closes it.
void AUTOPLAYSKED::reject() {
  AutoplayCancel(session_);
  chainGames_ = 0;
  chainPlayed_ = 0;
  UpdateProgress();
  DisplaySked();
  QDialog::reject();
}

// The week stays between 1 and kAutoplayLastWeek; a step past either end just redraws the same
// week. It is kept in the session, not in this window.
void AUTOPLAYSKED::ChangeWeek(int delta) {
  int& week = session_.game.CurrentWeek;
  if (delta > 0 && week < kAutoplayLastWeek) ++week;
  if (delta < 0 && week > 1) --week;
  DisplaySked();
}

void AUTOPLAYSKED::CellClicked(int row, int column) {
  if (row < 0 || row >= static_cast<int>(state_.WeekGridGames.size())) return;
  // The row becomes an index into the whole schedule, which is what ClickWeekGrid and ShowBoxScore
  // expect.
  const int game = state_.WeekGridGames[static_cast<size_t>(row)];
  switch (ClickWeekGrid(session_.league, game, column)) {
    case GridClick::Changed:
      DisplaySked();
      break;
    case GridClick::AlreadyPlayed:
      session_.messages->Show("This game has already been played!", "Game Played");
      break;
    case GridClick::BoxScore:
      ShowBoxScore(game);
      break;
    case GridClick::Unchanged:
      break;
  }
}

void AUTOPLAYSKED::ShowBoxScore(int game) {
  const ScheduledGame& entry = session_.league.Schedule[static_cast<size_t>(game)];
  const GameBoxText text = AutoplayBoxScore(session_.setup.LeagueFolder, entry);
  // An empty message means there is a box score to show. Only then are the visitors loaded into
  // slot 1 and the home team into slot 2, before the viewer opens.
  if (text.Message.empty()) {
    // The viewer paints box-score lines in the two teams' colours.
    LoadTeam(session_, {.CurrentTeam = entry.SkedVisitor, .TeamSlot = 1});
    LoadTeam(session_, {.CurrentTeam = entry.SkedHome, .TeamSlot = 2});
  }
  ShowGameBoxText(session_, this, text);
}

// No chosen folder means nothing is run. The run is declared before the progress window that
// refers to it, so it is destroyed after that window. The final Activate can redraw only once
// MassAutoplayRunning is no longer "Y", because both display methods return early while it is.
void AUTOPLAYSKED::MassAutoplay() {
  const std::optional<std::filesystem::path> seasons = chooseSeasonsFolder(this);
  if (!seasons) return;
  SeasonCalibration run(*seasons);
  MassAutoplayProgress progress(session_, run, play_, this);
  progress.Begin();
  progress.exec();
  // The last season replayed is the active league now.
  Activate();
}

}  // namespace huddle
