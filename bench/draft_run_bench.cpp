#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_league.h"
#include "league/agents.h"
#include "league/small_files.h"
#include "offseason/draft_order.h"
#include "offseason/draft_run.h"
#include "offseason/rookies.h"

namespace {

namespace fs = std::filesystem;

// A whole round-by-round draft of the demo league: 32 computer general managers, a random "Loop"
// order of 7 rounds and no pause, 224 picks from a pool of 300 random rookies. Every run starts
// from the same copy of the league.
void BM_WholeDraft(benchmark::State& state) {
  huddle::bench::BenchLeague league("huddle-bench-draft-run");
  huddle::Session& session = league.session;
  huddle::RandomRookies(session.setup, session.league, huddle::LoadNames(), *session.dice, 6);
  const fs::path folder = session.setup.LeagueFolder;
  const fs::path pristine = folder.parent_path() / "pristine";
  fs::remove_all(pristine);
  fs::copy(folder, pristine, fs::copy_options::recursive);
  const std::vector<int> teams = huddle::SortedDraftTeams(session.league.CityNames);

  int picks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(folder);
    fs::copy(pristine, folder, fs::copy_options::recursive);
    huddle::LoadDraftLog(session.setup, session.league);
    huddle::DraftLogRecord& draft = session.league.CurrentDraft;
    draft.DraftMode = 2;
    draft.DraftStyle = huddle::kLoopDraft;
    draft.DraftRoundCount = 7;
    draft.DraftPause = 3;
    huddle::SetRandomDraftOrder(draft, teams, *session.dice);
    huddle::SetAllGeneralManagers(draft, teams, huddle::kComputerManager);
    session.league.AgentsLoaded = false;
    huddle::DraftSelection selection;
    selection.RoundByRound = true;
    state.ResumeTiming();

    picks = huddle::ContinueDraft(session, selection, {}).PicksMade;
    benchmark::DoNotOptimize(picks);
  }
  state.counters["picks"] = picks;
}
BENCHMARK(BM_WholeDraft)->Unit(benchmark::kMillisecond);

}  // namespace
