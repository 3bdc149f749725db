/*
 * Checks how a team's city, season, kind and league size lead to the names of its stadium
 * pictures. StadiumPictureCode is tested alone as a table of codes; ChooseStadiumPictures is then
 * run on folders to show how a code becomes the dry, wet and snowy names in fields 1, 2 and 3. The
 * wet and snowy names depend on what is on disk: a missing, short or refused picture gives way to
 * the dry one, while a missing folder leaves the names as built.
 */
#include "league/stadium_pictures.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/fixed_text.h"
#include "model/team_misc.h"
#include "model/team_record.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Only the number of names matters to these tests, as it sets the league size; the made-up names
// match no city under test.
CityNameList Cities(int count) {
  CityNameList cities;
  for (int n = 1; n <= count; ++n) cities[n] = "City " + std::to_string(n);
  return cities;
}

TeamRecord Team(const char* city, const char* kind, int year) {
  TeamRecord t;
  t.City = FixedText(city, 15);
  t.TeamKind = kind;
  t.SeasonYear = static_cast<int16_t>(year);
  return t;
}

// The unnamed stream closes at the end of the statement, so the full length is on disk before any
// check. A length of 0 still creates the file.
void WriteBytes(const fs::path& path, size_t n) { std::ofstream(path, std::ios::binary) << std::string(n, 'x'); }

std::string Picture(const TeamMiscRecord& misc, int i) { return std::string(Trim(misc.FieldPictures[i])); }

TEST(StadiumPictures, PictureCodesByCityYearAndLeagueSize) {
  struct Case {
    const char* city;
    int year;
    int leagueSize;
    const char* code;
  };
  // Neighbouring rows sit on either side of a limit: Dallas in 1961 gets DALLAS3 with 9 teams but
  // DALLAS2 with 10, and Houston changes between 1967 and 1968. The codes become part of file
  // names, so their uneven capitals and spaces are compared exactly, though the city itself may
  // come in another case or with blanks around it.
  const Case cases[] = {
      {"Chicago C", 1955, 12, "ChicagoC"},
      {"Chicago C", 1965, 12, "Chicago C"},
      {"Dallas", 1961, 9, "DALLAS3"},
      {"Dallas", 1961, 10, "DALLAS2"},
      {"Dallas", 1971, 9, "Dallas"},
      {"Los Angeles", 1960, 10, "Los AngelesC"},
      {"Los Angeles", 1960, 11, "Los Angeles(N)3"},
      {"Los Angeles", 1975, 28, "Los Angeles(N)2"},
      {"Los Angeles", 1985, 28, "Los Angeles"},
      {"Los Angeles(A)", 1965, 8, "Los Angeles(A)"},
      {"Tennessee", 1997, 30, "Tennessee"},
      {"TENNESSE", 1997, 30, "TENNESSEE2"},
      {"New York (A)", 1965, 8, "New York(A)2"},
      {"New York (N)", 1965, 12, "New York(N)4"},
      {"new york n", 2005, 32, "New York(N)"},
      {"Chicago B", 1980, 28, "CHICAGO2"},
      {"  Chicago ", 1990, 28, "CHICAGO"},
      {"Houston", 1967, 24, "HOUSTON3"},
      {"Houston", 1968, 24, "HOUSTON2"},
      {"Atlanta", 1992, 28, "Atlanta"},
      {"Omaha", 1950, 12, "Omaha"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StadiumPictureCode(c.city, c.year, c.leagueSize), c.code) << c.city << " " << c.year;
  }
}

TEST(StadiumPictures, NewYorkOfAProTeamIsToldApart) {
  test::TempDir dir;
  struct Case {
    const char* kind;
    int cities;
    const char* city;
    const char* dry;
  };
  const Case cases[] = {
      {"P", 8, "New York (A)", "KvnH-Dry-New York(A)2-P.jpg"},
      {"P", 12, "New York (N)", "KvnH-Dry-New York(N)4-P.jpg"},
      {"C", 8, "New York", "KvnH-Dry-New York-C.jpg"},
  };
  for (const auto& c : cases) {
    auto team = Team("New York", c.kind, 1965);
    TeamMiscRecord misc;
    ChooseStadiumPictures(dir.Path(), Cities(c.cities), team, misc);
    // The team's own city is rewritten for a "P" team, to (A) with 8 cities and to (N) with 12;
    // the "C" team keeps its plain name.
    EXPECT_EQ(Trim(team.City), c.city);
    EXPECT_EQ(Picture(misc, 1), c.dry);
    // No picture files exist, so the wet and snowy fields show the dry-field picture.
    EXPECT_EQ(Picture(misc, 2), c.dry);
    EXPECT_EQ(Picture(misc, 3), c.dry);
  }
  EXPECT_TRUE(fs::is_empty(dir.Path())) << "checking a picture must not create it";
}

