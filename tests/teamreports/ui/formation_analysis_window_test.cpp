// The formation analyses on the demo league, opened from the main window's Reports menu.

#include "teamreports/ui/formation_analysis_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "app/main_window.h"
#include "app/startup.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "stats/leaders/report_scope.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// Opens the offensive and defensive formation analyses from the main window's menu and checks
// ranking, tabs and reopening. SetUp starts the program on the demo league and counts its named
// teams, which fixes the expected number of grid rows. Each analysis is modal, so the checks run
// in a handler set before the menu item is triggered, and the handler closes the window. Cell and
// Column read the grid as the user sees it, with row 0 holding the headings.
class FormationAnalysisWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(session, dir.Path());
    session.messages = &messages;
    // Blank names are unused places in the league, so they do not count as teams.
    for (const std::string& city : session.league.CityNames)
      if (!RTrim(city).empty()) ++teams;
  }
  // A missing item is recorded under its name and null is returned.
  QAction* Item(const char* name) {
    auto* action = main.findChild<QAction*>(name);
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
  static QString Cell(QTableWidget* grid, int row, int column) {
    QTableWidgetItem* item = grid->item(row, column);
    return item != nullptr ? item->text() : QString();
  }
  // The figures of a column, in row order.
  static std::vector<double> Column(QTableWidget* grid, int column) {
    std::vector<double> values;
    // Starts at row 1 to leave out the headings. A cell that is not a number counts as 0.
    for (int row = 1; row < grid->rowCount(); ++row) values.push_back(Cell(grid, row, column).toDouble());
    return values;
  }

  test::TempDir dir;
  Session session;
  QuietMessages messages;
  // Constructed with the fixture, and so before SetUp starts the program on the session. It comes
  // after `session` and `messages` and is destroyed before them.
  MainWindow main{session};
  int teams = 0;
};

TEST_F(FormationAnalysisWindowTest, ItemsStandInTheTeamRatingAnalysisSubmenu) {
  auto* ratings = main.findChild<QMenu*>("TEAMRATINGPOINTS");
  ASSERT_NE(ratings, nullptr);
  EXPECT_EQ(ratings->title(), "&Team Rating Analysis");
  // The submenu's own action must be attached to the Reports menu, which is what places it there.
  EXPECT_EQ(ratings->menuAction()->associatedObjects().contains(main.findChild<QMenu*>("REPORTS")), true);
  ASSERT_EQ(ratings->actions().size(), 2);
  EXPECT_EQ(ratings->actions()[0], Item("OFFENSIVEANAL"));
  EXPECT_EQ(ratings->actions()[0]->text(), "&Offense");
  EXPECT_EQ(ratings->actions()[1], Item("DEFENSIVEANAL"));
  EXPECT_EQ(ratings->actions()[1]->text(), "&Defense");
  EXPECT_TRUE(Item("OFFENSIVEANAL")->isEnabled());
  EXPECT_TRUE(Item("DEFENSIVEANAL")->isEnabled());
}

