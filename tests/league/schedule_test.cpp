/*
 * Checks how a season's games travel between League and the file SKED. The tests fill Schedule,
 * save it to a temporary directory, load it into a fresh League and compare counts, home locations
 * and file lengths. Saving sorts by week and drops what is not a game; loading marks games without
 * a city as erased but keeps their places, and stops after 4000. Files in the older layout of
 * 15-byte records are converted to the current one as they are loaded.
 */
#include "league/schedule.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/file_replace.h"
#include "common/record_file.h"
#include "league/league.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

std::vector<std::string> AllCities() {
  // Locations count from 1 to 192, so there are 193 elements and index 0 stays empty.
  std::vector<std::string> cities(193);
  for (int i = 1; i <= 192; ++i) cities[i] = "City " + std::to_string(i);
  return cities;
}

// SkedVersion is left unset on purpose of use: tests that expect 2005 after a save see the value
// that SaveSchedule put there. Week and locations are cut to a byte, so arguments must lie between
// 0 and 255.
ScheduledGame Game(int week, int home, int visitor, const char* status = "U") {
  ScheduledGame g;
  g.SkedStatus = status;
  g.SkedWeek = static_cast<uint8_t>(week);
  g.SkedHome = static_cast<uint8_t>(home);
  g.SkedVisitor = static_cast<uint8_t>(visitor);
  g.SkedHomeCoach = "C";
  g.SkedVisitorCoach = "H";
  return g;
}

void SetGames(League& league, const std::vector<ScheduledGame>& games) {
  league.ScheduleCount = static_cast<int32_t>(games.size());
  // Schedule counts from 1, so games[0] lands in Schedule[1]. Entries beyond the new count keep
  // whatever they held.
  for (size_t i = 0; i < games.size(); ++i) league.Schedule[i + 1] = games[i];
}

// Home locations of the loaded games, in order: the tests number games through them.
std::vector<int> Homes(const League& league) {
  std::vector<int> homes;
  for (int g = 1; g <= league.ScheduleCount; ++g) homes.push_back(league.Schedule[g].SkedHome);
  return homes;
}

TEST(ScheduledGame, Layout) {
  EXPECT_EQ(RecordSize<ScheduledGame>(), 345u);
  EXPECT_EQ(RecordSize<OldScheduledGame>(), 15u);

  ScheduledGame g = Game(30, 192, 7, "P");
  g.SkedScore = "21-17";
  g.SkedVersion = 2005;
  g.SkedRushingLeader = "Rusher";
  g.SkedHighlight = "Big day";
  g.Reserved133[0] = 0x33;
  g.SkedGameNumber = 0x0102;
  // Reserved215 starts at 215, so its element 129 is byte 344, the last of the record.
  g.Reserved215[129] = 0xCC;
  auto b = PackRecord(g);
  ASSERT_EQ(b.size(), 345u);
  EXPECT_EQ(b[0], 'P');
  EXPECT_EQ(b[1], 30);
  EXPECT_EQ(b[2], 192);
  EXPECT_EQ(b[3], 'C');
  EXPECT_EQ(b[4], 7);
  EXPECT_EQ(b[5], 'H');
  EXPECT_EQ(std::string(b.begin() + 6, b.begin() + 11), "21-17");
  EXPECT_EQ(b[11], 0xD5);  // 2005, little-endian
  EXPECT_EQ(b[12], 0x07);
  EXPECT_EQ(b[13], 'R');
  EXPECT_EQ(b[133], 0x33);
  EXPECT_EQ(b[173], 'B');
  EXPECT_EQ(b[213], 0x02);
  EXPECT_EQ(b[214], 0x01);
  EXPECT_EQ(b[344], 0xCC);
  // Packing the unpacked record again compares all 345 bytes, including those not checked one by
  // one above.
  EXPECT_EQ(PackRecord(UnpackRecord<ScheduledGame>(b)), b);
}

TEST(Schedule, MissingFileLoadsNoGames) {
  test::TempDir dir;
  League league;
  // The count starts at 5 so that a load which left the league untouched would fail.
  league.ScheduleCount = 5;
  auto result = LoadSchedule(dir.Path(), AllCities(), league);
  EXPECT_EQ(league.ScheduleCount, 0);
  EXPECT_FALSE(result.Truncated);
  EXPECT_EQ(std::filesystem::file_size(dir / "SKED"), 0u);
}

TEST(Schedule, FileLengthAndCountRoundTrip) {
  auto cities = AllCities();
  // A length alone cannot tell the layouts apart: one current game takes 345 bytes, which is also
  // 23 old records of 15. The case of a single game covers this.
  for (int n : {1, 2, 3, 17, 256}) {
    test::TempDir dir;
    League league;
    std::vector<ScheduledGame> games;
    // The remainders keep weeks within 1 to 30 and locations within 1 to 192, and home and visitor
    // always differ, so the save has no reason to drop a game.
    for (int i = 1; i <= n; ++i) games.push_back(Game(1 + i % 30, 1 + i % 192, 1 + (i + 1) % 192, "P"));
    SetGames(league, games);
    SaveSchedule(dir.Path(), cities, league);
    // Records start every 350 bytes and the last one has no gap behind it: 2 games take 695 bytes
    // and 17 take 5945.
    EXPECT_EQ(std::filesystem::file_size(dir / "SKED"), 350u * (n - 1) + 345) << n;

    League back;
    LoadSchedule(dir.Path(), cities, back);
    EXPECT_EQ(back.ScheduleCount, n);
    EXPECT_EQ(back.Schedule[1].SkedVersion, 2005);
  }
}

