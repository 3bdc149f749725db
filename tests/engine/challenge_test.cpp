#include "engine/challenge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/dice.h"
#include "engine/coin_toss.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "sample_comparison.h"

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
// the order of trial, 1 (lost fumble on a run) .. 9 (possible interception); only a ground whose
// play matches draws (the errant incomplete pass of Incomplete() matches ground 7 alone, and by
// default its chance hits). The overturn chance is drawn after the grounds, only when a challenge
// is left offered.
struct Draws {
  int a = 25, b = 25;      // the base chance a + b - 1, drawn when no replacement hits
  int third = 0;           // 0: the 1-in-3 replacement misses; else its RollDice(50)
  int tenth = 0;           // 0: the 1-in-10 replacement misses; else its RollDice(100)
  bool close = false;      // a close play at the goal line: the 1-in-2 replacement is tried
  int half = 0;            // 0: the 1-in-2 replacement misses; else its RollDice(50)
  std::set<int> drawn{7};  // grounds whose play matches
  std::set<int> hits{7};   // grounds whose chance hits
  int barelyRoll = 10, shortRoll = 10;
  bool offered = true;  // a challenge is left offered: the overturn chance is drawn

  // The replacements are tried from the last back; the first that hits gives the chance.
  void Script(ScriptedDice& d) const {
    const int n[] = {0, 4, 3, 3, 10, 4, 5, 5, 5, 100};
    for (int ground : drawn) {
      const bool hit = hits.count(ground) != 0;
      d.PushRoll(hit ? 1 : 2, n[ground]);
      if (hit && ground == 4) d.PushRoll(barelyRoll, 10);
      if (hit && ground == 5) d.PushRoll(shortRoll, 10);
    }
    if (!offered) return;
    [&] {
      if (close) {
        d.PushRoll(half ? 1 : 2, 2);
        if (half) return d.PushRoll(half, 50);
      }
      d.PushRoll(tenth ? 1 : 2, 10);
      if (tenth) return d.PushRoll(tenth, 100);
      d.PushRoll(third ? 1 : 2, 3);
      if (third) return d.PushRoll(third, 50);
      d.PushRoll(a, 50);
      d.PushRoll(b, 50);
    }();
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
      {"one in ten wins over one in three, which is not drawn", {.tenth = 7}, false, 7},
      {"close play on a touchdown", {.close = true, .half = 3}, true, 3},
      {"close play whose one in two misses", {.tenth = 60, .close = true}, true, 60},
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
      {"no challenge or timeout left",
       [](Game& g) {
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
    const Draws d;
    r.Run(&d);
    EXPECT_EQ(r.game.ChallengeKind, kCatchNotTrapped) << c.what;
    EXPECT_EQ(r.game.BoothReview, "Y") << c.what;
  }
}

// Nothing reads the overturn chance unless a challenge is offered: a play that offers none, or
// whose offer the rules take back, draws no chance and leaves the earlier play's.
TEST(ClassifyChallenge, NoOverturnChanceWithoutAnOffer) {
  struct Case {
    const char* what;
    std::function<void(Game&)> set;
    std::set<int> drawn{7};
    std::set<int> hits{};
  } cases[] = {
      {"no ground matches", [](Game& g) { g.ErrantThrowSaid = 0; }, {}},
      {"the matching ground's chance misses", [](Game&) {}},
      {"the later ground's chance misses too", [](Game& g) { g.ThrownAwaySaid = 0; }, {7, 9}},
      {"offered on a fourth down", [](Game& g) { g.Down = 4; }, {7}, {7}},
      {"offered with a flag on the play", [](Game& g) { g.PenaltyOnPlay = "Y"; }, {7}, {7}},
      {"offered to a side with no challenge left", [](Game& g) { g.ChallengesLeft[2] = 0; }, {7}, {7}},
  };
  for (const Case& c : cases) {
    Classified r;
    r.game = Incomplete();
    r.game.OffenseSide = 2;
    r.game.DefenseSide = 1;
    r.game.ChallengeChance = 77;
    c.set(r.game);
    Draws d;
    d.drawn = c.drawn;
    d.hits = c.hits;
    d.offered = false;
    r.Run(&d);
    EXPECT_EQ(r.game.ChallengeKind, "") << c.what;
    EXPECT_EQ(r.game.ChallengeChance, 77) << c.what;
  }
}

TEST(ClassifyChallenge, OneYardShortOfTheGoalIsAClosePlay) {
  Classified r;
  r.game = Incomplete();
  r.game.YardsToGoal = 7;
  r.game.YardsGained = 6;
  const Draws d{.close = true, .half = 9};
  r.Run(&d);
  EXPECT_EQ(r.game.ChallengeChance, 9);
}

// Makes the play a run (the cases start from a pass).
void MakeRun(Game& g) {
  g.PlayKind = 1;
  g.PassResult = "";
  g.ErrantThrowSaid = 0;
}

// Each case lists the grounds whose play matches (the only ones that draw) and those whose chance
// hits; when a challenge is offered, a close play at the goal line tries the 1-in-2 replacement of
// the overturn chance first.
TEST(ClassifyChallenge, Grounds) {
  struct Case {
    const char* what;
    std::function<void(Game&)> set;
    std::set<int> drawn{};
    std::set<int> hits{};
    std::string kind{};
    int side = 1;  // 1 offence, 2 defence
    int passDepth = 8;
    bool close = false;
    int barely = 10, shortRoll = 10;
  } cases[] = {
      {.what = "lost fumble on a run",
       .set = [&](Game& g) { MakeRun(g), g.FumbleOutcome = "D"; },
       .drawn = {1},
       .hits = {1},
       .kind = kFumbleOffenseLost},
      {.what = "lost fumble on a failed fourth down",
       .set = [&](Game& g) { MakeRun(g), g.FumbleOutcome = "D", g.Down = 4, g.YardsGained = 3; }},
      {.what = "lost fumble that was returned for a score",
       .set = [&](Game& g) { MakeRun(g), g.FumbleOutcome = "D", g.Touchdown = "Y"; },
       .close = true},
      {.what = "lost fumble after a catch",
       .set = [](Game& g) { g.PassResult = "C", g.ErrantThrowSaid = 0, g.FumbleOutcome = "D"; },
       .drawn = {2},
       .hits = {2},
       .kind = kFumbleOffenseLost},
      {.what = "lost fumble on a sack",
       .set = [](Game& g) { g.PassResult = "K", g.ErrantThrowSaid = 0, g.FumbleOutcome = "D"; },
       .drawn = {3},
       .hits = {3},
       .kind = kFumbleSackIncomplete},
      {.what = "barely in the end zone",
       .set = [&](Game& g) { MakeRun(g), g.YardsToGoal = 3, g.YardsGained = 3, g.Touchdown = "Y"; },
       .drawn = {4},
       .hits = {4},
       .kind = kRunBarelyTouchdown,
       .side = 2,
       .close = true,
       .barely = 3},
      {.what = "in the end zone but too far to be close",
       .set = [&](Game& g) { MakeRun(g), g.YardsToGoal = 3, g.YardsGained = 3, g.Touchdown = "Y"; },
       .drawn = {4},
       .hits = {4},
       .close = true,
       .barely = 2},
      {.what = "in the end zone, chance missed",
       .set = [&](Game& g) { MakeRun(g), g.YardsToGoal = 3, g.YardsGained = 3, g.Touchdown = "Y"; },
       .drawn = {4},
       .close = true},
      {.what = "runner in the clear",
       .set = [&](Game& g) { MakeRun(g), g.YardsToGoal = 3, g.YardsGained = 3, g.RunnerInTheClear = "Y"; }},
      {.what = "stopped a yard short",
       .set = [&](Game& g) { MakeRun(g), g.YardsToGoal = 4, g.YardsGained = 3; },
       .drawn = {5},
       .hits = {5},
       .kind = kRunShortOfTouchdown,
       .close = true,
       .shortRoll = 4},
      {.what = "stopped a yard short on a long gain",
       .set = [&](Game& g) { MakeRun(g), g.YardsToGoal = 4, g.YardsGained = 3; },
       .drawn = {5},
       .hits = {5},
       .close = true,
       .shortRoll = 3},
      {.what = "errant throw caught",
       .set = [](Game& g) { g.PassResult = "C", g.YardsGained = 12; },
       .drawn = {6},
       .hits = {6},
       .kind = kCatchTrapped,
       .side = 2},
      {.what = "errant throw ruled incomplete",
       .set = [](Game&) {},
       .drawn = {7},
       .hits = {7},
       .kind = kCatchNotTrapped},
      {.what = "incomplete at the marker",
       .set = [](Game& g) { g.PassDepth = 10; },
       .drawn = {7},
       .hits = {7},
       .kind = kCatchNotTrapped,
       .passDepth = 11},
      {.what = "incomplete but deflected", .set = [](Game& g) { g.PassDeflected = "Y"; }},
      {.what = "incomplete in a network game", .set = [](Game& g) { g.NetHost = "Y"; }},
      {.what = "deep interception",
       .set = [](Game& g) { g.PassResult = "I", g.PassDepth = 11; },
       .drawn = {8},
       .hits = {8},
       .kind = kInterceptionTrapped,
       .passDepth = 11},
      {.what = "short interception",
       .set = [](Game& g) { g.PassResult = "I", g.PassDepth = 10; },
       .passDepth = 10},
      {.what = "deep interception in a network game",
       .set = [](Game& g) { g.PassResult = "I", g.PassDepth = 11, g.NetClient = "Y"; },
       .passDepth = 11},
      {.what = "incomplete, not thrown away",
       .set = [](Game& g) { g.ThrownAwaySaid = 0; },
       .drawn = {7, 9},
       .hits = {9},
       .kind = kPossibleInterception,
       .side = 2},
      {.what = "a later ground replaces an earlier one",
       .set = [](Game& g) { g.ThrownAwaySaid = 0; },
       .drawn = {7, 9},
       .hits = {7, 9},
       .kind = kPossibleInterception,
       .side = 2},
  };
  for (const Case& c : cases) {
    Classified r;
    r.game = Incomplete();
    r.game.OffenseSide = 2;
    r.game.DefenseSide = 1;
    c.set(r.game);
    Draws d;
    d.close = c.close;
    d.drawn = c.drawn;
    d.hits = c.hits;
    d.barelyRoll = c.barely;
    d.shortRoll = c.shortRoll;
    d.offered = !c.kind.empty();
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
    d.offered = false;
    r.Run(&d, Rules(c.challenges));
    EXPECT_EQ(r.game.ChallengeKind, "") << c.what;
  }
  Classified other;  // the other side's empty count does not matter
  other.game = Incomplete();
  other.game.ChallengesLeft[2] = 0;
  other.game.TimeoutsLeft[2] = 0;
  Draws d;
  other.Run(&d);
  EXPECT_EQ(other.game.ChallengeKind, kCatchNotTrapped);
}

// The classification as the rules write it: the overturn chance's base and each replacement drawn
// in turn, then every ground's chance (and distance) drawn whether or not the play matches. Kept
// here to show that drawing only what can matter leaves every outcome's chance as it was.
void ClassifyWithEveryDraw(Game& g, const RulesRecord& rules, Dice& dice) {
  auto roll = [&](int32_t n) { return RollDice(dice, n); };
  auto oneIn = [&](int32_t n) { return roll(n) == 1; };
  g.ChallengeKind.clear();
  g.ChallengingSide = g.OffenseSide;
  if (g.YardsGained == g.YardsToGo || !g.MeasurementResult.empty()) return;
  const bool lateInHalf = (g.Quarter == 2 || g.Quarter >= 4) && g.QuarterClock <= 180;
  const bool booth = lateInHalf && g.Quarter <= 4 && g.QuarterClock <= 120 && g.QuarterClock >= 30;
  if (lateInHalf && !booth) return;
  if (!booth && (g.OffensePace[1] == 1 || g.OffensePace[2] == 1)) return;
  if (g.PassResult == "I" && g.FumbleOutcome != "N") return;
  g.ChallengeChance = roll(50) + roll(50) - 1;
  if (oneIn(3)) g.ChallengeChance = roll(50) + 49;
  if (oneIn(10)) g.ChallengeChance = roll(100);
  if (oneIn(2) && (g.Touchdown == "Y" || g.YardsToGoal - g.YardsGained == 1)) g.ChallengeChance = roll(50);
  g.ChallengeChance = std::min(g.ChallengeChance, 99);
  auto offer = [&](const char* kind, int32_t side) {
    g.ChallengeKind = kind;
    g.ChallengingSide = side;
  };
  const bool run = g.PlayKind == 1;
  const bool pass = g.PlayKind == 2;
  const bool netGame = g.NetHost == "Y" || g.NetClient == "Y";
  const bool lostFumble = g.FumbleOutcome == "D" && g.Touchdown == "N";
  const bool turnoverOnDowns = g.Down == 4 && g.YardsGained < g.YardsToGo;
  if (oneIn(4) && run && lostFumble && !turnoverOnDowns) offer(kFumbleOffenseLost, g.OffenseSide);
  if (oneIn(3) && pass && g.PassResult == "C" && lostFumble && !turnoverOnDowns) {
    offer(kFumbleOffenseLost, g.OffenseSide);
  }
  if (oneIn(3) && pass && g.PassResult == "K" && lostFumble) offer(kFumbleSackIncomplete, g.OffenseSide);
  {
    const bool chance = oneIn(10);
    const int32_t shortRun = roll(10);
    if (chance && run && g.RunnerInTheClear == "N" && g.YardsGained >= g.YardsToGoal &&
        g.FumbleOutcome == "N" && g.YardsGained <= shortRun) {
      offer(kRunBarelyTouchdown, g.DefenseSide);
    }
  }
  {
    const bool chance = oneIn(4);
    const int32_t shortRun = roll(10);
    if (chance && run && g.YardsGained + 1 == g.YardsToGoal && g.FumbleOutcome == "N" &&
        g.YardsGained < shortRun) {
      offer(kRunShortOfTouchdown, g.OffenseSide);
    }
  }
  if (oneIn(5) && g.PassResult == "C" && g.ErrantThrowSaid == 1 && g.FumbleOutcome == "N" &&
      g.Touchdown == "N") {
    offer(kCatchTrapped, g.DefenseSide);
  }
  if (oneIn(5) && !netGame && g.PassResult == "X" && g.BadPassCalled != "Y" && g.PassDeflected != "Y" &&
      g.ErrantThrowSaid == 1) {
    offer(kCatchNotTrapped, g.OffenseSide);
    if (g.PassDepth == g.YardsToGo) g.PassDepth = g.YardsToGo + 1;
  }
  if (oneIn(5) && !netGame && g.PassResult == "I" && g.PassDepth > 10)
    offer(kInterceptionTrapped, g.OffenseSide);
  if (oneIn(100) && !netGame && g.PassResult == "X" && g.ThrownAwaySaid != 1) {
    offer(kPossibleInterception, g.DefenseSide);
  }
  if (g.Safety == "Y" || g.PenaltyOnPlay == "Y") g.ChallengeKind.clear();
  g.BoothReview = booth ? "Y" : "N";
  if (rules.ChallengesPerTeam == 0 || g.PlayStands == "N" || g.Down > 3) g.ChallengeKind.clear();
  const int32_t side = g.ChallengingSide;
  if ((g.ChallengesLeft[side] <= 0 && g.BoothReview == "N") ||
      (g.TimeoutsLeft[side] <= 0 && g.BoothReview != "Y")) {
    g.ChallengeKind.clear();
  }
}

// Over a table of plays where grounds can be offered, the classification and the one above give
// every ground, side, pass depth and booth review alike, and, given each offered ground, every
// overturn chance alike (chi-square of two samples; the chance is compared over as many offers
// from each way, the first ones, since nothing reads it without an offer).
TEST(ClassifyChallenge, DrawsOnlyWhatCanMatterWithTheChancesOfEveryDraw) {
  struct Case {
    const char* what;
    std::function<void(Game&)> set;
  } cases[] = {
      {"errant incomplete, not thrown away, at the marker",
       [](Game& g) { g.ThrownAwaySaid = 0, g.PassDepth = 10; }},
      {"errant catch one yard short of the goal",
       [](Game& g) { g.PassResult = "C", g.YardsToGoal = 13, g.YardsGained = 12; }},
      {"run barely in the end zone",
       [&](Game& g) { MakeRun(g), g.YardsToGoal = 3, g.YardsGained = 3, g.Touchdown = "Y"; }},
      {"run stopped a yard short", [&](Game& g) { MakeRun(g), g.YardsToGoal = 4, g.YardsGained = 3; }},
      {"lost fumble on a run", [&](Game& g) { MakeRun(g), g.FumbleOutcome = "D"; }},
      {"lost fumbles after a catch and on a sack, the defence out of challenges",
       [](Game& g) { g.PassResult = "K", g.FumbleOutcome = "D", g.ChallengesLeft[1] = 0; }},
      {"deep interception reviewed by the booth",
       [](Game& g) { g.PassResult = "I", g.PassDepth = 20, g.Quarter = 4, g.QuarterClock = 100; }},
      {"errant incomplete on fourth down", [](Game& g) { g.Down = 4, g.ThrownAwaySaid = 0; }},
  };
  constexpr int kDraws = 100'000;
  for (const Case& c : cases) {
    std::map<std::string, int> grounds[2];
    std::vector<std::string> offered[2];
    for (int way = 0; way < 2; ++way) {
      RandomDice dice(way == 0 ? 9001 : 9002);
      Game g = Incomplete();
      c.set(g);
      const int32_t passDepth = g.PassDepth;
      for (int i = 0; i < kDraws; ++i) {
        g.PassDepth = passDepth;  // the one input a classification may change
        if (way == 0) {
          ClassifyChallenge(g, Rules(), dice);
        } else {
          ClassifyWithEveryDraw(g, Rules(), dice);
        }
        ++grounds[way][g.ChallengeKind + "/" + std::to_string(g.ChallengingSide) + "/" +
                       std::to_string(g.PassDepth) + "/" + std::string(g.BoothReview)];
        if (!g.ChallengeKind.empty())
          offered[way].push_back(g.ChallengeKind + "/" + std::to_string(g.ChallengeChance));
      }
    }
    std::map<std::string, int> chances[2];
    const size_t offers = std::min(offered[0].size(), offered[1].size());
    for (int way = 0; way < 2; ++way) {
      for (size_t i = 0; i < offers; ++i) ++chances[way][offered[way][i]];
    }
    const ChiSquare ground = CompareSamples(grounds[0], grounds[1]);
    EXPECT_LE(ground.value, ground.limit) << c.what;
    const ChiSquare chance = CompareSamples(chances[0], chances[1]);
    EXPECT_LE(chance.value, chance.limit) << c.what;
  }
}

}  // namespace
}  // namespace huddle
