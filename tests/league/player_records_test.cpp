/*
 * Pins the byte layout of the player, statistics, ratings, depth chart, photo and analysis
 * records. One test sends filled buffers through UnpackRecord and PackRecord and expects the same
 * bytes back; the layout tests plant values at fixed offsets and read them through the named
 * fields. The two approaches complement each other, because two swapped fields of equal size would
 * survive a round trip. The last test covers the rule by which a roster entry counts as empty.
 */
#include "model/player_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "support/record_bytes.h"

namespace huddle {
namespace {

using test::Patterned;
using test::Put;
using test::PutText;

// Spare bytes must be carried by the record as well, or they would be lost when a file is
// rewritten. The ASSERT leaves only this helper, so a wrong size for one record does not stop the
// checks of the next.
template <class R>
void ExpectEveryByteKept(size_t size) {
  ASSERT_EQ(RecordSize<R>(), size);
  auto bytes = Patterned(size);
  EXPECT_EQ(PackRecord(UnpackRecord<R>(bytes)), bytes);
}

TEST(PlayerRecords, EveryRecordWritesBackEveryByteItRead) {
  ExpectEveryByteKept<PlayerRecord>(100);
  ExpectEveryByteKept<StatLine>(100);
  ExpectEveryByteKept<PassAnalysisLine>(99);
  ExpectEveryByteKept<RunRecAnalysisLine>(100);
  ExpectEveryByteKept<PlayerRatings>(100);
  ExpectEveryByteKept<DepthChartRecord>(95);
  ExpectEveryByteKept<PhotoRecord>(40);
  ExpectEveryByteKept<PlayerAnalysisRecord>(241);
}

TEST(PlayerRecords, PlayerRecordLayout) {
  // The buffer is filled first, so a field read from the wrong place picks up filler instead of a
  // convenient zero.
  auto b = Patterned(100);
  b[0] = 23;
  b[2] = 17;
  b[3] = 0xEE;  // spare
  PutText(b, 7, "I");
  PutText(b, 10, "Smith, John         ");
  PutText(b, 30, "J.Smith   ");
  PutText(b, 50, "QB-RB");
  PutText(b, 60, "K-P  ");
  b[65] = 0xA1;
  // Spare72 starts at byte 72, so byte 78 is its element 6, the last byte before
  // KickReturnerNumber.
  b[78] = 0xA2;
  b[79] = 3;
  // Two-byte fields may start at odd offsets, so the record cannot be overlaid with an ordinarily
  // aligned struct. The negative value also checks the sign.
  Put<int16_t>(b, 89, -300);
  b[94] = 92;
  b[95] = 0xA3;
  // Four bytes from 96 to 99 close the 100-byte record.
  Put<int32_t>(b, 96, 31999);

  auto r = UnpackRecord<PlayerRecord>(b);
  EXPECT_EQ(r.UniformNumber, 23);
  EXPECT_EQ(r.Team, 17);
  EXPECT_EQ(r.Spare3[0], 0xEE);
  EXPECT_EQ(r.RushingStyle, "I");
  EXPECT_EQ(RTrim(r.FullName), "Smith, John");
  EXPECT_EQ(RTrim(r.ShortName), "J.Smith");
  // Five characters fill the field completely, so no trimming is needed here, unlike "K-P".
  EXPECT_EQ(r.OffensePosition, "QB-RB");
  EXPECT_EQ(RTrim(r.SpecialPosition), "K-P");
  EXPECT_EQ(r.Spare65[0], 0xA1);
  EXPECT_EQ(r.Spare72[6], 0xA2);
  EXPECT_EQ(r.KickReturnerNumber, 3);
  EXPECT_EQ(r.KickReturnAgainst, -300);
  EXPECT_EQ(r.InjuryKind, 92);
  EXPECT_EQ(r.GamesStarted, 0xA3);
  EXPECT_EQ(r.Salary, 31999);
}

TEST(PlayerRecords, StatLineLayout) {
  auto b = Patterned(100);
  b[0] = 16;
  Put<int16_t>(b, 9, 91);
  Put<int16_t>(b, 18, 88);
  Put<int16_t>(b, 41, -12);
  Put<int16_t>(b, 61, 44);
  Put<int16_t>(b, 86, 321);
  // Above 127, so the field has to be read as unsigned. Years count from 1850, which makes 156 the
  // season 2006.
  b[91] = 156;
  Put<int16_t>(b, 96, -7);
  b[98] = 5;

  auto s = UnpackRecord<StatLine>(b);
  EXPECT_EQ(s.Games, 16);
  EXPECT_EQ(s.RushLong, 91);
  EXPECT_EQ(s.ReceivingLong, 88);
  EXPECT_EQ(s.StuffYards, -12);
  EXPECT_EQ(s.PuntReturns, 44);
  EXPECT_EQ(s.PuntReturnYardsAllowed, 321);
  EXPECT_EQ(s.BaseYear, 156);
  EXPECT_EQ(s.SpareCount3, -7);
  EXPECT_EQ(s.ForcedFumbles, 5);
}

TEST(PlayerRecords, AnalysisLinesLayout) {
  auto b = Patterned(99);
  Put<int16_t>(b, 0, 101);
  // Arrays are stored from element 1: element n of a two-byte array lies 2 x (n - 1) bytes after
  // its start, so attempt 10 is at byte 18 and the completions begin at byte 20.
  Put<int16_t>(b, 18, 110);
  Put<int16_t>(b, 20, 201);
  b[60] = 61;
  // From here the categories take one byte each.
  b[89] = 90;
  b[90] = 7;
  Put<int16_t>(b, 94, 150);
  b[98] = 4;
  auto pass = UnpackRecord<PassAnalysisLine>(b);
  EXPECT_EQ(pass.CategoryAttempts[1], 101);
  EXPECT_EQ(pass.CategoryAttempts[10], 110);
  EXPECT_EQ(pass.CategoryCompletions[1], 201);
  EXPECT_EQ(pass.CategoryTouchdowns[1], 61);
  EXPECT_EQ(pass.CategorySacks[10], 90);
  EXPECT_EQ(pass.BadRuns, 7);
  EXPECT_EQ(pass.PlayerPenaltyYards, 150);
  EXPECT_EQ(pass.AudiblesCalled, 4);
  EXPECT_EQ(pass.CategoryAttempts[0], 0);  // element 0 is not stored

  auto r = Patterned(100);
  r[0] = 31;
  Put<int16_t>(r, 20, 520);
  // The receiving yards begin at byte 20, so element 10 is at 20 + 2 x 9 = 38.
  Put<int16_t>(r, 38, 538);
  r[50] = 51;
  Put<int16_t>(r, 78, -78);
  r[99] = 99;
  auto runRec = UnpackRecord<RunRecAnalysisLine>(r);
  EXPECT_EQ(runRec.CategoryTargets[1], 31);
  EXPECT_EQ(runRec.CategoryReceivingYards[1], 520);
  EXPECT_EQ(runRec.CategoryReceivingYards[10], 538);
  // The named constant must select the first stored run type, at byte 50.
  EXPECT_EQ(runRec.RunTypeAttempts[kDiveRun], 51);
  EXPECT_EQ(runRec.RunTypeYards[10], -78);
  EXPECT_EQ(runRec.RunTypeGains[10], 99);
}

TEST(PlayerRecords, RatingsAndDepthChartLayout) {
  auto b = Patterned(100);
  // Nine characters and 31 spaces fill the 40-byte photo name.
  PutText(b, 0, std::string("smith.jpg") + std::string(31, ' '));
  PutText(b, 40, "GB ");
  b[43] = 0xB1;
  PutText(b, 44, "FA2007");
  b[50] = 9;
  b[58] = 13;
  b[59] = 1;
  // Offense slots 1 to 12 occupy bytes 59 to 70, and defense slots 1 to 15 follow at once in bytes
  // 71 to 85. The first and last of each array are checked, so a wrong length shows.
  b[70] = 12;
  b[71] = 2;
  b[85] = 11;
  Put<int16_t>(b, 86, 32033);
  Put<int16_t>(b, 98, 480);
  auto r = UnpackRecord<PlayerRatings>(b);
  EXPECT_EQ(RTrim(r.PhotoFile), "smith.jpg");
  EXPECT_EQ(r.TeamAbbreviation, "GB ");
  EXPECT_EQ(r.Spare43[0], 0xB1);
  EXPECT_EQ(r.Contract, "FA2007");
  EXPECT_EQ(r.PhotoMarker, 9);
  EXPECT_EQ(r.Receiving, 13);
  EXPECT_EQ(r.OffenseSlots[1], 1);
  EXPECT_EQ(r.OffenseSlots[12], 12);
  EXPECT_EQ(r.DefenseSlots[1], 2);
  EXPECT_EQ(r.DefenseSlots[15], 11);
  EXPECT_EQ(r.ConvertedMarker, 32033);
  EXPECT_EQ(r.PassTargetSeason, 480);

  auto d = Patterned(95);
  d[0] = 10;
  d[6] = 66;
  d[94] = 0xC4;
  auto depth = UnpackRecord<DepthChartRecord>(d);
  EXPECT_EQ(depth.QuarterbackDepth, 10);
  EXPECT_EQ(depth.DurabilityMarker, 66);
  // Spare7 starts at byte 7, and 7 + 87 = 94 is the last byte of the record.
  EXPECT_EQ(depth.Spare7[87], 0xC4);
}

TEST(PlayerRecords, SideFileRecordsLayout) {
  auto p = Patterned(40);
  // The name takes 39 of the 40 bytes; the last byte of the record is not part of PhotoName.
  PutText(p, 0, std::string(38, 'x') + "y");
  auto photo = UnpackRecord<PhotoRecord>(p);
  EXPECT_EQ(photo.PhotoName, std::string(38, 'x') + "y");

  auto b = Patterned(241);
  b[0] = 2;
  b[1] = 75;
  // Two leading bytes hold the slot and player, so the category attempts start at byte 2, not at 0
  // as in PassAnalysisLine.
  Put<int16_t>(b, 2, 222);
  b[22] = 200;  // completions are single bytes in this record
  Put<int16_t>(b, 102, 1999);
  Put<int16_t>(b, 160, -40);
  b[181] = 18;
  Put<int16_t>(b, 186, 85);
  b[188] = 1;
  b[189] = 2;
  b[190] = 3;
  auto a = UnpackRecord<PlayerAnalysisRecord>(b);
  EXPECT_EQ(a.AnalysisSlot, 2);
  EXPECT_EQ(a.AnalysisPlayer, 75);
  EXPECT_EQ(a.CategoryAttempts[1], 222);
  EXPECT_EQ(a.CategoryCompletions[1], 200);
  EXPECT_EQ(a.CategoryReceivingYards[1], 1999);
  EXPECT_EQ(a.RunTypeYards[10], -40);
  EXPECT_EQ(a.RunTypeGains[10], 18);
  EXPECT_EQ(a.PlayerPenaltyYards, 85);
  EXPECT_EQ(a.KicksBlocked, 1);
  EXPECT_EQ(a.MvpAwards, 2);
  EXPECT_EQ(a.AudiblesCalled, 3);
}

TEST(PlayerRecords, EmptySlotRule) {
  // A filled-in baseline; each case changes only what it tests, so the result can be traced to
  // that change.
  auto player = [] {
    PlayerRecord p;
    p.Team = 5;
    p.FullName = FixedText("Smith, John", 20);
    p.ShortName = FixedText("J.Smith", 10);
    p.OffensePosition = FixedText("", 5);
    p.DefensePosition = FixedText("CB", 5);
    p.SpecialPosition = FixedText("", 5);
    return p;
  };
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*change)(PlayerRecord&);
    bool empty;
  };
  // An entry is empty when its team is 0 or 255, its short name is blank, or all three positions
  // are blank. One position of any kind is enough to keep it, and a blank full name alone does not
  // matter.
  const Case cases[] = {
      {"a player", [](PlayerRecord&) {}, false},
      {"team 0", [](PlayerRecord& p) { p.Team = 0; }, true},
      {"free agent left in a roster", [](PlayerRecord& p) { p.Team = 255; }, true},
      {"blank short name", [](PlayerRecord& p) { p.ShortName = FixedText("", 10); }, true},
      {"blank full name only", [](PlayerRecord& p) { p.FullName = FixedText("", 20); }, false},
      {"no position", [](PlayerRecord& p) { p.DefensePosition = FixedText("", 5); }, true},
      {"special teams only",
       [](PlayerRecord& p) {
         p.DefensePosition = FixedText("", 5);
         p.SpecialPosition = FixedText("K", 5);
       },
       false},
      // Only spaces are blank: a name of code-0 characters is not.
      {"short name of zero bytes", [](PlayerRecord& p) { p.ShortName = std::string(10, '\0'); }, false},
  };
  for (const auto& c : cases) {
    auto p = player();
    c.change(p);
    EXPECT_EQ(IsEmptyPlayerSlot(p), c.empty) << c.what;
  }
}

}  // namespace
}  // namespace huddle
