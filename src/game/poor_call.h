#pragma once

// The poor-call warning: before a human offence's call is committed on fourth down the game asks
// "Are you sure?" when going for it looks doubtful. Kicks are never questioned, nor are calls in
// the last 30 seconds of a quarter, short yardage, calls near the goal, a side far behind before
// the second half or behind late in the game, or a side that switched the warning off.

#include <functional>

namespace huddle {

struct Game;

// The window's answers.
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// True when the warning is due for the offence's PlayCall.
bool PoorCallWarningDue(const Game& game);

// The whole rule for the offence's commit: when due, `ask` shows the window and returns its answer
// (kAnswerYes goes on, kAnswerNo takes the call back); returns true when the call stands.
bool PoorCallAccepted(Game& game, const std::function<int(Game&)>& ask);

}  // namespace huddle
