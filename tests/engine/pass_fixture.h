#pragma once

// A pass play for the pass formulas and the play resolution: Pro Basic on offence with players
// 1..11 in slots 1..11 (RB RB WR WR TE QB T G C G T); the quarterback in slot 6 throws to the wide
// receiver in slot 3 at midfield. Both eras average 12.5 yards a catch and a run share of 45 %
// (no era change of the passer's base). The defence fields nobody unless a test places players,
// so no defender pick draws.

#include <memory>

#include "formula_fixture.h"
#include "league/vocabulary.h"

namespace huddle::test {

inline constexpr int kPasser = 6;
inline constexpr int kReceiver = 3;

inline std::unique_ptr<FormulaFixture> MakePassFixture() {
  auto f = MakeFixture();
  BuildVocabulary(f->tables);
  for (int year : {2006, 2007}) {
    for (int league : {1, 2}) {
      f->tables.EraYardsPerCompletion(league, year) = 12.5;
      f->tables.EraRushAttempts(league, year) = 45;
      f->tables.EraPassAttempts(league, year) = 55;
      f->tables.EraSackRate(league, year) = 0;
      f->tables.EraCatchBenchmark(league, year) = 50;
    }
  }
  f->tables.FormationLinemen[1] = 4;
  f->tables.FormationDefensiveBacks[1] = 3;
  Game& g = f->game;
  g.GameInProgress = "Y";
  g.OffenseFormation = 1;
  g.DefenseFormation = 1;
  g.Passer = kPasser;
  g.BallCarrier = kReceiver;
  g.BallCarrierSlot = 3;
  g.YardsToGoal = 65;
  g.YardsToGo = 10;
  g.Down = 1;
  g.PlayCall = "MEDIUM";
  g.PassLengthClass = 5;
  g.OnFieldPassCoverage = 42;
  g.SideController = {"", "H", "H"};
  const char* positions[] = {"", "RB", "RB", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
  for (int s = 1; s <= 11; ++s) {
    f->slots.lineups.OffenseLineup[1][1][s] = static_cast<uint8_t>(s);
    f->Player(1, s).OffensePosition = positions[s];
    f->slots.SlotLastNames[1][s] = std::string("Off") + std::to_string(s) + "  ";
  }
  StatLine& passer = f->Real(1, kPasser);
  passer.PassAttempts = 100;
  passer.Completions = 60;
  passer.PassInterceptions = 3;
  passer.PassYards = 700;
  passer.PassTouchdowns = 6;
  StatLine& receiver = f->Real(1, kReceiver);
  receiver.Receptions = 50;
  receiver.ReceivingYards = 600;
  receiver.ReceivingLong = 45;
  receiver.ReceivingTouchdowns = 4;
  return f;
}

// Fields a 4-3 defence (DE DE DT DT OLB ILB OLB CB CB S S) of players 1..11 in slots 1..11 of
// defensive formation 1, who tackle, rush and cover; the first corner (8) covers the receiver.
inline void FieldDefense(FormulaFixture& f) {
  const char* positions[] = {"", "DE", "DE", "DT", "DT", "OLB", "ILB", "OLB", "CB", "CB", "S", "S"};
  for (int s = 1; s <= 11; ++s) {
    f.slots.lineups.DefenseLineup[2][1][s] = static_cast<uint8_t>(s);
    PlayerRecord& player = f.Player(2, s);
    player.DefensePosition = positions[s];
    player.Team = 10;
    f.slots.SlotLastNames[2][s] = std::string("Def") + std::to_string(s) + "   ";
    PlayerRatings& ratings = f.slots.SlotRatings[2][s];
    ratings.DefenseSlots[1] = static_cast<uint8_t>(s);
    ratings.PassRush = 3;
    ratings.PassDefense = 3;
    ratings.RunDefense = 3;
    StatLine& real = f.Real(2, s);
    real.Games = 16;
    real.Tackles = 60;
    real.Sacks = s <= 4 ? 6 : 1;
    real.Interceptions = s >= 8 ? 3 : 1;
    real.InterceptionYards = static_cast<int16_t>(real.Interceptions * 12);
    real.InterceptionLong = 30;
  }
  for (int s = 1; s <= 11; ++s) {
    f.slots.SlotRatings[1][s].OffenseSlots[1] = static_cast<uint8_t>(s);
    f.Player(1, s).Team = 9;
  }
  f.game.CoverageDefender[kReceiver] = 8;
  f.game.CoverageType = "ZONE";
}

}  // namespace huddle::test
