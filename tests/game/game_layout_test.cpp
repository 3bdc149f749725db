// The game window's panel placement by the two display orders, at the design size.

#include "game/game_layout.h"

#include <gtest/gtest.h>

namespace huddle {
namespace {

// Design size: W 15360, H 11520, h = 0.489 H = 5633; scoreboard 1350 high, field 4300; the lower
// panels 3456 wide each and the call area 8280, so g = (15360 - 8280 - 3456 - 3456 - 20) / 2 = 74.
constexpr int32_t W = 15360;
constexpr int32_t H = 11520;
constexpr int32_t h = 5633;
constexpr int32_t kScore = 1350;
constexpr int32_t kField = 4300;
constexpr int32_t kPanel = 3456;
constexpr int32_t kCall = 8280;
constexpr int32_t g = 74;

PanelPlacement Place(int top, int left) {
  PanelPlacementInput in;
  in.TopToBottomOrder = top;
  in.LeftToRightOrder = left;
  return PlaceGamePanels(in);
}

struct VerticalCase {
  int order;
  int32_t scoreboardTop, fieldTop, lowerTop;
};

TEST(GameLayout, TopToBottomOrderPlacesScoreboardFieldAndTheLowerRow) {
  const VerticalCase cases[] = {
      {0, 0, kScore, kScore + kField + 50},
      {1, 0, kScore + 50 + h + 50, kScore + 50},
      {2, kField + 1, 0, kScore + kField + 100},
      {3, h + 50, H - kField, 0},
      {4, H - kScore, h + 100, 0},
      {5, H - kScore, 0, kField + 50},
  };
  for (const VerticalCase& c : cases) {
    SCOPED_TRACE(kTopToBottomOrders[static_cast<size_t>(c.order)]);
    const PanelPlacement p = Place(c.order, 0);
    EXPECT_EQ(p.PanelHeight, h);
    EXPECT_EQ(p.Scoreboard, (TwipRect{0, c.scoreboardTop, W, kScore}));
    EXPECT_EQ(p.Field, (TwipRect{0, c.fieldTop, W, kField}));
    EXPECT_EQ(p.LowerRowTop, c.lowerTop);
    for (const TwipRect& lower : {p.LineupTab, p.CallArea, p.PlayByPlay}) {
      EXPECT_EQ(lower.Top, c.lowerTop);
      EXPECT_EQ(lower.Height, h);
    }
    // Nothing leaves the window and the lower row overlaps neither scoreboard nor field.
    for (const TwipRect& r : {p.Scoreboard, p.Field}) {
      EXPECT_LE(r.Top + r.Height, H);
      EXPECT_TRUE(r.Top + r.Height <= c.lowerTop || r.Top >= c.lowerTop + h);
    }
  }
}

struct HorizontalCase {
  int order;
  int32_t statsLeft, callLeft, pbpLeft;
};

TEST(GameLayout, LeftToRightOrderPlacesTheThreeLowerPanels) {
  // First at 10, second at g + the first's width, third at W - its width - 10.
  const HorizontalCase cases[] = {
      {0, 10, g + kPanel, W - kPanel - 10},  // Stats/Plays/PBP
      {1, W - kPanel - 10, g + kPanel, 10},  // PBP/Plays/Stats
      {2, W - kPanel - 10, 10, g + kCall},   // Plays/PBP/Stats
      {3, g + kCall, 10, W - kPanel - 10},   // Plays/Stats/PBP
      {4, g + kPanel, W - kCall - 10, 10},   // PBP/Stats/Plays
      {5, 10, W - kCall - 10, g + kPanel},   // Stats/PBP/Plays
  };
  for (const HorizontalCase& c : cases) {
    SCOPED_TRACE(kLeftToRightOrders[static_cast<size_t>(c.order)]);
    const PanelPlacement p = Place(0, c.order);
    EXPECT_EQ(p.Gap, g);
    EXPECT_EQ(p.LineupTab.Left, c.statsLeft);
    EXPECT_EQ(p.LineupTab.Width, kPanel);
    EXPECT_EQ(p.CallArea.Left, c.callLeft);
    EXPECT_EQ(p.CallArea.Width, kCall);
    EXPECT_EQ(p.PlayByPlay.Left, c.pbpLeft);
    EXPECT_EQ(p.PlayByPlay.Width, kPanel);
    // The audible box is centred on the call area; the two narration buttons sit in the
    // play-by-play's lower right corner.
    EXPECT_EQ(p.AudibleBox.Left * 2 + p.AudibleBox.Width, p.CallArea.Left * 2 + p.CallArea.Width);
    EXPECT_EQ(p.NextButton.Left, p.PlayByPlay.Left + kPanel - 1000 - 100);
    EXPECT_EQ(p.PreviousButton.Left, p.NextButton.Left - 1000 - 20);
    EXPECT_EQ(p.NextButton.Top, p.PlayByPlay.Top + h - 375 - 45);
  }
}

TEST(GameLayout, StatsScoreboardFieldWithPbpStatsPlays) {
  const PanelPlacement p = Place(3, 4);
  EXPECT_EQ(p.LineupTab.Top, 0);
  EXPECT_EQ(p.CallArea.Top, 0);
  EXPECT_EQ(p.PlayByPlay.Top, 0);
  EXPECT_EQ(p.Scoreboard.Top, h + 50);
  EXPECT_EQ(p.Field.Top, H - kField);
  EXPECT_EQ(p.PlayByPlay.Left, 10);
  EXPECT_EQ(p.LineupTab.Left, g + kPanel);
  EXPECT_EQ(p.CallArea.Left, W - kCall - 10);
}

TEST(GameLayout, TabInsidesFollowTheTabWidth) {
  const PanelPlacement p = Place(0, 0);
  EXPECT_EQ(p.LineupGrid1.Left, 40);
  EXPECT_EQ(p.LineupGrid1.Width, 1659);  // 0.48 x 3456 = 1658.88
  EXPECT_EQ(p.LineupGrid2.Left, 40 + 1659 + 2);
  EXPECT_EQ(p.TabPageWidth, 3249);  // 0.94 x 3456 = 3248.64
  EXPECT_EQ(p.TabBarHeight, 350);
}

TEST(GameLayout, AnOrderOutsideTheListsPlacesAsTheFirst) {
  EXPECT_EQ(Place(9, -1).Field, Place(0, 0).Field);
  EXPECT_EQ(Place(9, -1).CallArea, Place(0, 0).CallArea);
}

TEST(GameLayout, SizesScaleWithTheWindowAndTwipsConvertAtTheDpi) {
  const PanelPlacementInput half = ScaledPanelInput({W / 2, H / 2}, 2, 3);
  EXPECT_EQ(half.Scoreboard, (TwipSize{W / 2, kScore / 2}));
  EXPECT_EQ(half.Field, (TwipSize{W / 2, kField / 2}));
  EXPECT_EQ(half.OffenseFrameWidth, kCall / 2);
  EXPECT_EQ(half.TopToBottomOrder, 2);
  EXPECT_EQ(half.LeftToRightOrder, 3);
  EXPECT_EQ(TwipsToPixels(15360, 96), 1024);
  EXPECT_EQ(TwipsToPixels(15360, 120), 1280);
  EXPECT_EQ(PixelsToTwips(1024, 96), 15360);
  EXPECT_EQ(PixelsToTwips(7, 0), 0);
}

TEST(GameLayout, HashMarksEveryThirteenthOfTheField) {
  const HashMarks marks = PlaceHashMarks(kField, W);
  EXPECT_EQ(marks.Rows[0], 201);    // 4300 / 13 - 130 = 200.77
  EXPECT_EQ(marks.Rows[1], 532);    // 2 x 330.77 - 130
  EXPECT_EQ(marks.Rows[12], 4170);  // the last row 130 above the bottom edge
  EXPECT_EQ(marks.LeftCentreX, W / 2 - 1550);
  EXPECT_EQ(marks.RightCentreX, W / 2 + 1000);
  EXPECT_EQ(marks.Length, 200);
}

}  // namespace
}  // namespace huddle
