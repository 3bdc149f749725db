// The playoff bracket without its window: seeding, pairing, the button captions and a bracket game
// played between two computer coaches of the demo league.

#include "season/playoff_bracket.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "common/record_io.h"
#include "common/session.h"
#include "league/small_files.h"
#include "support/demo_league_copy.h"

namespace huddle {
namespace {

// The team of seed position s in these tests.
constexpr int Team(int seed) {
  // Teams become 101 to 116, so a seed position stored by mistake in place of a team cannot pass
  // for one.
  return 100 + seed;
}

// The first bracket owns seed positions 1 to 8 and the second 9 to 16. Seeded(3, 2) fills 1, 2, 3,
// 9 and 10.
PlayoffRecord Seeded(int firstBracket, int secondBracket) {
  PlayoffRecord b;
  for (int s = 1; s <= firstBracket; ++s) b.PlayoffSeeds[static_cast<size_t>(s)] = Team(s);
  for (int s = 9; s < 9 + secondBracket; ++s) b.PlayoffSeeds[static_cast<size_t>(s)] = Team(s);
  return b;
}

// "game:home-road" entries by seed position (0: no team), as the pairing table lists them.
std::map<int, std::pair<int, int>> Parse(const std::string& text) {
  std::map<int, std::pair<int, int>> games;
  std::istringstream in(text);
  std::string entry;
  while (in >> entry) {
    int game = 0, home = 0, road = 0;
    char colon = 0, dash = 0;
    std::istringstream e(entry);
    // The separators are read into characters and dropped: "15:1-0" gives game 15 with seed 1 at
    // home and nobody on the road.
    e >> game >> colon >> home >> dash >> road;
    games[game] = {home, road};
  }
  return games;
}

TEST(PlayoffPairings, FollowTheTableForOneToEightTeamsPerBracket) {
  // With five teams only seeds 4 and 5 play at once, in game 2. Seed 1 waits in game 9 for their
  // winner, and seeds 2 and 3 meet in game 10.
  const struct {
    int teams;
    const char* first;
    const char* second;
  } rows[] = {
      {1, "15:1-0", "15:0-9"},
      {2, "13:1-2", "14:9-10"},
      {3, "13:1-0 9:2-3", "14:9-0 11:10-11"},
      {4, "9:1-4 10:2-3", "11:9-12 12:10-11"},
      {5, "9:1-0 2:4-5 10:2-3", "11:9-0 6:12-13 12:10-11"},
      {6, "9:1-0 2:3-6 10:2-0 3:4-5", "11:9-0 6:11-14 12:10-0 7:12-13"},
      {7, "9:1-0 2:2-7 3:4-5 4:3-6", "11:9-0 6:10-15 7:12-13 8:11-14"},
      {8, "1:1-8 2:4-5 3:2-7 4:3-6", "5:9-16 6:12-13 7:10-15 8:11-14"},
  };
  for (const auto& row : rows) {
    // Each row is tried with the larger field in either bracket, as the two use different game
    // numbers.
    for (const bool firstBracket : {true, false}) {
      // The bracket under test has `teams`, the other one team (or two, to keep game 15 clear).
      const int other = row.teams == 1 ? 1 : 2;
      // A lone team goes straight to its half of game 15, at home from bracket 1 and on the road
      // from bracket 2. That is why the other bracket has two teams unless the row itself has one.
      PlayoffRecord b = firstBracket ? Seeded(row.teams, other) : Seeded(other, row.teams);
      // Pairings replace what an earlier pairing left.
      b.PlayoffHome[5] = 77;
      ASSERT_EQ(SetPairings(b), "") << row.teams;
      std::map<int, std::pair<int, int>> expected = Parse(firstBracket ? row.first : row.second);
      const std::map<int, std::pair<int, int>> otherGames =
          Parse(other == 1 ? (firstBracket ? "15:0-9" : "15:1-0") : (firstBracket ? "14:9-10" : "13:1-2"));
      // Both brackets may share a game, so only real teams are copied in. With one team each,
      // "15:1-0" and "15:0-9" merge to seed 1 at home against seed 9; a plain assignment would
      // wipe out one half.
      for (const auto& [game, teams] : otherGames) {
        auto& slot = expected[game];
        if (teams.first != 0) slot.first = teams.first;
        if (teams.second != 0) slot.second = teams.second;
      }
      // All games are checked, also those missing from the table, which must be empty. This is how
      // the 77 left in game 5 is noticed.
      for (int game = 1; game <= kPlayoffGames; ++game) {
        const auto it = expected.find(game);
        const int home = it == expected.end() || it->second.first == 0 ? 0 : Team(it->second.first);
        const int road = it == expected.end() || it->second.second == 0 ? 0 : Team(it->second.second);
        EXPECT_EQ(b.PlayoffHome[static_cast<size_t>(game)], home)
            << row.teams << " teams in bracket " << (firstBracket ? 1 : 2) << ", game " << game;
        EXPECT_EQ(b.PlayoffVisitor[static_cast<size_t>(game)], road)
            << row.teams << " teams in bracket " << (firstBracket ? 1 : 2) << ", game " << game;
      }
    }
  }
}

TEST(PlayoffPairings, RefusalsChangeNothing) {
  PlayoffRecord started = Seeded(2, 2);
  ASSERT_EQ(SetPairings(started), "");
  // One recorded winner is enough to count as started.
  started.PlayoffWinner[13] = Team(1);
  PlayoffRecord oneBracket = Seeded(3, 0);
  PlayoffRecord twice = Seeded(2, 2);
  // The repeated team stands in the other bracket, so the check has to look across both.
  twice.PlayoffSeeds[10] = Team(2);
  const struct {
    // A reference, so that the call works on the bracket set up above and not on a copy.
    PlayoffRecord& bracket;
    const char* refusal;
  } rows[] = {
      {started, "The playoffs have already started!"},
      {oneBracket, "Both brackets must have at least one team!"},
      {twice, "A team may only be seeded once!"},
  };
  for (const auto& row : rows) {
    // The packed bytes cover the whole stored record, so a refusal that had changed some pairing
    // first would show up.
    const std::vector<uint8_t> before = PackRecord(row.bracket);
    EXPECT_EQ(SetPairings(row.bracket), row.refusal);
    EXPECT_EQ(PackRecord(row.bracket), before) << row.refusal;
  }
}

TEST(PlayoffSeeding, HigherSeedFirstInEachBracket) {
  PlayoffRecord b;
  EXPECT_TRUE(SeedChoiceAllowed(b, 1));
  EXPECT_TRUE(SeedChoiceAllowed(b, 9));  // with bracket 1 empty
  EXPECT_FALSE(SeedChoiceAllowed(b, 2));
  EXPECT_FALSE(SeedChoiceAllowed(b, 10));
  b.PlayoffSeeds[1] = Team(1);
  EXPECT_TRUE(SeedChoiceAllowed(b, 2));
  EXPECT_FALSE(SeedChoiceAllowed(b, 3));  // seed 3 before seed 2
  b.PlayoffSeeds[8] = Team(8);
  EXPECT_TRUE(SeedChoiceAllowed(b, 9));
  // Seed 8 is filled, but it belongs to the first bracket. Position 10 depends on 9, which is
  // still empty.
  EXPECT_FALSE(SeedChoiceAllowed(b, 10));
}

TEST(PlayoffTeamList, CitiesInNameOrder) {
  CityNameList cities;
  cities[3] = "Chicago";
  cities[1] = "Green Bay";
  cities[50] = "Boston";
  cities[7] = "Chicago";
  // The exchange sort does not keep equal names in location order.
  EXPECT_EQ(PlayoffTeamList(cities), (std::vector<int>{50, 7, 3, 1}));
}

class PlayoffButtons : public ::testing::Test {
 protected:
  PlayoffButtons() {
    // The names sit at the team numbers 101 to 116, so "City5" in a caption means seed 5.
    for (int s = 1; s <= kPlayoffSeeds; ++s) cities[static_cast<size_t>(Team(s))] = "City" + std::to_string(s);
  }
  CityNameList cities;
};

TEST_F(PlayoffButtons, TopSeedsOnlyMeetInTheChampionship) {
  PlayoffRecord b = Seeded(1, 1);
  ASSERT_EQ(SetPairings(b), "");
  const auto buttons = DisplayGames(b, cities);
  for (int game = 1; game <= 14; ++game) {
    EXPECT_FALSE(buttons[static_cast<size_t>(game)].Enabled) << game;
    EXPECT_EQ(buttons[static_cast<size_t>(game)].Caption, "No Game") << game;
  }
  EXPECT_TRUE(buttons[15].Enabled);
  // The visitor comes first and the home team after the "@".
  EXPECT_EQ(buttons[15].Caption, "City9 @ City1");
}

TEST_F(PlayoffButtons, FiveTeamsPlayOneFirstRoundGame) {
  PlayoffRecord b = Seeded(5, 1);
  ASSERT_EQ(SetPairings(b), "");
  const auto buttons = DisplayGames(b, cities);
  for (int game = 1; game <= 8; ++game) EXPECT_EQ(buttons[static_cast<size_t>(game)].Enabled, game == 2) << game;
  EXPECT_EQ(buttons[2].Caption, "City5 @ City4");
  // A game with one known team shows that team's name alone.
  EXPECT_EQ(buttons[9].Caption, "City1");  // waits for game 2's winner
  EXPECT_EQ(buttons[10].Caption, "City3 @ City2");
}

TEST_F(PlayoffButtons, PlayedGameShowsBothScoresAndBetterSeedIsAtHome) {
  // Longer than the 12 characters a caption has room for, so it appears as "San Francisc".
  cities[static_cast<size_t>(Team(4))] = "San Francisco Bay";
  PlayoffRecord b = Seeded(8, 1);
  ASSERT_EQ(SetPairings(b), "");
  b.PlayoffVisitorScore[2] = 21;
  b.PlayoffHomeScore[2] = 14;
  b.PlayoffWinner[2] = Team(5);
  // A later round filled the wrong way round: seed 4 at home against seed 1.
  b.PlayoffHome[9] = Team(4);
  b.PlayoffVisitor[9] = Team(1);
  const auto buttons = DisplayGames(b, cities);
  EXPECT_EQ(buttons[2].Caption, "City5 21 San Francisc 14");
  // DisplayGames does more than write captions: it turns the pairing round in the bracket itself,
  // so that seed 1 is at home and seed 4 visits. Code that calls it must expect the record to
  // change.
  EXPECT_EQ(b.PlayoffHome[9], Team(1));
  EXPECT_EQ(b.PlayoffVisitor[9], Team(4));
  EXPECT_EQ(buttons[9].Caption, "San Francisc @ City1");
  EXPECT_EQ(PlayoffGameRefusal(b, 2), "This game has been played!");
  // The pairings put no team in game 13 here, and the refusal is the one-team text all the same.
  // An empty text, as for game 1, means the game may be played.
  EXPECT_EQ(PlayoffGameRefusal(b, 13), "Only one team is listed for this game!");
  EXPECT_EQ(PlayoffGameRefusal(b, 1), "");
}

TEST(PlayoffClear, EverySeedAndGameClearedTheOptionKept) {
  PlayoffRecord b = Seeded(8, 8);
  ASSERT_EQ(SetPairings(b), "");
  b.PlayoffWinner[1] = Team(1);
  b.PlayoffHomeScore[1] = 3;
  b.PlayoffUpdateStats = 1;
  ClearPlayoffs(b);
  // A fresh record with just the option set is the expected state, so any seed, score or winner
  // left over fails the comparison.
  PlayoffRecord expected;
  expected.PlayoffUpdateStats = 1;
  EXPECT_EQ(PackRecord(b), PackRecord(expected));
}

// ---- A bracket game between two computer coaches --------------------------------------------

class PlayoffGame : public test::DemoLeagueCopy {
 protected:
  PlayoffGame() { s.setup.ProgramSetup.ComputerGameSpeed = "INSTANT   "; }

