#pragma once

#include <functional>

#include "teams/ui/roster_window.h"

namespace huddle {

struct Session;

// Registers "DEFAULTRATINGS" (the default ratings window, kept between showings so the typed
// team data stays) for the roster window; `roster` gives the roster window at the moment of the call.
void AddLeagueOpeners(RosterOpeners& openers, Session& session, std::function<RosterWindow*()> roster);

}  // namespace huddle
