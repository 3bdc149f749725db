// A year of every career: the shared rules and the steps pinned by scripted draws, the edge cases
// of a place, the trend means over many draws, and a whole league aged on a demo copy.

#include "offseason/aging.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "common/record_io.h"
#include "league/team_load.h"
#include "model/coach_records.h"
#include "support/demo_league_copy.h"
#include "support/fixed_dice.h"

namespace huddle {
namespace {

// One scripted draw: a roll R(n) = v, or (n = 0) a uniform u.
struct Draw {
  double v;
  int n = 0;
};

// Scripts the draws into `dice` (a dice is not copied or moved: it holds the game's stream).
void Script(ScriptedDice& dice, std::initializer_list<Draw> draws) {
  for (const Draw& d : draws) {
    if (d.n == 0)
      dice.Push(d.v);
    else
      dice.PushRoll(static_cast<int>(d.v), d.n);
  }
}

std::vector<uint8_t> Bytes(const StatLine& line) {
  return PackRecord(line);
}

// ---- The shared rules ------------------------------------------------------------------------

TEST(AgingRules, TrendMeansOverManyDraws) {
  RandomDice dice(112);
  constexpr int kDraws = 100000;
  double better = 0, worse = 0;
  for (int i = 0; i < kDraws; ++i) {
    better += TrendAdjusted(1.0, CareerTrend::Better, dice);
    worse += TrendAdjusted(1.0, CareerTrend::Worse, dice);
  }
  EXPECT_NEAR(better / kDraws, 1.047, 0.005);
  EXPECT_NEAR(worse / kDraws, 0.922, 0.005);
  ScriptedDice none;
  EXPECT_EQ(TrendAdjusted(7.5, CareerTrend::None, none), 7.5);
}

TEST(AgingRules, TouchdownRule) {
  const struct {
    double c, a, limit;
    std::initializer_list<Draw> draws;
    double expected;
  } cases[] = {
      // 5 attempts at 3 yards: R(0) = 1 without a draw, and no wobble at 10 or fewer.
      {5, 3, 101, {}, 1},
      {20, 4, 101, {{2, 2}, {1, 2}}, 2},                                // R(0) = 1, wobble 2
      {60, 5, 101, {{2, 3}, {3, 4}, {1, 4}}, 4},                        // R(3), wobble 4
      {60, 1, 101, {{1, 4}, {4, 4}}, 0},                                // below 0 becomes 0
      {120, 15, 101, {{18, 18}, {5, 5}, {1, 5}, {3, 10}, {7, 10}}, 6},  // wobble 5; above 15 redrawn
  };
  for (const auto& c : cases) {
    ScriptedDice dice;
    Script(dice, c.draws);
    EXPECT_EQ(TouchdownRule(c.c, c.a, c.limit, dice), c.expected) << c.c << " x " << c.a;
    EXPECT_EQ(dice.Remaining(), 0u) << c.c << " x " << c.a;
  }
}

TEST(AgingRules, LongRule) {
  const struct {
    double v;
    int k;
    CareerTrend trend;
    std::initializer_list<Draw> draws;
    double expected;
  } cases[] = {
      {60, 20, CareerTrend::None, {{10, 25}, {20, 25}}, 79},
      {60, 20, CareerTrend::None, {{25, 25}, {25, 25}, {3, 20}}, 82},  // above 80: 79 + R(20)
      {40, 20, CareerTrend::Better, {{5, 20}, {2, 20}, {1, 3}, {7, 20}}, 50},
      {40, 10, CareerTrend::Better, {{5, 20}, {2, 20}, {2, 3}}, 43},
      {20, 10, CareerTrend::None, {{1, 10}, {10, 10}}, 11},
      {5, 20, CareerTrend::Worse, {{1, 5}, {5, 5}, {1, 3}, {4, 10}}, 0},  // below 0 becomes 0
  };
  for (const auto& c : cases) {
    ScriptedDice dice;
    Script(dice, c.draws);
    EXPECT_EQ(LongRule(c.v, c.k, c.trend, dice), c.expected) << c.v;
    EXPECT_EQ(dice.Remaining(), 0u) << c.v;
  }
}

TEST(AgingRules, ReturnTouchdownsAndTheReturnersLong) {
  const struct {
    double x, n, k, long0;
    std::initializer_list<Draw> draws;
    double expected, long1;
  } cases[] = {
      {0, 30, 25, 75, {{7, 30}}, 0, 68},  // no touchdown: a long above 70 loses R(30)
      {0, 30, 25, 70, {}, 0, 70},
      // x = 1 kept by the first draws, raised to 2 by a fast, lucky season over 25 returns.
      {1, 30, 30, 40, {{2, 5}, {1, 10}, {1, 2}, {1, 2}, {1, 15}, {1, 10}, {1, 15}, {2, 10}, {5, 15}}, 2, 95},
      // One time in 5 the touchdowns go; every later draw is still made.
      {1,
       30,
       30,
       75,
       {{1, 5}, {1, 10}, {1, 2}, {1, 2}, {15, 15}, {2, 10}, {15, 15}, {2, 10}, {4, 30}},
       0,
       71},
      // A slow returner loses his touchdown on a coin.
      {2, 30, 12, 30, {{2, 5}, {5, 10}, {1, 2}, {2, 2}, {1, 15}, {1, 10}, {1, 15}, {1, 10}}, 0, 30},
  };
  for (const auto& c : cases) {
    ScriptedDice dice;
    Script(dice, c.draws);
    AgingYear y{dice};
    double longest = c.long0;
    EXPECT_EQ(ReturnTouchdowns(y, c.x, c.n, c.k, longest), c.expected) << c.x << " " << c.long0;
    EXPECT_EQ(longest, c.long1) << c.x << " " << c.long0;
    EXPECT_EQ(dice.Remaining(), 0u) << c.x << " " << c.long0;
  }
}

// ---- The steps of one place ----------------------------------------------------------------------

TEST(AgingSteps, AgeRisesByOneAndTeenagersBecomeTwentyTwo) {
  const struct { int before, after; } cases[] = {{18, 22}, {19, 20}, {0, 22}, {30, 31}, {255, 255}};
  for (const auto& c : cases) {
    test::FixedDice dice(0.5);
    AgingYear y{dice};
    PlayerRecord p;
    p.Age = static_cast<uint8_t>(c.before);
    StatLine line;
    AgeAndGames(y, p, line);
    EXPECT_EQ(p.Age, c.after) << c.before;
  }
}

TEST(AgingSteps, GamesFollowTheDurabilityOfTheSeason) {
  // Age 27, durability 4: no rise (27 is neither below 23 + R(3) nor above 30 + R(3)), wobble
  // +1 - 1, kept one time in 3, no injury-prone season; 13 + R(3) games.
  ScriptedDice dice;
  Script(dice, {{1, 3}, {1, 3}, {1, 2}, {1, 2}, {2, 3}, {5, 5}, {2, 40}, {2, 3}});
  AgingYear y{dice};
  PlayerRecord p;
  p.Age = 26;
  p.Durability = 4;
  StatLine line;
  line.Games = 4;
  AgeAndGames(y, p, line);
  EXPECT_EQ(line.Games, 15);
  EXPECT_EQ(y.games, 15);
  EXPECT_EQ(y.oldGames, 8);  // old games, but at least 8
  EXPECT_EQ(p.Durability, 4);
  EXPECT_EQ(dice.Remaining(), 0u);

  // A young player's durability rises and is stored one time in 3; then R(40) = 1 with d below
  // R(5) makes this one season an R(2) season.
  ScriptedDice young;
  Script(young, {{1, 3}, {1, 3}, {1, 3}, {5, 5}, {1, 40}, {1, 2}, {2, 3}});
  AgingYear y2{young};
  p.Age = 21;
  p.Durability = 3;
  AgeAndGames(y2, p, line);
  EXPECT_EQ(p.Durability, 4);
  EXPECT_EQ(line.Games, 7);  // 5 + R(3)
  EXPECT_EQ(young.Remaining(), 0u);
}

TEST(AgingSteps, EmptyPlaceBecomesTwentyTwoWithSixToElevenGames) {
  std::set<int> games;
  int durable = 0;
  constexpr int kPlaces = 3000;
  for (int seed = 1; seed <= kPlaces; ++seed) {
    RandomDice dice(static_cast<uint64_t>(seed));
    PlayerRecord p;
    StatLine line;
    AgePlayer(p, line, dice);
    EXPECT_EQ(p.Age, 22);
    EXPECT_EQ(p.Team, 0);
    EXPECT_TRUE(p.Durability == 0 || p.Durability == 1) << int{p.Durability};
    durable += p.Durability;
    games.insert(line.Games);
    line.Games = 0;
    EXPECT_EQ(Bytes(line), Bytes(StatLine{})) << seed;
  }
  EXPECT_EQ(games, (std::set<int>{6, 7, 8, 9, 10, 11}));
  EXPECT_NEAR(durable / double(kPlaces), 1.0 / 3, 0.04);
}

TEST(AgingSteps, LineOfZerosChangesOnlyItsGames) {
  for (const char* position : {"RB", "QB", "WR", "G", "K"}) {
    for (int seed = 1; seed <= 200; ++seed) {
      RandomDice dice(static_cast<uint64_t>(seed));
      PlayerRecord p;
      p.Age = 27;
      p.Durability = 3;
      p.OffensePosition = position;
      StatLine line;
      line.Games = 16;
      line.BaseYear = 156;
      AgePlayer(p, line, dice);
      StatLine expected;
      expected.BaseYear = 156;
      expected.Games = line.Games;
      EXPECT_EQ(Bytes(line), Bytes(expected)) << position << " " << seed;
    }
  }
}

TEST(AgingSteps, PasserWithoutACompletionKeepsHisPassingFigures) {
  for (int seed = 1; seed <= 200; ++seed) {
    RandomDice dice(static_cast<uint64_t>(seed));
    PlayerRecord p;
    p.Age = 25;
    p.Durability = 3;
    p.OffensePosition = "QB";
    StatLine line;
    line.Games = 10;
    line.PassAttempts = 12;
    line.PassInterceptions = 3;
    line.TimesSacked = 4;
    line.PassLong = 0;
    AgePlayer(p, line, dice);
    EXPECT_EQ(line.PassAttempts, 12);
    EXPECT_EQ(line.Completions, 0);
    EXPECT_EQ(line.PassYards, 0);
    EXPECT_EQ(line.PassInterceptions, 3);
    EXPECT_EQ(line.PassTouchdowns, 0);
    EXPECT_EQ(line.TimesSacked, 4);
  }
}

// Rushing counts between two bands, or on the edge of none, are stored as they are (rounded).
TEST(AgingSteps, RushingAttemptsBetweenTheBandsKeepTheirValue) {
  const struct {
    int oldAttempts;
    double games, oldGames;
    int attempts;
    Draw touchdownDraw;
    int touchdownWobble;
  } cases[] = {
      {99, 8, 16, 50, {1, 2}, 2},      // 49.5, rounded to the even 50
      {300, 16, 16, 300, {6, 12}, 5},  // exactly 300: neither above 300 nor 50 to 299
  };
  for (const auto& c : cases) {
    StatLine line;
    line.RushAttempts = static_cast<int16_t>(c.oldAttempts);
    line.RushYards = static_cast<int16_t>(4 * c.oldAttempts);  // 4.0 a carry
    line.RushLong = 20;
    ScriptedDice dice;
    Script(dice, {{0.5},
                                {0.5},     // average + U - U
                                {2, 10},   // no second jitter
                                {1, 3},    // enough old attempts
                                {30, 30},  // not below R(30)
                                {1, 50},   // average not below 3.5
                                {5, 10},   // long: wobble 10
                                {5, 10},
                                c.touchdownDraw,  // touchdowns: R(Int(c x 4 / 100))
                                {1, c.touchdownWobble},
                                {1, c.touchdownWobble}});
    AgingYear y{dice};
    y.games = c.games;
    y.oldGames = c.oldGames;
    y.position = "WR";
    AgeRushing(y, line);
    EXPECT_EQ(line.RushAttempts, c.attempts) << c.oldAttempts;
    EXPECT_EQ(line.RushYards, 4 * c.attempts) << c.oldAttempts;
    EXPECT_EQ(line.RushLong, 20) << c.oldAttempts;
    EXPECT_EQ(line.RushTouchdowns, static_cast<int>(c.touchdownDraw.v)) << c.oldAttempts;
    EXPECT_EQ(dice.Remaining(), 0u) << c.oldAttempts;
  }
}

// The passing rates over the new attempts: none left gives 0 touchdowns, interceptions and
// sacks, never a division by zero.
TEST(AgingSteps, NoNewPassAttemptsLeaveNoTouchdowns) {
  StatLine line;
  line.PassAttempts = 10;
  line.Completions = 5;
  line.PassYards = 50;
  line.PassTouchdowns = 4;
  line.PassInterceptions = 2;
  line.TimesSacked = 3;
  ScriptedDice dice;
  Script(dice, {{0.5},   {0.5},  {2, 10},          // 10 yards a completion
                              {1, 50},                           // no trend, not a passer
                              {1, 5},  {1, 5}, {1, 4},           // 5 attempts: small count, then 0
                              {0.5},   {0.5},  {1, 10},          // completion rate
                              {0.5},   {0.5},  {10, 10}, {0.3},  // interceptions: U / 6
                              {0.5},   {0.5},  {1, 10},          // touchdowns
                              {0.5},   {0.5},  {1, 10}});        // times sacked
  AgingYear y{dice};
  y.games = 8;
  y.oldGames = 16;
  y.position = "RB";
  AgePassing(y, line);
  EXPECT_EQ(line.PassAttempts, 0);
  EXPECT_EQ(line.Completions, 0);
  EXPECT_EQ(line.PassYards, 0);
  EXPECT_EQ(line.PassTouchdowns, 0);
  EXPECT_EQ(line.PassInterceptions, 0);
  EXPECT_EQ(line.TimesSacked, 0);
  EXPECT_EQ(dice.Remaining(), 0u);
}

TEST(AgingSteps, PuntsReturnedWithoutPuntsLeaveThePuntingLine) {
  StatLine line;
  line.PuntReturnsAllowed = 5;
  line.PuntReturnYardsAllowed = 40;
  line.PuntLong = 50;
  const StatLine before = line;
  ScriptedDice none;
  AgingYear y{none};
  y.games = 16;
  y.oldGames = 16;
  AgePunting(y, line);
  EXPECT_EQ(Bytes(line), Bytes(before));
}

TEST(AgingSteps, DefensiveRatingsByPosition) {
  const struct {
    const char* position;
    int run, rush, cover, sacks;
    std::initializer_list<Draw> draws;
    int run1, rush1, cover1;
  } cases[] = {
      {"DE", 3, 2, 0, 9, {{5, 10}}, 2, 3, 0},   // pass rush Int(9 / 3 + 0.5)
      {"DL", 1, 1, 1, 12, {{2, 10}}, 1, 2, 0},  // t 2 -> 3: the pass rush is held to 2
      {"LB", 3, 1, 1, 3, {{5, 10}, {2, 2}}, 2, 1, 2},
      {"CB", 1, 1, 5, 0, {{1, 10}}, 0, 0, 8},
      {"S", 1, 0, 5, 0, {{5, 10}}, 1, 0, 5},
      {"K", 1, 2, 3, 0, {{5, 10}}, 1, 2, 3},  // any other position: no change
  };
  for (const auto& c : cases) {
    PlayerRecord p;
    p.DefensePosition = c.position;
    p.BaseRunDefense = static_cast<uint8_t>(c.run);
    p.BasePassRush = static_cast<uint8_t>(c.rush);
    p.BasePassDefense = static_cast<uint8_t>(c.cover);
    StatLine line;
    line.Sacks = static_cast<uint8_t>(c.sacks);
    ScriptedDice dice;
    Script(dice, c.draws);
    AgingYear y{dice};
    y.games = 16;
    AgeDefensiveRatings(y, p, line);
    EXPECT_EQ(p.BaseRunDefense, c.run1) << c.position;
    EXPECT_EQ(p.BasePassRush, c.rush1) << c.position;
    EXPECT_EQ(p.BasePassDefense, c.cover1) << c.position;
    EXPECT_EQ(dice.Remaining(), 0u) << c.position;
  }
}

// Each table below is worked from the rules by hand: the draws in the order the rules make them,
// and what the figures become.

TEST(AgingSteps, TheTrendDraw) {
  const struct {
    int age;
    std::initializer_list<Draw> draws;
    CareerTrend trend;
  } cases[] = {
      {30, {{1, 7}}, CareerTrend::Better},
      {22, {{2, 7}}, CareerTrend::Worse},
      {22, {{3, 7}}, CareerTrend::None},
      {22, {{4, 7}}, CareerTrend::None},
      {30, {{5, 7}}, CareerTrend::None},
      {24, {{6, 7}, {1, 6}}, CareerTrend::Better},          // 24 below 25 + 1
      {30, {{7, 7}, {6, 6}}, CareerTrend::Better},          // 30 below 25 + 6
      {30, {{6, 7}, {1, 6}, {1, 6}}, CareerTrend::Worse},   // not below 26; above 28 + 1
      {30, {{7, 7}, {2, 6}, {2, 6}}, CareerTrend::None},    // not below 27, not above 30
      {26, {{6, 7}, {1, 6}, {6, 6}}, CareerTrend::None},    // not below 26, not above 34
  };
  for (const auto& c : cases) {
    ScriptedDice dice;
    Script(dice, c.draws);
    AgingYear y{dice};
    EXPECT_EQ(DrawTrend(y, c.age), c.trend) << c.age << " " << c.draws.begin()->v;
    EXPECT_EQ(dice.Remaining(), 0u) << c.age << " " << c.draws.begin()->v;
  }
}

TEST(AgingSteps, Receiving) {
  const struct {
    const char* what;
    CareerTrend trend;
    const char* position;
    double games, oldGames;
    int receptions, yards, longest, touchdowns;
    std::initializer_list<Draw> draws;
    int receptions1, yards1, long1, touchdowns1;
  } cases[] = {
      // 12 a catch; no trend: 40 not below R(20) = 20 nor R(10) = 10; 30 to 79: wobble 20 gives
      // 50 and 600 yards; long 30 wobbled by 10 to 35; touchdowns R(Int(50 x 12 / 100)) = 3,
      // wobble 2 (50 is not above 50) to 4.
      {"no trend",
       CareerTrend::None, "WR", 16, 16, 40, 480, 30, 4,
       {{0.5}, {0.5}, {2, 10}, {1, 3}, {20, 20}, {10, 10}, {15, 20}, {5, 20}, {7, 10}, {2, 10},
        {3, 6}, {2, 2}, {1, 2}},
       50, 600, 35, 4},
      // 12 a catch, + 2 x 0.25 = 12.5; 5 catches trend-adjusted to 5.23 fall below R(20) = 10:
      // a receiver gets R(60) = 30, wobbled by 20 to 20 and 250 yards; long 12 wobbled to 12,
      // one time in 3 + R(10) = 4; touchdowns R(Int(20 x 12.5 / 100)) = R(2) = 2, wobble 2.
      {"better, few catches",
       CareerTrend::Better, "WR", 16, 16, 5, 60, 12, 0,
       {{0.5}, {0.5}, {2, 10}, {3, 3}, {0.25}, {0.5}, {0.5}, {10, 20}, {30, 60}, {5, 10}, {1, 20},
        {11, 20}, {3, 10}, {3, 10}, {1, 3}, {4, 10}, {2, 2}, {1, 2}, {1, 2}},
       20, 250, 16, 2},
      // 10 a catch - 2 x 0.5 = 9; 100 catches x 13 / 16 = 81.25, unchanged by U1 = U2 = 0; the
      // R(10) is drawn for a tight end too; 80 and above: R(30) + 80 = 82 and 738 yards; long 60:
      // R(25) + R(25) + 49 = 51, not lowered; touchdowns R(7) = 5, wobble 5 from 81 catches on.
      {"worse, many catches",
       CareerTrend::Worse, "TE", 13, 16, 100, 1000, 60, 8,
       {{0.5}, {0.5}, {2, 10}, {1, 3}, {0.5}, {0}, {0}, {10, 10}, {2, 30}, {1, 25}, {1, 25}, {2, 3},
        {5, 7}, {3, 5}, {1, 5}},
       82, 738, 51, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StatLine line;
    line.Receptions = static_cast<uint8_t>(c.receptions);
    line.ReceivingYards = static_cast<int16_t>(c.yards);
    line.ReceivingLong = static_cast<int16_t>(c.longest);
    line.ReceivingTouchdowns = static_cast<uint8_t>(c.touchdowns);
    ScriptedDice dice;
    Script(dice, c.draws);
    AgingYear y{dice};
    y.trend = c.trend;
    y.games = c.games;
    y.oldGames = c.oldGames;
    y.position = c.position;
    AgeReceiving(y, line);
    EXPECT_EQ(line.Receptions, c.receptions1);
    EXPECT_EQ(line.ReceivingYards, c.yards1);
    EXPECT_EQ(line.ReceivingLong, c.long1);
    EXPECT_EQ(line.ReceivingTouchdowns, c.touchdowns1);
    EXPECT_EQ(dice.Remaining(), 0u);
  }
}

TEST(AgingSteps, KickAndPuntReturns) {
  struct Returns {
    int returns, yards, longest, touchdowns, fairCatches;
  };
  const struct {
    const char* what;
    bool punts;
    CareerTrend trend;
    Returns before;
    std::initializer_list<Draw> draws;
    Returns after;
  } cases[] = {
      // Kick returns at 23: 30 returns wobbled by 15 to 36 and 828 yards; long 45 wobbled by 20
      // to 35; no old touchdown, so the touchdown rule draws nothing.
      {"kick returns, no trend", false, CareerTrend::None, {30, 690, 45, 0, 0},
       {{0.5}, {0.5}, {2, 5}, {3, 3}, {10, 15}, {4, 15}, {5, 20}, {15, 20}},
       {36, 828, 35, 0, 0}},
      // 30 a return + 7 x 0.5 = 33.5; 40 returns trend-adjusted to 41.875, wobbled by 1 - 1,
      // stored 42 and 1407 yards; long 98: R(25) + R(25) + 49 = 99, above 80: 79 + R(20) = 89;
      // the touchdown kept by the first draws and raised to 2 (33.5 above 21, R(10) = 1, 42
      // returns), not to 3 (33.5 not above 40); a touchdown makes the long 90 + R(15) = 93.
      {"kick returns, better", false, CareerTrend::Better, {40, 1200, 98, 1, 0},
       {{0.5}, {0.5}, {3, 5}, {1, 3}, {0.5}, {0.5}, {0.5}, {1, 15}, {1, 15}, {25, 25}, {25, 25}, {2, 3},
        {10, 20}, {2, 5}, {10, 10}, {1, 2}, {2, 2}, {1, 15}, {1, 10}, {15, 15}, {5, 10}, {3, 15}},
       {42, 1407, 93, 2, 0}},
      // Punt returns at 10, jittered twice, - 3 x 0.5 = 8.5; 25 returns wobbled by 10 to 30 and
      // 255 yards; long 75: R(25) + R(25) + 49 = 71, one time in 3 - R(10) = 67; fair catches
      // R(rounded(30 x 0.125)) = R(4) = 2.
      {"punt returns, worse", true, CareerTrend::Worse, {25, 250, 75, 0, 9},
       {{0.5}, {0.5}, {1, 5}, {0.5}, {0.5}, {2, 3}, {0.5}, {0}, {0}, {6, 10}, {1, 10}, {10, 25},
        {12, 25}, {1, 3}, {4, 10}, {0.5}, {0.5}, {0.5}, {2, 4}},
       {30, 255, 67, 0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StatLine line;
    if (c.punts) {
      line.PuntReturns = static_cast<int16_t>(c.before.returns);
      line.PuntReturnYards = static_cast<int16_t>(c.before.yards);
      line.PuntReturnLong = static_cast<int16_t>(c.before.longest);
      line.PuntReturnTouchdowns = static_cast<uint8_t>(c.before.touchdowns);
      line.FairCatches = static_cast<uint8_t>(c.before.fairCatches);
    } else {
      line.KickReturns = static_cast<uint8_t>(c.before.returns);
      line.KickReturnYards = static_cast<int16_t>(c.before.yards);
      line.KickReturnLong = static_cast<int16_t>(c.before.longest);
      line.KickReturnTouchdowns = static_cast<uint8_t>(c.before.touchdowns);
    }
    ScriptedDice dice;
    Script(dice, c.draws);
    AgingYear y{dice};
    y.trend = c.trend;
    y.games = 16;
    y.oldGames = 16;
    y.position = "WR";
    if (c.punts) {
      AgePuntReturns(y, line);
      EXPECT_EQ(line.PuntReturns, c.after.returns);
      EXPECT_EQ(line.PuntReturnYards, c.after.yards);
      EXPECT_EQ(line.PuntReturnLong, c.after.longest);
      EXPECT_EQ(line.PuntReturnTouchdowns, c.after.touchdowns);
      EXPECT_EQ(line.FairCatches, c.after.fairCatches);
    } else {
      AgeKickReturns(y, line);
      EXPECT_EQ(line.KickReturns, c.after.returns);
      EXPECT_EQ(line.KickReturnYards, c.after.yards);
      EXPECT_EQ(line.KickReturnLong, c.after.longest);
      EXPECT_EQ(line.KickReturnTouchdowns, c.after.touchdowns);
    }
    EXPECT_EQ(dice.Remaining(), 0u);
  }
}

TEST(AgingSteps, BlockingRatings) {
  const struct {
    const char* what;
    const char* position;
    CareerTrend trend;
    double games;
    int run, pass;
    std::initializer_list<Draw> draws;
    int run1, pass1;
  } cases[] = {
      // (6 + 4) / 2 = 5, no wobble; one time in 5 R(4) = 3 raises the run block.
      {"guard, no trend", "G", CareerTrend::None, 16, 6, 4, {{2, 10}, {1, 5}, {3, 4}}, 6, 5},
      // 8 wobbled to 9, + R(2) = 11, one time in 10 + R(3) = 14; above 6 in 10 games: 6.
      {"tackle, better, short season", "T", CareerTrend::Better, 10, 8, 8,
       {{1, 10}, {2, 2}, {1, 2}, {2, 2}, {1, 10}, {3, 3}, {2, 5}}, 6, 6},
      // (4 + 3) / 2 = 3.5 - R(2) = 1.5, held to 3.
      {"center, worse", "C-G", CareerTrend::Worse, 16, 4, 3, {{5, 10}, {2, 2}, {3, 10}, {2, 5}}, 3, 3},
      // 9 + R(2) = 10 at the top: one time in 5 nothing changes at 10.
      {"lineman at the top", "OL", CareerTrend::Better, 16, 9, 9, {{2, 10}, {1, 2}, {2, 10}, {1, 5}}, 10, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord p;
    p.OffensePosition = c.position;
    p.BaseRunBlock = static_cast<uint8_t>(c.run);
    p.BasePassBlock = static_cast<uint8_t>(c.pass);
    ScriptedDice dice;
    Script(dice, c.draws);
    AgingYear y{dice};
    y.trend = c.trend;
    y.games = c.games;
    y.position = c.position;
    AgeBlockingRatings(y, p);
    EXPECT_EQ(p.BaseRunBlock, c.run1);
    EXPECT_EQ(p.BasePassBlock, c.pass1);
    EXPECT_EQ(dice.Remaining(), 0u);
  }
}

TEST(AgingSteps, DefensiveCounts) {
  struct Counts {
    int sacks, stuffs, stuffYards, deflections, hurries, tackles;
  };
  const struct {
    const char* what;
    CareerTrend trend;
    double games;
    Counts before;
    std::initializer_list<Draw> draws;
    Counts after;
  } cases[] = {
      // Sacks 12 wobbled by 5 to 15; stuffs 4 wobbled by 3 to 6, then by 3 to 5 (stuff yards
      // twice that); deflections 8 wobbled by 3 twice to 10; one hurry is not above 1: none;
      // tackles 60 wobbled by 25 to 75.
      {"no trend", CareerTrend::None, 16, {12, 4, 9, 8, 1, 60},
       {{4, 5}, {1, 5}, {3, 3}, {1, 3}, {1, 3}, {2, 3}, {2, 3}, {2, 3}, {3, 3}, {1, 3}, {20, 25}, {5, 25}},
       {15, 5, 10, 10, 0, 75}},
      // Half a season: 2 sacks to 1, trend-adjusted to 1.05: R(5) = 3; no stuffs or deflections;
      // 4 hurries to 2 (not above 2, no wobble), above 1: R(5) = 5; 120 tackles to 60, wobbled
      // by 25 to 36.
      {"better, half a season", CareerTrend::Better, 8, {2, 0, 7, 0, 4, 120},
       {{0.5}, {0.5}, {3, 5}, {0}, {0}, {5, 5}, {0}, {0}, {1, 25}, {25, 25}},
       {3, 0, 7, 0, 5, 36}},
      // Every count at most 5 after its wobbles: the tiny-count rule draws each anew (3
      // deflections wobbled by 3 to 5, not above 5: R(5) = 4; two hurries are above 1).
      {"small counts, worse", CareerTrend::Worse, 16, {3, 1, 2, 3, 2, 8},
       {{0}, {0}, {1, 5}, {0}, {0}, {2, 5}, {3, 3}, {1, 3}, {0}, {0}, {4, 5}, {0}, {0}, {1, 5}, {0}, {0},
        {5, 5}},
       {1, 2, 4, 4, 1, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StatLine line;
    line.Sacks = static_cast<uint8_t>(c.before.sacks);
    line.Stuffs = static_cast<uint8_t>(c.before.stuffs);
    line.StuffYards = static_cast<int16_t>(c.before.stuffYards);
    line.PassesDefended = static_cast<uint8_t>(c.before.deflections);
    line.Hurries = static_cast<uint8_t>(c.before.hurries);
    line.Tackles = static_cast<uint8_t>(c.before.tackles);
    ScriptedDice dice;
    Script(dice, c.draws);
    AgingYear y{dice};
    y.trend = c.trend;
    y.games = c.games;
    y.oldGames = 16;
    AgeDefensiveCounts(y, line);
    EXPECT_EQ(line.Sacks, c.after.sacks);
    EXPECT_EQ(line.Stuffs, c.after.stuffs);
    EXPECT_EQ(line.StuffYards, c.after.stuffYards);
    EXPECT_EQ(line.PassesDefended, c.after.deflections);
    EXPECT_EQ(line.Hurries, c.after.hurries);
    EXPECT_EQ(line.Tackles, c.after.tackles);
    EXPECT_EQ(dice.Remaining(), 0u);
  }
}

TEST(AgingSteps, Interceptions) {
  struct Picks {
    int count, yards, longest, touchdowns;
  };
  const struct {
    const char* what;
    CareerTrend trend;
    Picks before;
    std::initializer_list<Draw> draws;
    Picks after;
  } cases[] = {
      // c = 20 above R(15) + 5 = 15: R(40) + U = 12.5; 6 wobbled by 3 to 8, above 5 by 4 to 5;
      // 62 yards; long 25 + R(25) = 35; one touchdown per 50 yards.
      {"a ball hawk", CareerTrend::None, {6, 120, 40, 0},
       {{10, 15}, {12, 40}, {0.5}, {2, 2}, {1, 10}, {2, 30}, {3, 3}, {1, 3}, {1, 4}, {4, 4}, {10, 25}},
       {5, 62, 35, 1}},
      // c = 3: R(5) = 4; one time in 30 R(75) = 60; one pick: R(3) = 2; 120 yards; long
      // 120 + R(120) = 121 above 50: R(50) + 50 = 80.
      {"one time in 30", CareerTrend::Worse, {1, 3, 3, 0},
       {{1, 15}, {4, 5}, {2, 2}, {1, 10}, {1, 30}, {60, 75}, {0}, {0}, {2, 3}, {1, 120}, {30, 50}},
       {2, 120, 80, 2}},
      // c = R(5) = 1 below R(2) = 2 with R(10) = 1: no return yards; the long R(0) = 1 is held to
      // the 0 yards.
      {"no return", CareerTrend::None, {2, 10, 8, 1},
       {{1, 15}, {1, 5}, {2, 2}, {1, 10}, {5, 30}, {1, 3}},
       {1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StatLine line;
    line.Interceptions = static_cast<uint8_t>(c.before.count);
    line.InterceptionYards = static_cast<int16_t>(c.before.yards);
    line.InterceptionLong = static_cast<int16_t>(c.before.longest);
    line.InterceptionTouchdowns = static_cast<uint8_t>(c.before.touchdowns);
    ScriptedDice dice;
    Script(dice, c.draws);
    AgingYear y{dice};
    y.trend = c.trend;
    y.games = 16;
    y.oldGames = 16;
    AgeInterceptions(y, line);
    EXPECT_EQ(line.Interceptions, c.after.count);
    EXPECT_EQ(line.InterceptionYards, c.after.yards);
    EXPECT_EQ(line.InterceptionLong, c.after.longest);
    EXPECT_EQ(line.InterceptionTouchdowns, c.after.touchdowns);
    EXPECT_EQ(dice.Remaining(), 0u);
  }
}

// ---- A whole league ----------------------------------------------------------------------------

class AgingLeague : public test::DemoLeagueCopy {};

TEST_F(AgingLeague, EveryClubMovesOnAYearWithItsCoachByteCleared) {
  const TeamTransfer first{teams[0], 1, true};
  LoadTeam(s, first);
  s.slots.SlotCoaches[1].CoachFlag = 1;
  SaveTeam(s, first);
  std::vector<int> ages;
  for (size_t p = 1; p <= static_cast<size_t>(kRosterPlayers); ++p)
    ages.push_back(s.slots.SlotPlayers[1][p].Age);

  AgePlayers(s);
  for (int team : teams) {
    LoadTeam(s, TeamTransfer{team, 1, true});
    EXPECT_EQ(s.slots.SlotTeams[1].SeasonYear, demo::kDemoSeason + 1) << team;
    EXPECT_EQ(s.slots.SlotCoaches[1].CoachFlag, 0) << team;
  }
  LoadTeam(s, first);
  for (size_t p = 1; p <= static_cast<size_t>(kRosterPlayers); ++p) {
    const int before = ages[p - 1];
    EXPECT_EQ(s.slots.SlotPlayers[1][p].Age, before + 1 < 20 ? 22 : before + 1) << p;
  }
}

}  // namespace
}  // namespace huddle
