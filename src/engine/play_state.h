#pragma once

#include <cstdint>

namespace huddle {

struct Game;
class Dice;

// Returns the per-play part of the game state to its neutral values; the situation, the last
// call, the formations, the defensive call and the coverage type are kept.
void ResetPlayState(Game& game);

// The offence and defence take their game plans' standard formations (1 when the plan's value is
// out of range) and the defence shows its basic zone call. Nothing changes while the defence is
// calling its extra-point defence.
void SetDefaultFormations(Game& game, int32_t baseOffenseFormation, int32_t baseDefenseFormation);

}  // namespace huddle
