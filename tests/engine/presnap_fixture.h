#pragma once

#include <memory>
#include <string>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "league/vocabulary.h"
#include "model/game.h"
#include "model/lineups.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle::test {

// A play between two small rosters: side 1 (team 9) has the ball against side 2 (team 10). Players
// are given their formation slots in their ratings, as a roster stores them, and Field() builds
// the lineups from those the way the team load does.
class PresnapFixture {
 public:
  static constexpr int kOffense = 1;
  static constexpr int kDefense = 2;

  PresnapFixture() {
    BuildVocabulary(*tables);
    game->OffenseSide = kOffense;
    game->DefenseSide = kDefense;
    game->GameTeams = {0, 9, 10};
  }

  // Player p of the offence in slot `slot` of offensive formation f.
  PlayerRatings& Offense(int f, int slot, int p, const std::string& position) {
    AddPlayer(kOffense, p, position, "");
    PlayerRatings& r = slots->SlotRatings[kOffense][p];
    r.OffenseSlots[f] = static_cast<uint8_t>(slot);
    return r;
  }
  // Player p of the defence in slot `slot` of defensive formation f.
  PlayerRatings& Defense(int f, int slot, int p, const std::string& position) {
    AddPlayer(kDefense, p, "", position);
    PlayerRatings& r = slots->SlotRatings[kDefense][p];
    r.DefenseSlots[f] = static_cast<uint8_t>(slot);
    return r;
  }

  // Pro Basic 1 (RB RB WR WR TE QB T G C G T) with players 1..11 in slots 1..11.
  void StandardOffense(int f = 1) {
    const char* positions[] = {"", "RB", "RB", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
    for (int s = 1; s <= 11; ++s) Offense(f, s, s, positions[s]);
  }
  // 4-3 Basic (DE DE DT DT OLB ILB OLB CB CB S S) with players 1..11 in slots 1..11.
  void StandardDefense(int f = 1) {
    const char* positions[] = {"", "DE", "DE", "DT", "DT", "OLB", "ILB", "OLB", "CB", "CB", "S", "S"};
    for (int s = 1; s <= 11; ++s) Defense(f, s, s, positions[s]);
  }

  void Field() {
    LoadLineupsFromRatings(*slots, kOffense);
    LoadLineupsFromRatings(*slots, kDefense);
  }

  PlayerRatings& OffenseRatings(int p) { return slots->SlotRatings[kOffense][p]; }
  PlayerRatings& DefenseRatings(int p) { return slots->SlotRatings[kDefense][p]; }
  StatLine& DefenseLine(int set, int p) { return slots->SlotStats[set][kDefense][p]; }
  PlayerRecord& DefensePlayer(int p) { return slots->SlotPlayers[kDefense][p]; }
  PlayerRecord& OffensePlayer(int p) { return slots->SlotPlayers[kOffense][p]; }

  std::unique_ptr<TeamSlots> slots = std::make_unique<TeamSlots>();
  std::unique_ptr<Tables> tables = std::make_unique<Tables>();
  std::unique_ptr<Game> game = std::make_unique<Game>();
  ScriptedDice dice;

 private:
  void AddPlayer(int side, int p, const std::string& offense, const std::string& defense) {
    PlayerRecord& r = slots->SlotPlayers[side][p];
    r.Team = static_cast<uint8_t>(side == kOffense ? 9 : 10);
    r.League = 1;
    r.FullName = FixedText("Player, " + std::to_string(p), 20);
    r.ShortName = FixedText((side == kOffense ? "O" : "D") + std::to_string(p), 10);
    r.OffensePosition = FixedText(offense, 5);
    r.DefensePosition = FixedText(defense, 5);
    r.SpecialPosition = FixedText("", 5);
    slots->SlotLastNames[side][p] = (side == kOffense ? "Off" : "Def") + std::to_string(p);
    // A modern season: sacks are counted and interceptions have figures.
    slots->SlotStats[kRealStats][side][p].BaseYear = 156;
    slots->SlotStats[kRealStats][side][p].Games = 16;
  }
};

}  // namespace huddle::test
