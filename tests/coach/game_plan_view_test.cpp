/*
 * Checks the 901-byte plan record and the view that reads it. UnpackRecord turns raw bytes into a
 * GamePlan without changing them, and GamePlanView then answers questions by down, band and item.
 * Two kinds of bad value are treated differently: a stored byte outside its range is read as a
 * usable value while the plan keeps the original, but a selector outside its range throws
 * std::out_of_range.
 */
#include "coach/game_plan_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "common/record_io.h"

namespace huddle {
namespace {

TEST(GamePlanView, EveryByteInUseSurvivesARoundTrip) {
  // The fixed seed makes a failure repeatable. Random bytes include values no setting allows, so
  // the round trip also shows that unpacking and packing do not limit them.
  std::mt19937 gen(20240607);
  std::vector<uint8_t> bytes(901);
  for (auto& b : bytes) b = static_cast<uint8_t>(gen());
  GamePlan plan = UnpackRecord<GamePlan>(bytes);
  EXPECT_EQ(PackRecord(plan), bytes);
}

// Each named reading lands on the byte the record keeps it in.
TEST(GamePlanView, ReadsTheNamedBytes) {
  std::vector<uint8_t> bytes(901);
  // Writing through at() makes an offset beyond the record throw instead of writing past the
  // buffer.
  auto put = [&](size_t offset, uint8_t value) { bytes.at(offset) = value; };
  put(0, 55);
  put(2, 'M');
  put(3, 8);
  put(4, 14);
  // Cell tables run by item, then band, then down, all counted from 0 in the offset: 5 + 40 + 16 +
  // 3 = 64, the last byte before the run percentages at 65. The view takes the same cell as down
  // 4, band 5, item 3, counted from 1.
  put(5 + 2 * 20 + 4 * 4 + 3, 10);   // formation: 4th down, 12+, zone 3
  put(65 + 1 * 4 + 2, 63);           // run per cent: 3rd down, 2 to 4
  put(85 + 3 * 20 + 0 * 4 + 0, 9);   // trick run, 1st and 0 to 1
  put(205 + 5 * 20 + 4 * 4 + 1, 7);  // trick pass, 2nd and 12+
  put(325 + 5, 2);
  // The time and score tables hold 11 groups of 8 bytes, and the view's first argument moves
  // within a group: (6, 10) is 336 + 80 + 6 = 422. Both arguments count from 0.
  put(336 + 10 * 8 + 6, 7);  // under 1 min, leading by 22+
  put(424 + 4 * 8 + 5, 6);
  put(512, 1);
  put(515, 3);
  put(516 + 4 * 20 + 0 * 4 + 0, 14);  // goal line, 1st and 0 to 1
  put(616 + 2 * 20 + 4 * 4 + 3, 9);   // choice 3, 4th and 12+
  put(676 + 3, 1);
  put(687 + 1 * 8 + 0, 4);
  put(775 + 10 * 8 + 7, 5);
  put(863, 3);
  put(868, 1);  // "Vary Depth" is stored before "Man Coverage"
  put(869, 4);
  // The three formations against wide receivers are picked by receiver count 3 to 5, so count 5
  // reads the last of them.
  put(875, 9);
  put(876, 10);
  put(898, 192);
  GamePlan plan = UnpackRecord<GamePlan>(bytes);
  GamePlanView v(plan);

  EXPECT_EQ(v.PlanKindMarker(), 55);
  EXPECT_TRUE(v.BaseFormationsSet());
  EXPECT_EQ(v.BasicOffenseFormation(), 8);
  EXPECT_EQ(v.BasicDefenseFormation(), 14);
  EXPECT_EQ(v.OffFormationPref(4, 5, 3), 10);
  EXPECT_EQ(v.OffRunPercent(3, 2), 63);
  EXPECT_EQ(v.OffRunTypeWeight(1, 1, kPlanTrickRun), 9);
  EXPECT_EQ(v.OffPassTypeWeight(2, 5, kPlanTrickPass), 7);
  EXPECT_EQ(v.OffFieldPositionAdjust(5), 2);
  EXPECT_EQ(v.OffSpecialAdjust(6, 10), 7);
  EXPECT_EQ(v.OffSpecialFormation(5, 4), 6);
  EXPECT_EQ(v.ShotgunLevel(), 1);
  EXPECT_EQ(v.RunWeakLevel(), 3);
  EXPECT_EQ(v.DefCallWeight(1, 1, kCallGoalLine), 14);
  EXPECT_EQ(v.DefFormationPref(4, 5, 3), 9);
  EXPECT_EQ(v.DefFieldPositionAdjust(3), 1);
  EXPECT_EQ(v.DefSpecialAdjust(0, 1), 4);
  EXPECT_EQ(v.DefSpecialFormation(7, 10), 5);
  EXPECT_EQ(v.Blitz1Level(), 3);
  EXPECT_EQ(v.VaryDepthLevel(), 1);
  EXPECT_EQ(v.ManCoverageLevel(), 4);
  EXPECT_EQ(v.DefFormationVsWr(5), 9);
  EXPECT_EQ(v.GoalLineInside(), 10);
  EXPECT_EQ(v.TeamNumber(), 192);
}

TEST(GamePlanView, BytesOutsideTheirRangeReadInsideIt) {
  GamePlan plan;
  plan.BaseOffenseFormation = 6;
  // The fallback has to go through the base formation's own range check: the plan entry 16 below
  // falls back to this 200, which in turn reads as 1.
  plan.BaseDefenseFormation = 200;  // itself out of range: reads as formation 1
  plan.OffenseFormationPlan.fill(0);
  plan.OffenseFormationPlan[ItemBandDownCell(2, 1, 1)] = 13;
  plan.OffenseFormationPlan[ItemBandDownCell(3, 1, 1)] = 12;
  plan.DefenseFormationPlan[ItemBandDownCell(1, 1, 1)] = 16;
  // A 0 means something else in this table than in the formation plan: here it is a valid answer
  // and is returned as 0, while 99 still falls back to the base formation, 6.
  plan.SpecialOffenseFormation[TimeScoreCell(0, 0)] = 0;
  plan.SpecialOffenseFormation[TimeScoreCell(1, 0)] = 99;
  plan.DefenseVsWideReceivers = {0, 15, 255};
  plan.RunPercent[BandDownCell(1, 1)] = 101;
  plan.PassTypeWeights[ItemBandDownCell(2, 1, 1)] = 250;
  // Adjustments, levels and percentages have no fallback; they go to the nearest limit, so 7 reads
  // as 6 here and the special adjustment of 9 below reads as 8.
  plan.FieldPositionRunAdjust[0] = 7;
  plan.SpecialGuessAdjust[TimeScoreCell(0, 0)] = 9;
  plan.ShotgunLevel = 5;
  plan.DefenseOptionLevels[kLineSlant] = 255;
  // This setting has a lower limit of 1, so a zeroed record still reads as 1.
  plan.GoalLineInside = 0;

  GamePlanView v(plan);
  EXPECT_EQ(v.BasicOffenseFormation(), 6);
  EXPECT_EQ(v.BasicDefenseFormation(), 1);
  EXPECT_EQ(v.OffFormationPref(1, 1, 1), 6);  // 0: the base formation
  EXPECT_EQ(v.OffFormationPref(1, 1, 2), 6);  // 13
  EXPECT_EQ(v.OffFormationPref(1, 1, 3), 12);
  EXPECT_EQ(v.DefFormationPref(1, 1, 1), 1);
  EXPECT_EQ(v.OffSpecialFormation(0, 0), 0);  // "no change" stays
  EXPECT_EQ(v.OffSpecialFormation(1, 0), 6);
  EXPECT_EQ(v.DefFormationVsWr(3), 0);
  EXPECT_EQ(v.DefFormationVsWr(4), 15);
  EXPECT_EQ(v.DefFormationVsWr(5), 1);
  EXPECT_EQ(v.OffRunPercent(1, 1), 100);
  EXPECT_EQ(v.OffPassTypeWeight(1, 1, kPlanShort), 100);
  EXPECT_EQ(v.OffFieldPositionAdjust(0), 6);
  EXPECT_EQ(v.DefSpecialAdjust(0, 0), 8);
  EXPECT_EQ(v.ShotgunLevel(), 4);
  EXPECT_EQ(v.LineSlantLevel(), 4);
  EXPECT_EQ(v.GoalLineInside(), 1);
  // The stored bytes are left as they were.
  EXPECT_EQ(plan.OffenseFormationPlan[ItemBandDownCell(2, 1, 1)], 13);
  EXPECT_EQ(plan.ShotgunLevel, 5);
}

TEST(GamePlanView, SelectorsOutsideTheirRangeAreRefused) {
  GamePlan plan;
  GamePlanView v(plan);
  EXPECT_THROW(v.OffRunPercent(0, 1), std::out_of_range);
  EXPECT_THROW(v.OffRunPercent(1, 6), std::out_of_range);
  EXPECT_THROW(v.OffFormationPref(1, 1, 4), std::out_of_range);
  EXPECT_THROW(v.OffRunTypeWeight(1, 1, 5), std::out_of_range);  // run types 5 and 6 are spare
  EXPECT_THROW(v.DefCallWeight(1, 1, 6), std::out_of_range);
  EXPECT_THROW(v.OffSpecialAdjust(8, 0), std::out_of_range);
  EXPECT_THROW(v.DefSpecialFormation(0, 11), std::out_of_range);
  // The argument is a receiver count, not an index, so 2 is already below the lowest accepted
  // value, 3.
  EXPECT_THROW(v.DefFormationVsWr(2), std::out_of_range);
  EXPECT_THROW(v.OffFieldPositionAdjust(11), std::out_of_range);
  // The readers of a whole cell check down and band just as the single readers do: down 5, band 0
  // and down 0 are each refused.
  EXPECT_THROW(v.OffRunTypeWeights(5, 1), std::out_of_range);
  EXPECT_THROW(v.OffPassTypeWeights(1, 0), std::out_of_range);
  EXPECT_THROW(v.DefCallWeights(0, 5), std::out_of_range);
}

// A cell's weights read at once are the items read one by one, each held to 100, over plans of
// arbitrary bytes (entry 0 reads 0).
TEST(GamePlanView, ACellsWeightsAtOnceAreItsItemsOneByOne) {
  std::mt19937 gen(20261216);
  for (int round = 0; round < 4; ++round) {
    std::vector<uint8_t> bytes(901);
    // More than half of the random bytes exceed 100, so the comparison covers capped weights as
    // well as plain ones.
    for (auto& b : bytes) b = static_cast<uint8_t>(gen());
    const GamePlan plan = UnpackRecord<GamePlan>(bytes);
    const GamePlanView v(plan);
    for (int down = 1; down <= 4; ++down) {
      for (int band = 1; band <= 5; ++band) {
        SCOPED_TRACE(testing::Message() << "down " << down << " band " << band);
        const auto runs = v.OffRunTypeWeights(down, band);
        const auto passes = v.OffPassTypeWeights(down, band);
        const auto calls = v.DefCallWeights(down, band);
        EXPECT_EQ(runs[0] + passes[0] + calls[0], 0);
        // The loop stops at the trick run because the single reader throws for the spare run types
        // 5 and 6.
        for (int k = kPlanDraw; k <= kPlanTrickRun; ++k) EXPECT_EQ(runs[k], v.OffRunTypeWeight(down, band, k));
        for (int k = kPlanScreen; k <= kPlanTrickPass; ++k)
          EXPECT_EQ(passes[k], v.OffPassTypeWeight(down, band, k));
        for (int k = kCallBasic; k <= kCallGoalLine; ++k) EXPECT_EQ(calls[k], v.DefCallWeight(down, band, k));
      }
    }
  }
}

}  // namespace
}  // namespace huddle
