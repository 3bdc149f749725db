/*
 * Checks the header line, the list of a team's games and the box score text of the team reports.
 * Score records go through AppendScoreRecord into an empty folder, LoadGameScores picks out one
 * team's, and GameListEntry turns each into a line of fixed columns. The box score tests write
 * numbered lines at known record positions, so the count and the last line that TeamReportBoxScore
 * returns show where reading stopped or jumped.
 */
#include "teamreports/team_games.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

TEST(TeamReportsHeader, CityAndRecord) {
  TeamRecord team;
  team.City = FixedText("Chicago", 15);
  team.Won = 9, team.Lost = 6, team.Tied = 1;
  EXPECT_EQ(TeamHeaderText(team), "Chicago 9-6-1");
  team.Tied = 0;
  EXPECT_EQ(TeamHeaderText(team), "Chicago 9-6");
}

// A `side` of 1 is the visitor and 2 the home team, as the "@Chicago" and " Chicago" expected
// below show. Each figure must fit a byte, 0 to 255. The game number is not set here: it follows
// from the order of appending, two records to a game, so the third and fourth records are game 2.
ScoreRecord Score(int team, int opponent, int points, int against, int side, int won, int lost, int tied) {
  ScoreRecord r;
  r.ScoreTeam = static_cast<uint8_t>(team), r.ScoreOpponent = static_cast<uint8_t>(opponent);
  r.ScorePoints = static_cast<uint8_t>(points), r.ScoreOpponentPoints = static_cast<uint8_t>(against);
  r.ScoreSide = static_cast<uint8_t>(side);
  r.ScoreWins = static_cast<uint8_t>(won), r.ScoreLosses = static_cast<uint8_t>(lost);
  r.ScoreTies = static_cast<uint8_t>(tied);
  r.ScoreBoxFormat = 3;
  return r;
}

TEST(TeamReportsGames, GameListFromScores) {
  test::TempDir dir;
  CityNameList cities{};
  cities[1] = "Chicago", cities[5] = "Denver";
  // No score has been written yet; that gives an empty list, not an error.
  EXPECT_TRUE(LoadGameScores(dir.Path(), 5).empty());
  // Game 1: Chicago at home to someone else; game 2: Denver wins 24-17 at Chicago; game 3: Denver
  // at home.
  AppendScoreRecord(dir.Path(), Score(9, 1, 3, 7, 1, 0, 1, 0));
  AppendScoreRecord(dir.Path(), Score(1, 9, 7, 3, 2, 1, 0, 0));
  AppendScoreRecord(dir.Path(), Score(5, 1, 24, 17, 1, 5, 3, 0));
  AppendScoreRecord(dir.Path(), Score(1, 5, 17, 24, 2, 1, 1, 0));
  AppendScoreRecord(dir.Path(), Score(1, 5, 3, 100, 1, 1, 2, 0));
  AppendScoreRecord(dir.Path(), Score(5, 1, 100, 3, 2, 5, 10, 1));
  // Team 5 has a record of its own in games 2 and 3 and none in game 1, so two entries come back,
  // in file order.
  const auto games = LoadGameScores(dir.Path(), 5);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].ScoreGameNumber, 2);
  EXPECT_EQ(games[1].ScoreGameNumber, 3);
  EXPECT_EQ(GameListEntry(games[0], cities), " 5-3   24 @Chicago 17          ");
  EXPECT_EQ(GameListEntry(games[0], cities).size(), 31u);
  // Ties follow the losses at once; a three-digit score pushes the rest right.
  EXPECT_EQ(GameListEntry(games[1], cities), " 5-101 100  Chicago 3           ");
  auto other = games[0];
  // Side 0 drops both the mark and the blank before it, so the city stands right against the
  // score.
  other.ScoreSide = 0;
  EXPECT_EQ(GameListEntry(other, cities), " 5-3   24Chicago 17          ");
  other.ScoreOpponent = 250;  // outside the league: no city
  EXPECT_EQ(GameListEntry(other, cities).substr(9, 4), " 17 ");
}

class TeamReportsBoxScore : public ::testing::Test {
 protected:
  // Writes `lines` into the text area of "BOX1.BOX" from its first record, `length` bytes each.
  void WriteBox(const std::vector<std::string>& lines, size_t length, int first) {
    const RecordFile file(dir.Path(), "BOX1.BOX", length);
    for (size_t k = 0; k < lines.size(); ++k) {
      // Padding to `length` makes each line fill its whole record, so the slot number alone
      // decides where it lies.
      const std::string line = FixedText(lines[k], length);
      file.WriteSlot(first + static_cast<int>(k),
                     std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
    }
  }
  static std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(prefix + std::to_string(i));
    return lines;
  }
  // Reads game 1 back in the given format. Trailing blanks are cut so that the tests can compare
  // the text without the record padding.
  std::vector<std::string> Shown(int format) {
    ScoreRecord game;
    game.ScoreGameNumber = 1;
    game.ScoreBoxFormat = static_cast<uint8_t>(format);
    const auto box = TeamReportBoxScore(dir.Path(), game);
    EXPECT_TRUE(box.Message.empty()) << box.Message;
    std::vector<std::string> trimmed;
    for (const auto& line : box.Lines) trimmed.emplace_back(RTrim(line));
    return trimmed;
  }
  test::TempDir dir;
};

