#pragma once

// A formula binds the rows of the few players it reads again and again (the passer's real-life
// line, the carrier's record) once it knows who they are, instead of a checked look-up for each
// read. A player outside the rosters gets no row: the formula then reads him through the checked
// look-up, which throws where it always did.

#include <cstddef>

#include "model/team_slots.h"

namespace huddle {

// The row of `side`'s player `p` in a per-side table of player rows, or nullptr for a side or a
// player outside it. The pointer holds while the table is not resized (no formula resizes one).
template <class Row>
const Row* RowOrNull(const PerSlot<SlotPlayerArray<Row>>& sides, int side, int p) {
  if (side < 0 || static_cast<size_t>(side) >= sides.size()) return nullptr;
  const SlotPlayerArray<Row>& rows = sides[static_cast<size_t>(side)];
  return p >= 0 && static_cast<size_t>(p) < rows.size() ? &rows[static_cast<size_t>(p)] : nullptr;
}

}  // namespace huddle
