/*
 * Drives the steps that alter a play call around the snap, with dice whose results are scripted in
 * advance. Each test sets up the Game of a SnapFixture, queues rolls as value and number of sides,
 * runs one step on the session and reads the changed Game. The order of the queued rolls is part
 * of what is tested, and a Remaining of zero shows that no queued draw went unused. The last test
 * swaps in seeded random dice and compares how often plays change with reference rules that make
 * every draw.
 */
#include "engine/call_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine_tallies.h"
#include "engine/snap_fixture.h"
#include "sample_comparison.h"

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
  // In the first case the depth draw hits and the call is medium, so no screen draw follows. In
  // the second the depth draw of 2 misses, the call stays short, and the next draw of 1 makes it a
  // screen.
  const std::vector<DepthCase> cases = {
      {"short slant against tight coverage turns medium", "SHORT", "SLANT", "TIGHT", 10, {{1, 5}}, "MEDIUM"},
      {"short slant stays short and may become a screen",
       "SHORT",
       "SLANT",
       "TIGHT",
       10,
       {{2, 5}, {1, 5}},
       "SCREEN"},
      {"short pass on short yardage: only the screen draws", "SHORT", "SLANT", "TIGHT", 8, {{2, 5}}, "SHORT"},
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
    // Two blitzers meet any result of RollDice(2), so that draw is skipped and no case has to
    // script it.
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
  // 27 is above the highest line of 26, so the line is not drawn. The first roll is the blitz
  // test, which one blitzer passes only on a 1, and the second is the one in five.
  f.Rolls({{1, 2}, {1, 5}});
  ChangeCallBeforeSetup(*f.session);
  EXPECT_EQ(g.PlayCall, "DRAW");
  EXPECT_EQ(g.PlayKind, 1);
}

