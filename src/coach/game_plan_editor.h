#pragma once

// The rules of the game-plan editor: the share labels of the weights, the caps that showing a plan
// applies, the global +/- steps over all twenty down-and-distance cells, and the import of
// another team's offence or defence from "FbGameplan".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "league/game_plan.h"

namespace huddle {

// Whole per cent of `weight` in `sum` (a sum of 0 reads 1), as Int(weight / sum x 100).
int PlanShare(int weight, int sum);

// "<name> <share>%": the label beside a weight's scroll bar.
std::string PlanShareLabel(std::string_view name, int weight, int sum);

// The only changes showing a cell makes: each run-type (1..4), pass-type (1..6) and defensive call
// (1..5) weight of the cell above 100 becomes 100.
void CapShownWeights(GamePlan& plan, int down, int band);

// The tables the editor's +/- buttons step in all twenty cells.
enum class PlanStepTable { RunPercent, RunType, PassType, DefenseCall };

// Adds `delta` (+1 or -1) to item `item` of `table` in every down-and-distance cell, up to 100 or
// down to 0; a cell already at or past the limit stays.
void StepAllCells(GamePlan& plan, PlanStepTable table, int item, int delta);

// Reads team `team`'s plan from "FbGameplan" of the league folder; nothing when the file is missing
// or the team's record lies past its end (an empty plan is not a plan to copy).
std::optional<GamePlan> ReadPlanToImport(const std::filesystem::path& leagueFolder, int team);

// Copies the offensive coaching of `from` into `to`: the four option levels, the special
// adjustments and formations, the formation preferences, the run-type weights (types 1..5) and the
// field-position adjustments. Run percentages, pass types and the base formation stay.
void ImportOffense(const GamePlan& from, GamePlan& to);

// Copies the defensive coaching: the ten option levels, the special adjustments and formations,
// the goal-line limit, the base defensive formation, the formations against three to five
// receivers, the formation preferences, the call weights and the field-position adjustments.
void ImportDefense(const GamePlan& from, GamePlan& to);

}  // namespace huddle
