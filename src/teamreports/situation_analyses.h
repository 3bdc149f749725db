#pragma once

// The team reports' league-season breakdowns: every quarterback's passing, every receiver's
// catching by pass depth and situation, and every runner's rushing by kind of run.

#include <string>
#include <vector>

#include "model/team_slots.h"

namespace huddle {

inline constexpr const char* kQbAnalysisKind = "QBANALYSIS";
inline constexpr const char* kRecAnalysisKind = "RECANALYSIS";
inline constexpr const char* kRunAnalysisKind = "RUNANALYSIS";

// Team `team`'s quarterbacks (first position "QB") by pass attempts, with the eight passing
// categories and the season totals.
std::vector<std::string> QBANALYSISREPORT(const TeamSlots& slots, int slot, int team);
// The team's players with targets, by receptions.
std::vector<std::string> RecANALYSISREPORT(const TeamSlots& slots, int slot, int team);
// The team's players with rushes, by rushing yards, with the seven kinds of run.
std::vector<std::string> RunAnalysisReport(const TeamSlots& slots, int slot, int team);

}  // namespace huddle
