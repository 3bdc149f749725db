/*
 * Builds a league slot in memory for the tests. The constructor sets the season games and usage
 * rules for slot 1. Add then turns one place into a player of team kTeam, and the other methods
 * hand out that place's statistics and ratings by the same index.
 */
#pragma once
// A small roster built in code: players placed on one team location of slot 1.

#include <string>

#include "league/rules_record.h"
#include "model/team_slots.h"

namespace huddle::test {

inline constexpr int kTeam = 7;

struct RosterFixture {
  TeamSlots slots;
  RulesRecord rules;

  RosterFixture() {
    slots.RealSeasonGames[1] = 16;
    slots.UsageScale[1] = 1;
    rules.SeasonUsageLevels = {0, 2, 5, 8};
    rules.GameUsageLevels = {0, 1, 4, 7};
  }

  // Returns a reference into the slot, so a test can set further fields on it. Reusing an index
  // overwrites the team, name and positions only.
  PlayerRecord& Add(int index, const std::string& name, const std::string& off, const std::string& def = "",
                    const std::string& spe = "") {
    PlayerRecord& p = slots.SlotPlayers[1][static_cast<size_t>(index)];
    p.Team = kTeam;
    p.ShortName = name;
    p.OffensePosition = off;
    p.DefensePosition = def;
    p.SpecialPosition = spe;
    return p;
  }
  StatLine& Real(int index) { return slots.SlotStats[kRealStats][1][static_cast<size_t>(index)]; }
  StatLine& Season(int index) { return slots.SlotStats[kSeasonStats][1][static_cast<size_t>(index)]; }
  StatLine& ThisGame(int index) { return slots.SlotStats[kGameStats][1][static_cast<size_t>(index)]; }
  PlayerRatings& Ratings(int index) { return slots.SlotRatings[1][static_cast<size_t>(index)]; }
};

}  // namespace huddle::test
