/*
 * Checks how finished games are listed and copied out of a league folder as exchange files. The
 * tests build a small league in a temporary folder, where a game is two consecutive score records
 * plus a numbered box file, and the export copies the box file under the game id in its header.
 * Games have to be added in order, since the record number fixes which box file belongs to which
 * game.
 */
#include "boxscore/game_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "boxscore/box_file_records.h"
#include "boxscore/box_text_file.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

class GameExportTest : public ::testing::Test {
 protected:
  GameExportTest() {
    fs::create_directories(league());
    fs::create_directories(target());
    cities[3] = "Abcville";
    cities[7] = "Defton";
  }
  fs::path league() const { return dir / "league"; }
  fs::path target() const { return dir / "out"; }

  // Game n between visitor 3 and home 7, with its box file of `bytes` bytes under `gameId`.
  void AddGame(int visitorScore, int homeScore, const std::string& gameId, size_t bytes = 81000) {
    ScoreRecord visitor;
    visitor.ScoreTeam = 3;
    visitor.ScoreOpponent = 7;
    visitor.ScorePoints = static_cast<uint8_t>(visitorScore);
    visitor.ScoreOpponentPoints = static_cast<uint8_t>(homeScore);
    ScoreRecord home = visitor;
    home.ScoreTeam = 7;
    home.ScoreOpponent = 3;
    AppendScoreRecord(league(), visitor);
    // The number returned for the second record of a pair is even, so halving it gives the game
    // number: records 3 and 4 belong to game 2. The home record therefore has to be appended last.
    const int n = static_cast<int>(AppendScoreRecord(league(), home) / 2);
    const RecordFile box(league() / BoxFileName(n), 100);
    BoxHeaderRecord header;
    header.GameId = gameId;
    box.Write(1, header);
    std::vector<uint8_t> tail(100, static_cast<uint8_t>(n));
    // Writing the last 100-byte record stretches the file to its full length: 81000 bytes means
    // record 810. The fill is the game number, so box files with the same header still differ.
    box.WriteSlot(static_cast<int64_t>(bytes / 100), tail);
  }

  test::TempDir dir;
  CityNameList cities{};
};

TEST_F(GameExportTest, ListsEachGameOnceWithItsMark) {
  EXPECT_TRUE(ExportableGames(league()).empty());
  AddGame(24, 17, "ABC 24 DEF 17");
  AddGame(3, 10, "ABC 3 DEF 10");
  const auto games = ExportableGames(league());
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(ExportGameLine(games[0], cities, false), "Abcville 24  Defton 17  ");
  EXPECT_EQ(ExportGameLine(games[1], cities, true), "Abcville 3  Defton 10* ");
}

TEST_F(GameExportTest, CopiesTheBoxFileByteForByteUnderItsGameId) {
  // The blanks around the id are not part of the exported name.
  AddGame(24, 17, "  ABC 24 DEF 17  ");
  AddGame(0, 0, "OLD 0 ONE 0", 60000);
  const auto done = ExportGames(league(), {1, 2}, target());
  EXPECT_TRUE(done.Done);
  EXPECT_EQ(done.Text, "Export Complete");
  EXPECT_EQ(ReadFileText(target() / "ABC 24 DEF 17.XBX"), ReadFileText(league() / "BOX1.BOX"));
  EXPECT_EQ(fs::file_size(target() / "ABC 24 DEF 17.XBX"), 81000u);
  EXPECT_EQ(fs::file_size(target() / "OLD 0 ONE 0.XBX"), 60000u);
}

TEST_F(GameExportTest, TheSameGameIdReplacesTheEarlierCopy) {
  AddGame(24, 17, "ABC 24 DEF 17");
  AddGame(24, 17, "ABC 24 DEF 17");
  EXPECT_TRUE(ExportGames(league(), {1, 2}, target()).Done);
  // Game 2 is exported last, so its tail bytes, filled with 2, are the ones that must remain.
  EXPECT_EQ(ReadFileText(target() / "ABC 24 DEF 17.XBX"), ReadFileText(league() / "BOX2.BOX"));
  EXPECT_EQ(std::distance(fs::directory_iterator(target()), fs::directory_iterator()), 1);
}

TEST_F(GameExportTest, AGameIdThatNamesAPathStaysInTheFolder) {
  AddGame(24, 17, "../A/B 24");
  EXPECT_TRUE(ExportGames(league(), {1}, target()).Done);
  // Both slashes become underscores, so the leading dots are part of a file name and not a step
  // up.
  EXPECT_TRUE(fs::exists(target() / ".._A_B 24.XBX"));
}

TEST_F(GameExportTest, RefusesNoMarksAndStopsAtAGameWithoutABoxFile) {
  AddGame(24, 17, "ABC 24 DEF 17");
  AddGame(3, 10, "ABC 3 DEF 10");
  AddGame(7, 0, "ABC 7 DEF 0");
  const auto none = ExportGames(league(), {}, target());
  EXPECT_EQ(none.Text, "There are no boxes marked for export!");
  EXPECT_EQ(none.Title, "No boxes selected!");

  fs::remove(league() / "BOX2.BOX");
  const auto stopped = ExportGames(league(), {1, 2, 3}, target());
  EXPECT_FALSE(stopped.Done);
  EXPECT_EQ(stopped.Text, "Files corrupted, unable to export!");
  // Game 1 was copied before the failure and stays; game 3 comes after it and is not reached.
  EXPECT_TRUE(fs::exists(target() / "ABC 24 DEF 17.XBX"));
  EXPECT_FALSE(fs::exists(target() / ".XBX"));
  EXPECT_FALSE(fs::exists(target() / "ABC 7 DEF 0.XBX"));
}

}  // namespace
}  // namespace huddle
