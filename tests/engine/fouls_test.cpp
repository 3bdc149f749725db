/*
 * Plays single fouls through OffensivePenalty and DefensivePenalty with scripted rolls and checks
 * who is charged, for how many yards, and whether the foul is enforced. Each test sets up the play
 * in the fixture's game, queues the rolls in the order the foul code takes them, and calls
 * Offensive or Defensive. Those wrappers also fail when a queued roll is left over, so the tests
 * pin down the number of draws as well as the result. The decision comes from a preset
 * DecisionCode, a window answer, the computer coach, or a rule that settles the matter without
 * asking.
 */
#include "engine/fouls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "penalty_fixture.h"

namespace huddle {
namespace {

using test::PenaltyFixture;

// The candidates CheckPenalty would have drawn, named after their slots.
void SetCandidates(Game& g) {
  // Each candidate has a different number and name, so the charged player shows which slot was
  // used. Defenders are numbered 20 above their names, as in 21 for Def1 and 30 for Def10. The
  // trailing blank in Off2 is deliberate data: it reappears in the expected penalty text.
  g.FoulLineman = 9;
  g.FoulLinemanName = "Off9";
  g.FoulBack = 2;
  g.FoulBackName = "Off2 ";
  g.FoulDefLineman = 21;
  g.FoulDefLinemanName = "Def1";
  g.FoulLinebacker = 25;
  g.FoulLinebackerName = "Def5";
  g.FoulDefBack = 29;
  g.FoulDefBackName = "Def9";
  g.FoulCoverMan = 30;
  g.CoverDefenderName = "Def10";
  g.PlayDefender = 26;
  g.FoulTacklerName = "Def6";
  g.QuarterbackName = "Off6";
  g.BallCarrier = 3;
  g.BallCarrierName = "Off3";
  g.PenaltyPlayerName = "Team";
  g.PenaltyChoiceSide = 2;
  g.PenalizedSide = 1;
}

// A game between two human coaches in quick play: no window, no computer decision.
struct FoulFixture : PenaltyFixture {
  FoulFixture() {
    SetCandidates(game);
    // Index 0 is unused and sides 1 and 2 are both human. Tests that need a computer coach or a
    // window change these settings after construction.
    game.SideController = {"", "H", "H"};
    game.QuickPlayMode = "Y";
  }
  void Offensive() {
    PenaltyContext c = Context();
    OffensivePenalty(c);
    // A leftover roll means the code skipped a draw the test expected, even if the penalty itself
    // came out right.
    EXPECT_EQ(dice.Remaining(), 0u) << "unused draws";
  }
  void Defensive() {
    PenaltyContext c = Context();
    DefensivePenalty(c);
    EXPECT_EQ(dice.Remaining(), 0u) << "unused draws";
  }
  // Holding on a run, charged to the lineman, and a human defence that accepts.
  void RunHolding() {
    // The rolls join the end of the queue, so this must be called before any later rolls of the
    // same play are scripted. It also presets acceptance; a test that wants the decision left to
    // the rules or the computer has to clear DecisionCode afterwards.
    Roll(50, 100);  // holding
    Roll(5, 10);    // stays with the lineman
    game.DecisionCode = "A";
  }
};

TEST(OffensivePenalty, HalfTheDistanceToTheOwnGoal) {
  struct Case {
    const char* name;
    int32_t toGoal, d, yards;
  };
  // At the own 8 holding costs 4 instead of 10. Half of 25 is 12.5 and comes out as 13, half of 5
  // comes out as 3, and at the own 1 nothing is walked off. Yards against the offence are negative
  // in PenaltyYards and DriveYards but positive in the side's total.
  for (const Case& k : std::vector<Case>{{"holding at midfield", 50, 50, -10},
                                         {"holding at the own 8", 92, 50, -4},
                                         {"holding at the own 1", 99, 50, 0},
                                         {"personal foul at the own 25", 75, 15, -13},
                                         {"offside at the own 5", 95, 10, -3},
                                         {"offside at the own 10", 90, 10, -5}}) {
    FoulFixture f;
    f.game.YardsToGoal = k.toGoal;
    f.Roll(k.d, 100);
    // Only the holding cases, rolled as 50, draw again to settle who held. The personal foul at 15
    // and the offside at 10 take no second roll, and queuing one would trip the leftover check.
    if (k.d >= 17) f.Roll(5, 10);
    f.game.DecisionCode = "A";
    f.Offensive();
    EXPECT_EQ(f.game.PenaltyYards, k.yards) << k.name;
    EXPECT_EQ(f.game.PenaltyYardsTotal[1], -k.yards) << k.name;
    EXPECT_EQ(f.game.DriveYards, k.yards) << k.name;
  }
}

TEST(OffensivePenalty, FoulTableNamesAndCharges) {
  struct Case {
    const char* name;
    int32_t playKind, d;
    std::vector<std::pair<int32_t, int32_t>> more;  // further rolls (value, n)
    const char* text;
    int32_t player, yards;
  };
  // The roll d out of 100 selects the foul and the further rolls refine it. For holding, a 1 out
  // of 10 moves the charge from the lineman to the man picked out of 5. Picking 4 charges Off4,
  // but picking 3 hits the ball carrier, so the charge returns to lineman 9. A team foul is
  // charged to player 0.
  for (const Case& k : std::vector<Case>{
           {"tripping on the back", 1, 1, {{1, 10}}, "Offense Tripping - Off2 ", 2, -10},
           {"illegal formation", 1, 2, {{2, 3}}, "Offense Illegal Formation - Off9", 9, -5},
           {"illegal motion on a kick is offside",
            3,
            5,
            {{5, 5}, {31, 100}},
            "Offense Offside - Off9",
            9,
            -5},
           {"twelve men", 1, 13, {{2, 100}}, "Offense 12 Men On Field - Team", 0, -5},
           {"fourteen men", 1, 14, {{1, 100}, {1, 1000}}, "Offense 14 Men On Field! - Team", 0, -15 + 10},
           {"holding by a receiver", 1, 40, {{1, 10}, {4, 5}}, "Offense Holding - Off4 ", 4, -10},
           {"holding never on the ball carrier", 1, 40, {{1, 10}, {3, 5}}, "Offense Holding - Off9", 9, -10},
           {"punt: ineligible downfield",
            3,
            40,
            {{5, 10}, {30, 100}},
            "Offense Ineligble Downfield - Off9",
            9,
            -5},
       }) {
    FoulFixture f;
    f.game.PlayKind = k.playKind;
    f.Roll(k.d, 100);
    for (auto [value, n] : k.more) f.Roll(value, n);
    f.game.DecisionCode = "A";
    f.Offensive();
    EXPECT_EQ(f.game.PenaltyText, k.text) << k.name;
    EXPECT_EQ(f.game.PenalizedPlayer, k.player) << k.name;
    EXPECT_EQ(f.game.PenaltyYards, k.yards) << k.name;
  }
}

TEST(OffensivePenalty, InterferenceOnADeflectedPassIsHolding) {
  // The interference roll is still taken when the pass was deflected, but the foul remains the
  // holding drawn earlier. The two years lie on either side of 1974, when holding drops from 15
  // yards to 10.
  for (int32_t year : {2006, 1970}) {
    FoulFixture f;
    f.rules.RulesYear = static_cast<int16_t>(year);
    f.game.PlayKind = 2;
    f.game.PassResult = "C";
    f.game.PassDeflected = "Y";
    f.RunHolding();
    f.Roll(2, 100);   // the passer over the line: drawn though he did not scramble
    f.Roll(2, 50);    // no ineligible man
    f.Roll(10, 100);  // interference on the completion
    f.Offensive();
    EXPECT_EQ(f.game.PenaltyName, "Offense Holding") << year;
    EXPECT_EQ(f.game.PenalizedPlayer, 9) << year;
    EXPECT_EQ(f.game.PenaltyYards, year < 1974 ? -15 : -10) << year;
    EXPECT_EQ(f.game.PenaltyAutoAccept, "N") << year;
  }
}

TEST(OffensivePenalty, IntentionalGroundingCostsTheDown) {
  FoulFixture f;
  f.game.PlayKind = 2;
  f.game.PassResult = "X";
  f.play.Passer = 6;
  // The holding rolls come first because the table is drawn on every play; the later grounding
  // roll then replaces that foul and its player.
  f.RunHolding();
  // Clearing the decision shows that grounding is accepted by rule: the code ends as A though no
  // coach answered.
  f.game.DecisionCode = "";
  f.Roll(2, 100);
  f.Roll(2, 50);
  f.Roll(7, 100);  // grounding
  f.Offensive();
  EXPECT_EQ(f.game.PenaltyText, "Offense Intentional Grounding - Off6");
  EXPECT_EQ(f.game.PenalizedPlayer, 6);
  EXPECT_EQ(f.game.PenaltyLossOfDown, "Y");
  EXPECT_EQ(f.game.PenaltyEnforced, "Y");
  EXPECT_EQ(f.game.PlayStands, "Y");  // the incompletion counts as the lost down
  EXPECT_EQ(f.game.DecisionCode, "A");
}

TEST(OffensivePenalty, GroundingOnlyByTheQuarterbackOnAnUntouchedPass) {
  FoulFixture f;
  f.game.PlayKind = 2;
  f.game.PassResult = "X";
  f.play.Passer = 6;
  // The rolls match the grounding test above, so the dropped pass alone is what keeps the foul as
  // holding.
  f.game.PassDropped = "Y";
  f.RunHolding();
  f.Roll(2, 100);
  f.Roll(2, 50);
  f.Roll(7, 100);
  f.Offensive();
  EXPECT_EQ(f.game.PenaltyName, "Offense Holding");
}

TEST(OffensivePenalty, ScoreAndTurnoverRules) {
  struct Case {
    const char* name;
    const char* touchdown;
    const char* fumble;
    const char* passResult;
    const char* enforced;
    const char* touchdownAfter;
    int32_t yards;
  };
  // With holding on the offence, its own touchdown is wiped out and the yards are walked off. If
  // the defence already has the ball, through an interception or a fumble, the foul is declined,
  // the yards become 0 and the side's penalty count does not move.
  for (const Case& k : std::vector<Case>{
           {"offence touchdown is cancelled", "Y", "N", "C", "Y", "N", -10},
           {"interception is declined", "N", "N", "I", "N", "N", 0},
           {"defence recovered a fumble: declined", "N", "D", "", "N", "N", 0},
       }) {
    FoulFixture f;
    f.game.Touchdown = k.touchdown;
    f.game.FumbleOutcome = k.fumble;
    f.game.PassResult = k.passResult;
    f.game.YardsGained = 30;
    f.RunHolding();
    // With no decision preset, the outcome can only come from the score and turnover rules.
    f.game.DecisionCode = "";
    f.Offensive();
    EXPECT_EQ(f.game.PenaltyEnforced, k.enforced) << k.name;
    EXPECT_EQ(f.game.Touchdown, k.touchdownAfter) << k.name;
    EXPECT_EQ(f.game.PenaltyYards, k.yards) << k.name;
    EXPECT_EQ(f.game.PenaltyCount[1], std::string(k.enforced) == "Y" ? 1 : 0) << k.name;
  }
}

TEST(OffensivePenalty, AutomaticAcceptanceOverridesTheWindow) {
  FoulFixture f;
  f.game.QuickPlayMode = "N";
  f.game.Touchdown = "Y";
  f.game.YardsGained = 20;
  f.RunHolding();
  // The window still opens once and the answer is to decline, but the cancelled touchdown forces
  // acceptance over it. The 20 yards gained go with the score.
  f.hooks.answers = {"D"};
  f.Offensive();
  EXPECT_EQ(f.hooks.windows.size(), 1u);
  EXPECT_EQ(f.game.DecisionCode, "A");
  EXPECT_EQ(f.game.PenaltyEnforced, "Y");
  EXPECT_EQ(f.game.Touchdown, "N");
  EXPECT_EQ(f.game.YardsGained, 0);
}

TEST(OffensivePenalty, HumanDefenceWithoutAWindowChangesNothing) {
  FoulFixture f;
  f.game.YardsGained = 6;
  f.RunHolding();
  f.game.DecisionCode = "";
  f.Offensive();
  EXPECT_EQ(f.game.PenaltyEnforced, "N");
  EXPECT_EQ(f.game.YardsGained, 6);
  // The yards of the foul stay filled in although nothing was enforced, so PenaltyYards alone does
  // not tell whether a penalty was applied. PenaltyEnforced does.
  EXPECT_EQ(f.game.PenaltyYards, -10);
  EXPECT_EQ(f.game.PenaltyCount[1], 0);
}

TEST(OffensivePenalty, ComputerDefenceDecides) {
  struct Case {
    const char* name;
    int32_t down, gained, toGoal;
    const char* decision;
    const char* enforced;
  };
  // The defence gives up the yards when the play itself hurt the offence more. A gain of 5 on
  // third down is declined at the 50, because it leaves fourth down, but accepted at the 30, where
  // a field goal could follow.
  for (const Case& k : std::vector<Case>{
           {"loss of 3: declined", 1, -3, 50, "D", "N"},
           {"first down, short gain: accepted", 1, 5, 50, "A", "Y"},
           {"third down short of the line: declined", 3, 5, 50, "D", "N"},
           {"third down short, but inside field-goal range: accepted", 3, 5, 30, "A", "Y"},
           {"fourth down short: declined", 4, 5, 30, "D", "N"},
           {"third down past the line: accepted", 3, 12, 50, "A", "Y"},
       }) {
    FoulFixture f;
    f.game.SideController[2] = "C";
    f.game.Down = k.down;
    f.game.YardsGained = k.gained;
    f.game.YardsToGoal = k.toGoal;
    // The computer judges field-goal range by the offence's kicker, so he needs a slot and a long
    // kick on record. With a long of 55 the 30 is in range and the 50 is not.
    f.slots.lineups.FieldGoalKicker[1] = 12;
    f.slots.SlotStats[kRealStats][1][12].FieldGoalLong = 55;
    f.RunHolding();
    f.game.DecisionCode = "";
    f.Offensive();
    EXPECT_EQ(f.game.DecisionCode, k.decision) << k.name;
    EXPECT_EQ(f.game.PenaltyEnforced, k.enforced) << k.name;
  }
}

TEST(OffensivePenalty, OffsettingFoulsReplayTheDown) {
  FoulFixture f;
  f.game.OffsettingPenalties = "Y";
  f.game.YardsGained = 8;
  f.RunHolding();
  f.game.DecisionCode = "";
  f.Offensive();
  EXPECT_EQ(f.game.PenaltyText, "Offsetting Penalties");
  EXPECT_EQ(f.game.PenaltyYards, 0);
  // Offsetting fouls count as enforced with 0 yards: the play is wiped out and its gain of 8
  // returns to 0. The foul is added to the side's count while its yardage total stays the same.
  EXPECT_EQ(f.game.PenaltyEnforced, "Y");
  EXPECT_EQ(f.game.PlayStands, "N");
  EXPECT_EQ(f.game.YardsGained, 0);
  EXPECT_EQ(f.game.PenaltyCount[1], 1);
  EXPECT_EQ(f.game.PenaltyYardsTotal[1], 0);
}

// ---- Defensive fouls ------------------------------------------------------------------------

TEST(DefensivePenalty, HalfTheDistanceToTheDefencesGoal) {
  struct Case {
    const char* name;
    int32_t toGoal, yards;
  };
  // Fouls by the defence give positive yards. The full 15 apply at the 40, half of 7 comes out as
  // 4, and at the 1 there is nothing left to walk off.
  for (const Case& k :
       std::vector<Case>{{"roughing the kicker at the 40", 40, 15}, {"at the 7", 7, 4}, {"at the 1", 1, 0}}) {
    FoulFixture f;
    f.game.PlayKind = 3;
    f.game.PuntReturnCall = "BLOCK";
    f.game.YardsToGoal = k.toGoal;
    f.Roll(1, 10);    // first draw: the front
    f.Roll(1, 10);    // the block attempt draws the flag
    f.Roll(2, 50);    //   and the one in fifty is drawn too
    f.Roll(10, 100);  // roughing
    f.game.DecisionCode = "A";
    f.Defensive();
    EXPECT_EQ(f.game.PenaltyText, "Defense Roughing Kicker - Def1") << k.name;
    EXPECT_EQ(f.game.PenaltyYards, k.yards) << k.name;
    EXPECT_EQ(f.game.PenaltyAutoFirstDown, "Y") << k.name;
    EXPECT_EQ(f.game.PenaltyEnforced, "Y") << k.name;
  }
}

TEST(DefensivePenalty, AddedToPlayHalvesFromTheEndOfTheRun) {
  FoulFixture f;
  f.game.YardsToGoal = 30;
  // The distance is measured from the end of the run: 30 - 22 leaves 8, and half of that is 4.
  // Since the foul is added to the play, the gain of 22 stands and the penalty is accepted
  // automatically.
  f.game.YardsGained = 22;  // ends at the 8
  f.Roll(1, 10);
  f.Roll(20, 100);  // personal foul, added to play
  f.Roll(2, 100);   // no run holding
  f.Defensive();
  EXPECT_EQ(f.game.PenaltyYards, 4);
  EXPECT_EQ(f.game.PenaltyAutoAccept, "Y");
  EXPECT_EQ(f.game.PlayStands, "Y");
  EXPECT_EQ(f.game.YardsGained, 22);
  EXPECT_EQ(f.game.PenaltyEnforced, "Y");
}

TEST(DefensivePenalty, PassInterferenceYards) {
  struct Case {
    const char* name;
    const char* call;
    const char* league;
    const char* passResult;
    int32_t depth, toGoal, roll, rollOf, yards;
  };
  // The size of the yardage die depends on the call: 25 for a bomb, 5 for a screen, 10 for a dive.
  // A 20 on the bomb gives 55 yards, cut to 29 when the goal is 30 away. College rules give 15, or
  // the depth of the catch when that is 22, yet the roll is drawn all the same.
  for (const Case& k : std::vector<Case>{
           {"bomb", "BOMB", "P", "X", 0, 80, 20, 25, 55},
           {"bomb near the goal", "BOMB", "P", "X", 0, 30, 20, 25, 29},
           {"college", "BOMB", "C", "X", 0, 80, 20, 25, 15},
           {"college, caught at depth", "BOMB", "C", "C", 22, 80, 20, 25, 22},
           {"screen at least 5", "SCREEN", "P", "X", 0, 80, 2, 5, 5},
           {"as long as the field: one yard", "DIVE", "P", "X", 0, 20, 10, 10, 1},
       }) {
    FoulFixture f;
    f.game.PlayKind = 2;
    f.game.PlayCall = k.call;
    f.rules.LeagueKind = k.league;
    f.game.PassResult = k.passResult;
    f.game.PassDepth = k.depth;
    f.game.PassDefended = 1;
    f.game.YardsToGoal = k.toGoal;
    f.Roll(1, 10);
    f.Roll(50, 100);  // offside stands
    f.Roll(2, 15);    // not roughing the passer
    f.Roll(10, 10);   // the cover man
    f.Roll(1, 100);   // interference
    f.Roll(k.roll, k.rollOf);
    f.game.DecisionCode = "A";
    f.Defensive();
    EXPECT_EQ(f.game.PenaltyText, "Defense Pass Interference - Def10") << k.name;
    EXPECT_EQ(f.game.PenaltyYards, k.yards) << k.name;
    // Whatever the call, the ball may be placed no closer than the 1.
    EXPECT_LE(f.game.PenaltyYards, k.toGoal - 1) << k.name;
  }
}

TEST(DefensivePenalty, GrabbingFacemaskEndsIn2008) {
  // Both years get identical rolls. In 2008 the roll for the lesser foul is still used up but no
  // longer changes anything, so the call is the 15-yard one.
  for (int32_t year : {2007, 2008}) {
    FoulFixture f;
    f.rules.RulesYear = static_cast<int16_t>(year);
    f.Roll(1, 10);
    f.Roll(15, 100);  // facemask
    f.Roll(1, 10);    // the lesser one, where it is still called
    f.Roll(2, 100);
    f.game.DecisionCode = "A";
    f.Defensive();
    EXPECT_EQ(f.game.PenaltyText,
              year < 2008 ? "Defense Grabbing Facemask - Def6" : "Defense Twisting Facemask - Def6");
    EXPECT_EQ(f.game.PenalizedPlayer, 26);
    EXPECT_EQ(f.game.PenaltyYards, year < 2008 ? 5 : 15);
  }
}

TEST(DefensivePenalty, FoulsOfTheFirstDrawNameTheChargedPlayer) {
  struct Case {
    int32_t first;
    const char* text;
    int32_t player;
  };
  // The opening roll out of 10 chooses which candidate would be charged: 4 gives the lineman, 5
  // the linebacker and 8 the defensive back. The 50 that follows leaves the offside call as it is.
  for (const Case& k : std::vector<Case>{{4, "Defense Offside - Def1", 21},
                                         {5, "Defense Offside - Def5", 25},
                                         {8, "Defense Offside - Def9", 29}}) {
    FoulFixture f;
    f.Roll(k.first, 10);
    f.Roll(50, 100);
    f.Roll(2, 100);
    f.game.DecisionCode = "A";
    f.Defensive();
    EXPECT_EQ(f.game.PenaltyText, k.text);
    EXPECT_EQ(f.game.PenalizedPlayer, k.player);
  }
}

TEST(DefensivePenalty, ScoreAndTurnoverRules) {
  struct Case {
    const char* name;
    const char* touchdown;
    const char* fumble;
    const char* enforced;
    int32_t gainedAfter;
    const char* fumbleAfter;
  };
  // The offence keeps a touchdown rather than the yards, even one scored after recovering its own
  // fumble. When the defence recovered, acceptance undoes the play: the gain goes from 30 to 0 and
  // the fumble outcome returns to N.
  for (const Case& k : std::vector<Case>{
           {"offence touchdown: declined", "Y", "N", "N", 30, "N"},
           {"offence kept its fumble and scored: declined", "Y", "O", "N", 30, "O"},
           {"defence recovered a fumble: accepted", "N", "D", "Y", 0, "N"},
       }) {
    FoulFixture f;
    f.game.YardsGained = 30;
    f.game.Touchdown = k.touchdown;
    f.game.FumbleOutcome = k.fumble;
    f.Roll(1, 10);
    f.Roll(50, 100);
    f.Roll(2, 100);
    f.Defensive();
    EXPECT_EQ(f.game.PenaltyEnforced, k.enforced) << k.name;
    EXPECT_EQ(f.game.YardsGained, k.gainedAfter) << k.name;
    EXPECT_EQ(f.game.FumbleOutcome, k.fumbleAfter) << k.name;
  }
}

TEST(DefensivePenalty, ComputerOffenceWeighsAFieldGoalAgainstTheScore) {
  struct Case {
    const char* name;
    int32_t offenseScore, defenseScore;
    const char* decision;
  };
  // The offence is side 1 and has just made the kick. Three points put it ahead from 7-7 and level
  // it at 10 from 7-10, so it declines; at 14-7 it takes the first down instead.
  for (const Case& k : std::vector<Case>{{"tied: keep the points", 7, 7, "D"},
                                         {"ahead: take the first down", 14, 7, "A"},
                                         {"behind by 3: keep the points", 7, 10, "D"}}) {
    FoulFixture f;
    f.game.SideController[1] = "C";
    f.game.PlayKind = 4;
    f.game.FieldGoalOutcome = "G";
    f.game.YardsToGoal = 20;
    f.game.Score = {0, k.offenseScore, k.defenseScore};
    f.Roll(1, 10);
    f.Roll(2, 100);  // a foul on the kicker
    f.Roll(1, 10);   // roughing
    f.Defensive();
    EXPECT_EQ(f.game.DecisionCode, k.decision) << k.name;
    EXPECT_EQ(f.game.PenaltyEnforced, std::string(k.decision) == "A" ? "Y" : "N") << k.name;
    EXPECT_EQ(f.game.GameClock, 2400) << "the game clock is the situation's, not the decision's";
  }
}

// A condition decided by its first part still makes the draws named after it: the passer over
// the line is drawn on every pass, scramble or not; the punt-block flag draws its one in fifty
// whether or not the block was called; a field goal's foul draw is made whatever the kick did.
TEST(OffensivePenalty, EveryDrawOfAConditionIsMade) {
  for (const char* scrambled : {"N", "Y"}) {
    FoulFixture f;
    f.game.PlayKind = 2;
    f.game.PassResult = "K";  // a sack: never over the line
    f.play.QBScrambled = scrambled;
    f.RunHolding();
    // A 1 would put the passer over the line on a thrown ball, but on a sack it is drawn and
    // ignored. No third roll is queued, since the interference and grounding rolls belong to a
    // completed and an incomplete pass.
    f.Roll(1, 100);  // over the line, had he thrown
    f.Roll(2, 50);
    f.Offensive();
    EXPECT_EQ(f.game.PenaltyName, "Offense Holding") << scrambled;
  }
}

TEST(DefensivePenalty, EveryDrawOfAConditionIsMade) {
  struct Case {
    const char* name;
    const char* returnCall;
    int32_t rush;
  };
  for (const Case& k : std::vector<Case>{{"block called, rush fails", "BLOCK", 9},
                                         {"no block called", "RETURN", 1},
                                         {"block called and on", "BLOCK", 1}}) {
    FoulFixture f;
    f.game.PlayKind = 3;
    f.game.PuntReturnCall = k.returnCall;
    f.game.YardsToGoal = 40;
    f.Roll(1, 10);  // the front
    f.Roll(k.rush, 10);
    f.Roll(2, 50);  // drawn even when the block already decided
    // Roughing needs both the block call and a successful rush roll, here 1 against a failing 9.
    // Only then is the further roll out of 100 taken, so it is queued in that case alone;
    // otherwise it would be left over.
    const bool roughing = std::string(k.returnCall) == "BLOCK" && k.rush < 9;
    if (roughing) f.Roll(10, 100);
    f.game.DecisionCode = "A";
    f.Defensive();
    EXPECT_EQ(f.game.PenaltyName == "Defense Roughing Kicker", roughing) << k.name;
  }
}
}  // namespace
}  // namespace huddle
