/*
 * Tests the rules for picture, song and photo names, the file lists offered for them, and the
 * search and lists of players. The first tests need only plain records and temporary folders
 * filled with dummy files. The player tests rename four players of one demo club, save them and
 * compare what the search finds with the rosters. Searches cover several clubs, so these tests
 * load the club again before they look into slot 1.
 */
#include "teams/team_pictures.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/fixed_text.h"
#include "demo_league_fixture.h"
#include "model/roster_file.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// The temporary stream is closed at the end of the statement, so the file has its full size when
// the function returns. The content is just a row of x's, because the tests depend on name, size
// and place alone.
void WriteFileOfSize(const std::filesystem::path& file, size_t bytes) {
  std::ofstream(file, std::ios::binary) << std::string(bytes, 'x');
}

TEST(FieldPictures, ANameCountsByItsLengthAndEnding) {
  // Trailing blanks are dropped before the length is taken. Six characters are enough and five are
  // not, so "x.JPG" fails although its ending is right, while "x.JPEG" passes. The JPEG ending
  // needs no dot, as "fieldJPEG" shows.
  const std::pair<const char*, bool> cases[] = {
      {"ab.jpg", true},    {"x.JPEG", true}, {"x.jpeg", true},   {"xy.BMP", true},  {"xy.gif  ", true},
      {"fieldJPEG", true}, {"x.JPG", false}, {"x.bmp", false},   {"xx.png", false}, {"JPEG", false},
      {"", false},         {"     ", false}, {"xy.jpg.", false}, {"xy.wmf", false},
  };
  for (const auto& [name, counts] : cases) EXPECT_EQ(FieldPictureCounts(name), counts) << '"' << name << '"';
}

TEST(FieldPictures, AFileIsShownWhenLongerThanFiftyBytesAndInsideItsFolder) {
  test::TempDir dir;
  const std::filesystem::path stadiums = dir / "Stadiums";
  std::filesystem::create_directories(stadiums);
  WriteFileOfSize(stadiums / "x.JPEG", 51);
  WriteFileOfSize(stadiums / "y.jpeg", 50);
  // Long enough and with a valid ending, so only its place outside the stadium folder can rule it
  // out.
  WriteFileOfSize(dir / "logo.jpg", 500);
  TeamMiscRecord misc;
  // Stores the name in picture k before asking for it, so each check replaces what an earlier one
  // left in the same place.
  const auto field = [&](int k, const char* name) {
    misc.FieldPictures[static_cast<size_t>(k)] = FixedText(name, 30);
    return ShownFieldPicture(misc, k, stadiums);
  };
  EXPECT_EQ(field(1, "x.JPEG"), stadiums / "x.JPEG");
  EXPECT_EQ(field(3, "X.jpeg"), stadiums / "x.JPEG");  // found without regard to case
  EXPECT_FALSE(field(2, "y.jpeg"));
  EXPECT_TRUE(std::filesystem::exists(stadiums / "y.jpeg"));  // measured, never deleted
  EXPECT_FALSE(field(1, "../logo.jpg"));
  EXPECT_FALSE(field(1, "missing.jpg"));
  EXPECT_FALSE(ShownFieldPicture(misc, 4, stadiums));
}

TEST(FightSong, TheSongIsTheFileNameWithoutItsLastFourCharacters) {
  // Outer blanks go first, otherwise the four characters cut off would include them. "abcde"
  // leaves one letter, while "abcd" is not longer than the ending and stays whole. The last case
  // is cut again to the 24 characters of the field.
  const std::pair<const char*, const char*> cases[] = {
      {"Fight.wav", "Fight"},
      {"  Fight.wav  ", "Fight"},
      {"abcde", "a"},
      {"abcd", "abcd"},
      {"", ""},
      {"A very long fight song name of the band.wav", "A very long fight song n"},
  };
  for (const auto& [file, song] : cases) EXPECT_EQ(FightSongFromFile(file), FixedText(song, 24)) << file;
  TeamMiscRecord misc;
  misc.FightSong = FixedText("Fight", 24);
  EXPECT_EQ(FightSongLabelText(misc), "Fight.wav");
}

