#pragma once
// The roster grid: one row per player of a team slot in one of eleven views, each view with its
// own rows, columns and sort key. The value built here is also the player list of the player
// card, the roster spreadsheet, the usage window, the card printer and the game's usage report:
// row order and column 0 (the roster index as decimal text) are what they read.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "league/rules_record.h"
#include "model/team_slots.h"

namespace huddle {

// Views (tabs of the roster window's view strip).
inline constexpr int kRosterViews = 11;
inline constexpr int kUsageView = 10;
inline constexpr int kAlphaView = 9;
// The window width at which the column widths below are given, in twips.
inline constexpr int kGridDesignWidth = 12000;

// Tab captions of the views 0..10.
extern const std::array<const char*, kRosterViews> kRosterViewCaptions;

struct RosterGridRow {
  int player = 0;                  // roster index 1..75
  double key = 0;                  // the view's sort key (0 where the view has none)
  std::vector<std::string> cells;  // every column, 0 and 1 included
};

struct RosterGrid {
  int view = 0;
  std::vector<std::string> titles;  // one per column
  std::vector<int> widths;          // twips, scaled to the window width
  std::vector<RosterGridRow> rows;  // display order
};

// What a grid build reads besides the slot.
struct RosterGridInput {
  const RulesRecord& rules;            // usage switches and levels (the usage view)
  std::span<const uint8_t> sidelined;  // by roster index; empty outside a game
  int windowWidth = kGridDesignWidth;
};

// Builds the grid of `view` (0..10) for the players of slot `slot` whose team byte is `team`.
// Side effects kept with the team: an empty short name becomes "Noname" in the record,
// SlotShortNames and SlotLastNames; views 3 and 5 store each listed player's recomputed overall
// defence (their key uses the value stored before).
RosterGrid DisplayRosterGrid(TeamSlots& slots, int slot, int team, int view, const RosterGridInput& input);

// Overall defence from run defence, pass defence and pass rush.
uint8_t OverallDefense(const PlayerRatings& ratings);

// The two labels under the grid.
struct Payroll {
  int count = 0;           // players of the team
  std::string countText;   // "<count> players"
  std::string salaryText;  // "$1,850,000"; empty when the salary cap is off
};

// Counts and sums the salaries of the team's players; a salary outside 0..32000 (thousands) of any
// place of the slot is set to 0 first.
Payroll DisplayPayroll(TeamSlots& slots, int slot, int team, const RulesRecord& rules);

}  // namespace huddle
