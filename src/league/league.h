#pragma once

#include "league/rules_record.h"

namespace huddle {

// League-wide data of the active league: rules, cities, divisions, parks, schedule, phrases, records.
struct League {
  // Rules and schedule.
  RulesRecord LeagueRules;
};

}  // namespace huddle
