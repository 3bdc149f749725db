/*
 * Scripts the dice roll by roll, runs one of the narration's describers on a small game and
 * compares the lines it leaves with the expected phrases. A roll is given as its value and the
 * size of the die, in the order the describer draws them. The closing check that none remain ties
 * the describer to that exact number of draws. The wind parser at the end takes plain text and
 * needs neither a game nor dice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narration/narration_fixture.h"
#include "narration/play_description.h"

namespace huddle {
namespace {

using test::NarrationFixture;
using Lines = std::vector<std::string>;

// A two-point sneak: the announcement, the run (no defender to name), the outcome with its spot.
TEST(DescribeTry, TwoPoints) {
  for (int gained : {2, 1}) {
    SCOPED_TRACE(gained);
    NarrationFixture f;
    Game& g = f.game();
    g.TryCall = "TRYTWO";
    g.PlayCall = "QBSNEAK";
    g.PlayDefender = 0;
    g.YardsGained = gained;
    // Lines count from 1, with an empty entry at 0. The old line must be gone afterwards: a try
    // starts its narration afresh.
    g.PbpLineCount = 1;
    g.PbpLines = {"", "old"};
    f.Rolls({{3, 10}, {6, 10}});
    DescribeTry(*f.session);
    const bool made = gained == 2;
    EXPECT_EQ(f.Lines(), (Lines{"they're going for two", "R6 on the sneak", f.Phrase(made ? 100 : 101)}));
    EXPECT_EQ(g.LineBallSpot[3], 0);
    EXPECT_EQ(g.TryCall, made ? "2YES" : "2NO");
    EXPECT_EQ(g.Touchdown, made ? "Y" : "N");
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(DescribeWeather, PrecipitationNeedsAQuarterPastTheFirst) {
  struct Case {
    int quarter;
    const char* precipitation;
    Lines lines;
  } cases[] = {{1, "Rain", {}},
               {4, "Rain", {NarrationFixture::Phrase(123), NarrationFixture::Phrase(146)}},
               {4, "Light Snow", {NarrationFixture::Phrase(124)}},
               {4, "None", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.quarter) + c.precipitation);
    NarrationFixture f;
    f.game().Quarter = c.quarter;
    f.game().GameWind = "0-5";
    f.game().GamePrecipitation = c.precipitation;
    // The same nine rolls are drawn in the first quarter and in dry weather too, though no line
    // comes of them. Rain past the first quarter draws one more, a 2 of 3, between the two groups,
    // which makes ten.
    f.Rolls({{1, 30}, {1, 5}, {1, 3}, {1, 10}});
    if (c.quarter > 1 && std::string(c.precipitation) == "Rain") f.Roll(2, 3);
    f.Rolls({{1, 3}, {1, 10}, {1, 7}, {200, 200}, {1, 3}});
    DescribeWeather(*f.session);
    EXPECT_EQ(f.Lines(), c.lines);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(DescribeWeather, ADomeGameGetsOnlyTheOneSidedScore) {
  NarrationFixture f;
  Game& g = f.game();
  g.Quarter = 4;
  g.GameClock = 100;
  g.Score = {0, 28, 0};
  g.GameWind = "Dome";
  g.GamePrecipitation = "Dome";
  // The nine die sizes come in the same order as in the snow case above; only the 28-0 score
  // yields a line here.
  f.Rolls({{1, 30}, {1, 5}, {1, 3}, {1, 10}, {1, 3}, {1, 10}, {1, 7}, {1, 200}, {1, 3}});
  DescribeWeather(*f.session);
  EXPECT_EQ(f.Lines(), (Lines{f.Phrase(128)}));
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

TEST(DescribeWeather, NothingWithShortPlayByPlay) {
  NarrationFixture f;
  f.session->setup.ProgramSetup.ShortPlayByPlay = 1;
  DescribeWeather(*f.session);
  EXPECT_TRUE(f.Lines().empty());
}

// A wind of 5-15 stops after one roll, the stronger ones draw a second. On a second roll of 4,
// 10-20 with "+" gives phrase 131 and 15-25 with "-" gives 134, while a 9 leaves 20-30 untold.
TEST(DescribeWind, ByStrengthAndSide) {
  struct Case {
    const char* wind;
    const char* sign;
    std::vector<std::pair<int, int>> rolls;
    Lines lines;
  } cases[] = {
      {"40+", "+", {{10, 10}, {8, 10}}, {NarrationFixture::Phrase(145), NarrationFixture::Phrase(132)}},
      {"20-30", "-", {{1, 10}, {9, 10}}, {}},
      {"10-20", "+", {{1, 10}, {4, 10}}, {NarrationFixture::Phrase(131)}},
      {"15-25", "-", {{1, 10}, {4, 10}}, {NarrationFixture::Phrase(134)}},
      {"5-15", "+", {{1, 10}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wind);
    NarrationFixture f;
    f.game().GameWind = c.wind;
    f.game().WindSign = c.sign;
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    DescribeWind(*f.session);
    EXPECT_EQ(f.Lines(), c.lines);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

// A text that begins with no digit, the empty one included, counts as 0, and what follows the
// first number is ignored: "40+" is 40.
TEST(WindSpeedOf, TheNumberTheWindBeginsWith) {
  struct Case {
    const char* wind;
    int speed;
  } cases[] = {{"0-5", 0},  {"0-10", 0}, {"5-15", 5}, {"10-20", 10}, {"30-40", 30},
               {"40+", 40}, {"Calm", 0}, {"Dome", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(WindSpeedOf(c.wind), c.speed) << c.wind;
}

}  // namespace
}  // namespace huddle
