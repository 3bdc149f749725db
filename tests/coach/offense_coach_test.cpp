#include "coach/offense_coach.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "coach_call_fixture.h"

namespace huddle {
namespace {

using test::CallGame;
using test::CountingDice;

// Runs the offensive call as the between-play driver does: the call and options emptied first.
void Call(CallGame& t, Dice& dice) {
  t.g.PlayCall.clear();
  t.g.PlayPhase = "OFFENSE";
  t.g.ShotgunOption = t.g.PlayActionOption = t.g.CounterOption = t.g.StayInBoundsOption = "N";
  t.g.BallCarrier = 0;
  CoachOffenseCall(t.Context(dice));
}

// Runs the call under many seeds and collects the calls made.
template <class Setup>
std::set<std::string> CallsOver(Setup setup, int seeds = 150) {
  std::set<std::string> calls;
  CallGame t;
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= seeds; ++seed) {
    t.Restore(start);
    setup(t);
    RandomDice dice(static_cast<uint64_t>(seed));
    Call(t, dice);
    calls.insert(t.g.PlayCall);
  }
  return calls;
}

bool IsKick(const std::string& call) {
  return call == "PT" || call == "PUNTQUICK" || call == "FIELDGOAL";
}

TEST(OffenseCoachKicks, FourthAndTenDeepInOwnHalfAlwaysPunts) {
  CallGame t;
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 150; ++seed) {
    t.Restore(start);
    t.g.Down = 4;
    t.g.YardsToGoal = 80;
    t.g.QuickPlayMode = "N";
    RandomDice dice(static_cast<uint64_t>(seed));
    Call(t, dice);
    ASSERT_EQ(t.g.PlayCall, "PT") << "seed " << seed;
    EXPECT_EQ(t.g.PlayPhase, "PUNTRETURN");
    EXPECT_EQ(t.g.PlayKind, 3);
  }
}

TEST(OffenseCoachKicks, FourthDownOutOfRangeNearTheGoalNeverPunts) {
  const auto calls = CallsOver([](CallGame& t) {
    t.g.Down = 4;
    t.g.YardsToGoal = 25;
    t.g.YardsToGo = 8;
  });
  EXPECT_EQ(calls.count("PT"), 0u);
}

TEST(OffenseCoachKicks, OldTimeTeamQuickKicksOnThirdDown) {
  CallGame t(1925);
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 100; ++seed) {
    t.Restore(start);
    t.g.Down = 3;
    t.g.YardsToGo = 8;
    t.g.YardsToGoal = 70;
    RandomDice dice(static_cast<uint64_t>(seed));
    Call(t, dice);
    ASSERT_EQ(t.g.PlayCall, "PUNTQUICK") << "seed " << seed;
    EXPECT_EQ(t.g.PlayPhase, "DEFENSE");
    EXPECT_EQ(t.g.PlayKind, 3);
  }
}

TEST(OffenseCoachKicks, TwoPointTryIsAlwaysAScrimmagePlay) {
  const auto calls = CallsOver([](CallGame& t) {
    t.g.TryCall = "TRYTWO";
    t.g.Down = 4;
    t.g.YardsToGo = 2;
    t.g.YardsToGoal = 2;
    t.Kicker(30, 32, 55);
  });
  for (const std::string& call : calls) EXPECT_FALSE(IsKick(call)) << call;
}

TEST(OffenseCoachKicks, CollegeOvertimeKicksOnlyOnFourthDownWhenCloseEnough) {
  for (int down = 1; down <= 4; ++down) {
    for (int lead : {-7, -3, 0, 3}) {
      const auto calls = CallsOver(
          [&](CallGame& t) {
            t.session->league.LeagueRules.LeagueKind = "C";
            t.g.Quarter = 5;
            t.g.Down = down;
            t.g.YardsToGo = 6;
            t.g.YardsToGoal = 15;
            t.Score(14 + lead, 14);
            t.Kicker(30, 32, 55);
          },
          60);
      EXPECT_EQ(calls.count("PT"), 0u);
      if (down < 4 || lead < -3) {
        EXPECT_EQ(calls.count("FIELDGOAL"), 0u) << "down " << down << " lead " << lead;
      }
    }
  }
}

TEST(OffenseCoachKicks, ProOvertimeKicksOnFirstDownInRange) {
  // F = 15 + 17 = 32, R about 55: F <= R - 7 - d(7) always.
  const auto calls = CallsOver([](CallGame& t) {
    t.g.Quarter = 5;
    t.g.Down = 1;
    t.g.YardsToGoal = 15;
    t.Kicker(30, 32, 55);
  });
  EXPECT_EQ(calls, std::set<std::string>{"FIELDGOAL"});
}

