// Makes the built-in demo league: make_demo_league <league folder> [seed] [--norm]
// With --norm every club stands exactly at the norm of the demo's season: the league for checking
// that the engine gives back what it is fed (simulate_games on it).
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "demo_league/demo_league.h"

int main(int argc, char** argv) {
  std::filesystem::path league;
  uint64_t seed = huddle::demo::kDemoSeed;
  auto clubs = huddle::demo::DemoClubs::kDrawnAroundNorm;
  bool seeded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--norm") {
      clubs = huddle::demo::DemoClubs::kAtTheNorm;
    } else if (league.empty() && !arg.starts_with("--")) {
      league = arg;
    } else if (!seeded && !arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos) {
      seed = std::stoull(arg);
      seeded = true;
    } else {
      league.clear();
      break;
    }
  }
  if (league.empty()) {
    std::cerr << "usage: make_demo_league <league folder> [seed] [--norm]\n";
    return 2;
  }
  try {
    std::filesystem::path scratch = league.parent_path() / (league.filename().string() + ".scratch");
    std::filesystem::remove_all(league);
    std::filesystem::create_directories(scratch);
    huddle::demo::MakeDemoLeague(league, scratch, seed, clubs);
    std::filesystem::remove_all(scratch);
  } catch (const std::exception& e) {
    std::cerr << "make_demo_league: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
