#pragma once

// The lineup grids and special-team roles as the game messages carry them, and the one way a
// received grid is put into the lineups: slot by slot, with the player's planned slot (the
// inverse table) kept in step.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/lineups.h"

namespace huddle {

inline constexpr size_t kOffenseGridBytes = kOffenseFormations * kFormationSlots;  // one side
inline constexpr size_t kDefenseGridBytes = kDefenseFormations * kFormationSlots;

// Both sides interleaved: formation f, slot n, side s at 22 (f - 1) + 2 (n - 1) + (s - 1).
using TwoSideOffenseGrid = std::array<uint8_t, 2 * kOffenseGridBytes>;
using TwoSideDefenseGrid = std::array<uint8_t, 2 * kDefenseGridBytes>;
// One side: formation f, slot n at 11 (f - 1) + (n - 1).
using OneSideOffenseGrid = std::array<uint8_t, kOffenseGridBytes>;
using OneSideDefenseGrid = std::array<uint8_t, kDefenseGridBytes>;

constexpr size_t TwoSideGridIndex(int formation, int slot, int side) {
  return static_cast<size_t>(2 * kFormationSlots * (formation - 1) + 2 * (slot - 1) + (side - 1));
}
constexpr size_t OneSideGridIndex(int formation, int slot) {
  return static_cast<size_t>(kFormationSlots * (formation - 1) + (slot - 1));
}

TwoSideOffenseGrid OffenseGridOf(const Lineups& lineups);
TwoSideDefenseGrid DefenseGridOf(const Lineups& lineups);
OneSideOffenseGrid OffenseGridOf(const Lineups& lineups, int side);
OneSideDefenseGrid DefenseGridOf(const Lineups& lineups, int side);

// True when every byte names a roster index 0..75 (0 = nobody).
bool RosterIndexes(std::span<const uint8_t> players);
// A side number 1 or 2.
inline bool IsGameSide(int side) {
  return side == 1 || side == 2;
}

// Puts `player` into slot `slot` of a formation of `side`: the player who held the slot loses his
// planned slot there, the new one's planned slot becomes `slot`. Indexes are checked by the caller.
void PutInOffenseSlot(Lineups& lineups, int side, int formation, int slot, uint8_t player);
void PutInDefenseSlot(Lineups& lineups, int side, int formation, int slot, uint8_t player);

// Takes both grids of `side` over from a two-side or a one-side image, slot by slot as above.
// `sidelinedCleared`: each player named also loses his sidelined mark.
void TakeOverGrids(Lineups& lineups, int side, const TwoSideOffenseGrid& offense,
                   const TwoSideDefenseGrid& defense, bool sidelinedCleared);
void TakeOverGrids(Lineups& lineups, int side, const OneSideOffenseGrid& offense,
                   const OneSideDefenseGrid& defense);

}  // namespace huddle
