// The adjustment steps of the pass result formula, one at a time: each case changes one input of
// a pass play and checks the completion chance, the interception rate or the passer-run and
// dump-off shares the formula leaves for the odds display.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/dice.h"
#include "engine/pass_result.h"
#include "pass_fixture.h"

namespace huddle {
namespace {

using test::FormulaFixture;
using test::kPasser;
using test::kReceiver;
using test::MakePassFixture;

// What a play leaves for the display, as fractions of 1: completion chance, interception rate,
// passer-run share and dump-off share, in the order Evaluate fills them.
struct Odds {
  double c, i, r, d;
};

// A real play without the yardage pre-computation; what the odds display keeps of it does not
// depend on the draws.
Odds Evaluate(FormulaFixture& f) {
  RandomDice dice(1);
  FormulaContext c(f.game, f.slots, f.tables, f.league, dice);
  PassRates rates;
  PassResultFormula(c, rates, f.game.PlayCall);
  // The figures come from the game and not from the rates, because the two can differ: the
  // unchanged MEDIUM play in pass_result_test.cpp keeps a chance of 43.80 beside a completion rate
  // of 0.4755.
  const Game& g = f.game;
  // A play writes the history entry after the current count, which is entry 1 for a fresh fixture.
  // The checked look-up throws if the formula has not made that entry. Dividing by 100 turns the
  // percentages into fractions.
  return {g.CompletionChance / 100, g.InterceptionPercent / 100, g.PlayHistoryQbRunPct2.at(1) / 100,
          g.PlayHistoryDumpoffPct.at(1) / 100};
}

using Setter = std::function<void(FormulaFixture&)>;

// Fills the place of a set-up that a row does not need. An empty std::function would throw when
// called, so the loops can call every setter without asking.
void Nothing(FormulaFixture&) {}

// In the fixture nothing multiplies the completion chance after these steps, so each change
// reaches the chance as it stands (a change before the call's scale is scaled with it).
TEST(PassResultSteps, AdditiveCompletionSteps) {
  // The base step prepares both plays and the change goes to the second alone; delta is the second
  // play's completion chance less the first's, as a fraction.
  struct Case {
    const char* name;
    Setter base;
    Setter change;
    double delta;
  };
  // The coverage belongs in the base of a row: set in the change, its own effect on the chance
  // would be mixed into the delta of the motion or the route.
  auto man = [](FormulaFixture& f) { f.game.CoverageType = "MAN"; };
  auto zone = [](FormulaFixture& f) { f.game.CoverageType = "ZONE"; };
  // A factor written out in a delta is the call's scale: 0.95 for MEDIUM, 1.1 for SHORT, 0.8 for
  // SCREEN. At the 15 a MEDIUM pass loses 0.09 before the scale, so 0.0855 of the final chance.
  // Deltas without a factor are reached after it.
  const std::vector<Case> cases = {
      {"inside the 20", Nothing, [](FormulaFixture& f) { f.game.YardsToGoal = 15; }, -0.09 * 0.95},
      {"at the 20", Nothing, [](FormulaFixture& f) { f.game.YardsToGoal = 20; }, -0.04 * 0.95},
      {"in the end zone", Nothing, [](FormulaFixture& f) { f.game.YardsToGoal = 0; }, 0},
      {"short inside the 10", [](FormulaFixture& f) { f.game.PlayCall = "SHORT"; },
       [](FormulaFixture& f) { f.game.YardsToGoal = 8; }, -0.18 * 1.1},
      {"medium, 11 to go", Nothing, [](FormulaFixture& f) { f.game.YardsToGo = 11; }, -0.02},
      {"medium, 13 to go", Nothing, [](FormulaFixture& f) { f.game.YardsToGo = 13; }, -0.03},
      {"medium, 15 to go", Nothing, [](FormulaFixture& f) { f.game.YardsToGo = 15; }, -0.04},
      {"another player keyed", Nothing, [](FormulaFixture& f) { f.game.KeyedPlayer = 1; }, 0.02},
      {"screen to the keyed receiver", [](FormulaFixture& f) { f.game.PlayCall = "SCREEN"; },
       [](FormulaFixture& f) { f.game.KeyedPlayer = kReceiver; }, -0.15 * 0.8},
      {"motion against man", man, [](FormulaFixture& f) { f.game.MotionOption = "Y"; }, 0.01},
      {"motion against zone", zone, [](FormulaFixture& f) { f.game.MotionOption = "Y"; }, -0.02},
      {"seam against man", man, [](FormulaFixture& f) { f.game.PassRoute = "SEAM"; }, -0.09},
      {"isolation against man", man, [](FormulaFixture& f) { f.game.PassRoute = "ISOLATE"; }, 0.03},
      {"seam against zone", zone, [](FormulaFixture& f) { f.game.PassRoute = "SEAM"; }, 0.03},
      {"isolation against zone", zone, [](FormulaFixture& f) { f.game.PassRoute = "ISOLATE"; }, -0.09},
      {"another receiver doubled", Nothing, [](FormulaFixture& f) { f.game.DoubledReceivers[1] = 1; }, 0.05},
      {"the receiver doubled", Nothing,
       [](FormulaFixture& f) {
         // Doubling another receiver is worth 0.05 in the row above; the doubled target gets no
         // such gain. His adjustment of -10 points is the expected -0.1.
         f.game.DoubledReceivers[3] = kReceiver;
         f.slots.SlotCatchAdjust[1][kReceiver] = -10;
       },
       -0.1},
      {"one receiver in the formation", Nothing,
       [](FormulaFixture& f) { f.tables.FormationReceivers[1] = 1; }, -0.05},
      {"four receivers in the formation", Nothing,
       [](FormulaFixture& f) { f.tables.FormationReceivers[1] = 4; }, 0.02},
      {"an average receiver", Nothing,
       [](FormulaFixture& f) { f.slots.SlotRatings[1][kReceiver].Receiving = 5; }, 0.075},
      {"a great receiver", Nothing,
       [](FormulaFixture& f) { f.slots.SlotRatings[1][kReceiver].Receiving = 12; }, 0.165},
      {"a weaker coverage", Nothing, [](FormulaFixture& f) { f.game.OnFieldPassCoverage = 37; }, 0.05},
      {"a back kept in to block", Nothing, [](FormulaFixture& f) { f.game.PassBlockFlags[1] = 1; }, -0.02},
      {"the quarterback must pass", Nothing, [](FormulaFixture& f) { f.game.QbMustPass = "Y"; }, -0.06},
      {"play action against a basic defence", Nothing,
       [](FormulaFixture& f) { f.game.PlayActionOption = "Y"; }, -0.04},
      {"play action against a run defence", [](FormulaFixture& f) { f.game.DefenseCall = "RUN"; },
       [](FormulaFixture& f) { f.game.PlayActionOption = "Y"; }, 0.04},
      {"play action against a pass defence", [](FormulaFixture& f) { f.game.DefenseCall = "PASS"; },
       [](FormulaFixture& f) { f.game.PlayActionOption = "Y"; }, -0.08},
      {"play action with a key", [](FormulaFixture& f) { f.game.KeyedPlayer = 1; },
       [](FormulaFixture& f) { f.game.PlayActionOption = "Y"; }, -0.01},
      {"hurry-up", Nothing, [](FormulaFixture& f) { f.game.OffensePace[1] = 1; }, -0.04},
      {"running the clock", Nothing, [](FormulaFixture& f) { f.game.OffensePace[1] = 2; }, -0.03},
      {"a dry fast field", Nothing, [](FormulaFixture& f) { f.game.FieldCondition = 3; }, 0.2},
      {"dime defence", Nothing, [](FormulaFixture& f) { f.game.DefenseFormation = 3; }, 0.065},
      {"defensive formation 9", Nothing, [](FormulaFixture& f) { f.game.DefenseFormation = 9; }, -0.025},
      {"defensive formation 12", Nothing, [](FormulaFixture& f) { f.game.DefenseFormation = 12; }, 0.085},
      {"a run defence", Nothing, [](FormulaFixture& f) { f.game.DefenseCall = "RUN"; }, 0.09},
      {"a pass defence", Nothing, [](FormulaFixture& f) { f.game.DefenseCall = "PASS"; }, -0.05},
      {"a prevent defence", Nothing, [](FormulaFixture& f) { f.game.DefenseCall = "PREVENT"; }, -0.05},
      {"a goal-line defence", Nothing, [](FormulaFixture& f) { f.game.DefenseCall = "GOALLINE"; }, 0.08},
      {"a run-stuff defence", Nothing, [](FormulaFixture& f) { f.game.DefenseCall = "RUN-STUFF"; }, 0},
      {"into the wind", Nothing, [](FormulaFixture& f) { f.game.WindSpeed = 30; }, -0.1},
      {"with the wind", [](FormulaFixture& f) { f.game.Quarter = 2; },
       [](FormulaFixture& f) { f.game.WindSpeed = 30; }, 0.1},
      {"medium zone shading", zone,
       [](FormulaFixture& f) { f.slots.lineups.Units.MediumZoneCoverage[2][1] = 10; }, -0.02},
      {"college schedules", [](FormulaFixture& f) { f.rules.LeagueKind = "C"; },
       [](FormulaFixture& f) {
         // The offence's figure is two above the defence's, and the row expects 0.06 for that gap.
         // The league kind is set in the base, so both plays are college games and only the
         // schedules differ.
         f.slots.SlotTeams[1].ScheduleSetting = 5;
         f.slots.SlotTeams[2].ScheduleSetting = 3;
       },
       0.06},
      {"a visitor's home field", [](FormulaFixture& f) { f.rules.HomefieldLevel = 6; },
       [](FormulaFixture& f) { f.rules.HomefieldAdvantage = 1; }, -0.02},
      {"a visitor's playoff", [](FormulaFixture& f) { f.rules.HomefieldLevel = 6; },
       [](FormulaFixture& f) {
         // The home-field switch is part of this change too, so the -0.03 holds the -0.02 of the
         // row before it and another 0.01 for the playoff.
         f.rules.HomefieldAdvantage = 1;
         f.game.PlayoffGame = "Y";
       },
       -0.03},
      {"late pressure on a calm passer", [](FormulaFixture& f) { f.Player(1, kPasser).PressureRating = 5; },
       [](FormulaFixture& f) {
         // All three settings belong to the change, so 0.04 is their joint effect. The nervous
         // passer's row below makes do with the ten attempts and expects 0.01.
         f.ThisGame(1, kPasser).PassAttempts = 10;
         f.game.Down = 3;
         f.game.Quarter = 4;
       },
       0.04},
      {"early pressure on a nervous passer",
       [](FormulaFixture& f) { f.Player(1, kPasser).PressureRating = 1; },
       [](FormulaFixture& f) { f.ThisGame(1, kPasser).PassAttempts = 10; }, 0.01},
  };
  // Both plays start from their own fixture, since an evaluation writes to the game it is given.
  // The base runs on each of them, so whatever it does to the chance cancels out in the
  // difference.
  for (const Case& k : cases) {
    auto base = MakePassFixture();
    k.base(*base);
    auto changed = MakePassFixture();
    k.base(*changed);
    k.change(*changed);
    EXPECT_NEAR(Evaluate(*changed).c - Evaluate(*base).c, k.delta, 1e-9) << k.name;
  }
}

// With no coverage named the dump-off share is the call's own; a passer who runs 20 times in 100
// attempts starts from a passer-run share of 0.14.
TEST(PassResultSteps, DumpOffAndPasserRunSharesByCall) {
  // The last two fields are the expected passer-run share and dump-off share, both as fractions.
  struct Case {
    const char* call;
    Setter set;
    double r, d;
  };
  // The run shares are the starting 0.14 times a factor of the call: 0.1 for SCREEN, 0.9 for
  // SHORT, 1.2 for MEDIUM and 1 for AVERAGE. LONG would reach 0.21 and is held at 0.2. A passer
  // who must pass loses both shares, while the FADE route takes only the dump-off.
  const std::vector<Case> cases = {
      {"SCREEN", Nothing, 0.014, 0.01},
      {"SHORT", Nothing, 0.126, 0.2},
      {"MEDIUM", Nothing, 0.168, 0.25},
      {"AVERAGE", Nothing, 0.14, 0.22},
      {"LONG", Nothing, 0.2, 0.3},  // 0.21 held to 0.2
      {"FLEAFLKR", Nothing, 0.2, 0.3},
      {"BOMB", Nothing, 0.2, 0.35},
      {"HAILMARY", Nothing, 0, 0},
      {"REVERSEFLEAFLKR", Nothing, 0, 0},
      {"HOOK&LAD", Nothing, 0.168, 0.25},
      {"WRPASS", Nothing, 0, 0},
      {"DOUBLEPASS", Nothing, 0, 0},
      {"TRICKPASS", Nothing, 0, 0},
      {"ODDPASS", Nothing, 0, 0},
      {"MEDIUM", [](FormulaFixture& f) { f.game.DoubledReceivers[3] = kReceiver; }, 0.168, 0.25 * 1.3},
      {"MEDIUM", [](FormulaFixture& f) { f.game.DoubledReceivers[1] = 1; }, 0.168, 0.25 * 0.9},
      {"MEDIUM", [](FormulaFixture& f) { f.game.QbMustPass = "Y"; }, 0, 0},
      {"MEDIUM", [](FormulaFixture& f) { f.game.PassRoute = "FADE"; }, 0.168, 0},
      {"MEDIUM", [](FormulaFixture& f) { f.Real(1, kPasser).RushAttempts = 0; }, 0, 0.25},
  };
  for (const Case& k : cases) {
    auto f = MakePassFixture();
    f->game.PlayCall = k.call;
    f->Real(1, kPasser).RushAttempts = 20;
    // The row's own setter comes last so that it can overrule the common set-up: the final row
    // puts the 20 runs back to 0.
    k.set(*f);
    const Odds odds = Evaluate(*f);
    EXPECT_NEAR(odds.r, k.r, 1e-9) << k.call;
    EXPECT_NEAR(odds.d, k.d, 1e-9) << k.call;
  }
}

// The receiver's real-life longest catch and yards per catch (over catches + 1) limit the deep
// calls; the factor is the last change to the completion chance.
TEST(PassResultSteps, TheReceiversRecordLimitsDeepCalls) {
  // The factor is the part of the unlimited chance that the receiver's record leaves: 1 for no
  // limit, 0 for a pass he cannot catch.
  struct Case {
    const char* call;
    int longest;
    int yards;  // on 50 catches
    double factor;
  };
  // Rows stand on both sides of each limit. A LONG pass needs a longest catch of 20 to have any
  // chance, 26 for 0.8 and 31 for all of it. The average divides by 51: 600 yards give 11.76 and a
  // factor of 0.8, 612 give exactly 12 and the full chance. BOMB is unlimited from 714 yards, an
  // average of 14.
  const std::vector<Case> cases = {
      {"SHORT", 4, 800, 0},   {"SHORT", 5, 800, 1},   {"MEDIUM", 9, 800, 0},  {"MEDIUM", 10, 800, 1},
      {"LONG", 19, 800, 0},   {"LONG", 20, 800, 0.6}, {"LONG", 25, 800, 0.6}, {"LONG", 26, 800, 0.8},
      {"LONG", 30, 800, 0.8}, {"LONG", 31, 800, 1},   {"LONG", 45, 300, 0},   {"LONG", 45, 400, 0.2},
      {"LONG", 45, 500, 0.4}, {"LONG", 45, 600, 0.8}, {"LONG", 45, 612, 1},   {"BOMB", 29, 800, 0},
      {"BOMB", 30, 800, 0.6}, {"BOMB", 35, 800, 0.6}, {"BOMB", 36, 800, 0.8}, {"BOMB", 40, 800, 0.8},
      {"BOMB", 41, 800, 1},   {"BOMB", 45, 400, 0},   {"BOMB", 45, 500, 0.3}, {"BOMB", 45, 600, 0.6},
      {"BOMB", 45, 700, 0.8}, {"BOMB", 45, 714, 1},
  };
  for (const Case& k : cases) {
    // The yardstick is the same call with a record that limits nothing: a longest catch of 45 and
    // 800 yards, or 15.7 a catch, lie above the highest limits of LONG and BOMB.
    auto reference = MakePassFixture();
    reference->game.PlayCall = k.call;
    reference->Real(1, kReceiver).ReceivingLong = 45;
    reference->Real(1, kReceiver).ReceivingYards = 800;
    const double full = Evaluate(*reference).c;
    // With a chance of 0 here every factor would give 0 and the rows would prove nothing, so the
    // test stops instead.
    ASSERT_GT(full, 0) << k.call;
    auto f = MakePassFixture();
    f->game.PlayCall = k.call;
    f->Real(1, kReceiver).ReceivingLong = static_cast<int16_t>(k.longest);
    f->Real(1, kReceiver).ReceivingYards = static_cast<int16_t>(k.yards);
    // The factor can be multiplied onto the finished chance because the formula applies nothing
    // after it.
    EXPECT_NEAR(Evaluate(*f).c, full * k.factor, 1e-9) << k.call << " " << k.longest << " " << k.yards;
  }
}

TEST(PassResultSteps, CompletionCapsByCall) {
  struct Case {
    const char* call;
    double cap;
  };
  // PASS, SECONDARY and HAILMARY share the widest cap but SCREEN's, 0.92; the other calls are held
  // to figures of their own.
  const std::vector<Case> cases = {
      {"SCREEN", 0.95}, {"SHORT", 0.9}, {"MEDIUM", 0.83},    {"AVERAGE", 0.85},  {"LONG", 0.65},
      {"BOMB", 0.55},   {"PASS", 0.92}, {"SECONDARY", 0.92}, {"HAILMARY", 0.92},
  };
  for (const Case& k : cases) {
    auto f = MakePassFixture();
    f->game.PlayCall = k.call;
    f->game.FieldCondition = 30;  // a completion chance well above every cap
    // The fixture's 600 yards would bring in the deep-pass factor, which comes after the cap: LONG
    // would show 0.65 * 0.8 = 0.52 in place of its cap.
    f->Real(1, kReceiver).ReceivingYards = 800;
    EXPECT_NEAR(Evaluate(*f).c, k.cap, 1e-9) << k.call;
  }
}

// Nobody on the field has intercepted a pass in real life, so the interception rate falls to the
// call's floor: a fixed rate or a share of the passer's own.
TEST(PassResultSteps, InterceptionFloorsByCall) {
  struct Case {
    const char* call;
    int interceptions;  // in 100 real-life attempts
    double floor;
  };
  // The floor is the greater of the fixed rate and the share. The shares are 0.1, 0.2, 0.3, 0.4
  // and 0.5 from SCREEN to BOMB: ten interceptions in 100 give MEDIUM 0.3 * 0.1 = 0.03, while
  // three give 0.009, below its fixed 0.01.
  const std::vector<Case> cases = {
      {"SCREEN", 3, 0.003}, {"SHORT", 3, 0.006}, {"MEDIUM", 3, 0.01},  {"LONG", 3, 0.015}, {"BOMB", 3, 0.025},
      {"SCREEN", 10, 0.01}, {"SHORT", 10, 0.02}, {"MEDIUM", 10, 0.03}, {"LONG", 10, 0.04}, {"BOMB", 10, 0.05},
  };
  for (const Case& k : cases) {
    auto f = MakePassFixture();
    f->game.PlayCall = k.call;
    // Set over the fixture's 100 attempts, the count is the passer's own rate in hundredths, from
    // which the share is taken.
    f->Real(1, kPasser).PassInterceptions = static_cast<uint8_t>(k.interceptions);
    f->Real(1, kReceiver).ReceivingYards = 800;
    EXPECT_NEAR(Evaluate(*f).i, k.floor, 1e-9) << k.call << " " << k.interceptions;
  }
}

}  // namespace
}  // namespace huddle
