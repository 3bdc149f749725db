#include "coach/coach_situation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/dice.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

// The bounds of one run's draws, in order: RollDice 180, 180, 60, 90, 5, 30, 5, 30, 10.
struct Draws {
  int mustRun1 = 180, mustRun2 = 180, mustRun3 = 60, tied = 90, nearGoal = 5, timeLeft = 30, atGoal = 5,
      someTimeLeft = 30, oldTime = 10;
};

class CoachSituationTest : public ::testing::Test {
 protected:
  CoachSituationTest() {
    game.Quarter = 4;
    game.QuarterClock = 120;
    game.Down = 1;
    game.YardsToGo = 10;
    game.YardsToGoal = 60;
    game.OffenseSide = 1;
    game.DefenseSide = 2;
    game.TimeoutsLeft = {0, 3, 3};
    rules.PlayOvertime = 1;
    SetSeason(2007);
  }

  void SetSeason(int year) { slots->SlotTeams[1].SeasonYear = static_cast<int16_t>(year); }
  void SetScore(int offense, int defense) {
    game.Score[1] = offense;
    game.Score[2] = defense;
    margin = offense - defense;
  }
  // Scripts one run's nine draws (and the weakening draw when given).
  void Script(const Draws& d, int weaken = 0) {
    for (auto [value, n] : std::vector<std::pair<int, int>>{{d.mustRun1, 180},
                                                            {d.mustRun2, 180},
                                                            {d.mustRun3, 60},
                                                            {d.tied, 90},
                                                            {d.nearGoal, 5},
                                                            {d.timeLeft, 30},
                                                            {d.atGoal, 5},
                                                            {d.someTimeLeft, 30},
                                                            {d.oldTime, 10}}) {
      dice.PushRoll(value, n);
    }
    if (weaken != 0) dice.PushRoll(weaken, 2);
  }
  const CoachSituation& Run(const std::string& inProgress = "Y") {
    SetCoachSituation(game, margin, inProgress, rules, *slots, dice, situation);
    EXPECT_EQ(dice.Remaining(), 0u) << "every scripted draw is made";
    return situation;
  }

  Game game;
  RulesRecord rules;
  std::unique_ptr<TeamSlots> slots = std::make_unique<TeamSlots>();
  ScriptedDice dice;
  CoachSituation situation;
  int margin = 0;
};

TEST_F(CoachSituationTest, LateInTheFourthQuarter) {
  struct Case {
    const char* what;
    int offense, defense;
    const char* expected;
  };
  // 2:00 left, ball on the offence's own 40.
  const Case cases[] = {
      {"trailing 10-25", 10, 25, "MUST-PASS"},
      {"trailing 10-24: 14 is not below -14", 10, 24, ""},
      {"trailing 0-35: a rout stays on the ground", 0, 35, "RUN+"},
      {"trailing 0-25: the pass is given up", 0, 25, ""},
  };
  for (const Case& c : cases) {
    SetScore(c.offense, c.defense);
    Script({});
    EXPECT_EQ(Run().SituationOverride, c.expected) << c.what;
  }
}

TEST_F(CoachSituationTest, TheRunBoundsAreTheirOwnDraws) {
  struct Case {
    const char* what;
    int clock, lead, down;
    Draws draws;
    const char* expected;
  };
  const Case cases[] = {
      {"lead 26, 6:40 left, bound 300 + 101", 400, 26, 1, {.mustRun1 = 101}, "MUST-RUN"},
      {"lead 26, 6:40 left, bound 300 + 100", 400, 26, 1, {.mustRun1 = 100, .mustRun2 = 1}, ""},
      {"lead 22, bound 180 + 121 of the second draw",
       300,
       22,
       1,
       {.mustRun1 = 180, .mustRun2 = 121},
       "MUST-RUN"},
      {"lead 22, the first draw does not count", 300, 22, 1, {.mustRun1 = 180, .mustRun2 = 120}, ""},
      {"lead 1 on second down, bound 90 + 11", 100, 1, 2, {.mustRun3 = 11}, "MUST-RUN"},
      {"lead 1 on second down, bound 90 + 10", 100, 1, 2, {.mustRun3 = 10}, ""},
      {"lead 1 on third down", 100, 1, 3, {.mustRun3 = 60}, ""},
  };
  for (const Case& c : cases) {
    game.QuarterClock = c.clock;
    game.Down = c.down;
    SetScore(c.lead, 0);
    Script(c.draws);
    EXPECT_EQ(Run().SituationOverride, c.expected) << c.what;
  }
}

