#pragma once

// Quick substitution during a game: which team-mates may take one slot of the formation on the
// field, how each is listed, the substitution itself (in this formation or in every formation
// whose same slot wants the same position), and the ratings-and-statistics panel of a player.

#include <string>
#include <string_view>
#include <vector>

#include "model/game.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

// What the game window hands the quick-substitution window: the side whose marker was clicked,
// whether it has the ball, the formation on the field and the clicked slot.
struct QuickSubSlot {
  int ChosenTeam = 1;   // side 1..2
  bool Offense = true;  // the side has the ball
  int Formation = 1;    // OffenseFormation (1..12) or DefenseFormation (1..15)
  int Slot = 1;         // QuickSubSlot, 1..11
  int GameTeam = 0;     // GameTeams(ChosenTeam), the side's team location
};

// The slot of `chosenTeam`'s marker `slot` as the game stands: the side's kind, the formation on the
// field and its team location.
QuickSubSlot QuickSubSlotOf(const Game& game, int chosenTeam, int slot);

// The window's own fit rule (looser than the lineup fit tables): the code equals the wanted
// position or its first or last two characters do, plus the listed general codes.
bool QuickSubFits(bool offense, std::string_view wanted, std::string_view code);

// The player's position of the side's kind (offensive or defensive), trailing blanks removed.
std::string QuickSubPosition(const TeamSlots& slots, int side, int player, bool offense);

// The candidates for the slot in roster order. The player now in the slot is listed like any other
// when he fits; players in other slots of the formation, sidelined, inactive, injured or of
// another team are not.
std::vector<int> QuickSubCandidates(const Tables& tables, const TeamSlots& slots, const QuickSubSlot& at);

// The list row of a candidate; `replaced` is the player now in the slot (he is marked " *").
std::string QuickSubRow(const TeamSlots& slots, const QuickSubSlot& at, int candidate, int replaced);

// Puts `player` into the slot; with `global` also into the same slot of every other formation of
// the side whose wanted position there is the same and in which he does not stand yet. Whoever
// stood there leaves that formation.
void QuickSubstitute(const Tables& tables, TeamSlots& slots, const QuickSubSlot& at, int player, bool global);

// One line of the statistics panel.
struct PanelLine {
  std::string text;
  bool bold = false;
};

// The panel of `player` of the side: ratings and real-life figures above the separator, this
// game's figures below it.
std::vector<PanelLine> QuickSubPanel(const TeamSlots& slots, const QuickSubSlot& at, int player);

}  // namespace huddle
