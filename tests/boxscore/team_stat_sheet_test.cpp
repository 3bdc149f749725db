/*
 * Checks the text PrintTeamStatSheet writes for one team, by whole lines or by the characters
 * between given columns, and the figure PasserRating returns. Most cases start from the fixture
 * game with side 2's roster emptied. The test adds players through Player, sets the game's own
 * team totals where a team row prints those, then prints the sheet and reads one section's rows.
 * Figures must be in place before printing, since each print reads the session as it stands. The
 * visitor's sheet is compared in full on the untouched fixture game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "box_fixture.h"
#include "league/player_value.h"

namespace huddle {
namespace {

using test::Columns;

// A side 2 roster of team kHomeTeam with no players; tests add their own.
struct SheetFixture : ::testing::Test {
  Session s;
  void SetUp() override {
    test::BuildFixtureGame(s);
    // With Team 0 the fixture's players drop off the sheet, while the game's own team totals stay
    // as the fixture left them.
    for (int p = 1; p <= 75; ++p) s.slots.SlotPlayers[2][static_cast<size_t>(p)].Team = 0;
  }
  // Puts a player at roster index p and returns his line in the chosen stat set, zeroed so that no
  // fixture figures remain in it. The reference points into the session, so tests fill it in
  // place; a second call for the same p wipes what was set.
  StatLine& Player(int p, const std::string& name, int set = kGameStats) {
    test::AddPlayer(s, 2, p, test::kHomeTeam, name, name);
    StatLine& line = s.slots.SlotStats[static_cast<size_t>(set)][2][static_cast<size_t>(p)];
    line = StatLine{};
    return line;
  }
  std::vector<std::string> Print(int set = kGameStats) {
    return test::Written([&](ReportText& out) { PrintTeamStatSheet(s, out, 2, test::kHomeTeam, set); });
  }
  // The lines after the line that begins with `heading`, up to the next empty line.
  std::vector<std::string> After(const std::string& heading, int set = kGameStats) {
    return test::RowsUnder(
        Print(set), [&](const std::string& line) { return line.substr(0, heading.size()) == heading; });
  }
};

TEST_F(SheetFixture, TitleAndRushingReceivingHeading) {
  const auto lines = Print();
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "2006 Denver Broncs");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "Rushing    Att  Yds  Ave 10  FD Lg TD  Receiving   Rec Dp  Yds  Ave 25  FD Lg TD");
  s.slots.SlotTeams[2].Nickname = "Denver";
  s.reports.ReportKind = "TEAMREPORT";
  EXPECT_EQ(Print()[0], "2006 Denver");
}

TEST_F(SheetFixture, FixtureRushingAndReceivingRows) {
  test::BuildFixtureGame(s);
  const auto rows = After("Rushing");
  ASSERT_EQ(rows.size(), 2u);
  // Grant's line, then the rushing team row beside Hill, the only receiver.
  EXPECT_EQ(rows[0], "L. Grant    25  104  4.2  3   6 22  1  Hill         14  0  175 12.5  1   7 40  2");
  // The team rows: carries and yards as the game counted them, the rest summed from the players.
  EXPECT_EQ(rows[1], std::string(11, ' ') + " 25  104  4.2  3   6 22  1" + std::string(13, ' ') +
                         "  14  0  175 12.5  1   7 40  2");
}

TEST_F(SheetFixture, TwoRushersAndFiveReceiversPutTheRushingTeamRowInRowThree) {
  Player(1, "Run1").RushAttempts = 5;
  Player(2, "Run2").RushAttempts = 4;
  // Catches fall from 7 for Rec3 to 3 for Rec7, so list order and roster order agree and Rec5
  // lands in the third row, beside the rushing team row.
  for (int p = 3; p <= 7; ++p) Player(p, "Rec" + std::to_string(p)).Receptions = static_cast<uint8_t>(10 - p);
  s.game.TeamRushAttempts[2] = 9;  // the game's own count of the team's carries
  const auto rows = After("Rushing");
  // Five receivers and their team row make six rows. The rushing half ends after two runners and
  // its own team row, so columns 1 to 39 are blank from the fourth row on.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(Columns(rows[2], 1, 11), std::string(11, ' '));
  EXPECT_EQ(Columns(rows[2], 12, 14), "  9");  // the team's carries
  EXPECT_EQ(Columns(rows[2], 40, 49), "Rec5      ");
  EXPECT_EQ(Columns(rows[3], 1, 39), std::string(39, ' '));
  EXPECT_EQ(Columns(rows[5], 51, 54), "  25");  // the receiving team row: 7 + 6 + 5 + 4 + 3 catches
}

TEST_F(SheetFixture, AReceiverWithDropsOnlyShowsBlanksUnderRec) {
  Player(1, "Hands").Drops = 2;
  const auto rows = After("Rushing");
  ASSERT_GE(rows.size(), 1u);
  // Rec fills columns 51 to 54 and Dp 55 to 57: no catches print as four blanks, not as a 0.
  EXPECT_EQ(Columns(rows[0], 51, 57), "      2");
}

TEST_F(SheetFixture, TeamPassingRowAndItsRating) {
  StatLine& qb = Player(1, "Passer");
  qb.PassAttempts = 20;
  qb.Completions = 20;
  qb.PassYards = 300;
  qb.PassTouchdowns = 4;
  // The team row takes these totals from the game, which still holds the fixture's, so they are
  // set to agree with the one passer. His 4 touchdowns are set on his line alone and still reach
  // the team row.
  s.game.TeamPassAttempts[2] = 20;
  s.game.TeamPassCompletions[2] = 20;
  s.game.TeamPassYards[2] = 300;
  s.game.TeamInterceptionsThrown[2] = 0;
  s.game.TeamTimesSacked[2] = 0;
  const auto rows = After("Passing");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], "Passer       20  20 100.0  300 15.0   0   0  0   0   0.0    0   4  20.0 158.3");
  EXPECT_EQ(rows[1],
            std::string(12, ' ') + " 20  20 100.0  300 15.0   0   0  0   0   0.0    0   4  20.0 158.3");
}

TEST_F(SheetFixture, ASeasonWithAThousandPassesHasNoTeamPassingRow) {
  s.slots.SlotTeams[2].OwnPassAttempts = 1000;
  Player(1, "Passer", kSeasonStats).PassAttempts = 1000;
  const auto lines = Print(kSeasonStats);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].substr(0, 7) != "Passing") continue;
    EXPECT_EQ(lines[i + 1].substr(0, 10), "Passer    ");
    EXPECT_EQ(lines[i + 2], std::string(12, ' '));    // the team row stays blank
    EXPECT_EQ(lines[i + 3].substr(0, 7), "Kicking");  // and no empty line follows
  }
}

TEST(PasserRating, TeamTotalsRating) {
  // The arguments are attempts, completions, yards, touchdowns and interceptions. Each of the
  // rating's four parts is capped at 2.375 and here all four reach the cap: 4 * 2.375 / 6 * 100 =
  // 158.33. The match with 158.3 holds because the function itself rounds to one decimal.
  EXPECT_DOUBLE_EQ(PasserRating(20, 20, 300, 4, 0), 158.3);
  // A published season line: 497 attempts, 336 completions, 4557 yards, 49 touchdowns and
  // 10 interceptions rate 121.1.
  EXPECT_DOUBLE_EQ(PasserRating(497, 336, 4557, 49, 10), 121.1);
  EXPECT_DOUBLE_EQ(PasserRating(0, 0, 0, 0, 0), 0.0);
  // Nothing completed and half the passes intercepted bring every part to zero or below; each is
  // floored at 0, so the rating does not go negative.
  EXPECT_DOUBLE_EQ(PasserRating(10, 0, 0, 0, 5), 0.0);
}

TEST_F(SheetFixture, KickersWithTooManyTriesInOneGameAreLeftOut) {
  StatLine& busy = Player(1, "Busy");
  busy.FieldGoalAttempts = 11;
  busy.ExtraPointAttempts = 10;
  StatLine& normal = Player(2, "Normal");
  normal.FieldGoalAttempts = 4;
  normal.FieldGoalsMade = 3;
  normal.FieldGoalAttempts40Plus = 2;
  normal.FieldGoalsMade40Plus = 1;
  normal.FieldGoalLong = 45;
  normal.ExtraPointAttempts = 2;
  normal.ExtraPointsMade = 2;
  const auto rows = After("Kicking");
  ASSERT_EQ(rows.size(), 1u);
  // Three of 4 field goals is 75.0 and one of 2 from 40 or more is 50.0; without a try from 50 the
  // percentage prints as 0.0. Points are 3 * 3 + 2 = 11.
  EXPECT_EQ(rows[0], "Normal         2   2 100.0    4   3  75.0   50.0   0.0   45    11");
}

TEST_F(SheetFixture, FumblesGridFillsColumnsDownwards) {
  for (int p = 1; p <= 13; ++p) Player(p, "F" + std::to_string(100 + p).substr(1)).Fumbles = 1;
  const auto rows = After("Fumbles");
  // Thirteen entries in five columns need three rows: F01 to F03 go down the first column, F04
  // starts the second, and F13 is alone in the fifth.
  ASSERT_EQ(rows.size(), 3u);
  // Names at columns 1, 15, 30, 45, 60; figures ending at columns 11, 26, 41, 56, 71.
  EXPECT_EQ(Columns(rows[0], 1, 11), "F01       1");
  EXPECT_EQ(Columns(rows[0], 15, 26), "F04        1");
  EXPECT_EQ(Columns(rows[0], 30, 41), "F07        1");
  EXPECT_EQ(Columns(rows[0], 45, 56), "F10        1");
  EXPECT_EQ(Columns(rows[0], 60, 71), "F13        1");
  EXPECT_EQ(Columns(rows[2], 1, 3), "F03");
  EXPECT_EQ(Columns(rows[2], 45, 47), "F12");
  // The last row has no fifth entry and is not padded for one, so it ends with F12's figure in
  // column 56.
  EXPECT_EQ(rows[2].size(), 56u);
}

TEST_F(SheetFixture, DefensiveListsRowsFollowTheLongestList) {
  for (int p = 1; p <= 7; ++p) Player(p, "H" + std::to_string(p)).Hurries = 1;
  Player(8, "Sacker").Sacks = 2;
  // Six lists stand side by side, so the row count is that of the longest, the seven hurries.
  // Below its one entry the Sacks list is filled with blanks, which keeps Hurries at column 14.
  const auto rows = After("Sacks        Hurries");
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(Columns(rows[0], 1, 11), "Sacker    2");
  EXPECT_EQ(Columns(rows[0], 14, 24), "H1        1");
  EXPECT_EQ(Columns(rows[6], 1, 13), std::string(13, ' '));
  EXPECT_EQ(Columns(rows[6], 14, 24), "H7        1");
}

TEST_F(SheetFixture, TacklesGridLeavesEntriesWithoutTacklesEmpty) {
  Player(1, "Tackler").Tackles = 12;
  Player(2, "Rusher").Hurries = 3;
  const auto rows = After("Tackles");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], "Tackler   12");
}

TEST_F(SheetFixture, InterceptionsAndTheirTeamRow) {
  StatLine& ball = Player(1, "Hawk");
  ball.Interceptions = 2;
  ball.InterceptionYards = 45;
  ball.InterceptionLong = 40;
  ball.InterceptionTouchdowns = 1;
  const auto rows = After("Ints");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], "Hawk       2  45 22.5  40  1");
  EXPECT_EQ(rows[1], "           2  45 22.5  40  1");
}

// Every word of the punt returns' heading ends in the column where the figure under it ends, in
// the team row (figures of several digits, so that a heading shifted by a column or two shows).
TEST_F(SheetFixture, PuntReturnHeadingWordsStandOverTheirFigures) {
  StatLine& back = Player(1, "Returner");
  back.PuntReturns = 11;
  back.FairCatches = 13;
  back.PuntReturnYards = 123;
  back.PuntReturnLong = 45;
  back.PuntReturnTouchdowns = 2;
  Game& g = s.game;
  g.TeamPuntReturns[2] = 11;
  g.TeamFairCatches[2] = 13;
  g.TeamPuntReturnYards[2] = 123;
  g.TeamLongPuntReturn[2] = 45;
  g.TeamPuntReturnTouchdowns[2] = 2;
  const auto lines = Print();
  const auto heading = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.rfind("Kick Returns", 0) == 0; });
  ASSERT_NE(heading, lines.end());
  ASSERT_GE(lines.end() - heading, 3);
  const std::string& team = *(heading + 2);  // the returner, then the team row
  // The words from column 54 on, each with the column one past its last character.
  const auto words = [](const std::string& text) {
    std::vector<std::pair<std::string, size_t>> found;
    // Index 53 is column 54, the blank right after the words Punt Returns, so neither that title
    // nor the kick return half is collected.
    for (size_t i = 53; i < text.size(); ++i) {
      if (text[i] == ' ' || (i > 53 && text[i - 1] != ' ')) continue;
      size_t end = text.find(' ', i);
      if (end == std::string::npos) end = text.size();
      found.emplace_back(text.substr(i, end - i), end);
    }
    return found;
  };
  const auto titles = words(*heading);
  const auto figures = words(team);
  const std::vector<std::string> expectedTitles = {"No", "FC", "Yards", "Ave", "Lg", "TD"};
  ASSERT_EQ(titles.size(), expectedTitles.size()) << *heading;
  ASSERT_EQ(figures.size(), titles.size()) << team;
  for (size_t i = 0; i < titles.size(); ++i) {
    EXPECT_EQ(titles[i].first, expectedTitles[i]);
    // Ends are compared, not starts, because the columns are right aligned: Yards is five wide and
    // its figure 123 three.
    EXPECT_EQ(titles[i].second, figures[i].second)
        << titles[i].first << " over " << figures[i].first << "\n" << *heading << "\n" << team;
  }
}

TEST(TeamStatSheet, FixtureGameVisitor) {
  Session s;
  test::BuildFixtureGame(s);
  // Some rows worked out: 88 yards on 20 carries give 4.4, 170 on 4 punts give 42.5, and Dunn's
  // field goal and two extra points make 5. Long names are cut to ten characters, as in
  // Clarkson-S. Ints has no player here, yet prints its heading and a team row of zeros.
  const std::vector<std::string> expected{
      "",
      "2006 Dallas Cowhands",
      "",
      "Rushing    Att  Yds  Ave 10  FD Lg TD  Receiving   Rec Dp  Yds  Ave 25  FD Lg TD",
      "R. Baker    18   82  4.6  2   4 14  1  Clarkson-S   14  1  180 12.9  2   8 31  1",
      "T. Adams     2    6  3.0  0   0  5  0  Baker         4  0   30  7.5  0   1 12  0",
      "            20   88  4.4  2   4 14  1               18  1  210 11.7  2   9 31  1",
      "",
      "",
      "Passing     Att Cmp    C%  Yds  Ave  Lg  Bd 25  In    I%   Sk  TD   TD%  Rate",
      "T. Adams     30  18  60.0  210 11.7  31   0  2   1   3.3    2   1   3.3  78.5",
      "             30  18  60.0  210 11.7  31   0  2   1   3.3    2   1   3.3  78.5",
      "",
      "Kicking      XPA XPM   XP%  FGA FGM   FG%    40+   50+   Lg   Pts",
      "K. Dunn        2   2 100.0    2   1  50.0    0.0   0.0   38     5",
      "",
      "Punting        No Yards  Lg TB BK 20   Ret  Yds    Net   Gross",
      "K. Dunn         4   170  52  0  0  1     0    0   42.5    42.5",
      "",
      "Kick Returns  No Yards  Ave   Lg TD      Punt Returns No FC Yards  Ave  Lg TD",
      "R. Baker       4    88  22.0  31  0      J. Clarkso    2  0    15  7.5  11  0",
      "               4    88  22.0  31  0                    2  0    15  7.5  11  0",
      "",
      "Fumbles                                                                        ",
      "T. Adams  1",
      "",
      "Sacks        Hurries      Stuffs       Deflections  Forced Fmb   Fumble Rec",
      "M. Evans  1  M. Evans  1  M. Evans  2                            M. Evans  1",
      "",
      "Tackles                                                                        ",
      "M. Evans   9",
      "",
      "Ints      No Yds  Ave  Lg TD",
      "           0   0  0.0   0  0",
      "",
  };
  EXPECT_EQ(
      test::Written([&](ReportText& out) { PrintTeamStatSheet(s, out, 1, test::kVisitorTeam, kGameStats); }),
      expected);
}

}  // namespace
}  // namespace huddle
