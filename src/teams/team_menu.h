#pragma once
// The team menu without its widgets: which division and locations each of its nine grids shows
// on each tab, opening a location's roster, and storing the names edited there.

#include <array>
#include <string>

#include "common/session.h"
#include "league/divisions.h"

namespace huddle {

inline constexpr int kTeamMenuGrids = 9;

// The division grid k (1..9) shows on tab 0 (divisions 1..9) or tab 1 (divisions 10..18).
int TeamMenuDivision(int tab, int grid);

// The steps before the roster window opens for `location` in "ROSTER" mode: the mode, no game,
// a refusal for a free location ("You Must Select A Team To Work With!"), both slots' players
// emptied and the team loaded into slot 1. True when the window should be shown.
bool PrepareTeamRoster(Session& session, int location);

// Stores the league name and the 18 division names as typed (trimmed at both ends) and saves
// "DIVISION", the rules and "CITY", in that order. Texts are the records' bytes.
void SaveTeamMenuNames(Session& session, const std::string& leagueName,
                       const std::array<std::string, kDivisions + 1>& divisionNames);

}  // namespace huddle
