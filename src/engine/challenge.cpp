#include "engine/challenge.h"

#include <algorithm>

#include "common/dice.h"
#include "engine/coin_toss.h"
#include "league/rules_record.h"
#include "model/game.h"

namespace huddle {

namespace {
constexpr int32_t kBoothReviewSeconds = 120;
constexpr int32_t kLastReviewSeconds = 30;
}  // namespace

void ClassifyChallenge(Game& g, const RulesRecord& rules, Dice& dice) {
  auto roll = [&](int32_t n) { return RollDice(dice, n); };
  auto oneIn = [&](int32_t n) { return roll(n) == 1; };

  g.ChallengeKind.clear();
  g.ChallengingSide = g.OffenseSide;
  if (g.YardsGained == g.YardsToGo || !g.MeasurementResult.empty()) return;
  // Late in a half no coach may challenge; inside its last two minutes the booth reviews instead
  // (a review needs neither a challenge nor a timeout of the side). Nothing is reviewed inside
  // the last 29 seconds or in overtime.
  const bool lateInHalf = (g.Quarter == 2 || g.Quarter >= 4) && g.QuarterClock <= 180;
  const bool booth = lateInHalf && g.Quarter <= 4 && g.QuarterClock <= kBoothReviewSeconds &&
                     g.QuarterClock >= kLastReviewSeconds;
  if (lateInHalf && !booth) return;
  // A hurry-up leaves a coach no time to challenge; the booth reviews all the same.
  if (!booth && (g.OffensePace[1] == 1 || g.OffensePace[2] == 1)) return;
  if (g.PassResult == "I" && g.FumbleOutcome != "N") return;

  auto offer = [&](const char* kind, int32_t side) {
    g.ChallengeKind = kind;
    g.ChallengingSide = side;
  };
  const bool run = g.PlayKind == 1;
  const bool pass = g.PlayKind == 2;
  const bool netGame = g.NetHost == "Y" || g.NetClient == "Y";
  const bool lostFumble = g.FumbleOutcome == "D" && g.Touchdown == "N";
  // A lost fumble on a failed fourth down changes nothing worth a challenge.
  const bool turnoverOnDowns = g.Down == 4 && g.YardsGained < g.YardsToGo;

  // Each ground's chance is its own draw, read by nothing but that ground, and an offer changes
  // nothing another ground's play condition reads (a raised PassDepth is read only on an
  // interception, never on an incomplete pass): a ground whose play does not match draws nothing,
  // and one that matches draws its chance (and then its distance) as before. Most plays match
  // none.
  if (run && lostFumble && !turnoverOnDowns && oneIn(4)) offer(kFumbleOffenseLost, g.OffenseSide);
  if (pass && g.PassResult == "C" && lostFumble && !turnoverOnDowns && oneIn(3)) {
    offer(kFumbleOffenseLost, g.OffenseSide);
  }
  if (pass && g.PassResult == "K" && lostFumble && oneIn(3)) offer(kFumbleSackIncomplete, g.OffenseSide);
  if (run && g.RunnerInTheClear == "N" && g.YardsGained >= g.YardsToGoal && g.FumbleOutcome == "N" &&
      oneIn(10)) {
    const int32_t shortRun = roll(10);
    if (g.YardsGained <= shortRun) offer(kRunBarelyTouchdown, g.DefenseSide);
  }
  if (run && g.YardsGained + 1 == g.YardsToGoal && g.FumbleOutcome == "N" && oneIn(4)) {
    const int32_t shortRun = roll(10);
    if (g.YardsGained < shortRun) offer(kRunShortOfTouchdown, g.OffenseSide);
  }
  if (g.PassResult == "C" && g.ErrantThrowSaid == 1 && g.FumbleOutcome == "N" && g.Touchdown == "N" &&
      oneIn(5)) {
    offer(kCatchTrapped, g.DefenseSide);
  }
  if (!netGame && g.PassResult == "X" && g.BadPassCalled != "Y" && g.PassDeflected != "Y" &&
      g.ErrantThrowSaid == 1 && oneIn(5)) {
    offer(kCatchNotTrapped, g.OffenseSide);
    if (g.PassDepth == g.YardsToGo) g.PassDepth = g.YardsToGo + 1;
  }
  if (!netGame && g.PassResult == "I" && g.PassDepth > 10 && oneIn(5))
    offer(kInterceptionTrapped, g.OffenseSide);
  if (!netGame && g.PassResult == "X" && g.ThrownAwaySaid != 1 && oneIn(100)) {
    offer(kPossibleInterception, g.DefenseSide);
  }

  if (g.Safety == "Y" || g.PenaltyOnPlay == "Y") g.ChallengeKind.clear();
  g.BoothReview = booth ? "Y" : "N";
  if (rules.ChallengesPerTeam == 0 || g.PlayStands == "N" || g.Down > 3) g.ChallengeKind.clear();
  const int32_t side = g.ChallengingSide;
  if ((g.ChallengesLeft[side] <= 0 && g.BoothReview == "N") ||
      (g.TimeoutsLeft[side] <= 0 && g.BoothReview != "Y")) {
    g.ChallengeKind.clear();
  }

  // The overturn chance is read only where a challenge is offered (the replay window, the computer
  // coach's decision, the draw of the outcome, the network message of the window), so it is drawn
  // only then, after the grounds. Its draws and the grounds' are independent, and nothing a ground
  // does (the offer, a raised PassDepth) is read by it: every ground and every chance keeps its
  // chance, and the chance given any ground is as if it had been drawn first; only the stream moves.
  // A play that offers nothing leaves the chance of an earlier play, as the early stops do.
  if (g.ChallengeKind.empty()) return;
  // A base of two RollDice(50), replaced in turn by RollDice(50) + 49 (one in three),
  // RollDice(100) (one in ten) and, on a close play at the goal line, RollDice(50) (one in two);
  // the last replacement that hits wins. Each of these is an independent draw and a value is read
  // only from the replacement that wins, so the replacements are tried from the last one back and
  // the first hit ends the search: every chance comes out as before, by fewer draws.
  const bool closePlay = g.Touchdown == "Y" || g.YardsToGoal - g.YardsGained == 1;
  if (closePlay && oneIn(2)) {
    g.ChallengeChance = roll(50);
  } else if (oneIn(10)) {
    g.ChallengeChance = roll(100);
  } else if (oneIn(3)) {
    g.ChallengeChance = roll(50) + 49;
  } else {
    const int32_t first = roll(50);
    g.ChallengeChance = first + roll(50) - 1;
  }
  g.ChallengeChance = std::min(g.ChallengeChance, 99);
}

}  // namespace huddle
