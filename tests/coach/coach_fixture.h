#pragma once

// A team in slot 1 built player by player, for the coach tests.

#include <string>

#include "model/team_slots.h"

namespace huddle::test {

struct CoachTeam {
  static constexpr int kSlot = 1;
  static constexpr int kTeam = 7;

  TeamSlots slots;
  int count = 0;

  explicit CoachTeam(int seasonYear = 2000, std::string kind = "P") {
    slots.SlotTeams[kSlot].SeasonYear = static_cast<int16_t>(seasonYear);
    slots.SlotTeams[kSlot].TeamKind = kind;
  }

  // Adds the next roster player of the team; returns his roster index.
  int Add(const std::string& offense, const std::string& defense = "", const std::string& special = "") {
    int p = ++count;
    auto& player = Player(p);
    player.Team = kTeam;
    player.ShortName = "P" + std::to_string(p);
    player.OffensePosition = offense;
    player.DefensePosition = defense;
    player.SpecialPosition = special;
    Real(p).Games = 16;
    return p;
  }

  PlayerRecord& Player(int p) { return slots.SlotPlayers[kSlot][p]; }
  StatLine& Real(int p) { return slots.SlotStats[kRealStats][kSlot][p]; }
  StatLine& Season(int p) { return slots.SlotStats[kSeasonStats][kSlot][p]; }
  PlayerRatings& Ratings(int p) { return slots.SlotRatings[kSlot][p]; }
  DepthChartRecord& Depth(int p) { return slots.SlotDepthCharts[kSlot][p]; }
  GamePlan& Plan() { return slots.SlotGamePlans[kSlot]; }
};

}  // namespace huddle::test
