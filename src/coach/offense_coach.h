#pragma once

// The computer coach's offensive call for one snap: pace, the kicking decision, then for a
// scrimmage play the formation and personnel, the play mix and the carrier or target, finished
// with the clock settings of the last minutes.
//
// Draws follow the rules in order. A rule whose condition names several draws makes all of them
// whenever the rule is reached; the draws of a rule that applies only "when" an outer condition
// holds are made only then.

#include "coach/coach_context.h"

namespace huddle {

// The whole offensive call of the computer-coached side with the ball. Writes PlayCall (and for
// kicks PlayPhase), PlayKind, the formation, carrier, route and options, the offence's pace,
// HurryUp and TimeoutCalled, ScoreMargin and the lineup flags.
void CoachOffenseCall(const CoachContext& c);

// The formation and, unless in a hurry-up, the rest of tired or over-used skill players (who are
// taken out of every formation and replaced by the autofill). `entryFormation` is the formation
// the call started with.
void CoachOffenseFormation(const CoachContext& c, int entryFormation);

// The defence's call and blitz tallies of this game, taken before anything else of the call.
struct DefenseTendency {
  double Calls = 4;    // 4 + the defensive calls counted this game
  double Blitzes = 0;  // plays on which it blitzed
};
DefenseTendency DefenseTendencyOf(const CoachContext& c);

// Run or pass, the run kind or pass depth, the route, and the shotgun, play-action and counter
// options; hands over to the carrier or target choice.
void CoachPlayMix(const CoachContext& c, const DefenseTendency& tendency);

// The ball carrier of a run among slots 1..6 (may change the run call to suit him), and the
// target of a pass among slots 1..5.
void CoachChooseRunPlay(const CoachContext& c);
void CoachChoosePassPlay(const CoachContext& c);

}  // namespace huddle
