#pragma once

// Who stands where on the play about to be run, as the steps around the snap read it: the
// players in the slots of the two current formations and the position a slot expects.

#include <cstdint>
#include <string_view>

namespace huddle {

struct Game;
struct TeamSlots;
struct Tables;

// The player in slot 1..11 of the offence's (defence's) current formation; 0 for an empty slot
// or a slot, side or formation out of range.
int32_t OffensePlayerInSlot(const Game& game, const TeamSlots& slots, int32_t slot);
int32_t DefensePlayerInSlot(const Game& game, const TeamSlots& slots, int32_t slot);

// The position code slot 1..11 of the offence's current formation expects, trimmed ("RB", "WR").
std::string_view ExpectedOffensePosition(const Game& game, const Tables& tables, int32_t slot);

}  // namespace huddle
