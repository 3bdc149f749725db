// League folders on copies of the generated demo league: the folder test, the active league, the
// blank league, the backup and the copy of a league folder.

#include "season/league_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/fixed_text.h"
#include "common/session.h"
#include "league/league_list.h"
#include "league/program_settings.h"
#include "support/demo_league_copy.h"
#include "support/folder_contents.h"
#include "support/settings_league.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as given. The stream is a temporary that closes at the end of the
// statement, so the file is complete before the next line of a test reads it. The parent folder
// must exist already, because opening a stream creates no folders.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Adds the final separator, by which the code under test tells a folder from a file name.
std::string Folder(const fs::path& p) {
  return p.string() + "/";
}

TEST(LeagueFolderTest, PathMatchesFileFollowsTheFolderListingRule) {
  test::TempDir dir;
  fs::create_directories(dir / "empty");
  fs::create_directories(dir / "full");
  fs::create_directories(dir / "onlyFolders" / "inner");
  WriteFile(dir / "full" / "CITY", "x");
  WriteFile(dir / "onlyFolders" / "inner" / "CITY", "x");
  // With a final separator the question is whether the folder itself holds a file: "onlyFolders"
  // does not match although its subfolder has one. Without the separator the path has to name a
  // file, so "full" fails and "full/CITY" matches.
  const struct {
    std::string path;
    bool matches;
  } cases[] = {
      {"", false},
      {Folder(dir / "missing"), false},
      {Folder(dir / "empty"), false},
      {Folder(dir / "onlyFolders"), false},
      {Folder(dir / "full"), true},
      {(dir / "full").string(), false},  // a folder named without its final separator
      {(dir / "full" / "CITY").string(), true},
      {(dir / "full" / "NONE").string(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(PathMatchesFile(c.path), c.matches) << c.path;
}

TEST(LeagueFolderTest, CopyProposesTheLeagueFolderWithBAdded) {
  EXPECT_EQ(ProposedCopyFolder("/leagues/Season2008"), "/leagues/Season2008b");
  // The final separator has to go before the "b" is added; otherwise the proposal would be a
  // folder named "b" inside the league folder.
  EXPECT_EQ(ProposedCopyFolder("/leagues/Season2008/"), "/leagues/Season2008b");
}

class LeagueFolders : public test::DemoLeagueCopy {
 protected:
  // The session gets a pointer to this fixture's own messages, so what the code shows can be read
  // back from messages.shown. That member is constructed before this body runs, which makes taking
  // its address here valid.
  LeagueFolders() {
    s.messages = &messages;
    test::StartWithLeagueInSettings(s, dir / "league");
  }

  // Follows the session, so its value changes once a test makes another league active.
  fs::path League() const { return s.setup.LeagueFolder; }
  // The league folder the settings file names, as the next start reads it.
  fs::path SettingsLeague() const { return test::LeagueInSettings(s.setup.ProgramFolder); }

  // Collects messages in shown and takes the replies to questions from answers, where false stands
  // for No.
  QuietMessages messages;
};

TEST_F(LeagueFolders, MakingAFolderActiveNamesItInTheSettingsAndLoadsIt) {
  const fs::path other = dir / "other";
  // Without options fs::copy creates the target and copies the files directly in the folder, but
  // nothing from inside subfolders.
  fs::copy(League(), other);
  // These four values are set to the opposite of what is expected afterwards, so the checks pass
  // only if the switch resets the flags and reads the city names again.
  s.league.CityNames = {};
  s.NewsNeedsRebuild = "N";
  s.game.PlayoffGame = "Y";
  s.league.AgentsLoaded = true;
  MakeLeagueFolderActive(s, other, std::nullopt);
  EXPECT_EQ(s.setup.LeagueFolder, other);
  EXPECT_EQ(SettingsLeague(), other);
  EXPECT_EQ(s.NewsNeedsRebuild, "Y");
  EXPECT_EQ(s.game.PlayoffGame, "N");
  EXPECT_FALSE(s.league.AgentsLoaded);
  EXPECT_FALSE(s.league.CityNames[static_cast<size_t>(teams.front())].empty());
}

TEST_F(LeagueFolders, BlankLeagueRefusesAFolderWithFilesAndCreatesANewOne) {
  const auto before = test::FolderContents(League());
  // The two blanks after the path must be trimmed: the message below names the folder without
  // them.
  const BlankLeagueResult refused = CreateBlankLeague(s, Folder(League()) + "  ", std::nullopt);
  EXPECT_FALSE(refused.Created);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, Folder(League()) + " already exists!");
  EXPECT_EQ(messages.shown[0].title, "Folder already exists!");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
  // A refusal must leave both the folder and the league named in the settings as they were.
  EXPECT_EQ(test::FolderContents(League()), before);
  EXPECT_EQ(SettingsLeague(), League());

  const fs::path fresh = dir / "Blank";
  const BlankLeagueResult made = CreateBlankLeague(s, fresh.string(), std::nullopt);
  EXPECT_TRUE(made.Created);
  EXPECT_EQ(made.Text, Folder(fresh));
  // Paths compare element by element, and a final separator adds an empty last element. The
  // expected path therefore needs the separator too, or the two would differ.
  EXPECT_EQ(SettingsLeague(), fs::path(Folder(fresh)));
  const auto files = test::FolderContents(fresh);
  for (const char* name : {"CITY", "DIVISION", "FbRules", "TEAMS", "TEAMMISC", "FB3.1"})
    EXPECT_TRUE(files.contains(name)) << name;
  const std::string& division = files.at("DIVISION");
  EXPECT_EQ(std::count(division.begin(), division.end(), '\n'), 18);
}

TEST_F(LeagueFolders, BlankLeagueUsesAnExistingEmptyFolder) {
  // An existing folder is no reason to refuse; files in it are, as the test before shows.
  fs::create_directories(dir / "Empty");
  EXPECT_TRUE(CreateBlankLeague(s, Folder(dir / "Empty"), std::nullopt).Created);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(test::FolderContents(dir / "Empty").contains("CITY"));
}

TEST_F(LeagueFolders, BackupCopiesRostersLeagueFilesAndTheOlderGameFiles) {
  // Known bytes in SCORES let the copy be compared by content. BIGGAME is removed, yet both
  // folders are expected to have it below, so the backup has to create it in the league before
  // copying.
  WriteFile(League() / "SCORES", std::string(400, 'S'));
  fs::remove(League() / "BIGGAME");
  const fs::path target = dir / "backup";
  fs::create_directories(target);
  int lastDone = 0, lastTotal = 0;
  const BackupResult result = BackupLeague(s, target, [&](int done, int total) {
    lastDone = done;
    lastTotal = total;
  });
  EXPECT_TRUE(result.Complete);
  EXPECT_EQ(lastDone, lastTotal);
  // Read after the backup, so the map includes files that the backup itself added to the league,
  // such as the empty box files. A name missing from either folder makes at() throw and the test
  // fail.
  const auto league = test::FolderContents(League());
  const auto copied = test::FolderContents(target);
  for (int i = 1; i <= 5; ++i) {
    for (const std::string name : {"BOX.", "BOXDATA.", "BOXTEXT."}) {
      const std::string file = name + std::to_string(i);
      EXPECT_EQ(league.at(file), "") << file;
      EXPECT_TRUE(copied.contains(file)) << file;
    }
  }
  // The box files stop at number 5.
  EXPECT_FALSE(copied.contains("BOX.6"));
  for (int team : teams)
    EXPECT_EQ(copied.at("FB3." + std::to_string(team)), league.at("FB3." + std::to_string(team)));
  for (const char* name : {"TEAMS", "TEAMMISC", "FbCoaches", "SCORES", "CITY", "DIVISION", "SKED", "FbRules",
                           "RECORDS", "BIGGAME", "DraftLog", "DraftLogText", "STAT2000", "PHOTO", "AGENTS"})
    EXPECT_EQ(copied.at(name), league.at(name)) << name;
  // Files the backup leaves out.
  for (const char* name : {"FbGameplan", "PLAYOFFS", "FBADDRESSBOOK"})
    EXPECT_FALSE(copied.contains(name)) << name;
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LeagueFolders, BackupStopsAtTheFirstCopyThatFails) {
  // A target that cannot hold files: a plain file stands where the folder should be.
  const fs::path target = dir / "notAFolder";
  WriteFile(target, "x");
  const BackupResult result = BackupLeague(s, target);
  EXPECT_FALSE(result.Complete);
  // Roster files are copied first, in team order, so the first team's file is the one that fails.
  // The single message shows that no later copy was tried and reported.
  const std::string first = "FB3." + std::to_string(teams.front());
  EXPECT_EQ(result.FailedFile, first);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Unable to copy " + first + "!");
  EXPECT_EQ(messages.shown[0].title, "Backup League");
}

TEST_F(LeagueFolders, CopyDataBaseCopiesEveryFileAndKeepsTheActiveLeague) {
  // Taken before the copy: copying must not rewrite the settings, since the league in use stays
  // the active one.
  const std::string settingsBefore = test::FolderContents(s.setup.ProgramFolder).at("FbSetup");
  const std::vector<std::string> files = LeagueFolderFiles(League());
  const fs::path target = dir / "copy";
  const CopyDataBaseResult result = CopyDataBase(s, target.string(), files);
  EXPECT_TRUE(result.Copied);
  EXPECT_EQ(result.Text, Folder(target));
  EXPECT_EQ(test::FolderContents(target), test::FolderContents(League()));
  EXPECT_EQ(test::FolderContents(s.setup.ProgramFolder).at("FbSetup"), settingsBefore);
  EXPECT_EQ(s.setup.LeagueFolder, League());
}

TEST_F(LeagueFolders, CopyDataBaseRefusals) {
  const fs::path target = dir / "copy";
  fs::create_directories(target);
  // One file makes the target non-empty, which is what both refusals below depend on.
  WriteFile(target / "KEEP", "k");
  const std::vector<std::string> files = LeagueFolderFiles(League());

  // A target typed with its final separator that holds files.
  EXPECT_FALSE(CopyDataBase(s, Folder(target), files).Copied);
  // A typed final separator leads to a flat refusal, while the same folder without it leads to a
  // question.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, Folder(target) + " already exists!");

  // Without it: the question, and No copies nothing.
  messages.shown.clear();
  messages.answers = {false};
  EXPECT_FALSE(CopyDataBase(s, target.string(), files).Copied);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Folder already exists, overwrite?");
  EXPECT_EQ(messages.shown[0].title, "Folder already exists, overwrite?");
  // The one file left is KEEP, so the answer No copied nothing.
  EXPECT_EQ(test::FolderContents(target).size(), 1u);

  // An empty league folder: the message, then nothing to copy.
  messages.shown.clear();
  const CopyDataBaseResult empty = CopyDataBase(s, (dir / "fromEmpty").string(), {});
  // An empty list still counts as copied, although the message says there was nothing to install.
  EXPECT_TRUE(empty.Copied);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "There are no files to install!");
}

}  // namespace
}  // namespace huddle
