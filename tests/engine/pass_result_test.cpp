#include "engine/pass_result.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/dice.h"
#include "common/rounding.h"
#include "engine/coin_toss.h"
#include "engine/pass_codes.h"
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

// The pass result of a "MEDIUM" call from the fixture as it stands.
ShortText MediumPassResult(FormulaFixture& f, PassRates& rates) {
  ShortText call = "MEDIUM";
  FormulaContext context = f.Context();
  return PassResultFormula(context, rates, call);
}

// The draws of a real play after the adjustments, with `x` the draw of the result out of
// `range`. The fixture's offence and defence have played no game, its passer has no league line,
// its game tallies are all 0 and it is first down far from the goal: every other die of the
// formula is settled or unread there, and none is rolled.
std::vector<Draw> QuietDraws(int x, int range) {
  return {{static_cast<double>(x), range}};
}

// A tally's test against a small die, value >= RollDice(n) + add, takes the answer with the
// chance the die gives it; when no roll can change the answer the die is not rolled, otherwise
// exactly one draw is made and read as the plain test reads it.
// The codes are read from the game's short texts and from views alike: each text of the table
// gives its code both ways, and a text one byte off (a blank after it, a letter changed, cut
// short) is no code at all.
TEST(PassCodes, ShortTextsAndViewsClassifyAlike) {
  struct Case {
    std::string_view text;
    int call, route, defense, coverage, depth;  // -1: not asked of that classifier
  };
  const auto code = [](auto c) { return static_cast<int>(c); };
  const Case cases[] = {
      {"SHORT", code(PassCall::kShort), -1, -1, -1, code(DepthCode::kTight)},
      {"TIGHT", -1, -1, -1, -1, code(DepthCode::kTight)},
      {"DEEP", -1, -1, -1, -1, code(DepthCode::kLoose)},
      {"LOOSE", -1, -1, -1, -1, code(DepthCode::kLoose)},
      {"NORMAL", -1, -1, -1, -1, code(DepthCode::kOther)},
      {"BOMB", code(PassCall::kBomb), -1, -1, -1, -1},
      {"SECONDARY", code(PassCall::kSecondary), -1, -1, -1, -1},
      {"DEFLECTQB", code(PassCall::kDeflectQuarterback), -1, -1, -1, -1},
      {"REVERSEFLEAFLKR", code(PassCall::kReverseFleaFlicker), -1, -1, -1, -1},
      {"FAKEPASS-HOLDER", code(PassCall::kFakePassHolder), -1, -1, -1, -1},
      {"IN", -1, code(RouteCode::kIn), -1, -1, -1},
      {"FLY", -1, code(RouteCode::kFly), -1, -1, -1},
      {"FADE", -1, code(RouteCode::kFade), -1, -1, -1},
      {"SLUGO", -1, code(RouteCode::kSlugo), -1, -1, -1},
      {"SHOVEL", -1, code(RouteCode::kShovel), -1, -1, -1},
      {"ISOLATE", -1, code(RouteCode::kIsolate), -1, -1, -1},
      {"PASS", code(PassCall::kPass), -1, code(DefenseCallCode::kPass), -1, -1},
      {"RUN-STUFF", -1, -1, code(DefenseCallCode::kRunStuff), -1, -1},
      {"GOALLINE", -1, -1, code(DefenseCallCode::kGoalLine), -1, -1},
      {"MAN", -1, -1, -1, code(CoverageCode::kMan), -1},
      {"ZONE", -1, -1, -1, code(CoverageCode::kZone), -1},
      {"ZONE ", -1, -1, -1, code(CoverageCode::kOther), -1},
      {"ZON", -1, -1, -1, code(CoverageCode::kOther), -1},
      {"FADE ", -1, code(RouteCode::kOther), -1, -1, -1},
      {"SLUGS", -1, code(RouteCode::kOther), -1, -1, -1},
      {"BOMBS", code(PassCall::kOther), -1, -1, -1, -1},
      {"RUN-STUFs", -1, -1, code(DefenseCallCode::kOther), -1, -1},
      {"", code(PassCall::kOther), code(RouteCode::kOther), code(DefenseCallCode::kOther),
       code(CoverageCode::kOther), code(DepthCode::kOther)},
  };
  for (const Case& c : cases) {
    const ShortText held(c.text);
    const auto both = [&](auto classify, int want, const char* what) {
      if (want < 0) return;
      EXPECT_EQ(code(classify(held)), want) << what << " of short text '" << c.text << "'";
      EXPECT_EQ(code(classify(c.text)), want) << what << " of view '" << c.text << "'";
    };
    both([](const auto& t) { return ClassifyPassCall(t); }, c.call, "call");
    both([](const auto& t) { return ClassifyRoute(t); }, c.route, "route");
    both([](const auto& t) { return ClassifyDefenseCall(t); }, c.defense, "defence");
    both([](const auto& t) { return ClassifyCoverage(t); }, c.coverage, "coverage");
    both([](const auto& t) { return ClassifyDepth(t); }, c.depth, "depth");
  }
}

