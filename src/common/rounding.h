#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace huddle {

// Every real stored into a whole number goes through here: nearest whole number, halves to the
// even neighbour (12.5 -> 12, 13.5 -> 14, -2.5 -> -2). Independent of the floating-point
// environment's rounding mode.
//
// Built on trunc, which compiles to a few instructions, rather than round, which is a library
// call: the engine and the coaches round thousands of times a game. x - trunc(x) is exact.
inline int32_t RoundHalfEven(double x) {
  const double whole = std::trunc(x);
  const double rest = x - whole;
  const double away = rest < 0 ? -1.0 : 1.0;
  double r = whole;
  if (std::fabs(rest) > 0.5) {
    r += away;
  } else if (std::fabs(rest) == 0.5) {
    // A half exists only below 2^52, where the whole part fits a 64-bit integer.
    if (static_cast<int64_t>(whole) % 2 != 0) r += away;
  }
  return static_cast<int32_t>(r);
}

// The floor of x, as the formulas' Int() means it (Int(-0.5) = -1).
inline int32_t VbInt(double x) {
  return static_cast<int32_t>(std::floor(x));
}

// A whole number stored into a field of type T (a byte or a 16-bit whole number), held at the
// field's limits instead of wrapping.
template <class T>
T Saturated(int64_t value) {
  return static_cast<T>(
      std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

}  // namespace huddle
