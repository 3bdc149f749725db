/*
 * Exercises how players are ranked on a team's five offensive depth charts, how those ranks are
 * cleared, and how the depth chart window shows and edits them. The ranking tests fill a CoachTeam
 * roster, set statistics or ratings by player index, run ComputerDepth and read the ranks back
 * through Depth. A stored rank counts down, so 10 is first on a chart, 1 is last and 0 means not
 * listed. Window rows run the other way: row r holds rank 11 - r.
 */
#include "coach/depth_chart.h"

#include <gtest/gtest.h>

#include "coach_fixture.h"

namespace huddle {
namespace {

using test::CoachTeam;

// The backup is added before the starter, so a ranking that merely kept roster order would fail
// here.
TEST(ComputerDepth, QuarterbacksRankedByPassAttempts) {
  CoachTeam t;
  int backup = t.Add("QB");
  int starter = t.Add("QB-RB");
  int third = t.Add("QB");
  int receiver = t.Add("WR");
  t.Real(backup).PassAttempts = 200;
  t.Real(starter).PassAttempts = 450;
  t.Real(third).PassAttempts = 10;
  t.Real(receiver).PassAttempts = 500;  // not a quarterback

  ComputerDepth(t.slots, CoachTeam::kSlot, CoachTeam::kTeam);
  EXPECT_EQ(t.Depth(starter).QuarterbackDepth, 10);
  EXPECT_EQ(t.Depth(backup).QuarterbackDepth, 9);
  EXPECT_EQ(t.Depth(third).QuarterbackDepth, 8);
  EXPECT_EQ(t.Depth(receiver).QuarterbackDepth, 0);
  // A "QB-RB" stands on the quarterback chart only.
  EXPECT_EQ(t.Depth(starter).RunningBackDepth, 0);
  EXPECT_EQ(t.Depth(starter).BlockingBackDepth, 0);
}

TEST(ComputerDepth, OnlyTenRanksPerChart) {
  CoachTeam t;
  // Ratings fall from 19 for the first player to 8 for the twelfth, so roster order is already the
  // expected order. The checks below use the loop number as player index, which relies on a fresh
  // team handing out indexes from 1. Player 10 gets the last rank, 11 - 10 = 1, and the two after
  // him stay at 0.
  for (int i = 1; i <= 12; ++i) t.Ratings(t.Add("WR")).Receiving = static_cast<uint8_t>(20 - i);
  ComputerDepth(t.slots, CoachTeam::kSlot, CoachTeam::kTeam);
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(t.Depth(p).WideReceiverDepth, 11 - p) << p;
  EXPECT_EQ(t.Depth(11).WideReceiverDepth, 0);
  EXPECT_EQ(t.Depth(12).WideReceiverDepth, 0);
}

TEST(ComputerDepth, EqualScoresKeepRosterOrderAndDemotedScoresAreRounded) {
  {
    // Receivers A, B, C score 80, 80, 90: lifting C sends A to the end.
    CoachTeam t;
    // The result depends on exchanging places, not on a stable sort: C swaps with A directly,
    // giving C, B, A, where a stable sort would give C, A, B.
    int a = t.Add("WR"), b = t.Add("WR"), c = t.Add("TE-WR");
    t.Ratings(a).Receiving = 8;
    t.Ratings(b).Receiving = 8;
    t.Ratings(c).Receiving = 9;
    ComputerDepth(t.slots, CoachTeam::kSlot, CoachTeam::kTeam);
    EXPECT_EQ(t.Depth(c).WideReceiverDepth, 10);
    EXPECT_EQ(t.Depth(b).WideReceiverDepth, 9);
    EXPECT_EQ(t.Depth(a).WideReceiverDepth, 8);
  }
  {
    // Running backs scoring 10.6, 10.7, 10.9: the first exchange rounds A to 11, the second
    // rounds B to 11, and an equal score never moves, so A stays ahead of B.
    CoachTeam t;
    int a = t.Add("RB"), b = t.Add("RB"), c = t.Add("RB");
    // Nine games make the divisor 10 and are enough to avoid the reduction for few games, so 106
    // attempts score exactly 10.6.
    for (int p : {a, b, c}) t.Real(p).Games = 9;
    t.Real(a).RushAttempts = 106;
    t.Real(b).RushAttempts = 107;
    t.Real(c).RushAttempts = 109;
    ComputerDepth(t.slots, CoachTeam::kSlot, CoachTeam::kTeam);
    EXPECT_EQ(t.Depth(c).RunningBackDepth, 10);
    // Without the rounding B's 10.7 would still beat A's 10.6 and these two ranks would be
    // reversed.
    EXPECT_EQ(t.Depth(a).RunningBackDepth, 9);
    EXPECT_EQ(t.Depth(b).RunningBackDepth, 8);
  }
}

TEST(ComputerDepth, FewGamesLowerTheBacksScores) {
  CoachTeam t;
  // Attempts are divided by games plus one, then reduced below five games. The factor decides the
  // last two places: unreduced, the four-game back's 45 would pass the five-game back's 38, but 36
  // falls behind it.
  int twoGames = t.Add("RB"), fourGames = t.Add("RB"), fiveGames = t.Add("RB");
  t.Real(twoGames).Games = 2;  // 300 / 3 = 100, x 0.4 = 40
  t.Real(twoGames).RushAttempts = 300;
  t.Real(fourGames).Games = 4;  // 225 / 5 = 45, x 0.8 = 36
  t.Real(fourGames).RushAttempts = 225;
  t.Real(fiveGames).Games = 5;  // 228 / 6 = 38
  t.Real(fiveGames).RushAttempts = 228;
  ComputerDepth(t.slots, CoachTeam::kSlot, CoachTeam::kTeam);
  EXPECT_EQ(t.Depth(twoGames).RunningBackDepth, 10);
  EXPECT_EQ(t.Depth(fiveGames).RunningBackDepth, 9);
  EXPECT_EQ(t.Depth(fourGames).RunningBackDepth, 8);
  // The blocking-back chart takes the same factor.
  EXPECT_EQ(t.Depth(twoGames).BlockingBackDepth, 10);
  EXPECT_EQ(t.Depth(fiveGames).BlockingBackDepth, 9);
  EXPECT_EQ(t.Depth(fourGames).BlockingBackDepth, 8);
}

TEST(ComputerDepth, HalfbackWithoutCarriesIsHalvedAsBlockingBack) {
  CoachTeam t;
  int strong = t.Add("RB"), halfback = t.Add("HB"), weak = t.Add("RB");
  for (int p : {strong, halfback, weak}) t.Real(p).Games = 9;
  // Run blocking dominates this score, so only the halving puts the halfback between the other
  // two, at 3005.05 against 3006 and 3004.5. Unhalved he would lead with 6010.1. A single carry
  // does not spare him the halving.
  t.Real(halfback).RushAttempts = 1;  // (0.1 + 5 x 2 + 6 x 1000) / 2 = 3005.05
  t.Ratings(halfback).Receiving = 5;
  t.Ratings(halfback).RunBlock = 6;
  t.Real(strong).RushAttempts = 60;  // 6 + 3000
  t.Ratings(strong).RunBlock = 3;
  t.Real(weak).RushAttempts = 45;  // 4.5 + 3000
  t.Ratings(weak).RunBlock = 3;

  ComputerDepth(t.slots, CoachTeam::kSlot, CoachTeam::kTeam);
  EXPECT_EQ(t.Depth(strong).BlockingBackDepth, 10);
  EXPECT_EQ(t.Depth(halfback).BlockingBackDepth, 9);
  EXPECT_EQ(t.Depth(weak).BlockingBackDepth, 8);
  // A halfback also stands on the running-back and tight-end charts.
  EXPECT_EQ(t.Depth(halfback).RunningBackDepth, 10);  // 10.1 ahead of 6 and 4.5
  EXPECT_EQ(t.Depth(halfback).TightEndDepth, 10);
}

TEST(ComputerDepth, OtherTeamsAreNotRankedButAreCleared) {
  CoachTeam t;
  int own = t.Add("QB");
  int agent = t.Add("QB");
  t.Player(agent).Team = 255;
  // More attempts than the team's own quarterback, so the agent would take first place if the team
  // were not checked.
  t.Real(agent).PassAttempts = 500;
  t.Depth(agent).QuarterbackDepth = 10;
  // A stale rank on a chart that does not match his position must go as well.
  t.Depth(agent).TightEndDepth = 3;

  ComputerDepth(t.slots, CoachTeam::kSlot, CoachTeam::kTeam);
  EXPECT_EQ(t.Depth(own).QuarterbackDepth, 10);
  EXPECT_EQ(t.Depth(agent).QuarterbackDepth, 0);
  EXPECT_EQ(t.Depth(agent).TightEndDepth, 0);
}

TEST(ClearDepthCharts, ClearsEveryPlayerOfTheSlotOnly) {
  TeamSlots slots;
  for (int slot : {1, 2}) {
    for (int p = 1; p <= 75; ++p) {
      // Mixed team numbers show that clearing goes by slot and ignores which team a player belongs
      // to.
      slots.SlotPlayers[slot][p].Team = static_cast<uint8_t>(p % 3 == 0 ? 255 : p);
      auto& d = slots.SlotDepthCharts[slot][p];
      d.QuarterbackDepth = d.RunningBackDepth = d.BlockingBackDepth = d.WideReceiverDepth = d.TightEndDepth =
          4;
      // The marker sits in the same record as the ranks, so resetting the whole record would lose
      // it.
      d.SalaryMarker = 52;
    }
  }
  ClearDepthCharts(slots, 2);
  for (int p = 1; p <= 75; ++p) {
    const auto& d = slots.SlotDepthCharts[2][p];
    EXPECT_EQ(
        d.QuarterbackDepth + d.RunningBackDepth + d.BlockingBackDepth + d.WideReceiverDepth + d.TightEndDepth,
        0)
        << p;
    EXPECT_EQ(d.SalaryMarker, 52);
    EXPECT_EQ(slots.SlotDepthCharts[1][p].TightEndDepth, 4);
  }
}

TEST(DepthChartWindow, PlacingTakesTheRankAndGivesUpTheOldOne) {
  CoachTeam t;
  const int first = t.Add("QB");
  const int third = t.Add("QB");
  const int back = t.Add("RB");
  t.Depth(first).QuarterbackDepth = 10;
  t.Depth(third).QuarterbackDepth = 8;
  t.Depth(back).RunningBackDepth = 10;
  t.Depth(back).BlockingBackDepth = 10;

  // The last two arguments are chart column and row. Row 1 is rank 10; the former holder drops to
  // 0 and is not handed the vacated rank 8, so row 3 ends up empty.
  PlaceOnDepthChart(t.slots, CoachTeam::kSlot, third, 1, 1);
  EXPECT_EQ(t.Depth(third).QuarterbackDepth, 10);
  EXPECT_EQ(t.Depth(first).QuarterbackDepth, 0);
  DepthChartGrid grid = DepthChartCells(t.slots, CoachTeam::kSlot, CoachTeam::kTeam);
  EXPECT_EQ(grid[3][1], "");

  // A player holds ranks in several columns; a second rank in one column moves him.
  PlaceOnDepthChart(t.slots, CoachTeam::kSlot, back, 3, 4);
  EXPECT_EQ(t.Depth(back).BlockingBackDepth, 7);
  EXPECT_EQ(t.Depth(back).RunningBackDepth, 10);
}

TEST(DepthChartWindow, CellsShowOnlyTheTeamsRanks) {
  CoachTeam t;
  const int qb = t.Add("QB");
  const int stranger = t.Add("QB");
  const int damaged = t.Add("WR");
  t.Player(qb).FullName = "Arm, Strong          ";
  t.Player(stranger).FullName = "Free, Agent";
  t.Player(stranger).Team = 255;
  t.Player(damaged).FullName = "Odd, Rank";
  t.Depth(qb).QuarterbackDepth = 10;
  t.Depth(qb).TightEndDepth = 1;
  t.Depth(stranger).QuarterbackDepth = 9;
  // Ranks outside 1 to 10 have no row: 11 - 12 would be -1, so the cell must be skipped before the
  // grid is indexed.
  t.Depth(damaged).WideReceiverDepth = 12;
  DepthChartGrid grid = DepthChartCells(t.slots, CoachTeam::kSlot, CoachTeam::kTeam);
  EXPECT_EQ(grid[0][1], "Quarterback");
  EXPECT_EQ(grid[0][5], "Tight End");
  EXPECT_EQ(grid[10][0], "10");
  EXPECT_EQ(grid[1][1], "Arm, Strong");
  EXPECT_EQ(grid[10][5], "Arm, Strong");
  EXPECT_EQ(grid[2][1], "");  // another team's rank is not shown
  for (const auto& row : grid) EXPECT_EQ(row[4], row == grid[0] ? "Wide Receiver" : "");

  // The stranger's rank is cleared by a click on the same rank.
  PlaceOnDepthChart(t.slots, CoachTeam::kSlot, qb, 1, 2);
  EXPECT_EQ(t.Depth(stranger).QuarterbackDepth, 0);
}

TEST(DepthChartWindow, PositionsThatNeedNoQuestion) {
  struct Case {
    int group;
    const char* code;
    bool fits;
  };
  // Groups are numbered like the window's columns. The match is wider than the ranking in
  // ComputerDepth: "QB-RB" fits blocking back here, yet is ranked only as a quarterback there. A
  // plain "TE" does not fit wide receiver while "TE-WR" does, and an empty code does not fit.
  const Case cases[] = {
      {1, "QB", true},    {1, "QB-RB", true}, {1, "RB", false},   {2, "HB", true},  {2, "RB-WR", true},
      {3, "QB-RB", true}, {3, "TE", false},   {4, "TE-WR", true}, {4, "TE", false}, {5, "WR", false},
      {5, "HB", true},    {5, "TE-WR", true}, {2, "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(DepthGroupFits(c.group, c.code), c.fits) << c.group << " " << c.code;
}

TEST(DepthChartWindow, ListItemFallsBackToOtherPositions) {
  PlayerRecord p;
  p.FullName = "Kick, Er            ";
  // A field of nothing but spaces counts as no position, so the search moves on to the next one.
  p.OffensePosition = "     ";
  p.DefensePosition = "     ";
  p.SpecialPosition = "K    ";
  EXPECT_EQ(DepthListItem(p), "Kick, Er   K");
  // With both set, defense wins over special teams.
  p.DefensePosition = "S    ";
  EXPECT_EQ(DepthListItem(p), "Kick, Er   S");
}

}  // namespace
}  // namespace huddle