TEST(OffenseCoachKicks, EndOfTheHalfKicksOnAnyDown) {
  for (int down = 1; down <= 4; ++down) {
    const auto calls = CallsOver(
        [&](CallGame& t) {
          t.g.Quarter = 2;
          t.g.QuarterClock = 5;
          t.g.Down = down;
          t.g.YardsToGoal = 20;
          t.Kicker(20, 25, 50);
        },
        40);
    EXPECT_EQ(calls, std::set<std::string>{"FIELDGOAL"}) << "down " << down;
  }
}

TEST(OffenseCoachClock, LeadingInTheLastMinuteKneelsWhenTheDefenceHasNoTimeouts) {
  for (int down = 1; down <= 3; ++down) {
    CallGame t;
    const CallGame::Start start = t.Keep();
    for (int seed = 1; seed <= 40; ++seed) {
      t.Restore(start);
      t.g.Quarter = 4;
      t.g.QuarterClock = 50;
      t.g.Down = down;
      t.g.YardsToGo = 5;
      t.g.YardsToGoal = 60;
      t.g.TimeoutsLeft[2] = 0;
      t.Score(10, 7);
      t.Kicker(30, 32, 55);
      RandomDice dice(static_cast<uint64_t>(seed));
      Call(t, dice);
      ASSERT_EQ(t.g.PlayCall, "QBKNEEL") << "down " << down << " seed " << seed;
      EXPECT_EQ(t.g.PlayKind, 1);
      EXPECT_EQ(t.g.BallCarrier, 6);  // the quarterback's slot
    }
  }
}

TEST(OffenseCoachClock, KneelsAtTheEndOfTheFirstHalfDeepInOwnHalf) {
  CallGame t;
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 60; ++seed) {
    t.Restore(start);
    t.g.Quarter = 2;
    t.g.QuarterClock = 15;
    t.g.Down = 2;
    t.g.YardsToGoal = 75;
    t.g.TimeoutsLeft[2] = 0;
    RandomDice dice(static_cast<uint64_t>(seed));
    Call(t, dice);
    ASSERT_EQ(t.g.PlayCall, "QBKNEEL") << "seed " << seed;
    EXPECT_EQ(t.g.PlayKind, 1);
    EXPECT_EQ(t.g.BallCarrier, 6);
    EXPECT_EQ(t.g.HeadOutOfBounds, "N");
    EXPECT_EQ(t.g.StayInBoundsOption, "N");
    EXPECT_EQ(t.g.ShotgunOption, "N");
    EXPECT_EQ(t.g.MotionOption, "N");
  }
}

TEST(OffenseCoachClock, LastPlayTrailingIsAHailMary) {
  CallGame t;
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 60; ++seed) {
    t.Restore(start);
    t.g.Quarter = 4;
    t.g.QuarterClock = 8;
    t.g.YardsToGoal = 55;
    t.Score(7, 14);
    RandomDice dice(static_cast<uint64_t>(seed));
    Call(t, dice);
    ASSERT_EQ(t.g.PlayCall, "HAILMARY") << "seed " << seed;
    EXPECT_EQ(t.g.PlayKind, 2);
  }
}

TEST(OffenseCoachClock, PaceByQuarterClockAndMargin) {
  struct Case {
    int quarter, clock, lead, pace;
  };
  const Case cases[] = {
      {1, 600, 30, 0},   // first quarter: no pace rule
      {3, 300, 17, 2},   // third quarter, late, ahead by 17
      {3, 300, -22, 0},  // hurrying would be 1, but a lost cause takes it back
      {4, 200, 1, 2},   {4, 200, -1, 1}, {4, 450, 8, 2}, {4, 450, -8, 1},
      {4, 450, 5, 0},   {4, 700, 14, 2},  // every late quarter: a two-touchdown lead slows down
  };
  for (const Case& c : cases) {
    CallGame t;
    t.g.Quarter = c.quarter;
    t.g.QuarterClock = c.clock;
    t.Score(30 + c.lead, 30);
    RandomDice dice(7);
    Call(t, dice);
    EXPECT_EQ(t.g.OffensePace[1], c.pace)
        << "quarter " << c.quarter << " clock " << c.clock << " lead " << c.lead;
  }
}

