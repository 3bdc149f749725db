#pragma once
// The program started on its demo league, with the league's first team in team slot 1 as the
// roster window has it.

#include <filesystem>

#include "app/startup.h"
#include "common/session.h"
#include "league/team_load.h"

namespace huddle::test {

// Returns the team's location, 0 when the league has no team.
inline int StartWithFirstTeam(Session& session, const std::filesystem::path& folder) {
  StartProgram(session, folder);
  int team = 0;
  for (int location = 1; location <= kTeamLocations && team == 0; ++location)
    if (!session.league.CityNames[static_cast<size_t>(location)].empty()) team = location;
  if (team == 0) return 0;
  session.game.ScreenMode = "ROSTER";
  session.game.GameTeams[1] = team;
  TeamTransfer transfer;
  transfer.CurrentTeam = team;
  transfer.TeamSlot = 1;
  LoadTeam(session, transfer);
  return team;
}

}  // namespace huddle::test
