#include "demo_league/demo_league.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/session.h"
#include "demo_league/club_season.h"
#include "league/agents.h"
#include "league/divisions.h"
#include "league/era_table.h"
#include "league/league_list.h"
#include "league/league_load.h"
#include "league/rules_file.h"
#include "league/schedule.h"
#include "league/team_load.h"
#include "league/vocabulary.h"
#include "model/roster_file.h"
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

// The computer scheduler's season: 16 games in 17 weeks, home and away nearly even, two games
// against each division rival.
TEST_F(DemoLeague, ABalancedSeasonOfUnplayedGames) {
  League league;
  LoadCityNames(LeagueDir(), league);
  auto result = LoadSchedule(LeagueDir(), std::span<const std::string>(league.CityNames), league);
  EXPECT_FALSE(result.Truncated);
  ASSERT_EQ(league.ScheduleCount, 16 * 16);
  std::map<int, int> games, home;
  std::map<std::pair<int, int>, int> meetings;
  std::set<std::pair<int, int>> busy;
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    const ScheduledGame& game = league.Schedule[g];
    EXPECT_EQ(RTrim(game.SkedStatus), "U");
    EXPECT_GE(game.SkedWeek, 1);
    EXPECT_LE(game.SkedWeek, 17);
    EXPECT_TRUE(busy.insert({game.SkedWeek, game.SkedHome}).second) << "week " << int{game.SkedWeek};
    EXPECT_TRUE(busy.insert({game.SkedWeek, game.SkedVisitor}).second) << "week " << int{game.SkedWeek};
    ++games[game.SkedHome];
    ++games[game.SkedVisitor];
    ++home[game.SkedHome];
    ++meetings[std::minmax<int>(game.SkedHome, game.SkedVisitor)];
  }
  EXPECT_EQ(games.size(), 32u);
  for (auto [location, count] : games) {
    SCOPED_TRACE(location);
    EXPECT_EQ(count, 16);
    EXPECT_GE(home[location], 7);
    EXPECT_LE(home[location], 9);
    const int division = DivisionOfLocation(location);
    int rivals = 0;
    for (int t = 1; t <= demo::kDemoTeams; ++t) {
      const int other = demo::DemoLocation(t);
      if (other == location || DivisionOfLocation(other) != division) continue;
      ++rivals;
      EXPECT_EQ(meetings[std::minmax(location, other)], 2) << "against " << other;
    }
    EXPECT_EQ(rivals, 3);
  }
}

// Sums of one club's real-life lines, and the starters' defensive counts.
struct ClubSums {
  std::array<double, demo::kClubFigures> Figures{};
};

ClubSums SumClub(const TeamSlots& slots, int location) {
  ClubSums c;
  auto& f = c.Figures;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    if (slots.SlotPlayers[1][p].Team != location) continue;
    const StatLine& l = slots.SlotStats[kRealStats][1][p];
    f[demo::kPassAttempts] += l.PassAttempts;
    f[demo::kCompletions] += l.Completions;
    f[demo::kInterceptionsThrown] += l.PassInterceptions;
    f[demo::kTimesSacked] += l.TimesSacked;
    f[demo::kPassYards] += l.PassYards;
    f[demo::kRushAttempts] += l.RushAttempts;
    f[demo::kRushYards] += l.RushYards;
    f[demo::kFieldGoalAttempts] += l.FieldGoalAttempts;
    f[demo::kFieldGoalsMade] += l.FieldGoalsMade;
    f[demo::kPunts] += l.Punts;
    f[demo::kPuntYards] += l.PuntYards;
    f[demo::kKickReturns] += l.KickReturns;
    f[demo::kKickReturnYards] += l.KickReturnYards;
    f[demo::kPuntReturns] += l.PuntReturns;
    f[demo::kPuntReturnYards] += l.PuntReturnYards;
    f[demo::kPuntReturnsAllowed] += l.PuntReturnsAllowed;
    f[demo::kPuntReturnYardsAllowed] += l.PuntReturnYardsAllowed;
  }
  for (int s = 1; s <= 11; ++s) f[demo::kBasePassBlocking] += slots.SlotRatings[1][slots.lineups.OffenseLineup[1][1][s]].PassBlock;
  for (int s = 1; s <= 11; ++s) {
    const StatLine& l = slots.SlotStats[kRealStats][1][slots.lineups.DefenseLineup[1][1][s]];
    if (s >= 4) f[demo::kDefenseInterceptions] += l.Interceptions;
    f[demo::kDefenseSacks] += l.Sacks;
  }
  return c;
}

