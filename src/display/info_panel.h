#pragma once

// Two small displays of the game window, as data: the info panel on the cover over the call area
// (the last play, the recent plays of the play log, or the team statistics box) and the inset
// lineups, two 3 x 12 grids laid over the horizontal field (grid 1 the defence, grid 2 the
// offence) with their places, texts and colours. Positions are twips.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace huddle {

struct Game;
struct Session;

// The ten lines of the team statistics box ("Box" tab), visitor first; every column at its print
// position (blanks before it), so they line up in a fixed-pitch font.
std::vector<std::string> TeamStatsBoxLines(const Session& session);

// What the info panel prints by the setting InfoPanelMode (0 last play, 1 recent plays, 2 box).
struct InfoPanelView {
  bool ShowImage = false;          // the cover's picture: not in a two-computer game
  std::vector<std::string> Lines;  // the first holds a blank
};
InfoPanelView DisplayInfoPanel(const Session& session);

// The inset grids' sizes and the widths they are placed in.
struct InsetPlacementInput {
  int32_t FieldWidth = 0;   // FieldPicture
  int32_t WindowWidth = 0;  // the window
  int32_t GridWidth = 0;
  int32_t GridHeight = 0;
};

struct InsetGrid {
  int Side = 0;
  int32_t Left = 0;
  int32_t Top = 0;
  // Colours 0xBBGGRR: the cells' background and text, the header's (the reverse).
  uint32_t CellBack = 0;
  uint32_t CellFore = 0;
  std::array<std::array<std::string, 3>, 12> Cells{};  // [row 0..11][column 0..2]; row 0 the header
  std::array<int32_t, 3> ColumnWidths{};
  int32_t HeaderHeight = 0;  // row 0
  int32_t RowHeight = 0;     // rows 1..11
};

enum class InsetState { Unchanged, Hidden, Shown };
struct InsetLineupsView {
  InsetState State = InsetState::Unchanged;
  std::array<InsetGrid, 3> Grids{};  // 1 the defence, 2 the offence
};
// Nothing in quick play or for sides and formations out of range; hidden in the vertical view and
// the kick phases.
InsetLineupsView DisplayInsetLineups(const Session& session, const InsetPlacementInput& input);

}  // namespace huddle
