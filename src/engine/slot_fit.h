#pragma once
// Whether an offensive player fits his formation slot, for the play formulas that ask on every
// snap.

#include <cstdint>
#include <string_view>

#include "model/lineups.h"
#include "model/tables.h"

namespace huddle {

// What CheckOffensePosition answers for slot `slot` of formation `formation` and the player's
// code trimmed, asked with his code as the roster keeps it: the slot's code is classified by its
// key, and the player's code is read only for a slot the rule knows, looked up at once in its
// padded form (OffenseCodeFitMask) instead of being trimmed and classified letter by letter.
inline bool OffenseSlotFits(const Tables& tables, int formation, int slot, std::string_view storedCode) {
  if (formation < 0 || formation > kOffenseFormations || slot < 1 || slot > kFormationSlots) return true;
  const uint16_t want = OffenseWantedPositionBit(
      tables.OffenseSlotPositions[static_cast<size_t>(slot)][static_cast<size_t>(formation)]);
  return want == 0 || (OffenseCodeFitMask(storedCode) & want) != 0;
}

}  // namespace huddle
