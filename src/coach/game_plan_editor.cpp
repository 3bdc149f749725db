/*
 * Changes a GamePlan in place for the editor and copies one side of the coaching from another
 * team's plan. Capping and stepping reach their bytes through one shared lookup, so the choice of
 * table and cell index is made in a single place. An import first reads a whole plan, which is
 * then handed to the offence or defence copy.
 */
#include "coach/game_plan_editor.h"

#include <algorithm>

#include "common/record_file.h"

namespace huddle {
namespace {

constexpr int kDowns = 4;
constexpr int kBands = 5;

// Returns a reference, so callers change the plan's own byte. RunPercent holds one value per cell
// and ignores `item`; at() throws on an index past the table.
uint8_t& Cell(GamePlan& plan, PlanStepTable table, int item, int band, int down) {
  switch (table) {
    case PlanStepTable::RunPercent:
      return plan.RunPercent.at(BandDownCell(band, down));
    case PlanStepTable::RunType:
      return plan.RunTypeWeights.at(ItemBandDownCell(item, band, down));
    case PlanStepTable::PassType:
      return plan.PassTypeWeights.at(ItemBandDownCell(item, band, down));
    case PlanStepTable::DefenseCall:
      break;
  }
  return plan.DefenseCallWeights.at(ItemBandDownCell(item, band, down));
}

void Cap(uint8_t& weight) {
  if (weight > 100) weight = 100;
}

}  // namespace

// Truncation can leave a cell's shares short of 100: weights 1, 1 and 1 each read 33.
int PlanShare(int weight, int sum) {
  // Whole numbers, so that a share such as 29 of 100 is not read as 28.99...
  return weight * 100 / (sum == 0 ? 1 : sum);
}

std::string PlanShareLabel(std::string_view name, int weight, int sum) {
  return std::string(name) + " " + std::to_string(PlanShare(weight, sum)) + "%";
}

void CapShownWeights(GamePlan& plan, int down, int band) {
  for (int type = 1; type <= 4; ++type) Cap(Cell(plan, PlanStepTable::RunType, type, band, down));
  for (int type = 1; type <= 6; ++type) Cap(Cell(plan, PlanStepTable::PassType, type, band, down));
  for (int call = 1; call <= 5; ++call) Cap(Cell(plan, PlanStepTable::DefenseCall, call, band, down));
}

// Only the sign of `delta` counts. Cells meeting at a limit lose their difference: 99 and 100 step
// up to 100 and 100, then down to 99 and 99.
void StepAllCells(GamePlan& plan, PlanStepTable table, int item, int delta) {
  for (int band = 1; band <= kBands; ++band) {
    for (int down = 1; down <= kDowns; ++down) {
      uint8_t& value = Cell(plan, table, item, band, down);
      if (delta > 0 && value < 100) ++value;
      if (delta < 0 && value > 0) --value;
    }
  }
}

std::optional<GamePlan> ReadPlanToImport(const std::filesystem::path& leagueFolder, int team) {
  if (team < 1) return std::nullopt;
  const RecordFile file(leagueFolder, kGamePlanFileName, kGamePlanSlotLength);
  // Slots count from team 1, so team 3 needs a file longer than two slots.
  if (!file.Exists() || file.Length() <= static_cast<uint64_t>(team - 1) * kGamePlanSlotLength)
    return std::nullopt;
  return file.Read<GamePlan>(team);
}

void ImportOffense(const GamePlan& from, GamePlan& to) {
  to.ShotgunLevel = from.ShotgunLevel;
  to.PlayActionLevel = from.PlayActionLevel;
  to.RunWeakLevel = from.RunWeakLevel;
  to.RunCounterLevel = from.RunCounterLevel;
  to.SpecialRunAdjust = from.SpecialRunAdjust;
  to.SpecialOffenseFormation = from.SpecialOffenseFormation;
  to.OffenseFormationPlan = from.OffenseFormationPlan;
  to.RunTypeWeights = from.RunTypeWeights;
  // Run type 5 is the first item of the spare run room.
  std::copy_n(from.RunTypeSpare.begin(), 20, to.RunTypeSpare.begin());
  to.FieldPositionRunAdjust = from.FieldPositionRunAdjust;
}

// Bytes are copied raw: a weight above 100 stays so until CapShownWeights meets it.
void ImportDefense(const GamePlan& from, GamePlan& to) {
  to.DefenseOptionLevels = from.DefenseOptionLevels;
  to.SpecialGuessAdjust = from.SpecialGuessAdjust;
  to.SpecialDefenseFormation = from.SpecialDefenseFormation;
  to.GoalLineInside = from.GoalLineInside;
  to.BaseDefenseFormation = from.BaseDefenseFormation;
  to.DefenseVsWideReceivers = from.DefenseVsWideReceivers;
  to.DefenseFormationPlan = from.DefenseFormationPlan;
  to.DefenseCallWeights = from.DefenseCallWeights;
  to.FieldPositionGuessAdjust = from.FieldPositionGuessAdjust;
}

}  // namespace huddle
