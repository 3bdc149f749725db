#include <benchmark/benchmark.h>

#include "bench_league.h"
#include "league/parks.h"
#include "teamreports/analysis_board.h"

namespace {

// One recompute of the play analysis board with two demo clubs chosen, formations 1 and 1 and a
// back picked: the controls into the game state, the unit ratings of both sides, the pre-snap
// set-up and the ten runs and two passes estimated.
void BM_AnalysisBoardRecompute(benchmark::State& state) {
  huddle::bench::BenchLeague league("huddle-bench-board");
  huddle::Session& session = league.session;
  huddle::LoadParks(session.setup, session.league);
  huddle::AnalysisBoard board;
  huddle::FirstLoadBoard(session, board);
  huddle::ActivateBoard(session, board);
  huddle::ChooseOffenseTeam(session, board, 0);
  huddle::ChooseDefenseTeam(session, board, 1);
  huddle::SelectBallCarrier(session, board, 0);
  for (auto _ : state) {
    huddle::DisplayGrid(session, board);
    benchmark::DoNotOptimize(board.controls.RunList.data());
  }
  state.counters["runs"] = static_cast<double>(board.controls.RunList.size());
  state.counters["passes"] = static_cast<double>(board.controls.PassList.size());
}
BENCHMARK(BM_AnalysisBoardRecompute)->Unit(benchmark::kMicrosecond);

}  // namespace
