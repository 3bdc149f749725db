#pragma once

// Flags on a scrimmage play, in three steps of the play: once the yardage is known the chance of
// a flag is built from both teams' penalty ratings, the era, home field, the match-up, the time of
// the season and the league's penalty setting, drawn, and thinned by the first waivers; after the
// injury step the remaining waivers run, the offended side is drawn and balanced against the two
// sides' penalty counts; after the play was shown the flag is enforced and written into the play
// log.

#include <cstdint>

namespace huddle {

struct Session;

// The flag points of the play: the offence's o, the defence's f and their total T. The offended
// side is drawn against them after the injury step, so the driver keeps them between the steps.
struct FlagPoints {
  int32_t Offense = 0;
  int32_t Defense = 0;
  int32_t Total = 0;
};

// The points alone (no draw but the match-up's two RollDice(2) on a pass of a draft team).
FlagPoints ComputeFlagPoints(Session& session);

// Works out the points, draws the flag (PenaltyOnPlay) and applies the first waivers.
FlagPoints DrawFlagOnPlay(Session& session);

// The remaining waivers, the offended side (PenaltyKind "OFF" or "DEF"), the balance by the
// sides' penalty counts, and the narration line at which the flag shows (FlagRevealLine).
void SettleFlagOnPlay(Session& session, const FlagPoints& points);

// After the play was shown: drops a flag the play no longer allows, has a standing flag enforced
// (CheckPenalty) and writes it into the play's result column; "/ob" marks a play that ended out
// of bounds. On a hosting computer the enforcement pauses twice for a quarter of a second.
void EnforceFlagOnPlay(Session& session);

}  // namespace huddle
