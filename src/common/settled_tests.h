#pragma once

// Threshold tests on a fresh draw, made only when the draw can change their answer.
//
// The coaches and the play formulas test many figures against a draw: "carries >= Q * (2 + d(3)) + 1".
// Such a test is monotone in the draw (a straight line in it on one side), so when it gives the
// same answer at both ends of the draw's range it gives that answer for every value in between:
// the answer is settled and no draw is made. The answer is the same with probability one, and the
// draw left out was independent of everything after it, so every outcome keeps its chance; only
// the stream of later draws moves up. Draws that are still made keep their written order.
//
// Only monotone tests may go through here. Debug builds check that a settled answer holds at
// every value of the range (never by drawing).

#include <cassert>
#include <cstdint>

#include "common/dice.h"

namespace huddle {

// The largest value Dice::Uniform returns: 53 random bits scaled into [0, 1).
inline constexpr double kLargestUniform = 1.0 - 0x1.0p-53;

// pred(d(n)) for a pred monotone in the value (true up to some value, or from some value on).
template <class Pred>
bool RollTest(Dice& dice, int32_t n, Pred&& pred) {
  // RollDice gives 1 for n below 2 (without a draw below 1): one value, nothing to draw.
  if (n <= 1) return pred(int32_t{1});
  const bool low = pred(int32_t{1});
  if (low == static_cast<bool>(pred(n))) {
#ifndef NDEBUG
    for (int32_t v = 2; v < n; ++v)
      assert(static_cast<bool>(pred(v)) == low && "RollTest needs a monotone test");
#endif
    return low;
  }
  return pred(dice.RollDice(n));
}

// Whether some value of d(n) passes a monotone pred, and whether every value does: the ends of
// the range tell, without a draw. A test joined by "and" to one that cannot pass is never read.
template <class Pred>
bool RollCanPass(int32_t n, Pred&& pred) {
  return pred(int32_t{1}) || (n > 1 && pred(n));
}
template <class Pred>
bool RollMustPass(int32_t n, Pred&& pred) {
  return pred(int32_t{1}) && (n <= 1 || pred(n));
}

// pred(Uniform()) for a pred monotone in the draw: the ends of its range are 0 and kLargestUniform.
template <class Pred>
bool UniformTest(Dice& dice, Pred&& pred) {
  const bool low = pred(0.0);
  if (low == static_cast<bool>(pred(kLargestUniform))) {
#ifndef NDEBUG
    for (int k = 1; k < 64; ++k)
      assert(static_cast<bool>(pred(k / 64.0)) == low && "UniformTest needs a monotone test");
#endif
    return low;
  }
  return pred(dice.Uniform());
}

// Whether some value of Uniform() passes a monotone pred (see RollCanPass).
template <class Pred>
bool UniformCanPass(Pred&& pred) {
  return pred(0.0) || pred(kLargestUniform);
}

}  // namespace huddle
