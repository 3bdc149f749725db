#include "coach/coach_situation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "common/dice.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

// The late-game bounds are drawn only when their value can change the outcome, so a test names
// where every draw falls in its range, not which draws are made: each draw shows the same share of
// its range. At(v, n) is the share at which RollDice(n) shows v (RollDice(m) shows Int(share * m + 1)).
constexpr double At(int value, int n) {
  return (value - 0.5) / n;
}
constexpr double kBottom = 0.0;           // every draw shows 1
constexpr double kTop = 1.0 - 0x1.0p-30;  // every draw shows its largest value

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
  // Every draw of the next run falls at `share` of its range; draws left over are not a fault.
  void Script(double share) {
    dice = std::make_unique<ScriptedDice>();
    for (int i = 0; i < 16; ++i) dice->Push(share);
  }
  const CoachSituation& Run(const std::string& inProgress = "Y") {
    SetCoachSituation(game, margin, inProgress, rules, *slots, *dice, situation);
    return situation;
  }

  Game game;
  RulesRecord rules;
  std::unique_ptr<TeamSlots> slots = std::make_unique<TeamSlots>();
  std::unique_ptr<ScriptedDice> dice = std::make_unique<ScriptedDice>();
  CoachSituation situation;
  int margin = 0;
};

TEST_F(CoachSituationTest, LateInTheFourthQuarter) {
  struct Case {
    const char* what;
    int offense, defense;
    const char* expected;
  };
  // 2:00 left, ball on the offence's own 40: no draw can change these.
  const Case cases[] = {
      {"trailing 10-25", 10, 25, "MUST-PASS"},
      {"trailing 10-24: 14 is not below -14", 10, 24, ""},
      {"trailing 0-35: a rout stays on the ground", 0, 35, "RUN+"},
      {"trailing 0-25: the pass is given up", 0, 25, ""},
  };
  for (const Case& c : cases) {
    for (const double share : {kBottom, kTop}) {
      SetScore(c.offense, c.defense);
      Script(share);
      EXPECT_EQ(Run().SituationOverride, c.expected) << c.what << " at share " << share;
    }
  }
}

TEST_F(CoachSituationTest, TheRunBoundsAreTheirOwnDraws) {
  struct Case {
    const char* what;
    int clock, lead, down, toGo;
    double share;
    const char* expected;
  };
  const Case cases[] = {
      {"lead 26, 6:40 left, bound 300 + 101", 400, 26, 1, 10, At(101, 180), "MUST-RUN"},
      {"lead 26, 6:40 left, bound 300 + 100", 400, 26, 1, 10, At(100, 180), ""},
      {"lead 22, bound 180 + 121 of the second draw", 300, 22, 1, 10, At(121, 180), "MUST-RUN"},
      // The first bound (300 + the draw) is above 5:00 at every value, but needs a lead over 25.
      {"lead 22, bound 180 + 120: the first bound is not for this lead", 300, 22, 1, 10, At(120, 180), ""},
      {"lead 1 on second down, bound 90 + 11", 100, 1, 2, 10, At(11, 60), "MUST-RUN"},
      {"lead 1 on second down, bound 90 + 10", 100, 1, 2, 10, At(10, 60), ""},
      {"lead 1 on third down", 100, 1, 3, 10, kTop, ""},
      {"lead 1 on second down with 12 to go", 100, 1, 2, 12, kTop, ""},
  };
  for (const Case& c : cases) {
    game.QuarterClock = c.clock;
    game.Down = c.down;
    game.YardsToGo = c.toGo;
    SetScore(c.lead, 0);
    Script(c.share);
    EXPECT_EQ(Run().SituationOverride, c.expected) << c.what;
  }
}

TEST_F(CoachSituationTest, TiedAtTheEnd) {
  SetScore(14, 14);
  game.QuarterClock = 179;
  struct Case {
    const char* what;
    int overtime, toGoal;
    double share;
    const char* expected;
  };
  const Case cases[] = {
      {"no overtime, on the own 30", 0, 70, kTop, "MUST-PASS"},
      {"no overtime, on the 41", 0, 41, kBottom, "MUST-PASS"},
      {"no overtime, the lean keeps a must-pass", 0, 50, kTop, "MUST-PASS"},
      {"no overtime, in field-goal range: only the lean", 0, 40, At(90, 90), "PASS+"},
      {"overtime: the lean, 179 < 90 + 90", 1, 69, At(90, 90), "PASS+"},
      {"overtime: no lean, 179 < 90 + 89 fails", 1, 69, At(89, 90), ""},
      {"overtime: no lean from the own 30", 1, 70, kTop, ""},
      {"overtime: the lean on the 11", 1, 11, kTop, "PASS+"},
      {"overtime: no lean inside the 11", 1, 10, kTop, ""},
  };
  for (const Case& c : cases) {
    rules.PlayOvertime = static_cast<uint8_t>(c.overtime);
    game.YardsToGoal = c.toGoal;
    Script(c.share);
    EXPECT_EQ(Run().SituationOverride, c.expected) << c.what;
  }
}

