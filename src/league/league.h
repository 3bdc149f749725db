#pragma once

namespace huddle {

// League-wide data of the active league: rules, cities, divisions, parks, schedule, phrases, records.
struct League {};

}  // namespace huddle
