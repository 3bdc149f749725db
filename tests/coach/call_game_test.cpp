#include <gtest/gtest.h>

#include <functional>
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

// Within a quiet run of the driver the calls read what the tables' formation slots want once a
// formation (the skill slots on offence, the blitzer roles on defence): every change that can
// reach them must give the calls that reading the tables afresh gives. The tables change only
// between runs (or outside one); within a run the game changes the formations it uses.
TEST(CallGame, KeptSlotKindsFollowEveryChangeOfTheTablesAndFormations) {
  const auto everyFormation = [](auto&& change) {
    return [change](CallGame& t) {
      for (size_t f = 1; f <= 15; ++f) change(t.session->tables, f);
    };
  };
  // A receiver's slot made a tight end's (and a tight end's or a back's a receiver's), a lineman's
  // slot among the blitzers' made a linebacker's, and a back's a lineman's.
  const auto skillSlot = everyFormation([](Tables& t, size_t f) {
    t.OffenseSlotPositions[3][f] = t.OffenseSlotPositions[3][f] == "WR" ? "TE" : "WR";
  });
  const auto defenders = everyFormation([](Tables& t, size_t f) {
    t.DefenseSlotPositions[4][f] = "OLB";
    t.DefenseSlotPositions[9][f] = "DT";
  });
  const auto both = [&](CallGame& t) {
    skillSlot(t);
    defenders(t);
  };
  const auto none = [](CallGame&) {};
  // Other formations than formation 1 of the first call, which the plans' base formations choose.
  const auto otherFormations = [](CallGame& t) {
    t.Plan(1).BaseOffenseFormation = 7;
    t.Plan(2).BaseDefenseFormation = 10;
  };
  const struct {
    const char* name;
    std::function<void(CallGame&)> tables;  // between the first call and the second
    std::function<void(CallGame&)> game;    // before the second call
    uint64_t firstRun, secondRun;
  } cases[] = {
      {"a skill slot's code, the next run", skillSlot, none, 1, 2},
      {"defenders' slot codes, the next run", defenders, none, 1, 2},
      {"both, outside any run", both, none, 1, 0},
      {"other formations, within the run", none, otherFormations, 1, 1},
      {"other formations and codes, the next run", both, otherFormations, 1, 2},
      {"nothing, within the run", none, none, 1, 1},
  };
  const auto setup = [](CallGame& t) {
    t.g.GameInProgress = "Y";
    t.g.Quarter = 3;
    t.Score(3, 10);
    for (int side = 1; side <= 2; ++side) {
      t.Plan(side).DefenseOptionLevels[kBlitz1] = 4;
      t.Plan(side).DefenseOptionLevels[kBlitz2] = 4;
      t.Plan(side).DefenseOptionLevels[kManCoverage] = 4;
      t.Plan(side).DefenseOptionLevels[kDoubleReceivers] = 4;
    }
    // Receivers of every kind with real seasons, so that each kind weighs its own way, and
    // defenders who rush the passer.
    for (int p = 1; p <= 11; ++p) {
      t.Real(1, p).Receptions = static_cast<uint8_t>(20 + 5 * p);
      t.Real(1, p).Games = 16;
      t.Real(1, p).ReceivingYards = static_cast<int16_t>(300 + 60 * p);
      t.Real(1, p).ReceivingLong = 40;
      t.slots.SlotRatings[1][p].ReceiveTargetGame = static_cast<int16_t>(p % 4 + 1);
      t.slots.SlotRatings[2][p].PassRush = 6;
    }
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CallGame kept, fresh;
    setup(kept);
    setup(fresh);
    const CallGame::Start keptStart = kept.Keep();
    const Tables tables = kept.session->tables;
    c.tables(fresh);
    const CallGame::Start freshStart = fresh.Keep();
    for (int seed = 1; seed <= 12; ++seed) {
      // The kept session calls once in the first run, its tables then change and it calls again
      // in the second; the fresh one has the changed tables from the start and reads them afresh.
      const auto call = [seed](CallGame& t, uint64_t run) {
        RandomDice dice(static_cast<uint64_t>(seed));
        CoachContext ctx = t.Context(dice);
        ctx.quietRun = run;
        t.g.PlayPhase = "OFFENSE";
        CoachOffenseCall(ctx);
        CoachDefenseCall(ctx);
      };
      kept.Restore(keptStart);
      kept.session->tables = tables;
      call(kept, c.firstRun);
      const FormationSlotKinds kinds = kept.session->coachSituation.slotKinds;
      kept.Restore(keptStart);
      kept.session->coachSituation.slotKinds = kinds;
      c.tables(kept);
      c.game(kept);
      call(kept, c.secondRun);
      fresh.Restore(freshStart);
      c.game(fresh);
      call(fresh, 0);
      ExpectSame(After{fresh.g, fresh.session->coachSituation, fresh.slots.lineups},
                 After{kept.g, kept.session->coachSituation, kept.slots.lineups}, seed);
    }
  }
}

}  // namespace
}  // namespace huddle
