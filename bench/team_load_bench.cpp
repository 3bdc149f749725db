#include <benchmark/benchmark.h>

#include "bench_league.h"
#include "league/team_load.h"

namespace {

// A full team load (files, repairs, ratings, usage, computer coach) of a demo-league club, the
// work done for both teams before every game.
void BM_FullTeamLoad(benchmark::State& state) {
  huddle::bench::BenchLeague league("huddle-bench-league");
  huddle::Session& session = league.session;

  huddle::TeamTransfer transfer;
  transfer.CurrentTeam = huddle::demo::DemoLocation(1);
  for (auto _ : state) {
    huddle::LoadTeam(session, transfer);
    benchmark::DoNotOptimize(session.slots.SlotPlayers[1][1].Age);
  }
}
BENCHMARK(BM_FullTeamLoad)->Unit(benchmark::kMillisecond);

}  // namespace
