#pragma once

// The two pass results that need more than a yardage formula: an intercepted pass (how deep it is
// caught, who catches it, a lateral to a second defensive back, the return, the touchback, credits
// for the defence and a rare fumble on the return) and a throw to a secondary target when the
// called receiver is not open (a weighted draw over the five receiving slots).

#include <cstdint>

#include "engine/era_centring.h"

namespace huddle {

// After a pass result "I": sets `InterceptionDepth`, `Interceptor`, `SecondaryTackler`,
// `InterceptionReturnYards`, `RateResult`, `Touchdown`, `PassPressure`, `PassDefended`,
// `BadPassCalled`, `BallDefenderName`, `Safety` "N" and, for a fumbled return, `FumbleOutcome`
// "Y" with `PenaltyAllowed` 0.
void ResolveInterception(FormulaContext& c);

// After a pass result "S": draws the receiver thrown to instead of the called target
// (`BallCarrier`), sets `PlayCall` "SECONDARY" (rarely "ODDPASS" to the quarterback or a lineman),
// marks "/sec" in the offence's call column of the latest play-log line, and sets
// `BallCarrierName` and `PassPressure`. The caller draws the pass result again.
void ThrowToSecondaryTarget(FormulaContext& c);

// The weight of the receiver in receiving slot 1..5 for the secondary throw (draws its uniform
// real, its RollDice(10) when the slot expects a tight end, and its RollDice(2)).
double SecondaryTargetWeight(FormulaContext& c, int slot);

}  // namespace huddle
