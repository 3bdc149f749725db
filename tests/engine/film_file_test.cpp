/*
 * Checks how a game's film is named, written to disk, read back and put into words for the viewer.
 * A film is a run of fixed-size play records held from index 1, with FilmPlayCount giving the last
 * one in use. Records start 900 bytes apart in the file but hold only 839, and the last is not
 * padded, so sizes and play counts must allow for a short end. The file tests work in a temporary
 * folder and read into a separate Game, so nothing can be left over from the writer.
 */
#include "engine/film_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "common/record_io.h"
#include "model/film.h"
#include "model/game.h"
#include "model/team_slots.h"
#include "support/record_bytes.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// The layout adds up as two names of 15, one byte, a two-byte clock, six single bytes and 20 lines
// of 40: 39 + 800 = 839. The last line starts at 39 + 19 * 40 = 799. Packing the record again must
// give back the same bytes, which catches a field that is skipped or shifted.
TEST(FilmPlayLayout, SizeAndOffsets) {
  EXPECT_EQ(RecordSize<FilmPlay>(), 839u);
  std::vector<uint8_t> bytes = test::Patterned(839);
  test::PutText(bytes, 0, "Chicago        Dallas         ");
  test::Put<int16_t>(bytes, 31, 605);
  test::PutText(bytes, 39, std::string(40, 'a'));
  test::PutText(bytes, 799, std::string(40, 't'));
  FilmPlay f = UnpackRecord<FilmPlay>(bytes);
  EXPECT_EQ(f.VisitorName, "Chicago        ");
  EXPECT_EQ(f.HomeName, "Dallas         ");
  EXPECT_EQ(f.Quarter, bytes[30]);
  EXPECT_EQ(f.SecondsLeft, 605);
  EXPECT_EQ(f.VisitorScore, bytes[33]);
  EXPECT_EQ(f.HomeScore, bytes[34]);
  EXPECT_EQ(f.Down, bytes[35]);
  EXPECT_EQ(f.YardsToGo, bytes[36]);
  EXPECT_EQ(f.YardsToGoal, bytes[37]);
  EXPECT_EQ(f.LineCount, bytes[38]);
  EXPECT_EQ(f.Lines[0], std::string(40, 'a'));
  EXPECT_EQ(f.Lines[19], std::string(40, 't'));
  EXPECT_EQ(PackRecord(f), bytes);
}

// The number is the home side's games so far plus one: 4 + 2 + 1 + 1 = 8. The visitor's 9 wins are
// set to show that they do not count. Spaces inside a city stay, while outer spaces and the listed
// punctuation go.
TEST(FilmFileName, CountsTheHomeGamesAndCleansTheCities) {
  struct Case {
    const char* visitor;
    const char* home;
    const char* playoff;
    const char* name;
  };
  for (const Case& c : std::vector<Case>{
           {"Chicago", "Dallas", "N", "8 Chicago @ Dallas.flm"},
           {"Minneapolis/StP", "Tampa Bay/Orl", "Y", "Playoff  MinneapolisStP @ Tampa BayOrl.flm"},
           {"  Green Bay", "A&M*-@#!%$\\x  ", "N", "8 Green Bay @ AMx.flm"},
       }) {
    Game g;
    TeamSlots slots;
    g.PlayoffGame = c.playoff;
    slots.SlotTeams[1].City = c.visitor;
    slots.SlotTeams[2].City = c.home;
    slots.SlotTeams[2].Won = 4;
    slots.SlotTeams[2].Lost = 2;
    slots.SlotTeams[2].Tied = 1;
    slots.SlotTeams[1].Won = 9;
    EXPECT_EQ(FilmFileName(g, slots), c.name);
  }
}

// Gives each play its own clock value and text, so a record read back into the wrong place is
// noticed. The mark tells two films apart.
Game FilmOf(int32_t plays, char mark) {
  Game g;
  for (int32_t i = 1; i <= plays; ++i) {
    FilmPlay& f = g.GameFilm[static_cast<size_t>(i)];
    f.VisitorName = "Chicago";
    f.HomeName = "Dallas";
    f.Quarter = static_cast<uint8_t>(1 + i % 4);
    f.SecondsLeft = static_cast<int16_t>(900 - i);
    f.Down = static_cast<uint8_t>(1 + i % 4);
    f.LineCount = 2;
    f.Lines[0] = std::string(1, mark) + " play " + std::to_string(i);
  }
  g.FilmPlayCount = plays;
  return g;
}

TEST(FilmFile, WritesEachPlayAndReadsThemBack) {
  test::TempDir dir;
  Game g = FilmOf(140, 'a');
  WriteFilmFile(dir.Path(), "8 Chicago @ Dallas.flm", g);
  // 139 full steps of 900 and a final 839 make 125939 bytes.
  EXPECT_EQ(fs::file_size(dir / "8 Chicago @ Dallas.flm"), 139u * 900 + 839);

  Game viewer;
  ReadFilmFile(dir.Path(), "8 Chicago @ Dallas.flm", viewer);
  ASSERT_EQ(viewer.FilmPlayCount, 140);
  for (int32_t i : {1, 77, 140}) {
    const FilmPlay& f = viewer.GameFilm[static_cast<size_t>(i)];
    EXPECT_EQ(f.SecondsLeft, 900 - i);
    EXPECT_EQ(f.Down, 1 + i % 4);
    // Text comes back padded to its field width, so it is trimmed before comparing. Packing both
    // records below avoids the difference, as the short original is padded too.
    EXPECT_EQ(RTrim(f.Lines[0]), "a play " + std::to_string(i));
    EXPECT_EQ(PackRecord(f), PackRecord(g.GameFilm[static_cast<size_t>(i)]));
  }
  EXPECT_EQ(RTrim(viewer.GameFilm[1].VisitorName), "Chicago");
}

