/*
 * Checks the play-by-play print: its fixed columns, the entries it skips, and where it stops. The
 * fixture holds a small log that each test prints through PrintPlayByPlay into a list of lines.
 * Printing also changes the log, since cut texts are written back into the game.
 */
#include <gtest/gtest.h>

#include "box_fixture.h"

namespace huddle {
namespace {

// All nine parameters are strings, so a swapped pair still compiles; their order has to match the
// members of PlayLogLine.
PlayLogLine LogLine(std::string down, std::string spot, std::string clock, std::string result,
                    std::string offense, std::string offenseCall, std::string defense,
                    std::string defenseCall, std::string score) {
  return PlayLogLine{down, spot, clock, result, offense, offenseCall, defense, defenseCall, score};
}

struct PlayByPlayFixture : ::testing::Test {
  Game game;
  void SetUp() override {
    // Entry 0 is a blank filler and plays start at 1, so the count of 4 is also the last index.
    // Entry 1 opens the game and is printed, while entry 3 with "Qtr" as its down is skipped.
    game.PlayLog = {
        PlayLogLine{}, LogLine("", "", "", "1st Quarter", "", "", "", "", ""),
        LogLine("1 10", "own35", "14:55", "Baker up the middle for 4", "I", "DIVE", "4-3", "BASIC", "0-0"),
        LogLine("Qtr", "", "", "2nd Quarter", "", "", "", "", ""),
        LogLine("3  2", "opp12", " 2:10", "Adams pass complete to Clarkson", "SG", "PASS SHORT RIGHT OUT",
                "NICKEL", "PASS ZONE DEEP HALVES", "  7-3  ")};
    game.PlayLogCount = 4;
    game.GameOver = "Y";
  }
  std::vector<std::string> Print() {
    return test::Written([&](ReportText& out) { PrintPlayByPlay(game, out); });
  }
};

TEST_F(PlayByPlayFixture, WritesEveryPlayInItsColumnsAndSkipsQuarterMarkers) {
  const std::vector<std::string> lines = Print();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Play-By-Play");
  EXPECT_EQ(lines[1], "");
  // The opening line: blank down and distance, the 60 blanks after the score column.
  EXPECT_EQ(lines[2],
            std::string(17, ' ') + "1st Quarter" + std::string(101 - 28, ' ') + std::string(60, ' '));
  const std::string& play = lines[3];
  EXPECT_EQ(test::Columns(play, 1, 5), "1 10 ");
  EXPECT_EQ(test::Columns(play, 6, 11), "own35 ");
  EXPECT_EQ(test::Columns(play, 12, 17), "14:55 ");
  // The column keeps 24 characters and a blank, so the 25th, the 4 of the gain, is lost.
  EXPECT_EQ(test::Columns(play, 18, 42), "Baker up the middle for  ");
  EXPECT_EQ(test::Columns(play, 43, 46), "I   ");
  EXPECT_EQ(test::Columns(play, 47, 67), "DIVE                 ");
  EXPECT_EQ(test::Columns(play, 68, 74), "4-3    ");
  EXPECT_EQ(test::Columns(play, 75, 95), "BASIC                ");
  EXPECT_EQ(play.substr(95), "0-0   ");
  const std::string& pass = lines[4];
  EXPECT_EQ(test::Columns(pass, 18, 42), "Adams pass complete to C ");
  EXPECT_EQ(test::Columns(pass, 47, 67), "PASS SHORT RIGHT OUT ");
  EXPECT_EQ(test::Columns(pass, 75, 95), "PASS ZONE DEEP HALVE ");
  // The score is trimmed before it is padded to six columns.
  EXPECT_EQ(pass.substr(95), "7-3   ");
  EXPECT_EQ(lines[5], "Game");
}

TEST_F(PlayByPlayFixture, ShortensTheTextsOfPrintedLinesInPlace) {
  Print();
  EXPECT_EQ(game.PlayLog[2].Description, "Baker up the middle for  ");  // 25 characters, 24 kept
  // This text has exactly 20 characters and is kept whole, but the stored copy gains the
  // separating blank.
  EXPECT_EQ(game.PlayLog[4].OffenseCallText, "PASS SHORT RIGHT OUT ");
  EXPECT_EQ(game.PlayLog[4].DefenseCallText, "PASS ZONE DEEP HALVE ");
  EXPECT_EQ(game.PlayLog[3].Description, "2nd Quarter");  // a skipped marker is left as it was
}

TEST_F(PlayByPlayFixture, AGameInProgressEndsWithoutTheGameLine) {
  game.GameOver = "N";
  EXPECT_EQ(Print().back().substr(0, 3), "3  ");
}

TEST_F(PlayByPlayFixture, ANegativeClockStopsTheOutputAtOnce) {
  // The entry with this clock is not printed itself, and "Game" stays out although GameOver is
  // still "Y".
  game.PlayLog[4].Clock = "-1:00";
  const std::vector<std::string> lines = Print();
  ASSERT_EQ(lines.size(), 4u);  // heading, empty line, the opening and the first play; no "Game"
  EXPECT_EQ(lines.back().substr(0, 4), "1 10");
}

}  // namespace
}  // namespace huddle