TEST(FileLists, PatternsMatchAnywhereInTheNameWithoutRegardToCase) {
  test::TempDir dir;
  // "*.JPG*" does not take ".jpeg": the field rule accepts such a name, the lists do not offer it.
  for (const char* name :
       {"b.JPG", "a.Jpg", "c.jpeg", "C.bmp", "d.gif", "e.wmf", "f.png", "g.JPG.bak", "Song.WAV", "x.wav"})
    WriteFileOfSize(dir / name, 60);
  // A folder and a link with matching names must both stay out of the lists, which take plain
  // files only.
  std::filesystem::create_directory(dir / "h.jpg");
  std::filesystem::create_symlink(dir / "b.JPG", dir / "i.jpg");
  // The order ignores case: by character codes "C.bmp" would come before "a.Jpg". "g.JPG.bak" is
  // listed because the pattern may match in the middle of a name.
  EXPECT_EQ(FolderFileList(dir.Path(), kPictureListEndings),
            (std::vector<std::string>{"a.Jpg", "b.JPG", "C.bmp", "d.gif", "g.JPG.bak"}));
  EXPECT_EQ(FolderFileList(dir.Path(), kPhotoListEndings),
            (std::vector<std::string>{"a.Jpg", "b.JPG", "C.bmp", "g.JPG.bak"}));
  EXPECT_EQ(FolderFileList(dir.Path(), kSoundListEndings), (std::vector<std::string>{"Song.WAV", "x.wav"}));
  EXPECT_TRUE(FolderFileList(dir / "missing", kSoundListEndings).empty());
}

TEST(PlayerSearchFilters, EachBlankFilterLetsEveryoneThrough) {
  PlayerRecord smith;
  smith.FullName = FixedText("Smith,John", 20);
  smith.OffensePosition = FixedText("QB", 5);
  smith.DefensePosition = FixedText("CB", 5);
  smith.SpecialPosition = FixedText("K-P", 5);
  // A filter must match the start of its field without regard to case, and all filters that are
  // filled in must match together. In the last case name, offense and special fit, but "D" does
  // not start "CB", so the player is left out.
  const std::pair<PlayerSearchFilter, bool> cases[] = {
      {{}, true},
      {{"smi", "", "", ""}, true},
      {{"SMITH,JOHN  ", "", "", ""}, true},  // trailing blanks of the filter removed
      {{" smi", "", "", ""}, false},         // leading ones are not
      {{"mith", "", "", ""}, false},
      {{"Smith,John Jacob Jingle", "", "", ""}, false},  // longer than the name
      {{"", "q", "", ""}, true},
      {{"", "QB-", "", ""}, false},
      {{"", "", "cb", ""}, true},
      {{"", "", "", "K-P"}, true},
      {{"", "", "", "K-PR"}, false},
      {{"sm", "QB", "C", "K"}, true},
      {{"sm", "QB", "D", "K"}, false},
  };
  for (const auto& [filter, passes] : cases)
    EXPECT_EQ(PassesSearchFilter(smith, filter), passes)
        << filter.Name << '|' << filter.Offense << '|' << filter.Defense << '|' << filter.Special;
  EXPECT_EQ(FoundPlayersText(3), "3 Players Found");
}

TEST(PlayerResearchFolders, OnlyAFolderWithATeamListIsALeague) {
  test::TempDir dir;
  EXPECT_FALSE(HoldsLeague(dir.Path()));
  std::filesystem::create_directory(dir / "CITY");
  EXPECT_FALSE(HoldsLeague(dir.Path()));
  // The folder named CITY goes first, so that the answer below can come only from the file, whose
  // name is found in lower case too.
  std::filesystem::remove(dir / "CITY");
  WriteFileOfSize(dir / "city", 15);
  EXPECT_TRUE(HoldsLeague(dir.Path()));
}