TEST_F(FormationAnalysisWindowTest, OffenceListsEveryTeamRankedByTheFirstFigure) {
  ASSERT_GT(teams, 1);
  bool shown = false;
  test::OnNextModal([&](QWidget& w) {
    auto* window = qobject_cast<FormationAnalysisWindow*>(&w);
    ASSERT_NE(window, nullptr);
    shown = true;
    EXPECT_EQ(w.objectName(), "OFFENSIVEANALYSIS");
    EXPECT_EQ(w.windowTitle(), "Offensive Analysis");
    QTabWidget* tabs = window->tabs();
    QTableWidget* grid = window->grid();
    EXPECT_EQ(tabs->count(), 12);
    EXPECT_EQ(tabs->tabText(0).toStdString(), Cp1252ToUtf8(session.tables.OffenseFormationNames[1]));
    // One row for each team and one for the headings.
    EXPECT_EQ(grid->rowCount(), teams + 1);
    EXPECT_EQ(Cell(grid, 0, 8), "Star Offensive Linemen");
    const auto runs = Column(grid, 1);
    // Sorted when read backwards means highest first. Equal figures are allowed.
    EXPECT_TRUE(std::is_sorted(runs.rbegin(), runs.rend()));
    EXPECT_GT(runs.front(), 0);
    test::SaveScreenshot(w, "offensive_analysis");

    // A click on the rushes ranks by them; the tab of formation 5 shows its figures.
    grid->cellClicked(0, 4);
    const auto rushes = Column(grid, 4);
    EXPECT_TRUE(std::is_sorted(rushes.rbegin(), rushes.rend()));
    tabs->setCurrentIndex(4);
    // Tabs count from 0 and formations from 1, so tab 4 is formation 5, in the window's analysis
    // as well as in the game.
    EXPECT_EQ(window->analysis().Formation, 5);
    EXPECT_EQ(session.game.OffenseFormation, 5);
    // There is one grid for all tabs, and it moves to the page of the selected one. The pointer
    // taken at the start therefore stays good.
    EXPECT_EQ(grid->parentWidget(), tabs->widget(4));
    w.findChild<QPushButton*>("Command1")->click();
  });
  Item("OFFENSIVEANAL")->trigger();
  ASSERT_TRUE(shown);
  // The analysis covers the whole league, so every one of the 192 places is left selected in the
  // report scope.
  for (int t = 1; t <= 192; ++t) EXPECT_EQ(session.reportScope.TeamSelected[static_cast<size_t>(t)], 1);

  // Reopened after "Ok" on tab 5: the first tab and formation again, recomputed.
  shown = false;
  test::OnNextModal([&](QWidget& w) {
    auto* window = qobject_cast<FormationAnalysisWindow*>(&w);
    ASSERT_NE(window, nullptr);
    shown = true;
    EXPECT_EQ(window->tabs()->currentIndex(), 0);
    EXPECT_EQ(window->analysis().Formation, 1);
    EXPECT_EQ(window->grid()->rowCount(), teams + 1);
    w.findChild<QPushButton*>("Command1")->click();
  });
  Item("OFFENSIVEANAL")->trigger();
  EXPECT_TRUE(shown);
  // The second opening reused the first window instead of adding another.
  EXPECT_EQ(main.findChildren<FormationAnalysisWindow*>().size(), 1u);
}

TEST_F(FormationAnalysisWindowTest, DefenceHasFifteenFormationsAndTheCitiesColumnKeepsTheOrder) {
  bool shown = false;
  test::OnNextModal([&](QWidget& w) {
    auto* window = qobject_cast<FormationAnalysisWindow*>(&w);
    ASSERT_NE(window, nullptr);
    shown = true;
    EXPECT_EQ(w.objectName(), "DEFENSIVEANALYSIS");
    EXPECT_EQ(w.windowTitle(), "Defensive Anaylsis");
    EXPECT_EQ(window->tabs()->count(), 15);
    QTableWidget* grid = window->grid();
    EXPECT_EQ(grid->columnCount(), 8);
    EXPECT_EQ(Cell(grid, 0, 1), "Tot");
    // The order on opening is the reference for both clicks below.
    std::vector<QString> cities;
    for (int row = 1; row < grid->rowCount(); ++row) cities.push_back(Cell(grid, row, 0));
    // The city column has no figures to rank by, so a click there must leave the rows alone.
    grid->cellClicked(3, 0);
    for (int row = 1; row < grid->rowCount(); ++row)
      EXPECT_EQ(Cell(grid, row, 0), cities[static_cast<size_t>(row - 1)]);
    // The last of the eight columns gives the same result: the order is as it was on opening.
    grid->cellClicked(2, 7);
    for (int row = 1; row < grid->rowCount(); ++row)
      EXPECT_EQ(Cell(grid, row, 0), cities[static_cast<size_t>(row - 1)]);
    test::SaveScreenshot(w, "defensive_analysis");
    w.findChild<QPushButton*>("Command1")->click();
  });
  Item("DEFENSIVEANAL")->trigger();
  EXPECT_TRUE(shown);
  // Slot 1 holds a team once the analysis has run.
  EXPECT_EQ(session.slots.SlotTeams[1].City.empty(), false);
}

}  // namespace
}  // namespace huddle
