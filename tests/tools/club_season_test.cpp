#include "demo_league/club_season.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace huddle::demo {
namespace {

TEST(Apportion, SharesInProportionWithinCaps) {
  struct Case {
    std::string name;
    std::vector<double> weights;
    int total;
    std::vector<int> caps;
    std::vector<int> want;
  };
  const std::vector<Case> cases = {
      {"exact shares", {100, 300}, 8, {99, 99}, {2, 6}},
      {"largest remainder takes the unit", {1, 2}, 4, {99, 99}, {1, 3}},
      {"ties go to the earlier", {1, 1}, 3, {99, 99}, {2, 1}},
      {"no weight, no share", {0, 5, -2}, 10, {99, 99, 99}, {0, 10, 0}},
      {"a cap hands the rest on", {9, 1}, 10, {5, 99}, {5, 5}},
      {"caps that cannot hold the total keep it short", {1, 1}, 10, {3, 2}, {3, 2}},
      {"a cap of 0 takes nothing", {5, 5}, 4, {0, 99}, {0, 4}},
      {"nobody carries the figure", {0, 0}, 7, {99, 99}, {0, 0}},
      {"a total of 0", {3, 4}, 0, {99, 99}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Apportion(c.weights, c.total, c.caps), c.want);
  }
}

TEST(SeasonRounder, WholeClubTotalsAddUpToTheLeaguesSum) {
  ClubSeason norm{};
  norm[kDefenseInterceptions] = 14.5;
  norm[kTimesSacked] = 34.58;
  SeasonRounder rounder;
  std::vector<int> interceptions;
  int sacks = 0;
  for (int club = 0; club < 32; ++club) {
    const auto totals = rounder.Next(norm);
    interceptions.push_back(totals[kDefenseInterceptions]);
    sacks += totals[kTimesSacked];
  }
  EXPECT_EQ((std::vector<int>{interceptions.begin(), interceptions.begin() + 4}), (std::vector<int>{14, 15, 15, 14}));
  EXPECT_EQ(std::accumulate(interceptions.begin(), interceptions.end(), 0), 464);
  EXPECT_EQ(sacks, 1107);  // 32 x 34.58 = 1106.56
}

// A season drawn around the norm stays within a tenth of it, figure by figure, and the kicking and
// return volumes stay the norm's.
TEST(DrawSeason, EachFigureWithinATenthOfTheNorm) {
  ClubSeason norm{};
  for (size_t f = 0; f < kClubFigures; ++f) norm[f] = 100;
  RandomDice dice(3);
  for (int club = 0; club < 50; ++club) {
    const ClubSeason s = DrawSeason(norm, dice);
    SCOPED_TRACE(club);
    EXPECT_NEAR(s[kPassAttempts], 100, 10);
    EXPECT_NEAR(s[kCompletions] / s[kPassAttempts], 1, 0.1);
    EXPECT_NEAR(s[kPassYards] / s[kCompletions], 1, 0.1);
    EXPECT_NEAR(s[kRushYards] / s[kRushAttempts], 1, 0.1);
    EXPECT_LE(s[kFieldGoalsMade], s[kFieldGoalAttempts]);
    EXPECT_EQ(s[kFieldGoalAttempts], 100);
    EXPECT_EQ(s[kPunts], 100);
    EXPECT_EQ(s[kKickReturns], 100);
    EXPECT_EQ(s[kPuntReturns], 100);
  }
}

}  // namespace
}  // namespace huddle::demo
