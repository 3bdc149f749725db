#pragma once

#include <string>
#include <vector>

#include "common/record_file.h"
#include "common/session.h"
#include "model/roster_file.h"
#include "model/team_misc.h"
#include "model/team_record.h"
#include "stats/leaders/leader_tables.h"
#include "support/temp_dir.h"

namespace huddle::test {

// A roster place of a fixture league: the team byte, the short name and the two season lines.
struct FixturePlayer {
  uint8_t Team = 1;
  std::string ShortName;
  StatLine Real;
  StatLine League;
};

// A league folder written field by field: cities, "TEAMS", "TEAMMISC" and roster files.
class LeagueFixture {
 public:
  LeagueFixture() { session.setup.LeagueFolder = dir.Path(); }

  void AddTeam(int location, const std::string& abbreviation, int year = 2000, int won = 0, int lost = 0,
               int tied = 0) {
    session.league.CityNames[static_cast<size_t>(location)] = "City" + std::to_string(location);
    TeamRecord team;
    team.City = "City" + std::to_string(location);
    team.Abbreviation = abbreviation;
    team.SeasonYear = static_cast<int16_t>(year);
    team.Won = static_cast<uint8_t>(won);
    team.Lost = static_cast<uint8_t>(lost);
    team.Tied = static_cast<uint8_t>(tied);
    RecordFile(dir.Path(), kTeamsFileName, kTeamRecordLength).Write(location, team);
    TeamMiscRecord misc;
    misc.HomeForeColor = 0x100 + location;
    misc.HomeBackColor = 0x20000 + location;
    RecordFile(dir.Path(), kTeamMiscFileName, kTeamMiscRecordLength).Write(location, misc);
  }

  void AddRoster(int location, const std::vector<FixturePlayer>& players) {
    const RecordFile roster(dir.Path(), RosterFileName(location), kRosterRecordLength);
    for (size_t i = 0; i < players.size(); ++i) {
      const auto p = static_cast<int64_t>(i + 1);
      PlayerRecord record;
      record.Team = players[i].Team;
      record.ShortName = players[i].ShortName;
      roster.Write(7 * p - 6, record);
      roster.Write(7 * p - 5, players[i].Real);
      roster.Write(7 * p - 4, players[i].League);
      roster.WriteSlot(7 * p, std::vector<uint8_t>(kRosterRecordLength, 0));
    }
  }

  // A team with one rusher named after its location.
  void AddTeamWithRusher(int location) {
    AddTeam(location, "T" + std::to_string(location % 100));
    StatLine line;
    line.RushAttempts = 5;
    AddRoster(location, {{static_cast<uint8_t>(location), "R" + std::to_string(location), line, line}});
  }

  TempDir dir;
  Session session;
};

// Leader tables holding entry i with line lines[i], loaded from location teams[i] under the
// 14-character name names[i]; every category list holds every entry in entry order.
inline LeaderTables TablesOfEntries(const std::vector<StatLine>& lines, const std::vector<int>& teams,
                                    const std::vector<std::string>& names) {
  LeaderTables tables;
  for (size_t i = 0; i < lines.size(); ++i) {
    PlayerRecord player;
    player.Team = static_cast<uint8_t>(teams[i]);
    tables.LeaderPlayers.push_back(player);
    tables.LeaderStats.push_back(lines[i]);
    tables.LeaderNames.push_back(names[i]);
  }
  for (auto& list : tables.Lists)
    for (size_t i = 0; i < lines.size(); ++i) list.push_back(static_cast<int>(i));
  return tables;
}

// The locations the entries of `tables` were loaded from, in load order, each once.
inline std::vector<int> LoadedLocations(const LeaderTables& tables) {
  std::vector<int> out;
  for (const PlayerRecord& p : tables.LeaderPlayers)
    if (out.empty() || out.back() != p.Team) out.push_back(p.Team);
  return out;
}

inline std::vector<int> Range(int first, int last) {
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

inline std::vector<int> Join(std::vector<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

}  // namespace huddle::test
