/*
 * Checks the arithmetic that ties a team location to its division and conference. The division
 * table is used in both directions: first location plus size must give the last location, and both
 * ends must map back to their division. Numbers outside the tables give 0 instead of an error.
 */
#include "league/divisions.h"

#include <gtest/gtest.h>

namespace huddle {
namespace {

TEST(Divisions, LocationsOfEveryDivision) {
  struct Case {
    int division, first, last;
  };
  // Divisions 1 to 6 hold eight locations and the rest twelve. The first six interleave along the
  // locations as 1, 4, 2, 5, 3, 6, so a first location cannot be found by summing the sizes of
  // lower-numbered divisions.
  const Case cases[] = {{1, 1, 8},      {2, 17, 24},    {3, 33, 40},    {4, 9, 16},     {5, 25, 32},
                        {6, 41, 48},    {7, 49, 60},    {8, 61, 72},    {9, 73, 84},    {10, 85, 96},
                        {11, 97, 108},  {12, 109, 120}, {13, 121, 132}, {14, 133, 144}, {15, 145, 156},
                        {16, 157, 168}, {17, 169, 180}, {18, 181, 192}};
  for (const auto& c : cases) {
    EXPECT_EQ(DivisionFirstLocation(c.division), c.first) << c.division;
    EXPECT_EQ(DivisionFirstLocation(c.division) + DivisionSize(c.division) - 1, c.last) << c.division;
    EXPECT_EQ(DivisionOfLocation(c.first), c.division);
    EXPECT_EQ(DivisionOfLocation(c.last), c.division);
  }
  EXPECT_EQ(DivisionOfLocation(0), 0);
  EXPECT_EQ(DivisionOfLocation(193), 0);
  EXPECT_EQ(DivisionFirstLocation(19), 0);
}

TEST(Divisions, Conferences) {
  const std::pair<int, int> cases[] = {{1, 1},  {20, 1}, {40, 1}, {55, 1},  {9, 2}, {30, 2},
                                       {48, 2}, {72, 2}, {73, 0}, {192, 0}, {0, 0}};
  for (const auto& [location, conference] : cases)
    EXPECT_EQ(ConferenceOfLocation(location), conference) << location;
}

// The standings at game end number the conferences of the twelve-team blocks per location.
TEST(Divisions, GameEndConferences) {
  // From 73 up the expected values equal location / 12 - 1 in whole numbers: 83 gives 6 - 1 = 5,
  // while 84 gives 7 - 1 = 6.
  const std::pair<int, int> cases[] = {{5, 1}, {20, 1}, {9, 2}, {72, 2}, {73, 5}, {83, 5}, {84, 6}, {95, 6}, {192, 15}};
  for (const auto& [location, conference] : cases)
    EXPECT_EQ(GameEndConference(location), conference) << location;
}

}  // namespace
}  // namespace huddle
