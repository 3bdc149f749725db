#include <benchmark/benchmark.h>

#include <vector>

#include "bench_league.h"
#include "league/agents.h"
#include "offseason/draft_pick.h"
#include "offseason/rookies.h"

namespace {

constexpr int kPoolSize = 12000;

// One computer general manager's pick for a 51-player demo club against a full pool of 12,000
// random rookies: the roster read, the team's needs and the weighing of every agent.
void BM_ComputerPick(benchmark::State& state) {
  huddle::bench::BenchLeague league("huddle-bench-draft");
  huddle::Session& session = league.session;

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
}
BENCHMARK(BM_ComputerPick)->Unit(benchmark::kMillisecond);

}  // namespace
