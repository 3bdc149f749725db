#include "engine/challenge.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "common/dice.h"
#include "league/rules_record.h"
#include "model/game.h"

namespace huddle {
namespace {

// An incomplete pass on second and 10 in the first quarter, thrown errant: only the grounds
// whose chance the script lets through can be offered.
Game Incomplete() {
  Game g;
  g.Quarter = 1;
  g.QuarterClock = 600;
  g.Down = 2;
  g.YardsToGo = 10;
  g.YardsToGoal = 60;
  g.YardsGained = 0;
  g.MeasurementResult = "";
  g.PlayKind = 2;
  g.PassResult = "X";
  g.PassDepth = 8;
  g.ErrantThrowSaid = 1;
  g.ThrownAwaySaid = 1;
  g.ChallengesLeft = {0, 2, 2};
  g.TimeoutsLeft = {0, 3, 3};
  return g;
}

RulesRecord Rules(int challenges = 2) {
  RulesRecord r;
  r.ChallengesPerTeam = static_cast<uint8_t>(challenges);
  return r;
}

// The draws of one classification past the early stops. Grounds are numbered by their place in
// the order of trial, 1 (lost fumble on a run) .. 9 (possible interception).
struct Draws {
  int a = 25, b = 25;    // the base chance a + b - 1
  int third = 0;         // 0: the 1-in-3 replacement misses; else its RollDice(50)
  int tenth = 0;         // 0: the 1-in-10 replacement misses; else its RollDice(100)
  bool half = false;     // the 1-in-2 close-play replacement's chance hits
  int halfValue = 0;     // its RollDice(50), drawn only when the play is close
  std::set<int> hits{};  // grounds whose chance hits
  int barelyRoll = 10, shortRoll = 10;

