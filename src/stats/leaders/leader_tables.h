#pragma once
// The league leaders' picture of the league: every player of the chosen teams with one season
// line, a few facts per team location and the twelve category index lists.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/player_records.h"

namespace huddle {

struct Session;

// The twelve leader categories in the order of the leaders window's tabs.
enum class LeaderCategory {
  Rushing,
  Receiving,
  Passing,
  Interceptions,
  Sacks,
  Tackles,
  KickReturns,
  PuntReturns,
  Kicking,
  Punting,
  Fumbles,
  Scoring,
};
inline constexpr int kLeaderCategories = 12;

// What a load covers: the conference/division choice (0 "All Teams", 1 and 2 the conferences,
// 3..20 division choice - 2) and the statistics source (0 real-life season, 1 league season).
struct LeaderChoices {
  int Group = 0;
  int StatSource = 0;
};

// The choices stored in the program settings.
LeaderChoices StoredLeaderChoices(const Session& session);

struct LeaderTables {
  // 1 real-life season, 2 league season.
  int StatSet = 1;
  // Entries in load order (team location ascending, then roster order), entry e at index e - 1.
  // The team byte holds the location the player was loaded from.
  std::vector<PlayerRecord> LeaderPlayers;
  std::vector<StatLine> LeaderStats;
  // Short name (10 characters), a blank and the team abbreviation (3), untrimmed.
  std::vector<std::string> LeaderNames;
  // Per location 1..192 with a city.
  std::array<std::string, 193> TeamAbbreviations;
  std::array<int, 193> TeamGames{};
  std::array<int32_t, 193> TeamTextColors{};
  std::array<int32_t, 193> TeamBackColors{};
  std::array<uint8_t, 193> LeadersTeamFlags{};
  // The trimmed abbreviations of every location with a city, for the highlight choice.
  std::vector<std::string> HighlightAbbreviations;
  // Entry indexes (0-based) of each category, ordered by the last sort of the list.
  std::array<std::vector<int>, kLeaderCategories> Lists;

  int PlayerCount() const { return static_cast<int>(LeaderPlayers.size()); }
  std::vector<int>& List(LeaderCategory c) { return Lists[static_cast<size_t>(c)]; }
  const std::vector<int>& List(LeaderCategory c) const { return Lists[static_cast<size_t>(c)]; }
  // The team games of the location entry `entry` was loaded from.
  int GamesOfTeam(int entry) const;
};

// The teams whose games a season year qualifies against with real-life statistics.
int RealSeasonTeamGames(int seasonYear);

// Adds the divisions of `group` to the report scope (a group outside 0..20 counts as 0, "All
// Teams") and sets the team flags of every location in a chosen division.
void ApplyLeaderGroup(Session& session, int group);

// Builds the leader tables from the league folder's "TEAMS", "TEAMMISC" and roster files for the
// teams of the choice. Missing files and records read as blanks; nothing is reported.
LeaderTables LoadLeaders(Session& session, const LeaderChoices& choices);

// The passer rating of entry `entry` (0-based).
double LeaderPassRate(const LeaderTables& tables, int entry);

}  // namespace huddle
