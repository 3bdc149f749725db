#pragma once

#include <cstdint>
#include <string_view>

namespace huddle {

struct Session;

// One field-goal attempt once both sides have called (the kick, or a fake called against a
// computer-coached defence): the overtime possession of a college or high-school overtime, the
// flags drawn before the kick, the pre-snap foul (the kicking side then calls again), the fakes
// and the two bad snaps (all four snap draws always made), which are handed to the scrimmage play,
// the kick itself, a blocked or fumbled kick (a loose ball the defence recovers), the flags during
// the kick, the narration, an enforced foul that wipes the kick out, the miss (the defence takes
// over where the league's rule puts the ball; the narration may have the miss run back), the good
// kick (scoring summary, statistics, a kickoff to follow) and the overtime starts. It returns to
// its caller, which opens the next call.
//
// During the attempt OffenseSide kicks and DefenseSide defends.
void RunFieldGoalPlay(Session& session);

// Where the defence takes over after a miss from `yardsToGoal` (the kicking side's distance to
// the goal line) under the league's rule: "LINE+7" the spot of the kick (at least 20 yards out of
// its own end), "LINE" the line of scrimmage, "20" its own 20-yard line; never deeper than its 20.
// Returned as the defence's own YardsToGoal.
int32_t MissedFieldGoalSpot(std::string_view rule, int32_t yardsToGoal);

}  // namespace huddle
