#pragma once

#include <cstdint>
#include <string_view>

namespace huddle {

class Dice;
struct PlayerRecord;
struct Session;

// One punt once both sides have called: a deep, sideline or pooch punt, a quick kick called as an
// offensive play, or the free kick after a safety (announced by Safety "Y", always a deep punt
// with a return). It draws the flags before the kick, the pre-snap foul (the punting side then
// calls again), the block, the bad snap, out of bounds, the touchback, the ball left to roll, the
// fair catch, the return and a muff; narrates the kick, settles a loose ball, may hurt the punter,
// draws a foul during the play, counts the statistics, places the ball and hands it over, runs the
// clock and on a hosting computer sends the special-teams update. The two fakes and a fumbled
// snap are handed to the scrimmage play after the punt's own draws. Like every resolver it
// returns to its caller, which opens the next call.
//
// During the punt OffenseSide is the punting side and DefenseSide the receiving side.
void RunPuntPlay(Session& session);

// The odds N of a bad snap to the punter (a bad snap when RollDice(N) is 1): ten times the long
// snapper's two blocking ratings plus 300 / n, where n (1..15) grows for a snapper who is no
// centre or lineman and for a weak blocker, and by one for any snapper but a trained one in a
// season after 2001.
int32_t PuntBadSnapOdds(const PlayerRecord& snapper, int32_t seasonYear);

// The yards a fumbled snap to the punter loses (negative): 6..18, 9..21 when the punting side is
// inside its own 20-yard line (YardsToGoal below 80), and one time in ten 16..30 inside its own 30.
int32_t FumbledSnapLoss(Dice& dice, int32_t yardsToGoal);

// Whether a punt pins the receiving side: it starts `start` yards from its own goal line, 1..19
// after a return (or muff), 1..20 after a fair catch or a ball out of bounds or downed.
bool PuntInside20(std::string_view outcome, int32_t start);

// The fake pass's receiver is drawn among the punting side's roster indexes 1..60 at most this
// many times; then the eligible player with the most real-season receptions is the target.
inline constexpr int32_t kMaxFakePassDraws = 10'000;

}  // namespace huddle
