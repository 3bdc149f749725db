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

struct Game;
struct RulesRecord;
struct Session;

// Whether the extra-point box may try for two: the league plays two-point tries, or it is a college
// or high-school overtime from the third possession on, where the try must be for two.
bool TwoPointTryAllowed(const Game& game, const RulesRecord& rules);
bool TwoPointTryForced(const Game& game, const RulesRecord& rules);
// The try for two is set up as a first and two from the 2.
void BeginTwoPointTry(Game& game);

void ProcessPlayCall(Session& session, const PlayEngine& engine = RealPlayEngine());

void ComputerCall(Session& session, const PlayEngine& engine = RealPlayEngine());

}  // namespace huddle
