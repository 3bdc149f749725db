#pragma once

// The developer's rating set-up procedures: blocking, defence and running ratings for seasons whose
// statistics lack them, a repair of low blocking and defence ratings, and placeholder city names.
// They work on the rating copies kept in the player record (base run and pass block, run and pass
// defence, pass rush, short yardage, breakaway, durability, running style). No control starts
// them; a developer calls them on the active league.

#include "common/dice.h"
#include "common/session.h"
#include "model/player_records.h"

namespace huddle {

// The activity step of a count: 0 below the first band, then 1, 2, 3, 4 from each band on.
int ActivityStep(int count, int band2, int band3, int band4);

// One player's part of each procedure. `ratings` tells whether he is in the first offensive and
// defensive lineups; `seasonYear` is his team's.
void SetUsageRatingsOf(PlayerRecord& player, StatLine& realLife, const PlayerRatings& ratings, Dice& dice);
void SetRunningRatingsOf(PlayerRecord& player, const StatLine& realLife, int seasonYear, Dice& dice);
void RepairLowRatingsOf(PlayerRecord& player, const StatLine& realLife, Dice& dice);

// The procedures over the league: every team with a city (teams 1..48 for the repair), loaded into
// slot 1, its players 1..75 changed, saved.
void SetUsageRatings(Session& session);
void SetRunningRatings(Session& session);
void RepairLowRatings(Session& session);

// "Team1" .. "Team85" as the cities of locations 1..85, written and the league reloaded.
void SetPlaceholderCityNames(Session& session);

}  // namespace huddle
