/*
 * Checks who appears on the lists of a stat sheet, in which order, and how a team's totals are
 * loaded. The tests put players into side 1 of a session, fill their lines in the one-game, season
 * or real-life set, and call BuildStatSheetLists or LoadTeamTotals. The lists come back as slot
 * numbers, while the totals are written into the session's game. Building the lists loads the
 * totals too, so the two functions share that state.
 */
#include <gtest/gtest.h>

#include "box_fixture.h"

namespace huddle {
namespace {

constexpr int kTeam = 7;

struct ListFixture : ::testing::Test {
  Session s;

  // Player `p` of side 1 on team kTeam with his line of set `set`.
  StatLine& Player(int p, int set = kGameStats) {
    // Tests call this repeatedly for the same player and set one figure at a time, so adding him
    // again has to keep the figures he already has.
    test::AddPlayer(s, 1, p, kTeam, "P" + std::to_string(p), "P" + std::to_string(p));
    return s.slots.SlotStats[static_cast<size_t>(set)][1][static_cast<size_t>(p)];
  }
  StatSheetLists Build(int set = kGameStats) { return BuildStatSheetLists(s, 1, kTeam, set); }
};

TEST_F(ListFixture, ExchangeSortPutsTheLargestFirstWithItsOwnTieOrder) {
  // Rushing yards 40, 40, 60 in roster order a, b, c.
  for (int p = 1; p <= 3; ++p) Player(p).RushAttempts = 5;
  Player(1).RushYards = 40;
  Player(2).RushYards = 40;
  Player(3).RushYards = 60;
  // Sacks 2, 1, 2, 3 in roster order a, b, c, d.
  const int sacks[] = {2, 1, 2, 3};
  for (int p = 4; p <= 7; ++p) Player(p).Sacks = static_cast<uint8_t>(sacks[p - 4]);
  const StatSheetLists lists = Build();
  // An exchange sort swaps the place being filled with any larger later entry. For 40, 40, 60 the
  // 60 trades places with the first 40, which lands at the end: 3, 2, 1.
  EXPECT_EQ(lists.RushersList, (std::vector<int>{3, 2, 1}));
  // Players 4 to 7 have 2, 1, 2, 3 sacks. The 3 trades with player 4, giving 7, 5, 6, 4; then 6
  // passes 5, and 4 passes 5, which ends as 7, 6, 4, 5. A stable sort would put 4 before 6.
  EXPECT_EQ(lists.SackersList, (std::vector<int>{7, 6, 4, 5}));
}

TEST_F(ListFixture, EntryTestsAndTheirOneGameAndSeasonBounds) {
  struct Case {
    const char* what;
    int set;
    std::function<void(StatLine&)> line;
    // Names the list a row looks at, so one loop can test different lists.
    std::vector<int> StatSheetLists::*list;
    bool listed;
  };
  // One-game bounds keep out implausible lines: 30 hurries are listed and 31 are not. The same 31
  // hurries, 16 fumbles or 2000 pass attempts pass in a season. Some rows show that a side figure
  // is enough, such as yards without a catch or a sack without a tackle.
  const Case cases[] = {
      {"31 hurries in one game", kGameStats, [](StatLine& l) { l.Hurries = 31; },
       &StatSheetLists::HurriersList, false},
      {"31 hurries in a season", kSeasonStats, [](StatLine& l) { l.Hurries = 31; },
       &StatSheetLists::HurriersList, true},
      {"30 hurries in one game", kGameStats, [](StatLine& l) { l.Hurries = 30; },
       &StatSheetLists::HurriersList, true},
      {"5 receiving yards without a catch", kGameStats, [](StatLine& l) { l.ReceivingYards = 5; },
       &StatSheetLists::ReceiversList, true},
      {"no yards and no catch", kGameStats, [](StatLine& l) { l.TimesTargeted = 3; },
       &StatSheetLists::ReceiversList, false},
      {"a drop only", kGameStats, [](StatLine& l) { l.Drops = 1; }, &StatSheetLists::ReceiversList, true},
      {"100 carries in one game", kGameStats, [](StatLine& l) { l.RushAttempts = 100; },
       &StatSheetLists::RushersList, false},
      {"a lost-yardage runner", kGameStats,
       [](StatLine& l) {
         // The carry puts him on the list; negative yards do not take him off.
         l.RushAttempts = 1;
         l.RushYards = -3;
       },
       &StatSheetLists::RushersList, true},
      {"kick-return yards without a return", kGameStats, [](StatLine& l) { l.KickReturnYards = 12; },
       &StatSheetLists::KickReturnersList, true},
      {"21 punt returns in one game", kGameStats, [](StatLine& l) { l.PuntReturns = 21; },
       &StatSheetLists::PuntReturnersList, false},
      {"a sack only makes a tackler", kGameStats, [](StatLine& l) { l.Sacks = 1; },
       &StatSheetLists::TacklersList, true},
      {"51 tackles in one game", kGameStats, [](StatLine& l) { l.Tackles = 51; },
       &StatSheetLists::TacklersList, false},
      {"return yards without an interception", kGameStats, [](StatLine& l) { l.InterceptionYards = 4; },
       &StatSheetLists::InterceptorsList, true},
      {"16 fumbles in one game", kGameStats, [](StatLine& l) { l.Fumbles = 16; },
       &StatSheetLists::FumblersList, false},
      {"16 fumbles in a season", kSeasonStats, [](StatLine& l) { l.Fumbles = 16; },
       &StatSheetLists::FumblersList, true},
      {"100 pass attempts in one game", kGameStats, [](StatLine& l) { l.PassAttempts = 100; },
       &StatSheetLists::PassersList, false},
      {"2000 pass attempts in a season", kSeasonStats, [](StatLine& l) { l.PassAttempts = 2000; },
       &StatSheetLists::PassersList, true},
  };
  for (const Case& c : cases) {
    // A new session per row leaves a single player, so an empty list means that he was refused.
    Session fresh;
    test::AddPlayer(fresh, 1, 1, kTeam, "A", "A");
    c.line(fresh.slots.SlotStats[static_cast<size_t>(c.set)][1][1]);
    const StatSheetLists lists = BuildStatSheetLists(fresh, 1, kTeam, c.set);
    EXPECT_EQ(!(lists.*c.list).empty(), c.listed) << c.what;
  }
}

TEST_F(ListFixture, OnlyPlayersOfTheTeamAreTaken) {
  Player(1).RushAttempts = 3;
  // He sits on the same side with more carries, and would head the list if the team number were
  // not compared.
  test::AddPlayer(s, 1, 2, kTeam + 1, "Other", "Other").RushAttempts = 9;
  EXPECT_EQ(Build().RushersList, (std::vector<int>{1}));
}

TEST_F(ListFixture, KickReturnerWithYardsButNoReturnSortsLastAmongPositiveAverages) {
  Player(1).KickReturnYards = 30;  // no counted return: average 0
  Player(2).KickReturns = 2;
  Player(2).KickReturnYards = 40;
  Player(3).KickReturns = 1;
  Player(3).KickReturnYards = 25;
  // The order follows the average: 25 / 1 = 25, then 40 / 2 = 20, then player 1, whose 30 yards
  // have no return to divide by.
  EXPECT_EQ(Build().KickReturnersList, (std::vector<int>{3, 2, 1}));
}

TEST_F(ListFixture, PassersAreOrderedByRating) {
  StatLine& weak = Player(1);
  weak.PassAttempts = 20;
  weak.Completions = 8;
  weak.PassYards = 90;
  weak.PassInterceptions = 2;
  StatLine& strong = Player(2);
  strong.PassAttempts = 10;
  strong.Completions = 8;
  strong.PassYards = 120;
  strong.PassTouchdowns = 1;
  // Ordered by rating, not by attempts: player 2 reaches 150.0 on 10 passes, player 1 about 14.6
  // on 20.
  EXPECT_EQ(Build().PassersList, (std::vector<int>{2, 1}));
}

TEST_F(ListFixture, BlockingAndPenaltyListsComeFromTheSetsBreakdownLine) {
  // Called just to place the two players on the team; their statistics lines stay as they are.
  for (int p = 1; p <= 2; ++p) Player(p, kSeasonStats);
  // SlotPassAnalysis serves the season and SlotGamePassAnalysis the single game. The two get
  // different figures, so a list built from the wrong one would show.
  s.slots.SlotPassAnalysis[1][1].SacksAllowed = 2;
  s.slots.SlotPassAnalysis[1][2].BigHoles = 4;
  s.slots.SlotPassAnalysis[1][1].PlayerPenalties = 3;
  s.slots.SlotGamePassAnalysis[1][1].BigHoles = 1;
  s.slots.SlotGamePassAnalysis[1][2].PlayerPenalties = 200;  // beyond one game's bound
  const StatSheetLists season = Build(kSeasonStats);
  // Sacks allowed alone are enough to list player 1, behind player 2 with his big holes.
  EXPECT_EQ(season.BlockingPlayers, (std::vector<int>{2, 1}));
  EXPECT_EQ(season.PenalizedPlayers, (std::vector<int>{1}));
  const StatSheetLists game = Build(kGameStats);
  // Player 2 has nothing but penalties in this game, so he is no blocker here.
  EXPECT_EQ(game.BlockingPlayers, (std::vector<int>{1}));
  EXPECT_TRUE(game.PenalizedPlayers.empty());
  // The real-life set has no breakdown line: neither list is built.
  const StatSheetLists real = Build(kRealStats);
  EXPECT_TRUE(real.BlockingPlayers.empty());
  EXPECT_TRUE(real.PenalizedPlayers.empty());
}

TEST_F(ListFixture, BuildingTheListsFillsTheTeamTotals) {
  Player(1).Tackles = 4;
  Player(2).Tackles = 3;
  // Run for its effect on the session: the 4 and 3 tackles are added up under the side's index,
  // and the lists are dropped.
  Build();
  EXPECT_EQ(s.game.TeamTackles[1], 7);
}

// ---- Team totals ---------------------------------------------------------------------------

TEST_F(ListFixture, CorruptOneGameLineCountsForNothingButASeasonLineDoes) {
  for (int set : {kGameStats, kSeasonStats}) {
    Session fresh;
    StatLine& line = test::AddPlayer(fresh, 1, 1, kTeam, "A", "A");
    StatLine& season = fresh.slots.SlotStats[kSeasonStats][1][1];
    // AddPlayer returns the one-game line, so the season line is fetched separately and the loop
    // fills the one under test.
    StatLine& used = set == kGameStats ? line : season;
    // Eleven fumbles disqualify a one-game line as a whole, so its 3 tackles are lost with them.
    // In the season set both figures count.
    used.Fumbles = 11;
    used.Tackles = 3;
    LoadTeamTotals(fresh, 1, kTeam, set);
    EXPECT_EQ(fresh.game.TeamFumbles[1], set == kGameStats ? 0 : 11) << set;
    EXPECT_EQ(fresh.game.TeamTackles[1], set == kGameStats ? 0 : 3) << set;
  }
}

TEST_F(ListFixture, CorruptLongestPlaysLeaveThePlayerOutOfEverySet) {
  struct Case {
    const char* what;
    std::function<void(StatLine&)> line;
  };
  const Case cases[] = {
      {"longest run 100", [](StatLine& l) { l.RushLong = 100; }},
      {"longest pass 100", [](StatLine& l) { l.PassLong = 100; }},
      {"longest reception 100", [](StatLine& l) { l.ReceivingLong = 100; }},
      {"longest punt return 110", [](StatLine& l) { l.PuntReturnLong = 110; }},
      {"longest kick return 110", [](StatLine& l) { l.KickReturnLong = 110; }},
      {"longest punt 100", [](StatLine& l) { l.PuntLong = 100; }},
      {"longest field goal 100", [](StatLine& l) { l.FieldGoalLong = 100; }},
  };
  for (const Case& c : cases) {
    Session fresh;
    test::AddPlayer(fresh, 1, 1, kTeam, "A", "A");
    StatLine& line = fresh.slots.SlotStats[kSeasonStats][1][1];
    // A harmless figure that would count if the line were accepted; a total of 0 shows that one
    // bad longest play drops the whole line.
    line.Tackles = 5;
    c.line(line);
    LoadTeamTotals(fresh, 1, kTeam, kSeasonStats);
    EXPECT_EQ(fresh.game.TeamTackles[1], 0) << c.what;
  }
}

TEST_F(ListFixture, GameCountersComeFromTheGameTheSeasonRecordOrThePlayers) {
  // Three sources get three different figures, so each total tells where it came from: 21 counted
  // in the game, 412 in the team's season record, and 200 + 150 from the players' real-life lines.
  s.game.TeamRushAttempts[1] = 21;  // what the play engine counted in this game
  s.slots.SlotTeams[1].OwnRushAttempts = 412;
  Player(1, kRealStats).RushAttempts = 200;
  Player(2, kRealStats).RushAttempts = 150;
  s.slots.SlotStats[kRealStats][1][2].RushLong = 44;
  s.slots.SlotStats[kRealStats][1][1].RushLong = 61;

  // The one-game load leaves the counter alone and has to run first, because the next load
  // overwrites the 21 in the same field.
  LoadTeamTotals(s, 1, kTeam, kGameStats);
  EXPECT_EQ(s.game.TeamRushAttempts[1], 21);
  LoadTeamTotals(s, 1, kTeam, kSeasonStats);
  EXPECT_EQ(s.game.TeamRushAttempts[1], 412);
  LoadTeamTotals(s, 1, kTeam, kRealStats);
  EXPECT_EQ(s.game.TeamRushAttempts[1], 350);
  // The longest run is the larger of 61 and 44, not their sum.
  EXPECT_EQ(s.game.TeamLongRun[1], 61);
  // Any other set changes nothing.
  LoadTeamTotals(s, 1, kTeam, 4);
  EXPECT_EQ(s.game.TeamRushAttempts[1], 350);
}

}  // namespace
}  // namespace huddle
