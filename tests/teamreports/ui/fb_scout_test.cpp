// The scouting report of a demo team, as the roster window and the game window open it.

#include "teamreports/ui/fb_scout.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "app/startup.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "league/team_load.h"
#include "season/report_output.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "teams/ui/roster_window.h"

namespace huddle {
namespace {

// Shows a team's scouting report from logs of known content and checks the grids, the filters and
// the printed text. SetUp loads one demo team into slot 2 and empties both of its logs; Log then
// appends a few plays where a test needs them. Open goes through the function that shows the
// report for a slot, while the last test goes through the roster window's menu. Both examine the
// modal window in a handler registered beforehand.
class FBScoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(session, dir.Path());
    session.messages = &messages;
    session.setup.ProgramSetup.ReportStyle = 9;  // no viewer
    for (int t = 1; t <= 192; ++t)
      if (!RTrim(session.league.CityNames[static_cast<size_t>(t)]).empty()) {
        LoadTeam(session, {.CurrentTeam = t, .TeamSlot = 2});
        break;
      }
    // Cleared after the load, so the totals in the tests count only the plays added by Log.
    session.slots.SlotScoutOffense[2] = {};
    session.slots.SlotScoutDefense[2] = {};
  }
  // Adds three offensive and two defensive plays. The first number of an offensive play is its
  // down: 1, 1 and 3. The filter checks depend on these, with third down matching one play and
  // fourth down none.
  void Log() {
    const ScoutOffensePlay offense[] = {
        {1, 3, 1, 2, 5, 0, 1, {}}, {1, 3, 1, 2, 22, 3, 0, {}}, {3, 5, 2, 1, 24, 7, 0, {}}};
    AppendScoutLog(session.slots.SlotScoutOffense[2], offense);
    const ScoutDefensePlay defense[] = {{1, 3, 1, 3, 1, 4, 2, 1, 1, 0}, {2, 2, 1, 5, 3, 1, 0, 0, 0, 0}};
    AppendScoutLog(session.slots.SlotScoutDefense[2], defense);
  }
  static QTableWidget* Grid(QWidget& w, const char* name) { return w.findChild<QTableWidget*>(name); }
  static QString Cell(QTableWidget* grid, int row, int column) {
    QTableWidgetItem* item = grid->item(row, column);
    return item != nullptr ? item->text() : QString();
  }
  // Opens the report of slot 2, runs `act` on it, then leaves by "Exit".
  void Open(const std::function<void(QWidget&)>& act) {
    bool shown = false;
    test::OnNextModal([&](QWidget& w) {
      shown = true;
      act(w);
      w.findChild<QPushButton*>("Command1")->click();
    });
    OpenScoutReport(session, 2, &owner);
    EXPECT_TRUE(shown);
  }

  test::TempDir dir;
  Session session;
  QuietMessages messages;
  QWidget owner;
};

TEST_F(FBScoutTest, EmptyLogsShowTwoEmptyGrids) {
  Open([&](QWidget& w) {
    EXPECT_EQ(w.windowTitle().toStdString(),
              Cp1252ToUtf8(Trim(session.slots.SlotTeams[2].City)) + " Scouting Report");
    // An empty log gives no rows at all, unlike a filter without matches, which leaves one row
    // with a message.
    EXPECT_EQ(Grid(w, "OffGrid")->rowCount(), 0);
    EXPECT_EQ(Grid(w, "DefGrid")->rowCount(), 0);
  });
  // Opening the report makes its slot the current one.
  EXPECT_EQ(session.game.TeamSlot, 2);
}

TEST_F(FBScoutTest, GridsFiltersAndViewPrint) {
  Log();
  Open([&](QWidget& w) {
    QTableWidget* offense = Grid(w, "OffGrid");
    ASSERT_EQ(offense->rowCount(), 99);
    EXPECT_EQ(Cell(offense, 16, 0), "Total Plays: 3");
    // One of the three logged plays, hence 33.3 per cent.
    EXPECT_EQ(Cell(offense, 0, 1), "     Rushing  33.3");
    EXPECT_EQ(offense->font().family(), "Courier New");
    EXPECT_EQ(Cell(Grid(w, "DefGrid"), 17, 0), "Total Plays: 2");
    test::SaveScreenshot(w, "fb_scout");

    QWidget* page = w.findChild<QTabWidget*>("SSTab1")->widget(0);
    // Searched within the first tab's page, so that it is the offence's filter that changes. Row 4
    // is fourth down, which no logged play has.
    page->findChild<QListWidget*>("DownList")->setCurrentRow(4);
    EXPECT_EQ(offense->rowCount(), 1);
    EXPECT_EQ(Cell(offense, 0, 0), "No Matching Plays");
    page->findChild<QListWidget*>("DownList")->setCurrentRow(3);
    EXPECT_EQ(Cell(offense, 16, 0), "Total Plays: 1");

    w.findChild<QPushButton*>("Command2")->click();
    const auto lines = LoadReportLines(ReportFilePath(session.setup));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], std::string(Trim(session.slots.SlotTeams[2].City)) + " Scouting Report: Offense");
    EXPECT_EQ(lines[2].substr(0, 11), "Down: 3rd  ");
    EXPECT_EQ(session.reports.ReportKind, "TENDENCIES");

    w.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
    test::SaveScreenshot(w, "fb_scout_defense");
    // The selected tab decides which report is written. It goes to the same file, whose first line
    // now names the defence.
    w.findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(LoadReportLines(ReportFilePath(session.setup))[0],
              std::string(Trim(session.slots.SlotTeams[2].City)) + " Scouting Report: Defense");
  });
  // The filters keep their selections between openings.
  Open([&](QWidget& w) {
    QWidget* page = w.findChild<QTabWidget*>("SSTab1")->widget(0);
    EXPECT_EQ(page->findChild<QListWidget*>("DownList")->currentRow(), 3);
    EXPECT_EQ(Cell(Grid(w, "OffGrid"), 16, 0), "Total Plays: 1");
  });
}

TEST_F(FBScoutTest, RosterScoutItemOpensTheReportOfItsSlot) {
  Log();
  session.game.ScreenMode = "ROSTER";
  RosterOpeners openers;
  RosterWindow* shownRoster = nullptr;
  // The opener is registered before the roster is built, so it captures the pointer by reference
  // and finds the roster once it has been assigned below.
  AddScoutOpener(openers, session, [&] { return shownRoster; });
  RosterWindow roster(session, 2, openers);
  shownRoster = &roster;
  // Set to another slot on purpose: the 2 at the end then shows that the menu item used the
  // roster's own slot.
  session.game.TeamSlot = 1;
  bool shown = false;
  test::OnNextModal([&](QWidget& w) {
    shown = true;
    EXPECT_EQ(w.parentWidget(), &roster);
    EXPECT_EQ(Cell(Grid(w, "OffGrid"), 16, 0), "Total Plays: 3");
    w.findChild<QPushButton*>("Command1")->click();
  });
  roster.findChild<QAction*>("TENDENCIES")->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ(session.game.TeamSlot, 2);
}

}  // namespace
}  // namespace huddle
