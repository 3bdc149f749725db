#pragma once

// What the three kicking plays (kickoff, punt, field goal) share: how often a kick play draws a
// flag under the league's penalty setting and when such a flag cannot stand, the injury of the
// kicking specialist on the play and his replacement once the play is over, and the statistics
// message a hosting computer sends its peer after a kickoff or a punt.
//
// Sides keep the meaning of the play that calls: on a kickoff OffenseSide receives, on a punt and
// a field goal OffenseSide kicks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/injuries.h"

namespace huddle {

struct Game;
struct TeamSlots;
struct RulesRecord;
struct Session;
class Dice;
class GameHooks;

// The factor on a kick play's flag chances by the league's penalty setting 0..6: 1.0, 0.9, 0.8,
// 0 (no flags), 1.1, 1.2, 1.3. A setting outside 0..6 counts as 0 (realistic).
double KickPenaltyFactor(int32_t penaltyLevel);

// A flag drawn on a kick play is dropped when the play no longer allows one (a lateral or a loose
// kicked ball) and in a college overtime.
bool KickFlagDropped(const Game& game, const RulesRecord& rules);

// Which kick the specialist made. The field goal draws as the kickoff does, adds the punt's
// record test on the kicking side's own games and then never hurts him.
enum class SpecialistKick { kKickoff, kPunt, kFieldGoal };

// The kicking specialist's injury on the play: `player` of `side` (the kickoff kicker, the punter
// or the place kicker). Sets GamesPlayed of the side from its record and PlayerCursor 0; when he is
// hurt he is named in two narration lines, InjuryNote and GameInjuryList, his this-game injury mark
// (and on a punt his league-season mark) is set, and InjurySide, InjuredPlayer, PlayerCursor,
// InjuryGames and SpecialTeamsInjury 1 leave his replacement pending for the end of the play.
// Never on a play with a fumble, safety, touchdown or flag, in a network game, with the league's
// injuries off, or while another specialist of his kind on the team is out injured. Returns
// whether he was hurt.
bool DrawSpecialistInjury(Game& game, TeamSlots& slots, const RulesRecord& rules, Dice& dice, int32_t side,
                          int32_t player, SpecialistKick kick);
bool DrawSpecialistInjury(Session& session, int32_t side, int32_t player, SpecialistKick kick);

// At the end of the play: the specialist the draw hurt leaves the lineups without a "Replaced by"
// note (ReplaceInjuredPlayer on side InjurySide). After a punt the pending player is InjuredPlayer
// (copied into PlayerCursor), after the other kicks PlayerCursor. Nothing when none is pending.
// Runs after the play's reset, so it leaves SpecialTeamsInjury and PlayerCursor at 0 again.
void ReplaceInjuredSpecialist(Game& game, TeamSlots& slots, GameHooks& hooks, const LineupRefill& refill,
                              SpecialistKick kick);
void ReplaceInjuredSpecialist(Session& session, SpecialistKick kick);

// The players whose this-game statistics a kick play sends the peer: roster index and side, in
// the message's order: the defender of the play, the kickoff kicker, the punter, the returner, the
// fumble recoverer. A pair of zeros names nobody (the slot arrays' entry 0).
struct SpecialUpdatePlayer {
  int32_t player = 0;
  int32_t side = 0;
};
using SpecialUpdatePlayers = std::array<SpecialUpdatePlayer, 5>;

inline constexpr size_t kSpecialUpdateLength = 825;

// The "UPDATESPECIAL" message: the type padded to 20, the five (roster index, side) bytes, the
// five 100-byte this-game statistics lines as stored, zero bytes up to 785 and forty "A".
std::string SpecialUpdateMessage(const TeamSlots& slots, const SpecialUpdatePlayers& players);

// On a hosting computer, sends the message to the peer; nothing elsewhere.
void SendSpecialUpdate(const Game& game, const TeamSlots& slots, GameHooks& hooks,
                       const SpecialUpdatePlayers& players);

}  // namespace huddle
