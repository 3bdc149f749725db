#pragma once

// The run formula: how many yards a called run gains. It starts from the ball carrier's real-life
// yards per carry and long run, re-centres them on the league averages of his season and the
// defence's, adjusts them for usage, the field, the formations, blocking against run defence, the
// defensive call, coverage, blitz, line slant, weather and home field, and derives an expected
// average, a gain chance, a breakaway chance and a first-down chance. In a real play it then draws
// the yards from those figures; in estimate mode (`EstimateMode` 1) it stops there and leaves the
// expected figures and the play list's column for the call boxes and the analysis board.

#include <cstdint>
#include <optional>

#include "engine/era_centring.h"

namespace huddle {

// The league run share of a season in per cent, 25..90: rushes against rushes, passes and sacks
// of league 1 (a season outside 1920..2100 reads 2006).
int32_t RunSharePercent(const Tables& tables, int seasonYear);

// Runs the formula for `BallCarrier` of `OffenseSide` on `PlayCall`, after the pre-snap set-up of
// the same formations. `average` is his real yards per carry (0 without carries), `longFigure`
// his real long run. Returns the yards of the run in a real play (`YardsToGoal` - 100 up to
// `YardsToGoal`, with `Touchdown`, `Safety` and `TempInteger` set) and nothing in estimate mode.
// Both modes leave `EraYear`, `EraLeague`, `RunSharePct`, `RunFormulaYards`, `GainChance`,
// `BreakawayChance`, `FirstDownChance` and `ResultColumnText`.
std::optional<int32_t> RunYardageFormula(FormulaContext& c, double average, double longFigure);

}  // namespace huddle
