/*
 * Wraps the era table in a function that gathers eight averages of one league and season per call.
 * The table is captured by reference, so values rebuilt later show up in the next call.
 */
#include "league/era_values.h"

namespace huddle {

EraLookup EraLookupOf(const Tables& tables) {
  return [&tables](int league, int year) {
    // Passed to each array's own lookup as the season to fall back on.
    constexpr int kDefaultYear = 2007;
    EraValues e;
    e.GamesPerTeam = tables.EraGamesPerTeam.Lookup(league, year, kDefaultYear);
    e.RushAverage = tables.EraRushAverage.Lookup(league, year, kDefaultYear);
    e.CompletionPct = tables.EraCompletionPct.Lookup(league, year, kDefaultYear);
    e.InterceptionPct = tables.EraInterceptionPct.Lookup(league, year, kDefaultYear);
    e.YardsPerCompletion = tables.EraYardsPerCompletion.Lookup(league, year, kDefaultYear);
    e.PassAttempts = tables.EraPassAttempts.Lookup(league, year, kDefaultYear);
    e.SackRate = tables.EraSackRate.Lookup(league, year, kDefaultYear);
    e.CatchBenchmark = tables.EraCatchBenchmark.Lookup(league, year, kDefaultYear);
    return e;
  };
}

}  // namespace huddle
