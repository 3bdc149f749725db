#pragma once

// How a scrimmage play ended, decided once its yardage is known: whether the ball carrier went out
// of bounds (before the narration), whether a ball spotted exactly at the first-down marker was
// measured a first down (after the narration, with its own lines), and whether someone was hurt,
// tired out or got into a fight (then the injury routine takes a player off and the lineups may
// change), with the return of shaken-up players.

#include <cstdint>

namespace huddle {

struct Game;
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

// Injuries, fights and fatigue after the play, then the return of shaken-up players. A rule's
// draws are made only where they can decide something (the playoff rest in a playoff game, the
// odds and the hit of an injury with injuries on, the fight in the second half when nobody went
// off), and whether a player rests is one draw against RestChance.
void CheckInjuriesFightsFatigue(Session& session);

// The chance (rest in of) that the fatigue rules rest a player after a run or pass, as their
// draws give it: the four triggers, the six ways to tire, the rules that overturn them (a short
// early play, a run's workload, a pass gaining more than 50 yards), and the late game and the
// playoffs that keep him in. Every rule's draws are independent of the others' and read by no
// other rule, so the chance of each is counted over its dice and the chances are combined.
// `carries` are the ball carrier's carries in this game (read on a run only); GameClock as the
// fatigue step sets it.
struct FatigueChance {
  int64_t rest = 0;
  int64_t of = 1;
};
FatigueChance RestChance(const Game& game, int32_t carries);

}  // namespace huddle