// The play kind follows the call's name: every run the mix, the carrier choice and the finish can
// call, and nothing else (passes, kicks, the trick run before it is turned into a run, names of
// the same length or one letter off, blanks and case).
TEST(OffenseCoachMix, RunCallsAreExactlyTheRuns) {
  for (const char* run :
       {"DELAYDRAW", "DRAW",      "DIVE",    "TRAP",       "OFFTACKLE", "ENDAROUND",   "REVERSE",
        "SWEEP",     "PITCH",     "RBRUN",   "QBRUN",      "QBPITCH",   "OVERTOP",     "BOOTLEG",
        "QBFLOP",    "DOUBLEREV", "STRETCH", "DIRECTSNAP", "QBSNEAK",   "FAKEREVERSE", "QBKNEEL"}) {
    EXPECT_TRUE(IsRunCall(run)) << run;
  }
  for (const char* other : {"",           "SCREEN",      "SHORT",           "MEDIUM",   "LONG",
                            "BOMB",       "FLEAFLKR",    "REVERSEFLEAFLKR", "HAILMARY", "TRICK-RUN",
                            "FIELDGOAL",  "PUNTQUICK",   "DRAWS",           "DRA",      "DRAW ",
                            " DRAW",      "draw",        "SWEPT",           "QBFLIP",   "QBSNEAKS",
                            "DIRECTSNAQ", "FAKEREVERSF", "OFFTACKLF",       "BOOTLEGS"}) {
    EXPECT_FALSE(IsRunCall(other)) << "'" << other << "'";
  }
}

