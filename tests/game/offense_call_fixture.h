#pragma once

// A game of two demo clubs in the game window's start state with the visitor on offence at a
// scrimmage call, and the formation helpers the offence box tests look formations up with.

#include <functional>
#include <string>

#include "common/fixed_text.h"
#include "game/game_activation.h"
#include "model/lineups.h"
#include "support/demo_league_copy.h"

namespace huddle::test {

class OffenseCallTest : public DemoLeagueCopy {
 protected:
  OffenseCallTest() {
    s.game.GameTeams = {0, teams[0], teams[1]};
    PrepareWindowGame(s, 7);
    Game& g = s.game;
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.OffenseFormation = 1;
    g.DefenseFormation = 1;
    g.PlayPhase = "OFFENSE";
    g.Down = 1;
    g.YardsToGo = 10;
    g.YardsToGoal = 60;
    g.SideController = {"", "H", "C"};
    s.league.LeagueRules.PrePlayAnalysis = 1;
  }

  // The first offensive formation the predicate accepts; 0 none.
  int FindFormation(const std::function<bool(int)>& accept) const {
    for (int f = 1; f <= kOffenseFormations; ++f)
      if (accept(f)) return f;
    return 0;
  }

  std::string SlotPosition(int slot) const {
    return std::string(Trim(s.tables.OffenseSlotPositions[slot][s.game.OffenseFormation]));
  }
  // The formation slot 1..6 with this position; 0 none.
  int SlotOf(const std::string& position) const {
    for (int slot = 1; slot <= 6; ++slot)
      if (SlotPosition(slot) == position) return slot;
    return 0;
  }
  int32_t Player(int slot) const { return s.slots.lineups.OffenseLineup[1][s.game.OffenseFormation][slot]; }
  StatLine& Real(int32_t player) { return s.slots.SlotStats[1][1][player]; }
};

}  // namespace huddle::test