TEST(Schedule, SaveSortsByWeekAndDropsWhatIsNotAGame) {
  test::TempDir dir;
  auto cities = AllCities();
  League league;
  SetGames(league, {
                       Game(3, 1, 2),        // week 3 before week 1 in memory: written after it
                       Game(1, 2, 3, "P"),   //
                       Game(0, 3, 4),        // week 0: dropped
                       Game(31, 4, 5),       // week 31: dropped
                       Game(1, 5, 6, "N"),   // same week as game 2: stays after it
                       Game(2, 6, 7, "E"),   // erased: dropped
                       Game(2, 7, 8, "X"),   // unknown status: dropped
                       Game(30, 8, 9, "U"),  //
                   });
  SaveSchedule(dir.Path(), cities, league);
  EXPECT_EQ(league.Schedule[1].SkedHome, 1);  // the games in memory keep their order
  // The save does write the version into the games in memory, though it leaves their order alone.
  EXPECT_EQ(league.Schedule[1].SkedVersion, 2005);

  League back;
  LoadSchedule(dir.Path(), cities, back);
  // Week 1 gives homes 2 and 5 in their order in memory, then week 3 gives 1 and week 30 gives 8.
  // Homes 3, 4, 6 and 7 belong to the dropped games.
  EXPECT_EQ(Homes(back), (std::vector<int>{2, 5, 1, 8}));
}

TEST(Schedule, GamesOfLocationsWithoutCitiesAreErased) {
  test::TempDir dir;
  auto cities = AllCities();
  League league;
  SetGames(league, {Game(1, 1, 2, "P"), Game(1, 3, 4, "P"), Game(2, 5, 6, "U")});
  SaveSchedule(dir.Path(), cities, league);

  // The cities change only after the save, so the file holds three good games. A name of blanks
  // counts as no city, just like an empty one.
  cities[3] = "   ";  // home of game 2 lost its city
  cities[6].clear();  // visitor of game 3
  League back;
  LoadSchedule(dir.Path(), cities, back);
  ASSERT_EQ(back.ScheduleCount, 3);
  EXPECT_EQ(back.Schedule[1].SkedStatus, "P");
  EXPECT_EQ(back.Schedule[2].SkedStatus, "E");
  EXPECT_EQ(back.Schedule[3].SkedStatus, "E");

  // Only this save removes the two erased games, which leaves a single record.
  SaveSchedule(dir.Path(), cities, back);
  EXPECT_EQ(std::filesystem::file_size(dir / "SKED"), 345u);
}

TEST(Schedule, LocationOutsideTheLeagueIsErased) {
  test::TempDir dir;
  auto cities = AllCities();
  League league;
  // 0 and 193 lie just outside the valid locations and 255 is the largest a byte holds. Homes
  // would still list games merely marked as erased, so {192} alone means the other three are gone.
  SetGames(league, {Game(1, 0, 2), Game(1, 193, 2), Game(1, 255, 2), Game(1, 192, 1)});
  SaveSchedule(dir.Path(), cities, league);
  League back;
  LoadSchedule(dir.Path(), cities, back);
  EXPECT_EQ(Homes(back), (std::vector<int>{192}));
}

TEST(Schedule, OldLayoutIsConverted) {
  test::TempDir dir;
  std::vector<uint8_t> old;
  for (int g = 1; g <= 3; ++g) {
    OldScheduledGame o;
    o.SkedStatus = g == 3 ? "P" : "U";
    o.SkedWeek = static_cast<uint8_t>(g);
    o.SkedHome = static_cast<uint8_t>(10 + g);
    o.SkedHomeCoach = "H";
    o.SkedVisitor = static_cast<uint8_t>(20 + g);
    o.SkedVisitorCoach = "C";
    o.SkedScore = g == 3 ? "14-10" : "";
    auto bytes = PackRecord(o);
    // Old records follow each other without gaps, so three of them make 45 bytes.
    old.insert(old.end(), bytes.begin(), bytes.end());
  }
  ReplaceFile(dir / "sked", old);  // older leagues spell their files in other cases

  League league;
  LoadSchedule(dir.Path(), AllCities(), league);
  ASSERT_EQ(league.ScheduleCount, 3);
  const auto& g3 = league.Schedule[3];
  EXPECT_EQ(g3.SkedStatus, "P");
  EXPECT_EQ(g3.SkedWeek, 3);
  EXPECT_EQ(g3.SkedHome, 13);
  EXPECT_EQ(g3.SkedHomeCoach, "H");
  EXPECT_EQ(g3.SkedVisitor, 23);
  EXPECT_EQ(g3.SkedVisitorCoach, "C");
  EXPECT_EQ(g3.SkedScore, "14-10");
  EXPECT_EQ(g3.SkedVersion, 2005);
  // Fields that the old layout does not have come out as blanks or 0.
  EXPECT_EQ(g3.SkedHighlight, std::string(40, ' '));
  EXPECT_EQ(g3.SkedGameNumber, 0);
  // The converted games go back under the name found, "sked", and take 1045 bytes.
  EXPECT_EQ(std::filesystem::file_size(dir / "sked"), 350u * 2 + 345);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);  // no second "SKED"
}