// The play mix and the carrier choice under seeds, against what they gave when first written:
// skill players with real and league seasons and over-use marks, a defence that blitzes, and
// situations from the opening to the last minute. Per seed: the call, the route, the carrier,
// the shotgun, play-action and counter options and the number of draws made. How a call is
// reached may change; the call and its draws may not.
TEST(OffenseCoachMix, SeededMixesGiveTheirCallsCarriersAndDraws) {
  const struct {
    const char* name;
    int down, toGo, toGoal, quarter, clock, offenseScore, defenseScore;
    uint8_t weight;  // of every run and pass kind in the plan
    const char* expected;
  } cases[] = {
      {"first and ten", 1, 10, 70, 1, 600, 0, 0, 10,
       "ENDAROUND//3/NNN 12, BOMB/POST/3/NNN 25, DRAW//2/NNN 12, SCREEN//2/NNN 19, FLEAFLKR//5/NNN 21, "
       "DELAYDRAW//3/NNN 12, DIVE//2/NNN 12, DELAYDRAW//3/NNN 12, BOMB/POST/5/NNN 26, LONG/FLY/5/NNN 25"},
      {"third and two near the goal", 3, 2, 6, 2, 300, 7, 3, 10,
       "ENDAROUND//3/NNN 13, MEDIUM/CROSS/5/NNN 26, DRAW//2/NNN 13, SCREEN//1/NYN 26, MEDIUM/SLANT/5/NYN 28, "
       "DELAYDRAW//3/NNN 13, DIVE//6/NNN 13, DELAYDRAW//3/NNN 13, MEDIUM/CROSS/5/NYN 28, SHORT/CROSS/5/NNN 28"},
      {"third and long, late and behind", 3, 14, 55, 4, 150, 10, 20, 10,
       "LONG/CROSS/3/YNN 34, BOMB/FLY/3/YNN 35, FLEAFLKR//5/YNN 29, FLEAFLKR//5/NNN 29, FLEAFLKR//5/YNN 32, "
       "SHORT/SLANT/3/YNN 30, SCREEN//2/YNN 28, LONG/FLY/5/YNN 37, LONG/OUT/3/YNN 39, MEDIUM/HITCH/5/NNN 33"},
      {"second and five, late and ahead", 2, 5, 45, 4, 100, 24, 10, 10,
       "TRAP//2/NNY 19, OFFTACKLE//1/NNN 20, OFFTACKLE//1/NNN 19, DIVE//2/NNN 19, DIVE//2/NNN 19, "
       "TRAP//1/NNN 19, DIVE//1/NNN 18, OFFTACKLE//1/NNN 20, DIVE//2/NNN 20, OFFTACKLE//2/NNN 20"},
      // Odd weights, tilted by halves, make running sums that end in a half.
      {"first and ten, odd weights", 1, 10, 70, 1, 600, 0, 0, 7,
       "ENDAROUND//3/NNN 12, BOMB/POST/3/NNN 25, DRAW//2/NNN 12, SCREEN//2/NNN 19, FLEAFLKR//5/NNN 21, "
       "DELAYDRAW//3/NNN 12, DIVE//2/NNN 12, DELAYDRAW//3/NNN 12, BOMB/POST/5/NNN 26, LONG/FLY/5/NNN 25"},
      {"second and eight, odd weights", 2, 8, 35, 3, 400, 14, 10, 3,
       "ENDAROUND//3/NNN 12, BOMB/POST/3/NNN 25, DRAW//2/NNN 12, SCREEN//2/NNN 19, FLEAFLKR//5/NNN 21, "
       "DELAYDRAW//3/NNN 12, DIVE//2/NNN 12, DELAYDRAW//3/NNN 12, BOMB/POST/5/NNN 29, LONG/FLY/5/NNN 27"},
  };
  for (const auto& c : cases) {
    CallGame t;
    GamePlan& plan = t.Plan(1);
    plan.RunPercent.fill(45);
    plan.RunTypeWeights.fill(c.weight);
    plan.PassTypeWeights.fill(c.weight);
    plan.ShotgunLevel = plan.PlayActionLevel = plan.RunCounterLevel = 3;
    t.slots.SlotCoaches[1].ShotgunTendency = t.slots.SlotCoaches[1].PlayActionTendency = 6;
    for (int p = 1; p <= 6; ++p) {
      StatLine& real = t.Real(1, p);
      StatLine& league = t.slots.SlotStats[kSeasonStats][1][p];
      real.Games = 16;
      real.RushAttempts = static_cast<int16_t>(60 * p);
      real.RushYards = static_cast<int16_t>(250 * p);
      real.Receptions = static_cast<uint8_t>(20 * p);
      real.ReceivingYards = static_cast<int16_t>(240 * p);
      real.ReceivingLong = static_cast<int16_t>(20 + 5 * p);
      real.PassAttempts = p == 6 ? 400 : 0;
      league.Games = 8;
      league.RushAttempts = static_cast<int16_t>(40 * p);
      league.Receptions = static_cast<uint8_t>(6 * p);
      league.PassAttempts = p == 6 ? 260 : 0;
      t.slots.SlotRatings[1][p].RushTargetGame = static_cast<int16_t>(p % 4);
      t.slots.SlotRatings[1][p].ReceiveTargetGame = static_cast<int16_t>((p + 1) % 5);
      t.slots.RushingOveruse[1][p] = static_cast<uint8_t>(p % 3);
      t.slots.ReceivingOveruse[1][p] = static_cast<uint8_t>((p + 1) % 3);
      t.slots.SlotStats[kGameStats][1][p].Receptions = static_cast<uint8_t>(p % 3);
    }
    t.slots.PassingOveruse[1][6] = 1;
    t.Situation(c.down, c.toGo, c.toGoal, c.quarter, c.clock);
    t.Score(c.offenseScore, c.defenseScore);
    const CallGame::Start start = t.Keep();
    std::string got;
    for (int seed = 1; seed <= 10; ++seed) {
      t.Restore(start);
      t.g.PlayCall.clear();
      t.g.PassRoute.clear();
      t.g.BallCarrier = 0;
      CountingDice dice(static_cast<uint64_t>(seed));
      const CoachContext context = t.Context(dice);
      SetCoachSituation(t.g, t.g.ScoreMargin, t.g.GameInProgress, t.session->league.LeagueRules, t.slots, dice,
                        t.session->coachSituation);
      CoachPlayMix(context, DefenseTendency{30, 12}, SkillSlotsOf(context));
      if (!got.empty()) got += ", ";
      got += std::string(t.g.PlayCall.view()) + "/" + std::string(t.g.PassRoute.view()) + "/" +
             std::to_string(t.g.BallCarrier) + "/" + t.g.ShotgunOption.c_str() +
             t.g.PlayActionOption.c_str() + t.g.CounterOption.c_str() + " " +
             std::to_string(dice.Draws());
    }
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

// The league season counts a slot's player in the run share only with enough of his kind's work;
// within a quiet run whether anyone of the side has it is looked at once. Whichever kind has the
// work, a run's calls and draws are those made outside one, and the work does change them (a
// player off the field changes nothing).
TEST(OffenseCoachMix, LeagueSeasonWorkCountsTheSameWithinAQuietRun) {
  const struct {
    const char* name;
    int player;  // formation 1: backs 1-2, receivers 3-4, tight end 5, quarterback 6
    bool changesCalls;
  } cases[] = {
      {"a runner's carries", 2, true},
      {"a receiver's catches", 4, true},
      {"a tight end's catches", 5, true},
      {"a quarterback's passes", 6, true},
      {"a player off the field", 40, false},
  };
  for (const auto& c : cases) {
    CallGame t;
    StatLine& real = t.Real(1, c.player);
    real.Games = 16;
    real.RushAttempts = 160;
    real.Receptions = 68;
    real.PassAttempts = c.player == 6 ? 400 : 0;
    t.slots.RushingOveruse[1][c.player] = t.slots.ReceivingOveruse[1][c.player] = 2;
    t.slots.PassingOveruse[1][c.player] = 3;
    const CallGame::Start start = t.Keep();
    const auto calls = [&](bool work, uint64_t quietRun) {
      std::string got;
      for (int seed = 1; seed <= 60; ++seed) {
        t.Restore(start);
        if (work) {
          StatLine& league = t.slots.SlotStats[kSeasonStats][1][c.player];
          league.Games = 8;
          // Only the work of the player's own kind, so that no other kind's test finds it.
          if (c.player <= 2 || c.player == 40) league.RushAttempts = 60;
          if (c.player >= 3 && c.player <= 5) league.Receptions = 30;
          if (c.player == 6) league.PassAttempts = 260;
        }
        CountingDice dice(static_cast<uint64_t>(seed));
        CoachContext context = t.Context(dice);
        context.quietRun = quietRun;
        SetCoachSituation(t.g, t.g.ScoreMargin, t.g.GameInProgress, t.session->league.LeagueRules, t.slots, dice,
                          t.session->coachSituation);
        CoachPlayMix(context, DefenseTendency{30, 12}, SkillSlotsOf(context));
        got += std::string(t.g.PlayCall.view()) + " " + std::to_string(dice.Draws()) + ", ";
      }
      return got;
    };
    const std::string outside = calls(true, 0);
    EXPECT_EQ(calls(true, 7), outside) << c.name;
    EXPECT_EQ(calls(false, 0) != outside, c.changesCalls) << c.name;
  }
}

TEST(OffenseCoachMix, MustRunAlwaysRunsAndFourthAndLongTrailingAlwaysPasses) {
  CallGame t;
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 80; ++seed) {
    t.Restore(start);
    t.g.Quarter = 4;
    t.g.QuarterClock = 200;
    t.g.YardsToGo = 5;
    t.Score(40, 10);  // far ahead late: the clock override makes it a run
    for (int p = 1; p <= 6; ++p) t.Real(1, p).RushAttempts = 100;
    RandomDice dice(static_cast<uint64_t>(seed));
    Call(t, dice);
    ASSERT_EQ(t.g.PlayKind, 1) << t.g.PlayCall << " seed " << seed;
  }
  for (int seed = 1; seed <= 80; ++seed) {
    t.Restore(start);
    t.g.Down = 4;
    t.g.YardsToGo = 12;
    t.g.YardsToGoal = 30;
    t.Score(7, 10);
    t.Plan(1).PassTypeWeights.fill(10);  // a blank cell would leave the outside run standing
    RandomDice dice(static_cast<uint64_t>(seed));
    Call(t, dice);
    if (t.g.PlayCall == "FIELDGOAL") continue;
    ASSERT_EQ(t.g.PlayKind, 2) << t.g.PlayCall << " seed " << seed;
  }
}

TEST(OffenseCoachPersonnel, HurryUpKeepsTheFormationAndSplitBacksAreCleared) {
  CallGame t;
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 40; ++seed) {
    t.Restore(start);
    t.g.HurryUp = "Y";
    t.g.OffenseFormation = 7;
    t.g.SplitWideBackFlag = {0, 1, 1};
    t.Plan(1).BaseOffenseFormation = 2;
    t.slots.Overused[1][3] = 1;
    t.session->coachSituation.PlanDown = 1;
    t.session->coachSituation.PlanToGo = 4;
    t.session->coachSituation.PlanFieldZone = 1;
    RandomDice dice(static_cast<uint64_t>(seed));
    CoachOffenseFormation(t.Context(dice), 7);
    ASSERT_EQ(t.g.OffenseFormation, 7);
    EXPECT_EQ(t.slots.Overused[1][3], 1);  // no personnel step: the marks stay
    EXPECT_EQ(t.g.SplitWideBackFlag[1], 0);
    EXPECT_EQ(t.g.SplitWideBackFlag[2], 0);
  }
}

