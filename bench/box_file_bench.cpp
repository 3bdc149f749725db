#include <benchmark/benchmark.h>

#include <string>

#include "bench_league.h"
#include "boxscore/box_file.h"
#include "league/team_load.h"

namespace {

// Two demo clubs in the slots with a full game's worth of figures: each player's league season as
// his game line and breakdowns, 150 plays in the log and ten scoring lines.
void PrepareGame(huddle::Session& s) {
  for (int side = 1; side <= 2; ++side) {
    huddle::TeamTransfer transfer;
    transfer.CurrentTeam = huddle::demo::DemoLocation(side);
    transfer.TeamSlot = side;
    huddle::LoadTeam(s, transfer);
    s.game.GameTeams[static_cast<size_t>(side)] = transfer.CurrentTeam;
    auto& slots = s.slots;
    slots.SlotStats[huddle::kGameStats][static_cast<size_t>(side)] =
        slots.SlotStats[huddle::kSeasonStats][static_cast<size_t>(side)];
    slots.SlotGamePassAnalysis[static_cast<size_t>(side)] = slots.SlotPassAnalysis[static_cast<size_t>(side)];
    slots.SlotGameRunRecAnalysis[static_cast<size_t>(side)] =
        slots.SlotRunRecAnalysis[static_cast<size_t>(side)];
  }
  huddle::Game& g = s.game;
  g.GameType = "L";
  g.GameWind = "10-20";
  g.GamePrecipitation = "Light Rain";
  g.Quarter = 4;
  g.QuarterClock = 95;
  g.Score = {0, 27, 24};
  for (int i = 1; i <= 10; ++i)
    g.ScoringSummary.push_back("4th ABC Runner " + std::to_string(i) + " run (kick)");
  g.ScoringSummaryCount = 10;
  g.PlayLog.assign(1, huddle::PlayLogLine{});
  for (int i = 1; i <= 150; ++i)
    g.PlayLog.push_back({"1 10", "own20", "12:34 ", "Runner " + std::to_string(i % 20) + " yd run", "Bas",
                         "RUN OFFTACKLE", "4-3  Z", "BASIC", ""});
  g.PlayLogCount = 150;
}

// One checkpoint: the whole 81,000-byte image built and written over the previous file.
void BM_WriteBoxFile(benchmark::State& state) {
  huddle::bench::BenchLeague league("huddle-bench-box-write");
  huddle::Session& s = league.session;
  PrepareGame(s);
  const std::filesystem::path file = s.setup.LeagueFolder / "BOX1.BOX";
  const huddle::BoxWriteOptions options{.Today = "12-14-2026"};
  for (auto _ : state) huddle::WriteBoxFile(s, file, options);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 81000);
}
BENCHMARK(BM_WriteBoxFile)->Unit(benchmark::kMicrosecond);

// One resume read of the same file: header, texts, play log, team records, lines, analysis, logs.
void BM_ReadBoxFile(benchmark::State& state) {
  huddle::bench::BenchLeague league("huddle-bench-box-read");
  huddle::Session& s = league.session;
  PrepareGame(s);
  const std::filesystem::path file = s.setup.LeagueFolder / "BOX1.BOX";
  huddle::WriteBoxFile(s, file, {.Today = "12-14-2026"});
  for (auto _ : state) {
    huddle::ReadBoxFile(s, file, true);
    benchmark::DoNotOptimize(s.game.PlayLogCount);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 81000);
}
BENCHMARK(BM_ReadBoxFile)->Unit(benchmark::kMicrosecond);

}  // namespace
