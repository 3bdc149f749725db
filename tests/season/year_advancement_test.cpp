// The projection year advancement.

#include "season/year_advancement.h"

#include <gtest/gtest.h>

#include "common/regular_file.h"
#include "model/roster_file.h"
#include "support/demo_league_copy.h"
#include "support/fixed_dice.h"

namespace huddle {
namespace {

TEST(ProjectionTrend, FollowsTheAge) {
  // With every draw 0.5 the prime runs from 27 to 33 (23 + 3, 30 + 4) and the noise cancels.
  const struct {
    int age;
    double previous, trend;
  } cases[] = {
      {22, 0.3, 0.1},  {26, 0.3, 0.1},    // young: grows by two draws of up to 0.1
      {27, 0.3, 0.3},  {33, -0.2, -0.2},  // prime: follows the player before
      {34, 0.3, -0.1}, {40, 0.3, -0.1},   // older: declines
  };
  for (const auto& c : cases) {
    test::FixedDice dice(0.5);
    EXPECT_NEAR(ProjectionTrend(c.age, c.previous, dice), c.trend, 1e-12) << c.age;
  }
}

TEST(ProjectionTrend, AYoungPlayerAlwaysGrowsBeforeTheNoise) {
  for (double u : {0.0, 0.3, 0.99}) {
    test::FixedDice dice(u);
    const double trend = ProjectionTrend(22, -0.5, dice);
    EXPECT_GE(trend, 0) << u;
    EXPECT_LE(trend, 0.2) << u;
  }
}

TEST(VaryCount, SmallCountsMoveLittleAndLargeOnesMayMoveThreeTimes) {
  ScriptedDice none;
  EXPECT_EQ(VaryCount(0, 6, none), 0);

  ScriptedDice two{ScriptedDice::RollDraw(2, 2), ScriptedDice::RollDraw(1, 2)};
  EXPECT_EQ(VaryCount(2, 6, two), 3);

  ScriptedDice four{ScriptedDice::RollDraw(1, 3), ScriptedDice::RollDraw(3, 3)};
  EXPECT_EQ(VaryCount(4, 6, four), 2);

  // At the threshold: one change, then a second and a third at one chance in four each.
  ScriptedDice many{ScriptedDice::RollDraw(3, 3), ScriptedDice::RollDraw(1, 3), ScriptedDice::RollDraw(1, 4),
                    ScriptedDice::RollDraw(3, 3), ScriptedDice::RollDraw(1, 3), ScriptedDice::RollDraw(2, 4)};
  EXPECT_EQ(VaryCount(5, 5, many), 9);
  EXPECT_EQ(many.Remaining(), 0U);
}

TEST(AdvancePlayer, APlayerWithoutPassesKeepsHisPassing) {
  PlayerRecord p;
  p.Age = 27;
  StatLine l;
  l.Completions = 3;
  l.PassYards = 40;
  l.PassTouchdowns = 1;
  l.PassLong = 0;
  double previous = 0;
  test::FixedDice dice(0.5);
  AdvancePlayer(p, l, previous, dice);
  EXPECT_EQ(p.Age, 28);
  EXPECT_EQ(l.BaseYear, 155);
  EXPECT_EQ(l.Completions, 3);
  EXPECT_EQ(l.PassYards, 40);
  EXPECT_EQ(l.PassTouchdowns, 1);
  EXPECT_EQ(l.PassLong, 0);
}

TEST(AdvancePlayer, FumblesGoDownWhenTheTrendIsUp) {
  PlayerRecord p;
  p.Age = 21;
  StatLine l;
  l.Fumbles = 10;
  l.RushAttempts = 200;
  l.RushYards = 800;
  double previous = 0;
  test::FixedDice dice(0.9);  // a trend of 0.18 for a player of 22
  AdvancePlayer(p, l, previous, dice);
  EXPECT_NEAR(previous, 0.18, 1e-12);
  EXPECT_LT(l.Fumbles, 10);
  EXPECT_EQ(l.RushAttempts, 236);  // 200 x 1.18 + 0.5
  EXPECT_GT(l.RushYards, 800);
}

TEST(AdvancePlayer, MadeKicksNeverPassTheirAttemptsAndValuesStayInTheirFields) {
  PlayerRecord p;
  p.Age = 21;
  StatLine l;
  l.ExtraPointAttempts = 30;
  l.ExtraPointsMade = 30;
  l.FieldGoalAttempts = 20;
  l.FieldGoalsMade = 20;
  l.PassAttempts = 32000;
  l.Tackles = 250;
  double previous = 0;
  test::FixedDice dice(0.0);  // no trend, the efficiency change 0
  AdvancePlayer(p, l, previous, dice);
  EXPECT_LE(l.ExtraPointsMade, l.ExtraPointAttempts);
  EXPECT_LE(l.FieldGoalsMade, l.FieldGoalAttempts);

  test::FixedDice up(0.99);
  AdvancePlayer(p, l, previous, up);
  EXPECT_EQ(l.PassAttempts, 32767);
  EXPECT_EQ(l.Tackles, 255);
  EXPECT_LE(l.ExtraPointsMade, l.ExtraPointAttempts);
  EXPECT_LE(l.FieldGoalsMade, l.FieldGoalAttempts);
}

TEST(AdvancePlayer, InterceptionYardsFollowTheVariedInterceptionsAndTouchdownsStayUnderThem) {
  PlayerRecord p;
  p.Age = 27;
  StatLine l;
  l.Interceptions = 1;
  l.InterceptionYards = 40;
  l.InterceptionTouchdowns = 3;
  double previous = 0;
  // Every draw low: no trend; the stored x + 0.5 makes the one interception 2 and the three
  // touchdowns 4, which then become a draw of 1..3; the count of 2 varies by d2 - d2 = 0.
  test::FixedDice dice(0.0);
  AdvancePlayer(p, l, previous, dice);
  EXPECT_EQ(l.Interceptions, 2);
  EXPECT_EQ(l.InterceptionTouchdowns, 1);
  EXPECT_EQ(l.InterceptionYards, 27);  // 40 / (2 + 1) x 2
}

class YearAdvancementLeague : public test::DemoLeagueCopy {};

TEST_F(YearAdvancementLeague, AlreadyAdvancedTeamsAreLeftAlone) {
  const std::filesystem::path roster = s.setup.LeagueFolder / ("FB3." + std::to_string(teams[0]));
  const std::string before = ReadFileText(roster);
  s.slots.SlotTeams[1].SeasonYear = kProjectionYear;
  EXPECT_EQ(AdvanceProjectionYear(s), AdvancementResult::AlreadyAdvanced);
  EXPECT_EQ(s.quietMessages.Texts().back(), kAlreadyProjectedMessage);
  EXPECT_EQ(ReadFileText(roster), before);
}

TEST_F(YearAdvancementLeague, EveryTeamGetsAYearOlderOnceOnly) {
  const Roster before = ReadRosterFile(s.setup.LeagueFolder, teams[0], RosterLayout::kCurrent);
  EXPECT_EQ(AdvanceProjectionYear(s), AdvancementResult::Advanced);
  const Roster after = ReadRosterFile(s.setup.LeagueFolder, teams[0], RosterLayout::kCurrent);
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const auto i = static_cast<size_t>(p);
    EXPECT_EQ(after.Players[i].Player.Age, before.Players[i].Player.Age + 1) << p;
    EXPECT_EQ(after.Players[i].RealStats.BaseYear, 155) << p;
  }
  // Slot 1 now holds an advanced team: a second press is refused.
  EXPECT_EQ(AdvanceProjectionYear(s), AdvancementResult::AlreadyAdvanced);
}

}  // namespace
}  // namespace huddle