TEST(Schedule, OldCountRoundsUpAShortLastRecord) {
  struct Case {
    size_t bytes;
    // A short last record counts from 4 bytes on: 14 bytes and 4 bytes both make one game, while 3
    // bytes make none.
    int games;
  } cases[] = {{15, 1}, {30, 2}, {45, 3}, {14, 1}, {4, 1}, {3, 0}};
  for (const auto& c : cases) {
    test::TempDir dir;
    std::vector<uint8_t> old(c.bytes, 0);
    // Week and locations stay 0, yet the games are counted, because loading does not drop them.
    for (size_t i = 0; i < c.bytes; i += 15) old[i] = 'U';
    ReplaceFile(dir / "SKED", old);
    League league;
    LoadSchedule(dir.Path(), AllCities(), league);
    EXPECT_EQ(league.ScheduleCount, c.games) << c.bytes;
  }
}

// A load of a file of more games than a season holds: the first 4000, and a message that says so.
void ExpectFirst4000Of(int64_t gamesInFile, const ScheduleLoadResult& result, const League& league) {
  EXPECT_TRUE(result.Truncated);
  EXPECT_EQ(result.GamesInFile, gamesInFile);
  // Only the number is looked for, so the wording of the message is free to change.
  EXPECT_NE(result.Message.find(std::to_string(gamesInFile)), std::string::npos);
  EXPECT_EQ(league.ScheduleCount, 4000);
}

TEST(Schedule, MoreThan4000GamesLoadTheFirst4000AndSaySo) {
  test::TempDir dir;
  ScheduledGame g = Game(1, 1, 2);
  // These records go to the file without SaveSchedule, so the version it would write has to be set
  // by hand.
  g.SkedVersion = 2005;
  auto record = PackRecord(g);
  std::vector<uint8_t> bytes;
  for (int k = 0; k < 4003; ++k) {
    // Growing to k * 350 fills the five bytes behind the previous record with zeros. For k = 0 it
    // does nothing, and the last record gets no gap, as in a saved file.
    bytes.resize(static_cast<size_t>(k) * 350, 0);
    bytes.insert(bytes.end(), record.begin(), record.end());
    bytes[static_cast<size_t>(k) * 350 + 213] = static_cast<uint8_t>(k % 256);  // game number, low byte
  }
  ReplaceFile(dir / "SKED", bytes);

  League league;
  ExpectFirst4000Of(4003, LoadSchedule(dir.Path(), AllCities(), league), league);
  // Game 4000 was written with k = 3999, and 3999 % 256 is 159. The high byte stayed 0, so the low
  // byte is the whole number.
  EXPECT_EQ(league.Schedule[4000].SkedGameNumber, 3999 % 256);
  EXPECT_EQ(std::filesystem::file_size(dir / "SKED"), bytes.size());  // loading changed nothing
}

TEST(Schedule, AnOldScheduleLongerThanASeasonConvertsOnlyWhatASeasonHolds) {
  test::TempDir dir;
  std::vector<uint8_t> old;
  for (int g = 1; g <= 4010; ++g) {
    OldScheduledGame o;
    o.SkedStatus = "U";
    o.SkedWeek = 1;
    o.SkedHome = static_cast<uint8_t>(1 + g % 192);
    o.SkedVisitor = 1;
    auto bytes = PackRecord(o);
    old.insert(old.end(), bytes.begin(), bytes.end());
  }
  ReplaceFile(dir / "SKED", old);

  League league;
  ExpectFirst4000Of(4010, LoadSchedule(dir.Path(), AllCities(), league), league);
  // 4000 % 192 is 160, so the home is 161, which shows that the games kept are the first ones in
  // their old order.
  EXPECT_EQ(league.Schedule[4000].SkedHome, 1 + 4000 % 192);
  // Converted once, to the games a season holds: the next load finds a current file of 4000.
  EXPECT_EQ(std::filesystem::file_size(dir / "SKED"), 350u * 3999 + 345);
  League again;
  auto second = LoadSchedule(dir.Path(), AllCities(), again);
  EXPECT_FALSE(second.Truncated);
  EXPECT_EQ(again.ScheduleCount, 4000);
}

TEST(Schedule, NoGamesSaveAnEmptyFile) {
  test::TempDir dir;
  // The 700 bytes already there show that saving no games clears the old content instead of
  // leaving the file alone.
  ReplaceFile(dir / "SKED", std::string(700, 'x'));
  League league;
  SaveSchedule(dir.Path(), AllCities(), league);
  EXPECT_EQ(std::filesystem::file_size(dir / "SKED"), 0u);
}

}  // namespace
}  // namespace huddle
