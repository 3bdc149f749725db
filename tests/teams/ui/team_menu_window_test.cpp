/*
 * Drives the teams menu, the location window and the main window's menu item as a user would, by
 * clicks, arrow keys and title-bar closing, on a league started in a temporary folder. Each test
 * has a session and folder of its own, with one location that has a city and one that has none.
 * The outcome is checked in the session the windows share and, after a save, in the league files
 * read back into a fresh League. Clicks that open a modal window return only once it is closed, so
 * OnNextModal is given the handler beforehand.
 */
#include "teams/ui/team_menu_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include "app/main_window.h"
#include "app/startup.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "league/divisions.h"
#include "league/league_list.h"
#include "league/rules_file.h"
#include "league/schedule.h"
#include "model/roster_file.h"
#include "support/keyboard_choice.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "teams/team_menu.h"
#include "teams/ui/one_team.h"

namespace huddle {
namespace {

class TeamMenuTest : public ::testing::Test {
 protected:
  // Takes the lowest location with a city as `team` and the lowest without one as `free`.
  // Locations count from 1, so 0 can mean "not found yet": with cities at 1 and 2 and none at 3,
  // `team` is 1 and `free` is 3.
  void SetUp() override {
    StartProgram(session, dir.Path());
    for (int location = 1; location <= kTeamLocations; ++location) {
      if (!session.league.CityNames[static_cast<size_t>(location)].empty())
        team = team == 0 ? location : team;
      else if (free == 0)
        free = location;
    }
    // A fatal failure in SetUp keeps the test body from running, so the tests can use both as
    // indexes without checking again.
    ASSERT_NE(team, 0);
    ASSERT_NE(free, 0);
  }

  int Locations(TeamMenuWindow& w) {
    int rows = 0;
    for (int k = 1; k <= kTeamMenuGrids; ++k) rows += w.teamList(k)->rowCount();
    return rows;
  }
  // The name must be one the window has, as the result of findChild is used without a null check.
  // click() does nothing on a disabled button, so a button wrongly disabled shows up as a missing
  // effect.
  void Click(TeamMenuWindow& w, const char* button) { w.findChild<QPushButton*>(button)->click(); }

  // What the files hold after the menu was left.
  League Reread() {
    // Starting from an empty League keeps names that are only in the session's memory from passing
    // as saved ones. The schedule is not read here.
    League league;
    LoadDivisionNames(session.setup.LeagueFolder, league);
    LoadCityNames(session.setup.LeagueFolder, league);
    LoadRulesFiles(session.setup.LeagueFolder, 2007, league);
    return league;
  }

