#pragma once

#include <cmath>
#include <cstdint>

namespace huddle {

// Every real stored into a whole number goes through here: nearest whole number, halves to the
// even neighbour (12.5 -> 12, 13.5 -> 14, -2.5 -> -2). Independent of the floating-point
// environment's rounding mode.
inline int32_t RoundHalfEven(double x) {
  double r = std::round(x);  // halves away from zero
  if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
  return static_cast<int32_t>(r);
}

// The floor of x, as the formulas' Int() means it (Int(-0.5) = -1).
inline int32_t VbInt(double x) { return static_cast<int32_t>(std::floor(x)); }

}  // namespace huddle
