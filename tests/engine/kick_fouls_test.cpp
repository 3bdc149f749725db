/*
 * Checks the penalty procedures for fouls before the snap and on kicks. A test fills a KickFixture
 * and scripts the dice in draw order, with answers for the decision window where needed; Run then
 * passes a context to the procedure, and the outcome is read from the game and team tallies. Side
 * 1 is the offence and side 2 the defence, so side 2 kicks on a kickoff and receives on a punt.
 * The procedures change shared game fields, so a case builds a new fixture.
 */
#include "engine/kick_fouls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "penalty_fixture.h"

namespace huddle {
namespace {

// Prepares one candidate per role, so the name in PenaltyText reveals which branch the dice took:
// Off names belong to side 1, Def names to side 2.
struct KickFixture : test::PenaltyFixture {
  KickFixture() {
    game.FoulLineman = 9;
    game.FoulLinemanName = "Off9";
    game.FoulBack = 2;
    game.FoulBackName = "Off2 ";
    game.FoulDefLineman = 21;
    game.FoulDefLinemanName = "Def1";
    game.FoulLinebacker = 25;
    game.FoulLinebackerName = "Def5";
    game.FoulDefBack = 29;
    game.FoulDefBackName = "Def9";
    // Shown when a foul is charged to no single player, as in a delay of game.
    game.PenaltyPlayerName = "Team";
    game.PenaltyOnPlay = "Y";
    game.SideController = {"", "H", "H"};
    game.QuickPlayMode = "Y";
  }
  template <class Procedure>
  void Run(Procedure procedure) {
    PenaltyContext c = Context();
    procedure(c);
    // A leftover roll means the procedure took a shorter path than the script, even if the results
    // happen to match.
    EXPECT_EQ(dice.Remaining(), 0u) << "unused draws";
  }
};

// ---- Before the snap ------------------------------------------------------------------------

TEST(PreSnapOffensePenalty, FalseStartYardsAndEnforcement) {
  // Both distances grow by the yards lost. Close to the offence's own goal the 5 yards shrink:
  // with 5 yards behind the ball 3 are taken, with 1 yard none.
  struct Case {
    const char* name;
    int32_t toGoal, toGo, yards;
  };
  for (const Case& k : std::vector<Case>{
           {"third and 2 at midfield", 50, 2, 5}, {"at the own 5", 95, 2, 3}, {"at the own 1", 99, 2, 0}}) {
    KickFixture f;
    f.game.Down = 3;
    f.game.YardsToGoal = k.toGoal;
    f.game.YardsToGo = k.toGo;
    f.game.DriveYards = 20;
    f.Roll(5, 10);  // false start
    f.Roll(2, 2);   // pace does not matter
    f.Roll(2, 3);   // the lineman
    f.Run(PreSnapOffensePenalty);
    EXPECT_EQ(f.game.PenaltyText, "Offense False Start - Off9") << k.name;
    EXPECT_EQ(f.game.PenaltyYards, k.yards) << k.name;
    EXPECT_EQ(f.game.YardsToGoal, k.toGoal + k.yards) << k.name;
    EXPECT_EQ(f.game.YardsToGo, k.toGo + k.yards) << k.name;
    EXPECT_EQ(f.game.Down, 3) << k.name;
    EXPECT_EQ(f.game.DriveYards, 20 - k.yards) << k.name;
    EXPECT_EQ(f.game.PenaltyCount[1], 1) << k.name;
    EXPECT_EQ(f.game.PenaltyYardsTotal[1], k.yards) << k.name;
    // The fixture set this to "Y"; it is "N" once the procedure has enforced the foul itself.
    EXPECT_EQ(f.game.PenaltyOnPlay, "N") << k.name;
    EXPECT_EQ(f.game.PenaltyAutoAccept, "Y") << k.name;
  }
}

// A first roll of 5 means a false start, while a 1 leads on to the late lead and snap infraction
// draws. The pace rule comes last and can overturn the choice: pace 2 turns the false start of a 5
// into a delay, and pace 1 turns a delay into a false start.
TEST(PreSnapOffensePenalty, WhichFoulBeforeTheSnap) {
  struct Case {
    const char* name;
    const char* call;
    const char* hurryUp;
    int32_t pace;
    // With the play clock on, the rolls that gave a delay of game end in a false start, which
    // needs one more roll for the player.
    bool playClock;
    int32_t quarter, clock, offenseScore;
    // The length of the list matters too. A delay names no player and so has no three-sided roll,
    // and the late lead and snap draws are skipped after a first roll of 5 or when the call is a
    // delay.
    std::vector<std::pair<int32_t, int32_t>> rolls;
    const char* text;
    int32_t player;
  };
  for (const Case& k : std::vector<Case>{
           {"delay of game",
            "DIVE",
            "N",
            0,
            false,
            2,
            600,
            0,
            {{1, 10}, {7, 7}, {360, 360}, {2, 20}, {2, 2}},
            "Offense Delay Of Game - Team",
            0},
           {"play clock on: false start",
            "DIVE",
            "N",
            0,
            true,
            2,
            600,
            0,
            {{1, 10}, {7, 7}, {360, 360}, {2, 20}, {2, 2}, {2, 3}},
            "Offense False Start - Off9",
            9},
           {"snap infraction",
            "DIVE",
            "N",
            0,
            false,
            2,
            600,
            0,
            {{1, 10}, {7, 7}, {360, 360}, {1, 20}, {2, 2}},
            "Offense Snap Infraction - Off9 ",
            9},
           {"late lead runs the clock",
            "DIVE",
            "N",
            0,
            false,
            4,
            200,
            14,
            {{1, 10}, {1, 7}, {1, 360}, {2, 20}, {2, 2}, {1, 3}},
            "Offense False Start - Off2 ",
            2},
           {"slow pace delays",
            "DIVE",
            "N",
            2,
            false,
            2,
            600,
            0,
            {{5, 10}, {1, 2}, {8, 10}, {10, 10}},
            "Offense Delay Of Game - Team",
            0},
           {"hurry-up pace false start",
            "DIVE",
            "N",
            1,
            false,
            2,
            600,
            0,
            {{1, 10}, {7, 7}, {360, 360}, {2, 20}, {1, 2}, {2, 3}},
            "Offense False Start - Off9",
            9},
           {"called delay",
            "DELAY",
            "N",
            0,
            false,
            2,
            600,
            0,
            {{5, 10}, {2, 2}},
            "Offense Delay Of Game - Team",
            0},
           {"intentional delay",
            "INTENTIONAL-DELAY",
            "N",
            0,
            false,
            2,
            600,
            0,
            {{5, 10}, {2, 2}},
            "Offense Delay Of Game - Intentional",
            0},
           {"delay in a hurry-up is a false start",
            "DELAY",
            "Y",
            0,
            false,
            2,
            600,
            0,
            {{1, 10}, {2, 2}, {2, 3}},
            "Offense False Start - Off9",
            9},
       }) {
    KickFixture f;
    f.game.PlayCall = k.call;
    f.game.HurryUp = k.hurryUp;
    f.game.OffensePace[1] = k.pace;
    f.play.UsePlayClock = k.playClock;
    f.game.Quarter = k.quarter;
    f.game.QuarterClock = k.clock;
    // The defence has 3 points in every case, so an offence with 14 leads by 11.
    f.game.Score = {0, k.offenseScore, 3};
    for (auto [value, n] : k.rolls) f.Roll(value, n);
    f.Run(PreSnapOffensePenalty);
    EXPECT_EQ(f.game.PenaltyText, k.text) << k.name;
    EXPECT_EQ(f.game.PenalizedPlayer, k.player) << k.name;
  }
}

// A first down is given when the yards cover the distance: 5 is enough for 4 to go, but 8 leaves
// 3. A new series needs 10 yards, or the rest of the field if that is shorter: 12 - 5 = 7 makes it
// first and 7.
TEST(EncroachmentPenalty, YardsAndFirstDowns) {
  struct Case {
    const char* name;
    int32_t down, toGo, toGoal;
    // At the 6 the penalty is half the distance, 3 yards; at the 1 it is 0, and the down and
    // distance stay as they were.
    int32_t yards, downAfter, toGoAfter, toGoalAfter, firstDowns;
  };
  for (const Case& k : std::vector<Case>{
           {"third and 4: first down", 3, 4, 50, 5, 1, 10, 45, 1},
           {"third and 8", 3, 8, 50, 5, 3, 3, 45, 0},
           {"at the defence's 6", 2, 6, 6, 3, 2, 3, 3, 0},
           {"first down inside the 10 is goal to go", 3, 4, 12, 5, 1, 7, 7, 1},
           {"at the defence's 1", 3, 1, 1, 0, 3, 1, 1, 0},
       }) {
    KickFixture f;
    f.game.Down = k.down;
    f.game.YardsToGo = k.toGo;
    f.game.YardsToGoal = k.toGoal;
    f.Roll(50, 100);
    f.Run(EncroachmentPenalty);
    EXPECT_EQ(f.game.PenaltyText, "Defense Encroachment - Def1") << k.name;
    EXPECT_EQ(f.game.PenaltyYards, k.yards) << k.name;
    EXPECT_EQ(f.game.Down, k.downAfter) << k.name;
    EXPECT_EQ(f.game.YardsToGo, k.toGoAfter) << k.name;
    EXPECT_EQ(f.game.YardsToGoal, k.toGoalAfter) << k.name;
    EXPECT_EQ(f.game.TeamFirstDowns[1], k.firstDowns) << k.name;
    EXPECT_EQ(f.slots.SlotTeamMisc[1].TeamPenaltyFirstDowns[kGameElement], k.firstDowns) << k.name;
    EXPECT_EQ(f.game.PenaltyCount[2], 1) << k.name;
    EXPECT_EQ(f.game.DriveYards, k.yards) << k.name;
  }
}

// The same hundred-sided roll gave the lineman at 50 and gives the linebacker at 5; no further
// draw picks the man.
TEST(EncroachmentPenalty, SometimesALinebacker) {
  KickFixture f;
  f.Roll(5, 100);
  f.Run(EncroachmentPenalty);
  EXPECT_EQ(f.game.PenaltyText, "Defense Encroachment - Def5");
  EXPECT_EQ(f.game.PenalizedPlayer, 25);
}

// ---- Kicks ----------------------------------------------------------------------------------

TEST(KickOutOfBoundsPenalty, ReceivingSidesBallNoYards) {
  // The receiving side starts a new series, first and 10 with an empty drive. The modern spot, 60
  // yards from the goal, is its own 40, and the college spot of 65 is its own 35.
  struct Case {
    const char* name;
    int16_t year;
    const char* league;
    bool roll;
    int32_t toGoal;
  };
  for (const Case& k : std::vector<Case>{{"modern", 2006, "P", false, 60},
                                         {"before 1996", 1990, "P", true, 35},
                                         {"college", 2006, "C", false, 65}}) {
    KickFixture f;
    f.rules.RulesYear = k.year;
    f.rules.LeagueKind = k.league;
    f.game.PlayKind = 5;
    // The penalized player is read from the FieldGoalKicker entry even on a kickoff, while the
    // text takes its name from KickerName.
    f.slots.lineups.FieldGoalKicker[2] = 33;
    f.play.KickerName = "Boot";
    f.game.QuickPlayMode = "N";
    f.hooks.answers = {"D"};
    f.game.DriveYards = 12;
    if (k.roll) f.Roll(5, 10);
    f.Run(KickOutOfBoundsPenalty);
    EXPECT_EQ(f.game.PenaltyText, "Kick out of bounds - Boot") << k.name;
    EXPECT_EQ(f.game.PenalizedPlayer, 33) << k.name;
    EXPECT_EQ(f.game.PenaltyYards, 0) << k.name;
    // The foul counts against side 2 but adds no yards, and PenaltyEnforced ends at "N" although
    // the ball has been spotted.
    EXPECT_EQ(f.game.PenaltyCount[2], 1) << k.name;
    EXPECT_EQ(f.game.PenaltyYardsTotal[2], 0) << k.name;
    EXPECT_EQ(f.game.YardsToGoal, k.toGoal) << k.name;
    EXPECT_EQ(f.game.Down, 1) << k.name;
    EXPECT_EQ(f.game.YardsToGo, 10) << k.name;
    EXPECT_EQ(f.game.DriveYards, 0) << k.name;
    EXPECT_EQ(f.game.PenaltyOnPlay, "N") << k.name;
    EXPECT_EQ(f.game.PenaltyEnforced, "N") << k.name;
  }
}

// The return is cut from 12 yards to the 5 made before the foul. The 10-yard penalty is kept apart
// in PenaltyYards and not subtracted from ReturnYards.
TEST(PuntReturnBlockPenalty, PuntReturnCountsUpToTheSpot) {
  KickFixture f;
  f.game.PlayKind = 3;
  f.game.PlayCall = "PUNTDEEP";
  f.game.PuntOutcome = "RET";
  f.game.YardsToGoal = 60;
  f.game.KickDistance = 45;  // caught at the receiving side's 15
  f.game.ReturnYards = 12;
  f.Roll(3, 10);      // the linebacker
  // Push queues a raw fraction and not a die result; it has to stand between the two rolls because
  // the spot is drawn there.
  f.dice.Push(0.45);  // the foul 5 yards into the return, at the receiving side's 20
  f.Roll(5, 10);      // illegal block
  f.Run(PuntReturnBlockPenalty);
  EXPECT_EQ(f.game.PenaltyText, "Illegal Block-Receiving Team - Def5");
  EXPECT_EQ(f.game.ReturnFoulSpotYards, 5);
  EXPECT_EQ(f.game.PenaltyYards, 10);
  EXPECT_EQ(f.game.ReturnYards, 5);
  EXPECT_EQ(f.game.PenaltyEnforced, "Y");
  EXPECT_EQ(f.game.ReturnTeamFoul, "Y");
  EXPECT_EQ(f.game.PenaltyCount[2], 1);
  EXPECT_EQ(f.game.PenaltyYardsTotal[2], 10);
}

// The punting side already has the ball, so the decision is "D". The flag adds nothing to the
// yards or the count, but PenaltyText is still written.
TEST(PuntReturnBlockPenalty, PuntFumbleKeptByThePuntingSideIsDeclined) {
  KickFixture f;
  f.game.PlayKind = 3;
  f.game.PlayCall = "PUNTDEEP";
  f.game.PuntOutcome = "RET";
  f.game.YardsToGoal = 60;
  f.game.KickDistance = 30;
  f.game.ReturnYards = 10;
  f.game.FumbleOutcome = "O";
  f.Roll(8, 10);
  f.dice.Push(0.5);
  f.Roll(1, 10);
  f.Run(PuntReturnBlockPenalty);
  EXPECT_EQ(f.game.PenaltyText, "Holding-Receiving Team - Def1");
  EXPECT_EQ(f.game.DecisionCode, "D");
  EXPECT_EQ(f.game.PenaltyYards, 0);
  EXPECT_EQ(f.game.PenaltyEnforced, "N");
  EXPECT_EQ(f.game.FumbleOutcome, "O");
  EXPECT_EQ(f.game.PenaltyCount[2], 0);
}

// Half yards go to the even number: 7 / 2 = 3.5 becomes 4, and 5 / 2 = 2.5 becomes 2, where
// rounding halves up would give 3.
TEST(PuntReturnBlockPenalty, KickoffReturnHalvesTheSpotToEven) {
  struct Case {
    int32_t toGoal;
    int32_t spot, yards;
  };
  for (const Case& k : std::vector<Case>{{95, 7, -4}, {97, 5, -2}}) {
    KickFixture f;
    f.game.PlayKind = 5;
    f.game.PlayCall = "KICKDEEP";
    f.game.YardsToGoal = k.toGoal;
    f.game.YardsGained = 1;
    f.Roll(10, 10);  // the receiving side's lineman
    f.Roll(1, 5);    // spot = 1 + 1 - toGoal + 100
    f.Roll(5, 10);   // illegal block
    f.Roll(3, 10);   // the receiving side starts at its own 17
    f.Roll(1, 1);    // the return up to the foul
    f.Roll(1, 50);   // each of the two cuts draws its halving too
    f.Roll(2, 2);
    f.Roll(1, 50);
    f.Roll(2, 2);
    f.Run(PuntReturnBlockPenalty);
    EXPECT_EQ(f.game.PenalizedPlayer, 9) << k.spot;
    EXPECT_EQ(f.game.PenaltyYards, k.yards) << k.spot;
    EXPECT_EQ(f.game.YardsToGoal, 83) << k.spot;
    EXPECT_EQ(f.game.ReturnFoulSpotYards, 0) << k.spot;
    EXPECT_EQ(f.game.PenaltyCount[1], 1) << k.spot;
    // PenaltyYards is negative on a kickoff return, but the team total is kept positive, hence the
    // minus sign.
    EXPECT_EQ(f.game.PenaltyYardsTotal[1], -k.yards) << k.spot;
  }
}

// This blocker is not one of the fixture's candidates: he is looked up by formation and slot in
// the receiving side's defensive lineup, and his padded name is trimmed. The spot of 14 halves to
// 7, so PenaltyYards is -7.
TEST(PuntReturnBlockPenalty, KickoffBlockerComesFromTheReceivingSide) {
  KickFixture f;
  f.game.PlayKind = 5;
  f.game.PlayCall = "KICKDEEP";
  f.game.YardsToGoal = 65;
  f.game.YardsGained = 30;
  f.slots.lineups.DefenseLineup[1][3][6] = 44;
  f.slots.SlotLastNames[1][44] = "Blocker  ";
  f.Roll(1, 10);   // a second-level player
  f.Roll(1, 13);   // of formation 3
  f.Roll(2, 3);    // slot 4 + 2
  f.Roll(1, 5);    // spot beyond 10
  f.Roll(4, 10);   // so 14
  f.Roll(1, 10);   // holding
  f.Roll(1, 10);   // receiving side at its own 19
  f.Roll(20, 30);  // the return up to the foul: 9 + 20 = 29
  f.Roll(50, 50);  // 70 is not below 29
  f.Roll(2, 2);
  f.Roll(50, 50);
  f.Roll(2, 2);
  f.Run(PuntReturnBlockPenalty);
  EXPECT_EQ(f.game.PenaltyText, "Holding-Receiving Team - Blocker");
  EXPECT_EQ(f.game.PenalizedPlayer, 44);
  EXPECT_EQ(f.game.PenaltyYards, -7);
  EXPECT_EQ(f.game.YardsGained, 22);  // at most 8 short of the run-back
}

// A foul roll of 80 is offside by the receiving side, 10 by the kicking side, and the opponent
// chooses. A kicking side lets a 20-yard return stand but kicks again after 40; a receiving side
// accepts after 10 yards and keeps a return of 40.
TEST(KickoffPenalty, ComputerDecisions) {
  struct Case {
    const char* name;
    int32_t roll;          // the foul
    const char* computer;  // which side the computer coaches
    int32_t gained;
    // The computer's own draw: five-sided when the kicking side decides, six-sided when the
    // receiving side does.
    std::vector<std::pair<int32_t, int32_t>> rolls;
    const char* enforced;
    // Positive after an accepted foul by the receiving side, negative after one by the kicking
    // side, 0 when declined.
    int32_t kickoffYards, penalizedSide;
  };
  for (const Case& k : std::vector<Case>{
           {"receiving offside, short return: kicking side declines", 80, "kicking", 20, {{2, 5}}, "N", 0, 1},
           {"receiving offside, long return: kick again", 80, "kicking", 40, {{5, 5}}, "Y", 5, 1},
           {"kicking offside, short return: receiving side accepts",
            10,
            "receiving",
            10,
            {{1, 6}},
            "Y",
            -5,
            2},
           {"kicking offside, long return: declined", 10, "receiving", 40, {{6, 6}}, "N", 0, 2},
       }) {
    KickFixture f;
    f.game.PlayKind = 5;
    f.game.PlayCall = "KICKDEEP";
    f.game.Touchdown = "N";
    f.game.YardsGained = k.gained;
    const bool kicking = std::string(k.computer) == "kicking";
    // The computer coaches the side that was fouled, since that side makes the choice.
    f.game.SideController[kicking ? 2 : 1] = "C";
    f.Roll(7, 10);
    f.Roll(k.roll, 100);
    for (auto [value, n] : k.rolls) f.Roll(value, n);
    f.Run(KickoffPenalty);
    EXPECT_EQ(f.game.PenaltyEnforced, k.enforced) << k.name;
    EXPECT_EQ(f.game.KickoffPenaltyYards, k.kickoffYards) << k.name;
    EXPECT_EQ(f.game.PenalizedSide, k.penalizedSide) << k.name;
    EXPECT_EQ(f.game.PenaltyChoiceSide, 3 - k.penalizedSide) << k.name;
    // An accepted penalty changes the call to KICKOFF for the repeated kick; a declined one leaves
    // both the call and the penalty count alone.
    EXPECT_EQ(f.game.PlayCall, std::string(k.enforced) == "Y" ? "KICKOFF" : "KICKDEEP") << k.name;
    EXPECT_EQ(f.game.PenaltyCount[static_cast<size_t>(k.penalizedSide)],
              std::string(k.enforced) == "Y" ? 1 : 0)
        << k.name;
  }
}

// An unknown answer opens the window a second time, and a lower-case letter is understood. When
// the scripted answers have run out, the second window gets none and the penalty is declined, so
// the loop ends.
TEST(KickoffPenalty, TheWindowIsAskedAgainUntilItAnswers) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    size_t windows;
    const char* enforced;
  };
  for (const Case& k : std::vector<Case>{{"accept", {"A"}, 1, "Y"},
                                         {"accept by number", {"1"}, 1, "Y"},
                                         {"decline by number", {"2"}, 1, "N"},
                                         {"unclear, then accept", {"X", "a"}, 2, "Y"},
                                         {"unclear, then nothing: declined", {"X"}, 2, "N"}}) {
    KickFixture f;
    f.game.QuickPlayMode = "N";
    f.game.PlayKind = 5;
    f.hooks.answers = k.answers;
    f.Roll(7, 10);
    f.Roll(99, 100);
    f.Run(KickoffPenalty);
    EXPECT_EQ(f.hooks.windows.size(), k.windows) << k.name;
    EXPECT_EQ(f.game.PenaltyText, "Rec Team-12 Men On Field - Team") << k.name;
    EXPECT_EQ(f.game.PenaltyEnforced, k.enforced) << k.name;
  }
}

