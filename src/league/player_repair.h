#pragma once

// The checks a team load makes on each player's records as they come from the roster file, and
// the splitting of the stored "Last, First" names.

#include <string_view>

#include "model/team_slots.h"

namespace huddle {

// Repairs player `player` of slot `slot`: depth-chart ranks above 10, a missing real-life season,
// every group of statistics of the real-life and league-season lines that cannot be right, and
// the real-life games (missing, or more than a season holds). Reads the slot's team record
// (SeasonYear) and RealSeasonGames.
void RepairPlayerRecords(TeamSlots& slots, int slot, int player);

// True for a surname common enough that play-by-play puts the first initial before it.
bool IsCommonSurname(std::string_view lastName);

// Rebuilds SlotFirstNames, SlotLastNames and SlotShortNames of slot `slot` for players 1..75.
void SplitPlayerNames(TeamSlots& slots, int slot);

}  // namespace huddle
