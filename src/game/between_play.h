#pragma once

// The between-play driver: the game advances only through it. Between two calls it looks at
// PlayPhase (the call awaited) and at who coaches the side to call. For a human it fills the call
// list and opens the call box, then returns to the window's events; for the computer it makes the
// call (the computer coaches for scrimmage plays, the special-teams choices otherwise), runs the
// play when the call completes one and goes on with the next call, so that a stretch of computer
// calls, up to a whole computer-against-computer game, runs inside one call. It ends the game
// exactly once.
//
// It is a loop, never a recursion: no play resolver calls it. A call made while it runs (from a
// window event during the narration, say) returns at once and the running loop carries on from
// the state the game is in.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace huddle {

struct Game;
struct RulesRecord;
struct Session;

// The engine's steps that the driver, the call processing and the computer call run. The real
// ones are the play resolvers and the game end; tests put stand-ins in their place. A step that
// is missing stops the loop at the phase that needs it (the game then waits there).
struct PlayEngine {
  using Step = std::function<void(Session&)>;
  Step RunScrimmagePlay;
  Step RunKickoffPlay;
  Step RunPuntPlay;
  Step RunFieldGoalPlay;
  Step RunTryPlay;
  Step FinishGame;
  // A bound on the calls one run of the loop dispatches (0: none). Simulations set it so that a
  // game which would never end stops there instead of hanging; the game then waits, unfinished.
  int MaxDispatches = 0;
};
PlayEngine RealPlayEngine();

// Runs the loop: returns once a human call box is open, the joining computer of a two-computer
// game has sent its defensive call, the game has ended, PlayPhase names no call, or the engine's
// dispatch bound is reached. Returns the number of calls dispatched (0 when the loop was already
// running).
int PrepareNextPlay(Session& session, const PlayEngine& engine = RealPlayEngine());

// The human entries of the call list in the phase the game waits for (the driver's own side
// effects aside): their texts and the list's columns (0: the list keeps its columns).
struct CallListEntries {
  std::vector<std::string> Lines;
  int Columns = 1;
};
CallListEntries HumanCallList(const Game& game, const RulesRecord& rules);

// The special formations the offensive call box lists.
std::vector<std::string> SpecialFormationEntries();

}  // namespace huddle