// A condition decided by its first part still makes the draws named after it: the same script
// serves a team from before and after 2005 (snap infraction) and a trailing offence early and a
// leading one late (the late lead).
TEST(PreSnapOffensePenalty, EveryDrawOfAConditionIsMade) {
  // The two first-quarter rows differ only in the team's season: the 1990 team cannot commit the
  // snap infraction its roll of 1 would give, and ends with a delay.
  struct Case {
    const char* name;
    int16_t seasonYear;
    int32_t quarter, offenseScore;
    const char* text;
  };
  for (const Case& k : std::vector<Case>{
           {"old team, first quarter, trailing", 1990, 1, 0, "Offense Delay Of Game - Team"},
           {"new team, first quarter, trailing", 2006, 1, 0, "Offense Snap Infraction - Off9 "},
           {"old team, fourth quarter, leading", 1990, 4, 21, "Offense False Start - Off9"},
       }) {
    KickFixture f;
    // This is the season of the team on side 1, a separate field from the RulesYear used for kicks
    // above.
    f.slots.SlotTeams[1].SeasonYear = k.seasonYear;
    f.game.Quarter = k.quarter;
    f.game.QuarterClock = 200;
    f.game.Score = {0, k.offenseScore, 3};
    f.Roll(1, 10);     // no false start at first
    f.Roll(7, 7);      // the late lead: 3 + 7 is below 21 only
    f.Roll(360, 360);  //   late enough
    f.Roll(1, 20);     // the snap infraction (only a team after 2005 commits it)
    f.Roll(2, 2);      // no pace rule
    // Of these three fouls only the false start picks its player by a roll. Queuing it for the
    // others would leave a draw unused and fail in Run.
    if (std::string(k.text).find("False Start") != std::string::npos) f.Roll(2, 3);  // the lineman
    f.Run(PreSnapOffensePenalty);
    EXPECT_EQ(f.game.PenaltyText, k.text) << k.name;
  }
}

}  // namespace
}  // namespace huddle
