#pragma once

// The vertical formation chart, as data. The chart shows 13 yard rows around the line of
// scrimmage (row 6), the offence facing the top. Markers stand at fixed chart places chosen by the
// formation and the calls, given in twips of a design picture of 10318.18 x 3596.859 and scaled
// to the real field at the end of each draw. Every marker is a coloured shape with a label naming
// the player and his key rating.

#include <array>
#include <cstdint>
#include <string>

namespace huddle {

struct Game;
struct TeamSlots;
struct Tables;
class Dice;
class GameHooks;

inline constexpr double kChartDesignWidth = 10318.18;
inline constexpr double kChartDesignHeight = 3596.859;
// The game window the marker sizes are designed for.
inline constexpr double kChartDesignWindowWidth = 14400;
inline constexpr double kChartDesignWindowHeight = 11220;

// Sizes the chart is laid out from, in twips.
struct VerticalFieldSize {
  int32_t FieldWidth = 0;  // the field picture
  int32_t FieldHeight = 0;
  int32_t WindowWidth = 0;  // the game window: the markers' size follows it
  int32_t WindowHeight = 0;
  std::array<int32_t, 13> RowHeights{};  // where each chart row lies on the picture
  int32_t EndZoneHeight = 0;
  int32_t EndZoneLabelHeight = 0;
  int32_t InsetLeft = 0;  // the inset field's left edge: markers keep left of it
};

struct ChartMarker {
  int32_t Left = 0;  // of the shape; the label lies 17 twips right of and below its corner
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t ForeColor = 0;  // 0xBBGGRR: text and border
  int32_t BackColor = 0;  // fill and label background
  std::string Text;
  bool Shown = false;
};

struct ChartYardLine {
  bool Shown = false;
  int32_t Top = 0;     // the row's height on the picture
  std::string Number;  // at both ends of the line
};

// What the chart shows. It lives with the field widget; a draw that stops early leaves the rest
// as the previous draw put it.
struct VerticalField {
  std::array<bool, 13> HashShown{};
  std::array<ChartYardLine, 4> YardLines{};  // 1..3
  int32_t EndZoneTop = -99999;
  int32_t EndZoneLabelTop = -99999;
  bool EndZoneLabelShown = false;
  std::array<ChartMarker, 12> Offense{};  // Olab 1..11
  std::array<ChartMarker, 12> Defense{};  // Dlab 1..11
  // The places on the design picture before scaling: the defence lines up against the offence's,
  // and a slot a draw does not place keeps its earlier place.
  std::array<double, 12> OffenseDesignLeft{};
  std::array<double, 12> OffenseDesignTop{};
  std::array<double, 12> DefenseDesignLeft{};
  std::array<double, 12> DefenseDesignTop{};
  // The statistics captions under the offence's first six markers and over the defence's.
  bool OffenseStatsShown = false;
  std::array<std::string, 7> OffenseStats{};
  std::array<std::string, 12> DefenseStats{};
  // The quarterback's roster index, the player the chart points at first.
  int32_t PlayerCursor = 0;
};

// What the two draws read. The offence brings the pre-snap sums up to date (drawing from `dice`)
// and matches receivers with their defenders (showing the free safeties through `hooks`).
struct VerticalFieldContext {
  Game& game;
  const TeamSlots& slots;
  const Tables& tables;
  Dice& dice;
  GameHooks& hooks;
};

// The offence (in the kickoff phases the kicking unit) and the yard rows, end zone and hash
// marks. A line slot without a player leaves the offence's markers hidden.
void DrawVerticalOffense(const VerticalFieldContext& c, const VerticalFieldSize& size, VerticalField& field);
// The defence (in the kick phases the return or kick-defence unit), lined up against the
// offence's places, so the offence is drawn first. A defensive formation outside 1..15 is drawn
// as 1 (the game's formation is set to 1).
void DrawVerticalDefense(const VerticalFieldContext& c, const VerticalFieldSize& size, VerticalField& field);

// The size of every chart marker in a game window of `windowWidth` x `windowHeight` twips.
int32_t ChartMarkerWidth(int32_t windowWidth);
int32_t ChartMarkerHeight(int32_t windowHeight);

// The average of two blocking ratings as the chart writes it: " 6.5", " 7".
std::string ChartAverageText(int runBlock, int passBlock);
// The over-use marks of a player ("r** c* p*" and the like, blanks kept between), trimmed.
std::string OveruseMarks(int rushing, int receiving, int passing);

}  // namespace huddle