// Down x distance against RollDice(5) + 21, blitzers against RollDice(2), then one in five: a
// draw is made only while the answer is open, and the first test that fails ends the search.
TEST(ChangeCallBeforeSetup, PressureDrawsOnlyWhileTheAnswerIsOpen) {
  struct Case {
    std::string name;
    int down, toGo, blitzers;
    std::vector<std::pair<int32_t, int32_t>> rolls;
    std::string expected;
  };
  // Third and 8 gives 24. A roll of 4 sets the line at 25 and ends the search; a roll of 3 sets it
  // at 24, and reaching the line is enough. First and 10 gives 10, below the lowest line of 22.
  const std::vector<Case> cases = {
      {"too short for any line: nothing drawn", 1, 10, 2, {}, "TRAP"},
      {"nobody blitzes: nothing drawn", 3, 9, 0, {}, "TRAP"},
      {"the line above down x distance", 3, 8, 2, {{4, 5}}, "TRAP"},
      {"the line at it, the one blitzer beaten", 3, 8, 1, {{3, 5}, {2, 2}}, "TRAP"},
      {"the line at it, the one blitzer enough", 3, 8, 1, {{3, 5}, {1, 2}, {1, 5}}, "DRAW"},
      {"beyond every line, two blitzers: only the one in five", 3, 9, 2, {{1, 5}}, "DRAW"},
      {"the one in five missed", 3, 9, 2, {{2, 5}}, "TRAP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    Game& g = f.game();
    g.Down = c.down;
    g.YardsToGo = c.toGo;
    g.PlayCall = "TRAP";
    g.BlitzerCount = c.blitzers;
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    ChangeCallBeforeSetup(*f.session);
    EXPECT_EQ(g.PlayCall, c.expected);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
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
  // Only the marks of the individual blitzers are cleared; the count keeps its value, so the two
  // need not agree after this step.
  EXPECT_EQ(g.BlitzerCount, 2);
}

TEST(ChangeCallBeforeSetup, ZoneCoverageDoublesNobodyAndPassDefenceKeysNobody) {
  SnapFixture f;
  Game& g = f.game();
  g.PlayCall = "SWEEP";
  // Two separate rules are covered at once: the zone clears the doubled receivers, and the "PASS"
  // call clears the keyed player.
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
  // The carrier named by the call becomes the passer, and a new carrier is drawn as his target.
  // Slot 5 stands in when the draw of four lands on the thrower, so he cannot throw to himself.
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
  // Audible state 2 costs the offence one of its three audibles and is credited to the quarterback
  // in slot 6.
  EXPECT_EQ(g.AudiblesLeft[1], 2);
  EXPECT_EQ(f.slots().SlotGamePassAnalysis[1][6].AudiblesCalled, 1);
  EXPECT_EQ(f.hooks.injuryPictureHides, 1);
  EXPECT_EQ(f.hooks.messagePictureHides, 1);

  // The same game runs through the step again, still on fourth down, so this run goes into the run
  // tally while the pass above went into the pass tally. With the strong side on the left, the
  // quick run goes right.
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
  // Both the call and the route must fit and the draw must be 1. Remaining is not checked here, so
  // the cases do not settle whether a call that cannot convert still draws.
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
    // Starting from 1 shows that the step clears a conversion left over from an earlier play when
    // it makes none itself.
    g.LadderConversion = 1;
    f.Roll(c.roll, 300);
    ConvertToLadder(*f.session);
    EXPECT_EQ(g.PassRoute, c.expectedRoute);
    EXPECT_EQ(g.LadderConversion, c.conversion);
    if (c.conversion == 1) {
      // The old route has to be kept, since PassRoute itself is overwritten with "LADDER".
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

  // Candidates are drawn from 60 player numbers, and each is kept when his receptions reach a
  // second draw of ten. Player 12 has none and fails even against 1; player 17 with five fails
  // against 6 and passes against 5, so equality is enough.
  f.Real(1, 17).Receptions = 5;
  g.PlayCall = "FAKEPASS-HOLDER";
  f.Rolls({{12, 60}, {1, 10}, {17, 60}, {6, 10}, {17, 60}, {5, 10}});
  SetFakeFieldGoalCarrier(*f.session);
  EXPECT_EQ(g.BallCarrier, 17);
  EXPECT_EQ(g.PlayKind, 2);
}

TEST(SetFakeFieldGoalCarrier, RosterWithoutReceptionsFallsBackToTheFirstFilledSkillSlot) {
  SnapFixture f;
  // Nobody has a reception, so every candidate is refused and the search must give up by itself.
  // Random dice supply its draws, whose number the test leaves open.
  f.session->dice = std::make_unique<RandomDice>(7);
  Game& g = f.game();
  // With slots 1 and 2 empty, the fallback has to pass over them and take the player in slot 3.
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
    // Seventy yards from the goal the runner has 30 yards of field behind him, which is the loss
    // expected below. Both draws must be 1 for the run to go the wrong way.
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
    // The first two draws bat the ball, the next two settle who catches it, and the last is the
    // scramble pitch, which is still drawn after a batted pass and misses here.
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
    // The intended target is slot 3, so the back of slot 1 is free to take the pitch. The play
    // then counts as a run, and its kind goes from 2 to 1.
    g.BallCarrier = 3;
    f.Rolls({{2, 1100}, {1, 4000}, {4, 5}, {1, 3}, {2, 3}});
    ChangeCallAtSnap(*f.session);
    EXPECT_EQ(g.PlayCall, "SCRAMBLE-PITCH");
    EXPECT_EQ(g.PlayKind, 1);
    EXPECT_EQ(g.BallCarrier, 1);
  }
}

// The wrong-way run and the batted pass draw only while their answer is open.
TEST(ChangeCallAtSnap, DrawsOnlyWhileTheAnswerIsOpen) {
  struct Case {
    std::string name;
    std::string call;
    int kind, toGoal;
    std::vector<std::pair<int32_t, int32_t>> rolls;
    std::string expected;
  };
  // The wrong-way run needs more than 60 yards to the goal: at 60 nothing is drawn, at 61 the
  // first draw is made. Short passes and screens skip the draw of ten that a long pass needs. The
  // pass cases end with the draw of 4000 for the pitch, which the runs do not make.
  const std::vector<Case> cases = {
      {"a dive inside the opponents' 40: nothing drawn", "DIVE", 1, 60, {}, "DIVE"},
      {"a trap whose first draw misses", "TRAP", 1, 61, {{2, 1000}}, "TRAP"},
      {"a dive whose second draw misses", "DIVE", 1, 61, {{1, 1000}, {2, 250}}, "DIVE"},
      {"a short pass not batted", "SHORT", 2, 60, {{2, 1100}, {2, 4000}}, "SHORT"},
      {"a screen batted on the first draw alone",
       "SCREEN",
       2,
       60,
       {{1, 1100}, {1, 5}, {2, 4000}},
       "DEFLECTQB"},
      {"a long pass whose second draw misses", "LONG", 2, 60, {{1, 1100}, {2, 10}, {2, 4000}}, "LONG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    Game& g = f.game();
    g.PlayCall = c.call;
    g.PlayKind = c.kind;
    g.YardsToGoal = c.toGoal;
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    ChangeCallAtSnap(*f.session);
    EXPECT_EQ(g.PlayCall, c.expected);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(WrongAudibleCategory, DependsOnDownTimesDistance) {
  struct Case {
    std::string name;
    int down, toGo;
    std::vector<std::pair<int32_t, int32_t>> rolls;
    int expected;
  };
  // The product of down and distance picks the range. At 10 any of eight categories can come; at
  // 30 the draw of five is raised by 3, giving 4 to 8; at 1 the draw of three is raised by 1,
  // giving 2 to 4. A first roll of 1 at the goal line opens all eight again.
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
    // The function takes only dice, down and distance, so no session or game is needed.
    ScriptedDice dice;
    for (const auto& [value, n] : c.rolls) dice.PushRoll(value, n);
    EXPECT_EQ(WrongAudibleCategory(dice, c.down, c.toGo), c.expected);
    EXPECT_EQ(dice.Remaining(), 0u);
  }
}

// The draw of the wrong audible itself: RollDice(3000) hits, nothing else is drawn.
void ScriptWrongAudible(SnapFixture& f) {
  f.Rolls({{1, 3000}});
}

TEST(CheckWrongAudible, KneelNeverChanges) {
  SnapFixture f;
  Game& g = f.game();
  g.PlayCall = "QBKNEEL";
  // A "Y" left from an earlier play must be cleared even though the kneel leaves before any draw.
  g.WrongAudible = "Y";
  EXPECT_FALSE(CheckWrongAudible(*f.session));
  EXPECT_EQ(g.PlayCall, "QBKNEEL");
  EXPECT_EQ(g.AudibleCalled, "N");
  EXPECT_EQ(g.WrongAudible, "N");
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

// RollDice(1500) only after RollDice(3000) missed, the age limit RollDice(20) + 20 only after the
// rare draw hit for a quarterback older than 20.
TEST(CheckWrongAudible, DrawsOnlyWhileTheAnswerIsOpen) {
  struct Case {
    std::string name;
    int age;
    std::vector<std::pair<int32_t, int32_t>> rolls;
  };
  // The age must be over 20 and below the limit. A quarterback of 20 is ruled out before the limit
  // is drawn; one of 24 against a roll of 4 meets a limit of exactly 24 and is kept out as well.
  const std::vector<Case> cases = {
      {"both misses", 30, {{2, 3000}, {2, 1500}}},
      {"the rare draw for a quarterback of 20", 20, {{2, 3000}, {1, 1500}}},
      {"the rare draw for one at the age limit", 24, {{2, 3000}, {1, 1500}, {4, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    Game& g = f.game();
    g.PlayCall = "DRAW";
    f.slots().SlotPlayers[1][6].Age = c.age;
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    EXPECT_FALSE(CheckWrongAudible(*f.session));
    EXPECT_EQ(g.WrongAudible, "N");
    EXPECT_EQ(g.AudibleCalled, "N");
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(CheckWrongAudible, YoungQuarterbackOnTheRareDraw) {
  SnapFixture f;
  Game& g = f.game();
  g.PlayCall = "DRAW";
  f.slots().SlotPlayers[1][6].Age = 23;
  // Rare draw hit, age 23 below 4 + 20; category 1 is the call already: nothing changes.
  f.Rolls({{2, 3000}, {1, 1500}, {4, 20}, {5, 5}, {1, 8}});
  // False means that the play is unchanged, not that the draw missed: here the audible came up but
  // chose the call already made.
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
    // The average of 19.6 named below is 1000 yards over 51, one more than his receptions.
    f.Real(1, 1).Receptions = 50;
    f.Real(1, 1).ReceivingYards = 1000;
    ScriptWrongAudible(f);
    // The order is fixed: first the category, then the draws that settle call and route, then the
    // search for a target.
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
    // The history entry has to follow the new call, or it would still describe the run that was
    // replaced.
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
  // The slots cycle from 1 to 5 and each gets the lowest possible second draw, so no try can be
  // refused by bad luck alone. Because the script holds exactly kMaxRunCarrierTries tries, the
  // Remaining check below also fixes the number of tries. The direction drawn earlier survives the
  // change to a draw by slot 6.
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
  // A back must have more carries than RollDice(25) + 25. With 40 he passes on draws up to 14,
  // whose limit is 39, and fails on 20, whose limit is 45. The same slot may be drawn again after
  // failing.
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
  // The target search makes draws that are not scripted here, so random dice take over once the
  // script is used up.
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
  // The old carrier must not stay on as target. The call still changes and the step returns true,
  // so a carrier of 0 is a result that later code can meet.
  EXPECT_EQ(g.BallCarrier, 0);
}

// The rare changes as the rules write them, every draw made every time; kept to show that drawing
// only what is read leaves the chance of every change as it was.
bool PressureChangeWithEveryDraw(Dice& d, int downDistance, int blitzers, int floor) {
  const int line = d.RollDice(5) + floor;
  const int blitz = d.RollDice(2);
  const int change = d.RollDice(5);
  return downDistance >= line && blitzers >= blitz && change == 1;
}
// A short pass is batted once in 1,100 plays and a long one once in 11,000, which is why these
// situations need a million plays: the long pass changes only about 91 times.
bool BattedWithEveryDraw(Dice& d, bool shortPass) {
  const int first = d.RollDice(1100);
  const int second = d.RollDice(10);
  return first == 1 && (shortPass || second == 1);
}
// At age 20 only the first draw counts, one in 3,000. At 23 the limit must be 24 or more, 17 of
// its 20 values, which adds nearly 17/20 of one in 1,500.
bool WrongAudibleWithEveryDraw(Dice& d, int age) {
  const bool first = d.RollDice(3000) == 1;
  const bool rare = d.RollDice(1500) == 1;
  const int limit = d.RollDice(20) + 20;
  return first || (rare && age > 20 && age < limit);
}

// Each situation runs the change through its step on seeded dice and the rules above on others;
// the share of plays changed must agree (chi-square of two samples).
TEST(CallChanges, RareChangesKeepTheChancesOfEveryDraw) {
  // The number of plays belongs to the case because the rarer the change, the more plays it takes
  // to see enough of them.
  struct Case {
    std::string name;
    int plays;
    std::function<void(Game&, TeamSlots&)> set;  // the play, before every run of the step
    std::function<bool(Session&)> step;          // the step; true when it changed the play
    std::function<bool(Dice&)> reference;        // the same with every draw
  };
  // The inner functions capture by value because they are stored in the Case and run after this
  // call has returned, when its parameters are gone.
  auto pressure = [](int down, int toGo, int blitzers) {
    return Case{"draw against pressure, " + std::to_string(down) + " x " + std::to_string(toGo) + ", " +
                    std::to_string(blitzers) + " blitzing",
                100'000,
                [=](Game& g, TeamSlots&) {
                  g.Down = down, g.YardsToGo = toGo, g.BlitzerCount = blitzers;
                  g.PlayCall = "TRAP";
                },
                [](Session& s) {
                  ChangeCallBeforeSetup(s);
                  return s.game.PlayCall == "DRAW";
                },
                [=](Dice& d) { return PressureChangeWithEveryDraw(d, down * toGo, blitzers, 21); }};
  };
  auto batted = [](const char* call, bool shortPass) {
    return Case{std::string("batted ") + call, 1'000'000,
                [=](Game& g, TeamSlots&) {
                  // Every field the step may alter is set again before each play. A "Y" left in
                  // PassDeflected, for example, could make the next pass count as batted too.
                  g.PlayCall = call, g.PlayKind = 2, g.PassDeflected = "N", g.BallCarrier = 1;
                },
                [](Session& s) {
                  ChangeCallAtSnap(s);
                  return s.game.PassDeflected == "Y";
                },
                [=](Dice& d) { return BattedWithEveryDraw(d, shortPass); }};
  };
  auto audible = [](int age) {
    return Case{"wrong audible, quarterback of " + std::to_string(age), 1'500'000,
                [=](Game& g, TeamSlots& slots) {
                  slots.SlotPlayers[1][6].Age = age;
                  // The step returns false when the category drawn gives the call already made, so
                  // the starting call affects the share counted as changed.
                  g.PlayCall = "QBSNEAK", g.PlayKind = 1, g.AudibleCalled = "N", g.BallCarrier = 6;
                },
                [](Session& s) { return CheckWrongAudible(s); },
                [=](Dice& d) { return WrongAudibleWithEveryDraw(d, age); }};
  };
  const std::vector<Case> cases = {
      pressure(3, 8, 1),     pressure(2, 11, 1), pressure(3, 9, 2), batted("SHORT", true),
      batted("LONG", false), audible(23),        audible(20),
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    f.Real(1, 1).Receptions = 50;  // the wrong audible's searches end at once
    f.Real(1, 1).ReceivingYards = 1000;
    f.Real(1, 2).RushAttempts = 40;
    // The step and the reference use different seeds so that the two samples are independent, as
    // the comparison assumes. Fixed seeds make the result repeat from run to run.
    f.session->dice = std::make_unique<RandomDice>(4101);
    RandomDice reference(4102);
    // Index 0 counts the plays of the real step and index 1 those of the reference.
    std::map<std::string, int> changed[2];
    for (int i = 0; i < c.plays; ++i) {
      c.set(f.game(), f.slots());
      ++changed[0][c.step(*f.session) ? "changed" : "kept"];
      ++changed[1][c.reference(reference) ? "changed" : "kept"];
    }
    const ChiSquare chi = CompareSamples(changed[0], changed[1]);
    EXPECT_LE(chi.value, chi.limit);
    // Two samples without any change would agree perfectly, so the step must also have changed at
    // least one play.
    EXPECT_GT(changed[0]["changed"], 0);
  }
}

}  // namespace
}  // namespace huddle::test
