/*
 * Writes ticker entries to a record file in a temporary directory and checks which of them another
 * game would show. WriteTickerEntry picks a moment from the quarter clock and dice rolls and
 * stores the game's score under it; LoadTicker reads the file back and passes on entries of other
 * games from the same week, quarter and moment. The two meet only in the file, whose records are
 * numbered from 1, so the loading tests write their entries directly. Scripted dice and recording
 * hooks stand at the two ends, one fixing the draws and the other collecting what is shown.
 */
#include "engine/ticker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/dice.h"
#include "common/record_file.h"
#include "model/game.h"
#include "recording_hooks.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

Game LeagueGameAt(int32_t quarter, int32_t clock) {
  Game g;
  g.LeagueGame = "Y";
  g.Quarter = quarter;
  g.QuarterClock = clock;
  // Index 0 is unused: side 1 is the visitor with 14 and side 2 the home team with 7, and the
  // teams below follow the same order.
  g.Score = {0, 14, 7};
  g.GameTeams = {0, 12, 40};
  g.ScheduleGameIndex = 77;
  g.ScoringSummary = {"", "Chicago TD 5 yd run"};
  g.ScoringSummaryCount = 1;
  return g;
}

// Opened anew at each use, so a check sees what is on disk. Building it does not create the file,
// which lets a test ask whether one exists.
RecordFile Ticker(const test::TempDir& dir) {
  return RecordFile(dir.Path(), "TICKER", kTickerRecordLength);
}

TEST(WriteTickerEntry, AnEntryAt1012AndNoneAt730) {
  test::TempDir dir;
  Game g = LeagueGameAt(3, 612);
  ScriptedDice dice;
  // At 10:12 a single roll is used; at 7:30 and in the last seconds two are. The script has to
  // match, as the check of the remaining rolls shows.
  dice.PushRoll(1, 45);
  WriteTickerEntry(g, dice, dir.Path(), 6, "Chicago        ", "Dallas         ");
  // An entry fills 133 bytes but records lie 200 apart, so the file ends at 133 after one entry
  // and at 200 + 133 = 333 after two.
  EXPECT_EQ(Ticker(dir).Length(), 133u);
  TickerEntry e = Ticker(dir).Read<TickerEntry>(1);
  EXPECT_EQ(e.Week, 6);
  EXPECT_EQ(e.Moment, 1);
  EXPECT_EQ(e.MomentCopy, 1);
  EXPECT_EQ(e.Quarter, 3);
  EXPECT_EQ(e.Clock, "10:12");
  // The names were passed in padded with blanks; they are trimmed before the scores are added.
  EXPECT_EQ(RTrim(e.ScoreLine), "Chicago 14 Dallas 7");
  EXPECT_EQ(RTrim(e.LastScore), "Chicago TD 5 yd run");
  EXPECT_EQ(e.VisitorTeam, 12);
  EXPECT_EQ(e.HomeTeam, 40);
  EXPECT_EQ(e.GameIndex, 77);

  g.QuarterClock = 450;  // 7:30: both moments drawn, neither applies
  dice.PushRoll(45, 45);
  dice.PushRoll(45, 45);
  WriteTickerEntry(g, dice, dir.Path(), 6, "Chicago", "Dallas");
  EXPECT_EQ(dice.Remaining(), 0u);
  EXPECT_EQ(Ticker(dir).Length(), 133u);

  g.QuarterClock = 20;  // the last 30 seconds: appended as entry 2
  dice.PushRoll(1, 45);
  dice.PushRoll(1, 45);
  WriteTickerEntry(g, dice, dir.Path(), 6, "Chicago", "Dallas");
  EXPECT_EQ(Ticker(dir).Length(), 333u);
  EXPECT_EQ(Ticker(dir).Read<TickerEntry>(2).Moment, 3);
}

TEST(WriteTickerEntry, OnlyLeagueGames) {
  test::TempDir dir;
  Game g = LeagueGameAt(1, 612);
  g.LeagueGame = "N";
  ScriptedDice dice;
  WriteTickerEntry(g, dice, dir.Path(), 1, "A", "B");
  EXPECT_FALSE(Ticker(dir).Exists());
}

TEST(WriteTickerEntry, CountFormulaAndAFullFile) {
  struct Case {
    uint64_t length;
    int64_t writtenAt;
  };
  // Lengths 133 and 200 both mean one entry, so the next is 2. At 200 x 29999 + 133 the file
  // already holds 30000, and the new entry replaces the last one.
  for (auto [length, writtenAt] : {Case{0, 1}, Case{133, 2}, Case{200, 2}, Case{333, 3},
                                   Case{200ull * 29999 + 133, 30000}, Case{200ull * 30000, 30000}}) {
    test::TempDir dir;
    // The file has to exist before resize_file can stretch it to the wanted length.
    Ticker(dir).Touch();
    std::filesystem::resize_file(Ticker(dir).Path(), length);
    Game g = LeagueGameAt(2, 15);
    ScriptedDice dice{0.0, 0.0};
    WriteTickerEntry(g, dice, dir.Path(), 3, "A", "B");
    EXPECT_EQ(Ticker(dir).Read<TickerEntry>(writtenAt).Moment, 3) << length;
    // The file may end where the written entry ends or keep its old length if that was greater,
    // but must not grow further.
    EXPECT_LE(Ticker(dir).Length(), std::max<uint64_t>(length, 200ull * (writtenAt - 1) + 133)) << length;
  }
}

