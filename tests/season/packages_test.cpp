/*
 * Checks the installation of the stadium and sound archives from the program folder into Stadiums
 * and Sounds. Each test writes small archives there, runs the installation through the fixture,
 * and compares the resulting folder trees and the recorded messages. The session and folder belong
 * to the fixture, so tests that install more than once clear the target folders and messages
 * between rounds.
 */
#include "season/packages.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/session.h"
#include "support/temp_dir.h"
#include "support/zip_fixture.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

using test::CraftedEntry;
using test::TreeContents;
using test::WriteCraftedZip;

struct PackageInstall : ::testing::Test {
  test::TempDir dir;
  Session session;
  int extractionsDone = 0;

  PackageInstall() { session.setup.ProgramFolder = dir.Path(); }
  void Install() {
    // The callback marks the end of the extraction. Its check runs in the middle of the
    // installation, so a message shown too early fails here even though the later checks would
    // accept it.
    UnzipStadiumsAndSounds(session, [this] {
      ++extractionsDone;
      EXPECT_TRUE(session.quietMessages.shown.empty());  // the pointer ends before any message
    });
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& m : session.quietMessages.shown) titles.push_back(m.title);
    return titles;
  }
};

TEST_F(PackageInstall, BothPackagesLandInTheirFoldersWhetherTheFoldersExistOrNot) {
  // Two entries share the name Park1.jpg in different folders. If the folders inside the archive
  // were dropped, one would overwrite the other.
  WriteCraftedZip(dir / "FootballStadiumPackage.zip", {{"Park1.jpg", "park"}, {"Night/Park1.jpg", "night"}});
  WriteCraftedZip(dir / "FootballSoundPackage.zip", {{"crowd.wav", "crowd"}});
  for (bool foldersExist : {false, true}) {
    SCOPED_TRACE(foldersExist);
    fs::remove_all(dir / "Stadiums");
    fs::remove_all(dir / "Sounds");
    if (foldersExist) {
      fs::create_directories(dir / "Stadiums");
      fs::create_directories(dir / "Sounds");
    }
    session.quietMessages.shown.clear();
    Install();
    EXPECT_EQ(TreeContents(dir / "Stadiums"),
              (std::map<std::string, std::string>{
                  {"Park1.jpg", "park"}, {"Night", "<folder>"}, {"Night/Park1.jpg", "night"}}));
    EXPECT_EQ(TreeContents(dir / "Sounds"), (std::map<std::string, std::string>{{"crowd.wav", "crowd"}}));
    EXPECT_EQ(session.quietMessages.Texts(), std::vector<std::string>{"Installation complete!"});
    EXPECT_EQ(Titles(), std::vector<std::string>{"Installation complete!"});
  }
  // Two installations, one callback each: it runs once for both packages together, not once for
  // each.
  EXPECT_EQ(extractionsDone, 2);
}

TEST_F(PackageInstall, WithNeitherPackageNoFileChanges) {
  fs::create_directories(dir / "Sounds");
  std::ofstream(dir / "Sounds" / "kept.wav") << "kept";
  const auto before = TreeContents(dir.Path());
  Install();
  auto after = TreeContents(dir.Path());
  // Erasing does two things: the result 1 proves that the folder was made, and the comparison
  // below then covers the rest, including the content of kept.wav.
  EXPECT_EQ(after.erase("Stadiums"), 1U);  // the folder the start-up makes anyway
  EXPECT_EQ(after, before);
  EXPECT_EQ(session.quietMessages.Texts(), std::vector<std::string>{"Installation complete!"});
  // The callback runs even when there was nothing to extract.
  EXPECT_EQ(extractionsDone, 1);
}

// A package that fails is named and "Installation complete!" is not claimed; the other package still
// goes in. An unsafe package writes nothing at all.
TEST_F(PackageInstall, AFailedOrUnsafePackageIsReportedNotAnnounced) {
  struct Case {
    const char* what;
    std::vector<CraftedEntry> stadiumEntries;  // empty: a damaged archive
    std::string message;
  };
  const Case cases[] = {
      {"damaged", {}, "Unable to install FootballStadiumPackage.zip!"},
      {"parent",
       {{"ok.jpg", "ok"}, {"../evil", "evil"}},
       "The archive FootballStadiumPackage.zip contains unsafe file names!"},
      {"link",
       {{"ok.jpg", "ok"}, {"link", "/etc", S_IFLNK | 0777}},
       "The archive FootballStadiumPackage.zip contains unsafe file names!"},
  };
  // The sound package is good in every case, so its file must arrive whatever happens to the
  // stadiums.
  WriteCraftedZip(dir / "FootballSoundPackage.zip", {{"crowd.wav", "crowd"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir / "Stadiums");
    fs::remove_all(dir / "Sounds");
    fs::remove(dir / "evil");
    if (c.stadiumEntries.empty()) {
      // Starts with the signature of a zip entry and then breaks off, so it looks like an archive
      // but cannot be read as one.
      std::ofstream(dir / "FootballStadiumPackage.zip") << "PK\x03\x04 truncated";
    } else {
      // The good entry ok.jpg comes before the refused one. Extracting while checking would leave
      // it behind, which the empty folder below rules out.
      WriteCraftedZip(dir / "FootballStadiumPackage.zip", c.stadiumEntries);
    }
    session.quietMessages.shown.clear();
    Install();
    // Exactly one message: the failure takes the place of the completion text although the sounds
    // went in.
    EXPECT_EQ(session.quietMessages.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(Titles(), std::vector<std::string>{c.message});
    EXPECT_TRUE(fs::is_empty(dir / "Stadiums"));
    // This is where "../evil" would end up, counted from Stadiums.
    EXPECT_FALSE(fs::exists(dir / "evil"));
    EXPECT_EQ(TreeContents(dir / "Sounds"), (std::map<std::string, std::string>{{"crowd.wav", "crowd"}}));
  }
}

}  // namespace
}  // namespace huddle
