/*
 * Decides, from the game's flags and screen mode, what the roster window offers, and carries out
 * the steps for leaving it. The menu state, caption, network side and player search are pure
 * queries; the refusal also shows a message. LeaveRoster is the one that changes the session: it
 * completes lineups, then either saves the team or returns the mode to "GAME".
 */
#include "teams/roster_rules.h"

#include "coach/autofill.h"
#include "common/fixed_text.h"
#include "league/team_load.h"

namespace huddle {

RosterMenuState RosterMenus(const Game& game) {
  RosterMenuState state;
  state.teamIdentity = !(game.GameInProgress == "Y" && game.GameType == "E");
  state.depthCharts = !(game.NetClient == "Y" || game.NetHost == "Y");
  state.editing = !InGameMode(game.ScreenMode);
  return state;
}

std::string RosterCaption(const TeamRecord& team) {
  const std::string city(RTrim(team.City));
  const std::string nickname(RTrim(team.Nickname));
  std::string caption = " " + std::to_string(team.SeasonYear) + " " + city;
  if (nickname != city) caption += " " + nickname + " Roster";
  return caption;
}

bool InGameMode(const std::string& screenMode) {
  // A mode shorter than four characters, empty included, gives a shorter piece and so false.
  return screenMode.substr(0, 4) == "GAME";
}

bool RefusedInGameMode(Session& session) {
  if (!InGameMode(session.game.ScreenMode)) return false;
  session.messages->Show("This option is not available during a game", "Invalid Choice!");
  return true;
}

bool CoachesNetworkSide(const Game& game, int slot) {
  return (game.NetHost == "Y" && game.NetHostSide == slot) ||
         (game.NetClient == "Y" && game.NetClientSide == slot);
}

void LeaveRoster(Session& session, int slot) {
  Game& game = session.game;
  const AutofillContext context = SessionAutofill(session);
  if (CoachesNetworkSide(game, slot)) {
    AutofillLineups(context, slot);
    session.hooks->SendLineup(slot);
  }
  // By here a network side's lineup is already sent, whichever way the mode decides.
  const std::string mode(RTrim(game.ScreenMode));
  if (mode != "GAME" && mode != "GAMELINEUP") {
    TeamTransfer transfer;
    transfer.CurrentTeam = game.GameTeams[static_cast<size_t>(slot)];
    transfer.TeamSlot = slot;
    SaveTeam(session, transfer);
    return;
  }
  // In a network game the other side's lineup is left alone.
  if (game.NetHost != "Y" && game.NetClient != "Y") {
    AutofillLineups(context, 1);
    AutofillLineups(context, 2);
  }
  game.ScreenMode = "GAME";
}

int FirstTeamPlayer(const TeamSlots& slots, int slot, int team) {
  for (int i = 1; i <= kRosterPlayers; ++i)
    if (slots.SlotPlayers[static_cast<size_t>(slot)][static_cast<size_t>(i)].Team == team) return i;
  // 0 is free to mean none because the search starts at 1.
  return 0;
}

}  // namespace huddle
