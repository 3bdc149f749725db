#pragma once

// The penalty check: when a resolver has flagged a play it names the class of the foul in
// PenaltyKind and calls CheckPenalty, which draws the players who may be charged, hands the foul to
// the procedure of its class and books an enforced foul into the charged player's statistics and
// the play's film entry.

#include <cstdint>

#include "engine/penalty_state.h"

namespace huddle {

class Dice;
struct Session;

// Draws the foul candidates, dispatches on PenaltyKind and books the result. Leaves the clock
// stopped and the hurry-up off.
void CheckPenalty(PenaltyContext& context);
void CheckPenalty(Session& session);

// The narration line at which the flag is shown; 0 when no flag falls or during a try. Called
// after the play's lines are built and before they are shown.
void SetPenaltyRevealLine(Game& game, Dice& dice, int32_t pbpLineCount);
void SetPenaltyRevealLine(Session& session);

}  // namespace huddle
