// Game by game: a team's games from "SCORES", one player's line from each game's box file, and the
// texts of the game-log lines.

#include "stats/game_lines.h"

#include <gtest/gtest.h>

#include "boxscore/box_file.h"
#include "boxscore/box_fixture.h"
#include "boxscore/box_text_file.h"
#include "common/file_replace.h"
#include "common/record_io.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

using test::kHomeTeam;
using test::kVisitorTeam;

// The pair of records of one game: the visitor's view, then the home team's.
void AppendGame(const std::filesystem::path& folder, int visitor, int home, int boxFormat) {
  for (int side = 1; side <= 2; ++side) {
    ScoreRecord r;
    r.ScoreTeam = static_cast<uint8_t>(side == 1 ? visitor : home);
    r.ScoreOpponent = static_cast<uint8_t>(side == 1 ? home : visitor);
    r.ScoreHomeTeam = static_cast<uint8_t>(home);
    r.ScoreSide = static_cast<uint8_t>(side);
    r.ScoreBoxFormat = static_cast<uint8_t>(boxFormat);
    AppendScoreRecord(folder, r);
  }
}

// An older-layout file (60,000 bytes) with one game line on each side.
void WriteOldBox(const std::filesystem::path& file, int player, const StatLine& visitor,
                 const StatLine& home) {
  std::vector<uint8_t> bytes(60000, 0);
  auto put = [&](int record, const StatLine& line) {
    const std::vector<uint8_t> packed = PackRecord(line);
    std::copy(packed.begin(), packed.end(), bytes.begin() + static_cast<long>((record - 1) * 100));
  };
  put(300 + player, visitor);
  put(375 + player, home);
  ReplaceFile(file, bytes);
}

TEST(GameLines, TwoRecordsPerGame) {
  const std::vector<std::pair<int, int>> cases = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {51, 26}};
  for (const auto& [record, game] : cases) EXPECT_EQ(ScoreGameNumber(record), game) << record;
}

TEST(GameLines, ATeamsGamesInFileOrderWithHomeAndFormat) {
  test::TempDir dir;
  AppendGame(dir.Path(), kVisitorTeam, 30, 3);
  AppendGame(dir.Path(), 31, 32, 3);
  AppendGame(dir.Path(), kVisitorTeam, kHomeTeam, 2);
  AppendGame(dir.Path(), kHomeTeam, kVisitorTeam, 1);
  const std::vector<ScoreRecord> scores = ReadScores(dir.Path());
  ASSERT_EQ(scores.size(), 8u);  // the last record is 38 bytes: 318 / 40 rounds to 8
  const std::vector<TeamGame> games = TeamGames(scores, kVisitorTeam);
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(games[0].GameNumber, 1);
  EXPECT_FALSE(games[0].Home);
  EXPECT_EQ(games[1].GameNumber, 3);
  EXPECT_EQ(games[1].BoxFormat, 2);
  EXPECT_EQ(games[2].GameNumber, 4);
  EXPECT_TRUE(games[2].Home);
  EXPECT_TRUE(TeamGames(ReadScores(dir.Path() / "none"), kVisitorTeam).empty());
}

// Game 3: Dallas (visitor) at Denver; player 2 of each side has a known rushing line.
class GameLineRead : public ::testing::Test {
 protected:
  void SetUp() override {
    Session s;
    test::BuildFixtureGame(s);
    s.game.GameOver = "Y";
    WriteBoxFile(s, dir / BoxFileName(3), {.Today = "10-01-2006"});
  }
  StatLine Line(int format, bool home, int player = 2) const {
    return TeamGameLine(dir.Path(), {3, home, format}, player);
  }
  test::TempDir dir;
};

