#pragma once

// The team reports' offence analysis, formation analysis, blocking and penalty reports and the two
// depth reports of a team slot, as report lines.

#include <string>
#include <vector>

#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

inline constexpr const char* kBlockingReportKind = "BLOCKING";
inline constexpr const char* kPenaltyReportKind = "PENALTIES";
inline constexpr const char* kOffenseAnalysisKind = "OFFENSEANALYSIS";
inline constexpr const char* kFormationAnalysisKind = "FORMATIONANALYSIS";
inline constexpr const char* kOffenseDepthKind = "OFFENSEDEPTH";
inline constexpr const char* kDefenseDepthKind = "DEFENSEDEPTH";

// The position a player is listed under: the trimmed first position, else the third, else the
// second.
std::string ShownPosition(const PlayerRecord& player);

// Runners and receivers of team `team` with their real-life figures, running style, short-yardage
// and breakaway ratings and the engine's per-player adjustments.
std::vector<std::string> OffenseAnalysisReport(const TeamSlots& slots, int slot, int team);

// Blocking and defensive sums of every formation's lineup, a player out of position counting half.
// Rebuilds the slot's formation lineups first.
std::vector<std::string> FormationAnalysisReport(TeamSlots& slots, const Tables& tables, int slot);

// Big holes, bad runs and sacks allowed of `blockers` (the statistics sheet's blocking list, in its
// order); only the title and heading with statistics set 1.
std::vector<std::string> BlockingReport(const TeamSlots& slots, int slot, int statSet,
                                        const std::vector<int>& blockers);

// Penalties and penalty yards of `penalized` (the statistics sheet's penalty list, in its order);
// only the title and heading with statistics set 1.
std::vector<std::string> PenaltyReport(const TeamSlots& slots, int slot, int statSet,
                                       const std::vector<int>& penalized);

// The player in every slot of every formation lineup, three formations side by side.
std::vector<std::string> OffenseDepthReport(const TeamSlots& slots, const Tables& tables, int slot);
std::vector<std::string> DefenseDepthReport(const TeamSlots& slots, const Tables& tables, int slot);

}  // namespace huddle