TEST(ReachesRoll, EveryAnswerHasTheDiesChanceAndASettledTestRollsNothing) {
  struct Case {
    double value;
    int n;
    int add;
    int reaching;  // the rolls r of the die with value >= r + add
  };
  const Case cases[] = {
      {0, 3, 1, 0},   {1, 3, 1, 0},   {1.5, 3, 1, 0},  // below every threshold (2..4)
      {2, 3, 1, 1},   {2.5, 3, 1, 1}, {3, 3, 1, 2},    // between
      {4, 3, 1, 3},   {9, 3, 1, 3},                    // at or past the highest
      {8, 5, 8, 0},   {9, 5, 8, 1},   {12, 5, 8, 4},  {13, 5, 8, 5},
      {-3, 4, -3, 0}, {-2, 4, -3, 1}, {-1, 4, -3, 2}, {1, 4, -3, 4},  // a negative offset
      {0, 0, 1, 0},   {2, 0, 1, 1},                                   // a die of no sides rolls 1
  };
  constexpr int kTrials = 20000;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " against RollDice(" << c.n << ") + " << c.add);
    const double chance = static_cast<double>(c.reaching) / std::max(c.n, 1);
    const bool settled = chance == 0 || chance == 1;
    Dice quick(5);
    Dice reference(5);  // the plain test on the same stream
    int yes = 0;
    int differ = 0;
    for (int t = 0; t < kTrials; ++t) {
      const bool answer = ReachesRoll(quick, c.value, c.n, c.add);
      const bool plain = c.value >= RollDice(reference, c.n) + c.add;
      yes += answer ? 1 : 0;
      differ += answer != plain ? 1 : 0;
    }
    // Settled: the plain test's every answer, and the stream untouched. Otherwise the same draw,
    // read the same way: answer for answer the plain test's, the stream as far along as its.
    EXPECT_EQ(differ, 0);
    Dice untouched(5);
    if (!settled)
      for (int t = 0; t < kTrials; ++t) untouched.Uniform();
    EXPECT_EQ(quick.Uniform(), untouched.Uniform());
    const double share = static_cast<double>(yes) / kTrials;
    EXPECT_LE(std::abs(share - chance), 5 * std::sqrt(chance * (1 - chance) / kTrials) + 1e-12);

    // A whole-number tally is compared as a whole number, held as a stat line holds it (a byte)
    // or as a signed count: the answers of the double's compare, draw for draw.
    if (c.value != std::floor(c.value)) continue;
    Dice asDouble(9);
    Dice asCount(9);
    Dice asByte(9);
    const bool byte = c.value >= 0 && c.value <= 255;
    for (int t = 0; t < 500; ++t) {
      const bool answer = ReachesRoll(asDouble, c.value, c.n, c.add);
      EXPECT_EQ(ReachesRoll(asCount, static_cast<int>(c.value), c.n, c.add), answer);
      if (byte) {
        EXPECT_EQ(ReachesRoll(asByte, static_cast<uint8_t>(c.value), c.n, c.add), answer);
      }
    }
    const double next = asDouble.Uniform();
    EXPECT_EQ(asCount.Uniform(), next);
    if (byte) {
      EXPECT_EQ(asByte.Uniform(), next);
    }
  }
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

