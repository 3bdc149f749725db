#pragma once
// League-wide text reports built from the team files and the game results: standings, the three
// tie-breaker tables, power rankings and the record book. Each reads what it needs from memory;
// ReadLeagueTeams loads "TEAMS", "TEAMMISC" and "SCORES" once for all of them.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/score_records.h"
#include "league/league.h"
#include "model/team_misc.h"
#include "model/team_record.h"
#include "season/report_output.h"

namespace huddle {

inline constexpr const char* kStandingsReportKind = "STANDINGS";
inline constexpr const char* kPowerReportKind = "POWER";
inline constexpr const char* kRecordsReportKind = "RECORDS";

// The league's teams and finished games as the files hold them. Locations 1..192 (element 0
// unused); a location is a team when its city (from the league's city list) is not blank.
struct LeagueTeams {
  std::vector<std::string> Cities = std::vector<std::string>(kTeamLocations + 1);
  std::vector<TeamRecord> Teams = std::vector<TeamRecord>(kTeamLocations + 1);
  std::vector<TeamMiscRecord> Misc = std::vector<TeamMiscRecord>(kTeamLocations + 1);
  std::vector<ScoreRecord> Scores;  // in file order

  bool IsTeam(int location) const;
};

// Reads the three files of `leagueFolder` for the teams of `league.CityNames`; missing files read as
// zeros and no games. The number of game results is the length of "SCORES" / 40, rounded.
LeagueTeams ReadLeagueTeams(const std::filesystem::path& leagueFolder, const League& league);

// The full standings, division by division, with the season's counting rule (ties are no games up
// to 1971, half a win from 1972).
Report BuildStandings(const RulesRecord& rules, const DivisionNameList& divisions, const LeagueTeams& league);

// The tie-breaker tables; their kind is "".
Report BuildHeadToHead(const LeagueTeams& league);
Report BuildCommonGames(const LeagueTeams& league);
Report BuildStrengthOfVictory(const LeagueTeams& league);

// Teams by power points per game, college teams adjusted by their schedule strength.
Report BuildPowerRankings(const LeagueTeams& league);

// The record book, single-game records beside season records. The kind is left empty: the caller
// sets "RECORDS".
Report BuildRecords(const std::vector<LeagueRecordEntry>& records);

}  // namespace huddle
