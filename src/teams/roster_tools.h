#pragma once
// The whole-team tools and short reports of the roster window without its widgets: resetting the
// team's statistics, recomputing salaries, a week of rest, the injury and salary reports, and
// setting the coach password. Each tool works on the team in `slot` (its location the game's
// GameTeams entry of the slot) and asks and tells through the session's messages.

#include <string>

#include "common/session.h"
#include "season/report_output.h"

namespace huddle {

inline constexpr const char* kInjuryReportKind = "INJURY";

// "Reset Stats": refused in a game mode; the question; the team saved; in its files the league
// season line of all 75 roster places and the season and game figures of its "TEAMMISC" and
// "TEAMS" records zeroed (each file replaced whole); the team loaded again. True when reset.
bool ResetTeamStatsAsked(Session& session, int slot);

// "Reset Salaries": refused without the salary cap; the question; every place's salary computed
// anew. True when the salaries changed.
bool ResetSalariesAsked(Session& session, int slot);

// "Week Off": refused in a game mode; the question; every injury one game shorter. True when rested.
bool WeekOffAsked(Session& session, int slot);

// The team's injured players with the games each still misses ("INJURY").
Report InjuryReport(const TeamSlots& slots, int slot, int team);

// The team's players by salary, highest first, in three columns filled column by column, and the
// payroll ("SALARY").
Report SalaryReport(const TeamSlots& slots, int slot, int team);

// "&Save" of the password window with the typed text: a new password (trimmed) after the warning,
// or, for a blank box, the choice to keep the old one or use none.
void ChangeCoachPassword(Messages& messages, CoachRecord& coach, const std::string& typed);

}  // namespace huddle
