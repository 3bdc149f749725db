#pragma once

// Call processing: the one way a call made in the game window (a call box's choice, a typed play
// code, the call forced by the play clock) takes effect. The caller stores the call variables
// and, for a special-teams box, CallOption; ProcessPlayCall turns the option into the phase's
// call, moves PlayPhase on (the offence, or on kicks the kicking side, calls first) and runs the
// play once both sides have called. On the joining computer of a two-computer game it sends the
// call to the host instead. It ends by running the between-play driver, so every follow-up of a
// play it ran is in place before the next call is made.
//
// ComputerCall lets the computer coach make the current call for a human side (the call box's
// "&CPU" buttons and the key "C"); never in a two-computer game.

#include "game/between_play.h"

namespace huddle {

struct Session;

void ProcessPlayCall(Session& session, const PlayEngine& engine = RealPlayEngine());

void ComputerCall(Session& session, const PlayEngine& engine = RealPlayEngine());

}  // namespace huddle
