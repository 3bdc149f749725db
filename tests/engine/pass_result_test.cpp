#include "engine/pass_result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "engine/presnap.h"
#include "pass_fixture.h"

namespace huddle {
namespace {

using test::Draw;
using test::FormulaFixture;

using test::kPasser;

// The pass play of the shared fixture: the defence fields nobody, so no defender draws.
std::unique_ptr<FormulaFixture> PassFixture() {
  return test::MakePassFixture();
}

// The draws of a real play after the adjustments, with every draw set so that it changes
// nothing, and `x` the draw of the result out of `range`.
std::vector<Draw> QuietDraws(int x, int range) {
  return {{5, 5},
          {20, 20},
          {10, 10},  // parity, third and long
          {5, 5},    // a computer offence's games (drawn for every offence)
          {3, 3},
          {3, 3},  // sacks already taken
          {5, 5},  // the receiver's catches this game
          {3, 3},  // pace towards real life
          {3, 3},
          {3, 3},
          {3, 3},  // the defence's real-life rates (drawn though it has none)
          {2, 2},
          {4, 4},                           // interceptions already thrown
          {static_cast<double>(x), range},  // the result
          {10, 10},
          {5, 5}};  // near the goal, interceptor pace
}

TEST(PassResultFormula, DumpOffDrawsOnTheUnadjustedRatesOverAThousand) {
  struct Case {
    int x;
    const char* code;
  };
  // c0 = 0.6 and i0 = 0.03: 1..600 complete, 601..630 intercepted, the rest incomplete.
  for (const Case& k :
       {Case{1, "C"}, Case{600, "C"}, Case{601, "I"}, Case{630, "I"}, Case{631, "X"}, Case{1000, "X"}}) {
    auto f = PassFixture();
    f->Script(QuietDraws(k.x, 1000));
    PassRates rates;
    ShortText call = "SECONDARY";
    FormulaContext context = f->Context();
    EXPECT_EQ(PassResultFormula(context, rates, call), k.code) << k.x;
    EXPECT_EQ(f->dice.Remaining(), 0u) << k.x;
    EXPECT_DOUBLE_EQ(rates.CompletionRate, 0.6);
    EXPECT_DOUBLE_EQ(rates.SackShare, 0);
    EXPECT_EQ(f->tallies.DumpOffTally, 1);
  }
}

// A condition decided by its first part still makes the draws named after it: a human and a
// computer offence, with and without the defence's real-life rates, take the same draws.
TEST(PassResultFormula, EveryDrawOfAConditionIsMade) {
  struct Case {
    const char* controller;
    double historyRate;
  };
  for (const Case& k : {Case{"H", 0}, Case{"C", 0}, Case{"H", 55}, Case{"C", 55}}) {
    auto f = PassFixture();
    f->game.SideController[1] = k.controller;
    f->slots.SlotHistoryRates[2].rComp = k.historyRate;
    f->Script(QuietDraws(1, 1000));
    PassRates rates;
    ShortText call = "SECONDARY";
    FormulaContext context = f->Context();
    EXPECT_EQ(PassResultFormula(context, rates, call), "C") << k.controller << k.historyRate;
    EXPECT_EQ(f->dice.Remaining(), 0u) << k.controller << k.historyRate;
  }
}

// With the route "FADE" there is no dump-off, so the draw range is 1000 plus the scaled sack and
// run shares the formula leaves in its arguments.
TEST(PassResultFormula, DrawRangeSplitsIntoCompleteInterceptedIncompleteSackAndRun) {
  auto probe = PassFixture();
  probe->Real(1, kPasser).RushAttempts = 40;
  probe->Real(1, kPasser).TimesSacked = 10;
  probe->game.PassRoute = "FADE";
  probe->Script(QuietDraws(1, 2000));
  PassRates rates;
  ShortText call = "MEDIUM";
  FormulaContext probeContext = probe->Context();
  ASSERT_EQ(PassResultFormula(probeContext, rates, call), "C");
  const double c = rates.CompletionRate, i = rates.InterceptionRate;
  const double s = rates.SackShare, r = rates.RunShare;
  ASSERT_GT(s, 1);
  ASSERT_GT(r, 1);
  const int range = RoundHalfEven(1000 + s + r);
  const int lastC = VbInt(1000 * c + 0.5);
  const int lastI = VbInt(1000 * (c + i) + 0.5);
  const int lastK = RoundHalfEven(1000 + s);
  struct Case {
    int x;
    const char* code;
  };
  for (const Case& k :
       {Case{lastC, "C"}, Case{lastC + 1, "I"}, Case{lastI, "I"}, Case{lastI + 1, "X"}, Case{1000, "X"},
        Case{1001, "K"}, Case{lastK, "K"}, Case{lastK + 1, "R"}, Case{range, "R"}}) {
    auto f = PassFixture();
    f->Real(1, kPasser).RushAttempts = 40;
    f->Real(1, kPasser).TimesSacked = 10;
    f->game.PassRoute = "FADE";
    f->Script(QuietDraws(k.x, range));
    PassRates again;
    ShortText same = "MEDIUM";
    FormulaContext context = f->Context();
    EXPECT_EQ(PassResultFormula(context, again, same), k.code) << k.x;
    EXPECT_EQ(f->dice.Remaining(), 0u) << k.x;
    EXPECT_EQ(f->game.ClockStops, std::string(k.code) == "X" || std::string(k.code) == "I" ? "Y" : "N")
        << k.x;
  }
}

// An estimate makes only the draws of the pre-snap set-up, leaves the trick-play count, the
// odds history and the result alone, and fills the texts of the call box.
TEST(PassResultFormula, EstimateChangesNothingOfThePlay) {
  auto setup = PassFixture();
  for (int n = 0; n < 20; ++n) setup->dice.Push(0.5);
  PrePlaySetup(setup->game, setup->slots, setup->tables, setup->dice);
  const size_t presnapDraws = 20 - setup->dice.Remaining();

  auto f = PassFixture();
  for (int n = 0; n < 20; ++n) f->dice.Push(0.5);
  f->game.EstimateMode = 1;
  f->game.TrickPlaysUsed[1] = 1;
  f->game.Quarter = 0;
  PassRates rates;
  ShortText call = "HOOK&LAD";
  FormulaContext context = f->Context();
  EXPECT_EQ(PassResultFormula(context, rates, call), "");
  EXPECT_EQ(20 - f->dice.Remaining(), presnapDraws);
  EXPECT_EQ(f->game.TrickPlaysUsed[1], 1);
  EXPECT_EQ(f->game.Quarter, 0);
  EXPECT_EQ(f->game.PlayHistoryTouchdownPct.back(), 0);
  EXPECT_EQ(call, "HOOK&LAD");
  EXPECT_EQ(f->game.PassEstimateText.substr(0, 4), "Att ");
  EXPECT_EQ(f->game.PlayListDetail.at(1), f->game.PassEstimateText);
}

// The second trick pass of a game is held to half its chance at most; the first costs nothing.
TEST(PassResultFormula, SecondTrickPassCapsTheCompletionChance) {
  auto f = PassFixture();
  f->Script(QuietDraws(1, 1000));
  PassRates rates;
  ShortText call = "DOUBLEPASS";
  FormulaContext context = f->Context();
  PassResultFormula(context, rates, call);
  EXPECT_EQ(f->game.TrickPlaysUsed[1], 1);
  const double first = f->game.CompletionChance;

  auto g = PassFixture();
  g->game.TrickPlaysUsed[1] = 1;
  g->Script(QuietDraws(1, 1000));
  FormulaContext second = g->Context();
  call = "DOUBLEPASS";
  PassResultFormula(second, rates, call);
  EXPECT_EQ(g->game.TrickPlaysUsed[1], 2);
  EXPECT_LT(g->game.CompletionChance, first);
}

TEST(PassResultFormula, OddsPictures) {
  struct Case {
    double x;
    const char* r4;
    const char* f0;
    const char* r2;
  };
  for (const Case& k :
       {Case{0, " 0.0", "0", " 0"}, Case{5.25, " 5.2", "5", " 5"}, Case{12.35, "12.4", "12", "12"},
        Case{100, "00.0", "100", "00"}, Case{2.5, " 2.5", "2", " 2"}}) {
    EXPECT_EQ(OddsR4(k.x), k.r4) << k.x;
    EXPECT_EQ(OddsF0(k.x), k.f0) << k.x;
    EXPECT_EQ(OddsR2(k.x), k.r2) << k.x;
  }
}

TEST(PassResultFormula, CatchBenchmarkBelowOneReadsForty) {
  auto f = test::MakeFixture();
  f->tables.EraCatchBenchmark(1, 2006) = 0;
  f->tables.EraCatchBenchmark(2, 2006) = 55;
  EXPECT_EQ(CatchBenchmark(f->tables, 1, 2006), 40);
  EXPECT_EQ(CatchBenchmark(f->tables, 2, 2006), 55);
}

}  // namespace
}  // namespace huddle
