#pragma once

// How a play counts into the statistics lines and the team totals: a counter that would leave its
// width stays where it is (the rest of the play still counts), a longest-gain counter takes a
// larger value that fits.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace huddle {

// Adds to a counter unless the sum leaves the counter's width: a counter at its top (or, going
// down, at its bottom) stays where it is.
template <class T>
void SaturatingAdd(T& counter, int64_t amount) {
  const int64_t sum = static_cast<int64_t>(counter) + amount;
  if (sum < std::numeric_limits<T>::min() || sum > std::numeric_limits<T>::max()) return;
  counter = static_cast<T>(sum);
}

// A longest-gain counter takes the value when it is larger and fits.
template <class T>
void RaiseLongest(T& counter, int32_t value) {
  if (value > counter && value <= std::numeric_limits<T>::max()) counter = static_cast<T>(value);
}

// A season sum that would pass its field's width stays at the largest (or smallest) value the field
// holds.
template <class T>
void AddSaturating(T& season, T game) {
  const long long sum = static_cast<long long>(season) + static_cast<long long>(game);
  season = static_cast<T>(
      std::clamp<long long>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <class T>
void AddSaturating(T& value, int32_t game) {
  AddSaturating(value, static_cast<T>(std::clamp<long long>(game, std::numeric_limits<T>::min(),
                                                            std::numeric_limits<T>::max())));
}

}  // namespace huddle
