#pragma once

// The rules of the game-plan editor: the share labels of the weights, the caps that showing a plan
// applies, the global +/- steps over all twenty down-and-distance cells, and the import of
// another team's offence or defence from "FbGameplan".

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/game_plan.h"

namespace huddle {

// The texts of the plan's selectors and codes, index = value.
inline constexpr std::array<const char*, 4> kPlanDownTexts = {"1st Down", "2nd Down", "3rd Down", "4th Down"};
inline constexpr std::array<const char*, 5> kPlanToGoTexts = {"0 to 1 yards", "2 to 4 yards", "5 to 8 yards",
                                                              "9 to 11 yards", "12+ yards"};
inline constexpr std::array<const char*, 8> kPlanTimeTexts = {"1st Half",
                                                              "1st Half, under 3 minutes",
                                                              "3rd Quarter",
                                                              "4th Quarter",
                                                              "4th Quarter, under 6 min",
                                                              "4th Quarter, under 3 min",
                                                              "4th Quarter, under 1 min",
                                                              "Overtime"};
inline constexpr std::array<const char*, 11> kPlanScoreTexts = {"Tied",
                                                                "Trailing By 1-3 Pts",
                                                                "Trailing By 4-7 Pts",
                                                                "Trailing By 8-14 Pts",
                                                                "Trailing By 15-21 Pts",
                                                                "Trailing By 22+ Pts",
                                                                "Leading By 1-3 Pts",
                                                                "Leading By 4-7 Pts",
                                                                "Leading By 8-14 Pts",
                                                                "Leading By 15-21 Pts",
                                                                "Leading By 22+ Pts"};
inline constexpr std::array<const char*, 6> kPlanFieldPositionTexts = {
    "Offense Goal to 9", "Offense 10 to 50", "Defense 49 to 20",
    "Defense 19 to 10",  "Defense 9 to 2",   "Defense 1"};
inline constexpr std::array<const char*, 5> kPlanOptionTexts = {"Never", "Below Average", "Average",
                                                                "Above Average", "Often"};
inline constexpr std::array<const char*, 9> kPlanOffenseAdjustTexts = {
    "No Change",     "Run 10% more",  "Run 20% more", "Run 30% more", "Pass 10% more",
    "Pass 20% more", "Pass 30% more", "Must Run",     "Must Pass"};
inline constexpr std::array<const char*, 9> kPlanDefenseAdjustTexts = {
    "No Change",           "Guess Run 10% more",  "Guess Run 20% more",
    "Guess Run 30% more",  "Guess Pass 10% more", "Guess Pass 20% more",
    "Guess Pass 30% more", "Must Guess Run",      "Must Guess Pass"};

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
