#pragma once

// The pass yardage formula: how far a completed pass goes. From the passer's and the receiver's
// real-life lines, the call, the coverage and the situation it works out the expected gain of a
// catch, the longest gain the catch may reach and the chance in per cent that the catch scores;
// in a real play it then draws the gain, with its touchdown, from those three figures.

#include <cstdint>

#include "engine/era_centring.h"

namespace huddle {

// Runs the formula for the pass from `Passer` (the quarterback-slot player when 0) to
// `BallCarrier` of `OffenseSide` on `PlayCall`. `passAverage` is the passer's real-life yards per
// completion (7 without completions), `receiverLongest` the receiver's real-life longest
// reception. Both modes leave `EstimatedYardsPerCatch`, `PassLongestGain` and
// `PassTouchdownChance`; in estimate mode (`EstimateMode` 1) nothing is drawn and 0 is returned.
// A real play returns the gain (-3 .. `YardsToGoal`) and sets `Touchdown`, `TempInteger`, the
// tallies and, on the rare switch of a long pass to a medium ladder, `PlayCall`, `PassRoute`,
// `SlotIndex` and `LadderReceiver`.
int32_t PassYardageFormula(FormulaContext& c, double passAverage, double receiverLongest);

}  // namespace huddle
