#pragma once

#include <functional>

#include "teams/ui/roster_window.h"

namespace huddle {

struct Session;

// Registers the player editor under "CREATEPLAYER" and "MODIFYPLAYERMENU" and the roster
// spreadsheet under the seven items of the "Edit Roster" menu. `roster` gives the roster window
// the items were chosen in (none: nothing opens); the windows are made once, as its children, and
// kept hidden between openings.
void AddPlayerEditingOpeners(RosterOpeners& openers, Session& session, std::function<RosterWindow*()> roster);

}  // namespace huddle