// A die is rolled only where its roll can change an answer. The computer's help to its offence
// reads the games it has played against RollDice(5): a human offence, or a computer one that has
// played none, makes no draw; one that has played three makes it. The defence's
// real-life rates read its games against RollDice(3) + 1: no draw after one game, one after two,
// none after four, where every roll lets the rate in.
TEST(PassResultFormula, ADieIsRolledOnlyWhereItsRollCanChangeAnAnswer) {
  struct Case {
    const char* name;
    const char* controller;
    int offenceGames;
    double historyRate;
    int defenceGames;
    std::vector<Draw> before;  // the draws before the result's
  };
  const std::vector<Case> cases = {
      {"a human offence", "H", 0, 0, 0, {}},
      {"a computer offence before its first game", "C", 0, 0, 0, {}},
      {"a computer offence after three games", "C", 3, 0, 0, {{5, 5}}},
      {"a defence with rates after one game", "H", 0, 55, 1, {}},
      {"a defence with rates after two games", "H", 0, 55, 2, {{3, 3}}},
      {"a defence with rates after four games", "H", 0, 55, 4, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto f = PassFixture();
    f->game.SideController[1] = k.controller;
    f->slots.GamesPlayed[1] = k.offenceGames;
    f->slots.GamesPlayed[2] = k.defenceGames;
    f->slots.SlotHistoryRates[2].rComp = k.historyRate;
    std::vector<Draw> draws = k.before;
    draws.push_back({1, 1000});
    f->Script(draws);
    PassRates rates;
    ShortText call = "SECONDARY";
    FormulaContext context = f->Context();
    EXPECT_EQ(PassResultFormula(context, rates, call), "C");
    EXPECT_EQ(f->dice.Remaining(), 0u);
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
  ASSERT_EQ(MediumPassResult(*probe, rates), "C");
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

// Every defender on the field cuts the sack share: by 0.7 for each of RollDice(3) + 1 and
// RollDice(3) + 2 his sacks today reach (the die rolled only where a roll can change the answer),
// by 0.7 for each of 14, 19 and 24 his league-season sacks pass while they are at least his
// real-life ones, and, for a defence with fewer than 9 games decided, by 0.5 for each of 9 and 14
// they pass while they are at least 0.7 of his real-life ones. The share is read against the
// passer-run share, which no defender changes.
TEST(PassResultFormula, EachDefendersSacksCutTheSackShare) {
  struct Case {
    const char* name;
    int today, league, real;
    int decided;              // the defence's games won and lost
    std::vector<Draw> rolls;  // the dice of today's sacks
    double factor;
  };
  const std::vector<Case> cases = {
      {"no sacks", 0, 0, 0, 0, {}, 1},
      {"one today: no die", 1, 0, 0, 0, {}, 1},
      {"two today, a one rolled", 2, 0, 0, 0, {{1, 3}}, 0.7},
      {"two today, a two rolled", 2, 0, 0, 0, {{2, 3}}, 1},
      {"three today, both reached", 3, 0, 0, 0, {{2, 3}, {1, 3}}, 0.49},
      {"three today, neither", 3, 0, 0, 0, {{3, 3}, {2, 3}}, 1},
      {"four today: the first settled, the second reached", 4, 0, 0, 0, {{2, 3}}, 0.49},
      {"four today: the first settled, the second missed", 4, 0, 0, 0, {{3, 3}}, 0.7},
      {"five today: both settled", 5, 0, 0, 0, {}, 0.49},
      {"nine in the season: none passed", 0, 9, 0, 0, {}, 1},
      {"ten, early in the season", 0, 10, 14, 0, {}, 0.5},
      {"ten, below 0.7 of the real ones", 0, 10, 15, 0, {}, 1},
      {"fifteen, early in the season", 0, 15, 10, 0, {}, 0.7 * 0.5 * 0.5},
      {"fifteen, late in the season", 0, 15, 10, 9, {}, 0.7},
      {"fifteen, behind his real ones", 0, 15, 16, 9, {}, 1},
      {"twenty-five, late in the season", 0, 25, 25, 12, {}, 0.7 * 0.7 * 0.7},
      {"today and the season", 5, 25, 25, 0, {}, 0.49 * 0.343 * 0.25},
  };
  auto run = [](const Case* k, PassRates& rates) {
    auto f = PassFixture();
    f->Real(1, kPasser).RushAttempts = 40;
    f->Real(1, kPasser).TimesSacked = 10;
    f->game.PassRoute = "FADE";
    if (k != nullptr) {
      f->slots.lineups.DefenseLineup[2][1][1] = 1;
      f->ThisGame(2, 1).Sacks = static_cast<uint8_t>(k->today);
      f->Season(2, 1).Sacks = static_cast<uint8_t>(k->league);
      f->Real(2, 1).Sacks = static_cast<uint8_t>(k->real);
      f->slots.SlotTeams[2].Won = static_cast<uint8_t>(k->decided);
      f->Script(k->rolls);
    }
    f->Script({{0.0001}});  // the result: 1, a completion
    EXPECT_EQ(MediumPassResult(*f, rates), "C");
    EXPECT_EQ(f->dice.Remaining(), 0u);
  };
  PassRates alone;
  run(nullptr, alone);
  ASSERT_GT(alone.SackShare, 0);
  ASSERT_GT(alone.RunShare, 0);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PassRates rates;
    run(&k, rates);
    const double factor = (rates.SackShare / rates.RunShare) / (alone.SackShare / alone.RunShare);
    EXPECT_NEAR(factor, k.factor, 1e-12);
  }
}

// In a quiet run the slots whose defenders reach the sack tests are kept by side and formation,
// so whatever makes a pass's row or its defenders' sacks another than those kept must read them
// again: a sack credited to the side, a substitute, a new run (a game's lines may read otherwise
// between runs), and no run at all. In each case defender 1, with one sack today on the first
// pass, has two on the second, whose die must then be rolled.
TEST(PassResultFormula, AQuietRunReadsTheSackTestsOfEveryRowItHasNotRead) {
  struct Case {
    const char* name;
    std::function<void(FormulaFixture&)> between;  // after the first pass, before the second
    uint64_t secondRun;
  };
  for (const Case& c : std::vector<Case>{
           {"a sack credited to the side",
            [](FormulaFixture& f) {
              f.ThisGame(2, 1).Sacks = 2;
              ++f.tallies.SackReach.CreditedSacks[2];
            },
            7},
           {"a substitute with two sacks today",
            [](FormulaFixture& f) {
              f.ThisGame(2, 5).Sacks = 2;
              f.slots.lineups.DefenseLineup[2][1][1] = 5;
            },
            7},
           {"the same row in a new run", [](FormulaFixture& f) { f.ThisGame(2, 1).Sacks = 2; }, 8},
           {"the same row outside a run", [](FormulaFixture& f) { f.ThisGame(2, 1).Sacks = 2; }, 0},
       }) {
    SCOPED_TRACE(c.name);
    auto f = PassFixture();
    f->Real(1, kPasser).RushAttempts = 40;
    f->Real(1, kPasser).TimesSacked = 10;
    f->game.PassRoute = "FADE";
    f->slots.lineups.DefenseLineup[2][1][1] = 1;
    f->ThisGame(2, 1).Sacks = 1;
    const auto pass = [&f](uint64_t run, std::vector<Draw> sackDice) {
      f->Script(sackDice);
      f->Script({{0.0001}});  // the result: 1, a completion
      PassRates rates;
      ShortText call = "MEDIUM";
      FormulaContext context = f->Context();
      context.quietRun = run;
      EXPECT_EQ(PassResultFormula(context, rates, call), "C");
      EXPECT_EQ(f->dice.Remaining(), 0u);
    };
    pass(7, {});
    c.between(*f);
    pass(c.secondRun, {{2, 3}});  // two today: the first test's die, the second settled
  }
}

// The position tests: a receiver out of his slot's position costs the completion chance, and the
// game is left with the quarterback slot's test (its slot and answer) and, as its scratch position
// text, the ball carrier's slot position, whoever stands in it.
TEST(PassResultFormula, PositionTestsLeaveTheQuarterbackSlotsAnswerAndTheCarriersSlotPosition) {
  struct Case {
    const char* name;
    const char* receiver;
    const char* quarterback;
    bool receiverFits;
    const char* inPosition;
  };
  const std::vector<Case> cases = {
      {"both fit", "WR", "QB", true, "Y"},
      {"a back split wide", "RB", "QB", false, "Y"},
      {"a lineman under centre", "WR", "T", true, "N"},
      {"neither fits", "RB", "G", false, "N"},
  };
  double fitting = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto f = PassFixture();
    f->Player(1, test::kReceiver).OffensePosition = k.receiver;
    f->Player(1, kPasser).OffensePosition = k.quarterback;
    f->Script({{0.9999}});
    PassRates rates;
    MediumPassResult(*f, rates);
    EXPECT_EQ(f->dice.Remaining(), 0u);
    EXPECT_EQ(f->game.InPosition, k.inPosition);
    EXPECT_EQ(f->game.CurrentFormationSlot, kQuarterbackSlot);
    EXPECT_EQ(f->game.SelectedPlatoon, 1);
    EXPECT_EQ(f->game.CurrentOffensePosition, "WR");
    if (std::string(k.name) == "both fit") fitting = rates.CompletionRate;
    if (!k.receiverFits) {
      EXPECT_LT(rates.CompletionRate, fitting);
    }
  }
}

// A call the ball carrier's slot cannot run leaves the odds column struck out: a back (not split
// wide) on a deep or crossing route, a back split wide or a receiver on a shovel, the quarterback
// slot, a slot kept in to block. A fake pass can always be called. The slot's position is read as
// a whole code: a longer code that starts with one of these is another position.
TEST(PassResultFormula, ACallTheCarriersSlotCannotRunIsStruckOut) {
  struct Case {
    const char* name;
    const char* slot;  // the ball carrier's slot position
    const char* route;
    const char* call;
    bool wideBack;
    bool struck;
  };
  const std::vector<Case> cases = {
      {"a receiver on a slant", "WR", "SLANT", "MEDIUM", false, false},
      {"a back on a slant", "RB", "SLANT", "MEDIUM", false, true},
      {"a back on a flat route", "RB", "FLAT", "MEDIUM", false, false},
      {"a back split wide on a slant", "RB", "SLANT", "MEDIUM", true, false},
      {"a back split wide on a shovel", "RB", "SHOVEL", "MEDIUM", true, true},
      {"a back on a shovel", "RB", "SHOVEL", "MEDIUM", false, false},
      {"a receiver on a shovel", "WR", "SHOVEL", "MEDIUM", false, true},
      {"a tight end on a shovel", "TE", "SHOVEL", "MEDIUM", false, true},
      {"the quarterback slot", "QB", "", "MEDIUM", false, true},
      {"the quarterback slot on a fake pass", "QB", "", "FAKEPASS", false, false},
      {"a code that only starts like a back's", "RBX", "SLANT", "MEDIUM", false, false},
      {"a code that only ends like a quarterback's", "XQB", "", "MEDIUM", false, false},
      {"a one-letter code", "R", "SHOVEL", "MEDIUM", false, false},
      {"a padded code", "TE ", "SHOVEL", "MEDIUM", false, true},
  };
  const std::string struckOut(28, '-');
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto f = PassFixture();
    f->tables.OffenseSlotPositions[3][1] = k.slot;
    f->game.PassRoute = k.route;
    if (k.wideBack) {
      f->game.SplitWideBackFlag[1] = 1;
      f->game.SplitWideBackPlayer[1] = test::kReceiver;
    }
    f->Script({{0.9999}});
    PassRates rates;
    ShortText call = k.call;
    FormulaContext context = f->Context();
    PassResultFormula(context, rates, call);
    EXPECT_EQ(f->game.ResultColumnText == struckOut, k.struck) << f->game.ResultColumnText;
  }
}