// The personnel step starts from no over-use marks on either side: every earlier mark is taken
// back, from the first entry of a side's players to the last.
TEST(OffenseCoachPersonnel, EveryEarlierOveruseMarkOfBothSidesIsCleared) {
  const struct {
    int side;
    int player;
  } marks[] = {{1, 0}, {1, 20}, {1, kSlotPlayerEntries - 1}, {2, 0}, {2, 5}, {2, kSlotPlayerEntries - 1}};
  for (const auto& mark : marks) {
    CallGame t;
    t.slots.Overused[static_cast<size_t>(mark.side)][static_cast<size_t>(mark.player)] = 1;
    t.session->coachSituation.PlanDown = 1;
    t.session->coachSituation.PlanToGo = 4;
    t.session->coachSituation.PlanFieldZone = 1;
    RandomDice dice(1);
    CoachOffenseFormation(t.Context(dice), 1);
    for (int side = 1; side <= 2; ++side) {
      for (int p = 0; p < kSlotPlayerEntries; ++p) {
        EXPECT_EQ(t.slots.Overused[static_cast<size_t>(side)][static_cast<size_t>(p)], 0)
            << "marked " << mark.side << "/" << mark.player << ", read " << side << "/" << p;
      }
    }
  }
}

// The defence's tendency counts the calls of this game of every kind (from 4) and the blitzes of
// every kind, each count of its own.
TEST(OffenseCoach, TheDefencesTendencyCountsEveryCallAndBlitzOfTheGame) {
  using Count = TallyPair<int16_t> TeamMiscRecord::*;
  const struct {
    Count count;
    double calls, blitzes;
  } counts[] = {{&TeamMiscRecord::BasicDefenseCalls, 4 + 7, 0},
                {&TeamMiscRecord::RunDefenseCalls, 4 + 7, 0},
                {&TeamMiscRecord::PassDefenseCalls, 4 + 7, 0},
                {&TeamMiscRecord::PreventDefenseCalls, 4 + 7, 0},
                {&TeamMiscRecord::GoalLineDefenseCalls, 4 + 7, 0},
                {&TeamMiscRecord::BasicBlitzCalls, 4, 7},
                {&TeamMiscRecord::RunBlitzCalls, 4, 7},
                {&TeamMiscRecord::PassBlitzCalls, 4, 7},
                {&TeamMiscRecord::RunPlaysCalled, 4, 0}};
  for (const auto& c : counts) {
    CallGame t;
    TeamMiscRecord& misc = t.slots.SlotTeamMisc[2];
    (misc.*c.count)[kGameElement] = 7;
    (misc.*c.count)[kGameElement - 1] = 30;  // another element than this game's
    RandomDice dice(1);
    const DefenseTendency tendency = DefenseTendencyOf(t.Context(dice));
    EXPECT_EQ(tendency.Calls, c.calls);
    EXPECT_EQ(tendency.Blitzes, c.blitzes);
  }
  // Counts of both kinds add up.
  CallGame t;
  TeamMiscRecord& misc = t.slots.SlotTeamMisc[2];
  misc.BasicDefenseCalls[kGameElement] = 300;
  misc.GoalLineDefenseCalls[kGameElement] = 2;
  misc.RunBlitzCalls[kGameElement] = 120;
  misc.PassBlitzCalls[kGameElement] = 5;
  RandomDice dice(1);
  const DefenseTendency tendency = DefenseTendencyOf(t.Context(dice));
  EXPECT_EQ(tendency.Calls, 306);
  EXPECT_EQ(tendency.Blitzes, 125);
}

