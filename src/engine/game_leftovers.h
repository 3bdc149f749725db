#pragma once

// What one game's plays leave in the session and the next game must not find: a game starts from
// the same state whether the session played no game before or a hundred.

namespace huddle {

struct CoachSituation;
struct Game;

// Puts back, as a session that never played a game holds them, the last play's calls and results
// that a play reads before it sets them (the called ball carrier, the drive's counts, the coach's
// run kinds and game-plan cells, ...). The situation the game start sets itself is left to it.
void ClearLastGameLeftovers(Game& game, CoachSituation& coach);

}  // namespace huddle
