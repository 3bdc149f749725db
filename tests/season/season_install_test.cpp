// Installing a season from a zip archive on copies of the generated demo league: the typed and
// proposed folder names, the installation, its refusals and failures, and the developer's massive
// install.

#include "season/season_install.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/session.h"
#include "common/zip_archive.h"
#include "support/demo_league_copy.h"
#include "support/folder_contents.h"
#include "support/settings_league.h"
#include "support/temp_dir.h"
#include "support/zip_fixture.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

TEST(SeasonInstallNames, TypedAndProposedFolderNames) {
  // Only marks at the front are removed. Those inside or at the end stay, as in "Sea-son#", and an
  // underscore does not count as a mark. A name made of marks alone becomes empty.
  const struct {
    const char* typed;
    const char* kept;
  } typed[] = {{"-Season", "Season"},
               {"/\\*- =%#Season 2", "Season 2"},
               {"Sea-son#", "Sea-son#"},
               {"--", ""},
               {"", ""},
               {"_x", "_x"}};
  for (const auto& c : typed) EXPECT_EQ(WithoutLeadingFolderMarks(c.typed), c.kept) << c.typed;
  // The extension is dropped whatever its case. The bare word "zip" leaves no name to propose.
  EXPECT_EQ(ProposedSeasonFolder("Season2008.zip"), "Season2008");
  EXPECT_EQ(ProposedSeasonFolder("OLD.ZIP"), "OLD");
  EXPECT_EQ(ProposedSeasonFolder("zip"), "");
}

TEST(SeasonInstallNames, TheFolderOffersItsZipArchivesInAnyCase) {
  test::TempDir dir;
  for (const char* name : {"Season2008.zip", "OLD.ZIP", "notes.txt", "x.zipx"})
    std::ofstream(dir / name) << "x";
  // A directory is not offered even when its name ends in ".zip".
  fs::create_directories(dir / "folder.zip");
  // "x.zipx" is missing because the extension must match whole. A folder that does not exist gives
  // an empty list, not an exception.
  EXPECT_EQ(SeasonArchives(dir.Path()), (std::vector<std::string>{"OLD.ZIP", "Season2008.zip"}));
  EXPECT_TRUE(SeasonArchives(dir / "missing").empty());
}

TEST(SeasonInstallNames, MassiveInstallSeasons) {
  const std::vector<std::string> names = MassiveSeasonNames();
  // One name per year from 1920 to 2006, so the index is the year minus 1920: index 39 is 1959 and
  // index 86 is 2006. The cases sit where the suffix changes.
  ASSERT_EQ(names.size(), 87U);
  const struct {
    size_t index;
    const char* name;
  } cases[] = {{0, "FB1920APFA"}, {1, "FB1921APFA"}, {2, "FB1922"},  {39, "FB1959"},
               {40, "FB1960N"},   {49, "FB1969N"},   {50, "FB1970"}, {86, "FB2006"}};
  for (const auto& c : cases) EXPECT_EQ(names[c.index], c.name) << c.index;
}

class SeasonInstall : public test::DemoLeagueCopy {
 protected:
  // The archive is packed from the league copy itself, so an installed folder can be compared byte
  // for byte with the league it came from. The session starts with that league active in memory
  // and in the settings.
  SeasonInstall() {
    s.messages = &messages;
    test::StartWithLeagueInSettings(s, dir / "league");
    std::vector<ZipMember> members;
    for (const auto& [name, bytes] : test::FolderContents(League()))
      members.push_back({League() / name, name});
    EXPECT_TRUE(CreateZipArchive(Archive(), members).Ok());
  }

  fs::path League() const { return dir / "league"; }
  fs::path Archive() const { return dir / "Season2008.zip"; }
  fs::path Program() const { return s.setup.ProgramFolder; }
  // Reads the league folder back from the settings in the program folder, separately from the
  // session's own copy in s.setup.
  fs::path SettingsLeague() const { return test::LeagueInSettings(Program()); }
  // Nothing was installed: the league, the settings and the program folder as they were.
  void ExpectUnchanged(const std::map<std::string, std::string>& programBefore) {
    // The session and the saved settings can drift apart, so both are checked. Comparing the
    // program folder's contents also catches files left behind by a failed installation.
    EXPECT_EQ(s.setup.LeagueFolder, League());
    EXPECT_EQ(SettingsLeague(), League());
    EXPECT_EQ(test::FolderContents(Program()), programBefore);
  }

  // Every file of the league stands in `folder` with its bytes (the loaders may add files).
  void ExpectLeagueIn(const fs::path& folder) {
    const auto installed = test::FolderContents(folder);
    // The loop goes over the source league, not the installed folder, so additional installed
    // files do not fail the comparison.
    for (const auto& [name, bytes] : test::FolderContents(League())) {
      const auto it = installed.find(name);
      EXPECT_TRUE(it != installed.end() && it->second == bytes) << name;
    }
  }

  QuietMessages messages;
};

TEST_F(SeasonInstall, TheArchiveBecomesTheActiveLeague) {
  // Emptied so that a city name found afterwards can only come from loading the installed league.
  // The "N" below serves the same purpose for the news flag.
  s.league.CityNames = {};
  s.NewsNeedsRebuild = "N";
  std::vector<bool> pointer;
  EXPECT_TRUE(
      InstallSeason(s, Archive(), "Season2008", std::nullopt, [&](bool on) { pointer.push_back(on); }));
  const fs::path installed = Program() / "Season2008";
  ExpectLeagueIn(installed);
  // The league folder is stored with a trailing "/". A path with that slash does not compare equal
  // to one without it, so the expected value is built with it.
  EXPECT_EQ(SettingsLeague(), fs::path(installed.string() + "/"));
  EXPECT_EQ(s.setup.LeagueFolder, fs::path(installed.string() + "/"));
  EXPECT_FALSE(s.league.CityNames[static_cast<size_t>(teams.front())].empty());
  EXPECT_EQ(s.NewsNeedsRebuild, "Y");
  // A single message means that a folder not yet present leads to no overwrite question.
  ASSERT_EQ(messages.shown.size(), 1U);
  EXPECT_EQ(messages.shown[0].text, "Installation Complete!");
  EXPECT_EQ(messages.shown[0].title, "Season Installed");
  // The callback is switched on once and off once, in that order.
  EXPECT_EQ(pointer, (std::vector<bool>{true, false}));
}

