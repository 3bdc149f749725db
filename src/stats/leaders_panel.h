#pragma once
// What the leaders window's white panel shows for one tab: the header and up to 35 main lines
// down the left, and up to twelve secondary lists of five in two columns beside them, each line in
// black on white or in the highlighted team's colours.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "stats/leaders/leader_tables.h"

namespace huddle {

inline constexpr int kMainLeaderLabels = 36;  // 0 the header, 1..35 the main lines
inline constexpr int kSecondaryLabels = 72;   // 0..35 the left column, 36..71 the right
inline constexpr int kTwipsPerLeaderColumn = 123;

struct LeaderLabel {
  std::string Text;         // Windows-1252
  bool Heading = false;     // bold and underlined
  int32_t Fore = 0x000000;  // 0xBBGGRR
  int32_t Back = 0xFFFFFF;
};

struct LeaderPanel {
  std::array<LeaderLabel, kMainLeaderLabels> Main;
  // The width of the main line labels, in twips.
  int MainWidthTwips = 0;
  std::array<LeaderLabel, kSecondaryLabels> Secondary;
  bool LeftColumnShown = true;   // secondary labels 0..35
  bool RightColumnShown = true;  // secondary labels 36..71
};

// Repaints tab `tab` (the category's index): builds its main list and, except on the scoring tab,
// its secondary lists, reordering the category's list as each is built. Lines of the team whose
// abbreviation equals `highlight` (trimmed, either case) take that team's colours; a blank
// highlight marks nothing.
LeaderPanel DisplayLeadersByTab(LeaderTables& tables, int tab, std::string_view highlight);

// The abbreviation in the name column of a leader line (after the rank and the 10-character short
// name), trimmed; empty when the line has none.
std::string LineAbbreviation(std::string_view line);

}  // namespace huddle
