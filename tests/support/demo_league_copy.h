#pragma once

// For core tests that need a whole league: the demo league is generated once per test process
// (its seed gives the same files every time), each test suite gets a copy of it that it may change
// for all its tests (a week played, say), and each test gets its own copy of that with a session
// whose folders point at it and whose era table, vocabulary, city list and rules are loaded.
// Executables using it link huddle_demo.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "common/session.h"
#include "demo_league/demo_league.h"
#include "league/era_table.h"
#include "league/league_list.h"
#include "league/rules_file.h"
#include "league/vocabulary.h"
#include "season/schedule_editor.h"
#include "support/temp_dir.h"

namespace huddle::test {

// The demo league as generated ("program" and "league" under the folder), made on the first call
// of the process and removed at its exit. Generating it costs more than most tests that use it,
// and every suite of every shard used to make its own. Copy it before changing anything.
inline const std::filesystem::path& GeneratedDemoLeague() {
  struct Generated {
    Generated() {
      std::filesystem::create_directories(dir / "program");
      demo::MakeDemoLeague(dir / "league", dir / "program");
    }
    TempDir dir;
  };
  static const Generated generated;
  return generated.dir.Path();
}

class DemoLeagueCopy : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    made_ = new TempDir();
    std::filesystem::copy(GeneratedDemoLeague(), made_->Path(), std::filesystem::copy_options::recursive);
  }
  static void TearDownTestSuite() {
    delete made_;
    made_ = nullptr;
  }

  DemoLeagueCopy() { teams = OpenCopy(s, dir.Path()); }

  // Copies the demo league into `root` and points `session` at the copy; returns its team locations.
  static std::vector<int> OpenCopy(Session& session, const std::filesystem::path& root) {
    std::filesystem::copy(made_->Path(), root, std::filesystem::copy_options::recursive);
    return OpenLeague(session, root);
  }

  // Points `session` at the league under `root` ("program", "league") and loads what OpenCopy does.
  static std::vector<int> OpenLeague(Session& session, const std::filesystem::path& root) {
    session.setup.ProgramFolder = root / "program";
    session.setup.LeagueFolder = root / "league";
    LoadEraTable(session.tables, session.setup.ProgramFolder);
    BuildVocabulary(session.tables);
    LoadCityNames(session.setup.LeagueFolder, session.league);
    LoadRulesFiles(session.setup.LeagueFolder, demo::kDemoSeason, session.league);
    return ScheduleTeamsByLocation(session.league);
  }

  inline static TempDir* made_ = nullptr;
  TempDir dir;
  Session s;
  std::vector<int> teams;  // the league's team locations in order
};

}  // namespace huddle::test
