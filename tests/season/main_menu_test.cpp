/*
 * Checks what the main menu does outside its window: preparing the program folders, the work done
 * when it becomes active, the flags set before a game is launched, and whether there are games to
 * export. File tests work in a temporary folder, where sizes and names decide the result. The
 * others set up a Session, call one function and read the flags, messages or dice back from it.
 * For the package offer the setup must be loaded first, since its marker is saved to that folder
 * and read again.
 */
#include "season/main_menu.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/file_replace.h"
#include "common/session.h"
#include "league/program_settings.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Only the size matters to these tests. An existing file is replaced, which lets one test grow
// SCORES from 39 to 40 bytes.
void WriteBytes(const fs::path& file, size_t bytes) {
  ReplaceFile(file, std::string(bytes, 'x'));
}

TEST(MainMenuStartup, MakesTheFoldersAndRemovesBrokenLogos) {
  test::TempDir dir;
  PrepareProgramFolders(dir.Path());
  for (const char* name : {"PlayerPhotos", "TeamLogos", "Stadiums", "Sounds"}) EXPECT_TRUE(fs::is_directory(dir / name)) << name;
  const fs::path logos = dir / "TeamLogos";
  // The limit is 50 bytes: a logo of 49 is removed and one of 50 stays.
  WriteBytes(logos / "small.jpg", 49);
  WriteBytes(logos / "edge.BMP", 50);
  WriteBytes(logos / "tiny.gif.old", 3);  // the list's pattern: the ending anywhere in the name
  // Far below the limit, but kept because its name has no picture ending.
  WriteBytes(logos / "notes.txt", 3);
  // The folder and the link below both have names that match the pattern, yet must stay, as only
  // plain files are removed. The link leads to a file of 3 bytes, so judging it by its target's
  // size would delete it.
  fs::create_directory(logos / "folder.jpg");
  fs::create_symlink(logos / "notes.txt", logos / "link.jpg");
  PrepareProgramFolders(dir.Path());  // the folders exist by now: no harm
  EXPECT_FALSE(fs::exists(logos / "small.jpg"));
  EXPECT_TRUE(fs::exists(logos / "edge.BMP"));
  EXPECT_FALSE(fs::exists(logos / "tiny.gif.old"));
  EXPECT_TRUE(fs::exists(logos / "notes.txt"));
  EXPECT_TRUE(fs::is_directory(logos / "folder.jpg"));
  EXPECT_TRUE(fs::is_symlink(logos / "link.jpg"));
}

TEST(MainMenuActivation, SkippedWhileAGameOrClientSessionRuns) {
  Session s;
  EXPECT_TRUE(MainMenuActivationRuns(s));
  // Each flag is set alone on a fresh session, so one of them is enough to hold the activation
  // back.
  for (ShortText Game::*flag : {&Game::QuickPlayMode, &Game::GameInProgress, &Game::NetClient}) {
    Session busy;
    busy.game.*flag = "Y";
    EXPECT_FALSE(MainMenuActivationRuns(busy));
    busy.NewsNeedsRebuild = "Y";
    // SetNews keeps to the same condition: it returns without building and leaves the mark at "Y".
    SetNews(busy);
    EXPECT_EQ(busy.NewsNeedsRebuild, "Y");  // left for a later activation
  }
}

