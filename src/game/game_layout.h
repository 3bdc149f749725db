#pragma once

// Where the game window's main panels go. The window is laid out in twips of its client area: the
// scoreboard, the field, and a lower row of three panels (the statistics and lineup tabs, the call
// area, the play-by-play), stacked and ordered by the user's two display-order settings. The call
// area's three frames and its cover share one place. The window converts the result to pixels with
// its logical DPI; the panel sizes it passes are its design sizes scaled to its current size.

#include <array>
#include <cstdint>

namespace huddle {

struct TwipRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const TwipRect&) const = default;
};

struct TwipSize {
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const TwipSize&) const = default;
};

// The design size of the game window's client area and of the panels whose sizes the orders do
// not set (twips, 15 to a pixel at 96 dots per inch).
inline constexpr TwipSize kGameFormDesignSize{15360, 11520};
inline constexpr TwipSize kScoreboardDesignSize{15360, 1350};
inline constexpr TwipSize kFieldDesignSize{15360, 4300};
inline constexpr int32_t kOffenseFrameDesignWidth = 8280;
inline constexpr TwipSize kAudibleBoxDesignSize{4500, 2400};
inline constexpr TwipSize kPbpButtonDesignSize{1000, 375};

// The entries of the two order lists, by setting 0..5.
inline constexpr std::array<const char*, 6> kTopToBottomOrders{
    "Scoreboard/Field/Stats", "Scoreboard/Stats/Field", "Field/Scoreboard/Stats",
    "Stats/Scoreboard/Field", "Stats/Field/Scoreboard", "Field/Stats/Scoreboard"};
inline constexpr std::array<const char*, 6> kLeftToRightOrders{"Stats/Plays/PBP", "PBP/Plays/Stats",
                                                               "Plays/PBP/Stats", "Plays/Stats/PBP",
                                                               "PBP/Stats/Plays", "Stats/PBP/Plays"};

// What the placement needs: the client area, the two orders (0..5; any other value places as 0)
// and the sizes of the panels that keep their own.
struct PanelPlacementInput {
  TwipSize Window = kGameFormDesignSize;  // W x H
  int32_t TopToBottomOrder = 0;
  int32_t LeftToRightOrder = 0;
  TwipSize Scoreboard = kScoreboardDesignSize;  // Picture1
  TwipSize Field = kFieldDesignSize;            // FieldPicture
  int32_t OffenseFrameWidth = kOffenseFrameDesignWidth;
  TwipSize AudibleBox = kAudibleBoxDesignSize;  // AudiblePictureBox
  TwipSize PbpButton = kPbpButtonDesignSize;    // NextCommand and PreviousCommand
};

struct PanelPlacement {
  TwipRect Scoreboard;  // Picture1
  TwipRect Field;       // FieldPicture
  TwipRect LineupTab;   // the statistics and lineup tabs
  TwipRect CallArea;    // OffenseFrame, and DefenseFrame, SpecialTeamsFrame and HidePicture on it
  TwipRect PlayByPlay;  // PbpPicture
  TwipRect AudibleBox;  // AudiblePictureBox, centred on the call area
  TwipRect NextButton;  // NextCommand, in the play-by-play's lower right corner
  TwipRect PreviousButton;
  int32_t LowerRowTop = 0;  // t, the top of the three lower panels
  int32_t PanelHeight = 0;  // h, their height
  int32_t Gap = 0;          // g, the spacing of the left-to-right order
  // Inside the tabs: the two lineup grids side by side, and the width of the tab pages' pictures.
  TwipRect LineupGrid1;  // left and width only (the tab page places the rest)
  TwipRect LineupGrid2;
  int32_t TabPageWidth = 0;
  int32_t TabBarHeight = 350;
};

// The design sizes of the panels that keep their own, scaled to a window of `window` twips.
PanelPlacementInput ScaledPanelInput(TwipSize window, int32_t topToBottomOrder, int32_t leftToRightOrder);

PanelPlacement PlaceGamePanels(const PanelPlacementInput& input);

// The field's hash marks: 13 rows (0..12) a thirteenth of the field's height apart, the first
// 130 twips above the first thirteenth; the side marks start at the x of the field's first mark,
// the two centre marks at W / 2 - 1550 and W / 2 + 1000; every mark is 200 twips long.
struct HashMarks {
  std::array<int32_t, 13> Rows{};
  int32_t LeftCentreX = 0;   // Lhash
  int32_t RightCentreX = 0;  // Rhash
  int32_t Length = 200;
};
HashMarks PlaceHashMarks(int32_t fieldHeight, int32_t windowWidth);

// Twips and pixels at a logical DPI (1440 twips to the inch), rounded to the nearest pixel.
int32_t TwipsToPixels(int32_t twips, double dpi);
int32_t PixelsToTwips(int32_t pixels, double dpi);

}  // namespace huddle