// Players of the demo league's first club renamed for the search and list rules.
class PlayerLists : public test::DemoLeagueTest {
 protected:
  // Expects the club to be in slot 1 already, since it looks for its players before any Load. The
  // players are taken in roster order, which is also the order in which the search returns them.
  void SetUp() override {
    team = teams[0];
    std::vector<int> own;
    for (int p = 1; p <= kRosterPlayers; ++p)
      if (Player(1, p).Team == team) own.push_back(p);
    // A fatal failure here keeps the test body from running with missing players.
    ASSERT_GE(own.size(), 6u);
    Rename(own[0], "Smithson,Al", "Smithson", "WR", "", "");
    Rename(own[1], "Asmith,Bo", "Asmith", "TE", "", "");
    Rename(own[2], "Smith,John", "Smith", "QB", "CB", "K");
    departed = own[3];
    Rename(departed, "Smith,Gone", "Smithy", "QB", "", "");
    // This player's name also starts with "Smi", so leaving him out of a result shows that the
    // team byte is checked.
    Player(1, departed).Team = 255;
    Save(1);
    Load(1, team);
  }
  void Rename(int p, const char* name, const char* shortName, const char* off, const char* def,
              const char* special) {
    PlayerRecord& player = Player(1, p);
    player.FullName = FixedText(name, 20);
    player.ShortName = FixedText(shortName, 10);
    player.OffensePosition = FixedText(off, 5);
    player.DefensePosition = FixedText(def, 5);
    player.SpecialPosition = FixedText(special, 5);
  }
  std::vector<std::string> Names(const std::vector<FoundPlayer>& found) {
    std::vector<std::string> names;
    // An entry starts with the three-character team abbreviation and a blank, so the name begins
    // at position 4.
    for (const FoundPlayer& hit : found) names.push_back(hit.Entry.substr(4));
    return names;
  }
  // Counts the locations with a city name, which is how often the search should report progress.
  size_t TeamsWithCity() const {
    size_t count = 0;
    for (int location = 1; location <= kTeamLocations; ++location)
      count += RTrim(s.league.CityNames[static_cast<size_t>(location)]).empty() ? 0 : 1;
    return count;
  }
  int team = 0;
  int departed = 0;
};

TEST_F(PlayerLists, SearchMatchesTheStartOfNameAndPositions) {
  std::vector<FoundPlayer> found = SearchPlayers(s, {"smi", "", "", ""});
  // "Asmith,Bo" contains the letters but does not start with them, and "Smith,Gone" has left the
  // team. Smithson comes first by roster place, not by name.
  EXPECT_EQ(Names(found), (std::vector<std::string>{"Smithson,Al", "Smith,John"}));
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found[0].Location, team);
  Load(1, team);
  EXPECT_EQ(found[0].Entry.substr(0, 4), FixedText(s.slots.SlotTeams[1].Abbreviation, 3) + " ");

  // Offence "Q" finds every QB-type, defence "CB" the corners whatever their first position.
  for (const auto& [filter, field, start] :
       {std::tuple{PlayerSearchFilter{"", "Q", "", ""}, &PlayerRecord::OffensePosition, "Q"},
        std::tuple{PlayerSearchFilter{"", "", "cb", ""}, &PlayerRecord::DefensePosition, "CB"}}) {
    found = SearchPlayers(s, filter);
    const std::vector<std::string> names = Names(found);
    EXPECT_NE(std::find(names.begin(), names.end(), "Smith,John"), names.end()) << start;
    for (const FoundPlayer& hit : found) {
      // The hit's own club has to be in slot 1 before its player number means anything, because
      // each club numbers its entries from 1.
      Load(1, hit.Location);
      EXPECT_EQ((Player(1, hit.Player).*field).substr(0, std::string(start).size()), start) << hit.Entry;
    }
  }
}