TEST_F(CoachSituationTest, TiedAtTheEnd) {
  SetScore(14, 14);
  game.QuarterClock = 179;
  struct Case {
    const char* what;
    int overtime, toGoal, tiedDraw;
    const char* expected;
  };
  const Case cases[] = {
      {"no overtime, on the own 30", 0, 70, 90, "MUST-PASS"},
      {"no overtime, on the 41", 0, 41, 1, "MUST-PASS"},
      {"no overtime, the lean keeps a must-pass", 0, 50, 90, "MUST-PASS"},
      {"no overtime, in field-goal range: only the lean", 0, 40, 90, "PASS+"},
      {"overtime: the lean, 179 < 90 + 90", 1, 69, 90, "PASS+"},
      {"overtime: no lean, 179 < 90 + 89 fails", 1, 69, 89, ""},
      {"overtime: no lean from the own 30", 1, 70, 90, ""},
      {"overtime: the lean on the 11", 1, 11, 90, "PASS+"},
      {"overtime: no lean inside the 11", 1, 10, 90, ""},
  };
  for (const Case& c : cases) {
    rules.PlayOvertime = static_cast<uint8_t>(c.overtime);
    game.YardsToGoal = c.toGoal;
    Script({.tied = c.tiedDraw});
    EXPECT_EQ(Run().SituationOverride, c.expected) << c.what;
  }
}

TEST_F(CoachSituationTest, NearTheGoalWithTimeLeftThePlanDecides) {
  // On the 3 with 5:00 left, leading 28-0: the clock-killing run is always called off again while
  // a timeout is left.
  game.QuarterClock = 300;
  game.YardsToGoal = 3;
  game.YardsToGo = 3;
  game.TimeoutsLeft[1] = 1;
  SetScore(28, 0);
  Script({.mustRun1 = 1, .nearGoal = 1, .timeLeft = 30});
  EXPECT_EQ(Run().SituationOverride, "");
  // Without a timeout only the goal-line draw can call it off: 3 <= RollDice(5) = 3.
  game.TimeoutsLeft[1] = 0;
  Script({.mustRun1 = 1, .atGoal = 3, .someTimeLeft = 30});
  EXPECT_EQ(Run().SituationOverride, "");
  Script({.mustRun1 = 1, .atGoal = 2, .someTimeLeft = 1});
  EXPECT_EQ(Run().SituationOverride, "MUST-RUN");
}

TEST_F(CoachSituationTest, OldTimeTeamsWeakenAPassOverride) {
  SetScore(10, 25);  // MUST-PASS
  struct Case {
    int season, oldTimeDraw, weaken;  // weaken 0: no draw of 2 expected
    const char* expected;
  };
  const Case cases[] = {
      {1935, 5, 1, "PASS++"},                                // 1935 > 1935 is false: the rule applies
      {1935, 5, 2, "MUST-PASS"}, {1935, 4, 0, "MUST-PASS"},  // 1935 > 1934: ends before the draw of 2
      {1931, 1, 1, "PASS++"},    {1941, 10, 0, "MUST-PASS"},
  };
  for (const Case& c : cases) {
    SetSeason(c.season);
    Script({.oldTime = c.oldTimeDraw}, c.weaken);
    EXPECT_EQ(Run().SituationOverride, c.expected) << c.season << " " << c.oldTimeDraw;
  }
  // Only pass overrides draw the extra 2.
  SetSeason(1925);
  SetScore(0, 0);
  game.QuarterClock = 600;
  Script({});
  EXPECT_EQ(Run().SituationOverride, "");
  game.QuarterClock = 150;  // tied lean: PASS+, then weakened to nothing
  Script({.tied = 90}, 1);
  EXPECT_EQ(Run().SituationOverride, "");
}

TEST_F(CoachSituationTest, QuartersOneToThreeHaveNoLateGame) {
  for (int quarter : {1, 2, 3}) {
    game.Quarter = quarter;
    game.QuarterClock = 10;
    SetScore(0, 40);
    Script({.mustRun1 = 180, .mustRun2 = 180, .mustRun3 = 60, .tied = 90});
    const CoachSituation& s = Run();
    EXPECT_EQ(s.GameClock, 901);
    EXPECT_EQ(s.FirstHalfSecondsLeft, quarter == 2 ? 10 : 901);
    EXPECT_EQ(s.SituationOverride, "");
  }
  game.Quarter = 5;
  game.QuarterClock = 400;
  SetScore(0, 0);
  Script({});
  EXPECT_EQ(Run().GameClock, 400);
  EXPECT_EQ(situation.FirstHalfSecondsLeft, 901);
}