TEST(StadiumPictures, DraftTeamGetsBlankNamesAndNoFileIsTouched) {
  auto team = Team("Denver", "D", 1999);
  TeamMiscRecord misc;
  // Old names are planted to show that they are overwritten with 30 blanks and not just left
  // empty.
  misc.FieldPictures[1] = "old dry";
  misc.SparePictures[1] = "spare";
  ChooseStadiumPictures("/nonexistent/stadiums", Cities(28), team, misc);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(misc.FieldPictures[i], std::string(30, ' ')) << i;
  EXPECT_EQ(misc.SparePictures[1], std::string(30, ' '));
}

TEST(StadiumPictures, ShortPictureFilesCountAsMissingAndAreDeleted) {
  struct Case {
    size_t wetBytes;
    bool wetKept;
  };
  // The limit is 50 bytes: 49 counts as missing and the file is deleted, while 50 is kept.
  for (auto c : {Case{49, false}, Case{50, true}, Case{0, false}}) {
    test::TempDir dir;
    WriteBytes(dir / "KvnH-Wet-DENVER2-P.jpg", c.wetBytes);
    // A good snowy picture beside the short wet one shows that each is judged separately.
    WriteBytes(dir / "KvnH-Sno-DENVER2-P.jpg", 5000);
    auto team = Team("Denver", "P", 1980);
    TeamMiscRecord misc;
    ChooseStadiumPictures(dir.Path(), Cities(28), team, misc);
    EXPECT_EQ(Picture(misc, 3), "KvnH-Sno-DENVER2-P.jpg");
    EXPECT_EQ(Picture(misc, 2), c.wetKept ? "KvnH-Wet-DENVER2-P.jpg" : "KvnH-Dry-DENVER2-P.jpg") << c.wetBytes;
    EXPECT_EQ(fs::exists(dir / "KvnH-Wet-DENVER2-P.jpg"), c.wetKept) << c.wetBytes;
  }
}

TEST(StadiumPictures, PicturesAreFoundWhateverTheirLetterCase) {
  test::TempDir dir;
  WriteBytes(dir / "kvnh-sno-denver2-p.JPG", 100);
  auto team = Team("Denver", "P", 1980);
  TeamMiscRecord misc;
  ChooseStadiumPictures(dir.Path(), Cities(28), team, misc);
  // The name kept is the one built from the code, not the spelling found on disk. Had the file not
  // been matched, this would be the dry name.
  EXPECT_EQ(Picture(misc, 3), "KvnH-Sno-DENVER2-P.jpg");
}

TEST(StadiumPictures, CityNamesNeverReachOutsideTheStadiumFolder) {
  test::TempDir dir;
  fs::create_directories(dir / "program" / "Stadiums");
  // A short file outside the folder that a climbing name would point at.
  WriteBytes(dir / "KvnH-Sno-..", 10);
  for (const char* city : {"../../x", "..", "a/b", "..\\..\\x"}) {
    auto team = Team(city, "P", 2000);
    TeamMiscRecord misc;
    ChooseStadiumPictures(dir / "program" / "Stadiums", Cities(28), team, misc);
    // A refused wet or snowy name gives way to the dry-field one, as a missing picture does.
    EXPECT_EQ(Picture(misc, 2), Picture(misc, 1)) << city;
    EXPECT_EQ(Picture(misc, 3), Picture(misc, 1)) << city;
  }
  EXPECT_TRUE(fs::is_empty(dir / "program" / "Stadiums"));
  // At 10 bytes the planted file is below the 50-byte limit, so a check that reached it would have
  // deleted it.
  EXPECT_TRUE(fs::exists(dir / "KvnH-Sno-.."));
  size_t entries = 0;
  for (auto it = fs::recursive_directory_iterator(dir.Path()); it != fs::recursive_directory_iterator(); ++it) {
    ++entries;
  }
  EXPECT_EQ(entries, 3u) << "program, Stadiums and the planted file only";
}

TEST(StadiumPictures, MissingStadiumFolderEndsTheChecksQuietly) {
  test::TempDir dir;
  auto team = Team("Denver", "P", 1980);
  TeamMiscRecord misc;
  ChooseStadiumPictures(dir / "Stadiums", Cities(28), team, misc);
  // Unlike a picture missing from an existing folder, a missing folder does not bring in the dry
  // name: the wet and snowy names stay, and the folder is not created.
  EXPECT_EQ(Picture(misc, 2), "KvnH-Wet-DENVER2-P.jpg");
  EXPECT_EQ(Picture(misc, 3), "KvnH-Sno-DENVER2-P.jpg");
  EXPECT_FALSE(fs::exists(dir / "Stadiums"));
}

}  // namespace
}  // namespace huddle