TEST(OffenseCoachPersonnel, DecidedLeagueGameLateUsesTheBlowoutFormation) {
  for (const char* playoff : {"N", "Y"}) {
    CallGame t;
    t.Plan(1).BaseOffenseFormation = 2;
    t.session->coachSituation.GameDecided = "Y";
    t.session->coachSituation.GameClock = 300;
    t.session->coachSituation.PlanDown = 1;
    t.session->coachSituation.PlanToGo = 4;
    t.session->coachSituation.PlanFieldZone = 1;
    t.flow.RatingsOnly = "Y";  // a refill only recomputes the ratings
    t.g.PlayoffGame = playoff;
    RandomDice dice(3);
    CoachOffenseFormation(t.Context(dice), 2);
    EXPECT_EQ(t.g.OffenseFormation, std::string(playoff) == "Y" ? 2 : 12) << playoff;
  }
}

// The formation step hands the play mix what the skill slots of the formation it leaves want:
// never those of the formation the call started with.
TEST(OffenseCoachPersonnel, SkillSlotsHandedOnAreThoseOfTheFormationLeft) {
  const struct {
    const char* what;
    const char* hurry;
    const char* decided;
    int entry, planned, left;
  } cases[] = {
      {"the plan's formation", "N", "N", 7, 1, 1},
      {"a hurry-up keeps the entry formation", "Y", "N", 7, 1, 7},
      {"a decided game goes to the blowout formation", "N", "Y", 1, 7, 12},
  };
  for (const auto& c : cases) {
    CallGame t;
    t.g.HurryUp = c.hurry;
    t.g.OffenseFormation = c.entry;
    t.Plan(1).BaseOffenseFormation = static_cast<uint8_t>(c.planned);
    t.session->coachSituation.GameDecided = c.decided;
    t.session->coachSituation.GameClock = 300;
    t.session->coachSituation.PlanDown = 1;
    t.session->coachSituation.PlanToGo = 4;
    t.session->coachSituation.PlanFieldZone = 1;
    t.flow.RatingsOnly = "Y";  // a refill only recomputes the ratings
    RandomDice dice(3);
    const SkillSlots handed = CoachOffenseFormation(t.Context(dice), c.entry);
    ASSERT_EQ(t.g.OffenseFormation, c.left) << c.what;
    const SkillSlots anew = SkillSlotsOf(t.Context(dice));
    EXPECT_EQ(handed.formation, anew.formation) << c.what;
    EXPECT_EQ(handed.kinds, anew.kinds) << c.what;
  }
}

