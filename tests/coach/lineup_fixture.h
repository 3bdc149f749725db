#pragma once

#include <memory>
#include <string>

#include "common/fixed_text.h"
#include "league/vocabulary.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle::test {

// Two empty team slots and the fixed vocabulary, with helpers to put players on a roster.
class LineupFixture {
 public:
  LineupFixture() { BuildVocabulary(*tables); }

  // A player of team 9 with the positions as stored (padded to five characters).
  PlayerRecord& AddPlayer(int side, int p, const std::string& offense, const std::string& defense = "") {
    PlayerRecord& r = slots->SlotPlayers[side][p];
    r.Team = 9;
    r.FullName = FixedText("Player, " + std::to_string(p), 20);
    r.ShortName = FixedText("P" + std::to_string(p), 10);
    r.OffensePosition = FixedText(offense, 5);
    r.DefensePosition = FixedText(defense, 5);
    r.SpecialPosition = FixedText("", 5);
    return r;
  }
  PlayerRatings& Ratings(int side, int p) { return slots->SlotRatings[side][p]; }
  Lineups& L() { return slots->lineups; }

  std::unique_ptr<TeamSlots> slots = std::make_unique<TeamSlots>();
  std::unique_ptr<Tables> tables = std::make_unique<Tables>();
};

}  // namespace huddle::test