TickerEntry Entry(uint8_t week, uint8_t quarter, uint8_t moment, const char* clock, uint8_t visitor,
                  uint8_t home, const char* score, const char* last) {
  TickerEntry e;
  e.Week = week;
  e.Quarter = quarter;
  e.Moment = moment;
  e.MomentCopy = moment;
  e.Clock = clock;
  e.VisitorTeam = visitor;
  e.HomeTeam = home;
  e.ScoreLine = score;
  e.LastScore = last;
  return e;
}

TEST(LoadTicker, ShowsOtherGamesOfTheWeekAtTheSameMoment) {
  test::TempDir dir;
  const std::vector<TickerEntry> entries{
      Entry(5, 2, 1, "10:20", 3, 4, "Miami 3 Buffalo 0", "XMiami FG 40"),        // shown
      Entry(5, 2, 1, "10:05", 3, 4, "Miami 3 Buffalo 0", "XMiami FG 40"),        // the same game again
      Entry(5, 2, 1, "10:30", 5, 6, "Denver 0 Seattle 7", "XSeattle TD"),        // shown
      Entry(5, 2, 1, "10:30", 7, 6, "Oakland 0 Seattle 7", "XOther"),            // same home as before
      Entry(5, 2, 2, "5:10 ", 8, 9, "Detroit 0 Houston 0", ""),                  // another moment
      Entry(4, 2, 1, "10:30", 8, 9, "Detroit 0 Houston 0", ""),                  // another week
      Entry(5, 3, 1, "10:30", 8, 9, "Detroit 0 Houston 0", ""),                  // another quarter
      Entry(5, 2, 1, "10:10", 12, 22, "Chicago 0 Tampa 0", ""),                  // this game's team
      Entry(5, 2, 1, "15:00", 10, 11, "Atlanta 0 Denver 0", ""),                 // start of the quarter
      Entry(5, 2, 1, "10:01", 13, 14, "  Green Bay 21 Arizona 20  ", "XGB TD"),  // shown
  };
  RecordFile file = Ticker(dir);
  for (size_t n = 0; n < entries.size(); ++n) file.Write(static_cast<int64_t>(n + 1), entries[n]);

  Game g;
  g.Quarter = 2;
  // 605 seconds is 10:05, within moment 1, which the shown entries must share.
  g.QuarterClock = 605;
  g.GameTeams = {0, 12, 40};
  test::RecordingHooks hooks;
  std::vector<TickerView> shown = LoadTicker(g, hooks, dir.Path(), 5);
  // The fourth row is dropped although its visitor is new: its home team 6 has already been shown
  // with another game.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(hooks.tickers.size(), 3u);
  EXPECT_EQ(shown[0].ScoreLabel, "Miami 3 Buffalo 0");
  // The first character of the stored text is left off, hence the X in the entries. The rest keeps
  // its padding, 79 characters in all.
  EXPECT_EQ(RTrim(shown[0].LastScoreLabel), "Miami FG 40");
  EXPECT_EQ(shown[0].LastScoreLabel.size(), 79u);
  EXPECT_EQ(shown[0].TimeLabel, "10:20 in the 2nd");
  EXPECT_EQ(shown[1].ScoreLabel, "Denver 0 Seattle 7");
  EXPECT_EQ(shown[2].ScoreLabel, "Green Bay 21 Arizona 20");
  EXPECT_EQ(g.TickerMoment, 1);
  EXPECT_EQ(g.CurrentWeek, 5);
}

TEST(LoadTicker, MomentsByClockAndOvertime) {
  struct Case {
    int32_t clock;
    int32_t moment;
  };
  // The limits belong to the earlier moment: 600 is still moment 1 and 300 still moment 2.
  for (auto [clock, moment] : {Case{600, 1}, Case{599, 2}, Case{300, 2}, Case{299, 3}, Case{0, 3}}) {
    test::TempDir dir;
    // Stored under the moment the row expects, so it is shown only if the loader reaches the same
    // one from the clock.
    Ticker(dir).Write(1, Entry(1, 5, static_cast<uint8_t>(moment), "0:20 ", 1, 2, "A 3 B 0", ""));
    Game g;
    g.Quarter = 5;
    g.QuarterClock = clock;
    test::RecordingHooks hooks;
    std::vector<TickerView> shown = LoadTicker(g, hooks, dir.Path(), 1);
    ASSERT_EQ(shown.size(), 1u) << clock;
    // The clock field is five characters wide and is not trimmed, so "0:20 " leaves two blanks in
    // the label.
    EXPECT_EQ(shown[0].TimeLabel, "0:20  in the OT");
  }
}

TEST(LoadTicker, AFourthQuarterEntryNamesItsQuarter) {
  test::TempDir dir;
  Ticker(dir).Write(1, Entry(3, 4, 2, "4:51 ", 1, 2, "A 10 B 7", ""));
  Game g;
  g.Quarter = 4;
  // 400 seconds lies between 300 and 599, which matches the entry's moment 2.
  g.QuarterClock = 400;
  test::RecordingHooks hooks;
  std::vector<TickerView> shown = LoadTicker(g, hooks, dir.Path(), 3);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].TimeLabel, "4:51  in the 4th");
}

TEST(LoadTicker, AMissingFileShowsNothing) {
  test::TempDir dir;
  Game g;
  test::RecordingHooks hooks;
  EXPECT_TRUE(LoadTicker(g, hooks, dir.Path(), 1).empty());
  EXPECT_EQ(g.TickerCount, 0);
}

}  // namespace
}  // namespace huddle
