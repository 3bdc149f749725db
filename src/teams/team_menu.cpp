/*
 * Holds the logic behind the team menu: it maps grids to divisions, readies a team for the roster
 * window and stores edited names. Opening a roster empties the player data of the slots, points
 * the game at slot 1 and loads the team there, in that order. Storing names updates the session's
 * league first and then writes it to the league folder.
 */
#include "teams/team_menu.h"

#include "common/fixed_text.h"
#include "league/league_list.h"
#include "league/rules_file.h"
#include "league/team_load.h"

namespace huddle {

// Any tab other than 0 is taken as the second one: grid 4 is division 4 on tab 0 and 4 + 9 = 13 on
// tab 1.
int TeamMenuDivision(int tab, int grid) {
  return tab == 0 ? grid : kTeamMenuGrids + grid;
}

bool PrepareTeamRoster(Session& session, int location) {
  Game& game = session.game;
  game.ScreenMode = "ROSTER";
  game.GameInProgress = "N";
  // Location 0 passes this range test and is refused by the blank-name test below. The range test
  // comes first because it keeps the index into CityNames valid.
  const bool known = location >= 0 && location <= kTeamLocations;
  if (!known || RTrim(session.league.CityNames[static_cast<size_t>(location)]).empty()) {
    session.messages->Show("You Must Select A Team To Work With!", "Teams Menu");
    return false;
  }
  TeamSlots& slots = session.slots;
  // Every slot is emptied although only slot 1 is loaded, so no players of an earlier team or game
  // remain in the other one.
  for (int slot = 1; slot <= kTeamSlots; ++slot) {
    const auto s = static_cast<size_t>(slot);
    slots.SlotDepthCharts[s] = MakeSlotPlayers<DepthChartRecord>();
    slots.SlotRatings[s] = MakeSlotPlayers<PlayerRatings>();
    slots.SlotRunRecAnalysis[s] = MakeSlotPlayers<RunRecAnalysisLine>();
    slots.SlotPassAnalysis[s] = MakeSlotPlayers<PassAnalysisLine>();
    slots.SlotPlayers[s] = MakeSlotPlayers<PlayerRecord>();
    for (int set = 1; set <= 3; ++set)
      slots.SlotStats[static_cast<size_t>(set)][s] = MakeSlotPlayers<StatLine>();
  }
  game.TeamSlot = 1;
  game.GameTeams[1] = location;
  TeamTransfer transfer;
  transfer.CurrentTeam = location;
  transfer.TeamSlot = 1;
  LoadTeam(session, transfer);
  return true;
}

void SaveTeamMenuNames(Session& session, const std::string& leagueName,
                       const std::array<std::string, kDivisions + 1>& divisionNames) {
  League& league = session.league;
  league.LeagueRules.LeagueName = std::string(Trim(leagueName));
  // Entry 0 of the array is not used; the names sit at 1 to kDivisions, as in the league.
  for (int d = 1; d <= kDivisions; ++d)
    league.DivisionNames[static_cast<size_t>(d)] = std::string(Trim(divisionNames[static_cast<size_t>(d)]));
  const auto& folder = session.setup.LeagueFolder;
  SaveDivisionNames(folder, league);
  SaveRules(folder, league.LeagueRules);
  // The city names are written as the league holds them, so the caller must have put edited cities
  // there before this call.
  SaveCityNames(folder, league);
}

}  // namespace huddle
