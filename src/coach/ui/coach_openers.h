#pragma once

#include <functional>

#include "teams/ui/roster_window.h"

namespace huddle {

struct Session;

// Registers the coaching windows the roster window opens: "ComputerCoach2007" (the game plan
// editor, kept between showings so its tab stays) and "DEPTHCHARTS" (the depth charts, listing the
// roster grid's rows as they stand). `roster` gives the roster window at the moment of the call.
void AddCoachOpeners(RosterOpeners& openers, Session& session, std::function<RosterWindow*()> roster);

}  // namespace huddle
