#pragma once

// How a scrimmage play is settled once it was shown and its flag enforced: whether the ruling can
// be challenged (and whether the booth reviews it), the play's statistics and the new down and
// distance, the clock, the computer's decision to challenge, the challenge itself, its record in
// the play log, and the substitute for a player the play took off.
//
// The order matters: without a challengeable ruling the statistics and the down come before the
// clock; with one, the clock runs first and the statistics and the down follow the challenge, so
// that they count the ruling as the challenge left it. Whatever the path, a play's statistics are
// counted exactly once.

namespace huddle {

struct Session;

// The overturn of a challenged ruling and the charge of a lost challenge: the replay-challenge
// window's own routines. The game window supplies them; a session without one settles every
// challengeable ruling as not challenged.
class ChallengeRuling {
 public:
  virtual ~ChallengeRuling() = default;
  // Applies the overturned ruling (result, ball spot, possession, down, score); ChallengeResult
  // "WON".
  virtual void ChallengeWin(Session& session) = 0;
  // "The ruling on the field stands.": the challenging side loses a challenge and a timeout;
  // ChallengeResult "LOST".
  virtual void ChallengeLose(Session& session) = 0;
};

// The whole settlement: the classification of the ruling (when the league allows challenges),
// then SettleClassifiedPlay.
void SettleScrimmagePlay(Session& session);
// The settlement of a play whose ruling is classified (ChallengeKind, ChallengingSide,
// ChallengeChance): booth review, statistics and down, clock, the computer's decision, the
// challenge, and its record (ChallengeTally, the play-log line and narration line of a won or
// lost challenge).
void SettleClassifiedPlay(Session& session);
// The possible interceptor of an incomplete pass under review: a PickInterceptor draw, and
// BallDefenderName his last name (empty when there is none).
void NamePossibleInterceptor(Session& session);
// A player taken off by an injury, fatigue or a fight leaves the lineups for his substitute.
void SubstituteSidelinedPlayer(Session& session);

}  // namespace huddle
