#pragma once

// The try after a touchdown: the extra-point kick or the two-point play from the two-yard line,
// its narration, points and statistics, the completion of the touchdown's scoring-summary line,
// and the hand-over (the scoring side kicks off; in an overtime under college or high-school
// rules the other side starts its possession). In such an overtime it also settles whether the
// game is decided before any try.

namespace huddle {

struct Game;
struct RulesRecord;
struct Session;

// Resolves the try named by TryCall ("TRYONE" kick, "TRYTWO" play; the two-point play's calls are
// in PlayCall and the defence's call variables). In a professional overtime nothing happens after
// the opening steps. It returns to its caller, which sets its own follow-up before the between-play
// driver continues; it never runs the driver itself.
void RunTryPlay(Session& session);

// The phase after a try: a kickoff, or in an overtime a new possession at first and ten, 25 yards
// out in a college league and 10 yards out under high-school rules (which win when both apply).
void ApplyPhaseAfterTry(Game& game, const RulesRecord& rules);

}  // namespace huddle
