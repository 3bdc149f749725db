#pragma once
// The roster spreadsheet without its window: seven tabs of columns over the players of the roster
// grid, shown from the records and taken back into them under each column's range.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/team_slots.h"

namespace huddle {

inline constexpr int kSheetTabs = 7;
// Tab keywords ("GENERAL" ... "KICKING") and captions, by tab index.
extern const std::array<const char*, kSheetTabs> kSheetKeywords;
extern const std::array<const char*, kSheetTabs> kSheetCaptions;

// The tab index of a keyword; -1 for a keyword of no tab.
int SheetTabOf(std::string_view keyword);

// The longest text a cell of the tab takes: 20 on General, 4 elsewhere.
int SheetEditLength(std::string_view keyword);

// What a cell of grid column `column` (1 is the tab's first; column 0, the names, takes nothing)
// can hold: a whole number within low..high (`number`), else a text of at most `length`
// characters. Columns whose rule depends on the player (ratings by position, counts up to another
// column) give the widest range their field holds.
struct SheetCellRule {
  bool number = false;
  int64_t low = 0;
  int64_t high = 0;
  int length = 0;
};
SheetCellRule SheetCellRuleOf(std::string_view keyword, int column);

// One tab shown: titles and widths (twips) of every column, column 0 included, and one row of
// cells per player (column 0 the short name as stored). Texts are the records' bytes.
struct SheetGrid {
  std::vector<std::string> titles;
  std::vector<int> widths;
  std::vector<std::vector<std::string>> rows;
};

// The tab `keyword` for `players` (roster indexes, in the roster grid's order) of slot `slot`.
// A keyword of no tab gives no columns.
SheetGrid DisplayGrid(const TeamSlots& slots, int slot, std::span<const int> players,
                      std::string_view keyword);

// Takes row r of `rows` into player players[r] by the rules of tab `keyword`, then recomputes
// each player's overall defence, clears the defensive ratings of a player without a defensive
// position and copies the base ratings. Rows beyond `players` are ignored.
void SaveStats(TeamSlots& slots, int slot, std::span<const int> players, std::string_view keyword,
               const std::vector<std::vector<std::string>>& rows);

}  // namespace huddle
