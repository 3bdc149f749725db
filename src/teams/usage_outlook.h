#pragma once
// The usage outlook: for a ball carrier, receiver or passer, the over-use level he has reached
// ("None", "Mild", "Moderate", "Major") and how many more carries, catches or passes he has before
// the next one, from his real-life, league-season and this-game lines and the league's rules.

#include <array>
#include <cstdint>
#include <string>

#include "league/rules_record.h"
#include "model/player_records.h"

namespace huddle {

struct UsageOutlookInput {
  const StatLine& real;          // real-life season
  const StatLine& season;        // league season
  const StatLine& game;          // this game
  int32_t realSeasonGames = 16;  // games of the team's real season
  double usageScale = 1;         // the season test's allowance factor
  const RulesRecord& rules;
};

// Texts for rushing, receiving and passing, in that order.
std::array<std::string, 3> UsageOutlook(const UsageOutlookInput& input);

// How many more carries (kind 0), catches (1) or passes (2) the player has before each limit
// (mild, moderate, major), cut to whole numbers toward minus infinity; a limit that neither rule
// sets keeps `unlimited`. Negative: that limit is passed.
std::array<double, 3> UsageCountsLeft(const UsageOutlookInput& input, size_t kind, double unlimited);

}  // namespace huddle
