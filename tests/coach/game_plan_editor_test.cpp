/*
 * Checks the operations that edit a GamePlan: turning weights into per cent shares, stepping one
 * item in all cells, capping the weights of a single cell, copying one side of a plan into
 * another, and reading a plan from its record file. Each test builds its own plans, relying on a
 * default GamePlan holding zeros. Source() gives both import tests and the file test a plan with
 * nonzero settings, so a copied field stands out from an untouched one.
 */
#include "coach/game_plan_editor.h"

#include <gtest/gtest.h>

#include "common/record_file.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

TEST(GamePlanEditor, SharesAreWholePerCents) {
  struct Case {
    int weights[4];
    int shares[4];
  };
  // Shares round down and need not add up to 100: 1 of 3 is 33, so three equal weights show 99 in
  // all. A sum of 0 gives 0 for each item instead of a division by zero. The 29 of 100 case needs
  // exact arithmetic, since 0.29 * 100 in doubles falls just below 29 and would be cut to 28.
  const Case cases[] = {
      {{10, 30, 60, 0}, {10, 30, 60, 0}},
      {{1, 1, 1, 0}, {33, 33, 33, 0}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}},
      {{29, 71, 0, 0}, {29, 71, 0, 0}},
  };
  for (const Case& c : cases) {
    const int sum = c.weights[0] + c.weights[1] + c.weights[2] + c.weights[3];
    for (int i = 0; i < 4; ++i) EXPECT_EQ(PlanShare(c.weights[i], sum), c.shares[i]) << i;
  }
  EXPECT_EQ(PlanShareLabel("Draw", 1, 3), "Draw 33%");
}

TEST(GamePlanEditor, GlobalStepsStopAtTheLimits) {
  GamePlan plan;
  plan.RunPercent.fill(50);
  plan.RunPercent[BandDownCell(1, 1)] = 100;
  plan.RunPercent[BandDownCell(2, 3)] = 99;
  plan.RunPercent[BandDownCell(4, 4)] = 0;
  StepAllCells(plan, PlanStepTable::RunPercent, 0, +1);
  EXPECT_EQ(plan.RunPercent[BandDownCell(1, 1)], 100);
  EXPECT_EQ(plan.RunPercent[BandDownCell(2, 3)], 100);
  EXPECT_EQ(plan.RunPercent[BandDownCell(3, 2)], 51);
  // The cell that began at 0 went up to 1 with the step above, so it takes two steps down to reach
  // 0 and then push against the lower limit.
  StepAllCells(plan, PlanStepTable::RunPercent, 0, -1);
  StepAllCells(plan, PlanStepTable::RunPercent, 0, -1);
  EXPECT_EQ(plan.RunPercent[BandDownCell(4, 4)], 0);

  // An item's steps touch that item in all twenty cells and nothing else.
  GamePlan before = plan;
  StepAllCells(plan, PlanStepTable::PassType, 3, +1);
  StepAllCells(plan, PlanStepTable::DefenseCall, 5, +1);
  for (int band = 1; band <= 5; ++band)
    for (int down = 1; down <= 4; ++down) {
      EXPECT_EQ(plan.PassTypeWeights[ItemBandDownCell(3, band, down)], 1);
      EXPECT_EQ(plan.PassTypeWeights[ItemBandDownCell(2, band, down)], 0);
      EXPECT_EQ(plan.DefenseCallWeights[ItemBandDownCell(5, band, down)], 1);
    }
  // The copy was taken after the run percentage steps, so this equality covers just the pass and
  // defence steps.
  EXPECT_EQ(plan.RunPercent, before.RunPercent);
}

TEST(GamePlanEditor, ShowingCapsOnlyTheShownCellsWeights) {
  GamePlan plan;
  plan.RunTypeWeights[ItemBandDownCell(2, 4, 1)] = 180;
  plan.PassTypeWeights[ItemBandDownCell(6, 4, 1)] = 101;
  plan.DefenseCallWeights[ItemBandDownCell(1, 4, 1)] = 255;
  plan.RunTypeWeights[ItemBandDownCell(2, 5, 1)] = 180;  // another cell
  plan.RunPercent[BandDownCell(4, 1)] = 150;             // no cap for the run percentage
  // The arguments here are down 1, then band 4, the reverse of ItemBandDownCell, which takes the
  // item, the band and then the down.
  CapShownWeights(plan, 1, 4);
  EXPECT_EQ(plan.RunTypeWeights[ItemBandDownCell(2, 4, 1)], 100);
  EXPECT_EQ(plan.PassTypeWeights[ItemBandDownCell(6, 4, 1)], 100);
  EXPECT_EQ(plan.DefenseCallWeights[ItemBandDownCell(1, 4, 1)], 100);
  EXPECT_EQ(plan.RunTypeWeights[ItemBandDownCell(2, 5, 1)], 180);
  EXPECT_EQ(plan.RunPercent[BandDownCell(4, 1)], 150);
}

