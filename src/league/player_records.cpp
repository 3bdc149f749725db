#include "league/player_records.h"

#include "common/fixed_text.h"

namespace huddle {

bool IsEmptyPlayerSlot(const PlayerRecord& player) {
  if (player.Team == 0 || player.Team == 255) return true;
  // A blank short name makes the slot empty whatever the full name holds.
  if (RTrim(player.ShortName).empty()) return true;
  return RTrim(player.OffensePosition).empty() && RTrim(player.DefensePosition).empty() &&
         RTrim(player.SpecialPosition).empty();
}

}  // namespace huddle
