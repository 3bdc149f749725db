// The pass result and the pass yardage over every call they know and one they do not, each thrown
// in a set of situations that between them take every route, coverage, depth, defensive call and
// spread the formulas tell apart. The rows were taken from the formulas that compared the call's
// and the situation's texts at each step; the formulas may classify them once, but a call or a
// code read as another one moves its row.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/dice.h"
#include "engine/pass_result.h"
#include "engine/pass_yardage.h"
#include "pass_fixture.h"

namespace huddle {
namespace {

using test::FormulaFixture;
using test::kReceiver;

// Pins the pass result and the pass yardage by printing one line per play call and comparing it
// with a stored line. ThrowIn lays a situation onto a new fixture, and ResultRow or YardageRow
// runs its formula there with seeded dice and folds the outcome into sums and strings. Nothing
// carries over between situations but the running totals and the seed, which rises by one per
// situation. The order of the table is therefore part of the pinned data: inserting or moving an
// entry gives the entries after it other seeds and changes the expected lines of both tests.
struct PassSituation {
  const char* route;
  const char* coverage;
  const char* depth;
  const char* defenseCall;
  const char* spread;
  const char* playAction;
  // Any count above zero raises the same single blitz flag in ThrowIn, so 1 and 2 differ only in
  // BlitzerCount.
  int blitzers;
  int yardsToGoal;
  bool watched;  // a watched play works out the expected yardage through the yardage formula
};

// Each code of the texts the formula compares appears in at least one situation, the unknown
// ones ("ZIG", "ODD") included.
constexpr PassSituation kPassSituations[] = {
    {"", "ZONE", "NORMAL", "", "", "N", 0, 65, false},
    {"CROSS", "MAN", "TIGHT", "PASS", "OUT", "Y", 1, 65, true},
    {"SLANT", "ZONE", "SHORT", "RUN", "IN", "Y", 2, 30, false},
    {"HITCH", "MAN", "DEEP", "GOALLINE", "IN", "N", 1, 8, false},
    {"SEAM", "", "LOOSE", "PREVENT", "OUT", "Y", 0, 15, true},
    {"ISOLATE", "MAN", "TIGHT", "BASIC", "", "N", 1, 4, false},
    {"FLAT", "ZONE", "DEEP", "RUN-STUFF", "OUT", "N", 1, 65, false},
    {"OUT", "MAN", "SHORT", "RUN", "IN", "N", 0, 65, true},
    {"POST", "ZONE", "LOOSE", "PASS", "", "Y", 0, 65, false},
    {"FADE", "MAN", "NORMAL", "GOALLINE", "OUT", "N", 0, 6, false},
    {"FADE", "ZONE", "TIGHT", "PASS", "IN", "N", 0, 65, false},
    {"LADDER", "ZONE", "TIGHT", "PREVENT", "", "N", 1, 65, true},
    {"SHOVEL", "MAN", "DEEP", "", "", "N", 0, 65, false},
    {"SLUGO", "ZONE", "TIGHT", "BASIC", "", "N", 0, 65, false},
    {"SLUGO", "MAN", "DEEP", "RUN", "", "N", 0, 65, false},
    {"QUICK", "ZONE", "SHORT", "PASS", "", "N", 1, 65, false},
    {"QUICK", "MAN", "LOOSE", "", "", "N", 0, 65, false},
    {"QUICK", "ODD", "NORMAL", "RUN", "", "N", 0, 65, false},
    {"FLY", "ZONE", "NORMAL", "PREVENT", "IN", "N", 0, 65, false},
    {"IN", "MAN", "SHORT", "GOALLINE", "", "Y", 1, 65, false},
    {"ZIG", "ODD", "ODD", "ODD", "ODD", "N", 0, 65, false},
};

// The fixture's pass play with the defence on the field, in situation `k`; `seed` varies the
// down, the quarter and whether the receiver is keyed.
std::unique_ptr<FormulaFixture> ThrowIn(const PassSituation& k, uint64_t seed) {
  // A new fixture for each throw keeps the tallies and game state of one run out of the next. The
  // caller must hold the returned pointer for as long as it uses the game, slots or tables inside
  // it.
  auto f = test::MakePassFixture();
  test::FieldDefense(*f);
  // These two counts are the same in every situation, so they never account for a difference
  // between two entries or two calls.
  f->Real(1, test::kPasser).RushAttempts = 30;
  f->Real(1, test::kPasser).TimesSacked = 15;
  Game& g = f->game;
  g.PassRoute = k.route;
  g.CoverageType = k.coverage;
  g.CoverageDepth = k.depth;
  g.DefenseCall = k.defenseCall;
  g.PassSpread = k.spread;
  g.PlayActionOption = k.playAction;
  g.BlitzerCount = k.blitzers;
  // The flag has to agree with the count. It is left alone at zero blitzers, where the fixture's
  // own value stands.
  if (k.blitzers > 0) g.BlitzFlag[5] = 1;
  g.YardsToGoal = k.yardsToGoal;
  // This goes together with the function pointer ResultRow passes: a watched situation gets "N"
  // here and PassYardageFormula there, the others "Y" and nullptr. Changing one side alone would
  // test a mixed state.
  g.QuickPlayMode = k.watched ? "N" : "Y";
  // Every third seed keys the receiver. ResultRow runs seeds 11 to 31, of which 12, 15, 18, 21,
  // 24, 27 and 30 divide by three, which gives the 7 that ends each of its expected lines.
  g.KeyedPlayer = seed % 3 == 0 ? kReceiver : 0;
  // Gives downs 1 to 4 in turn: seed 11 leaves remainder 3 and so down 4, seed 12 gives down 1.
  // The quarter below uses the same expression, so down and quarter are equal in every run.
  // Together with the keyed receiver the pattern repeats after 12 seeds, and the 21 situations
  // cover all of it.
  g.Down = static_cast<int>(seed % 4) + 1;
  g.YardsToGo = 12;
  g.Quarter = static_cast<int>(seed % 4) + 1;
  return f;
}

// Every situation of one call thrown with a fixed stream: the sums of the five working values,
// the result codes in order and the formula's tallies of the defence's calls and depths.
std::string ResultRow(const char* call) {
  double n = 0, c = 0, i = 0, r = 0, s = 0, d = 0;
  std::string results;
  // These add up over the situations, and the table accounts for them. BASIC appears twice, RUN
  // four times plus RUN-STUFF once, PASS four times, PREVENT and GOALLINE three times each, hence
  // 2/5/4/3/3; the empty and "ODD" calls count nowhere. TIGHT and SHORT together make the 9, DEEP
  // and LOOSE the 7.
  int basic = 0, run = 0, pass = 0, prevent = 0, goalline = 0, tight = 0, loose = 0, dump = 0, keyed = 0;
  // Each call starts again from the same seed, so two calls meet identical situations and streams,
  // and their lines differ only through the call.
  uint64_t seed = 11;
  for (const PassSituation& k : kPassSituations) {
    auto f = ThrowIn(k, seed);
    Game& g = f->game;
    // The increment comes after ThrowIn has used the seed, so the situation and its dice share one
    // value.
    RandomDice dice(seed++);
    FormulaContext context(g, f->slots, f->tables, f->league, dice, &f->tallies);
    PassRates rates;
    // The call reaches the result formula as an argument, not through the game's PlayCall, which
    // ThrowIn does not set. A fresh copy per situation keeps a change made in one throw from
    // reaching the next.
    ShortText playCall = call;
    const ShortText result =
        PassResultFormula(context, rates, playCall, k.watched ? PassYardageFormula : nullptr);
    // The formula gets a variable it could write to, so this checks that the call comes back as it
    // went in.
    EXPECT_EQ(playCall, call);
    n += rates.Attempts;
    c += rates.CompletionRate;
    i += rates.InterceptionRate;
    r += rates.RunShare;
    s += rates.SackShare;
    // Takes the last entry of the history, so the formula must have left at least one there before
    // this line runs.
    d += g.PlayHistoryDumpoffPct.back();
    // An empty result is written as a dash so that each situation keeps its own column. With
    // one-letter codes, the position of a changed letter in the 21 points straight at the table
    // entry that moved.
    results += result.empty() ? "-" : std::string(result.view());
    // The fixture is new in each pass of the loop, so these are the counts of one throw and can be
    // added without subtracting earlier ones.
    const EngineTallies& t = f->tallies;
    basic += t.PassVsBasicTally;
    run += t.PassVsRunTally;
    pass += t.PassVsPassTally;
    prevent += t.PassVsPreventTally;
    goalline += t.PassVsGoallineTally;
    tight += t.ShortDepthTally;
    loose += t.DeepDepthTally;
    dump += t.DumpOffTally;
    keyed += t.PassKeyedTally;
  }
  // The comparison is on text, so a rate sum that moves in its ninth decimal fails the test. The
  // order of the fields here is the order in the expected lines.
  return fmt::format("{:.0f} {:.9f} {:.9f} {:.9f} {:.9f} {:.9f} {} {}/{}/{}/{}/{}/{}/{}/{}/{}", n, c, i, r, s,
                     d, results, basic, run, pass, prevent, goalline, tight, loose, dump, keyed);
}

// Every situation of one call caught, as a real play with a fixed stream and as an estimate: the
// sums of the expected gain, the reach and the touchdown chance of each, the real plays' yards,
// touchdowns and the call and route they leave, and where the stream stands after each.
std::string YardageRow(const char* call) {
  double gain = 0, reach = 0, touchdown = 0, estimateGain = 0, estimateReach = 0, estimateTouchdown = 0,
         next = 0;
  std::string yards, scored, left;
  uint64_t seed = 5;
  for (const PassSituation& k : kPassSituations) {
    // Both modes run from the same seed on separate fixtures, so the real play cannot disturb the
    // estimate. Their sums are kept apart because they need not agree: SHORT gives a gain of
    // 222.386106403 for real plays and 222.186106402 for estimates.
    for (const bool estimate : {false, true}) {
      auto f = ThrowIn(k, seed);
      Game& g = f->game;
      // The yardage formula takes its call from the game, so it must be set before the formula
      // runs. The completion rate is set by hand as well, since the result formula is not run
      // first here.
      g.PlayCall = call;
      g.PassCompletionRate = 0.55;
      g.EstimateMode = estimate ? 1 : 0;
      RandomDice dice(seed);
      FormulaContext context(g, f->slots, f->tables, f->league, dice, &f->tallies);
      const int32_t gained = PassYardageFormula(context, 11, 48);
      // One more draw after the formula shows how far it advanced the stream. A formula that takes
      // one draw more or fewer changes this sum even when the yards stay the same, and the sum
      // covers both modes.
      next += dice.Uniform();
      if (estimate) {
        estimateGain += g.EstimatedYardsPerCatch;
        estimateReach += g.PassLongestGain;
        estimateTouchdown += g.PassTouchdownChance;
        // An estimate reports through the game's fields only, and its return value must stay zero.
        EXPECT_EQ(gained, 0);
      } else {
        gain += g.EstimatedYardsPerCatch;
        reach += g.PassLongestGain;
        touchdown += g.PassTouchdownChance;
        yards += std::to_string(gained) + ",";
        // A score shows up where the gain equals the distance to the goal: in most lines the
        // fourth to sixth situations gain 8, 15 and 4 yards from exactly those distances and are
        // marked T.
        scored += g.Touchdown == "Y" ? "T" : "-";
        // Adds text only when the formula has rewritten the call or the route, so an untouched
        // play leaves no trace in the line.
        if (g.PlayCall != call || g.PassRoute != k.route)
          left += std::string(g.PlayCall.view()) + "/" + std::string(g.PassRoute.view()) + ",";
      }
    }
    // Moves on only after both modes have used the seed, giving seeds 5 to 25 over the table.
    ++seed;
  }
  // The last field is empty in all the pinned lines, which is why they end in a space; trimming
  // that space would fail every case.
  return fmt::format("{:.9f} {:.9f} {:.9f} {:.9f} {:.9f} {:.9f} {:.9f} {} {} {}", gain, reach, touchdown,
                     estimateGain, estimateReach, estimateTouchdown, next, yards, scored, left);
}

// Several calls share a line with NOSUCHCALL, AVERAGE and RBPASS among them, so those lines show
// that a call gets the common treatment. FAKEPASS has the same six sums but gains 4, 13 and 1 in
// the fourth to sixth situations, without a score. The two DEFLECT calls also share the sums and
// differ in yards and stream position, so the sums alone would not tell these calls apart.
TEST(PassYardageFormula, EveryCallInEverySituationKeepsItsPinnedOutcome) {
  struct Case {
    const char* call;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"SECONDARY",
       "180.784243538 778.200000000 404.000000000 180.784243538 778.200000000 404.000000000 25.540923546 "
       "7,12,9,8,15,4,9,10,12,6,48,44,7,5,9,7,9,8,7,27,9, ---TTT---T----------- "},
      {"SHORT",
       "222.386106403 778.200000000 481.912773818 222.186106402 778.200000000 481.912773818 24.007313825 "
       "8,11,6,8,15,4,18,11,15,6,48,44,6,5,14,5,14,10,10,30,10, ---TTT---T----------- "},
      {"SCREEN",
       "165.136625816 778.200000000 430.593058909 165.136625816 778.200000000 430.593058909 25.113204943 "
       "3,7,6,8,15,4,12,7,13,6,48,43,8,1,12,4,10,8,6,25,8, ---TTT---T----------- "},
      {"MEDIUM",
       "309.519970746 778.200000000 527.878528000 309.319970746 778.200000000 527.878528000 24.569449754 "
       "13,21,11,8,15,4,15,20,17,6,48,47,11,13,16,12,17,13,15,36,15, ---TTT---T----------- "},
      {"AVERAGE",
       "277.210392412 778.200000000 497.310196364 277.210392412 778.200000000 497.310196364 25.540923546 "
       "12,17,11,8,15,4,14,16,16,6,48,44,10,10,15,11,14,12,14,33,14, ---TTT---T----------- "},
      {"PASS",
       "291.580392412 778.200000000 516.161105455 291.580392412 778.200000000 516.161105455 25.540923546 "
       "12,20,11,8,15,4,14,19,16,6,48,44,10,12,15,11,16,12,14,35,14, ---TTT---T----------- "},
      {"LONG",
       "512.119010600 778.200000000 602.000000000 512.119010600 778.200000000 602.000000000 26.365734983 "
       "26,35,30,8,15,4,24,35,27,6,48,45,19,26,27,25,24,23,29,49,28, --TTTT---T----------- "},
      {"BOMB",
       "757.868600000 778.200000000 602.000000000 757.868600000 778.200000000 602.000000000 26.586740825 "
       "41,47,30,8,15,4,37,47,38,6,48,47,35,43,37,43,38,39,42,61,42, --TTTT---T----------- "},
      {"FLEAFLKR",
       "639.234074000 778.200000000 602.000000000 639.234074000 778.200000000 602.000000000 26.427348036 "
       "34,39,30,8,15,4,34,42,38,6,48,46,35,31,37,36,37,34,35,44,36, --TTTT---T----------- "},
      {"REVERSEFLEAFLKR",
       "456.428895000 778.200000000 521.906560000 456.428895000 778.200000000 521.906560000 25.540923546 "
       "20,25,29,8,15,4,29,36,23,6,48,44,20,18,32,19,24,32,21,41,22, ---TTT---T----------- "},
      {"HAILMARY",
       "733.945700000 778.200000000 602.000000000 733.945700000 778.200000000 602.000000000 25.437635291 "
       "41,47,30,8,15,4,38,47,38,6,48,46,39,45,39,43,38,40,42,61,42, --TTTT---T----------- "},
      {"HOOK&LAD",
       "277.210392412 778.200000000 497.310196364 277.210392412 778.200000000 497.310196364 25.540923546 "
       "12,17,11,8,15,4,14,16,16,6,48,44,10,10,15,11,14,12,14,33,14, ---TTT---T----------- "},
      {"RBPASS",
       "277.210392412 778.200000000 497.310196364 277.210392412 778.200000000 497.310196364 25.540923546 "
       "12,17,11,8,15,4,14,16,16,6,48,44,10,10,15,11,14,12,14,33,14, ---TTT---T----------- "},
      {"TEPASS",
       "277.210392412 778.200000000 497.310196364 277.210392412 778.200000000 497.310196364 25.540923546 "
       "12,17,11,8,15,4,14,16,16,6,48,44,10,10,15,11,14,12,14,33,14, ---TTT---T----------- "},
      {"WRPASS",
       "338.635139496 778.200000000 521.906560000 338.635139496 778.200000000 521.906560000 25.540923546 "
       "16,21,15,8,15,4,17,20,20,6,48,44,14,13,18,15,17,16,18,36,18, ---TTT---T----------- "},
      {"PASSTOQB",
       "277.210392412 778.200000000 497.310196364 277.210392412 778.200000000 497.310196364 25.540923546 "
       "12,17,11,8,15,4,14,16,16,6,48,44,10,10,15,11,14,12,14,33,14, ---TTT---T----------- "},
      {"DOUBLEPASS",
       "338.635139496 778.200000000 521.906560000 338.635139496 778.200000000 521.906560000 25.540923546 "
       "16,21,15,8,15,4,17,20,20,6,48,44,14,13,18,15,17,16,18,36,18, ---TTT---T----------- "},
      {"FAKEPASS",
       "277.210392412 778.200000000 497.310196364 277.210392412 778.200000000 497.310196364 25.108156594 "
       "12,17,11,4,13,1,14,16,16,6,48,44,10,10,15,11,14,12,14,33,14, ---------T----------- "},
      {"FAKEPASS-HOLDER",
       "277.210392412 778.200000000 497.310196364 277.210392412 778.200000000 497.310196364 25.108156594 "
       "12,17,11,4,13,1,14,16,16,6,48,44,10,10,15,11,14,12,14,33,14, ---------T----------- "},
      {"TRICKPASS",
       "277.210392412 778.200000000 497.310196364 277.210392412 778.200000000 497.310196364 25.540923546 "
       "12,17,11,8,15,4,14,16,16,6,48,44,10,10,15,11,14,12,14,33,14, ---TTT---T----------- "},
      {"ODDPASS",
       "277.210392412 778.200000000 497.310196364 277.210392412 778.200000000 497.310196364 25.540923546 "
       "12,17,11,8,15,4,14,16,16,6,48,44,10,10,15,11,14,12,14,33,14, ---TTT---T----------- "},
      {"DEFLECTL",
       "277.210392412 778.200000000 497.310196364 277.210392412 778.200000000 497.310196364 22.764989312 "
       "4,2,14,0,-3,4,-3,-3,8,2,5,-2,3,-2,8,-3,-1,1,-3,1,4, -----T--------------- "},
      {"DEFLECTQB",
       "277.210392412 778.200000000 497.310196364 277.210392412 778.200000000 497.310196364 23.786422108 "
       "-2,1,1,1,1,3,-3,0,2,-3,1,-3,-3,-1,1,2,7,-3,-3,0,-3, --------------------- "},
      {"SCRAMBLE",
       "277.210392412 778.200000000 497.310196364 277.210392412 778.200000000 497.310196364 25.540923546 "
       "12,17,11,8,15,4,14,16,16,6,48,44,10,10,15,11,14,12,14,33,14, ---TTT---T----------- "},
      {"NOSUCHCALL",
       "277.210392412 778.200000000 497.310196364 277.210392412 778.200000000 497.310196364 25.540923546 "
       "12,17,11,8,15,4,14,16,16,6,48,44,10,10,15,11,14,12,14,33,14, ---TTT---T----------- "},
  };
  for (const Case& k : cases) {
    const std::string row = YardageRow(k.call);
    // A mismatch does not stop the loop, so one run reports every call that moved, each with its
    // name.
    EXPECT_EQ(row, k.expected) << k.call;
  }
}

// Calls that share a yardage line can part here: AVERAGE and NOSUCHCALL have different rates and
// codes, while SCRAMBLE still equals NOSUCHCALL. DEFLECTL and DEFLECTQB match each other and have
// NOSUCHCALL's sums but other result codes. SECONDARY is the only call with dump-offs, 21 of them,
// one per situation.
TEST(PassResultFormula, EveryCallInEverySituationKeepsItsPinnedOutcome) {
  struct Case {
    const char* call;
    // The number of attempts, five rate sums, the 21 result codes and nine tallies, in the order
    // ResultRow prints them.
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"SECONDARY",
       "2100 12.600000000 0.630000000 0.000000000 0.000000000 0.000000000 CCCXCCXXXXCXCXXCCCXCX "
       "2/5/4/3/3/9/7/21/7"},
      {"SHORT",
       "2100 12.896350000 0.874299467 7880.683757028 4964.687808178 460.000000000 CSCRCSRRSKCXXSSICCRCR "
       "2/5/4/3/3/9/7/0/7"},
      {"SCREEN",
       "2100 10.933847200 0.444219644 443.089573692 468.460138526 23.000000000 CXCXXCCXXXCCCXXCCCXCX "
       "2/5/4/3/3/9/7/0/7"},
      {"MEDIUM",
       "2100 9.181742000 1.371552000 11966.432118216 9641.282726417 575.000000000 XSXSXSRSSKCKKSSXXISCR "
       "2/5/4/3/3/9/7/0/7"},
      {"AVERAGE",
       "2100 11.017500000 1.209000000 10271.453196192 6324.619521281 561.000000000 CSCRRSRSSSCRKSSXXCRCR "
       "2/5/4/3/3/9/7/0/7"},
      {"PASS",
       "2100 9.685522000 1.371552000 11966.432118216 9641.282726417 575.000000000 XSXSRSRSSKCKKSSXXISCR "
       "2/5/4/3/3/9/7/0/7"},
      {"LONG",
       "2100 5.247069600 1.748976000 16888.888888889 16888.888888889 690.000000000 XSKSRSSSSKCRRSSKKXSIS "
       "2/5/4/3/3/9/7/0/7"},
      {"BOMB",
       "2100 1.965627600 1.866374400 22758.974358974 22758.974358974 805.000000000 KSKSRSSSSKCRRSSKKXSXS "
       "2/5/4/3/3/9/7/0/7"},
      {"FLEAFLKR",
       "2100 3.669467184 1.672690000 16888.888888889 16888.888888889 690.000000000 XSKSRSSSSKCRRSSKKXSXS "
       "2/5/4/3/3/9/7/0/7"},
      {"REVERSEFLEAFLKR",
       "2100 0.377072240 1.672690000 0.000000000 5250.000000000 0.000000000 XKXXXKXXXXIXXKKXXXXIX "
       "2/5/4/3/3/9/7/0/7"},
      {"HAILMARY",
       "2100 0.153700800 3.680276667 0.000000000 1105.263157895 0.000000000 XXXXXCXXXXIXXXXIXXXIX "
       "2/5/4/3/3/9/7/0/7"},
      {"HOOK&LAD",
       "2100 8.355296400 1.371552000 11966.432118216 9641.282726417 575.000000000 XSXSRSRSSKCKKSSXXXSCR "
       "2/5/4/3/3/9/7/0/7"},
      {"RBPASS",
       "2100 8.671555800 3.065000000 0.000000000 0.000000000 0.000000000 CXCXXCXXXXCICXXCCCXCX "
       "2/5/4/3/3/9/7/0/7"},
      {"TEPASS",
       "2100 8.671555800 3.065000000 0.000000000 0.000000000 0.000000000 CXCXXCXXXXCICXXCCCXCX "
       "2/5/4/3/3/9/7/0/7"},
      {"WRPASS",
       "2100 8.671555800 3.065000000 0.000000000 0.000000000 0.000000000 CXCXXCXXXXCICXXCCCXCX "
       "2/5/4/3/3/9/7/0/7"},
      {"PASSTOQB",
       "2100 8.671555800 3.065000000 0.000000000 649.484536082 0.000000000 CXCXXCXXXXCICXXICCXCX "
       "2/5/4/3/3/9/7/0/7"},
      {"DOUBLEPASS",
       "2100 8.671555800 3.065000000 0.000000000 649.484536082 0.000000000 CXCXXCXXXXCICXXICCXCX "
       "2/5/4/3/3/9/7/0/7"},
      {"FAKEPASS",
       "2100 9.542562000 4.221000000 11966.432118216 9641.282726417 575.000000000 ISXSRSRSSKCKKSSXXISCR "
       "2/5/4/3/3/9/7/0/7"},
      {"FAKEPASS-HOLDER",
       "2100 6.817043400 4.221000000 11966.432118216 9641.282726417 575.000000000 XSXSRSRSSKCKKSSXXXSCR "
       "2/5/4/3/3/9/7/0/7"},
      {"TRICKPASS",
       "2100 9.542562000 1.371552000 0.000000000 4035.141170680 0.000000000 CKCXXKXXXXCICKKCCCXCX "
       "2/5/4/3/3/9/7/0/7"},
      {"ODDPASS",
       "2100 9.542562000 1.371552000 0.000000000 0.000000000 0.000000000 CXCXXCXXXXCCCXXCCCXCX "
       "2/5/4/3/3/9/7/0/7"},
      {"DEFLECTL",
       "2100 9.542562000 1.371552000 11966.432118216 9641.282726417 575.000000000 CXXXCCXXCCXXCXCCXXCCX "
       "2/5/4/3/3/9/7/0/7"},
      {"DEFLECTQB",
       "2100 9.542562000 1.371552000 11966.432118216 9641.282726417 575.000000000 CXXXCCXXCCXXCXCCXXCCX "
       "2/5/4/3/3/9/7/0/7"},
      {"SCRAMBLE",
       "2100 9.542562000 1.371552000 11966.432118216 9641.282726417 575.000000000 XSXSRSRSSKCKKSSXXISCR "
       "2/5/4/3/3/9/7/0/7"},
      {"NOSUCHCALL",
       "2100 9.542562000 1.371552000 11966.432118216 9641.282726417 575.000000000 XSXSRSRSSKCKKSSXXISCR "
       "2/5/4/3/3/9/7/0/7"},
  };
  for (const Case& k : cases) {
    const std::string row = ResultRow(k.call);
    EXPECT_EQ(row, k.expected) << k.call;
  }
}

}  // namespace
}  // namespace huddle
