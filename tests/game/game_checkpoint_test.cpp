// The checkpoint of a game in progress: which games keep none, its name, the previous-play and
// quarter copies, and the saved-game list the resume choices show.

#include "game/game_checkpoint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "common/session.h"
#include "game/game_activation.h"
#include "support/demo_league_copy.h"
#include "support/folder_contents.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Saves a game at chosen quarters and clock times and compares the files that then lie in the
// league folder. The name rule of the quarter copies is tried first on its own. The fixture then
// holds a game of a human against a computer coach; SaveAt moves the clock and saves, and Saved
// reads the names and bytes back. Session and folder last through a whole test, so the order of
// saves counts: a later save copies the checkpoint the save before it left.
TEST(QuarterCheckpointName, FollowsTheWindowsOfTheQuarterClock) {
  // The rows sit on the edges of the windows, both ends included: 0 to 40 s gives the plain name,
  // and 40 s from 180, 360, 540 and 720 s give the minute names. So 220 s in quarter 2 is still "3
  // Min" (180 + 40), while 221 s gives an empty name, which means no copy.
  const struct {
    int32_t quarter;
    int32_t clock;
    const char* name;
  } kCases[] = {
      {1, 0, "Resume Quarter 1.HAL"},
      {2, 40, "Resume Quarter 2.HAL"},
      {2, 41, ""},
      {2, 179, ""},
      {2, 180, "Resume Quarter 2 3 Min.HAL"},
      {2, 210, "Resume Quarter 2 3 Min.HAL"},
      {2, 220, "Resume Quarter 2 3 Min.HAL"},
      {2, 221, ""},
      {2, 225, ""},
      {3, 360, "Resume Quarter 3 6 Min.HAL"},
      {3, 400, "Resume Quarter 3 6 Min.HAL"},
      {4, 540, "Resume Quarter 4 9 Min.HAL"},
      {4, 580, "Resume Quarter 4 9 Min.HAL"},
      {1, 720, "Resume Quarter 1 12 Min.HAL"},
      {1, 760, "Resume Quarter 1 12 Min.HAL"},
      {1, 761, ""},
      {1, 900, ""},
      {5, 30, "Resume Quarter 5.HAL"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(QuarterCheckpointName(c.quarter, c.clock), c.name) << c.quarter << " at " << c.clock;
}

// A demo-league game in the window's state with a human coach, the teams renamed ABC and XYZ.
class Checkpoint : public test::DemoLeagueCopy {
 protected:
  // The controllers and abbreviations are written after PrepareWindowGame, so they are the last
  // word on what the tests rely on. One "H" is needed because two "C" sides keep no checkpoint,
  // and the two abbreviations fix the file name as "ABC @ XYZ.HAL".
  Checkpoint() {
    s.game.GameTeams = {0, teams[0], teams[1]};
    PrepareWindowGame(s, 7);
    s.game.SideController = {"", "H", "C"};
    s.slots.SlotTeams[1].Abbreviation = "ABC";
    s.slots.SlotTeams[2].Abbreviation = "XYZ";
  }

  // The saved games of the league folder with their bytes.
  std::map<std::string, std::string> Saved() const {
    // The bytes are kept beside the names so that a test can tell a copy of the old state from a
    // file with the new one.
    std::map<std::string, std::string> saved;
    for (const std::string& name : SavedGameFiles(s.setup.LeagueFolder))
      saved[name] = test::FolderContents(s.setup.LeagueFolder)[name];
    return saved;
  }

  // Moves only the quarter and its clock; scores and the rest stay as the test left them. An
  // exception from the save passes through to the caller.
  void SaveAt(int32_t quarter, int32_t clock) {
    s.game.Quarter = quarter;
    s.game.QuarterClock = clock;
    SaveGameCheckpoint(s);
  }
};

TEST_F(Checkpoint, GamesWithoutACheckpointLeaveNoFile) {
  const struct {
    const char* what;
    void (*set)(Game&);
  } kCases[] = {
      {"two computer coaches",
       [](Game& g) {
         g.SideController = {"", "C", "C"};
       }},
      {"quick play", [](Game& g) { g.QuickPlayMode = "Y"; }},
      {"network client", [](Game& g) { g.NetClient = "Y"; }},
      {"cross-folder exhibition", [](Game& g) { g.CrossFolderExhibition = "Y"; }},
  };
  for (const auto& c : kCases) {
    // The whole game is copied and put back around each case, so that one reason at a time is in
    // force and a later case cannot pass through an earlier one's setting.
    Game saved = s.game;
    c.set(s.game);
    EXPECT_TRUE(CheckpointSkipped(s.game)) << c.what;
    SaveAt(1, 900);
    EXPECT_TRUE(Saved().empty()) << c.what;
    s.game = saved;
  }
  // The control: the restored fixture game does keep a checkpoint, so the skips above came from
  // the changed fields.
  EXPECT_FALSE(CheckpointSkipped(s.game));
}

TEST_F(Checkpoint, TheFirstPlayWritesOnlyTheCheckpoint) {
  SaveAt(1, 200);
  const auto saved = Saved();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved.begin()->first, "ABC @ XYZ.HAL");
  EXPECT_EQ(saved.begin()->second.size(), 81000u);
  // The path is kept without its folder, as the bare file name.
  EXPECT_EQ(s.game.BoxFilePath, "ABC @ XYZ.HAL");
  EXPECT_EQ(s.game.SavingCheckpoint, "N");
}

TEST_F(Checkpoint, LaterPlaysCopyTheStateBeforeThePlay) {
  // At 300 s no quarter window is open and no checkpoint exists yet, so this save leaves one file
  // for the next to copy.
  SaveAt(2, 300);
  const std::string first = Saved()["ABC @ XYZ.HAL"];
  // The score is changed between saves so that the old and the new state differ in their bytes.
  s.game.Score[1] = 7;
  SaveAt(2, 210);
  auto saved = Saved();
  EXPECT_EQ(saved["Resume Previous Play.HAL"], first);
  // 210 s lies in the 180 to 220 window, and the quarter copy too holds the state before this
  // play, not the one being saved.
  EXPECT_EQ(saved["Resume Quarter 2 3 Min.HAL"], first);
  EXPECT_NE(saved["ABC @ XYZ.HAL"], first) << "the checkpoint holds the new state";
  EXPECT_EQ(saved.size(), 3u);

  const std::string second = saved["ABC @ XYZ.HAL"];
  s.game.Score[1] = 14;
  SaveAt(2, 225);
  saved = Saved();
  EXPECT_EQ(saved["Resume Previous Play.HAL"], second);
  EXPECT_EQ(saved["Resume Quarter 2 3 Min.HAL"], first) << "no quarter copy at 225 s";
  EXPECT_EQ(saved.size(), 3u);

  // Both times fall in the 0 to 40 window, so the second save must replace the copy the first one
  // made.
  for (const int32_t clock : {40, 12}) {
    const std::string before = Saved()["ABC @ XYZ.HAL"];
    s.game.Score[2] += 3;
    SaveAt(2, clock);
    EXPECT_EQ(Saved()["Resume Quarter 2.HAL"], before) << "each play of the last 40 s refreshes it";
  }
}

TEST_F(Checkpoint, AnEmptyCheckpointIsNotCopied) {
  // A file of one byte stands where the checkpoint goes. At 30 s a save would otherwise make both
  // copies, yet just the new checkpoint may be left.
  std::ofstream(s.setup.LeagueFolder / "ABC @ XYZ.HAL").put('x');
  SaveAt(2, 30);
  EXPECT_EQ(Saved().size(), 1u);
}

TEST_F(Checkpoint, NamesFromTeamRecordsStayInsideTheLeagueFolder) {
  s.slots.SlotTeams[1].Abbreviation = "../";
  s.slots.SlotTeams[2].Abbreviation = "X\\Y";
  // Slashes and backslashes are dropped and the dots stay: "../" becomes ".." and "X\Y" becomes
  // "XY".
  EXPECT_EQ(CheckpointFileName(s.slots), ".. @ XY.HAL");
  SaveAt(1, 800);
  EXPECT_TRUE(fs::is_regular_file(s.setup.LeagueFolder / ".. @ XY.HAL"));
  // With the slash kept, the name would have led one folder up, to this path.
  EXPECT_FALSE(fs::exists(s.setup.LeagueFolder.parent_path() / " @ XY.HAL"));
}

TEST_F(Checkpoint, AFailedSaveLeavesTheEarlierCheckpointWhole) {
  SaveAt(1, 800);
  const std::string first = Saved()["ABC @ XYZ.HAL"];
  // A folder where the previous-play copy should go makes the save fail part way.
  fs::create_directories(s.setup.LeagueFolder / "Resume Previous Play.HAL" / "inside");
  s.game.Score[1] = 3;
  // The changed score makes the new state differ from the first, so the comparison below shows
  // which of them the checkpoint holds after the exception.
  EXPECT_THROW(SaveAt(1, 700), std::runtime_error);
  EXPECT_EQ(test::FolderContents(s.setup.LeagueFolder)["ABC @ XYZ.HAL"], first);
  // The saving mark has to be taken back on the way out of a failed save as well.
  EXPECT_EQ(s.game.SavingCheckpoint, "N");
}

TEST_F(Checkpoint, SavedGamesAreListedWhateverTheirCaseAndDeletedOneByOne) {
  SaveAt(2, 300);
  SaveAt(2, 30);
  std::ofstream(s.setup.LeagueFolder / "old game.hal.bak") << "x";
  std::ofstream(s.setup.LeagueFolder / "notes.txt") << "x";
  // The order ignores case: by plain character codes "old game" would come after both "Resume"
  // names. ".hal" counts in small letters and with more text behind it, while notes.txt is left
  // out.
  const std::vector<std::string> expected = {"ABC @ XYZ.HAL", "old game.hal.bak", "Resume Previous Play.HAL",
                                             "Resume Quarter 2.HAL"};
  EXPECT_EQ(SavedGameFiles(s.setup.LeagueFolder), expected);
  for (const std::string& name : expected) EXPECT_TRUE(DeleteSavedGame(s.setup.LeagueFolder, name));
  EXPECT_TRUE(SavedGameFiles(s.setup.LeagueFolder).empty());
  // A name that leads out of the league folder is refused with false, and the program folder must
  // still be there.
  EXPECT_FALSE(DeleteSavedGame(s.setup.LeagueFolder, "../program"));
  EXPECT_TRUE(fs::exists(s.setup.ProgramFolder));
}

}  // namespace
}  // namespace huddle
