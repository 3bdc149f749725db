/*
 * Pins down how kicks, punts, punt returns and tries are chosen from the score, clock, field
 * position and returner's record. Each table row builds a new Choice, scripts the dice, calls one
 * chooser and compares the call it stores in the game. Most tests also require that no scripted
 * roll is left, so the number of draws is part of the expected behaviour, even where a roll
 * doesn't change the call. Rows usually come in pairs on either side of a limit.
 */
#include "game/kicking_choices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

using Rolls = std::vector<std::pair<int32_t, int32_t>>;

// The slots are on the heap while the rest is held by value. The defaults describe a quiet second
// quarter with the two-point rule on, so a row sets just what it is about.
struct Choice {
  Game g;
  std::unique_ptr<TeamSlots> slots = std::make_unique<TeamSlots>();
  RulesRecord rules;
  ScriptedDice dice;

  Choice() {
    g.OffenseSide = 1;  // receives a kickoff, punts a punt
    g.DefenseSide = 2;
    g.Quarter = 2;
    g.QuarterClock = 600;
    // The returners stand on opposite sides: side 1 receives a kickoff, but side 2 receives side
    // 1's punt. Their numbers, 30 and 31, must match the players whose statistics the tests fill.
    slots->lineups.KickReturners[1][1] = 30;
    slots->lineups.PuntReturner[2] = 31;
    rules.TwoPointConversions = 1;
    rules.LeagueKind = "P";
  }
  void Script(const Rolls& rolls) {
    // A pair is the value rolled and the size of the die, so {6, 10} is a 6 out of 10. Pairs are
    // queued in the order the chooser draws them.
    for (const auto& [value, n] : rolls) dice.PushRoll(value, n);
  }
  StatLine& Real(int side, int p) { return slots->SlotStats[kRealStats][side][p]; }
  // The ratio in the kickoff rows is touchdowns divided by returns, such as 3 / 50 = 0.06. Both
  // counts are narrowed to a byte, so table values have to stay below 256.
  void KickReturner(int touchdowns, int returns) {
    Real(1, 30).KickReturnTouchdowns = static_cast<uint8_t>(touchdowns);
    Real(1, 30).KickReturns = static_cast<uint8_t>(returns);
  }
};

