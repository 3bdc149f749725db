/*
 * Checks how a finished game becomes two fixed-size score records, one per team, and how these are
 * kept in the SCORES file. The file holds no counter: the next game number comes from its size, so
 * the number has to be taken before the game's two records are appended. Records are numbered from
 * 1 and start 40 bytes apart, though each is 38 bytes long. The visitor's record comes first, so
 * game g owns records 2g - 1 and 2g. File tests work in a temporary folder; the record-building
 * tests share one sample game and vary single fields.
 */
#include "engine/score_records.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "common/record_io.h"
#include "league/league.h"
#include "model/game.h"
#include "model/team_slots.h"
#include "support/record_bytes.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

TEST(ScoreRecordLayout, SizeAndOffsets) {
  EXPECT_EQ(RecordSize<ScoreRecord>(), 38u);

  // Patterned bytes fill the numeric fields, so a field read from the wrong offset is likely to
  // differ from the byte expected. Text and signed fields are then overwritten with known values.
  std::vector<uint8_t> bytes = test::Patterned(38);
  test::Put<int16_t>(bytes, 6, -12);
  test::PutText(bytes, 8, "10-20 ");
  // Text is fixed width and keeps its trailing spaces: 15 characters from offset 14 end at 28, and
  // the wins byte follows at 29.
  test::PutText(bytes, 14, "Light Rain     ");
  test::PutText(bytes, 32, "Y");
  test::Put<int16_t>(bytes, 33, 4321);
  test::PutText(bytes, 37, "N");
  ScoreRecord r = UnpackRecord<ScoreRecord>(bytes);
  EXPECT_EQ(r.ScoreTeam, bytes[0]);
  EXPECT_EQ(r.ScoreSide, bytes[5]);
  EXPECT_EQ(r.ScoreTemperature, -12);
  EXPECT_EQ(r.ScoreWind, "10-20 ");
  EXPECT_EQ(r.ScorePrecipitation, "Light Rain     ");
  EXPECT_EQ(r.ScoreWins, bytes[29]);
  EXPECT_EQ(r.ScoreTies, bytes[31]);
  EXPECT_EQ(r.ScoreImported, "Y");
  EXPECT_EQ(r.ScoreGameNumber, 4321);
  EXPECT_EQ(r.ScoreBoxFormat, bytes[35]);
  EXPECT_EQ(r.ScoreWeek, bytes[36]);
  EXPECT_EQ(r.ScoreNetGame, "N");
  // Packing must give back all 38 bytes, which also covers the fields not compared one by one
  // above.
  EXPECT_EQ(PackRecord(r), bytes);
}

// The content is filler; the tests that use it depend on the file's length.
void WriteBytes(const fs::path& path, size_t n) {
  std::ofstream out(path, std::ios::binary);
  out << std::string(n, '\x07');
}

TEST(ScoresFile, GameNumberAndRecordPositions) {
  struct Case {
    long fileBytes;  // -1: no file
    int32_t game;
    int64_t first;
  };
  // A file of 798 bytes is 19 * 40 + 38, or 20 records and ten games, so game 11 starts at record
  // 21. At 800 bytes the last record has its two bytes of padding, and the answer must not change.
  // A missing file counts as an empty one.
  for (const Case& c : std::vector<Case>{{-1, 1, 1}, {0, 1, 1}, {798, 11, 21}, {800, 11, 21}, {78, 2, 3}}) {
    test::TempDir dir;
    if (c.fileBytes >= 0) WriteBytes(dir / "SCORES", static_cast<size_t>(c.fileBytes));
    EXPECT_EQ(NextScoresGameNumber(dir.Path()), c.game) << c.fileBytes;
    ScoreRecord r;
    r.ScoreSide = 1;
    EXPECT_EQ(AppendScoreRecord(dir.Path(), r), c.first) << c.fileBytes;
    r.ScoreSide = 2;
    EXPECT_EQ(AppendScoreRecord(dir.Path(), r), c.first + 1) << c.fileBytes;
    // Only the 38 bytes of the last record are written.
    EXPECT_EQ(fs::file_size(dir / "SCORES"), static_cast<uintmax_t>(80 * c.game - 2)) << c.fileBytes;
    EXPECT_EQ(NextScoresGameNumber(dir.Path()), c.game + 1);
    EXPECT_EQ(ReadScoreRecord(dir.Path(), c.first).ScoreSide, 1);
    EXPECT_EQ(ReadScoreRecord(dir.Path(), c.first + 1).ScoreSide, 2);
  }
}

TEST(ScoresFile, FindsTheFileWhateverItsCase) {
  test::TempDir dir;
  // 158 = 3 * 40 + 38: four records, two games.
  WriteBytes(dir / "scores", 158);
  EXPECT_EQ(NextScoresGameNumber(dir.Path()), 3);
  AppendScoreRecord(dir.Path(), ScoreRecord{});
  EXPECT_FALSE(fs::exists(dir / "SCORES"));
  // The fifth record starts at 160 and ends at 198, so it went into the existing lower-case file.
  EXPECT_EQ(fs::file_size(dir / "scores"), 198u);
}

TEST(ScoresFile, UnwritableFolderThrows) {
  test::TempDir dir;
  EXPECT_THROW(AppendScoreRecord(dir / "missing", ScoreRecord{}), std::runtime_error);
}

// Arrays are indexed by side, 1 for the visitor and 2 for the home team, with element 0 unused.
// The visitor has played 8 games and the home team 7, so a week taken from the wrong team shows
// up.
struct FinishedGame {
  Game game;
  TeamSlots slots;
  League league;