TEST_F(GameLineRead, TheFormatByteChoosesThePlace) {
  // Current layout: the visitor's record 440 + p, the home team's 515 + p.
  EXPECT_EQ(Line(3, false).RushYards, 82);
  EXPECT_EQ(Line(3, true).RushYards, 104);
  EXPECT_EQ(Line(3, true, 3).ReceivingYards, 175);

  // Older layout: 300 + p and 375 + p.
  StatLine visitor;
  visitor.RushYards = 31;
  StatLine home;
  home.RushYards = 45;
  WriteOldBox(dir / BoxFileName(3), 2, visitor, home);
  EXPECT_EQ(Line(2, false).RushYards, 31);
  EXPECT_EQ(Line(2, true).RushYards, 45);

  // A text box score, a missing file and a place outside the roster read as zeros.
  EXPECT_EQ(Line(1, true).RushYards, 0);
  EXPECT_EQ(Line(0, false).RushYards, 0);
  EXPECT_EQ(TeamGameLine(dir.Path(), {4, true, 3}, 2).RushYards, 0);
  EXPECT_EQ(Line(2, true, 76).RushYards, 0);
}

TEST(GameLines, LineTextsByTab) {
  StatLine s;
  s.RushAttempts = 18;
  s.RushYards = 82;
  s.RushLong = 14;
  s.RushTouchdowns = 1;
  s.Receptions = 4;
  s.Drops = 1;
  s.ReceivingYards = 30;
  s.ReceivingLong = 12;
  s.PassAttempts = 30;
  s.Completions = 18;
  s.PassYards = 210;
  s.PassInterceptions = 1;
  s.PassTouchdowns = 1;
  s.TimesSacked = 2;
  s.Tackles = 9;
  s.Stuffs = 2;
  s.Sacks = 1;
  s.Interceptions = 1;
  s.PassesDefended = 3;
  struct Case {
    int tab;
    const char* game;
    const char* totals;
  };
  const std::vector<Case> cases = {
      {kRunLogTab, "  18   82   4.6  14   1", "  18   82   4.6  14   1"},
      {kRecLogTab, "   4   1   30   7.5  12   0", "   4   1   30   7.5  12   0"},
      {kPassLogTab, "  30  18  210  1   1   2  78.5", "  30  18  210  1   1   2  78.5"},
      {kDefLogTab, "   9     2     1     1     3", "   9     2     1     1     3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameLogLine(c.tab, s), c.game) << c.tab;
    EXPECT_EQ(GameLogTotals(c.tab, s), c.totals) << c.tab;
  }
  // The totals' columns are cut differently (a blank after the receptions, not after the
  // touchdown passes) but come to the same widths; a figure wider than its column pushes on.
  StatLine wide = s;
  wide.RushYards = 12345;
  EXPECT_EQ(GameLogLine(kRunLogTab, wide), "  1812345 685.8  14   1");
}

TEST(GameLines, NoAttemptsRateZero) {
  const std::string line = GameLogLine(kPassLogTab, StatLine{});
  EXPECT_EQ(line, "   0   0    0  0   0   0   0.0");
}

TEST_F(GameLineRead, TheLogHasALinePerGameFoundAndTheSeasonTotals) {
  AppendGame(dir.Path(), 31, 32, 3);
  AppendGame(dir.Path(), 31, 32, 3);
  AppendGame(dir.Path(), kVisitorTeam, kHomeTeam, 3);  // game 3
  StatLine season;
  season.RushAttempts = 200;
  season.RushYards = 1000;
  // Two games played, one found: the second row has no game.
  const GameLogLines log = BuildGameLogLines(dir.Path(), kHomeTeam, 2, 2, season, kRunLogTab);
  ASSERT_EQ(log.Games.size(), 2u);
  ASSERT_TRUE(log.Games[0].has_value());
  EXPECT_EQ(*log.Games[0], GameLogLine(kRunLogTab, Line(3, true)));
  EXPECT_FALSE(log.Games[1].has_value());
  // The totals are the season line, not the sum of the games.
  EXPECT_EQ(log.Totals, " 200 1000   5.0   0   0");

  // The draft's free agent: empty game rows, his season totals.
  const GameLogLines agent = BuildGameLogLines(dir.Path(), kHomeTeam, 2, 76, season, kRunLogTab);
  EXPECT_FALSE(agent.Games[0].has_value());
  EXPECT_EQ(agent.Totals, log.Totals);
  EXPECT_TRUE(BuildGameLogLines(dir.Path(), kHomeTeam, 0, 2, season, kRunLogTab).Games.empty());
}

}  // namespace
}  // namespace huddle
