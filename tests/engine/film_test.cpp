/*
 * Checks the text shown in the play log and the entries a snap leaves in the game film. The small
 * formatters are tested on their own first. RecordFilmPlay is then run on a Game built by SnapAt,
 * and the tests read back the film entry, the log line, the counts and the packed bytes.
 * SetPlayLogScore comes last because it fills in a line that RecordFilmPlay or AddPlayLogLine has
 * already opened. Entries count from 1, and a new Game already has one log line, so its first snap
 * lands in GameFilm[1] and PlayLog[2].
 */
#include "model/film.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/record_io.h"
#include "model/game.h"

namespace huddle {
namespace {

TEST(PlayLogTexts, DownDistanceAndFieldPosition) {
  struct Case {
    int32_t down, toGo, toGoal;
    const char* downDistance;
    const char* position;
  };
  // The distance is right-aligned in three columns after the down, and the field position in five.
  // Beyond midfield the own yard line is 100 minus the distance to the goal, so 80 gives own20 and
  // 105 gives own-5.
  for (const Case& c : std::vector<Case>{{3, 5, 35, "3  5", "opp35"},
                                         {1, 10, 80, "1 10", "own20"},
                                         {2, 5, 5, "2  5", " opp5"},
                                         {1, 10, 50, "1 10", "   50"},
                                         {4, 1, 99, "4  1", " own1"},
                                         // Figures past the columns' room stay whole.
                                         {2, 105, 105, "2105", "own-5"},
                                         {10, 0, -12, "10  0", "opp-12"}}) {
    EXPECT_EQ(DownDistanceText(c.down, c.toGo), c.downDistance);
    EXPECT_EQ(FieldPositionText(c.toGoal), c.position) << c.toGoal;
  }
}

TEST(PlayLogTexts, FormationAndCoverageCodes) {
  EXPECT_EQ(OffenseFormationCode(6), "4WR");
  EXPECT_EQ(OffenseFormationCode(2), "Bas");
  EXPECT_EQ(OffenseFormationCode(12), "Blo");
  EXPECT_EQ(OffenseFormationCode(13), "");
  // After the formation come a separator, then a lower-case letter for depth, a capital for
  // coverage and a lower-case letter for spread. A NORMAL depth leaves a blank to hold its column,
  // while a NORMAL spread adds nothing at the end.
  EXPECT_EQ(DefenseCode(2, "DEEP", "MAN", "OUT"), "3-4 dMo");
  EXPECT_EQ(DefenseCode(2, "NORMAL", "ZONE", "NORMAL"), "3-4  Z");
  EXPECT_EQ(DefenseCode(15, "TIGHT", "MAN", "IN"), "Blo tMi");
  EXPECT_EQ(DefenseCode(0, "NORMAL", "ZONE", "NORMAL"), "  Z");  // no formation: begins with the separator
}

// Minutes and seconds are left-aligned in five characters, so 754 is 12 * 60 + 34 and short times
// get a trailing blank. A negative clock reads as zero, and three-digit minutes widen the text
// instead of being cut.
TEST(PlayLogTexts, ClockText) {
  EXPECT_EQ(ClockText(754), "12:34");
  EXPECT_EQ(ClockText(120), "2:00 ");
  EXPECT_EQ(ClockText(65), "1:05 ");
  EXPECT_EQ(ClockText(1), "0:01 ");
  EXPECT_EQ(ClockText(900), "15:00");
  EXPECT_EQ(ClockText(-5), "0:00 ");
  EXPECT_EQ(ClockText(6000), "100:00");
}

Game SnapAt(int32_t down, int32_t toGo, int32_t toGoal) {
  Game g;
  g.Down = down;
  g.YardsToGo = toGo;
  g.YardsToGoal = toGoal;
  g.Quarter = 3;
  g.QuarterClock = 605;
  // Score is indexed by side with slot 0 unused: the visitors have 7 and the home team 21.
  g.Score = {0, 7, 21};
  g.OffenseFormation = 6;
  g.DefenseFormation = 2;
  g.CoverageDepth = "DEEP";
  g.CoverageType = "MAN";
  g.PassSpread = "OUT";
  return g;
}

TEST(RecordFilmPlay, OpensTheFilmEntryAndTheLogLine) {
  Game g = SnapAt(3, 5, 35);
  RecordFilmPlay(g, "Chicago        ", "Dallas");
  ASSERT_EQ(g.FilmPlayCount, 1);
  ASSERT_EQ(g.PlayLogCount, 2);
  const FilmPlay& f = g.GameFilm[1];
  // Names are held at 15 characters, so the padded Chicago comes through unchanged and Dallas
  // gains nine blanks. The two names together put the quarter at byte 30 of the packed record.
  EXPECT_EQ(f.VisitorName, "Chicago        ");
  EXPECT_EQ(f.HomeName, "Dallas         ");
  EXPECT_EQ(f.Quarter, 3);
  EXPECT_EQ(f.SecondsLeft, 605);
  EXPECT_EQ(f.VisitorScore, 7);
  EXPECT_EQ(f.HomeScore, 21);
  EXPECT_EQ(f.Down, 3);
  EXPECT_EQ(f.YardsToGo, 5);
  EXPECT_EQ(f.YardsToGoal, 35);
  const PlayLogLine& l = g.PlayLog[2];
  EXPECT_EQ(l.DownDistance, "3  5");
  EXPECT_EQ(l.FieldPosition, "opp35");
  EXPECT_EQ(l.Clock, "10:05");
  EXPECT_EQ(l.OffenseCode, "4WR");
  EXPECT_EQ(l.DefenseCode, "3-4 dMo");
  EXPECT_EQ(g.YardLineNumber, 35);

  // The stored record: 839 bytes, the log line 100, each field at its place.
  std::vector<uint8_t> film = PackRecord(f);
  ASSERT_EQ(film.size(), 839u);
  EXPECT_EQ(film[30], 3);
  // The clock is stored low byte first: 605 is 93 + 2 * 256.
  EXPECT_EQ(film[31] | (film[32] << 8), 605);
  EXPECT_EQ(film[37], 35);
  std::vector<uint8_t> line = PackRecord(l);
  ASSERT_EQ(line.size(), 100u);
  EXPECT_EQ(std::string(line.begin(), line.begin() + 17), "3  5 opp35 10:05 ");
  EXPECT_EQ(std::string(line.begin() + 42, line.begin() + 45), "4WR");
  EXPECT_EQ(std::string(line.begin() + 66, line.begin() + 73), "3-4 dMo");
}

TEST(RecordFilmPlay, NegativeDistanceIsStoredAsZero) {
  Game g = SnapAt(1, -2, 20);
  RecordFilmPlay(g, "A", "B");
  // The distance is corrected in the game itself as well as in the film, so whatever reads
  // YardsToGo afterwards also sees 0.
  EXPECT_EQ(g.YardsToGo, 0);
  EXPECT_EQ(g.GameFilm[1].YardsToGo, 0);
  EXPECT_EQ(g.PlayLog[2].DownDistance, "1  0");
}

TEST(RecordFilmPlay, AFullFilmOverwritesItsLastEntry) {
  Game g = SnapAt(1, 10, 80);
  // These calls fill the film exactly. The clock is changed before the next one so that the
  // overwritten entry can be told from its neighbour, which must keep 605.
  for (int play = 1; play <= 251; ++play) RecordFilmPlay(g, "A", "B");
  EXPECT_EQ(g.FilmPlayCount, 251);
  g.QuarterClock = 17;
  RecordFilmPlay(g, "A", "B");  // the 252nd play
  EXPECT_EQ(g.FilmPlayCount, 251);
  EXPECT_EQ(g.GameFilm[251].SecondsLeft, 17);
  EXPECT_EQ(g.GameFilm[250].SecondsLeft, 605);

  g.FilmPlayCount = 400;  // however it got there, no entry past the last is written
  RecordFilmPlay(g, "A", "B");
  EXPECT_EQ(g.FilmPlayCount, 251);
}

TEST(RecordFilmPlay, TheJoiningComputerRecordsNothing) {
  Game g = SnapAt(1, 10, 80);
  g.NetClient = "Y";
  RecordFilmPlay(g, "A", "B");
  // Both counts stay at their starting values, which are 0 film plays and the one log line a new
  // game has.
  EXPECT_EQ(g.FilmPlayCount, 0);
  EXPECT_EQ(g.PlayLogCount, 1);
}

// A film nobody keeps is opened without the cities: the same entries, log lines and counts as the
// film with them, on every kind of snap (a full film and the joining computer's included), only
// the names left as they were.
TEST(RecordFilmPlay, WithoutTheCitiesOnlyTheNamesAreLeft) {
  struct Case {
    const char* what;
    int down;
    int yardsToGo;
    int yardsToGoal;
    int filmPlays;  // entries already taken
    const char* netClient;
  } cases[] = {
      {"a first snap", 3, 5, 35, 0, "N"},
      {"a negative distance", 1, -2, 20, 12, "N"},
      {"a full film", 2, 8, 64, 251, "N"},
      {"the joining computer", 1, 10, 80, 3, "Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Two whole games: on the heap.
    auto withNames = std::make_unique<Game>(SnapAt(c.down, c.yardsToGo, c.yardsToGoal));
    Game& with = *withNames;
    with.FilmPlayCount = c.filmPlays;
    with.NetClient = c.netClient;
    // The copy is taken after the count and the client flag are set, so both games enter the call
    // in the same state and any difference comes from the overload.
    auto withoutNames = std::make_unique<Game>(with);
    Game& without = *withoutNames;
    RecordFilmPlay(with, "Chicago", "Dallas");
    RecordFilmPlay(without);
    EXPECT_EQ(without.FilmPlayCount, with.FilmPlayCount);
    EXPECT_EQ(without.YardsToGo, with.YardsToGo);
    EXPECT_EQ(without.YardLineNumber, with.YardLineNumber);
    EXPECT_EQ(without.PlayLogCount, with.PlayLogCount);
    EXPECT_EQ(without.PlayLog, with.PlayLog);
    // The whole film is compared, not just the entry written, so a stray write elsewhere would
    // show. The names are cleared in a copy because they are the one permitted difference.
    for (size_t entry = 1; entry <= static_cast<size_t>(kFilmCapacity); ++entry) {
      FilmPlay named = with.GameFilm[entry];
      const FilmPlay& unnamed = without.GameFilm[entry];
      EXPECT_EQ(unnamed.VisitorName, "");
      EXPECT_EQ(unnamed.HomeName, "");
      named.VisitorName.clear();
      named.HomeName.clear();
      EXPECT_EQ(unnamed, named) << "entry " << entry;
    }
  }
}

TEST(SetPlayLogScore, CurrentLineOrTheOneBeforeANewPeriod) {
  Game g = SnapAt(1, 10, 80);
  RecordFilmPlay(g, "A", "B");
  g.Score = {0, 13, 7};
  SetPlayLogScore(g, 15);
  EXPECT_EQ(g.PlayLog[2].ScoreText, "13-7");

  // A try after a touchdown that ended the first quarter: the header line follows the play.
  AddPlayLogLine(g).DownDistance = "Qtr";
  g.Quarter = 2;
  g.QuarterClock = 900;
  g.Score = {0, 14, 7};
  SetPlayLogScore(g, 15);
  EXPECT_EQ(g.PlayLog[2].ScoreText, "14-7");
  EXPECT_EQ(g.PlayLog[3].ScoreText, "");

  Game fresh;
  fresh.PlayLogCount = 1;
  fresh.QuarterClock = 900;
  SetPlayLogScore(fresh, 15);  // never below line 1
  EXPECT_EQ(fresh.PlayLog[1].ScoreText, "0-0");
}

}  // namespace
}  // namespace huddle
