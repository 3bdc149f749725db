#pragma once

// The pass result formula: what becomes of a pass. The passer's real-life season gives five
// working values (completion and interception rates, sack, passer-run and dump-off shares); the
// call, the defence, the players on the field, the field, the situation and the era adjust them
// in a fixed order; the odds display of the call boxes and the analysis board is built from them;
// and in a real play one result code is drawn.

#include <cstdint>
#include <string>
#include <type_traits>

#include "common/settled_tests.h"
#include "common/short_text.h"
#include "engine/era_centring.h"

namespace huddle {

// The yardage of a completed pass from the passer's real-life yards per completion and the
// receiver's real-life longest reception (the pass yardage formula). In estimate mode it only
// leaves EstimatedYardsPerCatch, PassLongestGain and PassTouchdownChance. A plain function: every
// pass of a game passes one, and a std::function would be built for each.
using PassYardageFn = int32_t (*)(FormulaContext&, double passAverage, double receiverLongest);

// The five working values the formula leaves in its caller's variables: the passer's real-life
// attempts n (at least 1), c, i, and the passer-run and sack shares (0..0.2 in estimate mode,
// scaled to the draw range after a real play).
struct PassRates {
  double Attempts = 0;
  double CompletionRate = 0;
  double InterceptionRate = 0;
  double RunShare = 0;
  double SackShare = 0;
};

// Returns "C" complete, "I" intercepted, "X" incomplete, "K" sack, "R" the passer runs, "S" the
// pass goes to a secondary receiver; empty in estimate mode (`EstimateMode` 1). A ShortText, as
// the game's PassResult holds it: no string is built and dropped for each throw. `playCall` is
// the game's PlayCall; it is restored after the yardage pre-computation. Without `yardage` the
// pre-computation is left out and the yardage figures keep their values, as in quick play.
ShortText PassResultFormula(FormulaContext& c, PassRates& rates, ShortText& playCall,
                            PassYardageFn yardage = nullptr);

// Whether `value` is at least RollDice(n) + add: the formula's tests of a tally against a small
// die (sacks and catches this game, interceptions thrown, the teams' games, the passer's attempts). When no roll can
// change the answer (value below 1 + add, or at least n + add) the die is not rolled: the answer
// is the one every roll gives, and the draws that follow keep their chances, whichever draw of
// the stream each one takes (common/settled_tests.h). Otherwise exactly that one draw is made.
// Inline: a pass asks it two dozen times (twice for each defender's sacks), and mostly no roll
// can change the answer, which the caller then settles with two compares instead of a call.
// A whole-number tally is compared as one, without the conversions a double's compare costs; the
// answers are the same.
template <class Value>
inline bool ReachesRoll(Dice& dice, Value value, int32_t n, int32_t add) {
  if constexpr (std::is_integral_v<Value>) {
    const int64_t tally = value;
    return RollTest(dice, n, [&](int32_t roll) { return tally >= int64_t{roll} + add; });
  } else {
    const double tally = value;
    return RollTest(dice, n, [&](int32_t roll) { return tally >= roll + add; });
  }
}

// The reference catch count of a receiver's league and season; an entry below 1 reads as 40.
int32_t CatchBenchmark(const Tables& tables, int league, int year);

// Text pictures of the odds display: R4 one decimal right-aligned in 4 characters (the last
// four), F0 a whole number, R2 a whole number in the last two characters.
std::string OddsR4(double x);
std::string OddsF0(double x);
std::string OddsR2(double x);

}  // namespace huddle
