#pragma once
// A copy of the generated demo league for each test, with a session on it and its first two
// clubs at hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "common/session.h"
#include "demo_league/demo_league.h"
#include "league/era_table.h"
#include "league/league_list.h"
#include "league/rules_file.h"
#include "league/team_load.h"
#include "league/vocabulary.h"
#include "season/schedule_editor.h"
#include "support/demo_league_copy.h"
#include "support/temp_dir.h"

namespace huddle::test {

class DemoLeagueTest : public DemoLeagueCopy {
 protected:
  DemoLeagueTest() {
    teams.resize(2);
    s.game.ScreenMode = "ROSTER";
    Load(1, teams[0]);
  }

  std::filesystem::path League() const { return s.setup.LeagueFolder; }

  void Load(int slot, int team) {
    s.game.GameTeams[static_cast<size_t>(slot)] = team;
    LoadTeam(s, TeamTransfer{team, slot, false});
  }
  void Save(int slot) { SaveTeam(s, TeamTransfer{s.game.GameTeams[static_cast<size_t>(slot)], slot, false}); }

  PlayerRecord& Player(int slot, int p) {
    return s.slots.SlotPlayers[static_cast<size_t>(slot)][static_cast<size_t>(p)];
  }
  StatLine& Season(int slot, int p) {
    return s.slots.SlotStats[kSeasonStats][static_cast<size_t>(slot)][static_cast<size_t>(p)];
  }
  // The first player of the team in slot 1 who stands in formation 1 of the offence.
  int StarterOnOffense() {
    for (int p = 1; p <= 75; ++p)
      if (Player(1, p).Team == teams[0] &&
          s.slots.lineups.OffensePlatoonSlot[1][1][static_cast<size_t>(p)] != 0)
        return p;
    return 0;
  }
  QuietMessages& Messages() { return s.quietMessages; }
};

}  // namespace huddle::test
