/*
 * Checks how a pass finds a second receiver and what happens once a defender catches it. The
 * secondary-target tests script the dice one draw at a time, so the order in which the code rolls
 * is part of what they verify, and a leftover draw fails them. The interception tests instead
 * replay many plays from a fixed seed and check limits that must hold whatever is rolled. Both
 * halves build their state from the shared pass fixture, change a few fields, run the code through
 * a FormulaContext and read the results back from the game state.
 */
#include "engine/interceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/dice.h"
#include "pass_fixture.h"

namespace huddle {
namespace {

using test::Draw;
using test::FieldDefense;
using test::FormulaFixture;
using test::kPasser;
using test::kReceiver;
using test::MakePassFixture;

// ---- The secondary target ------------------------------------------------------------------------

// The receivers of slots 1..5 with no catches, all in the base formation: each weighs 1 unless
// he is the called target.
std::unique_ptr<FormulaFixture> SecondaryFixture() {
  auto f = MakePassFixture();
  for (int s = 1; s <= 11; ++s) {
    // Player s is listed at slot s of the base formation; a 0 here is what the "outside the base
    // formations" case uses to double the catch part of the weight from 150 to 300.
    f->slots.SlotRatings[1][s].OffenseSlots[1] = static_cast<uint8_t>(s);
    // The whole line is wiped first, so BaseYear has to be set afterwards or it would be lost.
    f->Real(1, s) = StatLine{};
    f->Real(1, s).BaseYear = 156;
  }
  f->game.PlayLog[1].OffenseCallText = "MEDIUM";
  return f;
}

TEST(SecondaryTargetWeight, WeightsOfAReceivingSlot) {
  struct Case {
    const char* name;
    int slot;
    std::function<void(FormulaFixture&, int p)> set;
    std::vector<Draw> draws;  // uniform, RollDice(10) for a tight-end slot, RollDice(2)
    double weight;
  };
  // Player p has one catch a game (15 in 14 games) unless a case says otherwise: 100, and 50 more
  // when that beats the uniform draw.
  const std::vector<Case> cases = {
      {"wide receiver", 3, [](FormulaFixture&, int) {}, {{0.5}, {2, 2}}, 150 * 0.7 + 1},
      {"few catches",
       3,
       [](FormulaFixture& f, int p) {
         // 7 catches in 13 games is about 0.54 a game, which does not beat the draw of 0.6, so the
         // extra 50 is not added: 50 * 0.7 + 1 = 36.
         f.Real(1, p).Receptions = 7;
         f.Real(1, p).Games = 13;
       },
       {{0.6}, {2, 2}},
       50 * 0.7 + 1},
      {"outside the base formations",
       3,
       [](FormulaFixture& f, int p) { f.slots.SlotRatings[1][p].OffenseSlots[1] = 0; },
       {{0.5}, {2, 2}},
       300 * 0.7 + 1},
      {"back", 1, [](FormulaFixture&, int) {}, {{0.5}, {2, 2}}, 150 * 1.7 + 1},
      {"tight end far out", 5, [](FormulaFixture&, int) {}, {{0.5}, {10, 10}, {2, 2}}, 150 * 1.5 + 1},
      {"tight end near the goal",
       5,
       [](FormulaFixture& f, int) { f.game.YardsToGoal = 10; },
       {{0.5}, {10, 10}, {2, 2}},
       150 * 1.5 * 1.5 + 1},
      {"over-used",
       3,
       [](FormulaFixture& f, int p) { f.slots.ReceivingOveruse[1][p] = 1; },
       {{0.5}, {2, 2}},
       150 * 0.7 * 0.3 + 1},
      {"far ahead of his pace",
       3,
       [](FormulaFixture& f, int p) {
         // The pace cases compare league catches a game with the real 15 / 14, about 1.07. Here 15
         // / 10 = 1.5 is some 40 percent ahead, which cuts the weight to 0.3 of itself. The
         // RollDice(2) of 1 is what turns the comparison on.
         f.Season(1, p).Receptions = 15;
         f.Season(1, p).Games = 10;
       },
       {{0.5}, {1, 2}},
       150 * 0.7 * 0.3 + 1},
      {"ahead of his pace",
       3,
       [](FormulaFixture& f, int p) {
         // 1.2 a game is about 12 percent ahead of 1.07, enough for the milder cut to 0.6.
         f.Season(1, p).Receptions = 12;
         f.Season(1, p).Games = 10;
       },
       {{0.5}, {1, 2}},
       150 * 0.7 * 0.6 + 1},
      {"on his pace",
       3,
       [](FormulaFixture& f, int p) {
         // 1.1 a game is under 3 percent ahead, close enough to count as on pace, so no factor
         // applies.
         f.Season(1, p).Receptions = 11;
         f.Season(1, p).Games = 10;
       },
       {{0.5}, {1, 2}},
       150 * 0.7 + 1},
      {"behind his pace",
       3,
       [](FormulaFixture& f, int p) {
         // 1.0 a game is about 7 percent behind and already earns the 1.4 boost, so the band
         // around the real pace is narrow.
         f.Season(1, p).Receptions = 10;
         f.Season(1, p).Games = 10;
       },
       {{0.5}, {1, 2}},
       150 * 0.7 * 1.4 + 1},
      {"far behind his pace",
       3,
       [](FormulaFixture& f, int p) {
         f.Season(1, p).Receptions = 5;
         f.Season(1, p).Games = 10;
       },
       {{0.5}, {1, 2}},
       150 * 0.7 * 1.7 + 1},
      {"pace not checked",
       3,
       [](FormulaFixture& f, int p) {
         // The same 5 in 10 as the case before, but a RollDice(2) of 2 skips the comparison, so
         // the 1.7 is not applied.
         f.Season(1, p).Receptions = 5;
         f.Season(1, p).Games = 10;
       },
       {{0.5}, {2, 2}},
       150 * 0.7 + 1},
      {"doubled",
       3,
       [](FormulaFixture& f, int p) { f.game.DoubledReceivers[2] = p; },
       {{0.5}, {2, 2}},
       150 * 0.7 * 0.1 + 1},
      {"kept in to block",
       3,
       [](FormulaFixture& f, int) { f.game.PassBlockFlags[3] = 1; },
       {{0.5}, {2, 2}},
       150 * 0.7 * 0.1 + 1},
      {"doubled and blocking",
       3,
       [](FormulaFixture& f, int p) {
         // Doubling is recorded by player number, in either entry of the array, while the blocking
         // flag is indexed by slot. The two cuts multiply: 0.1 * 0.1 = 0.01.
         f.game.DoubledReceivers[1] = p;
         f.game.PassBlockFlags[3] = 1;
       },
       {{0.5}, {2, 2}},
       150 * 0.7 * 0.01 + 1},
      {"the called target", 3, [](FormulaFixture& f, int p) { f.game.BallCarrier = p; }, {{0.5}, {2, 2}}, 0},
      {"the single-wing thrower",
       1,
       [](FormulaFixture& f, int p) {
         // Both fields are needed to describe a thrower who lines up in a receiving slot. His
         // weight is a full 0, without the 1 that other slots keep, so he cannot be drawn to catch
         // his own pass.
         f.game.SpecialFormation = 4;
         f.game.Passer = p;
       },
       {{0.5}, {2, 2}},
       0},
  };
  for (const Case& k : cases) {
    auto f = SecondaryFixture();
    // Player 4 is the called target because the cases test slots 1, 3 and 5; a tested slot would
    // otherwise weigh 0. The target case overrides this through its own setter.
    f->game.BallCarrier = 4;
    const int p = k.slot;  // players stand in the slot of their number
    f->Real(1, p).Receptions = 15;
    f->Real(1, p).Games = 14;
    // Runs after the defaults so that a case can replace them, as "few catches" does.
    k.set(*f, p);
    f->Script(k.draws);
    FormulaContext c = f->Context();
    EXPECT_NEAR(SecondaryTargetWeight(c, k.slot), k.weight, 1e-9) << k.name;
    // Also holds for the cases of weight 0: their draws are used up before the slot is ruled out
    // or in spite of it.
    EXPECT_EQ(f->dice.Remaining(), 0u) << k.name;
  }
}

TEST(ThrowToSecondaryTarget, DrawsTheReceiverByWeightAndMarksTheLog) {
  struct Case {
    int draw;      // of the running sums 1, 2, 2, 3, 4 (slot 3 is the called target)
    int odd;       // RollDice(100): 1 throws to an odd receiver
    int oddSlot;   // RollDice(6): slot - 5 of the odd receiver
    int pressure;  // RollDice(100): pressure unless above 40
    int target;
    const char* call;
    const char* pressured;
  };
  // With the called target in slot 3 adding nothing, a draw of 3 lands on slot 4. In the last row
  // the draw of 2 would pick slot 2, but the odd roll of 1 overrides it and gives slot 5 + 3 = 8.
  // Pressures of 40 and 41 pin both sides of the limit.
  const std::vector<Case> cases = {
      {1, 50, 2, 41, 1, "SECONDARY", "N"},
      {3, 50, 2, 41, 4, "SECONDARY", "N"},
      {4, 2, 6, 40, 5, "SECONDARY", "Y"},
      {2, 1, 3, 99, 8, "ODDPASS", "N"},
  };
  for (const Case& k : cases) {
    auto f = SecondaryFixture();
    f->game.BallCarrier = kReceiver;
    std::vector<Draw> draws;
    // Slot 3 needs its draws too, although the called target ends up with weight 0.
    for (int slot = 1; slot <= 5; ++slot) {
      draws.push_back({0.5});
      if (slot == 5) draws.push_back({10, 10});  // the tight end's slot
      draws.push_back({2, 2});
    }
    // The die has 4 sides because the weights add up to 4: four slots of weight 1 and one of 0.
    draws.push_back({static_cast<double>(k.draw), 4});
    draws.push_back({static_cast<double>(k.odd), 100});
    // Rolled even when the pass does not go to an odd receiver; the first three rows script a
    // value that has no effect.
    draws.push_back({static_cast<double>(k.oddSlot), 6});
    draws.push_back({static_cast<double>(k.pressure), 100});
    f->Script(draws);
    FormulaContext c = f->Context();
    ThrowToSecondaryTarget(c);
    EXPECT_EQ(f->dice.Remaining(), 0u) << k.draw;
    EXPECT_EQ(f->game.BallCarrier, k.target) << k.draw;
    EXPECT_EQ(f->game.PlayCall, k.call) << k.draw;
    EXPECT_EQ(f->game.BallCarrierName, "Off" + std::to_string(k.target));
    EXPECT_EQ(f->game.PassPressure, k.pressured) << k.draw;
    // The log keeps the original call with a suffix, for odd passes as well, while PlayCall itself
    // is replaced.
    EXPECT_EQ(f->game.PlayLog[1].OffenseCallText, "MEDIUM/sec");
  }
}

// ---- The interception ------------------------------------------------------------------------------

struct Interception {
  // Yards beyond the line of scrimmage, so depth minus the yards to the goal tells how deep in the
  // end zone the catch was.
  int32_t depth;
  int32_t returnYards;
  std::string touchdown;
  std::string fumble;
};

// Many interceptions of the call from the spot, each from a fresh play state.
std::vector<Interception> Intercept(FormulaFixture& f, const char* call, const char* route, int toGoal,
                                    int plays, uint64_t seed) {
  // One generator serves the whole batch, so the plays differ from each other but a given seed
  // repeats the same batch.
  RandomDice dice(seed);
  Game& g = f.game;
  std::vector<Interception> out;
  for (int n = 0; n < plays; ++n) {
    g.PlayCall = call;
    g.PassRoute = route;
    g.YardsToGoal = toGoal;
    // Results of the previous play are cleared here; a touchdown or fumble left at "Y" would
    // otherwise be counted again.
    g.Touchdown = "N";
    g.FumbleOutcome = "N";
    g.SecondaryTackler = 0;
    g.PassDefended = 0;
    g.PenaltyAllowed = 1;
    FormulaContext c(g, f.slots, f.tables, f.league, dice);
    ResolveInterception(c);
    EXPECT_NE(g.Interceptor, 0);
    EXPECT_EQ(g.BallDefenderName, "Def" + std::to_string(g.Interceptor));
    // PenaltyAllowed starts each play at 1, so a 0 here shows that the fumble switched it off.
    if (g.FumbleOutcome == "Y") {
      EXPECT_EQ(g.PenaltyAllowed, 0);
    }
    out.push_back({g.InterceptionDepth, g.InterceptionReturnYards, g.Touchdown, g.FumbleOutcome});
  }
  return out;
}

TEST(ResolveInterception, DepthOfTheCatchByCall) {
  struct Case {
    const char* call;
    const char* route;
    int toGoal;
    int lowest, highest;
  };
  // Field position limits the depth at both ends. A screen from 97 yards out is held to 1 instead
  // of -2 to 2, and a bomb from the 20 stops at 29, nine yards into the end zone, instead of 31 to
  // 45.
  const std::vector<Case> cases = {
      {"SCREEN", "", 50, -2, 2},   {"SCREEN", "", 97, 1, 1},      {"SHORT", "", 50, 2, 12},
      {"SHORT", "FLAT", 50, 1, 3}, {"SHORT", "SHOVEL", 50, 0, 0}, {"LONG", "", 50, 21, 35},
      {"BOMB", "", 50, 31, 45},    {"BOMB", "", 20, 29, 29},      {"MEDIUM", "", 50, 8, 15},
  };
  for (const Case& k : cases) {
    auto f = MakePassFixture();
    FieldDefense(*f);
    for (const Interception& i : Intercept(*f, k.call, k.route, k.toGoal, 60, 7)) {
      EXPECT_GE(i.depth, k.lowest) << k.call << " " << k.route << " " << k.toGoal;
      EXPECT_LE(i.depth, k.highest) << k.call << " " << k.route << " " << k.toGoal;
    }
  }
}

// A pass caught in the end zone and not brought out is a touchback: no yards, no touchdown and
// no fumble on the return.
TEST(ResolveInterception, CaughtInTheEndZoneAndNotBroughtOutIsATouchback) {
  auto f = MakePassFixture();
  FieldDefense(*f);
  // Every defender is made a fumbler, so that the absence of fumbles on touchbacks means
  // something.
  for (int s = 1; s <= 11; ++s) f->Real(2, s).Fumbles = 6;
  int touchbacks = 0;
  for (int toGoal : {2, 4, 6}) {
    for (const char* call : {"MEDIUM", "LONG"}) {
      for (const Interception& i : Intercept(*f, call, "", toGoal, 80, 13 + toGoal)) {
        const int inEndZone = i.depth - toGoal;
        // Catches short of the goal line are outside this rule.
        if (inEndZone < 0) continue;
        if (i.returnYards == 0) {
          ++touchbacks;
          EXPECT_EQ(i.touchdown, "N") << call << " " << toGoal;
          EXPECT_EQ(i.fumble, "N") << call << " " << toGoal;
        } else {
          // A return that leaves the end zone must cover more than the depth of the catch: caught
          // 4 yards deep, it is at least 5.
          EXPECT_GT(i.returnYards, inEndZone) << call << " " << toGoal;
        }
      }
    }
  }
  // Without this the test could pass with no touchback ever having come up.
  EXPECT_GT(touchbacks, 0);
}

TEST(ResolveInterception, ReturnFumblesLateInTheQuarterAndInCollegeOvertime) {
  struct Case {
    int clock;
    int fumbles;  // real-life fumbles of every defender
    int quarter;
    const char* league;
    bool someFumble;
  };
  // Neighbouring rows change one condition at a time: the second and third differ only in fumbles,
  // the last two only in the kind of league.
  const std::vector<Case> cases = {
      {600, 6, 1, "P", true},   // a fumbler drops one in three
      {20, 0, 1, "P", false},   // the last seconds: only a fumbler
      {20, 6, 1, "P", true},    //
      {600, 6, 5, "C", false},  // college overtime ends at the catch
      {600, 6, 5, "P", true},
  };
  for (const Case& k : cases) {
    auto f = MakePassFixture();
    FieldDefense(*f);
    for (int s = 1; s <= 11; ++s) f->Real(2, s).Fumbles = static_cast<uint8_t>(k.fumbles);
    f->game.QuarterClock = k.clock;
    f->game.Quarter = k.quarter;
    f->rules.LeagueKind = k.league;
    int fumbled = 0;
    // From 60 yards out a medium pass of 8 to 15 yards stays clear of the end zone, so touchbacks
    // cannot hide fumbles. One fumble in 150 satisfies a true row; a false row allows none.
    for (const Interception& i : Intercept(*f, "MEDIUM", "", 60, 150, 31)) fumbled += i.fumble == "Y" ? 1 : 0;
    EXPECT_EQ(fumbled > 0, k.someFumble)
        << k.clock << " " << k.fumbles << " " << k.quarter << " " << k.league;
  }
}

}  // namespace
}  // namespace huddle
