/*
 * Orders the stadiums for display, formats and limits what is shown, and appends new records.
 * Positions in the list count from 0 while stadium numbers count from 1, and ParkOrder translates
 * between them.
 */
#include "season/park_editor.h"

#include <algorithm>
#include <utility>

#include "common/fixed_text.h"

namespace huddle {

std::vector<int> ParkOrder(const League& league) {
  // The neutral park heads the list once; the other stadiums follow by name.
  const int count = std::clamp(league.ParkCount, 1, kMaxParks);
  // The count is at least 1, so stadium 1 is listed even when ParkCount is 0.
  std::vector<int> order(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) order[static_cast<size_t>(k)] = k + 1;
  auto name = [&](int position) {
    return FixedText(league.Parks[static_cast<size_t>(order[static_cast<size_t>(position)])].ParkName, 25);
  };
  // Starting at 1 keeps stadium 1 at the head whatever its name. Only numbers are swapped; the
  // records stay in place.
  for (int p = 1; p < count; ++p) {
    for (int q = p + 1; q < count; ++q) {
      if (name(q) < name(p)) std::swap(order[static_cast<size_t>(p)], order[static_cast<size_t>(q)]);
    }
  }
  return order;
}

std::string ParkListEntry(const ParkRecord& park) {
  return std::string(RTrim(park.ParkName)) + " " + std::string(RTrim(park.ParkCity));
}

int ShownParkValue(int stored, int lo, int hi) {
  return std::clamp(stored, lo, hi);
}

int AddNewStadium(League& league) {
  // A full list is left untouched, and 0 cannot be mistaken for a stadium number.
  if (league.ParkCount >= kMaxParks) return 0;
  const int number = ++league.ParkCount;
  ParkRecord park;
  park.ParkName = "Noname";
  park.ParkCity = "Anycity";
  park.ParkTemperatures = {82, 67, 55, 45, 30, 25};
  park.ParkWind = 3;
  park.ParkSurface = 3;
  park.ParkPrecipitation = 3;
  park.ParkAdvantage = 3;
  league.Parks[static_cast<size_t>(number)] = park;
  return number;
}

}  // namespace huddle
