// The team reports window on the demo league, from the main window and from the roster window.

#include "teamreports/ui/team_reports_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>

#include "app/main_window.h"
#include "app/startup.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/qt_text.h"
#include "engine/score_records.h"
#include "league/team_load.h"
#include "season/report_output.h"
#include "stats/player_database.h"
#include "support/keyboard_choice.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "teamreports/team_games.h"
#include "teams/ui/roster_window.h"

namespace huddle {
namespace {

class TeamReportsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(session, dir.Path());
    session.messages = &messages;
    session.setup.ProgramSetup.ReportStyle = 9;  // no viewer
    order = DatabaseTeamOrder(session.league.CityNames);
  }
  void Open(const std::function<void(TEAMREPORTS&)>& act) {
    bool shown = false;
    test::OnNextModal([&](QWidget& w) {
      auto* window = qobject_cast<TEAMREPORTS*>(&w);
      ASSERT_NE(window, nullptr);
      shown = true;
      act(*window);
      w.findChild<QPushButton*>("Command1")->click();
    });
    main.findChild<QAction*>("TEAMSTATS")->trigger();
    EXPECT_TRUE(shown);
  }
  // Opens the window through the roster window's menu, with `team` in slot 1.
  void OpenFromRoster(int team, const std::function<void(TEAMREPORTS&)>& act) {
    session.game.ScreenMode = "ROSTER";
    session.game.GameTeams[1] = team;
    LoadTeam(session, TeamTransfer{team, 1, false});
    RosterOpeners openers;
    RosterWindow* shown = nullptr;
    AddTeamReportsOpener(openers, session, [&] { return shown; });
    RosterWindow roster(session, 1, openers);
    shown = &roster;
    bool opened = false;
    test::OnNextModal([&](QWidget& w) {
      auto* window = qobject_cast<TEAMREPORTS*>(&w);
      ASSERT_NE(window, nullptr);
      opened = true;
      act(*window);
      w.findChild<QPushButton*>("Command1")->click();
    });
    roster.findChild<QAction*>("TEAMREPORTSMENU")->trigger();
    EXPECT_TRUE(opened);
  }
  static QString Cell(QTableWidget* grid, int row) {
    QTableWidgetItem* item = grid->item(row, 0);
    return item != nullptr ? item->text() : QString();
  }
  // A click on report tab `tab`, in whichever row it lies.
  static void ShowTab(TEAMREPORTS& w, int tab) {
    const auto [row, index] = TEAMREPORTS::TabInRow(tab);
    QTabBar* bar = w.tabRow(row);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
  }

  test::TempDir dir;
  Session session;
  QuietMessages messages;
  MainWindow main{session};
  std::vector<int> order;
};

// The team list chooses by the arrow keys as by a click. The game list does not: its click opens
// the game's box score, which a passing arrow must not do.
TEST_F(TeamReportsWindowTest, TheArrowKeysChooseTheTeamButOpenNoBoxScore) {
  ASSERT_GE(order.size(), 3u);
  const int team = order[1];
  for (int opponent : {order[0], order[2]}) {
    ScoreRecord game;
    game.ScoreTeam = static_cast<uint8_t>(team), game.ScoreOpponent = static_cast<uint8_t>(opponent);
    game.ScorePoints = 24, game.ScoreOpponentPoints = 17, game.ScoreSide = 1, game.ScoreWins = 1;
    game.ScoreBoxFormat = 3;
    AppendScoreRecord(session.setup.LeagueFolder, game);
  }
  Open([&](TEAMREPORTS& w) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    test::ClickThenDown(w.teamList(), 0);
    EXPECT_EQ(w.currentTeam(), team);
    EXPECT_EQ(session.game.GameTeams[1], team);
    ASSERT_EQ(w.gameList()->count(), 2);
    messages.shown.clear();
    test::ClickThenDown(w.gameList(), 0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"This boxscore is not available!"});
    EXPECT_FALSE(test::SaveScreenshot(w, "team_reports_keyboard_choice").empty());
  });
}

