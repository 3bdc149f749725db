#pragma once

#include <utility>
#include <vector>

namespace huddle {

// The team reports' exchange sort, largest key first: for each position from the first, every
// later entry whose key is larger is swapped into it. Equal keys keep the order this leaves them
// in. Entries are (roster place, key).
inline void ExchangeSortDescending(std::vector<std::pair<int, double>>& entries) {
  for (size_t i = 0; i < entries.size(); ++i)
    for (size_t j = i + 1; j < entries.size(); ++j)
      if (entries[j].second > entries[i].second) std::swap(entries[i], entries[j]);
}

// The places of the sorted entries.
inline std::vector<int> SortedPlaces(std::vector<std::pair<int, double>> entries) {
  ExchangeSortDescending(entries);
  std::vector<int> places;
  for (const auto& entry : entries) places.push_back(entry.first);
  return places;
}

}  // namespace huddle
