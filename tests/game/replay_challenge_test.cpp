// The replay challenge's rules: the question, the outcome draw, the overturn table, the
// counters, and the host's messages.

#include "game/replay_challenge.h"

#include <gtest/gtest.h>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/challenge.h"

namespace huddle {
namespace {

// Puts side 1 on offence as the human challenger, second and 5 at the 30, with two challenges and
// three timeouts a side. Tests change only the fields they are about, so a different default here
// shifts the expected numbers in several of them.
struct ChallengeFixture : ::testing::Test {
  Session s;
  // An alias into the session, so what a test writes here is what the functions taking the session
  // read.
  Game& g = s.game;
  // Borrowed: the session owns the dice, so this stays valid only while s.dice is not replaced.
  ScriptedDice* dice = nullptr;

  void SetUp() override {
    auto scripted = std::make_unique<ScriptedDice>();
    // The raw pointer has to be taken before the move, because the unique_ptr is null afterwards.
    dice = scripted.get();
    s.dice = std::move(scripted);
    s.slots.SlotTeams[1].City = FixedText("Avalon", 20);
    s.slots.SlotTeams[2].City = FixedText("Brookfield", 20);
    // Sides are numbered 1 and 2 and index 0 is a filler, here as in the counters below.
    g.SideController = {"", "H", "C"};
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.ChallengingSide = 1;
    g.ChallengeChance = 40;
    g.BoothReview = "N";
    g.ChallengesLeft = {0, 2, 2};
    g.TimeoutsLeft = {0, 3, 3};
    g.Down = 2;
    // The overturn table leans on these two numbers: a gain of 5 makes the first down and a gain
    // of 30 scores.
    g.YardsToGo = 5;
    g.YardsToGoal = 30;
    g.BallCarrierName = "Ortiz";
  }

