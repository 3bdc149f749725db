/*
 * Finds the player, or the expected position code, for a slot of the current formations by
 * indexing 1-based tables, and answers 0 or an empty text when a number is out of range, so
 * callers need no checks of their own.
 */
#include "engine/snap_players.h"

#include "common/fixed_text.h"
#include "model/game.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

bool InRange(int32_t value, int32_t first, int32_t last) {
  return value >= first && value <= last;
}

}  // namespace

// The 0 for nobody is itself used as an index by callers such as UnderCenterOdds, which then read
// entry 0.
int32_t OffensePlayerInSlot(const Game& game, const TeamSlots& slots, int32_t slot) {
  if (!InRange(game.OffenseSide, 1, 2) || !InRange(game.OffenseFormation, 1, kOffenseFormations) ||
      !InRange(slot, 1, kFormationSlots)) {
    return 0;
  }
  return slots.lineups.OffenseLineup[static_cast<size_t>(game.OffenseSide)]
                                    [static_cast<size_t>(game.OffenseFormation)][static_cast<size_t>(slot)];
}

int32_t DefensePlayerInSlot(const Game& game, const TeamSlots& slots, int32_t slot) {
  if (!InRange(game.DefenseSide, 1, 2) || !InRange(game.DefenseFormation, 1, kDefenseFormations) ||
      !InRange(slot, 1, kFormationSlots)) {
    return 0;
  }
  return slots.lineups.DefenseLineup[static_cast<size_t>(game.DefenseSide)]
                                    [static_cast<size_t>(game.DefenseFormation)][static_cast<size_t>(slot)];
}

// This table is indexed by slot first and formation second, the reverse of the lineups.
std::string_view ExpectedOffensePosition(const Game& game, const Tables& tables, int32_t slot) {
  if (!InRange(game.OffenseFormation, 1, kOffenseFormations) || !InRange(slot, 1, kFormationSlots)) return {};
  return Trim(
      tables.OffenseSlotPositions[static_cast<size_t>(slot)][static_cast<size_t>(game.OffenseFormation)]);
}

}  // namespace huddle