// Every line a player carries is whole: plays within their attempts, touchdowns within their
// plays, a long gain at least the average.
void ExpectWholeLine(const StatLine& l) {
  EXPECT_LE(l.Completions, l.PassAttempts);
  EXPECT_LE(l.Completions + l.PassInterceptions, l.PassAttempts);
  EXPECT_LE(l.PassTouchdowns, l.Completions);
  EXPECT_LE(l.RushTouchdowns, l.RushAttempts);
  EXPECT_LE(l.ReceivingTouchdowns, l.Receptions);
  EXPECT_LE(l.FieldGoalsMade, l.FieldGoalAttempts);
  EXPECT_LE(l.PuntReturnsAllowed, l.Punts);
  EXPECT_LE(l.InterceptionTouchdowns, l.Interceptions);
  EXPECT_LE(l.KickReturnTouchdowns, l.KickReturns);
  EXPECT_LE(l.PuntReturnTouchdowns, l.PuntReturns);
  struct Long {
    const char* name;
    int longest, yards, plays;
  };
  for (const Long& g : {Long{"pass", l.PassLong, l.PassYards, l.Completions},
                        Long{"rush", l.RushLong, l.RushYards, l.RushAttempts},
                        Long{"catch", l.ReceivingLong, l.ReceivingYards, l.Receptions},
                        Long{"punt", l.PuntLong, l.PuntYards, l.Punts},
                        Long{"kick return", l.KickReturnLong, l.KickReturnYards, l.KickReturns},
                        Long{"punt return", l.PuntReturnLong, l.PuntReturnYards, l.PuntReturns},
                        Long{"interception", l.InterceptionLong, l.InterceptionYards, l.Interceptions}}) {
    if (g.plays > 0) {
      EXPECT_GE(g.longest * g.plays, g.yards) << g.name;
    }
  }
}