  FinishedGame() {
    game.GameTemperature = -3;
    game.GameWind = "10-20";
    game.GamePrecipitation = "Light Snow";
    game.GameTeams = {0, 17, 42};
    game.Score = {0, 24, 17};
    slots.SlotTeams[1].Won = 5;
    slots.SlotTeams[1].Lost = 2;
    slots.SlotTeams[1].Tied = 1;
    slots.SlotTeams[2].Won = 3;
    slots.SlotTeams[2].Lost = 4;
    slots.SlotTeams[2].Tied = 0;
  }
};

TEST(GameEndScoreRecords, EachTeamSeesTheGameFromItsSide) {
  FinishedGame f;
  auto pair = GameEndScoreRecords(f.game, f.slots, f.league, 11);
  const ScoreRecord& v = pair[1];
  const ScoreRecord& h = pair[2];
  EXPECT_EQ(v.ScoreTeam, 17);
  EXPECT_EQ(v.ScoreOpponent, 42);
  EXPECT_EQ(h.ScoreTeam, 42);
  EXPECT_EQ(h.ScoreOpponent, 17);
  EXPECT_EQ(v.ScoreHomeTeam, 42);
  EXPECT_EQ(h.ScoreHomeTeam, 42);
  EXPECT_EQ(v.ScorePoints, 24);
  EXPECT_EQ(v.ScoreOpponentPoints, 17);
  EXPECT_EQ(h.ScorePoints, 17);
  EXPECT_EQ(h.ScoreOpponentPoints, 24);
  EXPECT_EQ(v.ScoreSide, 1);
  EXPECT_EQ(h.ScoreSide, 2);
  EXPECT_EQ(v.ScoreWins, 5);
  EXPECT_EQ(v.ScoreLosses, 2);
  EXPECT_EQ(v.ScoreTies, 1);
  EXPECT_EQ(h.ScoreWins, 3);
  EXPECT_EQ(h.ScoreLosses, 4);
  for (const ScoreRecord* r : {&v, &h}) {
    EXPECT_EQ(r->ScoreTemperature, -3);
    EXPECT_EQ(r->ScoreWind, "10-20");
    EXPECT_EQ(r->ScorePrecipitation, "Light Snow");
    EXPECT_EQ(r->ScoreImported, "N");
    EXPECT_EQ(r->ScoreGameNumber, 11);
    EXPECT_EQ(r->ScoreBoxFormat, 3);
    EXPECT_EQ(r->ScoreWeek, 7);  // not scheduled: the home team's games played
    EXPECT_EQ(r->ScoreNetGame, "N");
  }
}

// The scheduled week, 9, needs both a league game and a nonzero schedule index; otherwise the week
// falls back to the home team's 7 games. Either the host flag or a nonzero host side marks a
// network game.
TEST(GameEndScoreRecords, WeekAndNetworkMark) {
  struct Case {
    const char* leagueGame;
    int32_t scheduleIndex;
    const char* netHost;
    int32_t netHostSide;
    uint8_t week;
    const char* net;
  };
  for (const Case& c : std::vector<Case>{{"Y", 12, "N", 0, 9, "N"},
                                         {"Y", 0, "N", 0, 7, "N"},
                                         {"N", 12, "N", 0, 7, "N"},
                                         {"Y", 12, "Y", 0, 9, "Y"},
                                         {"Y", 12, "N", 2, 9, "Y"}}) {
    FinishedGame f;
    // Entry 12 is filled in every case, so the third one proves that an index without a league
    // game is ignored.
    f.league.Schedule[12].SkedWeek = 9;
    f.game.LeagueGame = c.leagueGame;
    f.game.ScheduleGameIndex = c.scheduleIndex;
    f.game.NetHost = c.netHost;
    f.game.NetHostSide = c.netHostSide;
    auto pair = GameEndScoreRecords(f.game, f.slots, f.league, 1);
    EXPECT_EQ(pair[1].ScoreWeek, c.week) << c.leagueGame << c.scheduleIndex;
    EXPECT_EQ(pair[2].ScoreWeek, c.week);
    EXPECT_EQ(pair[1].ScoreNetGame, c.net) << c.netHost << c.netHostSide;
    EXPECT_EQ(pair[2].ScoreNetGame, c.net);
  }
}

TEST(GameEndScoreRecords, ValueOutsideItsFieldEndsTheStep) {
  FinishedGame f;
  // Points take one byte in the record, so 256 is the first value that doesn't fit; it must throw
  // instead of wrapping to 0.
  f.game.Score[2] = 256;
  EXPECT_THROW(GameEndScoreRecords(f.game, f.slots, f.league, 1), std::out_of_range);
}

TEST(GameEndScoreRecords, TieAppendedVisitorFirst) {
  test::TempDir dir;
  FinishedGame f;
  f.game.Score = {0, 17, 17};
  // Taken while the folder is still empty, which gives game 1.
  int32_t n = NextScoresGameNumber(dir.Path());
  AppendGameEndScoreRecords(dir.Path(), GameEndScoreRecords(f.game, f.slots, f.league, n));
  EXPECT_EQ(fs::file_size(dir / "SCORES"), 78u);
  ScoreRecord first = ReadScoreRecord(dir.Path(), 1);
  ScoreRecord second = ReadScoreRecord(dir.Path(), 2);
  // With the points level, the team numbers tell the two records apart and prove the order.
  EXPECT_EQ(first.ScoreTeam, 17);
  EXPECT_EQ(second.ScoreTeam, 42);
  EXPECT_EQ(first.ScorePoints, first.ScoreOpponentPoints);
  EXPECT_EQ(second.ScorePoints, 17);
  EXPECT_EQ(first.ScoreGameNumber, 1);
}

}  // namespace
}  // namespace huddle