TEST_F(CoachSituationTest, NearTheGoalWithTimeLeftThePlanDecides) {
  // On the 3 with 5:00 left, leading 28-0: whatever the draws show, the clock-killing run is
  // called off again while a timeout is left.
  game.QuarterClock = 300;
  game.YardsToGoal = 3;
  game.YardsToGo = 3;
  game.TimeoutsLeft[1] = 1;
  SetScore(28, 0);
  for (const double share : {kBottom, kTop}) {
    Script(share);
    EXPECT_EQ(Run().SituationOverride, "") << share;
  }
  // Without a timeout only the goal-line draw can call it off: 3 <= RollDice(5) = 3.
  game.TimeoutsLeft[1] = 0;
  Script(At(3, 5));
  EXPECT_EQ(Run().SituationOverride, "");
  Script(At(2, 5));
  EXPECT_EQ(Run().SituationOverride, "MUST-RUN");
  // Inside the 11 with a timeout the first pair decides: 10 <= 5 + RollDice(5) only at 5.
  game.TimeoutsLeft[1] = 1;
  game.YardsToGoal = 10;
  Script(At(5, 5));
  EXPECT_EQ(Run().SituationOverride, "");
  Script(At(4, 5));
  EXPECT_EQ(Run().SituationOverride, "MUST-RUN");
  // With under a minute and a half the first pair never calls it off: 80 > 60 + RollDice(30)
  // needs a draw below 20, and the second pair needs the ball inside the 6.
  game.QuarterClock = 80;
  game.YardsToGoal = 3;
  Script(At(19, 30));
  EXPECT_EQ(Run().SituationOverride, "");
  Script(At(20, 30));  // RollDice(5) shows 4 here: 3 <= 4, and 80 > 30 + RollDice(30) = 50
  EXPECT_EQ(Run().SituationOverride, "");
  Script(kTop);  // 80 > 30 + 30 too
  EXPECT_EQ(Run().SituationOverride, "");
  game.YardsToGoal = 6;
  Script(kTop);  // 6 is beyond every RollDice(5), and 80 > 60 + 30 fails
  EXPECT_EQ(Run().SituationOverride, "MUST-RUN");
}

TEST_F(CoachSituationTest, OldTimeTeamsWeakenAPassOverride) {
  SetScore(10, 25);  // MUST-PASS
  struct Case {
    int season;
    double share;
    const char* what;
    const char* expected;
  };
  const Case cases[] = {
      {1935, At(5, 10), "1935 > 1930 + 5 fails: the rule applies, RollDice(2) = 1", "PASS++"},
      {1935, At(6, 10), "1935 > 1930 + 6 fails, RollDice(2) = 2", "MUST-PASS"},
      {1935, At(4, 10), "1935 > 1930 + 4: no weakening", "MUST-PASS"},
      {1931, kBottom, "1931 > 1930 + 1 fails, RollDice(2) = 1", "PASS++"},
      {1941, kTop, "1941 > 1930 + 10", "MUST-PASS"},
      {1941, kBottom, "1941 > 1930 + 1", "MUST-PASS"},
  };
  for (const Case& c : cases) {
    SetSeason(c.season);
    Script(c.share);
    EXPECT_EQ(Run().SituationOverride, c.expected) << c.what;
  }
  // Only pass overrides are weakened: an old-time team's clock-killing run stays.
  SetSeason(1925);
  SetScore(26, 0);
  game.QuarterClock = 300;
  Script(kBottom);
  EXPECT_EQ(Run().SituationOverride, "MUST-RUN");
  // The tied lean (100 < 90 + RollDice(90)), then weakened to nothing or kept.
  SetScore(0, 0);
  game.QuarterClock = 100;
  Script(0.3);  // RollDice(90) = 28, RollDice(10) = 4, RollDice(2) = 1
  EXPECT_EQ(Run().SituationOverride, "");
  Script(0.6);  // RollDice(90) = 55, RollDice(10) = 7, RollDice(2) = 2
  EXPECT_EQ(Run().SituationOverride, "PASS+");
}

TEST_F(CoachSituationTest, QuartersOneToThreeHaveNoLateGame) {
  for (int quarter : {1, 2, 3}) {
    for (const double share : {kBottom, kTop}) {
      game.Quarter = quarter;
      game.QuarterClock = 10;
      SetScore(0, 40);
      Script(share);
      const CoachSituation& s = Run();
      EXPECT_EQ(s.GameClock, 901);
      EXPECT_EQ(s.FirstHalfSecondsLeft, quarter == 2 ? 10 : 901);
      EXPECT_EQ(s.SituationOverride, "");
      // Leading big on the goal line with a timeout: nothing to run out, nothing to call off.
      SetScore(40, 0);
      game.YardsToGoal = 1;
      Script(share);
      EXPECT_EQ(Run().SituationOverride, "") << quarter << " " << share;
      game.YardsToGoal = 60;
    }
  }
  game.Quarter = 5;
  game.QuarterClock = 400;
  SetScore(0, 0);
  Script(kTop);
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
    Script(kBottom);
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
  Script(kTop);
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
    Script(kTop);
    const CoachSituation& s = Run();
    EXPECT_EQ(s.GameDecided, c.decided) << c.what;
    EXPECT_EQ(s.StartersOnly, c.starters) << c.what;
    // Outside a game neither flag is ever set.
    Script(kTop);
    EXPECT_EQ(Run("N").GameDecided, "N") << c.what;
    EXPECT_EQ(situation.StartersOnly, "N") << c.what;
  }
}

