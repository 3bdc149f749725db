/*
 * Copies lineups into the byte grids that game messages carry and puts received grids back. Both
 * directions use the same index functions, so each byte keeps its place on the way. Outgoing grids
 * are plain copies; incoming ones go slot by slot through PutInSlot, which updates the slot table
 * and the player-to-slot table together. That path checks no ranges, so a received grid has to
 * pass RosterIndexes first.
 */
#include "netplay/net_lineups.h"

#include <algorithm>

namespace huddle {
namespace {

// When slot 3 passes from player 12 to player 40, plan[12] goes from 3 to 0 and plan[40] becomes
// 3. Had the same takeover already put 12 into slot 1, plan[12] would be 1 and stay so, because it
// no longer equals 3.
template <size_t Formations>
void PutInSlot(std::array<FormationSlots, Formations>& lineup,
               std::array<PlayerFormationSlots, Formations>& plan, int formation, int slot, uint8_t player) {
  const auto f = static_cast<size_t>(formation);
  const auto n = static_cast<size_t>(slot);
  const uint8_t previous = lineup[f][n];
  // The previous player keeps a planned slot elsewhere in this formation only if the plan said so.
  if (previous != 0 && plan[f][previous] == slot) plan[f][previous] = 0;
  lineup[f][n] = player;
  // Player 0 is an empty slot and has no planned slot to record.
  if (player != 0) plan[f][player] = static_cast<uint8_t>(slot);
}

}  // namespace

TwoSideOffenseGrid OffenseGridOf(const Lineups& l) {
  TwoSideOffenseGrid grid{};
  // Lineups count from 1 and the index takes 1 off each part: formation 2, slot 3, side 1 lands at
  // 22 + 4 + 0 = 26.
  for (int s = 1; s <= 2; ++s)
    for (int f = 1; f <= kOffenseFormations; ++f)
      for (int n = 1; n <= kFormationSlots; ++n) grid[TwoSideGridIndex(f, n, s)] = l.OffenseLineup[s][f][n];
  return grid;
}

TwoSideDefenseGrid DefenseGridOf(const Lineups& l) {
  TwoSideDefenseGrid grid{};
  for (int s = 1; s <= 2; ++s)
    for (int f = 1; f <= kDefenseFormations; ++f)
      for (int n = 1; n <= kFormationSlots; ++n) grid[TwoSideGridIndex(f, n, s)] = l.DefenseLineup[s][f][n];
  return grid;
}

OneSideOffenseGrid OffenseGridOf(const Lineups& l, int side) {
  OneSideOffenseGrid grid{};
  for (int f = 1; f <= kOffenseFormations; ++f)
    for (int n = 1; n <= kFormationSlots; ++n) grid[OneSideGridIndex(f, n)] = l.OffenseLineup[side][f][n];
  return grid;
}

OneSideDefenseGrid DefenseGridOf(const Lineups& l, int side) {
  OneSideDefenseGrid grid{};
  for (int f = 1; f <= kDefenseFormations; ++f)
    for (int n = 1; n <= kFormationSlots; ++n) grid[OneSideGridIndex(f, n)] = l.DefenseLineup[side][f][n];
  return grid;
}

bool RosterIndexes(std::span<const uint8_t> players) {
  return std::ranges::all_of(players, [](uint8_t p) { return p <= kRosterPlayers; });
}

void PutInOffenseSlot(Lineups& l, int side, int formation, int slot, uint8_t player) {
  PutInSlot(l.OffenseLineup[side], l.OffensePlatoonSlot[side], formation, slot, player);
}

void PutInDefenseSlot(Lineups& l, int side, int formation, int slot, uint8_t player) {
  PutInSlot(l.DefenseLineup[side], l.DefensePlatoonSlot[side], formation, slot, player);
}

void TakeOverGrids(Lineups& l, int side, const TwoSideOffenseGrid& offense, const TwoSideDefenseGrid& defense,
                   bool sidelinedCleared) {
  // The two grids differ in array size, hence the auto parameters.
  auto put = [&](auto putter, int formations, const auto& grid) {
    for (int f = 1; f <= formations; ++f) {
      for (int n = 1; n <= kFormationSlots; ++n) {
        const uint8_t p = grid[TwoSideGridIndex(f, n, side)];
        putter(l, side, f, n, p);
        if (sidelinedCleared) l.Sidelined[side][p] = 0;
      }
    }
  };
  put(PutInOffenseSlot, kOffenseFormations, offense);
  put(PutInDefenseSlot, kDefenseFormations, defense);
}

void TakeOverGrids(Lineups& l, int side, const OneSideOffenseGrid& offense,
                   const OneSideDefenseGrid& defense) {
  for (int f = 1; f <= kOffenseFormations; ++f)
    for (int n = 1; n <= kFormationSlots; ++n)
      PutInOffenseSlot(l, side, f, n, offense[OneSideGridIndex(f, n)]);
  for (int f = 1; f <= kDefenseFormations; ++f)
    for (int n = 1; n <= kFormationSlots; ++n)
      PutInDefenseSlot(l, side, f, n, defense[OneSideGridIndex(f, n)]);
}

}  // namespace huddle