// Each club is a club of 2007: its totals within about a tenth of the season's norm, the clubs
// not all alike, and the league as a whole at the norm. The starters in slots 4..11 of the base
// defence carry the interceptions the pass formula sets them against (13.5 in 2007, one more for
// a club of kind "D"), the base defence the sacks the season's passers took; the base offence
// blocks for the points the sack share is centred on (37.5, in whole points 38), and the punter's
// punts are returned as the league returns punts.
TEST_F(DemoLeague, EveryClubIsAClubOfItsSeason) {
  Session session;
  OpenLeague(session);
  const demo::ClubSeason norm = demo::NormSeason(session.tables, demo::kDemoSeason, "D");
  EXPECT_DOUBLE_EQ(norm[demo::kDefenseInterceptions], 14.5);
  EXPECT_NEAR(norm[demo::kCompletions], 532 * 0.612, 1e-9);
  EXPECT_NEAR(norm[demo::kTimesSacked], 532 * 0.065, 1e-9);
  EXPECT_DOUBLE_EQ(norm[demo::kBasePassBlocking], 38);
  EXPECT_DOUBLE_EQ(norm[demo::kPuntReturnYardsAllowed], norm[demo::kPuntReturnYards]);

  std::array<double, demo::kClubFigures> league{};
  std::set<int> completions;
  for (int t = 1; t <= demo::kDemoTeams; ++t) {
    const int location = demo::DemoLocation(t);
    SCOPED_TRACE(location);
    TeamTransfer transfer;
    transfer.CurrentTeam = location;
    LoadTeam(session, transfer);
    const ClubSums club = SumClub(session.slots, location);
    const auto& c = club.Figures;
    for (size_t f = 0; f < demo::kClubFigures; ++f) league[f] += c[f];
    // Volumes within a tenth of the norm (and a unit of rounding); the kicking and return
    // volumes are the norm's.
    for (size_t f : {demo::kPassAttempts, demo::kRushAttempts, demo::kDefenseInterceptions, demo::kDefenseSacks}) {
      EXPECT_NEAR(c[f], norm[f], 0.1 * norm[f] + 1) << "figure " << f;
    }
    for (size_t f : {demo::kFieldGoalAttempts, demo::kPunts, demo::kKickReturns, demo::kPuntReturns,
                     demo::kPuntReturnsAllowed, demo::kPuntReturnYardsAllowed, demo::kBasePassBlocking}) {
      EXPECT_NEAR(c[f], norm[f], 1) << "figure " << f;
    }
    // Rates within a tenth of the norm's, on the volume the club has (and a unit of rounding of each).
    for (auto [part, whole] : std::vector<std::pair<size_t, size_t>>{{demo::kCompletions, demo::kPassAttempts},
                                                                     {demo::kInterceptionsThrown, demo::kPassAttempts},
                                                                     {demo::kTimesSacked, demo::kPassAttempts},
                                                                     {demo::kPassYards, demo::kCompletions},
                                                                     {demo::kRushYards, demo::kRushAttempts},
                                                                     {demo::kFieldGoalsMade, demo::kFieldGoalAttempts},
                                                                     {demo::kPuntYards, demo::kPunts},
                                                                     {demo::kKickReturnYards, demo::kKickReturns},
                                                                     {demo::kPuntReturnYards, demo::kPuntReturns}}) {
      const double rate = norm[part] / norm[whole];
      EXPECT_NEAR(c[part], rate * c[whole], 0.1 * rate * c[whole] + rate + 1) << "figure " << part;
    }
    completions.insert(static_cast<int>(club.Figures[demo::kCompletions]));
    for (int p = 1; p <= kRosterPlayers; ++p) {
      if (session.slots.SlotPlayers[1][p].Team != location) continue;
      const StatLine& l = session.slots.SlotStats[kRealStats][1][p];
      ExpectWholeLine(l);
      // Every passer throws at the club's rates; the kicker and punter kicked the whole season.
      EXPECT_NEAR(l.PassInterceptions, l.PassAttempts * c[demo::kInterceptionsThrown] / c[demo::kPassAttempts], 1);
      EXPECT_NEAR(l.TimesSacked, l.PassAttempts * c[demo::kTimesSacked] / c[demo::kPassAttempts], 1);
      if (l.FieldGoalAttempts > 0 || l.Punts > 0) {
        EXPECT_EQ(l.Games, 16);
        EXPECT_EQ(session.slots.SlotPlayers[1][p].Durability, 5);
      }
    }
  }
  EXPECT_GT(completions.size(), 20u);
  for (size_t f = 0; f < demo::kClubFigures; ++f) {
    EXPECT_NEAR(league[f] / demo::kDemoTeams, norm[f], 0.04 * norm[f]) << "figure " << f;
  }
}

// The norm league: every club's totals are the norm itself, to the unit.
TEST(DemoNormLeague, EveryClubStandsAtTheNorm) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "program");
  demo::MakeDemoLeague(dir / "league", dir / "program", demo::kDemoSeed, demo::DemoClubs::kAtTheNorm);
  Session session;
  session.setup.ProgramFolder = dir / "program";
  session.setup.LeagueFolder = dir / "league";
  LoadEraTable(session.tables, dir / "program");
  BuildVocabulary(session.tables);
  LoadCityNames(dir / "league", session.league);
  LoadRulesFiles(dir / "league", demo::kDemoSeason, session.league);
  const demo::ClubSeason norm = demo::NormSeason(session.tables, demo::kDemoSeason, "D");
  for (int t = 1; t <= demo::kDemoTeams; ++t) {
    const int location = demo::DemoLocation(t);
    SCOPED_TRACE(location);
    TeamTransfer transfer;
    transfer.CurrentTeam = location;
    LoadTeam(session, transfer);
    const ClubSums club = SumClub(session.slots, location);
    for (size_t f = 0; f < demo::kClubFigures; ++f) EXPECT_NEAR(club.Figures[f], norm[f], 1) << "figure " << f;
  }
}

TEST_F(DemoLeague, SameSeedSameFiles) {
  test::TempDir again;
  std::filesystem::create_directories(again / "program");
  demo::MakeDemoLeague(again / "league", again / "program");
  EXPECT_EQ(test::FolderContents(again / "league"), test::FolderContents(LeagueDir()));
}

}  // namespace
}  // namespace huddle
