#pragma once

namespace huddle {

struct Session;

// One kickoff once both sides have called: the kicking side's "KICKDEEP", "KICKANGLE",
// "KICKSQUIB" or "KICKONSIDE" (any call not beginning with "KICK" is kicked deep) against the
// receiving side's return or its watch for the onside kick (WatchOnside). During the play
// OffenseSide is the receiving side and DefenseSide the kicking side; they are swapped when the
// kicking side ends the play with the ball.
//
// It writes the welcome lines at the game's first kickoff, opens its own film entry and play-log
// line, may move a worn first returner of a computer-coached side down the list, narrates the kick,
// decides where it comes down and who fields it, the kick out of bounds, the touchback, the return,
// the onside recovery, a lateral, a fumble, an injury to the kicker and a clipping flag, counts the
// statistics, places the ball, settles possession, runs the clock, and on a hosting computer sends
// the special-teams update. It returns to its caller, which opens the next call.
void RunKickoffPlay(Session& session);

// The up-man and onside-recovery draws propose players until one is taken; after this many
// attempts the side's first fieldable player is taken (the first kick returner, or for the kicking
// side the kicker, when there is none).
inline constexpr int kMaxKickPlayerDraws = 10000;

}  // namespace huddle