TEST(OffenseCoachPersonnel, StartersOnlyCheckTakesEverySkillPlayerOut) {
  CallGame t;
  t.session->coachSituation.StartersOnly = "Y";
  t.session->coachSituation.PlanDown = 1;
  t.session->coachSituation.PlanToGo = 4;
  t.session->coachSituation.PlanFieldZone = 1;
  t.g.QuarterClock = 900;  // the start of a quarter: the check always happens
  for (int p = 1; p <= 6; ++p) t.slots.lineups.OffensePlatoonSlot[1][3][p] = static_cast<uint8_t>(p);
  t.flow.RatingsOnly = "Y";  // the refill only recomputes ratings here: the holes stay visible
  RandomDice dice(5);
  CoachOffenseFormation(t.Context(dice), 1);
  EXPECT_EQ(t.g.CoachRefillLineups, "Y");
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(t.slots.lineups.OffenseLineup[1][3][s], 0) << s;
  EXPECT_EQ(t.slots.lineups.OffenseLineup[1][3][7], 7);
  EXPECT_EQ(t.g.FieldRedrawNeeded, "Y");
}

// At a quarter's first play every skill player is checked. A runner or receiver with a heavy
// workload for the quarter is marked to rest on a d(2) of 1, unless his draw says he is built for
// the load (runner: RushTargetGame >= 15 + d(15) in a game within two scores; receiver:
// ReceiveTargetGame >= 4 + d(4) and a d(2) of 1); no mark counts in a playoff game, at a drive's
// start or once the real season's games are played. Over many seeds each case is marked as often
// as those chances say: he leaves the formation.
TEST(OffenseCoachPersonnel, HeavyWorkloadsRestAsOftenAsTheirDrawsSay) {
  struct Case {
    const char* what;
    bool runner;
    int quarter, load, target, lead, drivePlays;
    const char* playoff;
    int seasonGames;
    double chance;
  };
  const Case cases[] = {
      {"runner, 5 carries in the first: 1/2 x 10/15", true, 1, 5, 20, 0, 3, "N", 16, 1.0 / 3},
      {"runner, 5 carries, 20 up: never built for it", true, 1, 5, 20, 20, 3, "N", 16, 1.0 / 2},
      {"runner, 4 carries in the first", true, 1, 4, 20, 0, 3, "N", 16, 0},
      {"runner, 10 carries in the second, target 30: always built for it", true, 2, 10, 30, 0, 3, "N", 16, 0},
      {"runner in a playoff game", true, 1, 5, 20, 0, 3, "Y", 16, 0},
      {"runner at a drive's start", true, 1, 5, 20, 0, 0, "N", 16, 0},
      {"runner after the real season's games", true, 1, 5, 20, 0, 3, "N", 0, 0},
      {"receiver, 7 catches in the third: 1/2 x (1 - 1/2)", false, 3, 7, 10, 0, 3, "N", 16, 1.0 / 4},
      {"receiver, 6 catches in the third", false, 3, 6, 10, 0, 3, "N", 16, 0},
      {"receiver in a playoff game", false, 3, 7, 10, 0, 3, "Y", 16, 0},
  };
  CallGame t;
  t.session->coachSituation.PlanDown = 1;
  t.session->coachSituation.PlanToGo = 4;
  t.session->coachSituation.PlanFieldZone = 1;
  t.g.QuarterClock = 900;    // a quarter's first play: the check always happens
  t.flow.RatingsOnly = "Y";  // a refill only recomputes the ratings
  t.slots.RealSeasonGames[1] = 16;
  const CallGame::Start start = t.Keep();
  RandomDice first(1);
  CoachOffenseFormation(t.Context(first), 1);
  const int formation = t.g.OffenseFormation;
  // The runner's and a receiver's slot of that formation (the quarterback's is not checked here).
  int runnerSlot = 0, receiverSlot = 0;
  for (int s = 1; s < kQuarterbackSlot; ++s) {
    const std::string_view wants = coach::OffenseSlotWants(t.session->tables, formation, s);
    if (wants == "RB" && runnerSlot == 0) runnerSlot = s;
    if (wants != "RB" && wants != "QB" && receiverSlot == 0) receiverSlot = s;
  }
  ASSERT_NE(runnerSlot, 0);
  ASSERT_NE(receiverSlot, 0);
  constexpr int kSeeds = 1500;
  for (const Case& c : cases) {
    const int p = c.runner ? runnerSlot : receiverSlot;  // players stand in the slot of their number
    int marked = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      t.Restore(start);
      t.g.Quarter = c.quarter;
      t.g.DrivePlays = c.drivePlays;
      t.g.PlayoffGame = c.playoff;
      t.slots.RealSeasonGames[1] = c.seasonGames;
      t.Score(c.lead, 0);
      t.g.OffenseFormation = formation;
      PlayerRatings& ratings = t.slots.SlotRatings[1][p];
      StatLine& game = t.slots.SlotStats[kGameStats][1][p];
      if (c.runner) {
        ratings.RushTargetGame = static_cast<int16_t>(c.target);
        game.RushAttempts = static_cast<int16_t>(c.load);
      } else {
        ratings.ReceiveTargetGame = static_cast<int16_t>(c.target);
        game.Receptions = static_cast<uint8_t>(c.load);
      }
      t.slots.lineups.OffensePlatoonSlot[1][formation][p] = static_cast<uint8_t>(p);
      RandomDice dice(static_cast<uint64_t>(seed));
      CoachOffenseFormation(t.Context(dice), formation);
      ASSERT_EQ(t.g.OffenseFormation, formation) << c.what;
      // A rested player leaves the formation (the refill here only recomputes the ratings).
      marked += t.slots.lineups.OffenseLineup[1][formation][p] == 0 ? 1 : 0;
    }
    const double expected = kSeeds * c.chance;
    const double spread = std::sqrt(kSeeds * c.chance * (1 - c.chance));
    EXPECT_LE(std::abs(marked - expected), 4 * spread) << c.what << ": " << marked << " of " << kSeeds;
  }
}

