#pragma once

// The computer's default game plan of a team, built from its roster and its season: the
// offensive half from the team's real-life run and pass mix, the defensive half from the league's
// run share in that season and from the sacks of the team's linebackers and backs.
//
// Both generators work on the plan of `slot` (TeamSlots::SlotGamePlans), read the team record and
// the players of that slot, and count only players whose team byte is `team` (the location of the
// team in the slot). They keep no state and change no situation selector, so the same team gives
// the same plan every time.

#include <string_view>

#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

// Writes the run percentages, run- and pass-type weights, formation preferences, field-position
// and time-and-score tables and the four offensive option levels; the first time (a plan without
// the base-formations marker) also both base formations. `cityName` is the city of the team's
// location (early "Dallas" teams already used the shotgun).
void ProgramDefaultOffense(TeamSlots& slots, int slot, int team, std::string_view cityName);

// Writes the defensive call weights, formation choices, field-position and time-and-score tables,
// the ten defensive option levels, the formations against three to five receivers and the
// goal-line limit. Reads the league-1 era averages of the team's season.
void ProgramDefaultDefense(const Tables& tables, TeamSlots& slots, int slot, int team);

// The defence's run guess G of the default plan: grows with the league's run share in the season
// (league 1; a season outside 1920..2100 reads 2005). The guess of each down and distance is G
// times a factor of that cell.
double EraRunGuess(const Tables& tables, int seasonYear);

}  // namespace huddle
