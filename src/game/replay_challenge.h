#pragma once

// The replay challenge's rules (the window FBReplayChallenge): the question put to the
// challenging side, whether this computer may answer it, the outcome draw, and the overturn or
// the charge of a lost challenge (ReplayChallengeRuling, every Session's ChallengeRuling, so
// games between computer coaches are reviewed the same way without a window).

#include <string>

#include "engine/play_settlement.h"

namespace huddle {

struct Game;
struct Session;

inline constexpr const char* kBoothReviewText = "The replay booth is reviewing the last play, please wait..";

// The label's question for the classified ruling (ChallengeKind). A "POSSIBLE-INTERCEPTION" first
// names the possible interceptor (a PickInterceptor draw). The booth's text replaces it in a booth
// review; a computer challenger's text says it is challenging.
std::string ChallengeQuestion(Session& session);

struct ChallengeView {
  bool MayDecide = false;       // this computer's human answers within the countdown
  bool ButtonsEnabled = false;  // Challenge! and Cancel
  bool LightGreen = false;
  std::string Chance;          // "35%"
  bool DecidesItself = false;  // a computer challenger or the booth: decided after a pause
};
// The activation. Off the joining computer the question is built into ChallengeLabel.
ChallengeView ActivateChallenge(Session& session);

inline constexpr int kChallengeSeconds = 10;
inline constexpr double kChallengeDecisionPause = 3;
inline constexpr double kChallengeTimeUpPause = 0.25;

// One RollDice(100) against ChallengeChance: the ruling is overturned when the chance is at least
// the draw. Runs ChallengeWin or ChallengeLose of the session's ruling.
void DrawChallenge(Session& session);

// The messages of a hosting computer: the question (225 characters) and the result (170).
std::string DisplayChallengeText(const Game& game);
std::string ChallengeResultsText(const Game& game);

class ReplayChallengeRuling : public ChallengeRuling {
 public:
  void ChallengeWin(Session& session) override;
  void ChallengeLose(Session& session) override;
};

}  // namespace huddle
