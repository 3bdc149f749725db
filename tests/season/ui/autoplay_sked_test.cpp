#include "season/ui/autoplay_sked.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <span>

#include "common/fixed_text.h"
#include "game/scheduled_game.h"
#include "league/league_list.h"
#include "league/schedule.h"
#include "season/ui/stat_report.h"
#include "support/demo_league_copy.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

// The demo league's copy with the window over it (shown, not modal, so the test drives it). The
// stand-in game marks its schedule entry played with a score and leaders, as the league game end
// does, and counts the games; `onGame` runs after each.
class AutoplaySked : public test::DemoLeagueCopy {
 protected:
  // Runs before SetUp, so the schedule is in the session when the window is built. Saving it back
  // makes the file and the session start out equal.
  AutoplaySked() {
    LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
    SaveSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
  }
  // The window keeps a callback into this fixture, so every game it starts ends up in StandIn and
  // is counted.
  void SetUp() override {
    window = std::make_unique<AUTOPLAYSKED>(s, [this](Session& session) { StandIn(session); });
    window->show();
  }
  // Finds the game through the index the window put into the session. The order matters: the entry
  // is saved before `onGame` runs, so a hook already finds the result on disk.
  void StandIn(Session& session) {
    ScheduledGame& g = session.league.Schedule[static_cast<size_t>(session.game.ScheduleGameIndex)];
    ++played;
    g.SkedStatus = "P";
    g.SkedScore = FixedText("24-17", 5);
    g.SkedRushingLeader = FixedText("Runner 21-104", 40);
    g.SkedPassingLeader = FixedText("Passer 18-27 233", 40);
    g.SkedGameNumber = static_cast<int16_t>(played);
    SaveSchedule(session.setup.LeagueFolder, std::span<const std::string>(session.league.CityNames),
                 session.league);
    if (onGame) onGame(played);
  }
  QPushButton* Button(const char* name) { return window->findChild<QPushButton*>(name); }
  QTableWidget* Grid() { return window->findChild<QTableWidget*>("Grid"); }
  // Runs the event loop until the chain is idle (bounded).
  void RunChain() {
    // The first pass delivers events already queued before the flag is looked at. The limit is
    // 120000 ms, two minutes.
    QElapsedTimer clock;
    clock.start();
    QApplication::processEvents();
    // `pending` forces at least one more pass when a test has queued an event, even if the chain
    // has already dropped its flag.
    while ((s.AutoplayContinue == "Y" || pending) && clock.elapsed() < 120000) {
      pending = false;
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
  }
  // Gives one status letter per game in schedule order, read into a fresh League so that unsaved
  // changes don't show. The schedule counts from 1 and the string from 0: game 4 is character 3.
  std::string OnDisk() {
    League l;
    LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), l);
    std::string out;
    for (int i = 1; i <= l.ScheduleCount; ++i) out += l.Schedule[static_cast<size_t>(i)].SkedStatus;
    return out;
  }
  std::vector<std::string> Texts() { return s.quietMessages.Texts(); }

  std::unique_ptr<AUTOPLAYSKED> window;
  int played = 0;
  bool pending = false;
  std::function<void(int)> onGame;
};

TEST_F(AutoplaySked, OpensOnWeekOneAndPlaysTheWeek) {
  EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), "Week: 1");
  QTableWidget* grid = Grid();
  const int games = grid->rowCount();
  ASSERT_GT(games, 0);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Status");
  EXPECT_EQ(grid->item(0, 0)->text(), "Unplayed");
  EXPECT_EQ(window->findChild<QTabBar*>("StandTab")->tabText(2), "Divisions 11-16");

  Button("SelectWeekCommand")->click();
  EXPECT_EQ(grid->item(0, 0)->text(), "Play Next");
  Button("PlayCommand")->click();
  RunChain();
  EXPECT_EQ(played, games);
  EXPECT_EQ(Texts().back(), "All requested games have been played.");
  EXPECT_EQ(grid->item(0, 0)->text(), "Played 24-17");
  EXPECT_EQ(grid->item(0, 5)->text(), "Runner 21-104");
  EXPECT_EQ(window->findChild<QLabel*>("ProgressLabel")->text(),
            QString("Game %1 of %1").arg(games));
  EXPECT_EQ(window->findChild<QProgressBar*>("ProgressBar")->value(), games);
  // Week one's games open the schedule, so its statuses are the first `games` letters.
  EXPECT_EQ(OnDisk().substr(0, static_cast<size_t>(games)), std::string(static_cast<size_t>(games), 'P'));
  EXPECT_FALSE(test::SaveScreenshot(*window, "autoplay_sked_week").empty());

  // A played game's box score: the stand-in wrote no box file.
  grid->cellClicked(0, 1);
  EXPECT_EQ(Texts().back(), "Unable to find box score file!");
  grid->cellClicked(0, 0);
  EXPECT_EQ(s.quietMessages.shown.back().title, "Game Played");

  // The ticker hides scores and leaders.
  window->findChild<QCheckBox*>("TickerCheck")->click();
  EXPECT_EQ(s.league.LeagueRules.TenMinuteTicker, "Y");
  EXPECT_EQ(grid->item(0, 0)->text(), "Played");
  EXPECT_EQ(grid->item(0, 8)->text(), QString(29, '*'));
}

