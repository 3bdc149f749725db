#include "engine/call_changes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_tallies.h"
#include "engine/snap_fixture.h"

namespace huddle::test {
namespace {

struct DepthCase {
  std::string name;
  std::string call;
  std::string route;
  std::string coverageDepth;
  int yardsToGo;
  std::vector<std::pair<int32_t, int32_t>> rolls;
  std::string expected;
};

// The depth change comes first and a pass it made medium is no longer open to the screen change.
TEST(ChangeCallBeforeSetup, PassDepthAgainstCoverageAndScreenAgainstPressure) {
  const std::vector<DepthCase> cases = {
      {"short slant against tight coverage turns medium", "SHORT", "SLANT", "TIGHT", 10, {{1, 5}}, "MEDIUM"},
      {"short slant stays short and may become a screen",
       "SHORT",
       "SLANT",
       "TIGHT",
       10,
       {{2, 5}, {1, 5}, {1, 2}, {1, 5}},
       "SCREEN"},
      {"short pass on short yardage: only the screen draws",
       "SHORT",
       "SLANT",
       "TIGHT",
       8,
       {{1, 5}, {1, 2}, {2, 5}},
       "SHORT"},
      {"long out against deep coverage turns medium", "LONG", "OUT", "DEEP", 3, {{1, 5}}, "MEDIUM"},
      {"long fly keeps its depth", "LONG", "FLY", "DEEP", 3, {}, "LONG"},
  };
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    Game& g = f.game();
    g.Down = 3;
    g.YardsToGo = c.yardsToGo;
    g.PlayCall = c.call;
    g.PassRoute = c.route;
    g.CoverageDepth = c.coverageDepth;
    g.BlitzerCount = 2;
    g.BallCarrierSlot = 1;  // formation 1 slot 1 expects a back
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    ChangeCallBeforeSetup(*f.session);
    EXPECT_EQ(g.PlayCall, c.expected);
    EXPECT_EQ(g.PlayKind, 2);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(ChangeCallBeforeSetup, InsideRunBecomesDrawAgainstPressure) {
  SnapFixture f;
  Game& g = f.game();
  g.Down = 3;
  g.YardsToGo = 9;  // 27 against RollDice(5) + 21
  g.PlayCall = "TRAP";
  g.BlitzerCount = 1;
  f.Rolls({{5, 5}, {1, 2}, {1, 5}});
  ChangeCallBeforeSetup(*f.session);
  EXPECT_EQ(g.PlayCall, "DRAW");
  EXPECT_EQ(g.PlayKind, 1);
}

TEST(ChangeCallBeforeSetup, GoalLineDefencePlaysTightManWithoutDoublesKeysOrBlitzMarks) {
  SnapFixture f;
  Game& g = f.game();
  g.PlayCall = "SWEEP";  // a call without draws of its own
  g.DefenseCall = "GOALLINE";
  g.CoverageType = "ZONE";
  g.CoverageDepth = "DEEP";
  g.DoubledReceivers[3] = 3;
  g.KeyedPlayer = 1;
  g.BlitzFlag[25] = 1;
  g.BlitzFlag[26] = 1;
  g.BlitzerCount = 2;
  ChangeCallBeforeSetup(*f.session);
  EXPECT_EQ(g.CoverageType, "MAN");
  EXPECT_EQ(g.CoverageDepth, "TIGHT");
  EXPECT_EQ(g.DoubledReceivers[3], 0);
  EXPECT_EQ(g.KeyedPlayer, 0);
  EXPECT_EQ(g.BlitzFlag[25] + g.BlitzFlag[26], 0);
  EXPECT_EQ(g.BlitzerCount, 2);
}

TEST(ChangeCallBeforeSetup, ZoneCoverageDoublesNobodyAndPassDefenceKeysNobody) {
  SnapFixture f;
  Game& g = f.game();
  g.PlayCall = "SWEEP";
  g.DefenseCall = "PASS";
  g.CoverageType = "ZONE";
  g.DoubledReceivers[4] = 4;
  g.KeyedPlayer = 2;
  ChangeCallBeforeSetup(*f.session);
  EXPECT_EQ(g.DoubledReceivers[4], 0);
  EXPECT_EQ(g.KeyedPlayer, 0);
}

TEST(ChangeCallBeforeSetup, TrickPassAudibleFourthDownAndDirection) {
  SnapFixture f;
  Game& g = f.game();
  g.PlayCall = "RBPASS";
  g.BallCarrier = 2;  // the back throws
  g.Down = 4;
  g.AudibleState = 2;
  g.AudiblesLeft[1] = 3;
  f.Roll(2, 4);  // his own slot: the pass goes to slot 5
  ChangeCallBeforeSetup(*f.session);
  EXPECT_EQ(g.Passer, 2);
  EXPECT_EQ(g.BallCarrier, 5);
  EXPECT_EQ(g.PlayKind, 2);
  EXPECT_EQ(f.session->tallies.FourthDownPassTally, 1);
  EXPECT_EQ(g.AudiblesLeft[1], 2);
  EXPECT_EQ(f.slots().SlotGamePassAnalysis[1][6].AudiblesCalled, 1);
  EXPECT_EQ(f.hooks.injuryPictureHides, 1);
  EXPECT_EQ(f.hooks.messagePictureHides, 1);

  g.PlayCall = "QUICK";
  g.StrongSide = "L";
  g.AudibleState = 0;
  ChangeCallBeforeSetup(*f.session);
  EXPECT_EQ(g.RunDirection, "R");
  EXPECT_EQ(f.session->tallies.FourthDownRunTally, 1);
}

TEST(ConvertToLadder, MediumHitchOrOutOnOneIn300) {
  struct Case {
    std::string call, route;
    int roll;
    std::string expectedRoute;
    int conversion;
  };
  for (const Case& c : std::vector<Case>{{"MEDIUM", "HITCH", 1, "LADDER", 1},
                                         {"MEDIUM", "OUT", 1, "LADDER", 1},
                                         {"MEDIUM", "SLANT", 1, "SLANT", 0},
                                         {"SHORT", "HITCH", 1, "HITCH", 0},
                                         {"MEDIUM", "HITCH", 2, "HITCH", 0}}) {
    SCOPED_TRACE(c.call + " " + c.route);
    SnapFixture f;
    Game& g = f.game();
    g.PlayCall = c.call;
    g.PassRoute = c.route;
    g.LadderConversion = 1;
    f.Roll(c.roll, 300);
    ConvertToLadder(*f.session);
    EXPECT_EQ(g.PassRoute, c.expectedRoute);
    EXPECT_EQ(g.LadderConversion, c.conversion);
    if (c.conversion == 1) {
      EXPECT_EQ(g.LadderPriorRoute, c.route);
    }
  }
}

TEST(SetFakeFieldGoalCarrier, KickerHolderAndTheHoldersTarget) {
  SnapFixture f;
  Game& g = f.game();
  f.slots().lineups.FieldGoalKicker[1] = 40;
  f.slots().lineups.Holder[1] = 41;
  g.PlayCall = "FAKERUN-KICKER";
  SetFakeFieldGoalCarrier(*f.session);
  EXPECT_EQ(g.BallCarrier, 40);
  g.PlayCall = "FAKERUN-HOLDER";
  SetFakeFieldGoalCarrier(*f.session);
  EXPECT_EQ(g.BallCarrier, 41);

  f.Real(1, 17).Receptions = 5;
  g.PlayCall = "FAKEPASS-HOLDER";
  f.Rolls({{12, 60}, {1, 10}, {17, 60}, {6, 10}, {17, 60}, {5, 10}});
  SetFakeFieldGoalCarrier(*f.session);
  EXPECT_EQ(g.BallCarrier, 17);
  EXPECT_EQ(g.PlayKind, 2);
}

TEST(SetFakeFieldGoalCarrier, RosterWithoutReceptionsFallsBackToTheFirstFilledSkillSlot) {
  SnapFixture f;
  f.session->dice = std::make_unique<RandomDice>(7);
  Game& g = f.game();
  f.slots().lineups.OffenseLineup[1][1][1] = 0;
  f.slots().lineups.OffenseLineup[1][1][2] = 0;
  g.PlayCall = "FAKEPASS-HOLDER";
  SetFakeFieldGoalCarrier(*f.session);
  EXPECT_EQ(g.BallCarrier, 3);
}

TEST(ChangeCallAtSnap, WrongWayDeflectionAndScramblePitch) {
  {
    SnapFixture f;
    Game& g = f.game();
    g.PlayCall = "DIVE";
    g.YardsToGoal = 70;
    f.Rolls({{1, 1000}, {1, 250}});
    ChangeCallAtSnap(*f.session);
    EXPECT_EQ(g.PlayCall, "WRONGWAY");
    EXPECT_EQ(g.YardsGained, -30);
  }
  {
    // A long pass is batted only when the second draw is 1 too; the lineman of slot 9 catches it.
    SnapFixture f;
    Game& g = f.game();
    g.PlayCall = "LONG";
    g.PlayKind = 2;
    f.Rolls({{1, 1100}, {1, 10}, {2, 5}, {3, 5}, {2, 4000}});
    ChangeCallAtSnap(*f.session);
    EXPECT_EQ(g.PlayCall, "DEFLECTL");
    EXPECT_EQ(g.PassDeflected, "Y");
    EXPECT_EQ(g.BallCarrier, 9);
  }
  {
    SnapFixture f;
    Game& g = f.game();
    g.PlayCall = "LONG";
    g.PlayKind = 2;
    f.Rolls({{1, 1100}, {2, 10}, {2, 4000}});
    ChangeCallAtSnap(*f.session);
    EXPECT_EQ(g.PlayCall, "LONG");
    EXPECT_EQ(g.PassDeflected, "N");
  }
  {
    // The pitch goes to a lineman, then to the back of slot 1 (not the target) on RollDice(3) = 1.
    SnapFixture f;
    Game& g = f.game();
    g.PlayCall = "SHORT";
    g.PlayKind = 2;
    g.BallCarrier = 3;
    f.Rolls({{2, 1100}, {2, 10}, {1, 4000}, {4, 5}, {1, 3}, {2, 3}});
    ChangeCallAtSnap(*f.session);
    EXPECT_EQ(g.PlayCall, "SCRAMBLE-PITCH");
    EXPECT_EQ(g.PlayKind, 1);
    EXPECT_EQ(g.BallCarrier, 1);
  }
}

TEST(WrongAudibleCategory, DependsOnDownTimesDistance) {
  struct Case {
    std::string name;
    int down, toGo;
    std::vector<std::pair<int32_t, int32_t>> rolls;
    int expected;
  };
  const std::vector<Case> cases = {
      {"first and 10 draws any of eight", 1, 10, {{5, 5}, {1, 8}}, 1},
      {"first and 10, category 8", 1, 10, {{5, 5}, {8, 8}}, 8},
      {"third and 10: 4 at least", 3, 10, {{5, 5}, {1, 5}}, 4},
      {"third and 10: 8 at most", 3, 10, {{5, 5}, {5, 5}}, 8},
      {"first and goal at the 1: inside run", 1, 1, {{2, 5}, {1, 3}}, 2},
      {"first and goal at the 1: screen", 1, 1, {{2, 5}, {3, 3}}, 4},
      {"first and goal at the 1: any on RollDice(5) = 1", 1, 1, {{1, 5}, {7, 8}}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDice dice;
    for (const auto& [value, n] : c.rolls) dice.PushRoll(value, n);
    EXPECT_EQ(WrongAudibleCategory(dice, c.down, c.toGo), c.expected);
    EXPECT_EQ(dice.Remaining(), 0u);
  }
}

// The draw of the wrong audible itself: RollDice(3000), RollDice(1500), RollDice(20).
void ScriptWrongAudible(SnapFixture& f) {
  f.Rolls({{1, 3000}, {2, 1500}, {1, 20}});
}

TEST(CheckWrongAudible, KneelNeverChanges) {
  SnapFixture f;
  Game& g = f.game();
  g.PlayCall = "QBKNEEL";
  ScriptWrongAudible(f);
  EXPECT_FALSE(CheckWrongAudible(*f.session));
  EXPECT_EQ(g.PlayCall, "QBKNEEL");
  EXPECT_EQ(g.AudibleCalled, "N");
  EXPECT_EQ(g.WrongAudible, "N");
}

TEST(CheckWrongAudible, YoungQuarterbackOnTheRareDraw) {
  SnapFixture f;
  Game& g = f.game();
  g.PlayCall = "DRAW";
  f.slots().SlotPlayers[1][6].Age = 23;
  // Rare draw hit, age 23 below 4 + 20; category 1 is the call already: nothing changes.
  f.Rolls({{2, 3000}, {1, 1500}, {4, 20}, {5, 5}, {1, 8}});
  EXPECT_FALSE(CheckWrongAudible(*f.session));
  EXPECT_EQ(g.AudibleCalled, "N");
}

TEST(CheckWrongAudible, PassesInsideTheTwentyAreThrownMedium) {
  struct Case {
    int category;
    std::vector<std::pair<int32_t, int32_t>> callRolls;
    std::string call, route;
  };
  for (const Case& c :
       std::vector<Case>{{7, {{5, 10}}, "MEDIUM", "CROSS"}, {8, {{2, 2}}, "MEDIUM", "SLANT"}}) {
    SCOPED_TRACE(c.category);
    SnapFixture f;
    Game& g = f.game();
    g.PlayCall = "DIVE";
    g.YardsToGoal = 15;
    f.Real(1, 1).Receptions = 50;
    f.Real(1, 1).ReceivingYards = 1000;
    ScriptWrongAudible(f);
    f.Rolls({{5, 5}, {c.category, 8}});
    for (const auto& [value, n] : c.callRolls) f.Roll(value, n);
    // Target: slot 1 by his record, taken by the medium rule on his average of 19.6.
    f.Rolls({{1, 5}, {1, 100}, {50, 100}, {4, 4}, {2, 5}, {2, 100}});
    EXPECT_TRUE(CheckWrongAudible(*f.session));
    EXPECT_EQ(g.PlayCall, c.call);
    EXPECT_EQ(g.PassRoute, c.route);
    EXPECT_EQ(g.PlayKind, 2);
    EXPECT_EQ(g.BallCarrier, 1);
    EXPECT_EQ(g.AudibleCalled, "Y");
    EXPECT_EQ(g.PlayHistoryKind[1], 2);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(CheckWrongAudible, RunCarrierSearchFallsBackToAQuarterbackDraw) {
  SnapFixture f;
  Game& g = f.game();
  g.PlayCall = "SHORT";
  g.PlayKind = 2;
  ScriptWrongAudible(f);
  f.Rolls({{5, 5}, {2, 8}, {1, 2}, {9, 10}});  // inside run to the right: "DIVE"
  for (int i = 0; i < kMaxRunCarrierTries; ++i) f.Rolls({{1 + i % 5, 5}, {1, 25}});  // nobody has run
  EXPECT_TRUE(CheckWrongAudible(*f.session));
  EXPECT_EQ(g.PlayCall, "DRAW");
  EXPECT_EQ(g.BallCarrier, 6);
  EXPECT_EQ(g.RunDirection, "R");
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

TEST(CheckWrongAudible, RunCarrierIsABackWithEnoughCarries) {
  SnapFixture f;
  Game& g = f.game();
  g.PlayCall = "SHORT";
  f.Real(1, 2).RushAttempts = 40;
  ScriptWrongAudible(f);
  f.Rolls({{5, 5}, {3, 8}, {2, 2}, {1, 10}});     // outside run to the left: "SWEEP"
  f.Rolls({{2, 5}, {20, 25}, {2, 5}, {14, 25}});  // 40 is not above 45, then above 39
  EXPECT_TRUE(CheckWrongAudible(*f.session));
  EXPECT_EQ(g.PlayCall, "SWEEP");
  EXPECT_EQ(g.RunDirection, "L");
  EXPECT_EQ(g.BallCarrier, 2);
}

TEST(CheckWrongAudible, AnEmptyLineupEndsTheTargetSearch) {
  SnapFixture f;
  f.ScriptThenRandom();
  Game& g = f.game();
  for (size_t slot = 1; slot <= 5; ++slot) f.slots().lineups.OffenseLineup[1][1][slot] = 0;
  g.PlayCall = "DIVE";
  g.BallCarrier = 1;
  ScriptWrongAudible(f);
  f.Rolls({{5, 5}, {5, 8}, {1, 10}});  // a short slant
  EXPECT_TRUE(CheckWrongAudible(*f.session));
  EXPECT_EQ(g.PlayCall, "SHORT");
  EXPECT_EQ(g.PassRoute, "SLANT");
  EXPECT_EQ(g.BallCarrier, 0);
}

}  // namespace
}  // namespace huddle::test
