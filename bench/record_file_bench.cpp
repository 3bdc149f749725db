#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/record_file.h"

namespace {

struct PlayerSlot {
  std::string Name;
  std::array<int16_t, 40> Numbers{};
  template <class Io>
  void Fields(Io& io) {
    io.Text(Name, 20);
    io(Numbers);
  }
};

// A roster file's worth of records (75 players x 7 records) packed, saved whole and read back.
void BM_RosterImageRoundTrip(benchmark::State& state) {
  auto path = std::filesystem::temp_directory_path() / "huddle-bench-roster";
  PlayerSlot p;
  p.Name = "Bench Player";
  for (auto _ : state) {
    huddle::RecordImage image(100);
    for (int n = 1; n <= 525; ++n) image.Put(n, p);
    image.Save(path);
    auto back = huddle::RecordImage::Load(path, 100);
    benchmark::DoNotOptimize(back.Get<PlayerSlot>(525));
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_RosterImageRoundTrip);

}  // namespace
