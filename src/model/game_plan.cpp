/*
 * Moves a team's plan between its fixed-length file slot and memory, supplying a default font on
 * load.
 */
#include "model/game_plan.h"

#include "common/record_file.h"

namespace huddle {

GamePlan LoadGamePlan(const std::filesystem::path& leagueFolder, int team) {
  auto plan = RecordFile(leagueFolder, kGamePlanFileName, kGamePlanSlotLength).Read<GamePlan>(team);
  // The default goes only into the returned copy; the file keeps its old bytes until SaveGamePlan
  // writes the plan.
  if (plan.TeamFontMarker != kPlanMarkerSet) {
    plan.TeamFont = "Arial";
    plan.TeamFontMarker = kPlanMarkerSet;
  }
  return plan;
}

void SaveGamePlan(const std::filesystem::path& leagueFolder, int team, GamePlan& plan) {
  RecordFile(leagueFolder, kGamePlanFileName, kGamePlanSlotLength).Write(team, plan);
  // The mark is one byte, so only team numbers 0 to 255 are kept exactly.
  plan.PlanTeamLocation = static_cast<uint8_t>(team);
}

}  // namespace huddle
