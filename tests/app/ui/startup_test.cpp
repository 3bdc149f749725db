#include <gtest/gtest.h>

#include <filesystem>

#include "app/startup.h"
#include "common/session.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

TEST(Startup, FreshProgramFolderGetsSettingsParksAndPhrases) {
  test::TempDir dir;
  Session session;
  StartProgram(session, dir.Path());
  EXPECT_EQ(session.setup.ProgramFolder, dir.Path());
  EXPECT_EQ(session.setup.LeagueFolder, dir.Path());
  EXPECT_EQ(session.setup.ProgramSetup.SetupMarker, 77);
  EXPECT_EQ(std::filesystem::file_size(dir / "FBPARKS"), 65u);
  EXPECT_EQ(session.league.ParkCount, 1);
  // Every phrase of a missing library is the built-in one.
  EXPECT_EQ(session.league.PlayPhrases[1][1], session.league.DefaultPhrases[1]);
  EXPECT_GT(session.tables.EraPlaysPerGame(1, 2007), 0);
}

}  // namespace
}  // namespace huddle
