#pragma once

#include <array>

#include "model/team_slots.h"

namespace huddle {

// Colours a side's 11 markers (slots 1..11): the visitor (side 1) in its road colours, the home
// side in its home colours. Any other side leaves them as they are.
template <class Marker>
void ColourMarkers(std::array<Marker, 12>& markers, const TeamSlots& slots, int side) {
  if (side != 1 && side != 2) return;
  const TeamMiscRecord& misc = slots.SlotTeamMisc[static_cast<size_t>(side)];
  for (size_t s = 1; s <= 11; ++s) {
    markers[s].ForeColor = side == 1 ? misc.RoadForeColor : misc.HomeForeColor;
    markers[s].BackColor = side == 1 ? misc.RoadBackColor : misc.HomeBackColor;
  }
}

}  // namespace huddle