// The display's yardage may move the offence to another formation; the struck-out check after it
// reads the carrier's slot in the formation the offence is in then, not the one the formula
// started in.
TEST(PassResultFormula, TheStruckOutCheckReadsTheFormationTheDisplaysYardageLeaves) {
  struct Case {
    const char* name;
    const char* before;  // the carrier's slot position in the formation the formula starts in
    const char* after;   // and in the one the yardage leaves
    bool struck;
  };
  const std::vector<Case> cases = {
      {"into the quarterback slot", "WR", "QB", true},
      {"out of the quarterback slot", "QB", "WR", false},
  };
  const std::string struckOut(28, '-');
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto f = PassFixture();
    for (int s = 1; s <= 11; ++s) f->slots.lineups.OffenseLineup[1][2][s] = static_cast<uint8_t>(s);
    f->tables.OffenseSlotPositions[3][1] = k.before;
    f->tables.OffenseSlotPositions[3][2] = k.after;
    f->Script({{0.9999}});
    PassRates rates;
    ShortText call = "MEDIUM";
    FormulaContext context = f->Context();
    PassResultFormula(context, rates, call, [](FormulaContext& c, double, double) -> int32_t {
      c.game.OffenseFormation = 2;
      return 0;
    });
    EXPECT_EQ(f->game.OffenseFormation, 2);
    EXPECT_EQ(f->game.ResultColumnText == struckOut, k.struck) << f->game.ResultColumnText;
  }
}