TEST(MainMenuActivation, ThePackageOfferComesOnceAndNoStillSavesTheMarker) {
  test::TempDir dir;
  Session s;
  auto dice = std::make_unique<ScriptedDice>();
  // The reference is taken before the pointer moves into the session. The dice object itself stays
  // where it is, so its reseed count can be read later.
  ScriptedDice& scripted = *dice;
  s.dice = std::move(dice);
  LoadSetup(s.setup, s.tables, dir.Path(), std::nullopt);
  // Zero means not offered yet. It is saved at once so that the marker found on disk further down
  // can only come from the activation.
  s.setup.ProgramSetup.StadiumPackageOffered = 0;
  SaveSetup(s.setup);
  s.AutoplayContinue = "Y";
  int installs = 0;
  s.quietMessages.answers.push_back(false);
  FinishMainMenuActivation(s, std::nullopt, 77, [&] { ++installs; });
  ASSERT_EQ(s.quietMessages.shown.size(), 1U);
  EXPECT_EQ(s.quietMessages.shown[0].text, "Would you like to install stadium graphics and sound effects at this time?");
  EXPECT_EQ(s.quietMessages.shown[0].title, s.quietMessages.shown[0].text);
  EXPECT_EQ(installs, 0);
  // The activation also ends autoplay and reseeds the dice once, whatever the answer to the offer.
  EXPECT_EQ(s.AutoplayContinue, "N");
  EXPECT_EQ(scripted.Reseeds(), 1);
  // Read into a second Setup, because the session's own copy would not show that the marker was
  // saved.
  huddle::Setup onDisk;
  Tables tables;
  LoadSetup(onDisk, tables, dir.Path(), std::nullopt);
  EXPECT_EQ(onDisk.ProgramSetup.StadiumPackageOffered, kPackageOfferedMarker);

  // No answer is waiting this time, and the message count stays at 1: the marker suppresses the
  // offer.
  FinishMainMenuActivation(s, std::nullopt, 78, [&] { ++installs; });
  EXPECT_EQ(s.quietMessages.shown.size(), 1U);

  // A Yes runs the installation.
  s.setup.ProgramSetup.StadiumPackageOffered = 0;
  SaveSetup(s.setup);
  s.quietMessages.answers.push_back(true);
  // With the marker back at zero the offer returns, and the count goes from 0 to 1.
  FinishMainMenuActivation(s, std::nullopt, 79, [&] { ++installs; });
  EXPECT_EQ(installs, 1);
}

TEST(MainMenuActivation, SecondsSinceMidnightSeed) {
  // A day has 86400 seconds, so a range from 1 to 86400 covers all of them and never yields a zero
  // seed.
  const uint64_t seed = SecondsSinceMidnightSeed();
  EXPECT_GE(seed, 1U);
  EXPECT_LE(seed, 86400U);
}

