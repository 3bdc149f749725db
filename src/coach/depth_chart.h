#pragma once

// The computer coach's depth charts: five offensive groups (quarterback, running back, blocking
// back, wide receiver, tight end), each ranking up to ten players 10 (first choice) down to 1.
// The ranks live in each player's DepthChartRecord and steer the lineup autofill.

#include "league/team_slots.h"

namespace huddle {

// Rebuilds all five charts of the team in `slot` from its players' real-life statistics and
// ratings. Only players whose team byte is `team` (the team's location) are ranked; injured and
// inactive players are not left out. Nothing is saved.
void ComputerDepth(TeamSlots& slots, int slot, int team);

// Sets the five ranks of all 75 players of `slot` to 0, whatever team they belong to.
void ClearDepthCharts(TeamSlots& slots, int slot);

}  // namespace huddle
