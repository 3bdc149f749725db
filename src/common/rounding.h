#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace huddle {

// x rounded to the nearest whole number, a half to the even one, for x strictly between -2^31 and
// 2^31, by the double arithmetic's own rounding: 1.5 x 2^52 + x lies where doubles are whole
// numbers, so the addition rounds x to the nearest whole number, a half to the even one (1.5 x
// 2^52 is even), and taking 1.5 x 2^52 away again is exact. Two additions and no branch, where the
// library's round is a call and trunc a long sequence on the baseline x86-64 processor: the engine
// and the coaches round thousands of times a game. It needs the default rounding to nearest, which
// nothing in the program changes, and doubles evaluated as doubles (not in wider registers).
#if FLT_EVAL_METHOD != 0
#error "RoundSmall rounds by the double arithmetic's own rounding, which needs doubles evaluated as doubles"
#endif
[[gnu::always_inline]] inline int32_t RoundSmall(double x) {
  constexpr double kWholeShift = 0x1.8p52;
  return static_cast<int32_t>((x + kWholeShift) - kWholeShift);
}
// The floor of x strictly between -2^31 and 2^31: the nearest whole number, one less where that
// lies above x.
[[gnu::always_inline]] inline int32_t FloorSmall(double x) {
  constexpr double kWholeShift = 0x1.8p52;
  const double nearest = (x + kWholeShift) - kWholeShift;
  return static_cast<int32_t>(nearest > x ? nearest - 1 : nearest);
}

// Every real stored into a whole number goes through here: nearest whole number, halves to the
// even neighbour (12.5 -> 12, 13.5 -> 14, -2.5 -> -2).
//
// In the 32-bit range by RoundSmall. Beyond it on the truncating conversion to a 64-bit
// integer: below 2^52 the whole part fits the integer and x - whole is exact; from 2^52 up every
// double is whole already.
inline int32_t RoundHalfEven(double x) {
  if (std::fabs(x) < 0x1p31) return RoundSmall(x);
  const bool fraction = std::fabs(x) < 0x1p52;
  const int64_t truncated = fraction ? static_cast<int64_t>(x) : 0;
  const double whole = fraction ? static_cast<double>(truncated) : x;
  const double rest = x - whole;
  const double away = rest < 0 ? -1.0 : 1.0;
  double r = whole;
  if (std::fabs(rest) > 0.5) {
    r += away;
  } else if (std::fabs(rest) == 0.5) {
    // A half exists only below 2^52, where the whole part is the truncated integer.
    if (truncated % 2 != 0) r += away;
  }
  return static_cast<int32_t>(r);
}

// The floor of x, as the formulas' Int() means it (Int(-0.5) = -1). In the 32-bit range by
// FloorSmall; beyond it on the truncating conversion (floor is a library call on the baseline
// processor): one down from the truncation where that went up.
inline int32_t VbInt(double x) {
  if (std::fabs(x) < 0x1p31) return FloorSmall(x);
  if (!(std::fabs(x) < 0x1p52)) return static_cast<int32_t>(std::floor(x));
  int64_t whole = static_cast<int64_t>(x);
  if (static_cast<double>(whole) > x) --whole;
  return static_cast<int32_t>(whole);
}

// A whole number stored into a field of type T (a byte or a 16-bit whole number), held at the
// field's limits instead of wrapping.
template <class T>
T Saturated(int64_t value) {
  return static_cast<T>(
      std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

}  // namespace huddle
