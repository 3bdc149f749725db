/*
 * Checks the box score that prints both teams next to each other, the visitor from column 1 and
 * the home team from column 45. BuildFixtureGame fills a session with a known game, the tests
 * alter single lines of it, and PrintSideBySideBox turns it into text. Some tests look at one
 * table through Rows, and the last one compares the whole page. Blanks count everywhere, since a
 * side with fewer rows is still padded or moved to the second half.
 */
#include <gtest/gtest.h>

#include "box_fixture.h"

namespace huddle {
namespace {

using test::Columns;

struct SideBySideFixture : ::testing::Test {
  Session s;
  void SetUp() override { test::BuildFixtureGame(s); }
  std::vector<std::string> Print() {
    return test::Written([&](ReportText& out) { PrintSideBySideBox(s, out); });
  }
  // The rows under the heading line of `title`, up to the next empty line.
  std::vector<std::string> Rows(const std::string& title) {
    // The title has to stand in both halves, at column 1 and again at column 45, so a row that
    // merely begins with the same word is not taken for the heading.
    return test::RowsUnder(Print(), [&](const std::string& line) {
      return line.substr(0, title.size()) == title && Columns(line, 45, 44 + title.size()) == title;
    });
  }
};

TEST_F(SideBySideFixture, OpeningAndTeamLine) {
  const auto lines = Print();
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  // 12 blanks, the 10 characters of "< Dallas >" and 35 blanks put the home name at column 58, the
  // 14th column of its half.
  EXPECT_EQ(lines[2], std::string(12, ' ') + "< Dallas >" + std::string(35, ' ') + "< Denver >");
  // As a team report the page opens with one empty line instead of two, so the team line moves up
  // to index 1.
  s.reports.ReportKind = "TEAMREPORT";
  EXPECT_EQ(Print()[1].substr(0, 14), std::string(12, ' ') + "< ");
}

TEST_F(SideBySideFixture, PassingRowsOfTheFixture) {
  const auto lines = Print();
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4],
            "Passing    Att Cmp Yds Sk 25 In Td  Rate    Passing     Att Cmp Yds Sk 25 In Td  Rate");
  // Adams: 30-18-210, sacked twice, two of 25+, one interception, one touchdown.
  EXPECT_EQ(lines[5],
            "Adams       30  18 210  2  2  1  1  78.5    Fox          22  14 175  1  1  0  2 118.6");
}

TEST_F(SideBySideFixture, RushingHasATeamRowUnderEachSide) {
  const auto rows = Rows("Rushing");
  // Dallas has two rushers and a team row, Denver one rusher and a team row; the longer side sets
  // the count of three.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "Baker       18  82  4.6  4  2 14  1" + std::string(9, ' ') +
                         "Grant        25 104  4.2  6  3 22  1");
  // Dallas's second rusher beside Denver's team row, then Dallas's team row alone.
  EXPECT_EQ(rows[1],
            "Adams        2   6  3.0  0  0  5  0" + std::string(9 + 12, ' ') + " 25 104  4.2  0  0  0  0");
  // The team row adds the two rushers: 18 + 2 carries and 82 + 6 yards are 20 and 88, an average
  // of 4.4.
  EXPECT_EQ(rows[2], std::string(11, ' ') + " 20  88  4.4  0  0  0  0" + std::string(9, ' '));
}

TEST_F(SideBySideFixture, SortsAndCutsTable) {
  // Passers with 10, 20, 20 attempts in slots a, b, c: b, c, a.
  Session three;
  test::BuildFixtureGame(three);
  for (int p = 6; p <= 8; ++p) test::AddPlayer(three, 1, p, test::kVisitorTeam, "Q" + std::to_string(p), "Q");
  // Clears the line of Adams, the fixture's own passer, so that the three added players fill the
  // table alone.
  test::GameLine(three, 1, 1) = StatLine{};
  test::GameLine(three, 1, 6).PassAttempts = 10;
  test::GameLine(three, 1, 7).PassAttempts = 20;
  test::GameLine(three, 1, 8).PassAttempts = 20;
  const auto lines = test::Written([&](ReportText& out) { PrintSideBySideBox(three, out); });
  // Q7 and Q8 are level at 20 attempts and stay in slot order.
  EXPECT_EQ(lines[5].substr(0, 2), "Q7");
  EXPECT_EQ(lines[6].substr(0, 2), "Q8");
  EXPECT_EQ(lines[7].substr(0, 2), "Q6");
  // The home side has one passer: rows 2 and 3 stop after the move to column 45.
  EXPECT_EQ(lines[6].size(), 44u);
  EXPECT_EQ(lines[7].size(), 44u);
  EXPECT_EQ(lines[8], "");
}

TEST_F(SideBySideFixture, KickerShowsMadeOfTriedAndPoints) {
  StatLine& dunn = test::GameLine(s, 1, 4);
  dunn.FieldGoalAttempts = 3;
  dunn.FieldGoalsMade = 2;
  dunn.ExtraPointAttempts = 1;
  dunn.ExtraPointsMade = 1;
  const auto rows = Rows("Kicking");
  ASSERT_EQ(rows.size(), 1u);
  // Two field goals and one extra point make 2 x 3 + 1 = 7 points. Denver has no kicker, so the
  // row ends in blanks at column 44.
  EXPECT_EQ(rows[0], "Dunn           2-3  38  1-1    7" + std::string(12, ' '));
}

