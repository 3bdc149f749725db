#pragma once

#include <functional>

#include "model/tables.h"

namespace huddle {

// The league averages of one season as the player formulas read them.
struct EraValues {
  double GamesPerTeam = 0;        // games each team played
  double RushAverage = 0;         // rushing yards per attempt
  double CompletionPct = 0;       // completions per 100 passes
  double InterceptionPct = 0;     // interceptions per 100 passes
  double YardsPerCompletion = 0;  // passing yards per completion
  double PassAttempts = 0;        // pass attempts per team and season
  double SackRate = 0;            // sacks per 100 passes
  double CatchBenchmark = 0;      // reference catch count of a receiver
};

// The averages of a league (1 or 2) and season. A lookup never reads outside its table: a league
// or a season it does not hold gives the values of a season it does.
using EraLookup = std::function<EraValues(int league, int year)>;

// The lookup on the program's era table: a league other than 1 or 2 reads league 1, a season
// outside the table reads 2007. The lookup refers to `tables`, which must outlive it.
EraLookup EraLookupOf(const Tables& tables);

}  // namespace huddle
