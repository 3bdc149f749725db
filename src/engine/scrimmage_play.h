#pragma once

namespace huddle {

struct Game;
struct RulesRecord;
struct Session;

// One scrimmage play (a run or a pass, also a fake punt or fake field goal) from the moment both
// calls are in until the game is ready for the next call: the changes of the call at the snap,
// the pre-snap match-ups, forced timeouts, the records of the call, pre-snap flags and delays,
// the bad snap, the resolution, the flag on the play, out of bounds, the narration, the fumble,
// the close spot, injuries, the settlement (challenge, statistics, down and distance, clock), the
// substitute for a player taken off, the next phase, the end-of-period check and the per-play
// reset. It returns to its caller, which opens the next call; it never runs the between-play
// driver itself.
//
// A forced timeout, a pre-snap flag and a delay run no play: the same down is called again. A
// safety in overtime ends the game and returns at once, before the closing steps.
void RunScrimmagePlay(Session& session);

// Overtime without kickoffs: when a play in overtime would leave the game at a kickoff, a college
// league starts a series at first and ten from 25 yards out, a league under high-school rules
// from 10 yards out (a college league with high-school rules from 25).
void StartOvertimeWithoutKickoff(Game& game, const RulesRecord& rules);

}  // namespace huddle