// The launcher table: each row a flag, each column a launcher (Exhibition, Scenario, Unscheduled
// League, Playoffs); "-" leaves the flag as it was (the sentinel "?").
TEST(GameLaunchers, PresetsByLauncher) {
  // Numbers, paths and texts are all read as strings, so one table can hold every expectation.
  struct Row {
    const char* name;
    std::function<std::string(const Session&)> read;
    std::function<void(Session&)> sentinel;
    std::array<const char*, 4> expected;
  };
  const Row rows[] = {
      {"SavedLeagueFolder", [](const Session& s) { return s.SavedLeagueFolder.string(); },
       [](Session& s) { s.SavedLeagueFolder = "?"; }, {"?", "league", "league", "?"}},
      {"NewsNeedsRebuild", [](const Session& s) { return s.NewsNeedsRebuild; },
       [](Session& s) { s.NewsNeedsRebuild = "?"; }, {"Y", "?", "Y", "?"}},
      {"AutoplayContinue", [](const Session& s) { return s.AutoplayContinue; },
       [](Session& s) { s.AutoplayContinue = "?"; }, {"N", "N", "N", "?"}},
      {"SlotPlayers", [](const Session& s) { return std::to_string(s.slots.SlotPlayers[1][5].Injury); },
       [](Session& s) { s.slots.SlotPlayers[1][5].Injury = 9; }, {"0", "0", "0", "0"}},
      {"SlotStats", [](const Session& s) { return std::to_string(s.slots.SlotStats[2][2][3].RushYards); },
       [](Session& s) { s.slots.SlotStats[2][2][3].RushYards = 9; }, {"0", "0", "0", "0"}},
      {"SideController", [](const Session& s) { return s.game.SideController[1] + s.game.SideController[2]; },
       [](Session& s) { s.game.SideController = {"", "?", "?"}; }, {"HH", "HH", "HH", "??"}},
      {"GameInProgress", [](const Session& s) { return s.game.GameInProgress; },
       [](Session& s) { s.game.GameInProgress = "?"; }, {"N", "?", "?", "Y"}},
      {"SavingCheckpoint", [](const Session& s) { return s.game.SavingCheckpoint; },
       [](Session& s) { s.game.SavingCheckpoint = "?"; }, {"N", "N", "?", "N"}},
      {"LeagueGame", [](const Session& s) { return s.game.LeagueGame; },
       [](Session& s) { s.game.LeagueGame = "?"; }, {"N", "N", "N", "N"}},
      {"ScreenMode", [](const Session& s) { return s.game.ScreenMode; },
       [](Session& s) { s.game.ScreenMode = "?"; }, {"GAME", "GAME", "GAME", "GAME"}},
      {"GameType", [](const Session& s) { return s.game.GameType; },
       [](Session& s) { s.game.GameType = "?"; }, {"E", "E", "L", "E"}},
      {"ScenarioGame", [](const Session& s) { return s.game.ScenarioGame; },
       [](Session& s) { s.game.ScenarioGame = "?"; }, {"N", "Y", "N", "N"}},
      {"QuickPlayMode", [](const Session& s) { return s.game.QuickPlayMode; },
       [](Session& s) { s.game.QuickPlayMode = "?"; }, {"N", "N", "N", "?"}},
      {"QuickGame", [](const Session& s) { return s.game.QuickGame; },
       [](Session& s) { s.game.QuickGame = "?"; }, {"N", "N", "N", "N"}},
      {"PlayoffGame", [](const Session& s) { return s.game.PlayoffGame; },
       [](Session& s) { s.game.PlayoffGame = "?"; }, {"N", "N", "N", "Y"}},
      {"TossWinner", [](const Session& s) { return std::to_string(s.game.TossWinner); },
       [](Session& s) { s.game.TossWinner = 7; }, {"7", "0", "7", "7"}},
      {"GameTeams", [](const Session& s) { return std::to_string(s.game.GameTeams[1] + s.game.GameTeams[2]); },
       [](Session& s) { s.game.GameTeams = {0, 3, 4}; }, {"7", "0", "0", "7"}},
      {"reseeded", [](const Session& s) { return std::to_string(static_cast<const ScriptedDice&>(*s.dice).Reseeds()); },
       [](Session&) {}, {"0", "1", "0", "0"}},
  };
  const GameLauncher launchers[] = {GameLauncher::Exhibition, GameLauncher::Scenario, GameLauncher::UnscheduledLeague,
                                    GameLauncher::Playoffs};
  // A new session for each launcher keeps one preset from hiding what another leaves alone. All
  // sentinels must be in place before the preset runs, and the rows are read only afterwards.
  for (size_t l = 0; l < 4; ++l) {
    Session s;
    s.dice = std::make_unique<ScriptedDice>();
    // The value that SavedLeagueFolder must show for the launchers that remember the folder.
    s.setup.LeagueFolder = "league";
    for (const Row& row : rows) row.sentinel(s);
    ApplyLauncherPreset(s, launchers[l]);
    for (const Row& row : rows) EXPECT_EQ(row.read(s), row.expected[l]) << row.name << " launcher " << l;
  }
}

TEST(GameLaunchers, ExportGamesNeedsAScoreRecord) {
  test::TempDir dir;
  EXPECT_FALSE(LeagueHasGamesToExport(dir.Path()));
  // No file and a file of 39 bytes both count as no games; 40 bytes, one whole record, are enough.
  WriteBytes(dir / "SCORES", 39);
  EXPECT_FALSE(LeagueHasGamesToExport(dir.Path()));
  WriteBytes(dir / "SCORES", 40);
  EXPECT_TRUE(LeagueHasGamesToExport(dir.Path()));
}

}  // namespace
}  // namespace huddle