// The override as it was worked out when every late-game bound was drawn on every run, in the
// written order: the reference the draws made only when they count must agree with.
std::string OverrideDrawingEveryBound(const Game& game, int scoreMargin, const RulesRecord& rules,
                                      int seasonYear, Dice& dice) {
  const int quarter = game.Quarter, clock = game.QuarterClock;
  const int offenseScore = game.Score[1], defenseScore = game.Score[2];
  const int lead = offenseScore - defenseScore;
  const int gameClock = quarter >= 4 ? clock : 901;
  std::string override;
  if ((gameClock < 360 && scoreMargin < -21) || (gameClock < 180 && scoreMargin < -14) ||
      (gameClock < 60 && scoreMargin < -8)) {
    override = "MUST-PASS";
  }
  const int runBound1 = 300 + dice.RollDice(180);
  if (gameClock < runBound1 && scoreMargin > 25 && game.YardsToGo < 12) override = "MUST-RUN";
  const int runBound2 = 180 + dice.RollDice(180);
  if (gameClock < runBound2 && scoreMargin > 21 && game.YardsToGo < 12) override = "MUST-RUN";
  const int runBound3 = 90 + dice.RollDice(60);
  if (gameClock < runBound3 && game.Down < 3 && game.YardsToGo < 12 && scoreMargin > 0) override = "MUST-RUN";
  if (rules.PlayOvertime != 1 && quarter == 4 && game.YardsToGoal >= 41 && game.YardsToGoal <= 79 &&
      offenseScore == defenseScore && clock < 180) {
    override = "MUST-PASS";
  }
  const int tiedBound = 90 + dice.RollDice(90);
  if (gameClock < tiedBound && scoreMargin == 0 && game.YardsToGoal >= 11 && game.YardsToGoal <= 69 &&
      (override.empty() || override == "RUN+" || override == "RUN++" || override == "RUN+++" ||
       override == "MUST-RUN")) {
    override = "PASS+";
  }
  if (lead < -24 && gameClock < 180) override.clear();
  if (lead < -32 && gameClock < 180) override = "RUN+";
  const int nearGoal = 5 + dice.RollDice(5);
  const int timeLeft = 60 + dice.RollDice(30);
  if (game.YardsToGoal <= nearGoal && gameClock > timeLeft && game.TimeoutsLeft[1] > 0) override.clear();
  const int atGoal = dice.RollDice(5);
  const int someTimeLeft = 30 + dice.RollDice(30);
  if (game.YardsToGoal <= atGoal && gameClock > someTimeLeft) override.clear();
  if (seasonYear > 1930 + dice.RollDice(10)) return override;
  if ((override == "MUST-PASS" || override == "PASS++" || override == "PASS+") && dice.RollDice(2) == 1) {
    override = override == "MUST-PASS" ? "PASS++" : override == "PASS++" ? "PASS+" : "";
  }
  return override;
}

// Over late-game states on both sides of every bound, with every draw at the same share of its
// range (the reference then draws the values the skipped draws would show, which cannot matter),
// the override agrees with the reference at every share.
TEST_F(CoachSituationTest, AgreesWithDrawingEveryBound) {
  const double shares[] = {kBottom, 0.1, At(2, 5), 0.3, 0.45, 0.5, 0.55, 0.7, 0.8, At(5, 5), kTop};
  for (const int quarter : {3, 4, 5})
    for (const int clock : {20, 59, 100, 150, 179, 250, 300, 400, 500})
      for (const auto& [offense, defense] :
           {std::pair{0, 40}, {0, 33}, {0, 25}, {3, 18}, {7, 16}, {7, 7}, {8, 7}, {30, 8}, {33, 7}})
        for (const int toGoal : {2, 5, 8, 10, 30, 45, 70})
          for (const int season : {1925, 1935, 2007}) {
            game.Quarter = quarter;
            game.QuarterClock = clock;
            game.YardsToGoal = toGoal;
            game.Down = toGoal == 8 ? 3 : 1;
            game.YardsToGo = toGoal == 30 ? 15 : 5;
            game.TimeoutsLeft[1] = toGoal == 5 ? 0 : 2;
            rules.PlayOvertime = toGoal == 45 ? 0 : 1;
            SetSeason(season);
            SetScore(offense, defense);
            for (const double share : shares) {
              Script(share);
              const std::string expected = OverrideDrawingEveryBound(game, margin, rules, season, *dice);
              Script(share);
              ASSERT_EQ(std::string(Run().SituationOverride), expected)
                  << "quarter " << quarter << " clock " << clock << " score " << offense << "-" << defense
                  << " to goal " << toGoal << " season " << season << " share " << share;
            }
          }
}
}  // namespace
}  // namespace huddle