// The box lines fill records 35 to 73 and ENDBOX stands in 74; reading then resumes at 160, the
// 126th text line. Neither marker is shown, nor what follows ENDFINEPRINT, which leaves 39 + 20
// lines.
TEST_F(TeamReportsBoxScore, EndBoxSkipsToTheFinePrintAndEndFinePrintEnds) {
  auto lines = Numbered("Box ", 39);
  lines.push_back("ENDBOX");
  WriteBox(lines, 100, 35);
  auto fine = Numbered("Fine ", 20);
  fine.push_back("ENDFINEPRINT");
  fine.push_back("after the end");
  WriteBox(fine, 100, 160);
  const auto shown = Shown(3);
  ASSERT_EQ(shown.size(), 39u + 20u);
  EXPECT_EQ(shown[38], "Box 39");
  EXPECT_EQ(shown[39], "Fine 1");
  EXPECT_EQ(shown.back(), "Fine 20");

  // The older layout: 80-byte lines from record 36, the fine print from record 161.
  std::filesystem::remove(dir.Path() / "BOX1.BOX");
  // The same file name serves both layouts, so the 100-byte records had to be removed before
  // 80-byte ones are written.
  WriteBox(lines, 80, 36);
  WriteBox(fine, 80, 161);
  const auto old = Shown(2);
  ASSERT_EQ(old.size(), 59u);
  EXPECT_EQ(old[39], "Fine 1");
}

TEST_F(TeamReportsBoxScore, LastLinesByKvnhelAndTheClosingGameLine) {
  struct Case {
    int gameLine;  // where "GAME" stands, 1-based
    size_t shown;
  };
  // A "GAME" line at 201 ends the text and is itself left out, giving 200 lines. At 200 it is an
  // ordinary line, and all 229 up to ENDFINEPRINT are shown.
  for (const Case c : {Case{201, 200}, Case{200, 229}}) {
    std::filesystem::remove(dir.Path() / "BOX1.BOX");
    auto lines = Numbered("Play ", 229);
    lines[static_cast<size_t>(c.gameLine) - 1] = "GAME 1 FINAL";
    lines.push_back("ENDFINEPRINT");
    WriteBox(lines, 100, 35);
    const auto shown = Shown(3);
    EXPECT_EQ(shown.size(), c.shown) << c.gameLine;
  }
  // The first line that holds "KVNHEL" in its characters 5 to 10 is the last one.
  std::filesystem::remove(dir.Path() / "BOX1.BOX");
  auto lines = Numbered("Line ", 60);
  lines[49] = "    KVNHEL";
  lines[54] = "    KVNHEL";
  lines.push_back("ENDFINEPRINT");
  WriteBox(lines, 100, 35);
  const auto shown = Shown(3);
  ASSERT_EQ(shown.size(), 50u);
  EXPECT_EQ(shown.back(), "    KVNHEL");
}

TEST_F(TeamReportsBoxScore, MissingOrShortFilesGiveTheMessage) {
  ScoreRecord game;
  game.ScoreGameNumber = 1;
  for (const int format : {3, 2, 0}) {
    game.ScoreBoxFormat = static_cast<uint8_t>(format);
    const auto box = TeamReportBoxScore(dir.Path(), game);
    EXPECT_EQ(box.Message, "This boxscore is not available!") << format;
    EXPECT_EQ(box.Title, "File not found!");
  }
  // The loop left the format at 0, which reads BOXTEXT.1. A file of 499 bytes is still too short
  // to count as a box score.
  std::ofstream(dir.Path() / "BOXTEXT.1", std::ios::binary) << std::string(499, 'x');
  EXPECT_EQ(TeamReportBoxScore(dir.Path(), game).Message, "This boxscore is not available!");
  {
    // Opening the file again replaces the short text, and the inner block closes it before the
    // report reads it.
    std::ofstream text(dir.Path() / "BOXTEXT.1", std::ios::binary);
    for (int i = 1; i <= 30; ++i) text << "Text box line " << i << "                    \r\n";
  }
  const auto box = TeamReportBoxScore(dir.Path(), game);
  ASSERT_TRUE(box.Message.empty());
  EXPECT_EQ(box.Lines.size(), 30u);
  EXPECT_EQ(RTrim(box.Lines[29]), "Text box line 30");
}

}  // namespace
}  // namespace huddle
