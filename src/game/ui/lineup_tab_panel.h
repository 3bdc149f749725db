#pragma once

namespace huddle {

class GAMEFORM;
class LineupTab;

// Builds the statistics and lineup tabs inside the game window's "LineupTab" and wires their
// display into the screen refresh (after each play), the activation and the screen-reset command;
// the scoreboard's yard lines and ball go to the window's scoreboard.
void FillLineupTab(GAMEFORM& form);

// The game window's lineup tabs: call DisplayLineupTab() after a lineup change, connect to
// lineupRowClicked(side, row) for a click on a lineup grid's player row.
LineupTab* LineupTabOf(const GAMEFORM& form);

}  // namespace huddle
