// One whole demo-league season by automatic play: every game marked, Play, then the timer's ticks
// until the chain ends, each game with its league game end (films, score records, box files,
// standings, team saves, the schedule) written to a scratch league.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <span>

#include "bench_league.h"
#include "common/fixed_text.h"
#include "game/scheduled_game.h"
#include "league/parks.h"
#include "league/schedule.h"
#include "season/autoplay.h"

namespace {

using namespace huddle;

void BM_SeasonByAutoplay(benchmark::State& state) {
  // One season, once: the league is made before the clock starts.
  bench::BenchLeague league("huddle-bench-season-autoplay");
  Session& s = league.session;
  s.setup.ProgramSetup.ComputerGameSpeed = FixedText("INSTANT", 10);
  LoadRules(s);
  LoadParks(s.setup, s.league);
  LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
  SelectAllGames(s.league);
  AutoplayState autoplay;
  int64_t played = 0;
  for (auto _ : state) {
    AutoplayResult result = AutoplayPlay(s, autoplay, PlayScheduledGame);
    played += result == AutoplayResult::QuickGamePlayed ? 1 : 0;
    while (s.AutoplayContinue == "Y") {
      if (AutoplayTick(s, autoplay, PlayScheduledGame, &result) && result == AutoplayResult::QuickGamePlayed)
        ++played;
    }
  }
  // HUDDLE_BENCH_KEEP_LEAGUE=<folder>: the league as the season left it, copied there, for comparing
  // the files of two builds (diff -r).
  if (const char* keep = std::getenv("HUDDLE_BENCH_KEEP_LEAGUE"); keep != nullptr && *keep != '\0') {
    std::filesystem::remove_all(keep);
    std::filesystem::copy(s.setup.LeagueFolder, keep, std::filesystem::copy_options::recursive);
  }
  state.counters["games"] = static_cast<double>(played);
  state.counters["games_per_second"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SeasonByAutoplay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