// The interception chance scales with the real-life interceptions of the defenders behind the
// line (slots 4..11) against the season's norm; the linemen's do not count. Read against a zone
// defence whose eight have 16.
TEST(PassResultFormula, InterceptionsOfTheDefendersBehindTheLineScaleTheChance) {
  struct Case {
    const char* name;
    int player;  // in his own slot
    int interceptions;
    double factor;
  };
  const std::vector<Case> cases = {
      {"a linebacker with five instead of one", 5, 5, 20.0 / 16},
      {"a safety with none instead of three", 11, 0, 13.0 / 16},
      {"the last slot with eleven", 11, 11, 24.0 / 16},
      {"a tackle with nine", 3, 9, 1},
  };
  auto run = [](const Case* k) {
    auto f = PassFixture();
    test::FieldDefense(*f);
    if (k != nullptr) f->Real(2, k->player).Interceptions = static_cast<uint8_t>(k->interceptions);
    f->Script({{0.9999}});
    PassRates rates;
    MediumPassResult(*f, rates);
    EXPECT_EQ(f->dice.Remaining(), 0u);
    return rates.InterceptionRate;
  };
  const double norm = run(nullptr);
  ASSERT_GT(norm, 0.011);  // clear of the floors
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_NEAR(run(&k) / norm, k.factor, 1e-9);
  }
}

