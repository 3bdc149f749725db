#pragma once

// Fouls flagged after a scrimmage play or kick: which foul it is, whom it is charged to, how many
// yards it carries, whether it is accepted, and on acceptance what is left of the play's result.

#include "engine/penalty_state.h"

namespace huddle {

// A foul of class "OFF": charged to the offence, decided by the defence. Yards are negative.
void OffensivePenalty(PenaltyContext& context);

// A foul of class "DEF" (and of any class the penalty check does not know): charged to the
// defence, decided by the offence. Yards are positive.
void DefensivePenalty(PenaltyContext& context);

}  // namespace huddle
