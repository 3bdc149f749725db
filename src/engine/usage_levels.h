#pragma once

#include <array>
#include <cstdint>

namespace huddle {

struct Game;
struct TeamSlots;
struct RulesRecord;

// Raising the over-use levels (0..3) of the offence's players during a game, as soon as their
// league-season or this-game usage passes the league's thresholds. The play's own figures are
// already in the this-game lines. A level is never lowered here.

// After a run: the rushing level of BallCarrier.
void RaiseRushingUsage(TeamSlots& slots, const Game& game, const RulesRecord& rules);
// After a pass (sacks included): the receiving level of the receiver BallCarrier and the passing
// level of the thrower Passer.
void RaisePassingUsage(TeamSlots& slots, const Game& game, const RulesRecord& rules);

// The level a usage ratio reaches against the season thresholds ((T x 5 + 100) / 100 for the
// rules' steps T1..T3) or the game thresholds (0.05 + 0.05 x (G + 1)); `level` when it reaches
// none.
uint8_t SeasonUsageLevel(double ratio, const std::array<uint8_t, 4>& steps, uint8_t level);
uint8_t GameUsageLevel(double ratio, const std::array<uint8_t, 4>& steps, uint8_t level);

// The part of a season a player's real-life games stand for in this game's check: his real games,
// raised for a player who played little of his team's `realSeasonGames`, over `divisor`, held to
// 0.06..1.
double GameUsageShare(int32_t realGames, int32_t realSeasonGames, int32_t divisor);

}  // namespace huddle
