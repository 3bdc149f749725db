#include "demo_league/demo_league.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "common/fixed_text.h"
#include "common/session.h"
#include "league/era_table.h"
#include "league/league_list.h"
#include "league/rules_file.h"
#include "league/schedule.h"
#include "league/team_load.h"
#include "league/vocabulary.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// One generated league shared by the tests of this file: making it loads and saves 32 teams.
class DemoLeague : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new test::TempDir();
    std::filesystem::create_directories(*dir_ / "program");
    demo::MakeDemoLeague(*dir_ / "league", *dir_ / "program");
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static std::filesystem::path LeagueDir() { return *dir_ / "league"; }
  static std::filesystem::path Program() { return *dir_ / "program"; }

  static test::TempDir* dir_;
};

test::TempDir* DemoLeague::dir_ = nullptr;

TEST_F(DemoLeague, EveryTeamLoadsReadyToPlay) {
  Session session;
  session.setup.ProgramFolder = Program();
  session.setup.LeagueFolder = LeagueDir();
  LoadEraTable(session.tables, Program());
  BuildVocabulary(session.tables);
  LoadCityNames(LeagueDir(), session.league);
  LoadRulesFiles(LeagueDir(), demo::kDemoSeason, session.league);
  EXPECT_EQ(RTrim(session.league.LeagueRules.LeagueName), "Demo League");

  for (int t = 1; t <= demo::kDemoTeams; ++t) {
    const int location = demo::DemoLocation(t);
    SCOPED_TRACE(location);
    ASSERT_FALSE(session.league.CityNames[location].empty());
    TeamTransfer transfer;
    transfer.CurrentTeam = location;
    LoadTeam(session, transfer);

    const TeamSlots& slots = session.slots;
    EXPECT_EQ(RTrim(slots.SlotTeams[1].TeamKind), "D");
    int players = 0;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      if (slots.SlotPlayers[1][p].Team != location) continue;
      ++players;
      EXPECT_EQ(slots.SlotRatings[1][p].ConvertedMarker, 32033) << p;
    }
    EXPECT_GE(players, 45);
    EXPECT_LE(players, 55);

    const Lineups& lineups = slots.lineups;
    for (int f = 1; f <= 12; ++f) {
      for (int s = 1; s <= 11; ++s) EXPECT_GT(lineups.OffenseLineup[1][f][s], 0) << "offence " << f << "/" << s;
    }
    for (int f = 1; f <= 15; ++f) {
      for (int s = 1; s <= 11; ++s) EXPECT_GT(lineups.DefenseLineup[1][f][s], 0) << "defence " << f << "/" << s;
    }
    EXPECT_GT(lineups.Punter[1], 0);
    EXPECT_GT(lineups.FieldGoalKicker[1], 0);
    EXPECT_GT(lineups.KickoffKicker[1], 0);
    EXPECT_GT(lineups.PuntReturner[1], 0);
    EXPECT_GT(lineups.Holder[1], 0);
    EXPECT_GT(lineups.LongSnapper[1], 0);
    for (int k = 1; k <= 3; ++k) EXPECT_GT(lineups.KickReturners[1][k], 0) << k;
  }
}

TEST_F(DemoLeague, SixteenWeeksOfUnplayedGames) {
  League league;
  LoadCityNames(LeagueDir(), league);
  auto result = LoadSchedule(LeagueDir(), std::span<const std::string>(league.CityNames), league);
  EXPECT_FALSE(result.Truncated);
  ASSERT_EQ(league.ScheduleCount, 16 * 16);
  std::map<int, int> games;
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    const ScheduledGame& game = league.Schedule[g];
    EXPECT_EQ(RTrim(game.SkedStatus), "U");
    ++games[game.SkedHome];
    ++games[game.SkedVisitor];
  }
  EXPECT_EQ(games.size(), 32u);
  for (auto [location, count] : games) EXPECT_EQ(count, 16) << location;
}

TEST_F(DemoLeague, SameSeedSameFiles) {
  test::TempDir again;
  std::filesystem::create_directories(again / "program");
  demo::MakeDemoLeague(again / "league", again / "program");
  EXPECT_EQ(FolderContents(again / "league"), FolderContents(LeagueDir()));
}

}  // namespace
}  // namespace huddle
