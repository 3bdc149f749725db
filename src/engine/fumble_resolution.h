#pragma once

// Who ends up with a loose ball: once a resolver has found that the ball came loose (a drawn
// fumble, a blocked punt or field goal, a fumbled snap), the resolution decides which side and
// which player has it, how far he carries it, whether that scores, and narrates the fumble and
// the recovery. Very rarely the ball changes hands several more times on the same play.

#include <string>
#include <vector>

#include "engine/era_centring.h"

namespace huddle {

// Leaves `FumbleOutcome` "O" or "D" with `FumbleRecoverySide`, `FumbleRecoverer`,
// `FumbleReturnYards`, `FumbleLateralReceiver`, `FumbleChangedHands`, `Touchdown`, `Safety`,
// `KickBlocked`, `PenaltyAllowed` and `PlayPhase`, and appends its lines to the play's narration;
// on an incomplete pass only `FumbleOutcome` "N". Its return lines say the phrases the narration
// drew for this play (`DrawnPhrases` 11, 12 and 13).
void ResolveFumble(FormulaContext& c);

// A bound on the draws of the recovering player: the draw is accepted long before it in play; a
// scripted or degenerate game that keeps rejecting ends with the last player drawn.
inline constexpr int32_t kMaxRecoveryDraws = 100'000;

}  // namespace huddle
