// The statistics views reached from the main window's menus, on the demo league.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/main_window.h"
#include "app/startup.h"
#include "common/session.h"
#include "season/report_output.h"
#include "stats/leaders/report_scope.h"
#include "stats/ui/edit_records.h"
#include "stats/ui/leaders_form.h"
#include "support/main_window_fixture.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

using StatsMenusTest = test::MainWindowTest;

// A menu entry is found by its object name, while the shown text is checked apart, with "&"
// marking the shortcut letter: "L&eaders" answers to E, "&Awards" to A.
TEST_F(StatsMenusTest, ItemsStandInTheirMenus) {
  EXPECT_EQ(MenuOf(Item("EDITRECORDS")), "ORGANIZE");
  EXPECT_EQ(MenuOf(Item("LEAGUELEADERS")), "REPORTS");
  EXPECT_EQ(MenuOf(Item("AWARDS")), "LEAGUESTATS");
  EXPECT_EQ(Item("LEAGUELEADERS")->text(), "L&eaders");
  EXPECT_EQ(Item("AWARDS")->text(), "&Awards");
  EXPECT_TRUE(Item("LEAGUELEADERS")->isEnabled());
  EXPECT_TRUE(Item("EDITRECORDS")->isEnabled());
}

TEST_F(StatsMenusTest, LeadersOpenAfreshEachTime) {
  // The first pass leaves the window on tab 3, so finding tab 0 in the second proves that a new
  // form was made and not the old one shown again.
  for (int opening = 0; opening < 2; ++opening) {
    bool shown = false;
    // ASSERT_NE here returns from the callback alone, not from the test. The `shown` flag, set
    // after it, tells the test body that the right window really came up.
    test::OnNextModal([&](QWidget& w) {
      auto* leaders = qobject_cast<LEADERFORM*>(&w);
      ASSERT_NE(leaders, nullptr);
      EXPECT_EQ(leaders->CurrentTab(), 0);
      EXPECT_GT(leaders->Tables().PlayerCount(), 0);
      leaders->ClickTab(3);
      shown = true;
      leaders->Exit();
    });
    Item("LEAGUELEADERS")->trigger();
    EXPECT_TRUE(shown);
    // A closed form must not stay behind as a child of the main window, or each opening would add
    // one.
    EXPECT_EQ(main.findChildren<LEADERFORM*>().size(), 0);
  }
}

TEST_F(StatsMenusTest, EditRecordsOpensModally) {
  bool shown = false;
  test::OnNextModal([&](QWidget& w) {
    auto* records = qobject_cast<FBEDITRECORDS*>(&w);
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(records->CurrentEntry(), 1);
    // Set before the click, so the flag already stands when the window is told to go.
    shown = true;
    records->findChild<QPushButton*>("Command3")->click();
  });
  Item("EDITRECORDS")->trigger();
  EXPECT_TRUE(shown);
}

TEST_F(StatsMenusTest, AwardsCoverEveryTeamAndWriteTheReport) {
  // Cleared first, so the ones found below can come from nothing but the menu action.
  session.reportScope.TeamSelected.fill(0);
  Item("AWARDS")->trigger();
  // Team places count from 1; entry 0 is left out of the check.
  for (int location = 1; location <= 192; ++location)
    EXPECT_EQ(session.reportScope.TeamSelected[static_cast<size_t>(location)], 1) << location;
  EXPECT_EQ(session.reports.ReportKind, "AWARDS");
  const std::vector<std::string> lines = LoadReportLines(ReportFilePath(session.setup));
  // An assertion, since lines[0] and lines.back() below need a report that is not empty.
  ASSERT_GT(lines.size(), 30u);
  EXPECT_EQ(lines[0], " League Awards");
  // The demo league's 32 teams fill the twenty coach rows.
  EXPECT_GT(lines.back().size(), 50u);
  EXPECT_FALSE(test::SaveScreenshot(main, "main_window_stats_menus").empty());
}

}  // namespace
}  // namespace huddle
