#pragma once
// The league statistics check: a calibration report that sets every rostered player's league
// season beside his real-life season, totals both over the league, and adds the play engine's
// counters since the program started.

#include "engine/engine_tallies.h"
#include "league/league.h"
#include "season/report_output.h"
#include "season/roster_reports.h"

namespace huddle {

// Reads `league.Schedule` (loaded by the caller) for the played games and goes through every team
// of `league.CityNames` twice through `load`. The report's kind is left empty: the caller keeps the
// report kind it had.
Report BuildStatisticsCheck(const League& league, const EngineTallies& tallies, const TeamLoader& load);

}  // namespace huddle
