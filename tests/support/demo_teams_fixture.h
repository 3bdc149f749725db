#pragma once

// For window tests: the demo league started in a fresh program folder, with its first two teams at hand.

#include <gtest/gtest.h>

#include <vector>

#include "app/startup.h"
#include "common/session.h"
#include "league/league_list.h"
#include "league/team_load.h"
#include "support/temp_dir.h"

namespace huddle::test {

class DemoTeamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(session, dir.Path());
    for (int location = 1; location <= kTeamLocations && teams.size() < 2; ++location)
      if (!session.league.CityNames[static_cast<size_t>(location)].empty()) teams.push_back(location);
    ASSERT_EQ(teams.size(), 2u);
    Load(1, teams[0]);
  }

  void Load(int slot, int location) {
    session.game.GameTeams[static_cast<size_t>(slot)] = location;
    TeamTransfer transfer;
    transfer.CurrentTeam = location;
    transfer.TeamSlot = slot;
    LoadTeam(session, transfer);
  }

  PlayerRecord& Player(int slot, int p) { return session.slots.SlotPlayers[slot][p]; }
  QuietMessages& Messages() { return session.quietMessages; }

  TempDir dir;
  Session session;
  std::vector<int> teams;
};

}  // namespace huddle::test
