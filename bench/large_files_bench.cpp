// Loading league files of 20 MB that a shared league may hold: the time and memory of a load must
// follow what the league can hold (4000 games, 18 division names, the legacy rules' 19 items), not
// the file's size. Each benchmark reports, besides the time, the peak resident memory of a process
// that does one load (peak_MB; baseline_MB is the same process before the load) and the size of the
// file after the load.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "common/record_io.h"
#include "league/league.h"
#include "league/league_list.h"
#include "league/rules_file.h"
#include "league/schedule.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kFileBytes = 20 * 1000 * 1000;

// A folder of its own under the temporary folder, removed at the end.
class BenchFolder {
 public:
  BenchFolder() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("huddle-bench-" + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~BenchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Writes `unit` again and again up to kFileBytes, a piece at a time, so the writer's own memory
// stays small.
void WriteRepeated(const fs::path& path, const std::string& unit) {
  std::string piece;
  while (piece.size() < (1 << 20)) piece += unit;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (size_t written = 0; written < kFileBytes; written += piece.size()) {
    out.write(piece.data(), static_cast<std::streamsize>(std::min(piece.size(), kFileBytes - written)));
  }
}

std::string OldScheduleRecord() {
  huddle::OldScheduledGame game;
  game.SkedStatus = "U";
  game.SkedWeek = 1;
  game.SkedHome = 1;
  game.SkedHomeCoach = "C";
  game.SkedVisitor = 2;
  game.SkedVisitorCoach = "C";
  auto bytes = huddle::PackRecord(game);
  return std::string(bytes.begin(), bytes.end());
}

long ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// Runs one load in a child process and gives its peak resident memory in MB.
double PeakMegabytesOf(const std::function<void()>& load) {
  pid_t child = fork();
  if (child == 0) {
    try {
      load();
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Times `load` on a fresh copy of the file each round, then reports memory and the file's size.
void RunLoad(benchmark::State& state, const fs::path& file, const std::string& unit,
             const std::function<void()>& load) {
  for (auto _ : state) {
    state.PauseTiming();
    WriteRepeated(file, unit);
    state.ResumeTiming();
    load();
  }
  WriteRepeated(file, unit);
  state.counters["baseline_MB"] = static_cast<double>(ResidentMegabytes());
  state.counters["peak_MB"] = PeakMegabytesOf(load);
  state.counters["file_MB_after"] = static_cast<double>(fs::file_size(file)) / 1e6;
}

void BM_LoadOldLayoutSchedule20MB(benchmark::State& state) {
  BenchFolder folder;
  huddle::League league;
  league.CityNames[1] = "Boston";
  league.CityNames[2] = "Denver";
  RunLoad(state, folder.Path() / "SKED", OldScheduleRecord(), [&] {
    huddle::LoadSchedule(folder.Path(), league.CityNames, league);
    benchmark::DoNotOptimize(league.ScheduleCount);
  });
}
BENCHMARK(BM_LoadOldLayoutSchedule20MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadLegacyRulesOfCommas20MB(benchmark::State& state) {
  BenchFolder folder;
  huddle::League league;
  RunLoad(state, folder.Path() / "RULES", ",", [&] {
    huddle::LoadRulesFiles(folder.Path(), 1990, league);
    benchmark::DoNotOptimize(league.LeagueRules.RulesYear);
  });
}
BENCHMARK(BM_LoadLegacyRulesOfCommas20MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadDivisionNamesOfCommas20MB(benchmark::State& state) {
  BenchFolder folder;
  huddle::League league;
  RunLoad(state, folder.Path() / "DIVISION", ",", [&] {
    huddle::LoadDivisionNames(folder.Path(), league);
    benchmark::DoNotOptimize(league.DivisionNames[18]);
  });
}
BENCHMARK(BM_LoadDivisionNamesOfCommas20MB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