// The window opens maximised. On a screen narrower than one row of all thirteen tabs (the test
// screen is 800 pixels wide) every tab is still whole and in sight, and a click on any of them shows
// its report; only the clicked tab is marked as chosen.
TEST_F(TeamReportsWindowTest, EveryReportTabIsInSightOnANarrowScreen) {
  ASSERT_GE(order.size(), 2u);
  Open([&](TEAMREPORTS& w) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    test::ClickThenDown(w.teamList(), 0);
    ASSERT_EQ(w.currentTeam(), order[1]);
    for (int tab = 0; tab < static_cast<int>(kTeamReportTabList.size()); ++tab) {
      SCOPED_TRACE(kTeamReportTabList[static_cast<size_t>(tab)].caption);
      const auto [row, index] = TEAMREPORTS::TabInRow(tab);
      QTabBar* bar = w.tabRow(row);
      EXPECT_EQ(bar->tabText(index), kTeamReportTabList[static_cast<size_t>(tab)].caption);
      const QRect inWindow(bar->mapTo(&w, bar->tabRect(index).topLeft()), bar->tabRect(index).size());
      EXPECT_TRUE(w.rect().contains(inWindow)) << "tab at " << inWindow.x() << ".." << inWindow.right()
                                               << " in a window " << w.width() << " wide";
      EXPECT_TRUE(bar->rect().contains(bar->tabRect(index)));
      ShowTab(w, tab);
      EXPECT_EQ(w.currentTab(), tab);
      EXPECT_EQ(bar->currentIndex(), index);
      EXPECT_FALSE(w.tabRow(1 - row)->isTabVisible(w.tabRow(1 - row)->currentIndex()))
          << "the other row marks no tab";
      EXPECT_GT(w.textGrid()->rowCount(), 0);
    }
    // The keys move along a row as a click does.
    ShowTab(w, 9);
    QTest::keyClick(w.tabRow(1), Qt::Key_Right);
    EXPECT_EQ(w.currentTab(), 10);
    EXPECT_EQ(Cell(w.textGrid(), 0).isEmpty(), false);
    EXPECT_FALSE(test::SaveScreenshot(w, "team_reports_narrow_screen").empty());
  });
}

TEST_F(TeamReportsWindowTest, PickedTeamShowsEveryTab) {
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(main.findChild<QAction*>("TEAMSTATS")->text(), "&Team");
  const int team = order[1];
  // The team won its only game at the first team's place.
  ScoreRecord game;
  game.ScoreTeam = static_cast<uint8_t>(team), game.ScoreOpponent = static_cast<uint8_t>(order[0]);
  game.ScorePoints = 24, game.ScoreOpponentPoints = 17, game.ScoreSide = 1, game.ScoreWins = 1;
  game.ScoreBoxFormat = 3;
  ScoreRecord other = game;
  other.ScoreTeam = game.ScoreOpponent, other.ScoreOpponent = game.ScoreTeam, other.ScoreSide = 2;
  AppendScoreRecord(session.setup.LeagueFolder, game);
  AppendScoreRecord(session.setup.LeagueFolder, other);

  Open([&](TEAMREPORTS& w) {
    EXPECT_EQ(w.windowTitle(), "Team Reports");
    ASSERT_EQ(w.teamList()->count(), static_cast<int>(order.size()));
    EXPECT_EQ(w.teamList()->item(0)->text(),
              RecordText(RTrim(session.league.CityNames[static_cast<size_t>(order[0])])));
    // Nothing chosen yet: the buttons refuse, a tab says so.
    w.findChild<QPushButton*>("ViewPrintCommand")->click();
    EXPECT_EQ(messages.Texts().back(), "You must first select a team!");
    ShowTab(w, 2);
    EXPECT_EQ(Cell(w.textGrid(), 0), "No team is selected.");

    Q_EMIT w.teamList()->itemClicked(w.teamList()->item(1));
    EXPECT_EQ(w.currentTeam(), team);
    EXPECT_EQ(session.game.GameTeams[1], team);
    ASSERT_EQ(w.gameList()->count(), 1);
    EXPECT_TRUE(w.gameList()->item(0)->text().startsWith(" 1-0   24 @"));
    // The roster tab, then every tab: each fills the grid.
    EXPECT_EQ(Cell(w.textGrid(), 0).left(4), QString::number(session.slots.SlotTeams[1].SeasonYear));
    for (int tab = 0; tab < kTeamReportTabs; ++tab) {
      ShowTab(w, tab);
      EXPECT_GT(w.textGrid()->rowCount(), 0) << tab;
    }
    ShowTab(w, 1);
    EXPECT_EQ(Cell(w.textGrid(), 0), "Real life data is not available for this report.");
    w.findChild<QRadioButton*>("Option2")->click();
    EXPECT_NE(Cell(w.textGrid(), 0), "Real life data is not available for this report.");
    ShowTab(w, 2);
    test::SaveScreenshot(w, "team_reports_window");

    // The box score of the game: no box file in the demo league.
    Q_EMIT w.gameList()->itemClicked(w.gameList()->item(0));
    EXPECT_EQ(messages.Texts().back(), "This boxscore is not available!");

    // The combined report of the roster for every team, the team shown before kept.
    w.findChild<QCheckBox*>("Check4")->setChecked(true);
    w.findChild<QRadioButton*>("ViewAllOptions")->setChecked(true);
    w.findChild<QPushButton*>("Command4")->click();
    EXPECT_EQ(session.reports.ReportKind, "ROSTER");
    const auto lines = LoadReportLines(ReportFilePath(session.setup));
    size_t titles = 0;
    for (const auto& l : lines) titles += l.find("    Coach: ") != std::string::npos ? 1 : 0;
    EXPECT_EQ(titles, order.size());
    EXPECT_EQ(w.currentTeam(), team);
    EXPECT_EQ(session.slots.SlotTeams[1].City.substr(0, 4),
              session.league.CityNames[static_cast<size_t>(team)].substr(0, 4));
  });
  EXPECT_EQ(session.game.ScreenMode, "");
}

