#pragma once

#include <cstdint>
#include <vector>

#include "league/rules_record.h"
#include "league/schedule.h"

namespace huddle {

// League-wide data of the active league: rules, cities, divisions, parks, schedule, phrases, records.
struct League {
  // Rules and schedule.
  RulesRecord LeagueRules;
  std::vector<ScheduledGame> Schedule = std::vector<ScheduledGame>(kMaxScheduledGames + 1);  // 1..4000
  int32_t ScheduleCount = 0;
};

}  // namespace huddle
