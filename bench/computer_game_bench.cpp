#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench_league.h"
#include "game/computer_game.h"
#include "league/parks.h"
#include "league/small_files.h"
#include "season/schedule_editor.h"

namespace {

using namespace huddle;

// Peak resident memory of the process so far, in megabytes.
double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void PrepareLeague(Session& s) {
  s.setup.ProgramSetup.ComputerGameSpeed = "INSTANT   ";
  LoadRules(s);
  LoadParks(s.setup, s.league);
}

void Report(benchmark::State& state) {
  state.counters["games_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_memory_mb"] = PeakMemoryMegabytes();
}

// The engine and the two computer coaches alone: both teams are loaded once, and every game
// starts from a copy of the loaded slots (made outside the timing) and is an exhibition, so no
// file is read or written.
void BM_ComputerGameInMemory(benchmark::State& state) {
  bench::BenchLeague league("huddle-bench-computer-game");
  Session& s = league.session;
  PrepareLeague(s);
  const std::vector<int> teams = ScheduleTeamsByLocation(s.league);
  Game& g = s.game;
  g.GameType = "E";
  g.GameInProgress = "Y";
  g.SideController = {"", "C", "C"};
  g.GameTeams = {0, teams[0], teams[1]};
  LoadGameTeams(s, teams[0], teams[1]);
  LoadRecords(s.setup, s.league);
  const TeamSlots loaded = s.slots;

  ComputerGameOptions options;
  options.Visitor = teams[0];
  options.Home = teams[1];
  options.GameType = "E";
  options.ReadLeagueFiles = false;
  options.LinesRead = false;
  for (auto _ : state) {
    // Restoring the loaded teams is the fixture's work, not the game's: a real game loads its
    // teams from the files instead (BM_LeagueComputerGame times that).
    state.PauseTiming();
    s.slots = loaded;
    state.ResumeTiming();
    ++options.Seed;
    const ComputerGameResult result = PlayComputerGame(s, options);
    benchmark::DoNotOptimize(result.Sides[2].Points);
  }
  Report(state);
}
BENCHMARK(BM_ComputerGameInMemory)->Unit(benchmark::kMicrosecond);

// A league game from the set-up to the game end on a scratch league: both team loads, the game,
// and the game end's film, records, standings, "SCORES", box file and team saves.
void BM_LeagueComputerGame(benchmark::State& state) {
  bench::BenchLeague league("huddle-bench-league-game");
  Session& s = league.session;
  PrepareLeague(s);
  const std::vector<int> teams = ScheduleTeamsByLocation(s.league);
  std::mt19937_64 pairs(1);
  std::uniform_int_distribution<size_t> pick(0, teams.size() - 1);
  ComputerGameOptions options;
  for (auto _ : state) {
    const size_t visitor = pick(pairs);
    size_t home = pick(pairs);
    while (home == visitor) home = pick(pairs);
    options.Visitor = teams[visitor];
    options.Home = teams[home];
    options.Seed = pairs();
    const ComputerGameResult result = PlayComputerGame(s, options);
    benchmark::DoNotOptimize(result.Sides[2].Points);
  }
  Report(state);
}
BENCHMARK(BM_LeagueComputerGame)->Unit(benchmark::kMillisecond);

}  // namespace