TEST_F(TeamReportsWindowTest, FromTheRosterTheTeamIsFixed) {
  const int team = order[0];
  OpenFromRoster(team, [&](TEAMREPORTS& w) {
    EXPECT_FALSE(w.teamList()->isEnabled());
    EXPECT_TRUE(w.findChild<QRadioButton*>("ViewOneOption")->isChecked());
    EXPECT_FALSE(w.findChild<QRadioButton*>("ViewAllOptions")->parentWidget()->isEnabled());
    EXPECT_EQ(w.currentTeam(), team);
    EXPECT_EQ(w.textGrid()->rowCount(), 0);
    ShowTab(w, 3);
    EXPECT_GT(w.textGrid()->rowCount(), 3);
  });
}

// The options and boxes belong to the session: a window opened later, from the roster, starts with
// them, and what it changes is there for the next one.
TEST_F(TeamReportsWindowTest, ChoicesOutliveTheWindow) {
  Open([&](TEAMREPORTS& w) {
    w.findChild<QRadioButton*>("Option2")->click();
    w.findChild<QRadioButton*>("ViewAllOptions")->click();
    w.findChild<QCheckBox*>("Check4")->click();
  });
  EXPECT_EQ(session.teamReports.StatSet, 2);
  EXPECT_TRUE(session.teamReports.AllTeams);
  EXPECT_TRUE(session.teamReports.Sections[2]);

  OpenFromRoster(order[0], [&](TEAMREPORTS& w) {
    EXPECT_TRUE(w.findChild<QRadioButton*>("Option2")->isChecked());
    EXPECT_TRUE(w.findChild<QCheckBox*>("Check4")->isChecked());
    EXPECT_FALSE(w.findChild<QCheckBox*>("Check1")->isChecked());
    // From the roster the scope is one team, and that too is kept.
    EXPECT_TRUE(w.findChild<QRadioButton*>("ViewOneOption")->isChecked());
    w.findChild<QCheckBox*>("Check1")->click();
    w.findChild<QRadioButton*>("Option1")->click();
  });
  EXPECT_FALSE(session.teamReports.AllTeams);

  Open([&](TEAMREPORTS& w) {
    EXPECT_TRUE(w.findChild<QRadioButton*>("Option1")->isChecked());
    EXPECT_TRUE(w.findChild<QCheckBox*>("Check1")->isChecked());
    EXPECT_TRUE(w.findChild<QCheckBox*>("Check4")->isChecked());
    EXPECT_TRUE(w.findChild<QRadioButton*>("ViewOneOption")->isChecked());
  });
}

}  // namespace
}  // namespace huddle