  // Returns a reference to the live counter rather than a copy, so a call made after a ruling sees
  // the new tally. The tests read its kGameElement entry.
  TallyPair<uint8_t>& Used(int side) {
    return s.slots.SlotTeamMisc[static_cast<size_t>(side)].ChallengesUsed;
  }
  TallyPair<uint8_t>& Won(int side) { return s.slots.SlotTeamMisc[static_cast<size_t>(side)].ChallengesWon; }
};

TEST_F(ChallengeFixture, QuestionsForAHumanAComputerAndTheBooth) {
  g.ChallengeKind = kRunBarelyTouchdown;
  g.ChallengingSide = 2;
  g.SideController = {"", "C", "H"};
  EXPECT_EQ(ChallengeQuestion(s),
            "The ball may not have crossed the goal line. Brookfield challenge the ruling of a touchdown?");
  // Same play and same challenger, but side 2 is now the computer, so the text announces the
  // challenge instead of asking about it.
  g.SideController = {"", "H", "C"};
  EXPECT_EQ(
      ChallengeQuestion(s),
      "The ball may not have crossed the goal line. Brookfield is challenging the ruling of a touchdown. "
      "Please wait..");
  g.ChallengingSide = 1;
  g.ChallengeKind = kCatchNotTrapped;
  // The yardage quoted in the question comes from this depth, and the receiver's name from
  // BallCarrierName.
  g.PassDepth = 12;
  EXPECT_EQ(
      ChallengeQuestion(s),
      "The pass may have been caught by Ortiz. Challenge the ruling of an incomplete pass? A completion will "
      "result in 12 yards.");
  g.ChallengeKind = "FIRSTDOWN-BALL-SPOT";
  EXPECT_EQ(ChallengeQuestion(s), "Avalon challenge the spot of the ball?");
  // The kind is still the ball spot, which shows that a booth review replaces the question
  // whatever the play was.
  g.BoothReview = "Y";
  EXPECT_EQ(ChallengeQuestion(s), kBoothReviewText);
}

TEST_F(ChallengeFixture, ActivationDecidesWhoAnswers) {
  g.ChallengeKind = kCatchTrapped;
  ChallengeView v = ActivateChallenge(s);
  EXPECT_TRUE(v.MayDecide);
  EXPECT_TRUE(v.ButtonsEnabled);
  EXPECT_FALSE(v.DecidesItself);
  EXPECT_EQ(v.Chance, "40%");
  EXPECT_EQ(
      g.ChallengeLabel,
      "The pass may have touched the ground before being secured by Ortiz. Avalon challenge the ruling of a "
      "completed pass?");
  // Side 1 is still human and still the challenger. The booth flag alone takes the decision away
  // and makes the window decide by itself.
  g.BoothReview = "Y";
  v = ActivateChallenge(s);
  EXPECT_FALSE(v.MayDecide);
  EXPECT_FALSE(v.ButtonsEnabled);
  EXPECT_TRUE(v.DecidesItself);
  g.BoothReview = "N";
  g.NetHost = "Y";
  // The host plays side 2 while side 1 challenges, so this computer may neither answer nor decide
  // for the other one.
  g.NetHostSide = 2;
  v = ActivateChallenge(s);
  EXPECT_FALSE(v.MayDecide) << "the host's side does not challenge";
  EXPECT_FALSE(v.LightGreen);
  EXPECT_FALSE(v.DecidesItself) << "the client's human answers";
}

TEST_F(ChallengeFixture, TheDrawOverturnsWhenTheChanceReachesIt) {
  g.ChallengeKind = kCatchTrapped;
  // A roll equal to the chance still overturns. With a chance of 40, rolls 1 to 40 win and 41 is
  // the first to lose, which is 40 in 100.
  dice->PushRoll(40, 100);
  DrawChallenge(s);
  EXPECT_EQ(g.ChallengeResult, "WON");
  dice->PushRoll(41, 100);
  DrawChallenge(s);
  EXPECT_EQ(g.ChallengeResult, "LOST");
  // Nothing left over means each draw took exactly one roll.
  EXPECT_EQ(dice->Remaining(), 0u);
}

TEST_F(ChallengeFixture, ALostChallengeCostsATimeoutAndAChallenge) {
  g.ChallengeKind = kCatchNotTrapped;
  // Calls the ruling directly, without the draw, so no dice are scripted.
  s.challengeRuling->ChallengeLose(s);
  EXPECT_EQ(g.ChallengeResult, "LOST");
  EXPECT_EQ(g.TimeoutsLeft[1], 2);
  EXPECT_EQ(g.TimeoutJustCalled[1], 1);
  EXPECT_EQ(g.ChallengesLeft[1], 1);
  EXPECT_EQ(Used(1)[kGameElement], 1);
  EXPECT_EQ(Won(1)[kGameElement], 0);
  EXPECT_EQ(g.ChallengeLabel,
            "The ruling on the field stands. Incomplete pass. Avalon will be charged a timeout.");
}

TEST_F(ChallengeFixture, ABoothReviewChargesNothing) {
  g.BoothReview = "Y";
  g.ChallengeKind = kInterceptionTrapped;
  // ChallengingSide is still 1 here, so unchanged counters show that the booth flag, not a missing
  // challenger, prevents the charge.
  s.challengeRuling->ChallengeLose(s);
  EXPECT_EQ(g.TimeoutsLeft[1], 3);
  EXPECT_EQ(g.TimeoutJustCalled[1], 0);
  EXPECT_EQ(g.ChallengesLeft[1], 2);
  EXPECT_EQ(Used(1)[kGameElement], 0);
  EXPECT_EQ(g.ChallengeLabel, "The ruling on the field stands. Intercepted pass. ");
  // Runs on the same game after the lost ruling. The counters must still hold their starting
  // values after both calls.
  s.challengeRuling->ChallengeWin(s);
  EXPECT_EQ(g.ChallengesLeft[1], 2);
  EXPECT_EQ(Won(1)[kGameElement], 0);
  EXPECT_EQ(g.ChallengeLabel, "The pass touched the ground before being secured. The pass is incomplete. ");
}

TEST_F(ChallengeFixture, TwoWinsInTwoTriesEarnAThird) {
  g.ChallengeKind = kCatchTrapped;
  // Starting from two challenges, the first win leaves 1. The second uses up the last one but,
  // with two used and two won, earns another, so the count stays at 1. The third win takes it to 0
  // and earns nothing more.
  s.challengeRuling->ChallengeWin(s);
  EXPECT_EQ(g.ChallengesLeft[1], 1);
  EXPECT_EQ(g.TimeoutsLeft[1], 3) << "a won challenge costs no timeout";
  s.challengeRuling->ChallengeWin(s);
  EXPECT_EQ(g.ChallengesLeft[1], 1) << "the third challenge";
  EXPECT_EQ(Used(1)[kGameElement], 2);
  EXPECT_EQ(Won(1)[kGameElement], 2);
  s.challengeRuling->ChallengeWin(s);
  EXPECT_EQ(g.ChallengesLeft[1], 0) << "no fourth";
}

// One overturn per row: the play as ruled, the challenger, and what the overturn leaves.
TEST_F(ChallengeFixture, OverturnTable) {
  // The first five fields are the play as set up, the rest what must stand after the overturn.
  // Catches take their gain from the depth: 12 passes the 5 to go, 30 reaches the goal line, 3
  // does neither. A touchdown run taken back loses one yard, so 6 becomes 5 and keeps the first
  // down, while 5 becomes 4 and brings up the next down, or a turnover on fourth.
  struct Row {
    const char* kind;
    int challenger;
    int down;
    int gained;
    int depth;
    const char* label;
    int gainedAfter;
    const char* touchdown;
    const char* firstDown;
    const char* passResult;
  } rows[] = {
      {kCatchNotTrapped, 1, 2, 0, 12, "The receiver caught the ball. The pass is complete. ", 12, "N", "Y",
       "C"},
      {kCatchNotTrapped, 1, 2, 0, 30, "The receiver caught the ball. The pass is complete. Touchdown. ", 30,
       "Y", "Y", "C"},
      {kCatchNotTrapped, 1, 2, 0, 3, "The receiver caught the ball. The pass is complete. ", 3, "N", "N",
       "C"},
      {kCatchTrapped, 2, 2, 9, 9, "The ball touched the ground. The pass is incomplete. ", 0, "N", "N", "X"},
      {kRunShortOfTouchdown, 1, 2, 29, 0, "The ball crossed the plain of the goal line. Touchdown. ", 30, "Y",
       "Y", ""},
      {kRunBarelyTouchdown, 2, 2, 6, 0, "The runner was stopped short of the endzone. First down. ", 5, "N",
       "Y", ""},
      {kRunBarelyTouchdown, 2, 2, 5, 0, "The runner was stopped short of the endzone. Third down. ", 4, "N",
       "N", ""},
      {kRunBarelyTouchdown, 2, 4, 5, 0,
       "The runner was stopped short of the endzone. Brookfield takes over on downs. ", 4, "N", "N", ""},
      {kFumbleSackIncomplete, 1, 2, -7, 0, "The passer's arm was coming forward. Incomplete pass. ", 0, "N",
       "N", "X"},
      {"FIRSTDOWN-BALL-SPOT", 1, 3, 5, 0, "The runner reached the first down marker. ", 5, "N", "Y", ""},
      {"FIRSTDOWN-BALL-SPOT", 2, 3, 5, 0, "The runner was short of the first down. Fourth down.", 5, "N", "N",
       ""},
      {"FIRSTDOWN-BALL-SPOT", 2, 4, 5, 0,
       "The runner was short of the first down. Brookfield takes over on downs.", 5, "N", "N", ""},
  };
  // All rows run on one game, so the loop sets again each field checked below except the label.
  // YardsToGo and YardsToGoal are not reset, and the rows count on them staying at 5 and 30.
  for (const Row& row : rows) {
    g.ChallengeKind = row.kind;
    g.ChallengingSide = row.challenger;
    g.SideController = {"", "H", "H"};
    g.BoothReview = "Y";  // the label without the timeout sentence
    g.Down = row.down;
    g.YardsGained = row.gained;
    g.PassDepth = row.depth;
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    g.Touchdown = row.kind == std::string(kRunBarelyTouchdown) ? "Y" : "N";
    // The ruling a defence challenges gave the offence its first down; an offence's did not.
    g.FirstDownMade = row.challenger == 2 ? "Y" : "N";
    // Cleared so that a result left by an earlier row can't satisfy this one. Run rows expect it
    // to stay empty.
    g.PassResult = "";
    s.challengeRuling->ChallengeWin(s);
    EXPECT_EQ(g.ChallengeLabel, row.label) << row.kind;
    EXPECT_EQ(g.YardsGained, row.gainedAfter) << row.kind << " " << row.label;
    EXPECT_EQ(g.Touchdown, row.touchdown) << row.label;
    EXPECT_EQ(g.FirstDownMade, row.firstDown) << row.label;
    EXPECT_EQ(g.PassResult, row.passResult) << row.label;
  }
}

TEST_F(ChallengeFixture, FumblesAndInterceptionsOverturned) {
  g.ChallengeKind = kFumbleOffenseLost;
  // Fills in a complete fumble return with a score, so that each cleared field below shows a real
  // change.
  g.FumbleOutcome = "D";
  g.FumbleRecoverySide = 2;
  g.FumbleRecoverer = 14;
  g.FumbleReturnYards = 20;
  g.Touchdown = "Y";
  s.challengeRuling->ChallengeWin(s);
  EXPECT_EQ(g.FumbleOutcome, "N");
  EXPECT_EQ(g.FumbleRecoverySide, 0);
  EXPECT_EQ(g.FumbleRecoverer, 0);
  EXPECT_EQ(g.FumbleReturnYards, 0);
  EXPECT_EQ(g.Touchdown, "N");
  EXPECT_EQ(g.ChallengeLabel,
            "The runner was down by contact. Avalon will retain possession.  Avalon will not be charged a "
            "timeout. ");

  g.ChallengeKind = kPossibleInterception;
  g.BallDefenderName = "Kemp";
  g.PassDepth = 14;
  g.InterceptionReturnYards = 9;
  // The roll of 3 is added to the pass depth of 14, which gives the interception depth of 17
  // checked below.
  dice->PushRoll(3, 5);
  s.challengeRuling->ChallengeWin(s);
  EXPECT_EQ(g.PassResult, "I");
  EXPECT_EQ(g.InterceptionReturnYards, 0);
  EXPECT_EQ(g.InterceptionDepth, 17);
  // rfind with position 0 matches only at the start, so this checks the opening of the label and
  // leaves the rest open.
  EXPECT_EQ(g.ChallengeLabel.rfind("Kemp secured the ball before it hit the ground. Interception. First down "
                                   "Brookfield. ",
                                   0),
            0u);
}

TEST_F(ChallengeFixture, HostMessages) {
  g.ChallengeKind = kCatchTrapped;
  // A single digit, to show that the chance is right-aligned in its three columns.
  g.ChallengeChance = 7;
  g.BoothReview = "Y";
  g.ChallengeLabel = "The replay booth is reviewing the last play, please wait..";
  const std::string display = DisplayChallengeText(g);
  // The layout is fixed: 20 for the name, 200 for the label, 3 for the chance and two single
  // characters, 225 in all. The receiver's offsets depend on each width.
  ASSERT_EQ(display.size(), 225u);
  EXPECT_EQ(display.substr(0, 20), "DISPLAY-CHALLENGE   ");
  EXPECT_EQ(display.substr(20, 200), FixedText(g.ChallengeLabel, 200));
  EXPECT_EQ(display.substr(220, 3), "  7");
  EXPECT_EQ(display.substr(223, 1), "1");
  EXPECT_EQ(display.substr(224, 1), "Y");
  // Longer than the 150 columns the results message gives the label, so 30 characters are cut and
  // the total stays 20 + 150 = 170.
  g.ChallengeLabel = std::string(180, 'x');
  const std::string results = ChallengeResultsText(g);
  ASSERT_EQ(results.size(), 170u);
  EXPECT_EQ(results.substr(0, 20), "CHALLENGE-RESULTS   ");
  EXPECT_EQ(results.substr(20), std::string(150, 'x'));
}

}  // namespace
}  // namespace huddle
