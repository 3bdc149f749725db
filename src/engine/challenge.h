#pragma once

// Whether the ruling on a scrimmage play could be challenged: on what ground (ChallengeKind), by
// which side (ChallengingSide), and how likely an overturn is (ChallengeChance). The replay window
// decides and applies the result; this only classifies.
//
// Draws: each ground is tried in a fixed order and draws its chance (and any draw its condition
// names) whenever the classification reaches it, whether or not the play matches, so the draws
// of one classification do not depend on the play; a value drawn for a result (a new chance) is
// drawn only when that result is taken.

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

// Leaves ChallengeKind (empty when nothing can be challenged), ChallengingSide, and, once the play
// passed the early stops, ChallengeChance and BoothReview ("Y" inside the last two minutes of the
// second and fourth quarters, where the booth reviews instead of a coach; "N" elsewhere). May
// raise PassDepth by one so that a pass ruled trapped at the marker is not a catch for the first
// down.
void ClassifyChallenge(Game& game, const RulesRecord& rules, Dice& dice);

}  // namespace huddle