TEST_F(SideBySideFixture, SackedQuarterbackWithoutAttemptsHasRatingZero) {
  Session sacked;
  test::BuildFixtureGame(sacked);
  StatLine& line = test::GameLine(sacked, 2, 1);
  line = StatLine{};
  // Being sacked is enough to be listed as a passer. With no attempts to divide by, the rating
  // prints as 0.0.
  line.TimesSacked = 2;
  const auto lines = test::Written([&](ReportText& out) { PrintSideBySideBox(sacked, out); });
  EXPECT_EQ(lines[5].substr(44), "Fox           0   0   0  2  0  0  0   0.0");
}

TEST_F(SideBySideFixture, LongNamesAreCutToElevenAndLongNumbersToTheirLastDigits) {
  const auto rows = Rows("Receiving");
  ASSERT_GE(rows.size(), 1u);
  // Eleven characters of the name and the blank before the next column.
  EXPECT_EQ(rows[0].substr(0, 12), "Clarkson-Sm ");
  test::GameLine(s, 1, 3).ReceivingYards = 1180;  // four columns hold "1180" whole; 11800 loses a digit
  EXPECT_EQ(Columns(Rows("Receiving")[0], 18, 21), "1180");
  // Rows prints the page again on each call, so a figure changed between two calls shows up in the
  // second.
  test::GameLine(s, 1, 3).ReceivingYards = 11800;
  EXPECT_EQ(Columns(Rows("Receiving")[0], 18, 21), "1800");
}

TEST_F(SideBySideFixture, DefenseSortsByItsWeightedFigure) {
  const auto rows = Rows("Defense");
  ASSERT_EQ(rows.size(), 1u);
  // One defender a side gives one shared row. Evans's half is padded to 44 columns so that Irwin
  // starts at column 45.
  EXPECT_EQ(rows[0], "Evans        9  1   0   2   1  0   0-0      Irwin        11  2   2   0   0  1  1-25");
}

TEST_F(SideBySideFixture, FixtureGame) {
  // An empty line closes each table but the last, which is what Rows relies on to find its end. A
  // heading is printed for both sides even if one has no rows, as with Denver's fumbles. Averages
  // are rounded to one decimal: 180 yards on 14 catches print as 12.9.
  const std::vector<std::string> expected{
      "",
      "",
      "            < Dallas >                                   < Denver >",
      "",
      "Passing    Att Cmp Yds Sk 25 In Td  Rate    Passing     Att Cmp Yds Sk 25 In Td  Rate",
      "Adams       30  18 210  2  2  1  1  78.5    Fox          22  14 175  1  1  0  2 118.6",
      "",
      "Rushing    Att Yds  Ave FD 10 Lg TD         Rushing     Att Yds  Ave FD 10 Lg TD",
      "Baker       18  82  4.6  4  2 14  1         Grant        25 104  4.2  6  3 22  1",
      "Adams        2   6  3.0  0  0  5  0                      25 104  4.2  0  0  0  0",
      "            20  88  4.4  0  0  0  0         ",
      "",
      "Receiving   No Dp Yds  Ave FD 25 Lg TD      Receiving    No Dp Yds  Ave FD 25 Lg TD",
      "Clarkson-Sm 14  1 180 12.9  8  2 31  1      Hill         14  0 175 12.5  7  1 40  2",
      "Baker        4  0  30  7.5  1  0 12  0      ",
      "",
      "Fumbles       No Rec TD                     Fumbles        No Rec TD",
      "Adams          1   0  0                     ",
      "Evans          0   1  0                     ",
      "",
      "Kick Returns  No Yds  Ave  Lg TD            Kick Returns   No Yds  Ave  Lg TD",
      "Baker          4  88 22.0  31  0            Grant           3  61 20.3  25  0",
      "",
      "Punt Returns  No Fc Yds  Ave  Lg TD         Punt Returns   No Fc Yds  Ave  Lg TD",
      "Clarkson-Sm    2  0  15  7.5  11  0         Hill            1  0   4  4.0   4  0",
      "",
      "Kicking         Fg  Lg   Xp  Pts            Kicking          Fg  Lg   Xp  Pts",
      "Dunn           1-2  38  2-2    5            ",
      "",
      "Punting       No Yds  Ave Tb 20 Bk Lg       Punting        No Yds  Ave Tb 20 Bk Lg",
      "Dunn           4 170 42.5  0  1  0 52       ",
      "",
      "Defense    Tkl Sk Def Stf Hur FF   INT      Defense     Tkl Sk Def Stf Hur FF   INT",
      "Evans        9  1   0   2   1  0   0-0      Irwin        11  2   2   0   0  1  1-25",
  };
  EXPECT_EQ(Print(), expected);
  // The print has to leave the game on its one-game statistics.
  EXPECT_EQ(s.game.StatSet, kGameStats);
}

}  // namespace
}  // namespace huddle