  // Declared before the session so that it is destroyed after it: the folder outlives the session
  // that works in it.
  test::TempDir dir;
  Session session;
  int team = 0;
  int free = 0;
};

TEST_F(TeamMenuTest, TabsShowTheirDivisions) {
  // The two ends of the range, set before the window is built: location 157 is row 0 and 168 is
  // row 11.
  session.league.CityNames[157] = "First";
  session.league.CityNames[168] = "Last";
  TeamMenuWindow w(session);
  w.show();
  EXPECT_EQ(Locations(w), 84);
  EXPECT_FALSE(test::SaveScreenshot(w, "team_menu_tab_0").empty());
  w.tabs()->setCurrentIndex(1);
  EXPECT_EQ(Locations(w), 108);
  // Division 16's box stands above the grid of 157..168.
  QTableWidget* grid = w.teamList(7);
  EXPECT_EQ(grid->item(0, 0)->text(), "First");
  EXPECT_EQ(grid->item(11, 0)->text(), "Last");
  QLineEdit* box = w.divisionBox(16);
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(w.divisionBox(7)->isVisible());
  EXPECT_EQ(box->geometry().left(), grid->geometry().left());
  EXPECT_LT(box->geometry().top(), grid->geometry().top());
  EXPECT_EQ(box->maxLength(), 25);
  EXPECT_FALSE(test::SaveScreenshot(w, "team_menu_tab_1").empty());
}

TEST_F(TeamMenuTest, RefusalsWithoutATeam) {
  TeamMenuWindow w(session);
  w.show();
  // The choice is made before the tab changes, and the first click must still be refused as having
  // no team: changing tabs drops the choice. The second click has a location chosen, but one
  // without a city, and gets the other message.
  w.setCurrentTeam(team);
  w.tabs()->setCurrentIndex(1);
  Click(w, "TEAMROSTER");
  w.setCurrentTeam(free);
  Click(w, "TEAMROSTER");
  ASSERT_EQ(session.quietMessages.shown.size(), 2u);
  EXPECT_EQ(session.quietMessages.shown[0].text, "You must select a team.");
  EXPECT_EQ(session.quietMessages.shown[0].title, "Invalid choice!");
  EXPECT_EQ(session.quietMessages.shown[1].text, "You Must Select A Team To Work With!");
  EXPECT_EQ(session.quietMessages.shown[1].title, "Teams Menu");
  EXPECT_EQ(w.rosterWindow(), nullptr);
}

TEST_F(TeamMenuTest, ViewRosterOpensTheTeamAndSavesItOnLeaving) {
  TeamMenuWindow w(session);
  w.show();
  w.setCurrentTeam(team);
  // Stays empty if no roster window comes up, and the search for the city's name below then fails.
  std::string caption;
  test::OnNextModal([&](QWidget& roster) {
    caption = roster.windowTitle().toStdString();
    test::SaveScreenshot(roster, "team_menu_roster");
    roster.findChild<QPushButton*>("PLAYGAME")->click();
  });
  Click(w, "TEAMROSTER");
  EXPECT_NE(caption.find(std::string(RTrim(session.league.CityNames[static_cast<size_t>(team)]))),
            std::string::npos)
      << caption;
  EXPECT_EQ(session.game.GameTeams[1], team);
  EXPECT_EQ(session.game.ScreenMode, "");  // the menu is active again
}

TEST_F(TeamMenuTest, ExitAndTitleBarCloseSaveTheNames) {
  for (const bool titleBar : {false, true}) {
    SCOPED_TRACE(titleBar);
    // A different suffix on each pass keeps the second from succeeding on what the first one
    // saved.
    const std::string suffix = titleBar ? "B" : "A";
    TeamMenuWindow w(session);
    w.show();
    // The blanks in front must be gone after saving: RTrim in the check below takes off only those
    // at the end.
    w.divisionBox(3)->setText(QString::fromStdString("  North " + suffix + " "));
    w.findChild<QLineEdit*>("LEAGUELABEL")->setText(QString::fromStdString("Test League " + suffix));
    // Put straight into the session, not typed into the window, since leaving the menu has to save
    // the city names as well.
    session.league.CityNames[static_cast<size_t>(free)] = "Newtown" + suffix;
    if (titleBar)
      w.close();
    else
      Click(w, "EXITTEAMMENU");
    EXPECT_FALSE(w.isVisible());
    const League saved = Reread();
    EXPECT_EQ(RTrim(saved.DivisionNames[3]), "North " + suffix);
    EXPECT_EQ(RTrim(saved.LeagueRules.LeagueName), "Test League " + suffix);
    EXPECT_EQ(RTrim(saved.CityNames[static_cast<size_t>(free)]), "Newtown" + suffix);
  }
}

TEST_F(TeamMenuTest, TheMainWindowOpensTheMenuAndKeepsItsTabUntilClosedByTheTitleBar) {
  MainWindow main(session);
  main.show();
  auto* item = main.findChild<QAction*>("TEAMSANDROSTERS");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  struct Visit {
    bool titleBar;
    int tabOnOpening;
  };
  // Exit keeps the window and its tab; the title bar unloads it.
  const Visit visits[] = {{false, 0}, {true, 1}, {false, 0}};
  // Each row's tab follows from how the row before it was closed. The handler leaves the menu on
  // tab 1 every time: after Exit the second visit opens on 1, and after the title bar the third
  // opens on 0 again.
  for (const auto& visit : visits) {
    int tab = -1;
    test::OnNextModal([&](QWidget& menu) {
      EXPECT_EQ(menu.objectName(), "TEAMMENU");
      auto* tabs = menu.findChild<QTabBar*>("TabStrip");
      tab = tabs->currentIndex();
      tabs->setCurrentIndex(1);
      if (visit.titleBar)
        menu.close();
      else
        menu.findChild<QPushButton*>("EXITTEAMMENU")->click();
    });
    item->trigger();
    EXPECT_EQ(tab, visit.tabOnOpening);
    EXPECT_EQ(session.game.GameInProgress, "N");
  }
}

// The arrow keys choose a team as a click does: the buttons act on the highlighted row.
TEST_F(TeamMenuTest, TheArrowKeysChooseTheTeam) {
  TeamMenuWindow w(session);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTableWidget* grid = w.teamList(1);
  // The click lands on row 0 and Down moves to row 1, hence the first location plus 1. In the
  // second grid the click on row 2 ends on row 3, hence plus 3.
  test::ClickThenDown(grid, grid->model()->index(0, 0));
  EXPECT_EQ(w.currentTeam(), DivisionFirstLocation(TeamMenuDivision(0, 1)) + 1);
  // A click in another division's grid chooses there and leaves one row highlighted.
  QTableWidget* other = w.teamList(2);
  test::ClickThenDown(other, other->model()->index(2, 0));
  EXPECT_EQ(w.currentTeam(), DivisionFirstLocation(TeamMenuDivision(0, 2)) + 3);
  EXPECT_TRUE(grid->selectedItems().isEmpty());
  EXPECT_FALSE(test::SaveScreenshot(w, "team_menu_keyboard_choice").empty());
}

// The location window's division list follows the arrow keys: the highlighted division's
// locations are listed.
TEST_F(TeamMenuTest, TheArrowKeysChooseTheDivisionOfTheLocationWindow) {
  ONETEAM w(session);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  test::ClickThenDown(w.divisionList(), 0);
  ASSERT_GT(w.locationList()->count(), 0);
  // The blanks on both sides of the number make the match exact, so that 13 does not pass for 130.
  // Down from row 0 reaches row 1, which is division 2.
  EXPECT_TRUE(w.locationList()->item(0)->text().startsWith(QString(" %1 ").arg(DivisionFirstLocation(2))));
  EXPECT_FALSE(test::SaveScreenshot(w, "one_team_keyboard_choice").empty());
}

TEST_F(TeamMenuTest, MoveGoesThroughTheLocationWindow) {
  TeamMenuWindow w(session);
  w.show();
  w.setCurrentTeam(team);
  const std::string city = session.league.CityNames[static_cast<size_t>(team)];
  // Counts a location's games, home or away, from the files on each call, so the counts after the
  // move are those saved. The city names are loaded first because LoadSchedule takes them.
  auto gamesOf = [this](int location) {
    League league;
    LoadCityNames(session.setup.LeagueFolder, league);
    LoadSchedule(session.setup.LeagueFolder, league.CityNames, league);
    int games = 0;
    for (int32_t g = 1; g <= league.ScheduleCount; ++g) {
      const ScheduledGame& game = league.Schedule[static_cast<size_t>(g)];
      if (game.SkedHome == location || game.SkedVisitor == location) ++games;
    }
    return games;
  };
  const int games = gamesOf(team);
  ASSERT_GT(games, 0);

  bool chose = false;
  test::OnNextModal([&](QWidget& modal) {
    auto* locations = qobject_cast<ONETEAM*>(&modal);
    // A failed ASSERT here leaves only the handler, not the test; `chose` then stays false and
    // stops the test after the click.
    ASSERT_NE(locations, nullptr);
    EXPECT_EQ(locations->windowTitle().toStdString(), "Choose A New Location For " + city);
    const int division = DivisionOfLocation(free);
    // The click must come before the row is set, because it fills the location list for that
    // division. Both lists count rows from 0: division 3 is row 2, and the fifth location of a
    // division is row 4.
    Q_EMIT locations->divisionList()->itemClicked(locations->divisionList()->item(division - 1));
    locations->locationList()->setCurrentRow(free - DivisionFirstLocation(division));
    locations->findChild<QPushButton*>("TRADECommand")->click();
    chose = true;
  });
  Click(w, "RELOCATETEAM");
  ASSERT_TRUE(chose);

  const League after = Reread();
  EXPECT_EQ(after.CityNames[static_cast<size_t>(free)], city);
  EXPECT_TRUE(after.CityNames[static_cast<size_t>(team)].empty());
  EXPECT_EQ(gamesOf(free), games);
  EXPECT_EQ(gamesOf(team), 0);
  EXPECT_TRUE(std::filesystem::exists(session.setup.LeagueFolder / RosterFileName(free)));
  // The file's name is not enough: the player records inside it carry the location too and must
  // follow the move.
  const Roster roster = ReadRosterFile(session.setup.LeagueFolder, free, RosterLayout::kCurrent);
  EXPECT_EQ(roster.Players[1].Player.Team, free);
}

}  // namespace
}  // namespace huddle
