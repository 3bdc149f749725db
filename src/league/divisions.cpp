/*
 * Maps team locations to divisions and conferences by arithmetic; DivisionOfLocation searches the
 * ranges the two functions above it define, and the conference functions build on it.
 */
#include "league/divisions.h"

#include <array>

namespace huddle {

namespace {
// Indexed by division, so element 0 is padding.
constexpr std::array<int, 7> kSmallStarts = {0, 1, 17, 33, 9, 25, 41};
}

int DivisionFirstLocation(int division) {
  if (division >= 1 && division <= 6) return kSmallStarts[static_cast<size_t>(division)];
  if (division >= 7 && division <= kDivisions) return 49 + 12 * (division - 7);
  return 0;
}

int DivisionSize(int division) {
  if (division >= 1 && division <= 6) return 8;
  if (division >= 7 && division <= kDivisions) return 12;
  return 0;
}

int DivisionOfLocation(int location) {
  for (int d = 1; d <= kDivisions; ++d) {
    const int first = DivisionFirstLocation(d);
    if (location >= first && location < first + DivisionSize(d)) return d;
  }
  return 0;
}

int GameEndConference(int location) {
  // Location 73 gives 3 + 25 / 12 = 5, so these numbers never meet the 0, 1 or 2 of lower
  // locations.
  if (location >= 73) return 3 + (location - 48) / 12;
  return ConferenceOfLocation(location);
}

int ConferenceOfLocation(int location) {
  switch (DivisionOfLocation(location)) {
    case 1:
    case 2:
    case 3:
    case 7:
      return 1;
    case 4:
    case 5:
    case 6:
    case 8:
      return 2;
    default:
      return 0;
  }
}

}  // namespace huddle
