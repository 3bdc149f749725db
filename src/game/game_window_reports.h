#pragma once

// The reports the game window's "Reports" menu writes of the game in progress besides the box
// score and the play-by-play (boxscore/box_score.h): the injury report of both sides and the usage
// report of one side. Each returns the report; the window publishes it and shows the viewer.

#include <string>

#include "season/report_output.h"

namespace huddle {

struct Game;
struct RulesRecord;
struct Session;

// False before the first snap (first quarter, full quarter clock): the box score and the
// play-by-play show nothing then.
bool GameReportsAvailable(const Game& game, const RulesRecord& rules);

// "<visitor city> @ <home city> Injury Report", then for side 1 and side 2 every player with games
// still to miss ("First Last (ABC)2 games", "... (ABC)1 game") and every player sidelined in this
// game ("First Last (ABC) shaken up"). No report kind.
Report InjuryReport(const Session& session);

// "<city> Usage Report" and the usage view of the roster grid of `side` (its title row first):
// columns 3, 4, 5 and 6 at print positions 7, 21, 53 and 85, column 7 right after column 6.
// Kind "USAGE".
Report UsageReport(Session& session, int side);

}  // namespace huddle