TEST_F(SeasonInstall, RefusalsAndFailuresLeaveTheActiveLeague) {
  const fs::path truncated = dir / "Truncated.zip";
  {
    const std::string bytes = test::FileText(Archive());
    // A zip archive keeps its directory at the end, so cutting off the second half leaves an
    // archive that cannot be read.
    std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  const fs::path unsafe = dir / "Unsafe.zip";
  // The second name climbs out of the target folder. Unpacked into "Unsafe" it would land as
  // "evil" directly in the program folder, which is checked after the loop.
  test::WriteCraftedZip(unsafe, {{"CITY", "city"}, {"../evil", "evil"}});
  // Taken once before the cases and compared after each, so leftovers from one case would show up
  // immediately.
  const auto programBefore = test::FolderContents(Program());
  struct Case {
    const char* what;
    fs::path archive;
    const char* folder;
    std::string text;
  };
  // The name " -  " consists only of marks that are stripped, so it counts as no name and gets the
  // same message as a missing archive choice.
  const Case cases[] = {
      {"blank name", Archive(), " -  ", kNoSeasonMessage},
      {"no archive chosen", {}, "Season2008", kNoSeasonMessage},
      {"truncated archive", truncated, "Truncated", "Unable to install Truncated.zip!"},
      {"missing archive", dir / "Gone.zip", "Gone", "Unable to install Gone.zip!"},
      {"unsafe archive", unsafe, "Unsafe", "The archive Unsafe.zip contains unsafe file names!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one message recorder; without clearing it, the count of one would fail from
    // the second case on.
    messages.shown.clear();
    EXPECT_FALSE(InstallSeason(s, c.archive, c.folder, std::nullopt));
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].text, c.text);
    EXPECT_EQ(messages.shown[0].title, c.text);
    ExpectUnchanged(programBefore);
  }
  EXPECT_FALSE(fs::exists(dir / "evil"));
  EXPECT_FALSE(fs::exists(Program() / "evil"));
  // The folders made for the failed archives are gone again.
  for (const char* folder : {"Truncated", "Gone", "Unsafe"})
    EXPECT_FALSE(fs::exists(Program() / folder)) << folder;
}

TEST_F(SeasonInstall, AFolderWithFilesIsOverwrittenOnlyAfterYes) {
  const fs::path target = Program() / "Season2008";
  fs::create_directories(target);
  // The file makes the folder count as occupied, and its text shows whether a refused overwrite
  // has touched it.
  std::ofstream(target / "CITY") << "old";
  // Taken after the old file is written, so the unchanged state after "no" includes that file.
  const auto programBefore = test::FolderContents(Program());

  messages.answers = {false};
  EXPECT_FALSE(InstallSeason(s, Archive(), "Season2008", std::nullopt));
  ASSERT_EQ(messages.shown.size(), 1U);
  EXPECT_EQ(messages.shown[0].text, "Directory already exists, overwrite?");
  EXPECT_EQ(messages.shown[0].title, "Directory already exists, overwrite?");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(test::FolderContents(target).at("CITY"), "old");
  ExpectUnchanged(programBefore);

  // The same call is repeated with the opposite answer, so the answer alone decides between
  // refusal and installation.
  messages.answers = {true};
  EXPECT_TRUE(InstallSeason(s, Archive(), "Season2008", std::nullopt));
  ExpectLeagueIn(target);
  EXPECT_EQ(SettingsLeague(), fs::path(target.string() + "/"));
}

TEST_F(SeasonInstall, MassiveInstallTakesTheSeasonsThatAreThere) {
  const fs::path seasons = dir / "seasons";
  const fs::path target = dir / "installed";
  fs::create_directories(seasons);
  fs::copy_file(Archive(), seasons / "FB1920APFA.zip");
  // The differing case of both name and extension shows that archives are matched without regard
  // to case.
  fs::copy_file(Archive(), seasons / "fb1965n.ZIP");
  fs::create_directories(target / "1965N");
  // An occupied folder that must be overwritten here without asking, unlike in a single
  // installation.
  std::ofstream(target / "1965N" / "CITY") << "old";
  int steps = 0;
  // The result counts the seasons installed, while the progress callback runs through all 87
  // names, including those without an archive.
  EXPECT_EQ(MassiveSeasonInstall(s, seasons, target, std::nullopt,
                                 [&](int done, int total) {
                                   EXPECT_EQ(total, 87);
                                   steps = done;
                                 }),
            2);
  EXPECT_EQ(steps, 87);
  EXPECT_TRUE(messages.shown.empty());  // no question for the existing folder, no closing message
  ExpectLeagueIn(target / "1920APFA");
  ExpectLeagueIn(target / "1965N");
  // Each installed season becomes the active league in turn, so the last one in list order stays:
  // 1965N comes after 1920APFA.
  EXPECT_EQ(SettingsLeague(), fs::path((target / "1965N").string() + "/"));
  // A season without an archive leaves no empty folder.
  EXPECT_FALSE(fs::exists(target / "1921APFA"));
}

}  // namespace
}  // namespace huddle
