/*
 * Pins the byte layout of the 901-byte game plan record and the way plans are loaded and saved.
 * The layout tests set fields or table cells, pack the record and look at fixed byte offsets, so a
 * moved or resized field shows up at once. The file tests save plans under a location number in a
 * temporary folder and read them back, either through the loader or straight from the record file.
 */
#include "model/game_plan.h"

#include <gtest/gtest.h>

#include "common/record_file.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

TEST(GamePlan, LayoutBoundaries) {
  EXPECT_EQ(RecordSize<GamePlan>(), 901u);

  GamePlan p;
  // The two bytes differ so that their order shows: the low byte 0x37 is stored first, then 0x02.
  p.PlanKindStamp = 0x0237;
  p.PlanFormatMarker = 77;
  p.BaseOffenseFormation = 12;
  p.BaseDefenseFormation = 15;
  p.ShotgunLevel = 4;
  p.RunWeakLevel = 3;
  p.DefenseOptionLevels[kBlitz1] = 1;
  p.DefenseOptionLevels[kVaryDepth] = 2;
  p.DefenseOptionLevels[kManCoverage] = 3;
  p.DefenseOptionLevels[kConservative] = 4;
  // The index is the receiver count less 3, so five receivers use element 2, which is byte 875 of
  // the record.
  p.DefenseVsWideReceivers[5 - 3] = 9;
  p.GoalLineInside = 10;
  p.TeamFontMarker = 77;
  p.TeamFont = "Courier";
  p.PlanTeamLocation = 192;
  p.Reserved899[1] = 0xAB;

  auto b = PackRecord(p);
  ASSERT_EQ(b.size(), 901u);
  EXPECT_EQ(b[0], 0x37);
  EXPECT_EQ(b[1], 0x02);
  EXPECT_EQ(b[2], 77);
  EXPECT_EQ(b[3], 12);
  EXPECT_EQ(b[4], 15);
  EXPECT_EQ(b[512], 4);
  EXPECT_EQ(b[515], 3);
  EXPECT_EQ(b[863], 1);
  EXPECT_EQ(b[868], 2);  // "Vary Depth" comes before "Man Coverage" in the record
  EXPECT_EQ(b[869], 3);
  EXPECT_EQ(b[872], 4);
  EXPECT_EQ(b[875], 9);
  EXPECT_EQ(b[876], 10);
  EXPECT_EQ(b[877], 77);
  // The font takes 20 bytes, filled up with blanks: seven letters and thirteen blanks here.
  EXPECT_EQ(std::string(b.begin() + 878, b.begin() + 898), "Courier             ");
  EXPECT_EQ(b[898], 192);
  EXPECT_EQ(b[900], 0xAB);
  // Comparing packed bytes instead of fields also covers the reserved bytes and the fields not set
  // above.
  EXPECT_EQ(PackRecord(UnpackRecord<GamePlan>(b)), b);
}

