/*
 * Times the two steps behind a league leaders display: reading a league's files into tables, and
 * building the tackles lists from those tables. A helper first writes a synthetic league under the
 * temporary folder and points the session's LeagueFolder at it. The figures come from formulas on
 * the player and team numbers, so each run measures the same data. The load benchmark needs the
 * files until its loop ends, the list benchmark only for its single load.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "common/record_io.h"
#include "common/session.h"
#include "model/roster_file.h"
#include "model/team_misc.h"
#include "model/team_record.h"
#include "stats/leaders/leader_lists.h"
#include "stats/leaders/leader_tables.h"

namespace {

namespace fs = std::filesystem;

void Append(std::ofstream& out, const std::vector<uint8_t>& bytes) {
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A full league: 192 teams of 75 players, every one a tackler, so the tackles list holds 14,400
// entries.
void MakeFullLeague(const fs::path& folder, huddle::Session& session) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  session.setup.LeagueFolder = folder;
  std::ofstream teams(folder / huddle::kTeamsFileName, std::ios::binary);
  std::ofstream misc(folder / huddle::kTeamMiscFileName, std::ios::binary);
  // Records are appended without seeking, so this loop's order alone decides which team a record
  // belongs to. Both shared streams are flushed when the function returns, before a caller loads
  // the files.
  for (int location = 1; location <= 192; ++location) {
    session.league.CityNames[static_cast<size_t>(location)] = "City";
    huddle::TeamRecord team;
    team.Abbreviation = "T" + std::to_string(location % 100);
    team.SeasonYear = 1990;
    team.Won = 8;
    team.Lost = 8;
    Append(teams, huddle::PackRecord(team));
    Append(misc, huddle::PackRecord(huddle::TeamMiscRecord{}));
    std::ofstream roster(folder / huddle::RosterFileName(location), std::ios::binary);
    for (int p = 1; p <= 75; ++p) {
      huddle::PlayerRecord player;
      player.Team = static_cast<uint8_t>(location);
      player.ShortName = "Player" + std::to_string(p);
      huddle::StatLine line;
      line.Games = static_cast<uint8_t>(1 + (p + location) % 16);
      // The remainder keeps tackles within 1 to 120, so they fit a byte and are never zero. Player
      // 1 of team 1 gets 1 + (7 + 13) % 120 = 21.
      line.Tackles = static_cast<uint8_t>(1 + (p * 7 + location * 13) % 120);
      line.Stuffs = static_cast<uint8_t>((p + location) % 9);
      line.StuffYards = static_cast<int16_t>((p * 3 + location) % 25);
      line.ForcedFumbles = static_cast<uint8_t>(p % 4);
      line.Safeties = static_cast<uint8_t>(p % 50 == 0 ? 1 : 0);
      Append(roster, huddle::PackRecord(player));
      Append(roster, huddle::PackRecord(line));
      Append(roster, huddle::PackRecord(line));
      // Four zeroed records complete the player's block after his record and two copies of the
      // line; without them the next player would start too early.
      Append(roster, std::vector<uint8_t>(4 * huddle::kRosterRecordLength, 0));
    }
  }
}

void BM_LoadLeaders(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / "huddle-bench-leaders-load";
  huddle::Session session;
  MakeFullLeague(folder, session);
  for (auto _ : state) {
    const huddle::LeaderTables tables = huddle::LoadLeaders(session, {0, 1});
    benchmark::DoNotOptimize(tables.PlayerCount());
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_LoadLeaders)->Unit(benchmark::kMillisecond);

// The tackles main list and its five secondary lists over 14,400 entries: what a click on the
// tab costs.
void BM_TacklesCategory(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / "huddle-bench-leaders-tackles";
  huddle::Session session;
  MakeFullLeague(folder, session);
  huddle::LeaderTables tables = huddle::LoadLeaders(session, {0, 1});
  // The tables are already in memory, so the files can go before the timed loop.
  fs::remove_all(folder);
  for (auto _ : state) {
    const huddle::LeaderMainList main = huddle::BuildMainList(tables, huddle::LeaderCategory::Tackles);
    size_t lines = main.Lines.size();
    for (int figure = 0; figure < 5; ++figure)
      lines += huddle::SecondaryLines(tables, huddle::LeaderCategory::Tackles, figure).size();
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_TacklesCategory)->Unit(benchmark::kMillisecond);

}  // namespace
