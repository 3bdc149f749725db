/*
 * Pins the byte layout of RulesRecord and the values a new one starts with. Fields are given
 * telling values, packed and looked up at fixed offsets, so a field that moves or changes size
 * breaks a check. A pass through a RecordFile then shows that changing one field leaves the other
 * bytes of the record as they were.
 */
#include "league/rules_record.h"

#include <gtest/gtest.h>

#include "common/record_file.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

TEST(RulesRecord, LayoutBoundaries) {
  EXPECT_EQ(RecordSize<RulesRecord>(), 1041u);

  RulesRecord r;
  // Many values below equal the offset of their field, such as 22, 25, 32, 75, 130 and 140, which
  // makes a shifted byte easy to place.
  r.SeasonUsageLevels[0] = 11;
  r.Reserved22 = 22;
  r.RulesYear = 0x0102;
  r.SeasonGames = 25;
  r.InjuriesOn = 32;
  r.GoalpostLocation = "GOALLINE";
  r.LeagueKind = "D";
  r.TenMinuteTicker = "Y";
  r.SalaryCapOn = 75;
  // Four different bytes make the order visible: the low byte 0x0D comes first at 76, the high
  // byte 0x0A last at 79.
  r.SalaryCap = 0x0A0B0C0D;
  r.LeagueName = "Test League";
  r.GameEra = 130;
  r.PostgameInjuriesMarker = 140;
  r.Reserved141[0] = 141;
  r.Reserved141[899] = 0xEE;

  auto bytes = PackRecord(r);
  ASSERT_EQ(bytes.size(), 1041u);
  EXPECT_EQ(bytes[0], 11);
  EXPECT_EQ(bytes[22], 22);
  EXPECT_EQ(bytes[23], 0x02);
  EXPECT_EQ(bytes[24], 0x01);
  EXPECT_EQ(bytes[25], 25);
  EXPECT_EQ(bytes[32], 32);
  // Eight letters and twelve blanks fill the 20-byte field.
  EXPECT_EQ(std::string(bytes.begin() + 33, bytes.begin() + 53), "GOALLINE            ");
  EXPECT_EQ(bytes[73], 'D');
  EXPECT_EQ(bytes[74], 'Y');
  EXPECT_EQ(bytes[75], 75);
  EXPECT_EQ(bytes[76], 0x0D);
  EXPECT_EQ(bytes[79], 0x0A);
  EXPECT_EQ(std::string(bytes.begin() + 80, bytes.begin() + 91), "Test League");
  EXPECT_EQ(bytes[130], 130);
  EXPECT_EQ(bytes[140], 140);
  EXPECT_EQ(bytes[141], 141);
  // Reserved141 starts at 141, so its element 899 is byte 1040, the last of the record.
  EXPECT_EQ(bytes[1040], 0xEE);

  auto back = UnpackRecord<RulesRecord>(bytes);
  EXPECT_EQ(back.GameEra, 130);
  EXPECT_EQ(back.SalaryCap, 0x0A0B0C0D);
  EXPECT_EQ(PackRecord(back), bytes);
}

TEST(RulesRecord, SpareBytesSurviveTheFile) {
  test::TempDir dir;
  RecordFile file(dir.Path(), kRulesFileName, kRulesSlotLength);
  std::vector<uint8_t> raw(1041);
  // Neighbouring bytes differ, and flag fields receive values other than 0 and 1, so a read that
  // tidied them up would be noticed.
  for (size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<uint8_t>(i * 7 + 3);
  file.WriteSlot(1, raw);

  auto rules = file.Read<RulesRecord>(1);
  rules.GameEra = 4;
  file.Write(1, rules);

  auto again = file.ReadSlot(1);
  raw[130] = 4;
  // Byte 130 is GameEra, the one field changed. The comparison covers the record's own 1041 bytes.
  EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.begin() + 1041), raw);
  EXPECT_EQ(file.Length(), 1041u);
}

TEST(RulesRecord, NewLeagueValues) {
  RulesRecord r = NewRulesRecord(2006);
  EXPECT_EQ(r.SeasonUsageLevels, (std::array<uint8_t, 4>{0, 2, 5, 8}));
  EXPECT_EQ(r.GameUsageLevels, (std::array<uint8_t, 4>{0, 1, 4, 7}));
  EXPECT_EQ(r.InjuryFrequency, 3);
  EXPECT_EQ(r.GameFatigue, 1);
  EXPECT_EQ(r.GameFatigueMarker, 99);
  EXPECT_EQ(r.QuarterMinutes, 15);
  EXPECT_EQ(r.ChallengesPerTeam, 2);
  EXPECT_EQ(r.ChallengesMarker, 7);
  EXPECT_EQ(r.PlayOvertime, 1);
  EXPECT_EQ(r.Reserved22, 1);
  EXPECT_EQ(r.RulesYear, 2006);
  EXPECT_EQ(r.SeasonGames, 16);
  EXPECT_EQ(r.TwoPointConversions, 0);
  EXPECT_EQ(r.KickoffLine, 30);
  EXPECT_EQ(RTrim(r.GoalpostLocation), "ENDLINE");
  EXPECT_EQ(RTrim(r.MissedFieldGoalLine), "LINE+7");
  EXPECT_EQ(r.LeagueKind, "P");
  EXPECT_EQ(r.TenMinuteTicker, "N");
  EXPECT_EQ(r.GameEra, 0);
  EXPECT_EQ(r.UsageLevelsMarker, 7);
  EXPECT_EQ(r.PenaltyLevelMarker, 1);
  EXPECT_EQ(r.PrePlayAnalysis, 1);
  EXPECT_EQ(r.NetClockMarker, 77);
  EXPECT_EQ(r.NetOffensePlayClockIndex, 15);
  EXPECT_EQ(r.NetDefensePlayClockIndex, 15);
  EXPECT_EQ(r.PostgameInjuries, 1);
  EXPECT_EQ(r.PostgameInjuriesMarker, 99);
  // The name and the reserved bytes stay as an empty file reads them.
  auto bytes = PackRecord(r);
  EXPECT_EQ(bytes[80], 0);
  EXPECT_EQ(bytes[1040], 0);
}

TEST(RulesRecord, ChallengesOnlyForSeasonsAfter1984) {
  // The two seasons sit on either side of the limit.
  EXPECT_EQ(NewRulesRecord(1984).ChallengesPerTeam, 0);
  EXPECT_EQ(NewRulesRecord(1985).ChallengesPerTeam, 2);
}

}  // namespace
}  // namespace huddle