// A partly filled last step still counts as a play, so 839 bytes are one play, and 125939 and
// 126000 bytes are both 140.
TEST(FilmFile, PlayCountOfShortAndFullLastRecords) {
  EXPECT_EQ(FilmFilePlayCount(0), 0);
  EXPECT_EQ(FilmFilePlayCount(839), 1);
  EXPECT_EQ(FilmFilePlayCount(139 * 900 + 839), 140);
  EXPECT_EQ(FilmFilePlayCount(140 * 900), 140);
}

// Where file names are case-sensitive the two spellings are different files, so the writer has to
// find the old film without regard to case and reuse its name. The size of 11 * 900 + 839 shows
// that nothing of the 200-play film remains behind the new one.
TEST(FilmFile, ReplacesAnEarlierFilmOfTheSameNameWhateverItsCase) {
  test::TempDir dir;
  WriteFilmFile(dir.Path(), "3 Chicago @ Dallas.flm", FilmOf(200, 'a'));
  fs::rename(dir / "3 Chicago @ Dallas.flm", dir / "3 CHICAGO @ DALLAS.flm");
  WriteFilmFile(dir.Path(), "3 Chicago @ Dallas.flm", FilmOf(12, 'b'));
  EXPECT_FALSE(fs::exists(dir / "3 Chicago @ Dallas.flm"));
  EXPECT_EQ(fs::file_size(dir / "3 CHICAGO @ DALLAS.flm"), 11u * 900 + 839);
  Game viewer;
  ReadFilmFile(dir.Path(), "3 Chicago @ Dallas.flm", viewer);
  EXPECT_EQ(viewer.FilmPlayCount, 12);
  EXPECT_EQ(viewer.GameFilm[12].Lines[0].front(), 'b');
}

TEST(FilmFile, FullFilmAndLongFiles) {
  test::TempDir dir;
  // A film run past its capacity still writes only its 251 entries.
  Game full = FilmOf(251, 'a');
  full.FilmPlayCount = 260;
  WriteFilmFile(dir.Path(), "f.flm", full);
  EXPECT_EQ(fs::file_size(dir / "f.flm"), 250u * 900 + 839);

  // A longer file from elsewhere fills the film and no more.
  {
    // The inner block closes the stream, so the 300 records are on disk before they are read.
    std::ofstream out(dir / "long.flm", std::ios::binary);
    out << std::string(300 * 900, ' ');
  }
  Game viewer;
  ReadFilmFile(dir.Path(), "long.flm", viewer);
  EXPECT_EQ(viewer.FilmPlayCount, 251);

  // A missing file gives an empty film, replacing the count of 251 left by the read before.
  ReadFilmFile(dir.Path(), "missing.flm", viewer);
  EXPECT_EQ(viewer.FilmPlayCount, 0);
}

// A game start empties only the entries up to the film's count, so a film read over a longer one
// leaves nothing of the longer past its own count, whether it holds fewer plays or none.
TEST(FilmFile, NameThatLeavesTheFolderIsRefused) {
  // The target is a subfolder so that a name with ../ would land where the test can look. Both
  // names must be refused before anything is created.
  test::TempDir dir;
  fs::create_directory(dir / "league");
  EXPECT_THROW(WriteFilmFile(dir / "league", "../x.flm", FilmOf(1, 'a')), std::runtime_error);
  // The explicit length of 9 keeps the text after the zero character; without it the string would
  // end at "1 a".
  EXPECT_THROW(WriteFilmFile(dir / "league", std::string("1 a\0b.flm", 9), FilmOf(1, 'a')),
               std::runtime_error);
  EXPECT_TRUE(fs::is_empty(dir / "league"));
  EXPECT_FALSE(fs::exists(dir / "x.flm"));
}

// The ball position is given as yards to the goal: up to 49 it is the opponent's side, 50 names no
// side, and beyond that it is 100 minus the value, so 80 becomes Own 20.
TEST(FilmViewerTexts, DownAndBallPosition) {
  EXPECT_EQ(FilmDownText(1, 10), "1st and 10");
  EXPECT_EQ(FilmDownText(4, 1), "4th and 1");
  EXPECT_EQ(FilmDownText(0, 0), "");  // a try
  EXPECT_EQ(FilmBallText(35), "Opp 35");
  EXPECT_EQ(FilmBallText(1), "Opp 1");
  EXPECT_EQ(FilmBallText(50), "50");
  EXPECT_EQ(FilmBallText(80), "Own 20");
  EXPECT_EQ(FilmBallText(0), "");  // a try
}

}  // namespace
}  // namespace huddle
