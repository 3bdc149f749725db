#pragma once
// What the roster window decides without its widgets: which menus a mode and the game state
// allow, its caption, the team identity it shows, and the steps that run when it is left.

#include <string>

#include "common/session.h"

namespace huddle {

// Enabled states that depend on the mode and the game.
struct RosterMenuState {
  bool teamIdentity = true;  // the information and logos items (off in an exhibition game)
  bool depthCharts = true;   // the depth-chart grid, tabs, buttons and item (off in a network game)
  bool editing = true;       // transactions, team statistics and the spreadsheet items (not in a game mode)
};
RosterMenuState RosterMenus(const Game& game);

// " 2007 Chicago Bears Roster"; a team whose nickname is its city gets " 2007 Chicago".
std::string RosterCaption(const TeamRecord& team);

// True in "GAME" and "GAMELINEUP" (the first four characters are "GAME").
bool InGameMode(const std::string& screenMode);

// In a game mode: "This option is not available during a game" and true (the team tools refuse).
bool RefusedInGameMode(Session& session);

// True when this computer coaches side `slot` of a network game.
bool CoachesNetworkSide(const Game& game, int slot);

// The leaving steps of the roster window for slot `slot`: in a network game the own side's
// lineups are completed and sent; outside the game modes the team is saved under its location;
// in a game mode the lineups of both sides are completed (outside a network game) and ScreenMode
// becomes "GAME".
void LeaveRoster(Session& session, int slot);

// The roster index of the first player of the slot on team `team`, 0 when it has none.
int FirstTeamPlayer(const TeamSlots& slots, int slot, int team);

}  // namespace huddle
