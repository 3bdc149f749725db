// The stadium editor's list order and its new stadium.

#include "season/park_editor.h"

#include <gtest/gtest.h>

namespace huddle {
namespace {

// Parks are numbered from 1, so the count is raised before it is used as an index and slot 0 stays
// unused.
void SetParks(League& league, std::initializer_list<const char*> names) {
  league.ParkCount = 0;
  for (const char* name : names) {
    ParkRecord& park = league.Parks[static_cast<size_t>(++league.ParkCount)];
    park.ParkName = name;
    park.ParkCity = "City";
  }
}

TEST(ParkEditor, TheNeutralParkComesFirstAndTheOthersByName) {
  League league;
  SetParks(league, {"Neutral Park", "Zebra Field", "Arena", "Memorial", "Arena"});
  const std::vector<int> order = ParkOrder(league);
  ASSERT_EQ(order.size(), 5U);
  // By name alone "Neutral Park" would stand between Memorial and Zebra Field; its slot 1 puts it
  // first.
  EXPECT_EQ(order[0], 1);
  std::vector<std::string> names;
  for (size_t k = 1; k < order.size(); ++k)
    names.push_back(league.Parks[static_cast<size_t>(order[k])].ParkName);
  // Names are compared instead of slots, because the order of the two Arenas is left open.
  EXPECT_EQ(names, (std::vector<std::string>{"Arena", "Arena", "Memorial", "Zebra Field"}));
  EXPECT_EQ(ParkListEntry(league.Parks[2]), "Zebra Field City");
}

TEST(ParkEditor, ANewStadiumTakesTheDefaultsUntilTheListIsFull) {
  League league;
  SetParks(league, {"Neutral Park"});
  // The result is the new park's slot, here 2. With a full list it is 0 and the count stays as it
  // was.
  ASSERT_EQ(AddNewStadium(league), 2);
  const ParkRecord& park = league.Parks[2];
  EXPECT_EQ(park.ParkName, "Noname");
  EXPECT_EQ(park.ParkCity, "Anycity");
  EXPECT_EQ(park.ParkTemperatures, (std::array<uint8_t, 6>{82, 67, 55, 45, 30, 25}));
  EXPECT_EQ(park.ParkWind, 3);
  EXPECT_EQ(park.ParkSurface, 3);
  EXPECT_EQ(park.ParkPrecipitation, 3);
  EXPECT_EQ(park.ParkAdvantage, 3);

  league.ParkCount = kMaxParks;
  EXPECT_EQ(AddNewStadium(league), 0);
  EXPECT_EQ(league.ParkCount, kMaxParks);
}

TEST(ParkEditor, ValuesOutsideAControlShowAtItsNearestEnd) {
  // A stored 9 on a control from 0 to 5 shows as 5; a value inside the range is left alone.
  EXPECT_EQ(ShownParkValue(9, 0, 5), 5);
  EXPECT_EQ(ShownParkValue(-1, 0, 2), 0);
  EXPECT_EQ(ShownParkValue(200, 0, 120), 120);
  EXPECT_EQ(ShownParkValue(4, 0, 5), 4);
}

}  // namespace
}  // namespace huddle
