#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/session.h"
#include "demo_league/demo_league.h"
#include "league/era_table.h"
#include "league/league_load.h"
#include "league/team_load.h"
#include "league/vocabulary.h"

namespace {

namespace fs = std::filesystem;

// A full team load (files, repairs, ratings, usage, computer coach) of a demo-league club, the
// work done for both teams before every game.
void BM_FullTeamLoad(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / "huddle-bench-league";
  fs::remove_all(root);
  fs::create_directories(root / "program");
  huddle::demo::MakeDemoLeague(root / "league", root / "program");

  huddle::Session session;
  session.setup.ProgramFolder = root / "program";
  session.setup.LeagueFolder = root / "league";
  huddle::LoadEraTable(session.tables, session.setup.ProgramFolder);
  huddle::BuildVocabulary(session.tables);
  huddle::LoadLeague(session, {.CityNamesOnly = true});

  huddle::TeamTransfer transfer;
  transfer.CurrentTeam = huddle::demo::DemoLocation(1);
  for (auto _ : state) {
    huddle::LoadTeam(session, transfer);
    benchmark::DoNotOptimize(session.slots.SlotPlayers[1][1].Age);
  }
  fs::remove_all(root);
}
BENCHMARK(BM_FullTeamLoad)->Unit(benchmark::kMillisecond);

}  // namespace
