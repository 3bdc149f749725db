// The pass result formula over every call it knows and one it does not, each thrown in a set of
// situations that between them take every route, coverage, depth, defensive call and spread the
// formula tells apart. The rows were taken from the formula that compared the call's and the
// situation's texts at each step; the formula may classify them once, but a call or a code read
// as another one moves its row.

#include <fmt/format.h>
#include <gtest/gtest.h>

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

// One row of the table below. Row copies the fields into the game as they stand: an empty text
// names nothing, and yardsToGoal replaces the fixture's 65. The watched flag chooses both the
// quick-play mode and the yardage formula handed over, so the two always agree.
struct Situation {
  const char* route;
  const char* coverage;
  const char* depth;
  const char* defenseCall;
  const char* spread;
  const char* playAction;
  int blitzers;
  int yardsToGoal;
  bool watched;  // a watched play works out the expected yardage through the yardage formula
};

// Each code of the texts the formula compares appears in at least one situation, the unknown
// ones ("ZIG", "ODD") included.
constexpr Situation kSituations[] = {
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

// Every situation of one call thrown with a fixed stream: the sums of the five working values,
// the result codes in order and the formula's tallies of the defence's calls and depths.
std::string Row(const char* call) {
  // These are totals over the 21 situations, so a changed total says only that some situation
  // moved. In the SECONDARY row, 21 throws at 0.6 and 0.03 give the pinned 12.6 and 0.63.
  double n = 0, c = 0, i = 0, r = 0, s = 0, d = 0;
  std::string results;
  int basic = 0, run = 0, pass = 0, prevent = 0, goalline = 0, tight = 0, loose = 0, dump = 0, keyed = 0;
  // The seed starts again at 11 for each call, so a situation meets the same dice, down, quarter
  // and key whatever the call. It follows the situation's place in the table: inserting or moving
  // one changes the seeds of those behind it, and the pinned rows with them.
  uint64_t seed = 11;
  for (const Situation& k : kSituations) {
    // A new fixture for each throw keeps the tallies, the trick-play count and the play history of
    // one situation out of the next.
    auto f = test::MakePassFixture();
    test::FieldDefense(*f);
    // The shared fixture sets neither runs nor sacks for the passer. Without real-life runs his
    // run share is 0 and no R could turn up among the results.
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
    // One flag goes with any count above 0: the two blitzers of the SLANT situation set no second
    // one.
    if (k.blitzers > 0) g.BlitzFlag[5] = 1;
    g.YardsToGoal = k.yardsToGoal;
    g.QuickPlayMode = k.watched ? "N" : "Y";
    // The seeds run from 11 to 31, and 12, 15, 18, 21, 24, 27 and 30 divide by 3. Seven throws
    // therefore key the receiver, which is the 7 that ends every pinned row.
    g.KeyedPlayer = seed % 3 == 0 ? kReceiver : 0;
    // Down and quarter take the same remainder, so they move together within 1..4: seed 11 leaves
    // 3 and gives fourth down in the fourth quarter, seed 12 gives first down in the first.
    g.Down = static_cast<int>(seed % 4) + 1;
    g.YardsToGo = 12;
    g.Quarter = static_cast<int>(seed % 4) + 1;
    // The seed may step only here, after the key, the down and the quarter have read it; an
    // earlier step would pair them with other dice.
    RandomDice dice(seed++);
    FormulaContext context(g, f->slots, f->tables, f->league, dice, &f->tallies);
    PassRates rates;
    ShortText playCall = call;
    const ShortText result =
        PassResultFormula(context, rates, playCall, k.watched ? PassYardageFormula : nullptr);
    // The formula must hand the call back as it came, so a rewritten text fails here even when all
    // the figures agree.
    EXPECT_EQ(playCall, call);
    n += rates.Attempts;
    c += rates.CompletionRate;
    i += rates.InterceptionRate;
    r += rates.RunShare;
    s += rates.SackShare;
    // The newest entry of the history is this throw's, held as a percentage and not as a fraction.
    d += g.PlayHistoryDumpoffPct.back();
    // A dash holds the place of an empty result, so letters and situations stay in step: the tenth
    // letter is the FADE against MAN in every row.
    results += result.empty() ? "-" : std::string(result.view());
    const EngineTallies& t = f->tallies;
    // A run-stuff defence counts with the run defences: four RUN situations and one RUN-STUFF make
    // the pinned 5. The blank calls and ODD count nowhere, so the five defence tallies add up to
    // 17 of 21.
    basic += t.PassVsBasicTally;
    run += t.PassVsRunTally;
    pass += t.PassVsPassTally;
    prevent += t.PassVsPreventTally;
    goalline += t.PassVsGoallineTally;
    // SHORT and TIGHT count together here, nine situations in all, as DEEP and LOOSE do in the
    // next tally, with seven.
    tight += t.ShortDepthTally;
    loose += t.DeepDepthTally;
    // Only the SECONDARY call is a dump-off from the start: it counts all 21 throws, and the other
    // calls count 0.
    dump += t.DumpOffTally;
    keyed += t.PassKeyedTally;
  }
  // Nine decimals make a small shift in a rate visible in the text. The tallies follow in the
  // order basic, run, pass, prevent, goal line, tight, loose, dump-off, keyed.
  return fmt::format("{:.0f} {:.9f} {:.9f} {:.9f} {:.9f} {:.9f} {} {}/{}/{}/{}/{}/{}/{}/{}/{}", n, c, i, r, s,
                     d, results, basic, run, pass, prevent, goalline, tight, loose, dump, keyed);
}

// Some calls are pinned to one and the same row: RBPASS, TEPASS and WRPASS share theirs, and
// SCRAMBLE has that of the unknown NOSUCHCALL.
TEST(PassResultFormula, EveryCallInEverySituationKeepsItsPinnedOutcome) {
  struct Case {
    const char* call;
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
    const std::string row = Row(k.call);
    // A mismatch does not stop the loop, so one run shows every call that moved.
    EXPECT_EQ(row, k.expected) << k.call;
  }
}

}  // namespace
}  // namespace huddle
