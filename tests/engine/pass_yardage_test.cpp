#include "engine/pass_yardage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "engine/pass_result.h"
#include "pass_fixture.h"

namespace huddle {
namespace {

using test::Draw;
using test::FormulaFixture;
using test::kPasser;
using test::kReceiver;
using test::MakePassFixture;

int32_t Yardage(FormulaFixture& f, double average = 10, double longest = 45) {
  FormulaContext c = f.Context();
  return PassYardageFormula(c, average, longest);
}

// The expected gain of an estimate (no draw).
double Estimate(FormulaFixture& f, double average = 10, double longest = 45) {
  f.game.EstimateMode = 1;
  EXPECT_EQ(Yardage(f, average, longest), 0);
  EXPECT_EQ(f.dice.Remaining(), 0u);
  return f.game.EstimatedYardsPerCatch;
}

// The fixture's level L for a call of depth class k / 5: the passer's base 10 x 1.11 and the
// zone weight of an absent cover man, 0.2 x 5 x 0.09 x k.
double Level(int depthClass) {
  return 11.1 + 0.09 * depthClass / 5.0;
}

// The draws of a real medium pass at midfield that cannot score, to the end: the short-spread
// branch of the gain with z1 = z2, no ladder and the receiver not kept in to block. `z` is the
// rounding draw of the gain; `correction` the real-and-league correction's two draws when it is
// made. A team without a record rolls no parity dice, a defence without rates no history die, a
// reach within 51 yards no long-gain cut, a modern season far from the goal no old-time scoring
// and a medium pass no short-pass nudge.
std::vector<Draw> MidfieldDraws(double z, std::vector<Draw> correction = {}) {
  std::vector<Draw> draws = std::move(correction);
  std::vector<Draw> rest = {{100, 100},                        // touchdown roll
                            {2, 20},    {0.5},      {0.5},     // the usual spread
                            {z},        {200, 200}, {2, 2}};   // rounding, ladder, blocker
  draws.insert(draws.end(), rest.begin(), rest.end());
  return draws;
}

// ---- A: the passer's base -------------------------------------------------------------------

TEST(PassYardageFormula, EraRunShareBonusOfThePassersBase) {
  struct Case {
    int rushes;  // of 100 plays, no sacks: the run share in per cent
    double bonus;
  };
  const std::vector<Case> cases = {
      {25, 0.8},  {30, 0.75}, {40, 0.25}, {42, 0.15}, {43, 0}, {48, 0},
      {49, 0.51}, {55, 0.33}, {65, 0.03}, {66, 0},    {80, 0},
  };
  auto base = MakePassFixture();
  const double none = Estimate(*base);
  for (const Case& k : cases) {
    auto f = MakePassFixture();
    f->tables.EraRushAttempts(1, 2006) = k.rushes;
    f->tables.EraPassAttempts(1, 2006) = 100 - k.rushes;
    // A medium pass gains 1.15 x L; the base enters L once.
    EXPECT_NEAR(Estimate(*f) - none, 1.15 * k.bonus, 1e-9) << k.rushes;
    EXPECT_NEAR(f->game.RunSharePct, k.rushes, 1e-9);
  }
}

TEST(PassYardageFormula, HeavyUsePassersLoseSomeOfTheirBase) {
  struct Case {
    int attempts;
    double cut;
  };
  auto base = MakePassFixture();
  const double none = Estimate(*base);
  for (const Case& k : {Case{299, 0}, Case{300, 0.2}, Case{499, 0.4}, Case{500, 0.6}}) {
    auto f = MakePassFixture();
    f->Real(1, kPasser).PassAttempts = static_cast<int16_t>(k.attempts);
    EXPECT_NEAR(none - Estimate(*f), 1.15 * k.cut, 1e-9) << k.attempts;
  }
  // A base below 5 yards a catch counts as 5.
  auto low = MakePassFixture();
  auto five = MakePassFixture();
  EXPECT_DOUBLE_EQ(Estimate(*low, 2), Estimate(*five, 5));
}

// ---- D: the expected gain by call -------------------------------------------------------------

TEST(PassYardageFormula, ExpectedGainByCall) {
  const double u = 12;  // 600 yards on 50 catches, era 12.5 against 12.5
  struct Case {
    const char* call;
    int depthClass;
    double expected;
  };
  // An estimate of a short or medium pass without a route shows 0.2 yards less; a screen to a
  // receiver outside a back's slot is half a yard easier; a flea flicker against a basic defence
  // keeps 0.9 of its gain.
  const std::vector<Case> cases = {
      {"SCREEN", 2, std::min(std::max(0.55 * (Level(2) + 0.5) + (u - 9) / 10.5, 3.0), 0.9 * u)},
      {"SHORT", 3, 0.71 * Level(3) + (u - 9) / 5 - 0.2},
      {"MEDIUM", 5, 1.15 * Level(5) + (u - 13) / 3 - 0.2},
      {"LONG", 7, 2.4 * Level(7) + (u - 14.5)},
      {"SECONDARY", 5, 0.65 * Level(5) + (u - 11) / 6},
      {"REVERSEFLEAFLKR", 5, 0.9 * std::min(2.7 * Level(5) + (u - 14.5), 2 * u)},
      {"BOMB", 8, std::min(4.1 * Level(8) + (u - 15) / 0.75, 3.5 * u)},
      {"HAILMARY", 5, std::min(4.2 * Level(5) + (u - 15) / 0.75, 3.5 * u)},
      {"TEPASS", 5, 1.15 * Level(5) + (u - 13) / 3},
      {"WRPASS", 5, 1.15 * (Level(5) + 3) + (u - 13) / 3},
  };
  for (const Case& k : cases) {
    auto f = MakePassFixture();
    f->game.PlayCall = k.call;
    f->game.PassLengthClass = k.depthClass;
    // A long reach, so that the receiver's reach M caps nothing.
    EXPECT_NEAR(Estimate(*f, 10, 80), k.expected, 1e-9) << k.call;
  }
}

TEST(PassYardageFormula, MediumGainsMoreOnLongerDistances) {
  struct Case {
    int toGo;
    double add;
  };
  auto base = MakePassFixture();
  const double none = Estimate(*base);
  for (const Case& k : {Case{10, 0}, Case{11, 1}, Case{12, 1}, Case{13, 1.5}, Case{14, 1.5}, Case{15, 2}}) {
    auto f = MakePassFixture();
    f->game.YardsToGo = k.toGo;
    EXPECT_NEAR(Estimate(*f) - none, k.add, 1e-9) << k.toGo;
  }
}

TEST(PassYardageFormula, CoverageDepthDefensiveCallAndOptionsMoveTheGain) {
  struct Case {
    const char* call;
    int depthClass;
    const char* depth;
    const char* defense;
    const char* option;  // "ROLLOUT", "SHOTGUN", "OUTSPREAD" or ""
    double change;
  };
  const std::vector<Case> cases = {
      {"SHORT", 3, "TIGHT", "BASIC", "", -2},
      {"SHORT", 3, "LOOSE", "BASIC", "", 3},
      {"LONG", 7, "SHORT", "BASIC", "", 3},
      {"LONG", 7, "DEEP", "BASIC", "", -1},
      {"BOMB", 8, "TIGHT", "BASIC", "", 5},
      {"BOMB", 8, "LOOSE", "BASIC", "", -1},
      {"MEDIUM", 5, "TIGHT", "BASIC", "", 0},
      {"MEDIUM", 5, "NORMAL", "PASS", "", -1},
      {"MEDIUM", 5, "NORMAL", "PREVENT", "", -1},
      {"MEDIUM", 5, "NORMAL", "RUN", "", 2},
      {"MEDIUM", 5, "NORMAL", "RUN-STUFF", "", 4},  // 3, and a yard more after the goal cap
      {"MEDIUM", 5, "NORMAL", "BASIC", "ROLLOUT", -2.5},
      {"MEDIUM", 5, "NORMAL", "BASIC", "SHOTGUN", -2.5},
  };
  for (const Case& k : cases) {
    auto make = [&k] {
      auto f = MakePassFixture();
      f->game.PlayCall = k.call;
      f->game.PassLengthClass = k.depthClass;
      return f;
    };
    auto base = make();
    const double normal = Estimate(*base, 10, 60);
    auto f = make();
    f->game.CoverageDepth = k.depth;
    f->game.DefenseCall = k.defense;
    if (std::string(k.option) == "ROLLOUT") f->game.RolloutOption = "Y";
    if (std::string(k.option) == "SHOTGUN") f->game.ShotgunOption = "Y";
    EXPECT_NEAR(Estimate(*f, 10, 60) - normal, k.change, 1e-9)
        << k.call << " " << k.depth << " " << k.defense << " " << k.option;
  }
}

TEST(PassYardageFormula, RouteAndSpreadScaleTheGain) {
  struct Case {
    const char* route;
    const char* spread;
    double factor;
  };
  const std::vector<Case> cases = {
      {"SLANT", "OUT", 1.15}, {"CROSS", "OUT", 0.95 * 1.15}, {"FLY", "OUT", 0.85}, {"OUT", "IN", 0.95 * 1.15},
      {"SLANT", "IN", 0.85},  {"POST", "NORMAL", 0.95},      {"HITCH", "OUT", 1},
  };
  auto base = MakePassFixture();
  base->game.PassRoute = "HITCH";
  const double plain = Estimate(*base);
  for (const Case& k : cases) {
    auto f = MakePassFixture();
    f->game.PassRoute = k.route;
    f->game.PassSpread = k.spread;
    EXPECT_NEAR(Estimate(*f), plain * k.factor, 1e-9) << k.route << " " << k.spread;
  }
}

// ---- E: the touchdown chance and the reach ---------------------------------------------------

TEST(PassYardageFormula, AReceiverWhoCannotReachTheGoalCannotScore) {
  struct Case {
    int longest;
    int toGoal;
    double chanceAbove;  // PassTouchdownChance > this, or exactly 0 when negative
    double reach;
  };
  const std::vector<Case> cases = {
      {39, 40, -1, 36},  // within a yard of the goal: stops at 0.9 x 40
      {30, 40, -1, 30},  // short of it: his reach
      {45, 40, 0, 40},   // reaches it: may score, the reach ends at the goal
  };
  for (const Case& k : cases) {
    auto f = MakePassFixture();
    f->game.CoverageDepth = "TIGHT";
    f->game.YardsToGoal = k.toGoal;
    f->Real(1, kReceiver).ReceivingLong = static_cast<int16_t>(k.longest);
    Estimate(*f, 10, k.longest);
    if (k.chanceAbove < 0) {
      EXPECT_EQ(f->game.PassTouchdownChance, 0) << k.longest;
    } else {
      EXPECT_GT(f->game.PassTouchdownChance, k.chanceAbove) << k.longest;
    }
    EXPECT_NEAR(f->game.PassLongestGain, k.reach, 1e-9) << k.longest;
  }
}

TEST(PassYardageFormula, ACertainTouchdownGainsExactlyTheDistance) {
  // A medium pass from the 5 that the receiver can reach is a certain score: the spread of the
  // gain is skipped (h = 0) and the touchdown roll always succeeds.
  auto f = MakePassFixture();
  f->game.YardsToGoal = 5;
  f->game.YardsToGo = 5;
  f->Script({{100, 100},  // the touchdown roll
             {0.99},
             {200, 200},
             {2, 2}});  // rounding, ladder, blocker
  EXPECT_EQ(Yardage(*f), 5);
  EXPECT_EQ(f->dice.Remaining(), 0u);
  EXPECT_GE(f->game.PassTouchdownChance, 100);
  EXPECT_EQ(f->game.Touchdown, "Y");
  EXPECT_EQ(f->game.TempInteger, 5);
  EXPECT_EQ(f->tallies.PassTouchdownTally, (std::array<int32_t, 4>{0, 1, 1, 0}));
}

// Old-time scoring (a reach of RollDice(12) yards in a season up to RollDice(10) + 1926) rolls
// its three dice only where some roll can score: in a season up to 1936, within 12 yards.
TEST(PassYardageFormula, OldTimeScoringRollsOnlyWhereARollCanScore) {
  struct Case {
    int season;
    bool rolled;
  };
  for (const Case& k : {Case{1930, true}, Case{1936, true}, Case{1937, false}}) {
    auto f = MakePassFixture();
    f->slots.SlotTeams[1].SeasonYear = k.season;
    f->game.YardsToGoal = 5;
    f->game.YardsToGo = 5;
    std::vector<Draw> draws = {{100, 100}};  // the touchdown roll
    if (k.rolled) draws.insert(draws.end(), {{1, 2}, {12, 12}, {1, 10}});
    draws.insert(draws.end(), {{0.99}, {200, 200}, {2, 2}});
    f->Script(draws);
    EXPECT_EQ(Yardage(*f), 5) << k.season;
    EXPECT_EQ(f->dice.Remaining(), 0u) << k.season;
  }
}

TEST(PassYardageFormula, ACaughtFadeScoresWithinReachAndStopsAtTheReachOtherwise) {
  struct Case {
    int longest;
    int32_t yards;
    const char* touchdown;
  };
  for (const Case& k : {Case{45, 40, "Y"}, Case{30, 30, "N"}}) {
    auto f = MakePassFixture();
    f->game.PassRoute = "FADE";
    f->game.CoverageDepth = "TIGHT";
    f->game.YardsToGoal = 40;
    f->game.YardsToGo = 10;
    f->Real(1, kReceiver).ReceivingLong = static_cast<int16_t>(k.longest);
    f->Script({{100, 100}, {0.5}, {200, 200}, {2, 2}});
    EXPECT_EQ(Yardage(*f, 10, k.longest), k.yards) << k.longest;
    EXPECT_EQ(f->dice.Remaining(), 0u);
    EXPECT_EQ(f->game.PassTouchdownChance, 100);
    EXPECT_EQ(f->game.Touchdown, k.touchdown);
  }
}

// ---- F: the draw -------------------------------------------------------------------------------

TEST(PassYardageFormula, TheRealAndLeagueAverageCorrectionDrawsOnlyForAPasserWithCompletions) {
  struct Case {
    int realCompletions;
    int leagueCompletions;
    bool drawn;
    double yards;  // the gain with z1 = z2 = 0.5 and a rounding draw of 0.5
  };
  // h = 1.15 L - 1/3, then the usual spread takes 0.25 x (M - 1 - h) / 19 off.
  const double h = 1.15 * Level(5) - 1.0 / 3;
  const double spread = h - 0.25 * (40.5 - 1 - h) / 19 + 0.5;
  const double corrected = h + 1 - 0.25 * (40.5 - 1 - h - 1) / 19 + 0.5;
  const std::vector<Case> cases = {
      {60, 0, false, spread},
      {0, 40, false, spread},
      {60, 40, true, corrected},  // 7 yards an attempt against 5: one yard more at most
  };
  for (const Case& k : cases) {
    auto f = MakePassFixture();
    f->slots.GamesPlayed[1] = 3;
    f->Real(1, kPasser).Completions = static_cast<int16_t>(k.realCompletions);
    f->Season(1, kPasser).Completions = static_cast<int16_t>(k.leagueCompletions);
    f->Season(1, kPasser).PassAttempts = 100;
    f->Season(1, kPasser).PassYards = 500;
    // Three games played: the pace is settled, and only the correction's own draws are made.
    std::vector<Draw> correction;
    if (k.drawn) correction = {{0.5}, {0.5}};
    f->Script(MidfieldDraws(0.5, correction));
    EXPECT_EQ(Yardage(*f), static_cast<int32_t>(std::floor(k.yards))) << k.realCompletions;
    EXPECT_EQ(f->dice.Remaining(), 0u) << k.realCompletions;
  }
}

TEST(PassYardageFormula, ALongPassRarelyBecomesAMediumLadderAfterItsGain) {
  struct Case {
    int slotDrawn;
    int ladderReceiver;
  };
  for (const Case& k : {Case{2, 2}, Case{3, 5}}) {
    auto f = MakePassFixture();
    f->game.PlayCall = "LONG";
    f->game.PassLengthClass = 7;
    f->game.PassRoute = "POST";
    // The long floor: a gain below 20 becomes 20 + R(3) - R(3).
    f->Script({{100, 100},  // no touchdown
               {2, 20},
               {0.5},
               {0.5},  // the usual spread
               {0.5},
               {1, 200},
               {static_cast<double>(k.slotDrawn), 4},
               {2, 2}});
    const int32_t yards = Yardage(*f);
    EXPECT_EQ(f->dice.Remaining(), 0u);
    EXPECT_EQ(f->game.PlayCall, "MEDIUM");
    EXPECT_EQ(f->game.PassRoute, "LADDER");
    EXPECT_EQ(f->game.SlotIndex, k.slotDrawn);
    EXPECT_EQ(f->game.LadderReceiver, k.ladderReceiver);
    EXPECT_GE(yards, 20);  // the long gain stands
    EXPECT_EQ(f->game.TempInteger, yards);
  }
}

// A screen, a short pass to the flat or on a shovel and a medium ladder (the call and the route
// joined by a space, read without the spaces at either end) may break for more: RollDice(4) and a
// uniform draw after the spread. The joined text decides, whatever the call's and route's own codes.
TEST(PassYardageFormula, TheCallAndRouteJoinedDecideTheBreakawayDraws) {
  struct Case {
    const char* call;
    const char* route;
    bool breakaway;
  };
  const std::vector<Case> cases = {
      {"SCREEN", "", true},          {"SCREEN", "   ", true},       {"SCREEN", "FLAT", false},
      {"SHORT", "FLAT", true},       {"SHORT", "SHOVEL", true},     {"SHORT", "", false},
      {"SHORT", "FLAT ", true},      {"SHORT", " FLAT", false},     {"MEDIUM", "LADDER", true},
      {"MEDIUM", "FLAT", false},     {"MEDIUM", "", false},         {" SCREEN", "", true},
      {"SHORT FLAT", "", true},      {"", "SCREEN", true},          {"SHORTFLAT", "", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string("'") + k.call + "' '" + k.route + "'");
    auto f = MakePassFixture();
    f->game.PlayCall = k.call;
    f->game.PassRoute = k.route;
    std::vector<Draw> draws = {{100, 100}, {2, 20}, {0.5}, {0.5}};  // no touchdown, the usual spread
    if (k.breakaway) draws.insert(draws.end(), {{2, 4}, {0.5}});
    if (std::string_view(k.call) == "SHORT") draws.push_back({2, 2});  // the short-pass nudge, not taken
    draws.insert(draws.end(), {{0.5}, {200, 200}, {2, 2}});            // rounding, ladder, blocker
    f->Script(draws);
    Yardage(*f);
    EXPECT_EQ(f->dice.Remaining(), 0u);
  }
}

// The yardage of a completion takes the codes and the position fits its pass result read, where
// the texts, the players, the formation and the slots it reads are still those: after whatever
// changed between the two, it gains, draws and leaves the game as a yardage in a context of its
// own, which classifies and tests everything again.
TEST(PassYardageFormula, AfterItsPassResultItReadsAsInAContextOfItsOwn) {
  struct Case {
    const char* name;
    void (*between)(FormulaFixture&);
  };
  const std::vector<Case> cases = {
      {"nothing changed", [](FormulaFixture&) {}},
      {"the call", [](FormulaFixture& f) { f.game.PlayCall = "BOMB"; }},
      {"the route", [](FormulaFixture& f) { f.game.PassRoute = "FADE"; }},
      {"the coverage", [](FormulaFixture& f) { f.game.CoverageType = "MAN"; }},
      {"the depth", [](FormulaFixture& f) { f.game.CoverageDepth = "LOOSE"; }},
      {"the defensive call", [](FormulaFixture& f) { f.game.DefenseCall = "GOALLINE"; }},
      {"a lineman in the receiver's slot", [](FormulaFixture& f) { f.slots.lineups.OffenseLineup[1][1][3] = 7; }},
      {"the ball carrier's slot", [](FormulaFixture& f) { f.game.BallCarrierSlot = 2; }},
      {"a lineman under centre", [](FormulaFixture& f) { f.slots.lineups.OffenseLineup[1][1][kQuarterbackSlot] = 8; }},
      // The same players in a formation whose third slot wants a tight end.
      {"the formation",
       [](FormulaFixture& f) {
         f.slots.lineups.OffenseLineup[1][2] = f.slots.lineups.OffenseLineup[1][1];
         f.game.OffenseFormation = 2;
       }},
      // The same slots on the other side, whose third player is a lineman.
      {"the sides",
       [](FormulaFixture& f) {
         f.slots.lineups.OffenseLineup[2][1] = f.slots.lineups.OffenseLineup[1][1];
         for (int p = 1; p <= 11; ++p) f.Player(2, p).OffensePosition = f.Player(1, p).OffensePosition;
         f.Player(2, 3).OffensePosition = "T";
         f.game.OffenseSide = 2;
         f.game.DefenseSide = 1;
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::unique_ptr<FormulaFixture> runs[2];
    int32_t yards[2] = {};
    for (int own = 0; own < 2; ++own) {
      runs[own] = MakePassFixture();
      FormulaFixture& f = *runs[own];
      f.tables.OffenseSlotPositions[3][2] = "TE";
      f.Script({{0.0001}});  // a completion
      FormulaContext context = f.Context();
      PassRates rates;
      ShortText call = "MEDIUM";
      f.game.PlayCall = call;
      ASSERT_EQ(PassResultFormula(context, rates, call), "C");
      ASSERT_EQ(f.dice.Remaining(), 0u);
      k.between(f);
      std::vector<Draw> draws(40, Draw{0.5});
      f.Script(draws);
      FormulaContext fresh = f.Context();
      yards[own] = PassYardageFormula(own == 1 ? fresh : context, 10, 45);
    }
    const Game& a = runs[0]->game;
    const Game& b = runs[1]->game;
    EXPECT_EQ(yards[0], yards[1]);
    EXPECT_EQ(runs[0]->dice.Remaining(), runs[1]->dice.Remaining());
    EXPECT_EQ(a.EstimatedYardsPerCatch, b.EstimatedYardsPerCatch);
    EXPECT_EQ(a.PassLongestGain, b.PassLongestGain);
    EXPECT_EQ(a.PassTouchdownChance, b.PassTouchdownChance);
    EXPECT_EQ(a.InPosition, b.InPosition);
    EXPECT_EQ(a.SelectedPlatoon, b.SelectedPlatoon);
    EXPECT_EQ(a.CurrentFormationSlot, b.CurrentFormationSlot);
    EXPECT_EQ(a.PlayCall, b.PlayCall);
    EXPECT_EQ(a.PassRoute, b.PassRoute);
  }
}

TEST(PassYardageFormula, AReceiverKeptInToBlockGainsLittleWhenHeIsThrownTo) {
  auto f = MakePassFixture();
  f->game.PassBlockFlags[3] = 1;
  auto draws = MidfieldDraws(0.5);
  draws.back() = {1, 2};
  draws.push_back({1, 5});
  draws.push_back({3, 3});
  f->Script(draws);
  EXPECT_EQ(Yardage(*f), -2);
  EXPECT_EQ(f->dice.Remaining(), 0u);
}

TEST(PassYardageFormula, TenEstimatesChangeNoPlayVariableAndDrawNothing) {
  auto f = MakePassFixture();
  f->game.PlayCall = "LONG";
  f->game.PassRoute = "POST";
  f->game.Quarter = 0;
  f->game.YardsGained = 7;
  f->game.TempInteger = 4;
  for (int n = 0; n < 10; ++n) Estimate(*f);
  const Game& g = f->game;
  EXPECT_EQ(g.PlayCall, "LONG");
  EXPECT_EQ(g.PassRoute, "POST");
  EXPECT_EQ(g.Quarter, 0);
  EXPECT_EQ(g.YardsGained, 7);
  EXPECT_EQ(g.TempInteger, 4);
  EXPECT_EQ(g.Touchdown, "N");
  EXPECT_EQ(g.Passer, kPasser);
  EXPECT_EQ(g.BallCarrier, kReceiver);
  EXPECT_EQ(g.LadderReceiver, 0);
  EXPECT_EQ(f->tallies.Reception50PlusTally, 0);
  EXPECT_GT(g.EstimatedYardsPerCatch, 0);
}

// The position tests leave the game with the quarterback slot's test (its slot and answer) and,
// as the scratch position text, the code of the player in the ball carrier's slot; a screen reads
// the slot's own position, a back's screen gaining a yard less than a receiver's.
TEST(PassYardageFormula, PositionTestsLeaveTheQuarterbackSlotsAnswerAndTheCarriersCode) {
  struct Case {
    const char* name;
    const char* receiver;
    const char* quarterback;
    const char* inPosition;
  };
  const std::vector<Case> cases = {
      {"both fit", "WR", "QB", "Y"},
      {"a back split wide", "RB", "QB", "Y"},
      {"a lineman under centre", "WR", "T", "N"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto f = MakePassFixture();
    f->Player(1, kReceiver).OffensePosition = k.receiver;
    f->Player(1, kPasser).OffensePosition = k.quarterback;
    Estimate(*f);
    EXPECT_EQ(f->game.InPosition, k.inPosition);
    EXPECT_EQ(f->game.CurrentFormationSlot, kQuarterbackSlot);
    EXPECT_EQ(f->game.SelectedPlatoon, 1);
    EXPECT_EQ(f->game.CurrentOffensePosition, k.receiver);
  }
  auto wide = MakePassFixture();
  wide->game.PlayCall = "SCREEN";
  const double receiverScreen = Estimate(*wide);
  auto back = MakePassFixture();
  back->game.PlayCall = "SCREEN";
  back->game.BallCarrier = 1;
  back->game.BallCarrierSlot = 1;
  back->Real(1, 1) = back->Real(1, kReceiver);
  const double backScreen = Estimate(*back);
  EXPECT_LT(backScreen, receiverScreen);
  EXPECT_EQ(back->game.CurrentOffensePosition, "RB");
}

TEST(PassYardageFormula, APasserOfZeroIsTheQuarterback) {
  auto f = MakePassFixture();
  f->game.Passer = 0;
  Estimate(*f);
  EXPECT_EQ(f->game.Passer, kPasser);
}

TEST(PassYardageFormula, AReceiverOfASeasonOutsideTheEraTableGetsAFiniteGain) {
  auto f = MakePassFixture();
  f->Real(1, kReceiver).BaseYear = 50;  // 1900
  const double expected = Estimate(*f);
  EXPECT_TRUE(std::isfinite(expected));
  EXPECT_EQ(f->game.EraYear, 1900);
  f->game.EstimateMode = 0;
  f->Script(MidfieldDraws(0.5));
  const int32_t yards = Yardage(*f);
  EXPECT_GE(yards, -3);
  EXPECT_LE(yards, f->game.YardsToGoal);
}

// Every gain stays on the field and a hail mary goes at least 41 yards unless the goal or the
// receiver's reach is nearer.
TEST(PassYardageFormula, GainsStayOnTheFieldOverManyPlays) {
  RandomDice dice(17);
  const char* calls[] = {"SCREEN",   "SHORT",     "MEDIUM",   "LONG",     "BOMB",
                         "HAILMARY", "SECONDARY", "FAKEPASS", "DEFLECTL", "DEFLECTQB"};
  const char* routes[] = {"", "FLAT", "SLANT", "FADE", "SHOVEL", "LADDER"};
  auto f = MakePassFixture();
  Game& g = f->game;
  for (int n = 0; n < 1200; ++n) {
    g.PlayCall = calls[n % 10];
    g.PassRoute = routes[(n / 10) % 6];
    g.Touchdown = "N";
    g.YardsToGoal = 1 + (n * 7) % 99;
    g.YardsToGo = std::min(10, g.YardsToGoal);
    const int longest = 5 + (n * 13) % 80;
    f->Real(1, kReceiver).ReceivingLong = static_cast<int16_t>(longest);
    FormulaContext c(g, f->slots, f->tables, f->league, dice);
    const int32_t yards = PassYardageFormula(c, 10, longest);
    ASSERT_GE(yards, -3) << g.PlayCall << " " << g.YardsToGoal;
    ASSERT_LE(yards, g.YardsToGoal) << g.PlayCall << " " << g.YardsToGoal;
    if (std::string(calls[n % 10]) == "HAILMARY" && g.PassRoute.empty()) {
      const double nearer = std::min<double>(g.YardsToGoal, g.PassLongestGain);
      ASSERT_GE(yards, std::min(41.0, std::floor(nearer))) << g.YardsToGoal << " " << longest;
    }
  }
}

}  // namespace
}  // namespace huddle
