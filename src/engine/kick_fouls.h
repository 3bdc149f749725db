#pragma once

// Fouls before the snap and on kicks. The pre-snap fouls and the kick out of bounds are always
// enforced and move the ball themselves; the return fouls are accepted unless a fumble rule
// declines them; a foul before a kickoff is offered to the other side and repeats the kick.

#include "engine/penalty_state.h"

namespace huddle {

// "OFFPRE": false start, delay of game or a snap infraction. Moves the ball back.
void PreSnapOffensePenalty(PenaltyContext& context);
// "DEFPRE": encroachment. Moves the ball forward, a first down when it reaches the line to gain.
void EncroachmentPenalty(PenaltyContext& context);
// "KICKOB": a kickoff out of bounds; the receiving side's ball at its spot.
void KickOutOfBoundsPenalty(PenaltyContext& context);
// "CLIP": holding or an illegal block by the receiving team on a punt or kickoff return.
void PuntReturnBlockPenalty(PenaltyContext& context);
// "KICK": offside or too many men before a kickoff, by either team.
void KickoffPenalty(PenaltyContext& context);

}  // namespace huddle
