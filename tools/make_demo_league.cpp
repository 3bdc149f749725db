// Makes the built-in demo league: make_demo_league <league folder> [seed]
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "demo_league/demo_league.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: make_demo_league <league folder> [seed]\n";
    return 2;
  }
  try {
    std::filesystem::path league = argv[1];
    uint64_t seed = argc > 2 ? std::stoull(argv[2]) : huddle::demo::kDemoSeed;
    std::filesystem::path scratch = league.parent_path() / (league.filename().string() + ".scratch");
    std::filesystem::remove_all(league);
    std::filesystem::create_directories(scratch);
    huddle::demo::MakeDemoLeague(league, scratch, seed);
    std::filesystem::remove_all(scratch);
  } catch (const std::exception& e) {
    std::cerr << "make_demo_league: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
