#pragma once
// Changes a coach makes to a team's lineups in the roster window, under the game's limits: a
// player put into one place of a formation or into a special-team role, the whole lineups filled
// or erased, and the game plan's preferred basic formations. Questions and refusals go through the
// session's messages; the network refusal is a beep.

#include <string>

#include "model/game_plan.h"
#include "model/player_records.h"

namespace huddle {

struct Session;

// One double click on the lineup list.
struct SubstitutionRequest {
  int slot = 1;            // the team slot shown
  std::string unit = "O";  // "O", "D" or "S"
  int platoon = 1;         // the formation shown (offence 1..12, defence 1..15)
  int line = 1;            // the place 1..11, or the role 1..9 in the order of the special list
  int player = 0;          // the roster index chosen in the grid, 0 for none
};

// Puts the chosen player into the place or role, then rebuilds the side's lineups from the place
// tables. Returns true when the lineups changed. A consent to play an injured or shaken-up player
// stays in PlayAnyway even when a later check refuses him.
bool SubstituteInLineup(Session& session, const SubstitutionRequest& request);

// Whether a player's record suits special-team role `line` (1..9): the kickers, punter and
// returners by special position, the long snapper and holder by their abilities.
bool SpecialRoleFits(int line, const PlayerRecord& player);

// The lineup autofill and the erasure of every place and role of the side, each refused (nothing
// happens) on the side the other computer coaches in a network game. True when it ran.
bool AutofillFromRoster(Session& session, int slot);
bool EraseFromRoster(Session& session, int slot);

// Stores the preferred basic offensive formation (1..12) or defensive formation (1..15) and turns
// every cell of the three formation tables that holds formation 1 into it; other cells stay.
void SetPreferredBasicOffense(GamePlan& plan, int formation);
void SetPreferredBasicDefense(GamePlan& plan, int formation);

}  // namespace huddle
