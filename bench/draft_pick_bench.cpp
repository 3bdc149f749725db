#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "common/session.h"
#include "demo_league/demo_league.h"
#include "league/era_table.h"
#include "league/league_load.h"
#include "league/vocabulary.h"
#include "offseason/agents.h"
#include "offseason/draft_pick.h"
#include "offseason/rookies.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPoolSize = 12000;

// One computer general manager's pick for a 51-player demo club against a full pool of 12,000
// random rookies: the roster read, the team's needs and the weighing of every agent.
void BM_ComputerPick(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / "huddle-bench-draft";
  fs::remove_all(root);
  fs::create_directories(root / "program");
  huddle::demo::MakeDemoLeague(root / "league", root / "program");

  huddle::Session session;
  session.setup.ProgramFolder = root / "program";
  session.setup.LeagueFolder = root / "league";
  huddle::LoadEraTable(session.tables, session.setup.ProgramFolder);
  huddle::BuildVocabulary(session.tables);
  huddle::LoadLeague(session, {.CityNamesOnly = true});

  const huddle::NameTables names = huddle::LoadNames();
  std::vector<huddle::PlayerRecords> pool;
  pool.reserve(kPoolSize);
  for (int n = 0; n < kPoolSize; ++n) pool.push_back(huddle::MakeRookie(names, *session.dice));
  huddle::AppendAgents(session.setup, session.league, pool);
  huddle::LoadAgents(session.setup, session.league, *session.dice);

  huddle::DraftSelection selection;
  selection.DraftingTeam = huddle::demo::DemoLocation(1);
  for (auto _ : state) {
    huddle::FindFreeAgent(session, selection);
    benchmark::DoNotOptimize(selection.SuggestedAgent);
  }
  state.counters["agents"] = session.league.AgentCount;
  fs::remove_all(root);
}
BENCHMARK(BM_ComputerPick)->Unit(benchmark::kMillisecond);

}  // namespace
