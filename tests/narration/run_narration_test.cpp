#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narration/narration_fixture.h"
#include "narration/play_description.h"

namespace huddle {
namespace {

using test::NarrationFixture;
using Lines = std::vector<std::string>;

// The runner's opening draws of a dive: the first hand-off form, the dive's own line (slot 164)
// kept apart from it.
void DiveOpening(NarrationFixture& f) {
  f.Rolls({{1, 10}, {3, 10}, {2, 2}});
}

// The lead blocker of a dive: slot 8 considered, and the draws that name nobody.
void NoLeadBlocker(NarrationFixture& f) {
  f.Rolls({{1, 3}, {5, 5}, {2, 3}, {3, 3}, {2, 2}, {3, 3}, {3, 3}});
}

// Step 5 is not skipped; no style, plain run sound, no keyed runner, no broken tackle.
void RunNotSkipped(NarrationFixture& f) {
  f.Rolls({{2, 2}, {4, 4}, {2, 2}, {3, 3}, {2, 5}, {3, 3}, {2, 2}, {5, 5}, {2, 7}, {300, 300}});
}

TEST(DescribeRun, ALossOfThreeEndsOnTheTackleLine) {
  NarrationFixture f;
  f.game().YardsGained = -3;
  DiveOpening(f);
  NoLeadBlocker(f);
  RunNotSkipped(f);
  f.Rolls({{2, 3}, {2, 10}, {2, 3}});  // no "no where to go", slot 1 + tackler, no remark
  DescribeRun(*f.session);
  EXPECT_EQ(f.Lines(), (Lines{"R6 gives to R1", f.Phrase(164), "tackled by Def5!"}));
  EXPECT_EQ(f.game().LineSound[2], 2) << "the run's sound on the line before the tackle";
  EXPECT_EQ(f.dice->Remaining(), 0u) << "the tackle routine is not reached";
}

TEST(DescribeRun, ShortPlayByPlayEndsAfterTheLeadBlocker) {
  NarrationFixture f;
  f.session->setup.ProgramSetup.ShortPlayByPlay = 1;
  f.game().YardsGained = 5;
  f.slots().SlotPlayers[1][8].BasePassBlock = 9;
  DiveOpening(f);
  f.Rolls({{1, 3}, {1, 5}, {1, 3}, {1, 3}, {2, 2}, {3, 3}, {3, 3}, {2, 10}});
  DescribeRun(*f.session);
  EXPECT_EQ(f.Lines(), (Lines{"R6 gives to R1", f.Phrase(164), "behind R8"}));
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

TEST(DescribeRun, KneelAndSneakGoStraightToTheTackle) {
  {
    NarrationFixture f;
    f.game().PlayCall = "QBKNEEL";
    f.Rolls({{2, 3}, {2, 2}});
    DescribeRun(*f.session);
    EXPECT_EQ(f.Lines(), (Lines{"R6 kneels down"})) << "no tackle line on a kneel-down";
    f.Rolls({{5, 10}, {30, 30}, {10, 10}, {3, 3}, {5, 10}});
    DescribePlayResult(*f.session);
    EXPECT_EQ(f.Lines(), (Lines{"R6 kneels down", "no gain"}));
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
  {
    NarrationFixture f;
    f.game().PlayCall = "QBSNEAK";
    f.game().YardsGained = 1;
    f.Roll(6, 10);
    f.Rolls({{2, 50}, {2, 10}, {20, 20}, {2, 300}, {1, 30}, {1, 20}, {2, 3}});
    DescribeRun(*f.session);
    EXPECT_EQ(f.Lines(), (Lines{"R6 on the sneak", "tackled by Def5 at the 41"}));
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(DescribeRun, AQuickPitchFumbledEndsAfterTheToss) {
  NarrationFixture f;
  f.game().PlayCall = "QUICK";
  f.game().PitchFumbled = "Y";
  f.game().YardsGained = 4;
  f.Roll(2, 10);
  DescribeRun(*f.session);
  EXPECT_EQ(f.Lines(), (Lines{"quick pitch to R1"}));
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

// A 60-yard touchdown from the offence's 40: the yard lines passed, the breakaway remark at the
// 30 before the gone remark at the 20, and the spots of 25, 35, ... left out of a long run.
TEST(DescribeRun, ALongTouchdownRunNamesTheYardLines) {
  NarrationFixture f;
  Game& g = f.game();
  g.PlayCall = "STRETCH";
  g.RunDirection = "R";
  g.YardsToGoal = 60;
  g.YardsGained = 60;
  g.Touchdown = "Y";
  f.Roll(1, 10);  // hand-off
  RunNotSkipped(f);
  f.Rolls({{1, 5}, {5, 5}, {1, 3}, {3, 3}, {1, 3}, {20, 20}});  // a gain; no corner line; in the clear
  f.Rolls({{1, 3}, {1, 10}, {1, 15}, {2, 3}});                  // S = 55; V = 55 - 25 = 30
  f.Rolls({{1, 15}, {1, 10}, {1, 2}, {10, 10}, {1, 3}, {10, 10}, {1, 4}});  // W = 20
  f.Rolls({{3, 13}, {3, 3}, {8, 10}});                                      // 50, within 10 of the line
  f.Rolls({{3, 13}, {3, 3}});                                               // 40
  f.Rolls({{2, 10}, {6, 10}, {2, 50}, {3, 13}, {3, 3}});                    // 30: "could go"
  f.Rolls({{1, 10}, {3, 13}, {3, 3}});                                      // 20: "he's gone!"
  for (int spot : {15, 10, 5}) {
    (void)spot;
    f.Rolls({{3, 13}, {3, 3}});
  }
  DescribeRun(*f.session);
  EXPECT_EQ(f.Lines(), (Lines{"R6 gives to R1", "running right", f.Phrase(10), "to the 50", "the 40",
                              "could go", "30", "he's gone!", "20", "15", "10", "5"}));
  EXPECT_EQ(g.RunnerInTheClear, "Y");
  EXPECT_EQ(f.dice->Remaining(), 0u) << "no tackle after a touchdown";
}

TEST(DescribeRun, HandOffLinesOverThirtyThreeCharactersAreDrawnAgain) {
  NarrationFixture f;
  f.slots().SlotShortNames[1][1] = "Averyveryverylongnames";
  f.Rolls({{1, 10}, {4, 10}});          // "R6 gives to ..." is 33+; the redraw gives the plain form
  f.Rolls({{3, 10}, {1, 2}, {3, 10}});  // the dive line replaced with the hand-off: "dive with"
  f.session->setup.ProgramSetup.ShortPlayByPlay = 1;
  NoLeadBlocker(f);
  DescribeRun(*f.session);
  EXPECT_EQ(f.Lines(), (Lines{"dive with Averyveryverylongnames"}));
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

}  // namespace
}  // namespace huddle
