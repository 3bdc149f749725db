#pragma once

// The host's side of the calling cycle: the client's calls taken over as the host's own call box
// would take them. A call is taken only when it is the call the game waits for and the client's
// side makes it (the phase's calling side); any other is refused whole, so the client cannot call
// for the host's side or out of turn.

#include <string>
#include <string_view>

#include "netplay/turn_control.h"

namespace huddle {

struct Game;
struct Session;

// Why the host cannot take a call of `type` now (empty when it can): not the phase the game
// waits for (while the offence calls, its punt and field goal are its calls too), or not the
// client's side to call.
std::string CheckCallTurn(const Game& host, std::string_view type);

std::string CheckOffenseCall(const OffenseCallMessage& m);
// Takes over the offensive call and moves the phase on: after "OFFENSE" to "FIELDGOALRETURN" for
// a field goal ("FG", "FIELDGOAL"), else to "DEFENSE"; after "EXTRAPOINTOFFENSE" to
// "EXTRAPOINTDEFENSE" with the two-point try.
void TakeOffenseCall(const OffenseCallMessage& m, std::string_view type, Game& host);

std::string CheckDefenseCall(const DefenseCallMessage& m);
// Takes over the defensive call (the phase stays; the caller runs the play).
void TakeDefenseCall(const DefenseCallMessage& m, std::string_view type, Game& host);

std::string CheckSpecialTeamsCall(const SpecialTeamsCallMessage& m);
// Takes over a special-teams call of `type`: the call and the client's side's roles the call
// carries (the host's side keeps its own roles).
void TakeSpecialTeamsCall(const SpecialTeamsCallMessage& m, std::string_view type, Session& host);

// The client's time-out: one taken from its side when it has one left; either way the hurry-up
// marks are cleared and both sides call again from the offence.
void TakeTimeout(Game& host);

}  // namespace huddle
