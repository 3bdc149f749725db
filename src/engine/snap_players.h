#pragma once

// Who stands where on the play about to be run, as the steps around the snap read it: the
// players in the slots of the two current formations, the position a slot expects and a player's
// real-season line.

#include <cstdint>
#include <string_view>

namespace huddle {

struct Game;
struct TeamSlots;
struct Tables;
struct StatLine;

// The player in slot 1..11 of the offence's (defence's) current formation; 0 for an empty slot
// or a slot, side or formation out of range.
int32_t OffensePlayerInSlot(const Game& game, const TeamSlots& slots, int32_t slot);
int32_t DefensePlayerInSlot(const Game& game, const TeamSlots& slots, int32_t slot);

// The position code slot 1..11 of the offence's current formation expects, trimmed ("RB", "WR").
std::string_view ExpectedOffensePosition(const Game& game, const Tables& tables, int32_t slot);

// A player's real-season statistics (set 1); player 0 reads the empty scratch line.
const StatLine& RealSeasonLine(const TeamSlots& slots, int32_t side, int32_t player);

}  // namespace huddle