// Weeks up to `last - 3` are marked played, which leaves three. With a last week of 17, weeks 15
// to 17 remain and the window opens on 15, that is `last - 2`.
TEST_F(AutoplaySked, AllGamesRunToTheLastWeekAndWeeksStepTo50) {
  // The season's last three weeks are left to play.
  const int last = s.league.Schedule[static_cast<size_t>(s.league.ScheduleCount)].SkedWeek;
  int total = 0;
  for (int i = 1; i <= s.league.ScheduleCount; ++i) {
    ScheduledGame& g = s.league.Schedule[static_cast<size_t>(i)];
    if (g.SkedWeek <= last - 3) g.SkedStatus = "P";
    // The comparison adds 1 for each unplayed game, which gives the count the chain must reach.
    total += g.SkedStatus == "U";
  }
  // Saved before Activate, so the file agrees with the session when the window sets itself up
  // again.
  SaveSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
  window->Activate();
  EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), QString("Week: %1").arg(last - 2));
  Button("SelectAllCommand")->click();
  Button("PlayCommand")->click();
  RunChain();
  EXPECT_EQ(played, total);
  EXPECT_EQ(window->findChild<QLabel*>("ProgressLabel")->text(), QString("Game %1 of %1").arg(total));
  EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), QString("Week: %1").arg(last));
  // Sixty clicks are more than the whole range, so both ends are reached: forward stops at 50, a
  // week without games, and back stops at 1.
  for (int i = 0; i < 60; ++i) Button("NextWeekCommand")->click();
  EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), "Week: 50");
  EXPECT_EQ(Grid()->rowCount(), 0);
  for (int i = 0; i < 60; ++i) Button("PreviousWeekCommand")->click();
  EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), "Week: 1");
}

TEST_F(AutoplaySked, PauseKeepsTheMarksAndPlayResumes) {
  // The pause is queued, not clicked at once, so it arrives from the event loop after the third
  // game's callback has returned. `pending` keeps RunChain going until then.
  onGame = [this](int n) {
    if (n == 3) {
      QMetaObject::invokeMethod(Button("PauseCommand"), "click", Qt::QueuedConnection);
      pending = true;
    }
  };
  Button("SelectWeekCommand")->click();
  const int games = Grid()->rowCount();
  Button("PlayCommand")->click();
  RunChain();
  EXPECT_EQ(s.AutoplayPaused, "Y");
  // The exact count is left open, since the queued click may arrive after a further game. The
  // check must stop the test on failure, because `games - played` becomes a string length below.
  ASSERT_LT(played, games);
  const std::string disk = OnDisk();
  EXPECT_EQ(disk.substr(0, static_cast<size_t>(played)), std::string(static_cast<size_t>(played), 'P'));
  EXPECT_EQ(disk.substr(static_cast<size_t>(played), static_cast<size_t>(games - played)),
            std::string(static_cast<size_t>(games - played), 'N'));
  onGame = nullptr;
  Button("PlayCommand")->click();
  RunChain();
  EXPECT_EQ(played, games);
}

// Cancel has to save as well as hide: no N may be left in the schedule file.
TEST_F(AutoplaySked, CancelUnmarksAndHides) {
  Button("SelectAllCommand")->click();
  Button("CancelCommand")->click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(OnDisk().find('N'), std::string::npos);
  EXPECT_EQ(s.NewsNeedsRebuild, "Y");
}

TEST_F(AutoplaySked, AHumanCoachedGameStopsTheChain) {
  Button("SelectWeekCommand")->click();
  QTableWidget* grid = Grid();
  const int games = grid->rowCount();
  // Rows count from 0, so row 3 is the fourth game. The chain plays the three before it and stops;
  // that game and those after it stay marked N.
  grid->cellClicked(3, 4);  // the fourth game's home side: a human coach
  EXPECT_EQ(grid->item(3, 4)->text(), "H");
  Button("PlayCommand")->click();
  RunChain();
  EXPECT_EQ(played, 3);
  EXPECT_EQ(s.game.GameInProgress, "N");
  EXPECT_EQ(OnDisk().substr(0, static_cast<size_t>(games)),
            "PPP" + std::string(static_cast<size_t>(games - 3), 'N'));
  // Unmarking by the status column, and a played game refuses.
  grid->cellClicked(3, 0);
  EXPECT_EQ(grid->item(3, 0)->text(), "Unplayed");
}

TEST_F(AutoplaySked, TheRealGamesOfAWeekAndABoxScore) {
  window.reset();
  s.setup.ProgramSetup.ComputerGameSpeed = FixedText("INSTANT", 10);
  LoadDivisionNames(s.setup.LeagueFolder, s.league);
  window = std::make_unique<AUTOPLAYSKED>(s, PlayScheduledGame);
  window->resize(1100, 760);
  window->show();
  Button("SelectWeekCommand")->click();
  const int games = Grid()->rowCount();
  Button("PlayCommand")->click();
  RunChain();
  EXPECT_EQ(Texts().back(), "All requested games have been played.");
  for (int r = 0; r < games; ++r) EXPECT_TRUE(Grid()->item(r, 0)->text().startsWith("Played ")) << r;
  EXPECT_FALSE(test::SaveScreenshot(*window, "AUTOPLAYSKED_after_week").empty());

  bool shown = false;
  // Has to be set up before the click below: the report opens as a modal window, and the click
  // returns only once that is closed. `shown` proves that it did open.
  test::OnNextModal([&](QWidget& modal) {
    auto* viewer = qobject_cast<STATREPORT*>(&modal);
    ASSERT_NE(viewer, nullptr);
    shown = true;
    EXPECT_GT(viewer->LineCount(), 50);
    modal.close();
  });
  Grid()->cellClicked(0, 3);
  EXPECT_TRUE(shown);
  EXPECT_EQ(s.reports.ReportKind, "BOXSCORE");
}

}  // namespace
}  // namespace huddle
