#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/session.h"
#include "demo_league/demo_league.h"
#include "league/era_table.h"
#include "league/league_load.h"
#include "league/vocabulary.h"

namespace huddle::bench {

// The demo league made afresh in a scratch folder, with a session on it (era table, vocabulary and
// city names loaded); the folder goes with it. The folder's name carries the process id, so two bench
// runs at once do not write into each other's league.
class BenchLeague {
 public:
  explicit BenchLeague(const std::string& name)
      : root_(std::filesystem::temp_directory_path() / (name + "." + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "program");
    demo::MakeDemoLeague(root_ / "league", root_ / "program");
    session.setup.ProgramFolder = root_ / "program";
    session.setup.LeagueFolder = root_ / "league";
    LoadEraTable(session.tables, session.setup.ProgramFolder);
    BuildVocabulary(session.tables);
    LoadLeague(session, {.CityNamesOnly = true});
  }
  ~BenchLeague() { std::filesystem::remove_all(root_); }
  BenchLeague(const BenchLeague&) = delete;
  BenchLeague& operator=(const BenchLeague&) = delete;

  Session session;

 private:
  std::filesystem::path root_;
};

}  // namespace huddle::bench
