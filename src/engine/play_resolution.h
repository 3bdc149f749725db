#pragma once

// The glue between the scrimmage play and the formulas: a run draws its fumble chance, gets its
// yards from the run formula and its defender and blockers from the finders; a pass picks its
// passer, gets its result from the pass result formula and then, by result, the sack yards, the
// drop and bad-pass draws of an incompletion, the yards of a completion, the scramble (resolved as
// a run), the interception or the throw to a secondary target; every thrown or sacked pass then
// draws deflections, pressure, a chasing rusher, a fumble after a catch or sack and a pass
// defended.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/era_centring.h"

namespace huddle {

struct Session;

// A pass result "S" draws the pass again at most this many times in all; a tenth "S" stands as
// an incompletion ("X").
inline constexpr int32_t kMaxPassThrows = 10;

// Resolves the run of `BallCarrier` on `PlayCall` (also a scramble or a bad snap): leaves
// `FumbleOutcome` ("Y" drawn, else "N"), `RateResult`, `YardsGained`, `Touchdown`, `Safety`,
// `PlayDefender`, and `HoleOpeningBlocker` or `BadRunBlocker` when the run earned one.
void ResolveRun(FormulaContext& c);

// Resolves the pass on `PlayCall`: leaves `Passer`, `PassResult` ("C", "X", "I", "K" or "R"),
// `YardsGained` and the players and flags of the play. A scramble ("R") is resolved as a run
// of the passer with the call "SCRAMBLE".
void ResolvePass(FormulaContext& c);

// The steps of a pass by its result, each run by ResolvePass: the sack ("K": yards, sacker,
// blocker charged, pressure), the incompletion ("X": drop, bad pass, pass defended, pressure), the
// completion ("C": yards, defender of the play, pressure, a rare pass defended), and the follow-up
// of every thrown or sacked pass (deflection, pressure, chasing rusher, the fumble after a sack or
// catch, the pass defended).
void ResolveSack(FormulaContext& c);
void ResolveIncompletion(FormulaContext& c);
void ResolveCompletion(FormulaContext& c);
void PassFollowUp(FormulaContext& c, std::string_view result);

// The same on a session.
void ResolveRun(Session& session);
void ResolvePass(Session& session);

}  // namespace huddle
