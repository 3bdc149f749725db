#pragma once
// The exchange sorts of the leader lists. Both put the highest key first (lowest first when asked)
// and differ in the order they leave equal keys, which readers of the lists see: the order depends
// on the order the list had before, so every sort starts from where the last one left the list.

#include <utility>
#include <vector>

namespace huddle {

// For each place j, the keys at places 0..j are compared with the key of the entry now at j,
// read afresh after every exchange. `key` is indexed by entry.
inline void SortReRead(std::vector<int>& list, const std::vector<double>& key, bool lowFirst = false) {
  const auto at = [&](size_t place) { return key[static_cast<size_t>(list[place])]; };
  for (size_t j = 0; j < list.size(); ++j)
    for (size_t i = 0; i <= j; ++i)
      if (lowFirst ? at(i) > at(j) : at(i) < at(j)) std::swap(list[i], list[j]);
}

// For each place j, the key of the entry at j when the step begins is held for the whole step;
// equal keys keep their order.
inline void SortHeld(std::vector<int>& list, const std::vector<double>& key, bool lowFirst = false) {
  const auto at = [&](size_t place) { return key[static_cast<size_t>(list[place])]; };
  for (size_t j = 0; j < list.size(); ++j) {
    const double held = at(j);
    for (size_t i = 0; i <= j; ++i)
      if (lowFirst ? at(i) > held : at(i) < held) std::swap(list[i], list[j]);
  }
}

}  // namespace huddle
