#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coach/defense_coach.h"
#include "coach/offense_coach.h"
#include "coach_call_fixture.h"

namespace huddle {
namespace {

using test::CallGame;

// What a seed's calls leave behind: the whole game, the coach's view and the lineups the refills
// write.
struct After {
  Game game;
  CoachSituation situation;
  Lineups lineups;
};

void ExpectSame(const After& fresh, const After& kept, int seed) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  EXPECT_TRUE(fresh.game == kept.game);
  EXPECT_EQ(fresh.game.PlayCall, kept.game.PlayCall);
  EXPECT_EQ(fresh.game.DefenseCall, kept.game.DefenseCall);
  const CoachSituation& a = fresh.situation;
  const CoachSituation& b = kept.situation;
  EXPECT_EQ(a.GameClock, b.GameClock);
  EXPECT_EQ(a.FirstHalfSecondsLeft, b.FirstHalfSecondsLeft);
  EXPECT_EQ(a.PlanDown, b.PlanDown);
  EXPECT_EQ(a.PlanToGo, b.PlanToGo);
  EXPECT_EQ(a.PlanFieldZone, b.PlanFieldZone);
  EXPECT_EQ(a.PlanTime, b.PlanTime);
  EXPECT_EQ(a.PlanScore, b.PlanScore);
  EXPECT_EQ(a.SituationOverride, b.SituationOverride);
  EXPECT_EQ(a.GameDecided, b.GameDecided);
  EXPECT_EQ(a.StartersOnly, b.StartersOnly);
  EXPECT_EQ(fresh.lineups.OffenseLineup, kept.lineups.OffenseLineup);
  EXPECT_EQ(fresh.lineups.DefenseLineup, kept.lineups.DefenseLineup);
  EXPECT_EQ(fresh.lineups.OffensePlatoonSlot, kept.lineups.OffensePlatoonSlot);
  EXPECT_EQ(fresh.lineups.DefensePlatoonSlot, kept.lineups.DefensePlatoonSlot);
}

// The call tests keep one game and put it back before each seed. That stands for a new game per
// seed only while `Restore` puts back everything the offensive and defensive calls (refills
// included) write: after the calls of a game in progress late in a close fourth quarter, the game
// put back is the new one, and so are its calls.
TEST(CallGame, AGamePutBackCallsAsANewOne) {
  const auto setup = [](CallGame& t) {
    t.g.GameInProgress = "Y";
    t.g.Quarter = 4;
    t.g.QuarterClock = 100;
    t.g.Down = 3;
    t.g.YardsToGoal = 30;
    t.Score(7, 10);
    t.Kicker(30, 32, 55);
    t.g.QuickPlayMode = "N";
  };
  const auto state = [](CallGame& t) { return After{t.g, t.session->coachSituation, t.slots.lineups}; };
  const auto play = [&](CallGame& t, int seed) {
    RandomDice dice(static_cast<uint64_t>(seed));
    t.g.PlayPhase = "OFFENSE";
    CoachOffenseCall(t.Context(dice));
    t.g.PlayKind = 0;
    CoachDefenseCall(t.Context(dice));
    return state(t);
  };
  CallGame kept;
  const CallGame::Start start = kept.Keep();
  for (int seed = 1; seed <= 6; ++seed) {
    CallGame fresh;
    setup(fresh);
    kept.Restore(start);
    setup(kept);
    ExpectSame(state(fresh), state(kept), seed);
    ExpectSame(play(fresh, seed), play(kept, seed), seed);
  }
}

}  // namespace
}  // namespace huddle
