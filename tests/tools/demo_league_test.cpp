#include "demo_league/demo_league.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "common/fixed_text.h"
#include "common/session.h"
#include "league/era_table.h"
#include "league/league_list.h"
#include "league/league_load.h"
#include "league/roster_file.h"
#include "league/rules_file.h"
#include "league/schedule.h"
#include "league/team_load.h"
#include "league/vocabulary.h"
#include "offseason/agents.h"
#include "support/folder_contents.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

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
  // A session on the generated league, as the program opens it: era table, vocabulary, cities, rules.
  static void OpenLeague(Session& session) {
    session.setup.ProgramFolder = Program();
    session.setup.LeagueFolder = LeagueDir();
    LoadEraTable(session.tables, Program());
    BuildVocabulary(session.tables);
    LoadCityNames(LeagueDir(), session.league);
    LoadRulesFiles(LeagueDir(), demo::kDemoSeason, session.league);
  }

  static test::TempDir* dir_;
};

test::TempDir* DemoLeague::dir_ = nullptr;

TEST_F(DemoLeague, EveryTeamLoadsReadyToPlay) {
  Session session;
  OpenLeague(session);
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

// The game ratings every demo player takes onto the field are his base values run through the
// ratings converter: a defence that stops the run and covers, linemen who block by their base
// values, backs and tight ends who block, receivers rated by their catches.
TEST_F(DemoLeague, EveryPlayerPlaysWithRatingsConvertedFromHisBaseValues) {
  Session session;
  OpenLeague(session);
  auto scratch = std::make_unique<TeamSlots>();

  std::set<int> linemanRunBlocks, linemanPassBlocks;
  int defenders = 0;
  for (int t = 1; t <= demo::kDemoTeams; ++t) {
    const int location = demo::DemoLocation(t);
    TeamTransfer transfer;
    transfer.CurrentTeam = location;
    LoadTeam(session, transfer);
    const TeamSlots& slots = session.slots;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      const PlayerRecord& player = slots.SlotPlayers[1][p];
      if (player.Team != location) continue;
      const PlayerRatings& g = slots.SlotRatings[1][p];
      const StatLine& real = slots.SlotStats[kRealStats][1][p];
      const std::string_view offense = Trim(player.OffensePosition), defense = Trim(player.DefensePosition);
      SCOPED_TRACE(std::to_string(location) + "/" + std::to_string(p) + " " + std::string(offense) + " " +
                   std::string(defense));
      EXPECT_EQ(real.BaseYear + 1850, demo::kDemoSeason);

      if (!defense.empty()) {
        ++defenders;
        EXPECT_GT(g.TotalDefense, 0);
        if (IsOneOf(defense, {"DE", "DT", "DL"})) {
          EXPECT_GT(g.RunDefense, 0);
          EXPECT_GT(g.PassRush, 0);
          EXPECT_EQ(g.PassDefense, 0);
        } else if (IsOneOf(defense, {"CB", "DB", "S"})) {
          EXPECT_GT(g.PassDefense, g.RunDefense);
        } else {
          EXPECT_GT(g.RunDefense, 0);
          EXPECT_GT(g.PassDefense, 0);
        }
      }
      const bool lineman = IsOneOf(offense, {"C", "G", "T", "C-G", "C-T", "G-T"});
      if (lineman) {
        // The converter keeps a lineman's base values; the team load holds them at least 3.
        EXPECT_EQ(g.RunBlock, std::max<int>(player.BaseRunBlock, 3));
        EXPECT_EQ(g.PassBlock, std::max<int>(player.BasePassBlock, 3));
        linemanRunBlocks.insert(g.RunBlock);
        linemanPassBlocks.insert(g.PassBlock);
      }
      if (offense == "WR" || offense == "QB") {
        EXPECT_EQ(g.RunBlock, 0);
        EXPECT_EQ(g.PassBlock, 0);
      }
      if (offense == "TE") {
        EXPECT_GE(g.RunBlock, 2);
        EXPECT_GE(g.PassBlock, 2);
      }
      if (offense == "RB") {
        EXPECT_GE(g.RunBlock, 1);
        EXPECT_GE(g.PassBlock, 1);
      }
      if (real.Receptions > 0) {
        EXPECT_GE(g.Receiving, 1);
      }

      // The same player made a free agent without a season again and converted as the league load
      // converts one gets exactly these ratings.
      PlayerRecords agent;
      ClearPlayerLines(agent);
      agent.Player = player;
      agent.Player.Team = kFreeAgentTeam;
      agent.RealStats = real;
      agent.RealStats.BaseYear = 0;
      ConvertFreeAgent(session.tables, *scratch, agent);
      const PlayerRatings& want = agent.Ratings;
      EXPECT_EQ(g.RunBlock, lineman ? std::max<int>(want.RunBlock, 3) : want.RunBlock);
      EXPECT_EQ(g.PassBlock, lineman ? std::max<int>(want.PassBlock, 3) : want.PassBlock);
      EXPECT_EQ(g.RunDefense, want.RunDefense);
      EXPECT_EQ(g.PassDefense, want.PassDefense);
      EXPECT_EQ(g.PassRush, want.PassRush);
      EXPECT_EQ(g.TotalDefense, want.TotalDefense);
      EXPECT_EQ(g.Receiving, std::min<int>(want.Receiving, 13));
    }
  }
  EXPECT_GE(defenders, 24 * demo::kDemoTeams);
  // Linemen block by their own base values, not all alike.
  EXPECT_GT(linemanRunBlocks.size(), 2u);
  EXPECT_GT(linemanPassBlocks.size(), 2u);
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
  EXPECT_EQ(test::FolderContents(again / "league"), test::FolderContents(LeagueDir()));
}

}  // namespace
}  // namespace huddle
