#include <gtest/gtest.h>

#include <set>

#include "coach/offense_coach.h"
#include "coach_call_fixture.h"

namespace huddle {
namespace {

using test::CallGame;

TEST(BallCarrier, RunnersWithoutRealCarriesLeaveTheBallWithTheQuarterback) {
  for (const char* call : {"DIVE", "DRAW", "SWEEP"}) {
    CallGame t;
    const CallGame::Start start = t.Keep();
    for (int seed = 1; seed <= 30; ++seed) {
      t.Restore(start);
      t.g.PlayCall = call;
      t.g.CoachInsideRun = "DIVE";
      t.g.CoachOutsideRun = "SWEEP";
      for (int p = 1; p <= 6; ++p) t.slots.SlotRatings[1][p].RushTargetGame = 10;
      RandomDice dice(static_cast<uint64_t>(seed));
      CoachChooseRunPlay(t.Context(dice));
      ASSERT_EQ(t.g.BallCarrier, 6) << call;
      EXPECT_EQ(t.g.BallCarrierSlot, 6);
    }
  }
}

TEST(BallCarrier, TheBusiestRunnerCarriesAndACarrierInAQuarterbackSlotBootlegs) {
  CallGame t;
  t.g.PlayCall = "SWEEP";
  t.g.CoachInsideRun = "DIVE";
  t.g.CoachOutsideRun = "SWEEP";
  t.slots.SlotRatings[1][6].RushTargetGame = 40;
  t.Real(1, 6).RushAttempts = 300;
  t.Real(1, 6).RushYards = 1500;
  RandomDice dice(11);
  CoachChooseRunPlay(t.Context(dice));
  EXPECT_EQ(t.g.BallCarrier, 6);
  EXPECT_EQ(t.g.PlayCall, "BOOTLEG");
}

TEST(PassTarget, WithNoWeightTheTargetIsARandomReceiverSlot) {
  std::set<int> targets;
  CallGame t;
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 60; ++seed) {
    t.Restore(start);
    t.g.PlayCall = "MEDIUM";
    RandomDice dice(static_cast<uint64_t>(seed));
    CoachChoosePassPlay(t.Context(dice));
    targets.insert(t.g.BallCarrier);
  }
  EXPECT_EQ(targets, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(PassTarget, AScreenGoesToTheBacksFarMoreOftenThanToTheReceivers) {
  int toBacks = 0;
  CallGame t(1950);
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 40; ++seed) {
    t.Restore(start);
    t.g.PlayCall = "SCREEN";
    t.g.OffenseFormation = 1;
    for (int s = 1; s <= 5; ++s) {
      t.slots.SlotRatings[1][s].ReceiveTargetGame = 4;
      t.Real(1, s).Receptions = 40;
      t.Real(1, s).ReceivingYards = 400;
      t.Real(1, s).ReceivingLong = 40;
    }
    RandomDice dice(static_cast<uint64_t>(seed));
    CoachChoosePassPlay(t.Context(dice));
    const std::string_view wants = coach::OffenseSlotWants(t.session->tables, 1, t.g.BallCarrier);
    if (wants == "RB") ++toBacks;
  }
  EXPECT_GE(toBacks, 36);
}

}  // namespace
}  // namespace huddle
