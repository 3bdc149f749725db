#pragma once

// Between the two calls and the snap the offensive call changes in small, mostly random ways:
// the receiver of a trick pass, the depth of a pass against the coverage, screens and draws
// against pressure, the audible count, a defensive call made consistent, the play kind and run
// direction, the ladder, the carriers of the fake field goals, the wrong-way run, the pass batted
// at the line, the scramble pitch and the quarterback's wrong audible. Each routine is one step
// of the scrimmage play, in this order.

#include <cstdint>

namespace huddle {

struct Session;
class Dice;

// A search for a ball carrier or target that finds nobody gives up after this many tries.
inline constexpr int32_t kMaxTargetTries = 10000;
// The wrong audible's search for a new run carrier falls back to a quarterback draw after this
// many tries.
inline constexpr int32_t kMaxRunCarrierTries = 100;

// First changes, before the pre-snap set-up: trick-pass receiver, pass depth against coverage,
// screen and draw against pressure, audible count, defensive call made consistent, PlayKind
// (the called kind), fourth-down tallies, the direction of "STRETCH", "FAKEREVERSE" and "QUICK".
// Hides the injury and message pictures outside quick play.
void ChangeCallBeforeSetup(Session& session);

// The ladder: RollDice(300) on every play; a medium hitch or out may become the ladder.
void ConvertToLadder(Session& session);

// The ball carrier of the fake field goals; the holder's pass draws its target from the roster.
void SetFakeFieldGoalCarrier(Session& session);

// Changes at the snap: the wrong-way run, the pass batted at the line and the scramble pitch.
void ChangeCallAtSnap(Session& session);

// The category of a wrong audible, from down x distance: 1 draw, 2 inside run, 3 outside run,
// 4 screen, 5 short, 6 medium, 7 long, 8 bomb.
int32_t WrongAudibleCategory(Dice& dice, int32_t down, int32_t yardsToGo);

// The quarterback may check into a play of another category with a new call, direction, route
// and ball carrier or target. Returns true when he did (AudibleCalled and WrongAudible "Y").
bool CheckWrongAudible(Session& session);

}  // namespace huddle
