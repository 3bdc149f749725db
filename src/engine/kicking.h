#pragma once

// The kicking formulas: how far a kickoff or a punt travels, how far it is returned, and whether a
// field goal or an extra point is good. Each starts from the kicker's or returner's real-life
// season, re-centres it on the era averages, checks his use in the league season and this game,
// and draws the outcome from the context's dice in a fixed order. They never look at whether the
// play is only being estimated: an estimate draws and writes the same shared values as a real play,
// which the real play then writes again.
//
// Sides: on a kickoff `OffenseSide` receives and `DefenseSide` kicks; on a punt, a field goal and a
// try `OffenseSide` kicks.

#include <cstdint>
#include <string>

#include "engine/era_centring.h"

namespace huddle {

// The points N (1..15) of a bad snap or a failed hold on a place kick, from the kicking side's
// holder and long snapper; also sets `BadSnapOdds` = 100 / N and the position scratch
// (`PlayerIndex`, `CurrentOffensePosition`, ...).
int32_t BadSnapPoints(FormulaContext& c);

// Sets `WindSign` for the kicking side (`OffenseSide`): "+" with the wind, "-" against.
void SetWindSign(Game& game);

// The kickoff's length in yards from the kicker's base distance, not rounded (the kickoff resolver
// rounds it, halves to even).
double KickoffDistance(FormulaContext& c, double baseDistance);

// The kickoff return of `BallCarrier` on `OffenseSide`, from his expected average, his real
// returns, return touchdowns and longest return. A whole number of yards.
double KickReturnYardage(FormulaContext& c, double average, int32_t returns, int32_t touchdowns,
                         double longReturn);

// The punt of `Punter`[`OffenseSide`] from his real average; `average` is left holding the expected
// length the estimators show. The drawn length is also left in `TempInteger`.
int32_t PuntDistance(FormulaContext& c, double& average);

// The punt return of `PuntReturner`[`DefenseSide`], who becomes `BallCarrier`. `average` is the
// resolver's expected average; returns, touchdown weight and long return are reloaded from the
// returner's real line and left as the formula used them. Sets `Touchdown` "Y" when the return
// reaches the kicking side's goal line. A whole number of yards.
double PuntReturnYardage(FormulaContext& c, double& average, double& returns, double& touchdownWeight,
                         double& longReturn);

// The field goal of `FieldGoalKicker`[`OffenseSide`]: "G" good, "M" missed, "BK" blocked, "F" bad
// snap. `rate` is left holding the chance (also in `FieldGoalChance`); `longest` is his longest
// kick as the formula used it.
std::string FieldGoalResult(FormulaContext& c, double& rate, double& longest);

// The extra-point kick: "G", "M", "BK" or "F", also left in `DecisionCode`; `rate` is left holding
// the adjusted rate.
std::string ExtraPointResult(FormulaContext& c, double& rate);

}  // namespace huddle
