/*
 * Checks how passes and runs are settled once they are called. The single steps,
 * ResolveIncompletion and PassFollowUp, mostly run on scripted dice, where each draw must come in
 * the expected order and none may be left. Rates and whole plays run on seeded random dice over
 * many repetitions. In both cases a FormulaContext ties the fixture's game, slots, tables and
 * league to the dice, and the outcome is read back from the Game's fields.
 */
#include "engine/play_resolution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dice.h"
#include "engine/play_state.h"
#include "pass_fixture.h"

namespace huddle {
namespace {

using test::Draw;
using test::FieldDefense;
using test::FormulaFixture;
using test::kPasser;
using test::kReceiver;
using test::MakePassFixture;

// ---- The incompletion: drop, bad pass, pass defended, pressure -------------------------------

// The pressure draws of an incompletion that put no pressure on: "SHORT" also draws the shovel
// roll.
std::vector<Draw> NoPressure(const std::string& call) {
  if (call == "SHORT") return {{100, 100}, {5, 5}};
  return {{100, 100}};
}

TEST(ResolveIncompletion, PassDefendedByCallAndRoute) {
  struct Case {
    const char* call;
    const char* route;
    int lastDefended;  // the highest RollDice(100) that counts the pass as broken up
  };
  // The call can outrank the route: SCREEN gives 34 with or without FLAT, while SHORT with FLAT
  // gives 1. The same SLANT is worth 24 on SHORT, 28 on MEDIUM and 30 on LONG.
  const std::vector<Case> cases = {
      {"SCREEN", "", 34},    {"SCREEN", "FLAT", 34},  {"SHORT", "SLANT", 24},  {"SHORT", "CROSS", 18},
      {"SHORT", "OUT", 1},   {"SHORT", "FLAT", 1},    {"SHORT", "HITCH", 14},  {"LONG", "SLANT", 30},
      {"BOMB", "", 30},      {"MEDIUM", "SLANT", 28}, {"MEDIUM", "CROSS", 24}, {"MEDIUM", "OUT", 4},
      {"SECONDARY", "", 20},
  };
  for (const Case& k : cases) {
    // Tests both sides of the limit: for SHORT and SLANT a roll of 24 is a break-up and 25 is not.
    for (int roll : {k.lastDefended, k.lastDefended + 1}) {
      auto f = MakePassFixture();
      f->game.PlayCall = k.call;
      f->game.PassRoute = k.route;
      // The order is drop, bad pass, wet field, break-up and then pressure. The first three values
      // keep their events from happening, so only the fourth decides. The cast is needed because
      // braces do not accept an int variable where a double is expected.
      std::vector<Draw> draws = {{20, 42}, {100, 100}, {10, 10}, {static_cast<double>(roll), 100}};
      for (const Draw& d : NoPressure(k.call)) draws.push_back(d);
      f->Script(draws);
      FormulaContext c = f->Context();
      ResolveIncompletion(c);
      // Nothing left over shows that the script matched the draws; with one draw more or less, the
      // values would land on the wrong decisions.
      EXPECT_EQ(f->dice.Remaining(), 0u) << k.call << " " << k.route;
      EXPECT_EQ(f->game.PassDefended, roll == k.lastDefended ? 1 : 0)
          << k.call << " " << k.route << " " << roll;
      EXPECT_EQ(f->game.PassPressure, "N");
      EXPECT_EQ(f->game.YardsGained, 0);
    }
  }
}

TEST(ResolveIncompletion, DropsByTheReceiversRecordOrByTheField) {
  struct Case {
    int drops;
    int field;
    std::vector<Draw> dropDraws;
    const char* dropped;
  };
  // The receiver has 50 catches (40 with drops recorded).
  const std::vector<Case> cases = {
      {5, 0, {{9, 40}}, "Y"},             // 9 is below 2 x 5
      {5, -2, {{10, 40}}, "N"},           // whatever the field
      {0, 0, {{2, 42}}, "Y"},             // 1..2: always
      {0, 0, {{3, 42}, {51, 100}}, "Y"},  // 3..8: when his catches are below the roll
      {0, 0, {{8, 42}, {50, 100}}, "N"},  //
      {0, -1, {{12, 42}}, "Y"},           // 9..12: on a wet field
      {0, 0, {{9, 42}}, "N"},             //
      {0, -1, {{17, 42}}, "Y"},           // 13..17: on a field below -0.5
      {0, 0, {{13, 42}}, "N"},            //
      {0, -5, {{18, 42}}, "N"},           // 18..42: never
  };
  for (const Case& k : cases) {
    auto f = MakePassFixture();
    f->game.PlayCall = "MEDIUM";
    f->game.FieldCondition = k.field;
    if (k.drops > 0) {
      f->Real(1, kReceiver).Drops = static_cast<uint8_t>(k.drops);
      f->Real(1, kReceiver).Receptions = 40;
    }
    std::vector<Draw> draws = k.dropDraws;
    // The later draws are the same whether or not the ball was dropped, so a drop does not shorten
    // the sequence.
    for (const Draw& d : std::vector<Draw>{{100, 100}, {10, 10}, {100, 100}, {100, 100}}) draws.push_back(d);
    f->Script(draws);
    FormulaContext c = f->Context();
    ResolveIncompletion(c);
    EXPECT_EQ(f->dice.Remaining(), 0u) << k.dropDraws.front().value;
    EXPECT_EQ(f->game.PassDropped, k.dropped) << k.drops << " " << k.dropDraws.front().value;
  }
}

TEST(ResolveIncompletion, BadPassesAndPressure) {
  struct Case {
    const char* call;
    const char* route;
    int field;
    std::vector<Draw> draws;  // bad pass, wet field, then the pressure draws
    const char* bad;
    const char* pressure;
  };
  // A bad pass is a roll below 25, or a 1 of 10 when the field is below zero; on a dry field that
  // 1 does nothing. Pressure comes up to 10 on MEDIUM, 2 on SHORT and 14 on LONG. The shovel roll
  // of 1 counts only with the SHOVEL route, though it is drawn on SHORT in any case.
  const std::vector<Case> cases = {
      {"MEDIUM", "", 0, {{24, 100}, {10, 10}, {11, 100}}, "Y", "N"},
      {"MEDIUM", "", 0, {{25, 100}, {1, 10}, {10, 100}}, "N", "Y"},
      {"MEDIUM", "", -1, {{25, 100}, {1, 10}, {11, 100}}, "Y", "N"},
      {"SHORT", "", 0, {{50, 100}, {5, 10}, {2, 100}, {5, 5}}, "N", "Y"},
      {"SHORT", "SLANT", 0, {{50, 100}, {5, 10}, {3, 100}, {1, 5}}, "N", "N"},
      {"SHORT", "SHOVEL", 0, {{50, 100}, {5, 10}, {3, 100}, {1, 5}}, "N", "Y"},
      {"LONG", "", 0, {{50, 100}, {5, 10}, {14, 100}}, "N", "Y"},
      {"BOMB", "", 0, {{50, 100}, {5, 10}, {15, 100}}, "N", "N"},
  };
  for (const Case& k : cases) {
    auto f = MakePassFixture();
    f->game.PlayCall = k.call;
    f->game.PassRoute = k.route;
    f->game.FieldCondition = k.field;
    std::vector<Draw> draws = {{20, 42}, k.draws[0], k.draws[1], {100, 100}};
    // Each case lists two draws that come before the fixed break-up draw, and the rest belong
    // after it, so a case needs at least two.
    draws.insert(draws.end(), k.draws.begin() + 2, k.draws.end());
    f->Script(draws);
    FormulaContext c = f->Context();
    ResolveIncompletion(c);
    EXPECT_EQ(f->dice.Remaining(), 0u) << k.call << " " << k.route;
    EXPECT_EQ(f->game.BadPassCalled, k.bad) << k.call << " " << k.route;
    EXPECT_EQ(f->game.PassPressure, k.pressure) << k.call << " " << k.route;
  }
}

TEST(ResolveIncompletion, BreakUpAndDropRatesOverManyPasses) {
  struct Case {
    const char* route;
    int drops;
    double defended;
    double dropped;
  };
  // A drop rate of -1 means that it is not checked. For HITCH, rolls 1 to 9 out of 40 are drops,
  // or 0.225. The break-up rate is expected at its full 0.14; if drops cancelled break-ups, it
  // would sink to about 0.108 and miss the tolerance.
  const std::vector<Case> cases = {
      {"OUT", 0, 0.01, -1},
      {"FLAT", 0, 0.01, -1},
      {"SLANT", 0, 0.24, -1},
      {"HITCH", 5, 0.14, 9.0 / 40},  // 5 drops on 40 catches, on a wet field
  };
  // The fixed seed makes the run repeatable. All cases share one generator, so adding or moving a
  // case changes the draws of those after it.
  RandomDice dice(5);
  for (const Case& k : cases) {
    auto f = MakePassFixture();
    Game& g = f->game;
    g.PlayCall = "SHORT";
    g.PassRoute = k.route;
    g.FieldCondition = -3;
    if (k.drops > 0) {
      f->Real(1, kReceiver).Drops = static_cast<uint8_t>(k.drops);
      f->Real(1, kReceiver).Receptions = 40;
    }
    const int plays = 20000;
    int defended = 0;
    int dropped = 0;
    for (int n = 0; n < plays; ++n) {
      // Cleared before each pass, because the Game is reused and an old result must not be counted
      // again.
      g.PassDefended = 0;
      g.PassDropped = "N";
      FormulaContext c(g, f->slots, f->tables, f->league, dice);
      ResolveIncompletion(c);
      defended += g.PassDefended;
      dropped += g.PassDropped == "Y" ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(defended) / plays, k.defended, 0.012) << k.route;
    if (k.dropped >= 0) {
      EXPECT_NEAR(static_cast<double>(dropped) / plays, k.dropped, 0.015) << k.route;
    }
  }
}

// ---- The follow-up of every thrown or sacked pass ----------------------------------------------

TEST(PassFollowUp, ACompletionReachingTheGoalIsATouchdownWithoutAFumbleDraw) {
  auto f = MakePassFixture();
  f->game.PassResult = "C";
  f->game.YardsToGoal = 12;
  // The gain equals the distance exactly, so this is the smallest gain that scores.
  f->game.YardsGained = 12;
  // A receiver with many fumbles would be a likely fumbler, yet the script has no draw for it: the
  // touchdown has to be settled first.
  f->Real(1, kReceiver).Fumbles = 30;
  // Deflection (two draws), the passer's scramble habit, medium pressure, chase, bad-pass break-up.
  f->Script({{10, 10}, {50, 50}, {300, 300}, {5, 5}, {10, 10}, {15, 15}});
  FormulaContext c = f->Context();
  PassFollowUp(c, "C");
  EXPECT_EQ(f->dice.Remaining(), 0u);
  EXPECT_EQ(f->game.Touchdown, "Y");
  EXPECT_EQ(f->game.FumbleOutcome, "N");
}

TEST(PassFollowUp, DeflectionsAreUndoneByABreakUpDropOrBadPassAndForcedByTheTrickCalls) {
  struct Case {
    const char* call;
    const char* result;
    std::vector<Draw> deflection;  // the deflection draws of the result and call
    int defended;
    const char* dropped;
    const char* deflected;
  };
  // An incompletion rolls against 10 and an interception against 20, and a 1 deflects. LONG and
  // BOMB need a second roll as well, where 81 passes on LONG and 80 fails. DEFLECTQB is deflected
  // even with a 2. The second row has the same roll as the first, but the drop takes the
  // deflection away.
  const std::vector<Case> cases = {
      {"MEDIUM", "X", {{1, 10}}, 0, "N", "Y"},          {"MEDIUM", "X", {{1, 10}}, 0, "Y", "N"},
      {"MEDIUM", "I", {{1, 20}}, 0, "N", "Y"},          {"MEDIUM", "I", {{2, 20}}, 0, "N", "N"},
      {"LONG", "X", {{1, 10}, {81, 100}}, 0, "N", "Y"}, {"LONG", "X", {{1, 10}, {80, 100}}, 0, "N", "N"},
      {"BOMB", "X", {{1, 10}, {95, 100}}, 0, "N", "N"}, {"DEFLECTQB", "X", {{2, 10}}, 0, "N", "Y"},
  };
  for (const Case& k : cases) {
    // Nobody on defence: the deflector's pick ends at once, without draws.
    auto f = MakePassFixture();
    f->game.PlayCall = k.call;
    f->game.PassResult = k.result;
    f->game.PassDropped = k.dropped;
    f->game.PassDefended = k.defended;
    std::vector<Draw> draws = k.deflection;
    draws.push_back({300, 300});
    // Only the MEDIUM call draws for medium pressure, between the scramble habit and the chase.
    if (std::string(k.call) == "MEDIUM") draws.push_back({5, 5});
    draws.push_back({10, 10});
    draws.push_back({15, 15});
    f->Script(draws);
    FormulaContext c = f->Context();
    PassFollowUp(c, k.result);
    EXPECT_EQ(f->dice.Remaining(), 0u) << k.call << " " << k.result;
    EXPECT_EQ(f->game.PassDeflected, k.deflected) << k.call << " " << k.result << " " << k.dropped;
  }
}

TEST(PassFollowUp, ASackFumblesByThePassersRecordUnlessItEndedInASafety) {
  struct Case {
    int passerFumbles;
    int receiverFumbles;
    const char* safety;
    bool often;  // more than one sack in ten fumbled
  };
  // The same 40 fumbles count when they are the passer's and not when they are the receiver's. The
  // third row repeats the first with a safety, which rules the fumble out.
  const std::vector<Case> cases = {
      {40, 0, "N", true},
      {0, 40, "N", false},
      {40, 0, "Y", false},
  };
  RandomDice dice(41);
  for (const Case& k : cases) {
    auto f = MakePassFixture();
    Game& g = f->game;
    StatLine& passer = f->Real(1, kPasser);
    passer.Fumbles = static_cast<uint8_t>(k.passerFumbles);
    passer.TimesSacked = 20;
    passer.RushAttempts = 10;
    f->Real(1, kReceiver).Fumbles = static_cast<uint8_t>(k.receiverFumbles);
    int fumbles = 0;
    const int plays = 400;
    for (int n = 0; n < plays; ++n) {
      // The whole starting state is set again for each sack, since the follow-up writes into the
      // same Game.
      g.PassResult = "K";
      g.YardsGained = -6;
      g.Safety = k.safety;
      g.FumbleOutcome = "N";
      FormulaContext c(g, f->slots, f->tables, f->league, dice);
      PassFollowUp(c, "K");
      fumbles += g.FumbleOutcome == "Y" ? 1 : 0;
    }
    EXPECT_EQ(fumbles > plays / 10, k.often)
        << k.passerFumbles << " " << k.receiverFumbles << " " << k.safety;
    // The check above would still accept up to 40 fumbles in 400 plays, so a safety is held to
    // exactly none.
    if (std::string(k.safety) == "Y") {
      EXPECT_EQ(fumbles, 0);
    }
  }
}

// ---- Whole plays ---------------------------------------------------------------------------------

TEST(ResolveRun, ABadSnapAlwaysFumbles) {
  RandomDice dice(11);
  auto f = MakePassFixture();
  FieldDefense(*f);
  Game& g = f->game;
  for (const char* call : {"BADSNAP", "TAKESAFETY"}) {
    for (int n = 0; n < 40; ++n) {
      g.PlayCall = call;
      g.PlayKind = 1;
      g.BallCarrier = kPasser;
      g.BallCarrierSlot = 6;
      g.YardsGained = 0;
      g.Touchdown = "N";
      g.Safety = "N";
      FormulaContext c(g, f->slots, f->tables, f->league, dice);
      ResolveRun(c);
      // The loop does not reset FumbleOutcome, so the first TAKESAFETY play starts with the "Y" of
      // the last bad snap and passes only if ResolveRun writes "N" itself.
      EXPECT_EQ(g.FumbleOutcome, std::string(call) == "BADSNAP" ? "Y" : "N") << call;
      EXPECT_NE(g.PlayDefender, 0);
    }
  }
}

TEST(ResolvePass, ScramblesAreRunsOfThePasserWithoutPassDraws) {
  RandomDice dice(23);
  auto f = MakePassFixture();
  FieldDefense(*f);
  Game& g = f->game;
  StatLine& passer = f->Real(1, kPasser);
  passer.RushAttempts = 60;
  passer.RushYards = 330;
  passer.RushLong = 30;
  passer.Games = 16;
  int scrambles = 0;
  // Stops after 25 scrambles, or after 400 passes if they are rarer than that.
  for (int n = 0; n < 400 && scrambles < 25; ++n) {
    ResetPlayState(g);
    g.Safety = "N";
    // A scramble rewrites the call, the kind and the carrier, so the pass has to be set up afresh
    // each time.
    g.PlayCall = "MEDIUM";
    g.PlayKind = 2;
    g.BallCarrier = kReceiver;
    g.BallCarrierSlot = 3;
    // Left at zero to show that ResolvePass finds the passer itself, whatever the result.
    g.Passer = 0;
    FormulaContext c(g, f->slots, f->tables, f->league, dice);
    ResolvePass(c);
    EXPECT_EQ(g.Passer, kPasser);
    if (g.PassResult != "R") continue;
    ++scrambles;
    EXPECT_EQ(g.PlayCall, "SCRAMBLE");
    EXPECT_EQ(g.PlayKind, 1);
    EXPECT_EQ(g.BallCarrier, kPasser);
    // The rate is the passer's own rushing average, 330 yards on 60 attempts.
    EXPECT_DOUBLE_EQ(g.RateResult, 5.5);
    EXPECT_EQ(g.PassDeflected, "N");
    EXPECT_EQ(g.PassDropped, "N");
    EXPECT_EQ(g.PassDefended, 0);
  }
  // Without a single scramble the checks after the continue would never have run, and the test
  // would pass without proving anything.
  EXPECT_GT(scrambles, 0);
}

TEST(ResolvePass, EveryResultLeavesAConsistentPlay) {
  RandomDice dice(29);
  auto f = MakePassFixture();
  FieldDefense(*f);
  Game& g = f->game;
  f->Real(1, kReceiver).Fumbles = 20;
  f->Real(1, kPasser).RushAttempts = 40;
  f->Real(1, kPasser).TimesSacked = 30;
  const char* calls[] = {"SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB"};
  for (int n = 0; n < 300; ++n) {
    ResetPlayState(g);
    g.Safety = "N";
    g.PlayCall = calls[n % 5];
    g.PlayKind = 2;
    g.PassRoute = "";
    g.BallCarrier = kReceiver;
    g.BallCarrierSlot = 3;
    // The distance runs from 1 to 30. As 30 is a multiple of the five calls, each call meets the
    // same six distances, for instance SCREEN at 1, 6, 11, 16, 21 and 26, and each pair comes up
    // ten times.
    g.YardsToGoal = 1 + n % 30;
    FormulaContext c(g, f->slots, f->tables, f->league, dice);
    ResolvePass(c);
    const ShortText& r = g.PassResult;
    ASSERT_TRUE(r == "C" || r == "X" || r == "I" || r == "K" || r == "R") << r;
    // Reaching the goal is enough and going past it counts too; a scoring catch can no longer be
    // fumbled.
    if (r == "C" && g.YardsGained >= g.YardsToGoal) {
      EXPECT_EQ(g.Touchdown, "Y");
      EXPECT_EQ(g.FumbleOutcome, "N");
    }
    if (r == "X") {
      EXPECT_EQ(g.YardsGained, 0);
      EXPECT_EQ(g.FumbleOutcome, "N");
    }
    // A pass has one cause of failure at most among these pairs: a break-up rules out a drop, and
    // a drop rules out a bad pass.
    if (g.PassDefended == 1) {
      EXPECT_EQ(g.PassDropped, "N");
    }
    if (g.PassDropped == "Y") {
      EXPECT_EQ(g.BadPassCalled, "N");
    }
  }
}

}  // namespace
}  // namespace huddle