  void Script(ScriptedDice& d) const {
    d.PushRoll(a, 50);
    d.PushRoll(b, 50);
    d.PushRoll(third ? 1 : 2, 3);
    if (third) d.PushRoll(third, 50);
    d.PushRoll(tenth ? 1 : 2, 10);
    if (tenth) d.PushRoll(tenth, 100);
    d.PushRoll(half ? 1 : 2, 2);
    if (halfValue) d.PushRoll(halfValue, 50);
    const int n[] = {0, 4, 3, 3, 10, 4, 5, 5, 5, 100};
    for (int ground = 1; ground <= 9; ++ground) {
      d.PushRoll(hits.count(ground) ? 1 : 2, n[ground]);
      if (ground == 4) d.PushRoll(barelyRoll, 10);
      if (ground == 5) d.PushRoll(shortRoll, 10);
    }
  }
};

struct Classified {
  Game game;
  ScriptedDice dice;
  void Run(const Draws* draws, const RulesRecord& rules = Rules()) {
    if (draws) draws->Script(dice);
    ClassifyChallenge(game, rules, dice);
    EXPECT_EQ(dice.Remaining(), 0u) << "scripted draws left over";
  }
};

TEST(ClassifyChallenge, EarlyStopsDrawNothing) {
  struct Case {
    const char* what;
    std::function<void(Game&)> set;
  } cases[] = {
      {"gain equal to the distance", [](Game& g) { g.YardsGained = 10; }},
      {"close spot made", [](Game& g) { g.MeasurementResult = "SHORT"; }},
      {"last three minutes of the half", [](Game& g) { g.Quarter = 2, g.QuarterClock = 180; }},
      {"last minutes of the game, before the booth's", [](Game& g) { g.Quarter = 4, g.QuarterClock = 121; }},
      {"last 29 seconds of the half", [](Game& g) { g.Quarter = 2, g.QuarterClock = 29; }},
      {"overtime", [](Game& g) { g.Quarter = 5, g.QuarterClock = 20; }},
      {"overtime's last two minutes", [](Game& g) { g.Quarter = 5, g.QuarterClock = 100; }},
      {"offence in a hurry-up", [](Game& g) { g.OffensePace[1] = 1; }},
      {"defence's side in a hurry-up", [](Game& g) { g.OffensePace[2] = 1; }},
      {"interception with a fumble", [](Game& g) { g.PassResult = "I", g.FumbleOutcome = "D"; }},
  };
  for (const Case& c : cases) {
    Classified r;
    r.game = Incomplete();
    r.game.ChallengeKind = "STALE";
    r.game.OffenseSide = 2;
    r.game.DefenseSide = 1;
    r.game.ChallengeChance = 77;
    c.set(r.game);
    r.Run(nullptr);
    EXPECT_EQ(r.game.ChallengeKind, "") << c.what;
    EXPECT_EQ(r.game.ChallengingSide, 2) << c.what;
    EXPECT_EQ(r.game.ChallengeChance, 77) << c.what;
  }
}

TEST(ClassifyChallenge, OverturnChance) {
  struct Case {
    const char* what;
    Draws draws;
    bool touchdown;
    int chance;
  } cases[] = {
      {"two draws of 50", {.a = 30, .b = 12}, false, 41},
      {"one in three", {.third = 50}, false, 99},
      {"one in ten, capped", {.tenth = 100}, false, 99},
      {"one in ten after one in three", {.third = 5, .tenth = 7}, false, 7},
      {"close play on a touchdown", {.half = true, .halfValue = 3}, true, 3},
      {"half chance without a close play", {.half = true}, false, 49},
  };
  for (const Case& c : cases) {
    Classified r;
    r.game = Incomplete();
    if (c.touchdown) r.game.Touchdown = "Y";
    r.Run(&c.draws);
    EXPECT_EQ(r.game.ChallengeChance, c.chance) << c.what;
    EXPECT_EQ(r.game.BoothReview, "N") << c.what;
  }
}

// Inside the last two minutes of the second and fourth quarters the booth reviews: the ruling is
// classified although no coach may challenge, with neither a challenge nor a timeout of the side
// needed, and in a hurry-up too.
TEST(ClassifyChallenge, TheBoothReviewsInsideTheLastTwoMinutesOfAHalf) {
  struct Case {
    const char* what;
    std::function<void(Game&)> set;
  } cases[] = {
      {"second quarter, 2:00 left", [](Game& g) { g.Quarter = 2, g.QuarterClock = 120; }},
      {"fourth quarter, 0:30 left", [](Game& g) { g.Quarter = 4, g.QuarterClock = 30; }},
      {"no challenge or timeout left", [](Game& g) {
         g.Quarter = 4, g.QuarterClock = 90;
         g.ChallengesLeft = {0, 0, 0};
         g.TimeoutsLeft = {0, 0, 0};
       }},
      {"a hurry-up", [](Game& g) { g.Quarter = 2, g.QuarterClock = 60, g.OffensePace[1] = 1; }},
  };
  for (const Case& c : cases) {
    Classified r;
    r.game = Incomplete();
    c.set(r.game);
    const Draws d{.hits = {7}};
    r.Run(&d);
    EXPECT_EQ(r.game.ChallengeKind, kCatchNotTrapped) << c.what;
    EXPECT_EQ(r.game.BoothReview, "Y") << c.what;
  }
}

TEST(ClassifyChallenge, OneYardShortOfTheGoalIsAClosePlay) {
  Classified r;
  r.game = Incomplete();
  r.game.YardsToGoal = 7;
  r.game.YardsGained = 6;
  const Draws d{.half = true, .halfValue = 9};
  r.Run(&d);
  EXPECT_EQ(r.game.ChallengeChance, 9);
}

TEST(ClassifyChallenge, Grounds) {
  auto run = [](Game& g) {
    g.PlayKind = 1;
    g.PassResult = "";
    g.ErrantThrowSaid = 0;
  };
  struct Case {
    const char* what;
    std::function<void(Game&)> set;
    std::set<int> hits;
    int barely = 10, shortRoll = 10;
    std::string kind;
    int side = 0;  // 1 offence, 2 defence
    int passDepth = 8;
  } cases[] = {
      {"lost fumble on a run",
       [&](Game& g) { run(g), g.FumbleOutcome = "D"; },
       {1},
       10,
       10,
       kFumbleOffenseLost,
       1},
      {"lost fumble on a failed fourth down",
       [&](Game& g) { run(g), g.FumbleOutcome = "D", g.Down = 4, g.YardsGained = 3; },
       {1},
       10,
       10,
       "",
       1},
      {"lost fumble that was returned for a score",
       [&](Game& g) { run(g), g.FumbleOutcome = "D", g.Touchdown = "Y"; },
       {1},
       10,
       10,
       "",
       1},
      {"lost fumble after a catch",
       [](Game& g) { g.PassResult = "C", g.ErrantThrowSaid = 0, g.FumbleOutcome = "D"; },
       {2},
       10,
       10,
       kFumbleOffenseLost,
       1},
      {"lost fumble on a sack",
       [](Game& g) { g.PassResult = "K", g.ErrantThrowSaid = 0, g.FumbleOutcome = "D"; },
       {3},
       10,
       10,
       kFumbleSackIncomplete,
       1},
      {"barely in the end zone",
       [&](Game& g) { run(g), g.YardsToGoal = 3, g.YardsGained = 3, g.Touchdown = "Y"; },
       {4},
       3,
       10,
       kRunBarelyTouchdown,
       2},
      {"in the end zone but too far to be close",
       [&](Game& g) { run(g), g.YardsToGoal = 3, g.YardsGained = 3, g.Touchdown = "Y"; },
       {4},
       2,
       10,
       "",
       1},
      {"runner in the clear",
       [&](Game& g) { run(g), g.YardsToGoal = 3, g.YardsGained = 3, g.RunnerInTheClear = "Y"; },
       {4},
       10,
       10,
       "",
       1},
      {"stopped a yard short",
       [&](Game& g) { run(g), g.YardsToGoal = 4, g.YardsGained = 3; },
       {5},
       10,
       4,
       kRunShortOfTouchdown,
       1},
      {"stopped a yard short on a long gain",
       [&](Game& g) { run(g), g.YardsToGoal = 4, g.YardsGained = 3; },
       {5},
       10,
       3,
       "",
       1},
      {"errant throw caught",
       [](Game& g) { g.PassResult = "C", g.YardsGained = 12; },
       {6},
       10,
       10,
       kCatchTrapped,
       2},
      {"errant throw ruled incomplete", [](Game&) {}, {7}, 10, 10, kCatchNotTrapped, 1},
      {"incomplete at the marker", [](Game& g) { g.PassDepth = 10; }, {7}, 10, 10, kCatchNotTrapped, 1, 11},
      {"incomplete but deflected", [](Game& g) { g.PassDeflected = "Y"; }, {7}, 10, 10, "", 1},
      {"incomplete in a network game", [](Game& g) { g.NetHost = "Y"; }, {7}, 10, 10, "", 1},
      {"deep interception",
       [](Game& g) { g.PassResult = "I", g.PassDepth = 11; },
       {8},
       10,
       10,
       kInterceptionTrapped,
       1,
       11},
      {"short interception", [](Game& g) { g.PassResult = "I", g.PassDepth = 10; }, {8}, 10, 10, "", 1, 10},
      {"deep interception in a network game",
       [](Game& g) { g.PassResult = "I", g.PassDepth = 11, g.NetClient = "Y"; },
       {8},
       10,
       10,
       "",
       1,
       11},
      {"incomplete, not thrown away",
       [](Game& g) { g.ThrownAwaySaid = 0; },
       {9},
       10,
       10,
       kPossibleInterception,
       2},
      {"a later ground replaces an earlier one",
       [](Game& g) { g.ThrownAwaySaid = 0; },
       {7, 9},
       10,
       10,
       kPossibleInterception,
       2,
       8},
  };
  for (const Case& c : cases) {
    Classified r;
    r.game = Incomplete();
    r.game.OffenseSide = 2;
    r.game.DefenseSide = 1;
    c.set(r.game);
    Draws d;
    d.hits = c.hits;
    d.barelyRoll = c.barely;
    d.shortRoll = c.shortRoll;
    r.Run(&d);
    EXPECT_EQ(r.game.ChallengeKind, c.kind) << c.what;
    EXPECT_EQ(r.game.ChallengingSide, c.side == 2 ? 1 : 2) << c.what;
    EXPECT_EQ(r.game.PassDepth, c.passDepth) << c.what;
  }
}

TEST(ClassifyChallenge, RulingsThatCannotBeChallenged) {
  struct Case {
    const char* what;
    std::function<void(Game&)> set;
    int challenges = 2;
  } cases[] = {
      {"safety", [](Game& g) { g.Safety = "Y"; }},
      {"flag on the play", [](Game& g) { g.PenaltyOnPlay = "Y"; }},
      {"league without challenges", [](Game&) {}, 0},
      {"the play does not stand", [](Game& g) { g.PlayStands = "N"; }},
      {"fourth down", [](Game& g) { g.Down = 4; }},
      {"no challenge left", [](Game& g) { g.ChallengesLeft[1] = 0; }},
      {"no timeout left", [](Game& g) { g.TimeoutsLeft[1] = 0; }},
  };
  for (const Case& c : cases) {
    Classified r;
    r.game = Incomplete();
    c.set(r.game);
    Draws d;
    d.hits = {7};
    r.Run(&d, Rules(c.challenges));
    EXPECT_EQ(r.game.ChallengeKind, "") << c.what;
  }
  Classified other;  // the other side's empty count does not matter
  other.game = Incomplete();
  other.game.ChallengesLeft[2] = 0;
  other.game.TimeoutsLeft[2] = 0;
  Draws d;
  d.hits = {7};
  other.Run(&d);
  EXPECT_EQ(other.game.ChallengeKind, kCatchNotTrapped);
}

}  // namespace
}  // namespace huddle
