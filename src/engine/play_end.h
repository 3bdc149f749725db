#pragma once

// How a scrimmage play ended, decided once its yardage is known: whether the ball carrier went out
// of bounds (before the narration), whether a ball spotted exactly at the first-down marker was
// measured a first down (after the narration, with its own lines), and whether someone was hurt,
// tired out or got into a fight (then the injury routine takes a player off and the lineups may
// change), with the return of shaken-up players.

#include <cstdint>

namespace huddle {

struct Session;

// OutOfBounds for the play: one RollDice(100) serves the route and run rules, then the long-gain
// rules, the rules that keep a carrier in bounds, and the plays that cannot end out of bounds.
void CheckOutOfBounds(Session& session);

// The close spot: on a gain of exactly the distance the chains come out; 8 times in 10 the
// measurement gives the first down (MeasurementResult "GOOD"). Adds its narration lines.
void CheckCloseSpot(Session& session);

// The odds N of an injury on this play (one in N): by the league's injury frequency, early or
// late in a league season (draws RollDice(5), and RollDice(6) when not early), tripled in the
// playoffs.
int32_t InjuryOdds(Session& session);

// Injuries, fights and fatigue after the play, then the return of shaken-up players.
void CheckInjuriesFightsFatigue(Session& session);

}  // namespace huddle