// The special formations of a hurried offence (which keeps its formation): a two-back set splits
// a back wide on a d(5) of 1; a three-receiver set with more than 8 + d(7) yards to go goes to a
// trips set on a d(10) of 1, to the left half the time. Over many seeds each comes as often as
// those chances say.
TEST(OffenseCoachFormation, SpecialFormationsComeAsOftenAsTheirDrawsSay) {
  struct Case {
    const char* what;
    int formation, toGo;
    double splitBack, tripsRight, tripsLeft;
  };
  const Case cases[] = {
      {"two backs, two receivers", 1, 20, 1.0 / 5, 0, 0},
      {"one back, three receivers, 20 to go", 4, 20, 0, 1.0 / 20, 1.0 / 20},
      {"one back, three receivers, 12 to go: 3 of 7", 4, 12, 0, 3.0 / 140, 3.0 / 140},
      {"one back, three receivers, 9 to go", 4, 9, 0, 0, 0},
      {"two backs, three receivers: trips replaces the split back", 5, 20, 0.2 * 0.9, 1.0 / 20, 1.0 / 20},
      {"one back, four receivers", 6, 20, 0, 0, 0},
  };
  CallGame t;
  t.g.HurryUp = "Y";
  t.session->coachSituation.PlanDown = 1;
  t.session->coachSituation.PlanToGo = 4;
  t.session->coachSituation.PlanFieldZone = 1;
  const CallGame::Start start = t.Keep();
  constexpr int kSeeds = 2000;
  for (const Case& c : cases) {
    std::array<int, 6> seen{};
    for (int seed = 1; seed <= kSeeds; ++seed) {
      t.Restore(start);
      t.g.YardsToGo = c.toGo;
      RandomDice dice(static_cast<uint64_t>(seed));
      CoachOffenseFormation(t.Context(dice), c.formation);
      ASSERT_EQ(t.g.OffenseFormation, c.formation) << c.what;
      const int special = t.g.SpecialFormation;
      ASSERT_TRUE(special >= 0 && special <= 3) << c.what << ": " << special;
      if (special == 2 || special == 3) {
        EXPECT_EQ(t.g.StrongSide, special == 2 ? "R" : "L");
      }
      ++seen[static_cast<size_t>(special)];
    }
    const double chances[] = {c.splitBack, c.tripsRight, c.tripsLeft};
    for (int k = 0; k < 3; ++k) {
      const double expected = kSeeds * chances[k];
      const double spread = std::sqrt(kSeeds * chances[k] * (1 - chances[k]));
      EXPECT_LE(std::abs(seen[static_cast<size_t>(k + 1)] - expected), 4 * spread)
          << c.what << ": special formation " << k + 1 << " " << seen[static_cast<size_t>(k + 1)] << " times";
    }
  }
}

}  // namespace
}  // namespace huddle