// Each table's cell helper lands on the byte the file keeps that cell in.
TEST(GamePlan, CellOffsets) {
  GamePlan p;
  // In the item tables the down runs fastest, then the band, then the item: zone 2, band 3, down 2
  // is 20 + 8 + 1 = 29 cells in. In the time and score tables the time runs fastest with eight to
  // a score, so time 6, score 7 is cell 6 + 7 * 8 = 62.
  struct Cell {
    const char* table;
    uint8_t* cell;
    size_t recordOffset;
  } cells[] = {
      {"offence formation zone 1 band 1 down 1", &p.OffenseFormationPlan.at(ItemBandDownCell(1, 1, 1)), 5},
      {"offence formation zone 2 band 3 down 2", &p.OffenseFormationPlan.at(ItemBandDownCell(2, 3, 2)),
       5 + 29},
      {"offence formation zone 3 band 5 down 4", &p.OffenseFormationPlan.at(ItemBandDownCell(3, 5, 4)), 64},
      {"run per cent band 1 down 4", &p.RunPercent.at(BandDownCell(1, 4)), 68},
      {"run per cent band 5 down 4", &p.RunPercent.at(BandDownCell(5, 4)), 84},
      {"run type trick band 5 down 4", &p.RunTypeWeights.at(ItemBandDownCell(4, 5, 4)), 164},
      {"pass type screen band 1 down 1", &p.PassTypeWeights.at(ItemBandDownCell(1, 1, 1)), 205},
      {"pass type trick band 5 down 4", &p.PassTypeWeights.at(ItemBandDownCell(6, 5, 4)), 324},
      {"field position 5", &p.FieldPositionRunAdjust.at(5), 330},
      {"special run tied first half", &p.SpecialRunAdjust.at(TimeScoreCell(0, 0)), 336},
      {"special run overtime tied", &p.SpecialRunAdjust.at(TimeScoreCell(7, 0)), 343},
      {"special run first half trailing 1-3", &p.SpecialRunAdjust.at(TimeScoreCell(0, 1)), 344},
      {"special run overtime leading 22+", &p.SpecialRunAdjust.at(TimeScoreCell(7, 10)), 423},
      {"special offence formation last", &p.SpecialOffenseFormation.at(TimeScoreCell(7, 10)), 511},
      {"defence call goal line band 5 down 4", &p.DefenseCallWeights.at(ItemBandDownCell(5, 5, 4)), 615},
      {"defence formation choice 3 band 5 down 4", &p.DefenseFormationPlan.at(ItemBandDownCell(3, 5, 4)),
       675},
      {"guess field position 0", &p.FieldPositionGuessAdjust.at(0), 676},
      {"special guess 4th quarter under 1 min leading 4-7", &p.SpecialGuessAdjust.at(TimeScoreCell(6, 7)),
       687 + 6 + 56},
      {"special defence formation last", &p.SpecialDefenseFormation.at(TimeScoreCell(7, 10)), 862},
  };
  // The pointers lead into p, so the marks must be written before it is packed. Being distinct,
  // they reveal two helpers that land on the same cell or on each other's.
  uint8_t mark = 1;
  for (auto& c : cells) *c.cell = mark++;
  auto b = PackRecord(p);
  mark = 1;
  for (auto& c : cells) EXPECT_EQ(b.at(c.recordOffset), mark++) << c.table;
}

// The marker 77 records that a font has been set. Loading fills in the default where the marker is
// absent, and a font chosen later must survive the next load.
TEST(GamePlan, LoadSetsTheFontOnce) {
  test::TempDir dir;
  // Past the end of the file: zeros, so the plan matches no team kind and gets the default font.
  auto fresh = LoadGamePlan(dir.Path(), 7);
  EXPECT_EQ(fresh.PlanKindStamp, 0);
  EXPECT_EQ(fresh.TeamFontMarker, 77);
  EXPECT_EQ(fresh.TeamFont, "Arial");

  fresh.TeamFont = "Times";
  SaveGamePlan(dir.Path(), 7, fresh);
  EXPECT_EQ(RTrim(LoadGamePlan(dir.Path(), 7).TeamFont), "Times");
}

TEST(GamePlan, SaveMarksTheLocationAfterWriting) {
  test::TempDir dir;
  GamePlan p;
  p.PlanTeamLocation = 3;
  // The run type table ends at byte 164 and the pass types start at 205, which leaves 40 spare
  // bytes. Element 39 is the last of them and must be stored too.
  p.RunTypeSpare[39] = 0x5A;
  SaveGamePlan(dir.Path(), 9, p);
  EXPECT_EQ(p.PlanTeamLocation, 9);

  // Reads the record directly, because LoadGamePlan may set the font and would not show the bare
  // stored plan.
  RecordFile file(dir.Path(), kGamePlanFileName, kGamePlanSlotLength);
  auto stored = file.Read<GamePlan>(9);
  EXPECT_EQ(stored.PlanTeamLocation, 3);  // the mark reaches the file with the next save
  EXPECT_EQ(stored.RunTypeSpare[39], 0x5A);
  // Slots are 10000 bytes apart, so location 9 starts at byte 80000. The file ends with the record
  // at 80901, not at the end of the slot.
  EXPECT_EQ(file.Length(), 8 * 10000u + 901);
}

}  // namespace
}  // namespace huddle