TEST_F(PlayerLists, BlankFiltersFindEveryPlayerOfEveryTeamAndNoneThatLeft) {
  size_t onTeams = 0;
  int searched = 0;
  for (int location = 1; location <= kTeamLocations; ++location) {
    if (RTrim(s.league.CityNames[static_cast<size_t>(location)]).empty()) continue;
    Load(1, location);
    // Counts the expected hits separately from the search: a player belongs to a club only if his
    // team byte equals its location, so departed and empty entries add nothing.
    for (int p = 1; p <= kRosterPlayers; ++p) onTeams += Player(1, p).Team == location ? 1 : 0;
  }
  const std::vector<FoundPlayer> found = SearchPlayers(s, {}, [&searched](int) { ++searched; });
  EXPECT_EQ(found.size(), onTeams);
  EXPECT_EQ(searched, static_cast<int>(TeamsWithCity()));
  // Location and entry number are compared together, since the same number is used by other clubs
  // as well.
  for (const FoundPlayer& hit : found) EXPECT_FALSE(hit.Location == team && hit.Player == departed);
}

TEST_F(PlayerLists, PhotoListIsByFullNameAndResearchListByShortName) {
  const std::vector<int> photos = PhotoPlayerList(s.slots, 1, team);
  const std::vector<int> research = ResearchPlayerList(s.slots, 1, team);
  for (const std::vector<int>* list : {&photos, &research}) {
    EXPECT_EQ(std::count(list->begin(), list->end(), departed), 0);
    for (int p : *list) EXPECT_EQ(Player(1, p).Team, team);
  }
  // Both names are brought to a fixed width first, so a shorter name compares as if filled with
  // blanks.
  for (size_t k = 1; k < photos.size(); ++k)
    EXPECT_LE(FixedText(Player(1, photos[k - 1]).FullName, 20), FixedText(Player(1, photos[k]).FullName, 20));
  for (size_t k = 1; k < research.size(); ++k)
    EXPECT_LE(FixedText(Player(1, research[k - 1]).ShortName, 10),
              FixedText(Player(1, research[k]).ShortName, 10));
  // "Asmith" before "Smith,John" before "Smithson": character codes, the comma below the letters.
  const auto at = [&photos](int p) { return std::find(photos.begin(), photos.end(), p) - photos.begin(); };
  const std::vector<FoundPlayer> smiths = SearchPlayers(s, {"smi", "", "", ""});
  Load(1, team);
  ASSERT_EQ(smiths.size(), 2u);
  // The search gave Smithson at 0 and Smith,John at 1, but the photo list turns them round: at the
  // sixth character the comma sorts before the "s".
  EXPECT_LT(at(smiths[1].Player), at(smiths[0].Player));
  EXPECT_EQ(ResearchPlayerEntry(s.slots, 1, smiths[1].Player), "Smith QB CB K");
  // Blank positions still leave their separators, hence the two blanks at the end.
  EXPECT_EQ(ResearchPlayerEntry(s.slots, 1, smiths[0].Player), "Smithson WR  ");
}

TEST_F(PlayerLists, DefaultPhotoNamesGoToAllSeventyFivePlaces) {
  const std::vector<FoundPlayer> smith = SearchPlayers(s, {"smith,j", "", "", ""});
  Load(1, team);
  ASSERT_EQ(smith.size(), 1u);
  // Returns a copy taken at the time of the call, so each use sees the latest assignment in slot
  // 1.
  const auto photo = [this](int p) { return s.slots.SlotRatings[1][static_cast<size_t>(p)].PhotoFile; };
  AssignDefaultPhotoNames(s.slots, 1, PhotoNaming::LastFirst);
  EXPECT_EQ(photo(smith[0].Player), FixedText("Smith_John.jpg", 40));
  // The departed player gets a photo name as well; the assignment goes by roster entry and does
  // not look at the team byte.
  EXPECT_EQ(photo(departed), FixedText("Smith_Gone.jpg", 40));
  AssignDefaultPhotoNames(s.slots, 1, PhotoNaming::FirstLast);
  EXPECT_EQ(photo(smith[0].Player), FixedText("John_Smith.jpg", 40));
  for (int p = 1; p <= kRosterPlayers; ++p) EXPECT_NE(Trim(photo(p)), "") << p;
  DeleteAllPhotoNames(s.slots, 1);
  for (int p = 1; p <= kRosterPlayers; ++p) EXPECT_EQ(Trim(photo(p)), "") << p;
}

}  // namespace
}  // namespace huddle
