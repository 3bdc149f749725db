/*
 * Checks when game reports become available and what text the injury and usage reports produce. A
 * shared fixture supplies two named teams and a quarter length, and the tests add players and
 * injuries to its slots before asking for a report. The usage test builds the same roster grid
 * itself and uses its titles and row count as the expected content, leaving only the positions in
 * the line fixed.
 */
#include "game/game_window_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/session.h"
#include "teams/roster_grid.h"

namespace huddle {
namespace {

// Side 1 is listed first, before the "@". Fifteen minutes make a full quarter 15 * 60 = 900
// seconds.
struct ReportGame {
  Session s;
  ReportGame() {
    s.slots.SlotTeams[1].City = "Chicago";
    s.slots.SlotTeams[1].Abbreviation = "CHI";
    s.slots.SlotTeams[2].City = "Green Bay";
    s.slots.SlotTeams[2].Abbreviation = "GB";
    s.league.LeagueRules.QuarterMinutes = 15;
  }
  void Player(size_t side, size_t p, const char* first, const char* last) {
    s.slots.SlotFirstNames[side][p] = first;
    s.slots.SlotLastNames[side][p] = last;
  }
};

TEST(GameWindowReports, NothingBeforeTheFirstSnap) {
  // Only quarter 1 with all 900 seconds left counts as not started; five seconds played, or a full
  // clock in quarter 2, is enough.
  const struct {
    int quarter;
    int clock;
    bool available;
  } cases[] = {{1, 900, false}, {1, 895, true}, {2, 900, true}};
  for (const auto& c : cases) {
    ReportGame t;
    t.s.game.Quarter = c.quarter;
    t.s.game.QuarterClock = c.clock;
    EXPECT_EQ(GameReportsAvailable(t.s.game, t.s.league.LeagueRules), c.available)
        << c.quarter << " " << c.clock;
  }
}

TEST(GameWindowReports, InjuryReportListsGamesToMissAndShakenUpPlayers) {
  ReportGame t;
  t.Player(1, 3, "Walter", "Payton");
  t.s.slots.SlotPlayers[1][3].Injury = 2;
  t.Player(1, 9, "Jim", "McMahon");
  t.s.slots.SlotPlayers[1][9].Injury = 1;
  t.Player(2, 1, "Bart", "Starr");
  t.s.slots.lineups.Sidelined[2][1] = 1;
  // Has neither an injury nor a sidelined mark, so he must not appear in the list.
  t.Player(2, 2, "Nobody", "Hurt");
  const Report report = InjuryReport(t.s);
  EXPECT_EQ(report.kind, "");
  const std::vector<std::string> expected = {"Chicago @ Green Bay Injury Report",
                                             "Walter Payton (CHI)2 games", "Jim McMahon (CHI)1 game",
                                             "Bart Starr (GB) shaken up"};
  EXPECT_EQ(report.lines, expected);
}

TEST(GameWindowReports, UsageReportPlacesTheGridColumns) {
  ReportGame t;
  // The slot's team, the player's Team and the grid's team argument must agree on 7.
  t.s.game.GameTeams[2] = 7;
  t.Player(2, 1, "Bart", "Starr");
  t.s.slots.SlotPlayers[2][1].Team = 7;
  const RosterGrid grid =
      DisplayRosterGrid(t.s.slots, 2, 7, kUsageView, {t.s.league.LeagueRules, {}, kGridDesignWidth});
  ASSERT_GE(grid.titles.size(), 8U);
  const Report report = UsageReport(t.s, 2);
  EXPECT_EQ(report.kind, "USAGE");
  // Two lines come before the rows: the heading and the column titles.
  ASSERT_EQ(report.lines.size(), grid.rows.size() + 2);
  EXPECT_EQ(report.lines[0], "Green Bay Usage Report");
  const std::string& titles = report.lines[1];
  EXPECT_EQ(titles.substr(0, 6), "      ");
  EXPECT_EQ(titles.substr(52, grid.titles[5].size()), grid.titles[5]);
  EXPECT_EQ(titles.substr(84), grid.titles[6] + grid.titles[7]);
}

}  // namespace
}  // namespace huddle