// A real play leaves every odds table of the play history with room for the next play's entry,
// and its figures there.
TEST(PassResultFormula, ARealPlayWritesTheNextEntryOfEveryOddsTable) {
  auto f = PassFixture();
  f->game.PlayHistoryCount = 7;
  f->Script({{0.9999}});
  PassRates rates;
  MediumPassResult(*f, rates);
  const Game& g = f->game;
  for (const auto* table : {&g.PlayHistoryCompletePct, &g.PlayHistoryInterceptPct, &g.PlayHistorySackPct,
                            &g.PlayHistoryQbRunPct, &g.PlayHistoryDumpoffPct2, &g.PlayHistoryPassSpare,
                            &g.PlayHistoryPassAverage, &g.PlayHistoryQbRunPct2, &g.PlayHistoryDumpoffPct,
                            &g.PlayHistoryAttemptPct, &g.PlayHistoryTouchdownPct}) {
    EXPECT_GE(table->size(), 9u);
  }
  EXPECT_GT(g.PlayHistoryCompletePct.at(8), 0);
  EXPECT_GT(g.PlayHistoryAttemptPct.at(8), 0);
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

// A formation slot naming a player past the side's lines is refused, as a look-up of his line
// refuses him, whether his interceptions (slots 4 to 11) or only his sacks (every slot) are read;
// a fielded defender's lines are read as before.
TEST(PassResultFormula, ADefenderOutsideTheSidesLinesIsRefused) {
  for (int slot : {3, 9}) {
    SCOPED_TRACE(slot);
    auto f = PassFixture();
    test::FieldDefense(*f);
    f->slots.lineups.DefenseLineup[2][1][slot] = 200;
    RandomDice dice(3);
    FormulaContext context(f->game, f->slots, f->tables, f->league, dice, &f->tallies);
    PassRates rates;
    ShortText call = "MEDIUM";
    EXPECT_THROW(PassResultFormula(context, rates, call), std::out_of_range);
  }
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

// The formula reads the passer's and the receiver's real, league and game lines in several
// stages. Each row changes one figure of one of those lines; the figures were taken from the
// formula that looked each line up afresh where it read it, so a stage reading another player's
// line, or the passer's line from before the set-up, moves a row.
TEST(PassResultFormula, EachStageReadsThePassersAndTheReceiversOwnLines) {
  struct Case {
    const char* what;
    const char* call;
    void (*change)(FormulaFixture&);
    const char* expected;  // result, completion chance, rates (completion, interception, sack), draws
  };
  const std::vector<Case> cases = {
      {"nothing changed", "MEDIUM", [](FormulaFixture&) {}, "C 43.80 0.4755/0.0100/41.6667 1"},
      // A second trick play is capped: a receiver's pass is one unless its passer really passes.
      {"a receiver's pass by a real passer", "WRPASS",
       [](FormulaFixture& f) {
         f.game.TrickPlaysUsed[1] = 1;
         f.Real(1, kPasser).Games = 60;
       },
       "C 39.47 0.4322/0.1500/0.0000 1"},
      {"a receiver's pass by one who passed more this game", "WRPASS",
       [](FormulaFixture& f) {
         f.game.TrickPlaysUsed[1] = 1;
         f.Real(1, kPasser).Games = 60;
         f.ThisGame(1, kReceiver).PassAttempts = 3;
       },
       "C 23.86 0.2761/0.1500/0.0000 1"},
      {"the receiver's real season", "MEDIUM", [](FormulaFixture& f) { f.Real(1, kReceiver).BaseYear = 140; },
       "C 43.80 0.4755/0.0120/41.6667 1"},
      {"a receiver without a catch", "MEDIUM", [](FormulaFixture& f) { f.Real(1, kReceiver).Receptions = 0; },
       "C 22.15 0.2590/0.0100/41.6667 1"},
      {"the receiver's long catch", "MEDIUM",
       [](FormulaFixture& f) { f.Real(1, kReceiver).ReceivingLong = 8; }, "X 0.00 0.0000/0.0100/41.6667 1"},
      {"the receiver's catches this game", "MEDIUM",
       [](FormulaFixture& f) { f.ThisGame(1, kReceiver).Receptions = 13; },
       "C 43.80 0.3879/0.0100/41.6667 1"},
      {"the passer's attempts this game", "MEDIUM",
       [](FormulaFixture& f) {
         f.ThisGame(1, kPasser).PassAttempts = 25;
         f.ThisGame(1, kPasser).Completions = 20;
       },
       "C 45.30 0.4905/0.0100/41.6667 1"},
      {"the passer's league season", "MEDIUM",
       [](FormulaFixture& f) {
         f.slots.SlotTeams[1].Won = 6;
         f.slots.SlotTeams[1].OwnPoints = 200;
         f.Season(1, kPasser).PassAttempts = 45;
       },
       "X 43.80 0.4555/0.0110/41.6667 2"},
  };
  for (const Case& c : cases) {
    auto f = PassFixture();
    c.change(*f);
    for (int i = 0; i < 100; ++i) {
      for (double d : {0.15, 0.62, 0.91, 0.33, 0.78}) f->dice.Push(d);
    }
    PassRates rates;
    ShortText call = c.call;
    FormulaContext context = f->Context();
    const ShortText result = PassResultFormula(context, rates, call);
    const std::string got =
        fmt::format("{} {:.2f} {:.4f}/{:.4f}/{:.4f} {}", std::string_view(result), f->game.CompletionChance,
                    rates.CompletionRate, rates.InterceptionRate, rates.SackShare, 500 - f->dice.Remaining());
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace huddle
