/*
 * Turns a window size in twips and two order settings into rectangles for the game's panels, by
 * arithmetic alone. ScaledPanelInput fits the design sizes to the window; PlaceGamePanels takes
 * that input, stacks the bands from top to bottom, orders the lower row from left to right, and
 * last places what sits inside those panels. The hash marks and the unit conversions stand apart,
 * and no state is kept between calls.
 */
#include "game/game_layout.h"

#include "common/rounding.h"

namespace huddle {
namespace {

int32_t Part(double share, int32_t length) {
  return static_cast<int32_t>(RoundHalfEven(share * length));
}

// The product is formed in double, so it cannot overflow an int32_t or lose its fraction before
// the division. A design width of 1000 in a window 7680 wide, against 15360, gives 500.
int32_t Scaled(int32_t design, int32_t actual, int32_t designWhole) {
  return static_cast<int32_t>(RoundHalfEven(static_cast<double>(design) * actual / designWhole));
}

int32_t OrderOrZero(int32_t order) {
  return order >= 0 && order <= 5 ? order : 0;
}

enum Lower { kStats, kPlays, kPbp };

// The three lower panels from left to right, by the left-to-right order.
constexpr std::array<std::array<Lower, 3>, 6> kLeftToRight{{
    {kStats, kPlays, kPbp},
    {kPbp, kPlays, kStats},
    {kPlays, kPbp, kStats},
    {kPlays, kStats, kPbp},
    {kPbp, kStats, kPlays},
    {kStats, kPbp, kPlays},
}};

}  // namespace

PanelPlacementInput ScaledPanelInput(TwipSize window, int32_t topToBottomOrder, int32_t leftToRightOrder) {
  const TwipSize d = kGameFormDesignSize;
  auto size = [&](TwipSize s) {
    return TwipSize{Scaled(s.Width, window.Width, d.Width), Scaled(s.Height, window.Height, d.Height)};
  };
  PanelPlacementInput in;
  in.Window = window;
  in.TopToBottomOrder = topToBottomOrder;
  in.LeftToRightOrder = leftToRightOrder;
  in.Scoreboard = size(kScoreboardDesignSize);
  in.Field = size(kFieldDesignSize);
  in.OffenseFrameWidth = Scaled(kOffenseFrameDesignWidth, window.Width, d.Width);
  in.AudibleBox = size(kAudibleBoxDesignSize);
  in.PbpButton = size(kPbpButtonDesignSize);
  return in;
}

PanelPlacement PlaceGamePanels(const PanelPlacementInput& in) {
  const int32_t W = in.Window.Width;
  const int32_t H = in.Window.Height;
  PanelPlacement p;
  // At the design height of 11520 this is 5633, so order 0 starts the lower row at 1350 + 4300 +
  // 50 = 5700 and ends it at 11333, inside the window.
  const int32_t h = Part(0.489, H);
  p.PanelHeight = h;
  p.Scoreboard = {0, 0, in.Scoreboard.Width, in.Scoreboard.Height};
  p.Field = {0, 0, in.Field.Width, in.Field.Height};
  const int32_t sh = in.Scoreboard.Height;
  const int32_t fh = in.Field.Height;
  // Orders 3 and 4 leave this at 0, which puts the lower row at the top edge.
  int32_t t = 0;
  switch (OrderOrZero(in.TopToBottomOrder)) {
    case 0:
      p.Field.Top = sh;
      t = sh + fh + 50;
      break;
    case 1:
      t = sh + 50;
      p.Field.Top = t + h + 50;
      break;
    case 2:
      p.Scoreboard.Top = fh + 1;
      t = sh + fh + 100;
      break;
    case 3:
      p.Scoreboard.Top = h + 50;
      p.Field.Top = H - fh;
      break;
    case 4:
      p.Field.Top = h + 100;
      p.Scoreboard.Top = H - sh;
      break;
    default:  // 5
      t = fh + 50;
      p.Scoreboard.Top = H - sh;
      break;
  }
  p.LowerRowTop = t;

  p.LineupTab = {0, t, Part(0.225, W), h};
  p.PlayByPlay = {0, t, Part(0.225, W), h};
  // The left edges given so far are provisional: each row of kLeftToRight names all three panels,
  // so all are set again below.
  p.CallArea = {Part(0.23, W), t, in.OffenseFrameWidth, h};
  // Integer division as the twip arithmetic of the design has it: the gap is whole twips.
  p.Gap = (W - p.CallArea.Width - p.PlayByPlay.Width - p.LineupTab.Width - 20) / 2;
  auto panel = [&p](Lower which) -> TwipRect& {
    return which == kStats ? p.LineupTab : which == kPlays ? p.CallArea : p.PlayByPlay;
  };
  const auto& order = kLeftToRight[static_cast<size_t>(OrderOrZero(in.LeftToRightOrder))];
  TwipRect& first = panel(order[0]);
  first.Left = 10;
  // At the design sizes the gap is (15360 - 8280 - 3456 - 3456 - 20) / 2 = 74, so in order 0 the
  // middle panel starts at 3530 and the third at 11894.
  panel(order[1]).Left = p.Gap + first.Width;
  TwipRect& third = panel(order[2]);
  third.Left = W - third.Width - 10;

  // The inner rectangles are worked out from the panels' final Left, so this has to follow the
  // ordering above.
  const TwipRect& call = p.CallArea;
  p.AudibleBox = {call.Left + (call.Width - in.AudibleBox.Width) / 2,
                  call.Top + (call.Height - in.AudibleBox.Height) / 2, in.AudibleBox.Width,
                  in.AudibleBox.Height};
  const TwipRect& pbp = p.PlayByPlay;
  const int32_t buttonTop = pbp.Top + pbp.Height - in.PbpButton.Height - 45;
  p.NextButton = {pbp.Left + pbp.Width - in.PbpButton.Width - 100, buttonTop, in.PbpButton.Width,
                  in.PbpButton.Height};
  p.PreviousButton = {p.NextButton.Left - in.PbpButton.Width - 20, buttonTop, in.PbpButton.Width,
                      in.PbpButton.Height};

  const int32_t gridWidth = Part(0.48, p.LineupTab.Width);
  p.LineupGrid1 = {40, 0, gridWidth, 0};
  p.LineupGrid2 = {40 + gridWidth + 2, 0, gridWidth, 0};
  p.TabPageWidth = Part(0.94, p.LineupTab.Width);
  return p;
}

HashMarks PlaceHashMarks(int32_t fieldHeight, int32_t windowWidth) {
  HashMarks marks;
  // A field 4300 high has a step of about 330.8, which puts the first row at 201 and the last at
  // 4300 - 130 = 4170.
  const double step = fieldHeight / 13.0;
  for (size_t i = 0; i < marks.Rows.size(); ++i)
    marks.Rows[i] = static_cast<int32_t>(RoundHalfEven(step * static_cast<double>(i + 1) - 130));
  marks.LeftCentreX = windowWidth / 2 - 1550;
  marks.RightCentreX = windowWidth / 2 + 1000;
  return marks;
}

int32_t TwipsToPixels(int32_t twips, double dpi) {
  return static_cast<int32_t>(RoundHalfEven(twips * dpi / 1440.0));
}

int32_t PixelsToTwips(int32_t pixels, double dpi) {
  // A DPI of zero or less gives 0 instead of a division by zero.
  return dpi <= 0 ? 0 : static_cast<int32_t>(RoundHalfEven(pixels * 1440.0 / dpi));
}

}  // namespace huddle
