#pragma once
// League-wide reports that go through every team's roster: injuries, the salary cap and the
// directory of the teams' network coaches. Each team is brought into team slot 1 by the caller's
// loader in location order.

#include <functional>
#include <optional>

#include "league/league.h"
#include "model/tables.h"
#include "model/team_slots.h"
#include "season/report_output.h"

namespace huddle {

inline constexpr const char* kInjuriesReportKind = "INJURIES";
inline constexpr const char* kSalaryReportKind = "SALARY";
inline constexpr const char* kDirectoryReportKind = "DIRECTORY";
inline constexpr const char* kSalaryCapOffMessage = "Salary cap not in use!";
inline constexpr const char* kSalaryCapOffTitle = "Salary cap not in use";

// Loads team `location` into slot 1 and returns the slots.
using TeamLoader = std::function<const TeamSlots&(int location)>;

// Every injured player of every team, with the games he still misses.
Report BuildInjuries(const League& league, const Tables& tables, const TeamLoader& load);

// The teams by payroll, those above the cap marked; nothing when the league plays without a cap.
std::optional<Report> BuildSalaryCap(const League& league, const TeamLoader& load);

// The network coach's name, address, e-mail and phone of every team.
Report BuildDirectory(const League& league, const TeamLoader& load);

}  // namespace huddle
