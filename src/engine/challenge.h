#pragma once

// Whether the ruling on a scrimmage play could be challenged: on what ground (ChallengeKind), by
// which side (ChallengingSide), and how likely an overturn is (ChallengeChance). The replay window
// decides and applies the result; this only classifies.
//
// Draws: each ground in a fixed order; a ground whose play condition fails draws nothing, one
// that matches draws its chance and, when that hits, any distance its condition names. Then, only
// when a challenge is offered, the overturn chance (its replacements tried from the last one back,
// the first that hits giving the value). Every chance is the same as if the overturn chance were
// drawn first and each replacement and each ground drew all its draws in the written order; only
// fewer draws are made.

namespace huddle {

struct Game;
struct RulesRecord;
class Dice;

inline constexpr const char* kFumbleOffenseLost = "FUMBLE-OFFENSE-LOST";
inline constexpr const char* kFumbleSackIncomplete = "FUMBLE-SACK-INCOMPLETE";
inline constexpr const char* kRunBarelyTouchdown = "RUN-BARELY-TOUCHDOWN";
inline constexpr const char* kRunShortOfTouchdown = "RUN-SHORT-OF-TOUCHDOWN";
inline constexpr const char* kCatchTrapped = "CATCH-TRAPPED";
inline constexpr const char* kCatchNotTrapped = "CATCH-NOT-TRAPPED";
inline constexpr const char* kInterceptionTrapped = "INTERCEPTION-TRAPPED";
inline constexpr const char* kPossibleInterception = "POSSIBLE-INTERCEPTION";

// Leaves ChallengeKind (empty when nothing can be challenged), ChallengingSide, once the play
// passed the early stops BoothReview ("Y" inside the last two minutes of the second and fourth
// quarters, where the booth reviews instead of a coach; "N" elsewhere), and, only when a challenge
// is offered, ChallengeChance (otherwise it keeps an earlier play's value, which nothing reads). May
// raise PassDepth by one so that a pass ruled trapped at the marker is not a catch for the first
// down.
void ClassifyChallenge(Game& game, const RulesRecord& rules, Dice& dice);

}  // namespace huddle
