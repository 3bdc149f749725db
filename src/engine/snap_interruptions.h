#pragma once

// What can happen to a scrimmage play before the ball is in play: a side forced to spend a
// timeout (the play is not run), a pre-snap flag or the play clock's delay call (the play is not
// run), and a fumbled snap (the play is run as "BADSNAP", a quarterback run with a fumble drawn).

#include <cstdint>

namespace huddle {

struct Session;

// The offence, then (when the offence was not forced) the defence, may be forced to call a
// timeout. Returns true when one was: the message is shown, PlayPhase is "OFFENSE" and the play
// is not run. Nothing is drawn in quick play.
bool CheckForcedTimeouts(Session& session);

// The bound N of the pre-snap flag draw RollDice(N) at a league penalty level 0..6; 0 when no
// flag is drawn (level 3).
int32_t PreSnapFlagOdds(int32_t penaltyLevel);

// A "DELAY" or "INTENTIONAL-DELAY" call is penalised, any other call may draw a pre-snap flag.
// Returns true when the play is over (the penalty was handled and written into the play log and
// the film); false when the play goes on to the snap.
bool CheckPreSnapFlag(Session& session);

// The odds (one in N) of a bad snap on this play, as the game window shows them; also stored in
// BadSnapOdds. 0 when no bad snap can happen (ShotgunOption neither "Y" nor "N").
int32_t ComputeBadSnapOdds(Session& session);

// Draws the bad snap; a hit turns the play into "BADSNAP" with the fumble drawn.
void CheckBadSnap(Session& session);

}  // namespace huddle
