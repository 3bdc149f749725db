#include <benchmark/benchmark.h>

#include "bench_league.h"
#include "game/game_activation.h"
#include "game/offense_call_box.h"
#include "league/league_list.h"
#include "league/rules_file.h"
#include "season/schedule_editor.h"

namespace {

// The visitor of the demo league's first game on offence at midfield, its box built: the state
// in which the mouse-over mode rebuilds a play list on every move onto a label. A list must build
// well within one frame (16 ms).
void PrepareOffence(huddle::Session& s) {
  huddle::LoadRulesFiles(s.setup.LeagueFolder, huddle::demo::kDemoSeason, s.league);
  const std::vector<int> teams = huddle::ScheduleTeamsByLocation(s.league);
  s.game.GameTeams = {0, teams.at(0), teams.at(1)};
  huddle::PrepareWindowGame(s, 7);
  s.game.OffenseSide = 1;
  s.game.DefenseSide = 2;
  s.game.OffenseFormation = 1;
  s.game.DefenseFormation = 1;
  s.game.PlayPhase = "OFFENSE";
  s.game.YardsToGoal = 50;
  s.league.LeagueRules.PrePlayAnalysis = 1;
  huddle::BuildOffenseCallBox(s);
}

// One play label's list: six players, each estimated with the pass formula and its yardage.
void BM_OffensePlayList(benchmark::State& state) {
  huddle::bench::BenchLeague league("huddle-bench-play-list");
  PrepareOffence(league.session);
  for (auto _ : state) {
    huddle::PlayListView view = huddle::FillOffensePlayList(league.session, 24);  // " 41 Med-Cross"
    benchmark::DoNotOptimize(view.Lines.data());
  }
}
BENCHMARK(BM_OffensePlayList)->Unit(benchmark::kMicrosecond);

// One player label's list: the quarterback's expanded runs, the kicks and his fumble chance.
void BM_OffensePlayerList(benchmark::State& state) {
  huddle::bench::BenchLeague league("huddle-bench-player-list");
  PrepareOffence(league.session);
  league.session.setup.ProgramSetup.ExpandedPlayList = 1;
  league.session.game.PickedPlayerSlot = 6;
  for (auto _ : state) {
    huddle::PlayListView view = huddle::FillPlayerPlayList(league.session);
    benchmark::DoNotOptimize(view.Lines.data());
  }
}
BENCHMARK(BM_OffensePlayerList)->Unit(benchmark::kMicrosecond);

}  // namespace