GamePlan Source() {
  GamePlan from;
  from.ShotgunLevel = 4;
  from.PlayActionLevel = 3;
  from.RunWeakLevel = 2;
  from.RunCounterLevel = 1;
  from.SpecialRunAdjust.fill(7);
  from.SpecialOffenseFormation.fill(5);
  from.OffenseFormationPlan.fill(6);
  from.RunTypeWeights.fill(40);
  from.RunTypeSpare.fill(33);
  from.FieldPositionRunAdjust.fill(3);
  from.RunPercent.fill(90);
  from.PassTypeWeights.fill(80);
  from.BaseOffenseFormation = 9;
  from.DefenseOptionLevels.fill(2);
  from.SpecialGuessAdjust.fill(4);
  from.SpecialDefenseFormation.fill(8);
  from.GoalLineInside = 3;
  from.BaseDefenseFormation = 2;
  from.DefenseVsWideReceivers = {5, 6, 7};
  from.DefenseFormationPlan.fill(11);
  from.DefenseCallWeights.fill(20);
  from.FieldPositionGuessAdjust.fill(6);
  return from;
}

TEST(GamePlanEditor, OffenseImportKeepsRunPercentAndPassTypes) {
  const GamePlan from = Source();
  GamePlan to;
  to.RunPercent.fill(45);
  to.PassTypeWeights.fill(12);
  to.BaseOffenseFormation = 1;
  // The target starts with its own values in the three fields that must survive (45, 12 and 1
  // against 90, 80 and 9 in the source), so an import that copied too much would show.
  ImportOffense(from, to);
  EXPECT_EQ(to.ShotgunLevel, 4);
  EXPECT_EQ(to.RunCounterLevel, 1);
  EXPECT_EQ(to.SpecialRunAdjust, from.SpecialRunAdjust);
  EXPECT_EQ(to.SpecialOffenseFormation, from.SpecialOffenseFormation);
  EXPECT_EQ(to.OffenseFormationPlan, from.OffenseFormationPlan);
  EXPECT_EQ(to.RunTypeWeights, from.RunTypeWeights);
  // The spare weights hold twenty cells for each run type, 5 bands by 4 downs. Index 19 is the
  // last cell of run type 5, which is imported; index 20 starts the next run type, which is not.
  EXPECT_EQ(to.RunTypeSpare[19], 33);  // run type 5
  EXPECT_EQ(to.RunTypeSpare[20], 0);
  EXPECT_EQ(to.FieldPositionRunAdjust, from.FieldPositionRunAdjust);
  EXPECT_EQ(to.RunPercent[0], 45);
  EXPECT_EQ(to.PassTypeWeights[0], 12);
  EXPECT_EQ(to.BaseOffenseFormation, 1);
  EXPECT_EQ(to.DefenseCallWeights[0], 0);  // the defence stays
}

TEST(GamePlanEditor, DefenseImportBringsTheBaseFormation) {
  const GamePlan from = Source();
  GamePlan to;
  ImportDefense(from, to);
  EXPECT_EQ(to.BaseDefenseFormation, 2);
  EXPECT_EQ(to.DefenseOptionLevels, from.DefenseOptionLevels);
  EXPECT_EQ(to.SpecialGuessAdjust, from.SpecialGuessAdjust);
  EXPECT_EQ(to.SpecialDefenseFormation, from.SpecialDefenseFormation);
  EXPECT_EQ(to.GoalLineInside, 3);
  EXPECT_EQ(to.DefenseVsWideReceivers, from.DefenseVsWideReceivers);
  EXPECT_EQ(to.DefenseFormationPlan, from.DefenseFormationPlan);
  EXPECT_EQ(to.DefenseCallWeights, from.DefenseCallWeights);
  EXPECT_EQ(to.FieldPositionGuessAdjust, from.FieldPositionGuessAdjust);
  EXPECT_EQ(to.ShotgunLevel, 0);  // the offence stays
  // The source has 9 here, so a 0 shows that the defence import leaves the other side's base
  // formation alone.
  EXPECT_EQ(to.BaseOffenseFormation, 0);
}

TEST(GamePlanEditor, ImportReadsOnlyAStoredRecord) {
  test::TempDir dir;
  EXPECT_FALSE(ReadPlanToImport(dir.Path(), 3).has_value());
  EXPECT_FALSE(std::filesystem::exists(dir / kGamePlanFileName));  // nothing created
  GamePlan stored = Source();
  // Writing record 2 into a new file makes it two records long, with record 1 an unwritten gap.
  // The temporary RecordFile is gone by the end of this statement, before the plan is read back.
  RecordFile(dir.Path(), kGamePlanFileName, kGamePlanSlotLength).Write(2, stored);
  const auto read = ReadPlanToImport(dir.Path(), 2);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->BaseDefenseFormation, 2);
  EXPECT_FALSE(ReadPlanToImport(dir.Path(), 3).has_value());  // past the end
  EXPECT_TRUE(ReadPlanToImport(dir.Path(), 1).has_value());   // inside the file, zeros
}

}  // namespace
}  // namespace huddle
