/*
 * Decides from the Game's flags whether a window command may run, and clears the session when the
 * user ends a game. The guards are separate tests that a caller combines; CommandTurnAllowed also
 * calls a session hook.
 */
#include "game/game_window_commands.h"

#include <algorithm>

#include "common/session.h"

namespace huddle {

// PlayInputEnabled is read after the hook, so a change the hook makes to it counts. Outside
// network games the flag alone decides.
bool CommandTurnAllowed(Session& session) {
  Game& g = session.game;
  if (g.NetHost == "Y" || g.NetClient == "Y") session.hooks->SetInternetTurn();
  return g.PlayInputEnabled != "N";
}

// A running clock at 10 still allows the command and at 9 refuses it; a stopped clock does not
// restrict it.
bool PlayClockAllowsCommand(const Game& g) {
  return !(g.PlayClockOn == "Y" && g.PlayClockSeconds <= 9);
}

bool PreferencesAllowedInPhase(const std::string& phase) {
  return phase == "OFFENSE" || phase == "DEFENSE" || phase == "EXTRAPOINT" || phase == "PUNT" ||
         phase == "KICKOFF";
}

void AfterPreferences(Game& g) {
  const bool net = g.NetHost == "Y" || g.NetClient == "Y";
  if (!net && g.PlayPhase == "DEFENSE") g.PlayPhase = "OFFENSE";
}

CloseQuestion CloseGameQuestion(const Game& g) {
  CloseQuestion q{"Are you sure?", "End The Game In Progress?"};
  if (g.CrossFolderExhibition == "Y")
    q.Text += " Exhibition games between teams from different folders can not be saved.";
  return q;
}

void EndGameFromWindow(Session& session) {
  TeamSlots& slots = session.slots;
  for (size_t slot = 1; slot <= 2; ++slot) {
    std::ranges::fill(slots.SlotPlayers[slot], PlayerRecord{});
    // Statistics set 0 and slot 0 are left untouched, since both loops start at 1.
    for (size_t set = 1; set < slots.SlotStats.size(); ++set)
      std::ranges::fill(slots.SlotStats[set][slot], StatLine{});
    std::ranges::fill(slots.SlotAnalysisRecords[slot], PlayerAnalysisRecord{});
    slots.SlotTeams[slot] = TeamRecord{};
  }
  Game& g = session.game;
  g.OpeningScreenShown = 0;
  session.NewsNeedsRebuild = "Y";
  g.LeagueGame = "N";
  g.NetClient = "N";
  g.NetHost = "N";
  g.NetHostSide = 0;
  g.NetClientSide = 0;
  g.GameInProgress = "N";
  g.GameUnderway = "N";
}

}  // namespace huddle
