#pragma once

// The team statistics sheet: a team's league-season totals beside its opponents', the score by
// quarter, and the team's game list down the right-hand side.

#include <string>
#include <vector>

#include "model/team_slots.h"

namespace huddle {

inline constexpr const char* kTeamStatsSheetKind = "TEAMREPORT";

// The sheet of the team in slot `slot`; `gameEntries` are the game list's entries of the same team
// (GameListEntry), of which the first 26 stand beside the table.
std::vector<std::string> PrintTeamStats(const TeamSlots& slots, int slot,
                                        const std::vector<std::string>& gameEntries);

}  // namespace huddle
