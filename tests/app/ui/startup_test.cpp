/*
 * Runs StartProgram on real temporary folders and checks which league the session ends up on and
 * what is left on disk. Each test first builds the state that the start will find: an empty
 * folder, an installed demo league, settings that name another league, or a career tools run
 * stopped halfway. It then compares the session and the files with what that state calls for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/demo_league.h"
#include "app/startup.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "league/league_list.h"
#include "league/league_load.h"
#include "league/program_settings.h"
#include "league/team_load.h"
#include "offseason/career_staging.h"
#include "stats/encyclopedia.h"
#include "support/folder_contents.h"
#include "support/folder_entries.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

TEST(Startup, FirstStartPlaysTheDemoLeague) {
  test::TempDir dir;
  Session session;
  StartProgram(session, dir.Path());
  const auto demo = dir / kDemoLeagueFolderName;
  EXPECT_EQ(session.setup.ProgramFolder, dir.Path());
  EXPECT_EQ(session.setup.LeagueFolder, demo);
  EXPECT_TRUE(std::filesystem::exists(demo / "TEAMS"));
  EXPECT_TRUE(std::filesystem::exists(demo / "FB3.1"));
  // file_size throws when the file is missing, so this line also proves that the first start wrote
  // the settings file.
  EXPECT_EQ(std::filesystem::file_size(dir / "FbSetup"), 511u);
  EXPECT_EQ(RTrim(session.league.LeagueRules.LeagueName), "Demo League");
  EXPECT_EQ(session.league.ParkCount, 1);
  // Every phrase of a missing library is the built-in one.
  EXPECT_EQ(session.league.PlayPhrases[1][1], session.league.DefaultPhrases[1]);
  EXPECT_GT(session.tables.EraPlaysPerGame(1, 2007), 0);
}

// The demo league as shipped needs no upgrade: starting on it and loading the whole league and
// every team in full changes no file and adds none.
TEST(Startup, LoadingTheShippedDemoLeagueWritesNothing) {
  test::TempDir dir;
  const auto demo = dir / kDemoLeagueFolderName;
  ASSERT_TRUE(InstallDemoLeague(demo));
  // The snapshot is taken before StartProgram, so a write made by the start itself counts as a
  // change too.
  const auto shipped = test::FolderContents(demo);
  ASSERT_FALSE(shipped.empty());

  Session session;
  StartProgram(session, dir.Path());
  ASSERT_EQ(session.setup.LeagueFolder, demo);
  LoadLeague(session);
  int teams = 0;
  for (int location = 1; location <= kTeamLocations; ++location) {
    // A location without a city name holds no team. The count of 32 after the loop shows that this
    // skip did not hide a team from the load.
    if (session.league.CityNames[static_cast<size_t>(location)].empty()) continue;
    ++teams;
    TeamTransfer transfer;
    transfer.CurrentTeam = location;
    transfer.TeamSlot = 1;
    LoadTeam(session, transfer);
  }
  EXPECT_EQ(teams, 32);

  const auto after = test::FolderContents(demo);
  // The loop finds changed and added files. A removed file is never visited here, so the size
  // comparison after the loop is what finds it.
  for (const auto& [name, bytes] : after) {
    auto it = shipped.find(name);
    if (it == shipped.end()) {
      ADD_FAILURE() << name << " was added";
    } else {
      EXPECT_TRUE(it->second == bytes) << name << " changed";
    }
  }
  EXPECT_EQ(after.size(), shipped.size());
}

TEST(Startup, LaterStartsKeepTheLeagueTheSettingsName) {
  test::TempDir dir;
  {
    // This session ends with its block, so the later starts can learn about the league only from
    // the disk.
    Session first;
    StartProgram(first, dir.Path());
  }
  // The user moved to another league folder.
  const auto other = dir / "Other League";
  std::filesystem::create_directories(other);
  {
    Session session;
    LoadSetup(session.setup, session.tables, dir.Path(), std::nullopt);
    session.setup.ProgramSetup.LeagueFolderPath = FixedText(other.string(), 250);
    SaveSetup(session.setup);
  }
  // With the demo folder gone, its absence after the start proves that it was not installed again.
  std::filesystem::remove_all(dir / kDemoLeagueFolderName);
  Session session;
  StartProgram(session, dir.Path());
  EXPECT_EQ(session.setup.LeagueFolder, other);
  EXPECT_FALSE(std::filesystem::exists(dir / kDemoLeagueFolderName));
}

// A roll-over killed while it swapped the league in is finished before the league is read.
TEST(Startup, FinishesACareerToolsRunThatWasSavingTheLeague) {
  test::TempDir dir;
  const auto live = dir / "Season";
  const CareerPlaces places = CareerPlacesOf(live, EncyclopediaPath(dir.Path()));
  std::filesystem::create_directories(live);
  std::filesystem::create_directories(places.StagedLeague);
  // The live and the staged file differ in content, so reading "new" from the live folder at the
  // end proves the swap.
  std::ofstream(live / "TEAMS") << "old";
  std::ofstream(places.StagedLeague / "TEAMS") << "new";
  std::ofstream(places.StagedArchive) << "archive";
  // The journal holds a heading, the state, the live folder and the archive path, one to a line.
  // In the state "committing" the start has to carry the run through, moving the staged league and
  // archive into place.
  std::ofstream(dir / kCareerJournalFileName)
      << "Huddle career tools journal\ncommitting\n" << live.string() << "\n" << places.Archive.string() << "\n";
  Session session;
  QuietMessages messages;
  session.messages = &messages;
  StartProgram(session, dir.Path());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, CareerRecoveryMessage(CareerRecovery::Completed));
  EXPECT_EQ(test::FileText(live / "TEAMS"), "new");
  EXPECT_EQ(test::FileText(places.Archive), "archive");
  EXPECT_FALSE(std::filesystem::exists(places.Staging));
  EXPECT_FALSE(std::filesystem::exists(places.Aside));
  EXPECT_FALSE(std::filesystem::exists(dir / kCareerJournalFileName));
}

}  // namespace
}  // namespace huddle
