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

  g.ChallengeChance = roll(50) + roll(50) - 1;
  if (oneIn(3)) g.ChallengeChance = roll(50) + 49;
  if (oneIn(10)) g.ChallengeChance = roll(100);
  if (oneIn(2) && (g.Touchdown == "Y" || g.YardsToGoal - g.YardsGained == 1)) g.ChallengeChance = roll(50);
  g.ChallengeChance = std::min(g.ChallengeChance, 99);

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

  if (oneIn(4) && run && lostFumble && !turnoverOnDowns) offer(kFumbleOffenseLost, g.OffenseSide);
  if (oneIn(3) && pass && g.PassResult == "C" && lostFumble && !turnoverOnDowns) {
    offer(kFumbleOffenseLost, g.OffenseSide);
  }
  if (oneIn(3) && pass && g.PassResult == "K" && lostFumble) offer(kFumbleSackIncomplete, g.OffenseSide);
  {
    const bool chance = oneIn(10);
    const int32_t shortRun = roll(10);
    if (chance && run && g.RunnerInTheClear == "N" && g.YardsGained >= g.YardsToGoal &&
        g.FumbleOutcome == "N" && g.YardsGained <= shortRun) {
      offer(kRunBarelyTouchdown, g.DefenseSide);
    }
  }
  {
    const bool chance = oneIn(4);
    const int32_t shortRun = roll(10);
    if (chance && run && g.YardsGained + 1 == g.YardsToGoal && g.FumbleOutcome == "N" &&
        g.YardsGained < shortRun) {
      offer(kRunShortOfTouchdown, g.OffenseSide);
    }
  }
  if (oneIn(5) && g.PassResult == "C" && g.ErrantThrowSaid == 1 && g.FumbleOutcome == "N" &&
      g.Touchdown == "N") {
    offer(kCatchTrapped, g.DefenseSide);
  }
  if (oneIn(5) && !netGame && g.PassResult == "X" && g.BadPassCalled != "Y" && g.PassDeflected != "Y" &&
      g.ErrantThrowSaid == 1) {
    offer(kCatchNotTrapped, g.OffenseSide);
    if (g.PassDepth == g.YardsToGo) g.PassDepth = g.YardsToGo + 1;
  }
  if (oneIn(5) && !netGame && g.PassResult == "I" && g.PassDepth > 10)
    offer(kInterceptionTrapped, g.OffenseSide);
  if (oneIn(100) && !netGame && g.PassResult == "X" && g.ThrownAwaySaid != 1) {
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
}

}  // namespace huddle
