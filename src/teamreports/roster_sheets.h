#pragma once

// The team reports' roster sheet (quarterbacks, skill players, linemen, defenders and special
// teams with ratings and real-life figures) and salary sheet. Only players whose team byte is the
// reported team are listed; neither sheet depends on the statistics set chosen.

#include <string>
#include <vector>

#include "model/team_slots.h"

namespace huddle {

inline constexpr const char* kRosterSheetKind = "ROSTER";
inline constexpr const char* kSalarySheetKind = "SALARY";

// A rating cell of three characters: "10+" above 10, "10 " for 10, " n " below.
std::string RatingCell(int rating);
// The receiving rating's own cell: "10+", " 10", "  n".
std::string ReceivingCell(int rating);

// The roster sheet of team `team` (location) in slot `slot`.
std::vector<std::string> RosterPrint(const TeamSlots& slots, int slot, int team);

// The salary sheet: the team's players by salary, largest first, and the payroll.
std::vector<std::string> SALARYREPORT(const TeamSlots& slots, int slot, int team);

}  // namespace huddle