TEST_F(CoachSituationTest, PlanSelectors) {
  struct Case {
    int quarter, clock, down, toGo, toGoal, offense, defense;
    int planToGo, planZone, planTime, planScore;
  };
  const Case cases[] = {
      {1, 900, 1, 10, 75, 0, 0, 4, 1, 0, 0},  {2, 181, 2, 1, 30, 3, 0, 1, 1, 0, 6},
      {2, 180, 3, 2, 29, 0, 3, 2, 2, 1, 1},   {3, 500, 4, 4, 10, 4, 0, 2, 2, 2, 7},
      {4, 361, 1, 5, 9, 0, 7, 3, 3, 3, 2},    {4, 360, 1, 8, 1, 14, 6, 3, 3, 4, 8},
      {4, 180, 1, 9, 50, 0, 14, 4, 1, 5, 3},  {4, 61, 1, 11, 50, 21, 6, 4, 1, 5, 9},
      {4, 60, 1, 12, 50, 0, 21, 5, 1, 6, 4},  {5, 600, 1, 0, 50, 99, 0, 1, 1, 7, 10},
      {6, 600, 1, 40, 50, 0, 22, 5, 1, 7, 5},
  };
  for (const Case& c : cases) {
    game.Quarter = c.quarter;
    game.QuarterClock = c.clock;
    game.Down = c.down;
    game.YardsToGo = c.toGo;
    game.YardsToGoal = c.toGoal;
    SetScore(c.offense, c.defense);
    Script({.mustRun1 = 1, .mustRun2 = 1, .mustRun3 = 1, .tied = 1});
    const CoachSituation& s = Run();
    EXPECT_EQ(s.PlanDown, c.down);
    EXPECT_EQ(s.PlanToGo, c.planToGo) << c.toGo;
    EXPECT_EQ(s.PlanFieldZone, c.planZone) << c.toGoal;
    EXPECT_EQ(s.PlanTime, c.planTime) << c.quarter << " " << c.clock;
    EXPECT_EQ(s.PlanScore, c.planScore) << c.offense << "-" << c.defense;
  }
  // Out of their bands the selectors keep their previous values.
  game.YardsToGo = -3;
  SetScore(100, 0);
  Script({});
  Run();
  EXPECT_EQ(situation.PlanToGo, 5);
  EXPECT_EQ(situation.PlanScore, 5);
}

TEST_F(CoachSituationTest, DecidedGamesAndStarters) {
  struct Case {
    const char* what;
    int quarter, clock, offense, defense, twoPoint;
    const char* decided;
    const char* starters;
  };
  const Case cases[] = {
      {"fourth quarter, 22 up", 4, 600, 22, 0, 0, "Y", "N"},
      {"fourth quarter, 21 up", 4, 600, 21, 0, 0, "N", "N"},
      {"two-point league, 23 up", 4, 600, 23, 0, 1, "N", "N"},
      {"two-point league, 24 up", 4, 600, 24, 0, 1, "Y", "N"},
      {"under 3:00, 16 up", 4, 179, 16, 0, 0, "Y", "N"},
      {"under 1:30, 15 up", 4, 89, 15, 0, 0, "Y", "N"},
      {"1:30 left, 15 up", 4, 90, 15, 0, 0, "N", "N"},
      {"third quarter, 40 up", 3, 10, 40, 0, 0, "N", "N"},
      {"overtime, 22 up", 5, 600, 22, 0, 0, "Y", "N"},
      {"third quarter, 8 apart", 3, 600, 0, 8, 0, "N", "Y"},
      {"third quarter, 9 apart", 3, 600, 9, 0, 0, "N", "N"},
      {"second quarter, tied", 2, 600, 0, 0, 0, "N", "N"},
      {"fourth quarter, trailing by 21", 4, 600, 0, 21, 0, "N", "Y"},
      {"fourth quarter, leading by 21", 4, 600, 21, 0, 0, "N", "N"},
  };
  for (const Case& c : cases) {
    game.Quarter = c.quarter;
    game.QuarterClock = c.clock;
    game.YardsToGo = 20;  // no clock-killing run
    rules.TwoPointConversions = static_cast<uint8_t>(c.twoPoint);
    SetScore(c.offense, c.defense);
    Script({});
    const CoachSituation& s = Run();
    EXPECT_EQ(s.GameDecided, c.decided) << c.what;
    EXPECT_EQ(s.StartersOnly, c.starters) << c.what;
    // Outside a game neither flag is ever set.
    Script({});
    EXPECT_EQ(Run("N").GameDecided, "N") << c.what;
    EXPECT_EQ(situation.StartersOnly, "N") << c.what;
  }
}

TEST_F(CoachSituationTest, AnyFurtherDrawIsNotMade) {
  // A modern team with an empty override draws exactly nine times: a tenth would exhaust the script.
  SetScore(0, 0);
  game.Quarter = 1;
  Script({});
  EXPECT_NO_THROW(SetCoachSituation(game, margin, "Y", rules, *slots, dice, situation));
  EXPECT_EQ(dice.Remaining(), 0u);
  // An old-time team under a pass override makes a tenth.
  SetSeason(1920);
  game.Quarter = 4;
  SetScore(10, 25);
  Script({});
  EXPECT_THROW(SetCoachSituation(game, margin, "Y", rules, *slots, dice, situation), ScriptExhausted);
}

}  // namespace
}  // namespace huddle