  // Both coaches computer, as the preferences would choose them.
  PlayoffGameWindows ComputerCoaches() {
    // The preferences callback makes both sides computer coaches, and the window callback only
    // counts its calls. It captures the fixture, so the returned object must not outlive it.
    PlayoffGameWindows windows;
    windows.ShowGamePreferences = [](Session& session) { session.game.SideController = {"", "C", "C"}; };
    windows.ShowGameWindow = [this](Session&) { ++gameWindows; };
    return windows;
  }
  int gameWindows = 0;
};

TEST_F(PlayoffGame, ComputerCoachesPlayTheGameAndTheWinnerMovesOn) {
  ASSERT_GE(teams.size(), 4u);
  PlayoffRecord& b = s.league.PlayoffBracket;
  // Real teams of the demo league are needed here, since the game is actually played. Two seeds in
  // each bracket make game 13 seed 1 against seed 2.
  b.PlayoffSeeds[1] = static_cast<uint8_t>(teams[0]);
  b.PlayoffSeeds[2] = static_cast<uint8_t>(teams[1]);
  b.PlayoffSeeds[9] = static_cast<uint8_t>(teams[2]);
  b.PlayoffSeeds[10] = static_cast<uint8_t>(teams[3]);
  ASSERT_EQ(SetPairings(b), "");
  // Saved before the game because the result is read back from the file afterwards.
  SavePlayoffs(s.setup, s.league);

  PreparePlayoffGame(s, 13);
  // Side 1 is the visitor and side 2 the home team, the opposite of the order in which the seeds
  // are listed.
  EXPECT_EQ(s.game.GameTeams[1], teams[1]);  // the road team visits
  EXPECT_EQ(s.game.GameTeams[2], teams[0]);
  EXPECT_EQ(s.game.PlayoffGame, "Y");
  // Preparing the game makes the coach human. The preferences callback changes that later, inside
  // PlayPreparedPlayoffGame.
  EXPECT_EQ(s.game.SideController[1], "H");
  ASSERT_TRUE(PlayPreparedPlayoffGame(s, 13, ComputerCoaches()));
  EXPECT_EQ(gameWindows, 0);
  EXPECT_EQ(s.game.GameInProgress, "N");

  // Loading refills the session's league, and b refers to the bracket in it, so the checks below
  // see what was saved.
  LoadPlayoffs(s.setup, s.league);
  const int road = b.PlayoffVisitorScore[13];
  const int home = b.PlayoffHomeScore[13];
  EXPECT_GT(road + home, 0);
  // No tie has to be handled, as a playoff game must have a winner: unless home has more points,
  // the road team won.
  const int winner = home > road ? teams[0] : teams[1];
  EXPECT_EQ(b.PlayoffWinner[13], winner);
  // The winner of game 13 takes the home side of game 15, and a recorded winner also blocks a new
  // pairing, as the last check shows.
  EXPECT_EQ(b.PlayoffHome[15], winner);
  const auto buttons = DisplayGames(b, s.league.CityNames);
  EXPECT_EQ(buttons[13].Caption, s.league.CityNames[static_cast<size_t>(teams[1])].substr(0, 12) + " " +
                                     std::to_string(road) + " " +
                                     s.league.CityNames[static_cast<size_t>(teams[0])].substr(0, 12) + " " +
                                     std::to_string(home));
  EXPECT_EQ(SetPairings(b), "The playoffs have already started!");
}

TEST_F(PlayoffGame, HumanCoachGoesToTheGameWindow) {
  ASSERT_GE(teams.size(), 2u);
  PlayoffRecord& b = s.league.PlayoffBracket;
  b.PlayoffSeeds[1] = static_cast<uint8_t>(teams[0]);
  // One seed in each bracket leads straight to game 15.
  b.PlayoffSeeds[9] = static_cast<uint8_t>(teams[1]);
  ASSERT_EQ(SetPairings(b), "");
  SavePlayoffs(s.setup, s.league);
  PreparePlayoffGame(s, 15);
  PlayoffGameWindows windows = ComputerCoaches();
  // One human side is enough to send the game to the window. The call then returns false, and the
  // reloaded bracket has no winner, since nothing has been played yet.
  windows.ShowGamePreferences = [](Session& session) { session.game.SideController = {"", "H", "C"}; };
  EXPECT_FALSE(PlayPreparedPlayoffGame(s, 15, windows));
  EXPECT_EQ(gameWindows, 1);
  LoadPlayoffs(s.setup, s.league);
  EXPECT_EQ(b.PlayoffWinner[15], 0);
}

}  // namespace
}  // namespace huddle
