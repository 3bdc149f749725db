#pragma once

// Numbers derived from a player's statistics lines and ratings: the passer rating, the salary,
// and the two per-player adjustments the run and pass formulas read.

#include "league/era_values.h"
#include "model/player_records.h"
#include "model/team_slots.h"

namespace huddle {

// The passer rating of one statistics line: four parts, each held in 0..2.375, summed and scaled,
// rounded to one decimal with halves up. 0 without attempts.
double ComputePasserRating(const StatLine& line);
// The same rating of any totals (a team's or a season's), which may exceed a line's fields.
double PasserRating(double attempts, double completions, double yards, double touchdowns,
                    double interceptions);

// A player's salary in thousands of dollars from his real-life line (set 1), positions, ratings
// and the league averages of his season; writes Salary and SalaryMarker 1. Nothing for slot or
// player 0.
void ComputePlayerSalary(TeamSlots& slots, int slot, int player, const EraLookup& era);

// Recomputes SlotRunAdjust and SlotCatchAdjust of both slots and all 75 players.
void ComputePlayerAdjustments(TeamSlots& slots, const EraLookup& era);

}  // namespace huddle