TEST(ChooseKickoff, ReturnerAndFourthQuarter) {
  struct Case {
    const char* name;
    int touchdowns, returns;
    int quarter, clock, kicking, receiving;  // scores
    Rolls rolls;
    const char* call;
  };
  // The higher the ratio, the more rolls of 10 give an angled kick: up to 6 at 0.06, 4 at 0.04 and
  // 2 at 0.02. Onside limits are a base plus a roll, and the clock must be strictly below the sum.
  // Down 3 with a roll of 30 gives 120 + 30 = 150, so 149 seconds is an onside kick and 150 is
  // deep. Down 8 to 14 uses 240, and down 15 uses 360.
  const Case cases[] = {
      {"no return touchdown: deep, nothing drawn", 0, 40, 2, 600, 0, 0, {}, "KICKDEEP"},
      {"ratio 0.06 and 6 of 10", 3, 50, 2, 600, 0, 0, {{6, 10}, {2, 2}}, "KICKANGLE"},
      {"ratio 0.06 and 7 of 10", 3, 50, 2, 600, 0, 0, {{7, 10}, {1, 2}}, "KICKDEEP"},
      {"ratio 0.06, trailing late, 1 of 2", 3, 50, 4, 600, 0, 7, {{7, 10}, {1, 2}, {60, 60}}, "KICKANGLE"},
      {"ratio 0.06, level late, 1 of 2", 3, 50, 4, 600, 7, 7, {{7, 10}, {1, 2}}, "KICKDEEP"},
      {"ratio 0.04 and 4 of 10", 2, 50, 2, 600, 0, 0, {{4, 10}}, "KICKANGLE"},
      {"ratio 0.04 and 5 of 10", 2, 50, 2, 600, 0, 0, {{5, 10}}, "KICKDEEP"},
      {"ratio 0.02 and 2 of 10", 1, 50, 2, 600, 0, 0, {{2, 10}}, "KICKANGLE"},
      {"ratio 0.02 and 3 of 10", 1, 50, 2, 600, 0, 0, {{3, 10}}, "KICKDEEP"},
      {"touchdowns without returns count one return", 1, 0, 2, 600, 0, 0, {{6, 10}, {2, 2}}, "KICKANGLE"},
      {"leading under 2:00 squibs on 1 of 2", 0, 0, 4, 119, 7, 0, {{1, 2}}, "KICKSQUIB"},
      {"leading under 2:00, 2 of 2", 0, 0, 4, 119, 7, 0, {{2, 2}}, "KICKDEEP"},
      {"leading at 2:00", 0, 0, 4, 120, 7, 0, {{1, 2}}, "KICKDEEP"},
      {"down 3 inside 120 + 30", 0, 0, 4, 149, 0, 3, {{30, 60}}, "KICKONSIDE"},
      {"down 3 at 120 + 30", 0, 0, 4, 150, 0, 3, {{30, 60}}, "KICKDEEP"},
      {"down 7", 0, 0, 4, 120, 0, 7, {{1, 60}}, "KICKONSIDE"},
      {"down 8 inside 240 + 100", 0, 0, 4, 339, 0, 8, {{100, 180}}, "KICKONSIDE"},
      {"down 14 at 240 + 100", 0, 0, 4, 340, 0, 14, {{100, 180}}, "KICKDEEP"},
      {"down 15 inside 360 + 1", 0, 0, 4, 360, 0, 15, {{1, 180}}, "KICKONSIDE"},
      {"level in the fourth quarter", 0, 0, 4, 30, 3, 3, {}, "KICKDEEP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choice t;
    t.KickReturner(c.touchdowns, c.returns);
    t.g.Quarter = c.quarter;
    t.g.QuarterClock = c.clock;
    // Scores are indexed by side from 1. Side 2 kicks off here, so the receiving score comes
    // first.
    t.g.Score = {0, c.receiving, c.kicking};
    t.Script(c.rolls);
    ChooseKickoff(t.g, *t.slots, t.dice);
    EXPECT_EQ(t.g.PlayCall, c.call);
    EXPECT_EQ(t.dice.Remaining(), 0u);
    if (c.quarter == 4) {
      // The margin is seen from the kicking side: 0 against 7 gives -7.
      EXPECT_EQ(t.g.ScoreMargin, c.kicking - c.receiving);
    }
  }
}

TEST(ChoosePuntKind, PuntPhase) {
  struct Case {
    int yardsToGoal;
    Rolls rolls;
    const char* call;
  };
  // Rows one and two share their rolls, as do three and four, so only the step from 55 to 56 yards
  // turns a sideline punt into a deep one.
  for (const Case& c :
       {Case{55, {{5, 5}, {2, 5}, {5, 5}}, "PUNTSIDELINE"}, Case{56, {{5, 5}, {2, 5}, {5, 5}}, "PUNTDEEP"},
        Case{55, {{4, 5}, {1, 5}, {5, 5}}, "PUNTSIDELINE"}, Case{56, {{4, 5}, {1, 5}, {5, 5}}, "PUNTDEEP"}}) {
    Choice t;
    t.g.YardsToGoal = c.yardsToGoal;
    t.Script(c.rolls);
    ChoosePuntKind(t.g, t.dice);
    EXPECT_EQ(t.g.PlayCall, c.call) << c.yardsToGoal;
    EXPECT_EQ(t.dice.Remaining(), 0u);
  }
}

TEST(ChooseCoachPuntKind, FieldAndReturner) {
  struct Case {
    const char* name;
    int touchdowns, returns, yardsToGoal;
    Rolls rolls;
    const char* call;
  };
  // A returner without a touchdown costs three draws, one with a touchdown five. The last roll of
  // 10 then decides: 2 / 30 is about 0.067 and passes up to 6, 1 / 30 is about 0.033 and passes up
  // to 4, 1 / 40 = 0.025 passes up to 2. At 71 yards even a 1 stays deep.
  const Case cases[] = {
      {"short field", 0, 30, 56, {{6, 6}, {2, 4}, {5, 5}}, "PUNTSIDELINE"},
      {"long field, no returner touchdown", 0, 30, 70, {{6, 6}, {2, 4}, {5, 5}}, "PUNTDEEP"},
      {"one in four", 0, 30, 55, {{1, 6}, {1, 4}, {5, 5}}, "PUNTSIDELINE"},
      {"dangerous returner", 2, 30, 70, {{1, 6}, {2, 4}, {1, 5}, {9, 20}, {6, 10}}, "PUNTSIDELINE"},
      {"dangerous returner, 7 of 10", 2, 30, 70, {{1, 6}, {2, 4}, {1, 5}, {9, 20}, {7, 10}}, "PUNTDEEP"},
      {"dangerous returner, far out", 2, 30, 71, {{1, 6}, {2, 4}, {1, 5}, {9, 20}, {1, 10}}, "PUNTDEEP"},
      {"middling returner", 1, 30, 60, {{1, 6}, {2, 4}, {1, 5}, {14, 20}, {4, 10}}, "PUNTSIDELINE"},
      {"middling returner, 5 of 10", 1, 30, 60, {{1, 6}, {2, 4}, {1, 5}, {14, 20}, {5, 10}}, "PUNTDEEP"},
      {"slight returner", 1, 40, 60, {{1, 6}, {2, 4}, {1, 5}, {9, 20}, {2, 10}}, "PUNTSIDELINE"},
      {"slight returner, 3 of 10", 1, 40, 60, {{1, 6}, {2, 4}, {1, 5}, {9, 20}, {3, 10}}, "PUNTDEEP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choice t;
    t.Real(2, 31).PuntReturnTouchdowns = static_cast<uint8_t>(c.touchdowns);
    t.Real(2, 31).PuntReturns = static_cast<int16_t>(c.returns);
    t.g.YardsToGoal = c.yardsToGoal;
    t.Script(c.rolls);
    ChooseCoachPuntKind(t.g, *t.slots, t.dice);
    EXPECT_EQ(t.g.PlayCall, c.call);
    EXPECT_EQ(t.dice.Remaining(), 0u);
  }
}

TEST(ChoosePuntReturn, LetRollOrBlock) {
  struct Case {
    int yardsToGoal;
    Rolls rolls;
    const char* call;
  };
  // Three rolls are drawn whatever the outcome. With the same rolls, 44 yards lets the ball roll
  // and 45 returns it. At 85 yards a block comes with 4 of 10 and 1 of 2; raising either roll by
  // one gives a return.
  for (const Case& c :
       {Case{44, {{10, 15}, {1, 10}, {1, 2}}, "LETROLL"}, Case{45, {{10, 15}, {1, 10}, {1, 2}}, "RETURN"},
        Case{85, {{1, 15}, {4, 10}, {1, 2}}, "BLOCK"}, Case{85, {{1, 15}, {5, 10}, {1, 2}}, "RETURN"},
        Case{85, {{1, 15}, {4, 10}, {2, 2}}, "RETURN"}}) {
    Choice t;
    t.g.YardsToGoal = c.yardsToGoal;
    t.Script(c.rolls);
    ChoosePuntReturn(t.g, t.dice);
    EXPECT_EQ(t.g.PuntReturnCall, c.call) << c.yardsToGoal;
    EXPECT_EQ(t.dice.Remaining(), 0u);
  }
}

TEST(ChooseTry, MarginsClockAndOvertime) {
  struct Case {
    const char* name;
    int quarter, clock, margin;
    Rolls rolls;
    int option;
  };
  std::vector<Case> cases;
  // These margins go for two even on the highest roll, 500 of 500, and with the whole quarter
  // left.
  for (int m : {8, 12, -9, -10, -12, -16}) cases.push_back({"goes for two", 4, 900, m, {{500, 500}}, 2});
  // These margins depend on the clock: 480 seconds, or 8:00, still goes for two, and one second
  // more kicks.
  for (int m : {1, 5, -2, -5}) {
    cases.push_back({"late enough", 4, 480, m, {{1, 500}}, 2});
    cases.push_back({"too early", 4, 481, m, {{1, 500}}, 1});
  }
  for (int m : {0, 2, 7, -1, -8}) cases.push_back({"kicks", 4, 10, m, {{500, 500}}, 1});
  // A margin of 8 would go for two in the fourth quarter, so the kick here comes from the quarter
  // alone.
  cases.push_back({"outside the fourth quarter nothing is drawn", 3, 10, 8, {}, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.margin));
    Choice t;
    t.g.Quarter = c.quarter;
    t.g.QuarterClock = c.clock;
    // Side 1 is trying, and the base of 20 keeps its score positive: a margin of -16 gives 4.
    t.g.Score = {0, 20 + c.margin, 20};
    t.Script(c.rolls);
    EXPECT_EQ(ChooseTry(t.g, t.rules, t.dice), c.option);
    EXPECT_EQ(t.g.CallOption, c.option);
    EXPECT_EQ(t.g.ScoreMargin, c.margin);
    EXPECT_EQ(t.dice.Remaining(), 0u);
  }
}

TEST(ChooseTry, WithoutTheTwoPointRuleOnlyTheThirdOvertimePossessionGoesForTwo) {
  struct Case {
    const char* kind;
    uint8_t highSchool;
    int possessions;
    int option;
  };
  // The third possession forces two points for kind "C" or under high school rules. The last two
  // rows each take away one condition, the possession count or the kind, and get a kick.
  for (const Case& c : {Case{"C", 0, 3, 2}, Case{"P", 1, 3, 2}, Case{"C", 0, 2, 1}, Case{"P", 0, 3, 1}}) {
    Choice t;
    t.rules.TwoPointConversions = 0;
    t.rules.LeagueKind = c.kind;
    t.rules.HighSchoolRules = c.highSchool;
    t.g.Quarter = 5;
    t.g.OvertimePossessions[1] = c.possessions;
    EXPECT_EQ(ChooseTry(t.g, t.rules, t.dice), c.option) << c.kind << int(c.highSchool) << c.possessions;
  }
  Choice t;
  t.rules.TwoPointConversions = 0;
  t.g.Quarter = 4;
  // 28 - 20 is a margin of 8, which goes for two when the rule is on; without the rule it must be
  // a kick.
  t.g.Score = {0, 28, 20};
  EXPECT_EQ(ChooseTry(t.g, t.rules, t.dice), 1);
  EXPECT_EQ(t.dice.Remaining(), 0u);
}

}  // namespace
}  // namespace huddle
