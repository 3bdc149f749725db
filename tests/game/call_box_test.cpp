/*
 * Tests the boxes in which a human or a computer button makes the next call, from the
 * special-teams view to the fourth-down warning and the field-goal rows. A click or commit first
 * passes the turn seam, played by RecordingTurn, which can hold it back; once through, the engine
 * takes the chosen option and moves PlayPhase on. The tests therefore read PlayPhase, CallOption
 * and the fixture's counters to tell a blocked call from a committed one. The warning and the
 * field-goal rows are tested apart from that path, on a bare Game or a prepared kicking situation.
 */
#include "game/call_box.h"

#include <gtest/gtest.h>

#include <string>

#include "call_turn_fake.h"
#include "driver_fixture.h"
#include "game/defense_box.h"
#include "game/poor_call.h"

namespace huddle {
namespace {

using test::DriverGame;
using test::RecordingTurn;

// Both sides human: a committed call opens the next box and the driver returns.
struct SpecialGame : DriverGame {
  explicit SpecialGame(const char* phase) {
    Humans("H", "H");
    Waits(phase);
    // The list differs by phase, so it can only be made after Waits() has set the phase.
    g.CallList = HumanCallList(g, session->league.LeagueRules).Lines;
    // Names are padded with blanks as in a fixed-width record; the expected titles show that the
    // view trims them.
    slots.SlotTeams[1].City = "Avonmore       ";
    slots.SlotTeams[2].City = "Brackwater     ";
    slots.SlotTeamMisc[1] = {};
    slots.SlotTeamMisc[1].RoadForeColor = 0x0000FF;
    slots.SlotTeamMisc[1].RoadBackColor = 0xFFFFFF;
    // A decoy: the visitor's home colour must never reach the view, which expects the road pair.
    // Side 2's road colour below serves the same purpose.
    slots.SlotTeamMisc[1].HomeForeColor = 0x111111;
    slots.SlotTeamMisc[2].HomeForeColor = 0x00FF00;
    slots.SlotTeamMisc[2].HomeBackColor = 0x000000;
    slots.SlotTeamMisc[2].RoadForeColor = 0x222222;
  }
  // The index counts from 1, so it equals the CallOption a successful click leaves behind.
  bool Click(int index) {
    return SpecialCommandClick(*session, turn, engine, false, index, [this] { ++musicStops; });
  }
  RecordingTurn turn;
  int musicStops = 0;
};

TEST(SpecialTeamsBox, TitleColoursButtonsAndPictureByPhase) {
  struct Case {
    const char* phase;
    // Kicking off falls to side 2, the team without the ball in this fixture, and the return to
    // side 1.
    int callingSide;  // side 1 has the ball, side 2 defends
    size_t buttons;
    bool punt;
  };
  const Case cases[] = {
      {"KICKOFF", 2, 4, false},         {"KICKRETURN", 1, 2, false},
      {"EXTRAPOINT", 1, 2, false},      {"PUNT", 1, 6, true},
      {"PUNTRETURN", 2, 5, true},       {"FIELDGOAL", 1, 5, false},
      {"FIELDGOALRETURN", 2, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    SpecialGame t(c.phase);
    const SpecialTeamsView view = SpecialTeamsBox(*t.session);
    EXPECT_EQ(view.CallingSide, c.callingSide);
    EXPECT_EQ(view.Title, c.callingSide == 1 ? "Avonmore Special Teams" : "Brackwater Special Teams");
    // The visitor in its road colours, the home side in its home colours.
    EXPECT_EQ(view.ForeColor, c.callingSide == 1 ? 0x0000FF : 0x00FF00);
    EXPECT_EQ(view.BackColor, c.callingSide == 1 ? 0xFFFFFF : 0x000000);
    ASSERT_EQ(view.Buttons.size(), c.buttons);
    // The buttons are the call list itself in the same order, which is what lets a button's index
    // serve as the call option.
    EXPECT_EQ(view.Buttons, t.g.CallList);
    EXPECT_EQ(view.PuntPicture, c.punt);
    EXPECT_EQ(CallFrameOfPhase(c.phase), CallFrame::SpecialTeams);
  }
  // The plays run from scrimmage after a touchdown share the ordinary offence and defence frames;
  // only the "EXTRAPOINT" phase itself uses the special-teams one.
  EXPECT_EQ(CallFrameOfPhase("OFFENSE"), CallFrame::Offense);
  EXPECT_EQ(CallFrameOfPhase("EXTRAPOINTOFFENSE"), CallFrame::Offense);
  EXPECT_EQ(CallFrameOfPhase("DEFENSE"), CallFrame::Defense);
  EXPECT_EQ(CallFrameOfPhase("EXTRAPOINTDEFENSE"), CallFrame::Defense);
}

TEST(SpecialTeamsBox, AButtonCommitsItsIndexAndThePhaseMovesOn) {
  SpecialGame t("KICKOFF");
  // Any quarter but the first avoids the opening kickoff, where the toss and the pregame music add
  // rules of their own.
  t.g.Quarter = 2;
  EXPECT_TRUE(t.Click(2));
  EXPECT_EQ(t.g.CallOption, 2);
  EXPECT_EQ(t.g.PlayCall, "KICKANGLE");
  EXPECT_EQ(t.g.PlayPhase, "KICKRETURN");
  EXPECT_EQ(t.hooks.boxes, 1);  // the receiving side's box opened next
  EXPECT_EQ(t.musicStops, 0);

  SpecialGame punt("PUNT");
  punt.g.Quarter = 2;
  // The last of the six punt buttons leads back to the offence's ordinary call, so the phase is
  // OFFENSE and not PUNTRETURN.
  EXPECT_TRUE(punt.Click(6));
  EXPECT_EQ(punt.g.PlayPhase, "OFFENSE");
}

TEST(SpecialTeamsBox, TheJoiningComputersButtonsAreDeadAtTheOpeningKickoffUntilTheToss) {
  SpecialGame t("KICKOFF");
  t.turn.networked = t.turn.joining = true;
  t.g.Quarter = 1;
  // The first quarter with its full 900 seconds left is what marks the opening kickoff.
  t.g.QuarterClock = 900;
  t.g.CoinTossShown = "N";
  t.g.CallOption = 0;
  EXPECT_FALSE(t.Click(1));
  EXPECT_EQ(t.g.CallOption, 0);
  EXPECT_EQ(t.g.PlayPhase, "KICKOFF");
  // The click is dropped before the turn seam hears of it, so the peer's turn is not disturbed
  // either.
  EXPECT_EQ(t.turn.turnsAsked, 0);

  // Once the toss was shown the click goes to the turn seam and, on its word, to the engine.
  t.g.CoinTossShown = "Y";
  // Side 2 makes the kickoff call, so this makes the joining computer the one that is due.
  t.turn.clientSide = 2;
  EXPECT_TRUE(t.Click(1));
  EXPECT_EQ(t.turn.turnsAsked, 1);
  // Exactly one light change, to red, goes with the click that was let through.
  EXPECT_EQ(t.turn.lights, std::vector<bool>{false});
  EXPECT_EQ(t.turn.flagHides, 1);
  EXPECT_EQ(t.g.CallOption, 1);
}

TEST(SpecialTeamsBox, ThePregameMusicStopsAtTheOpeningKickoffOrBeforeTheGameIsUnderway) {
  SpecialGame opening("KICKOFF");
  opening.g.Quarter = 1;
  opening.g.QuarterClock = 900;
  // No music setting is made here: at the opening kickoff the stop is asked for regardless.
  opening.Click(1);
  EXPECT_EQ(opening.musicStops, 1);

  SpecialGame before("KICKOFF");
  // Away from the opening kickoff the stop needs both a game not yet underway and a chosen music.
  // The last case drops the music and expects no stop.
  before.g.Quarter = 2;
  before.g.GameUnderway = "N";
  before.session->setup.ProgramSetup.PregameMusic = 1;
  before.Click(1);
  EXPECT_EQ(before.musicStops, 1);

  SpecialGame later("KICKOFF");
  later.g.Quarter = 2;
  later.g.GameUnderway = "N";  // no music chosen
  later.Click(1);
  EXPECT_EQ(later.musicStops, 0);
}

TEST(CallCommit, NothingUnderTheHourglassWhileThePeerCallsOrBeforeTheGameIsReady) {
  struct Case {
    const char* what;
    bool hourglass, enabled, ready;
    int hostSide;
    bool committed;
  };
  // An unready game blocks the commit only when a host side is set: host side 1 refuses and host
  // side 0 goes ahead. The hourglass and the peer's turn each block on their own.
  const Case cases[] = {
      {"local game", false, true, true, 0, true},
      {"hourglass", true, true, true, 0, false},
      {"the peer calls", false, false, true, 0, false},
      {"not ready, hosting", false, true, false, 1, false},
      {"not ready, no host side", false, true, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpecialGame t("KICKOFF");
    t.g.Quarter = 2;
    // The commit takes no index, so the option has to be in the game beforehand.
    t.g.CallOption = 3;
    t.turn.enabled = c.enabled;
    t.turn.ready = c.ready;
    t.turn.hostSide = c.hostSide;
    EXPECT_EQ(FbPlayCallingBoxCommand(*t.session, t.turn, t.engine, c.hourglass), c.committed);
    EXPECT_EQ(t.g.PlayPhase, c.committed ? "KICKRETURN" : "KICKOFF");
  }
}

TEST(ComputerButtons, TheDefencesCpuClearsItsExtrasAndRepeatDefenseThenCalls) {
  SpecialGame t("DEFENSE");
  DefenseBox box;
  // Everything the button may clear is set first, so that the two presses below can show which
  // part waits for the audible.
  box.Repeat[2].RepeatDefense = 1;
  t.g.KeyedPlayer = 4;
  t.g.DoubledReceivers[2] = 3;
  t.g.BlitzFlag[7] = 1;
  t.g.BlitzerCount = 1;
  t.g.BlitzListMarks[1] = 1;
  t.g.AudibleState = 2;
  // While the offence's audible is due only the extras go.
  EXPECT_FALSE(DefenseComputerCommand(*t.session, box, t.engine));
  EXPECT_EQ(t.g.KeyedPlayer, 0);
  EXPECT_EQ(t.g.DoubledReceivers[2], 0);
  EXPECT_EQ(t.g.BlitzFlag[7], 0);
  EXPECT_EQ(t.g.BlitzerCount, 0);
  // The repeat defence outlives the first press. It is cleared only by the press that really makes
  // the call.
  EXPECT_EQ(box.Repeat[2].RepeatDefense, 1);
  EXPECT_EQ(t.scrimmages, 0);

  t.g.AudibleState = 0;
  EXPECT_TRUE(DefenseComputerCommand(*t.session, box, t.engine));
  EXPECT_EQ(box.Repeat[2].RepeatDefense, 0);
  EXPECT_EQ(t.scrimmages, 1);
}

TEST(ComputerButtons, TheOffencesCpuWaitsForTheAudible) {
  SpecialGame t("OFFENSE");
  // With a computer on defence no human box comes between the offence's call and the snap, so the
  // driver runs on into the play.
  t.Humans("H", "C");
  t.g.AudibleState = 2;
  EXPECT_FALSE(OffenseComputerCommand(*t.session, t.engine));
  EXPECT_EQ(t.g.PlayPhase, "OFFENSE");
  t.g.AudibleState = 0;
  EXPECT_TRUE(OffenseComputerCommand(*t.session, t.engine));
  // Only a minimum, because nothing here fixes how far the driver goes on after that play.
  EXPECT_GE(t.scrimmages, 1);
}

// ---- Poor-call warning ---------------------------------------------------------------------

TEST(PoorCall, FourthDownsThatAsk) {
  struct Case {
    const char* what;
    // own and theirs are the scores of the side with the ball and of its opponent; clock is the
    // seconds left in the quarter.
    int down, toGo, toGoal, quarter, clock, own, theirs, warningOn;
    const char* call;
    bool asks;
  };
  // Neighbouring rows pin each limit from both sides. With 3 to go the warning starts between 64
  // and 65 yards from the goal; at 39 yards, 10 to go passes and 11 asks. Trailing by 15 silences
  // it in the second quarter but 14 does not, and trailing at all silences it below 300 seconds in
  // the fourth. With 30 seconds left in a quarter it stays quiet, with 31 it asks.
  const Case cases[] = {
      {"4th and 3 at 60", 4, 3, 60, 1, 600, 0, 0, 1, "DIVE", false},
      {"4th and 3 at 64", 4, 3, 64, 1, 600, 0, 0, 1, "DIVE", false},
      {"4th and 3 at 65", 4, 3, 65, 1, 600, 0, 0, 1, "DIVE", true},
      {"4th and 10 at 50", 4, 10, 50, 1, 600, 0, 0, 1, "SHORT", true},
      {"4th and 10 at 39", 4, 10, 39, 1, 600, 0, 0, 1, "SHORT", false},
      {"4th and 11 at 39", 4, 11, 39, 1, 600, 0, 0, 1, "SHORT", true},
      {"trailing 0-15 in the 2nd", 4, 10, 50, 2, 600, 0, 15, 1, "SHORT", false},
      {"trailing 0-14 in the 2nd", 4, 10, 50, 2, 600, 0, 14, 1, "SHORT", true},
      {"trailing 0-15 in the 3rd", 4, 10, 50, 3, 600, 0, 15, 1, "SHORT", true},
      {"trailing late in the 4th", 4, 10, 50, 4, 299, 0, 3, 1, "SHORT", false},
      {"trailing in the 4th, 300 s", 4, 10, 50, 4, 300, 0, 3, 1, "SHORT", true},
      {"trailing late in overtime", 4, 10, 50, 5, 200, 0, 3, 1, "SHORT", false},
      {"leading late in the 4th", 4, 10, 50, 4, 200, 3, 0, 1, "SHORT", true},
      {"punt", 4, 10, 50, 1, 600, 0, 0, 1, "PUNTDEEP", false},
      {"fake punt", 4, 10, 50, 1, 600, 0, 0, 1, "FAKEPASS", false},
      {"field goal", 4, 10, 50, 1, 600, 0, 0, 1, "FIELDGOAL", false},
      {"fake field goal", 4, 10, 50, 1, 600, 0, 0, 1, "FAKERUN-KICKER", false},
      {"quick kick", 4, 10, 50, 1, 600, 0, 0, 1, "PUNTQUICK", true},
      {"30 s left", 4, 10, 50, 1, 30, 0, 0, 1, "SHORT", false},
      {"31 s left", 4, 10, 50, 1, 31, 0, 0, 1, "SHORT", true},
      {"switched off", 4, 10, 50, 1, 600, 0, 0, 0, "SHORT", false},
      {"third down", 3, 10, 50, 1, 600, 0, 0, 1, "SHORT", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game g;
    // The offence is side 2 here, so code that assumed side 1 has the ball would read the wrong
    // score and the wrong switch.
    g.OffenseSide = 2;
    g.DefenseSide = 1;
    g.Down = c.down;
    g.YardsToGo = c.toGo;
    g.YardsToGoal = c.toGoal;
    g.Quarter = c.quarter;
    g.QuarterClock = c.clock;
    g.Score = {0, c.theirs, c.own};
    // Side 1's switch stays on throughout. The "switched off" row would therefore still ask if the
    // defence's entry were read.
    g.PoorCallWarningOn = {0, 1, c.warningOn};
    g.PlayCall = c.call;
    EXPECT_EQ(PoorCallWarningDue(g), c.asks);
    int asked = 0;
    // A call that needs no warning is accepted without running the question, which the counter
    // confirms.
    EXPECT_TRUE(PoorCallAccepted(g, [&asked](Game&) { return ++asked, kAnswerYes; }));
    EXPECT_EQ(asked, c.asks ? 1 : 0);
    // Answering no turns down only a call that was questioned; the others never reach the answer.
    EXPECT_EQ(PoorCallAccepted(g, [](Game&) { return kAnswerNo; }), !c.asks);
  }
}

// ---- Field-goal box --------------------------------------------------------------------------

struct KickGame : DriverGame {
  KickGame() {
    Waits("FIELDGOAL");
    g.YardsToGoal = 20;
    slots.lineups.Holder[1] = 9;
    // Long enough to overflow its row, which makes the cutting of names visible.
    slots.SlotLastNames[1][9] = "Holdsworth-Bannerman";
    slots.SlotFirstNames[1][12] = "Kai";
    slots.SlotLastNames[1][12] = "Kickman";
    slots.SlotTeams[1].Nickname = "Otters     ";
    Kicker(10, 12, 50);
  }
};

TEST(FieldGoalBox, DistanceByEraAndTheRows) {
  // The try is 7 yards longer than the distance to the goal up to 1973 and 17 yards longer from
  // 1974: 20 becomes 27, then 37.
  EXPECT_EQ(FieldGoalTryDistance(20, 1973), 27);
  EXPECT_EQ(FieldGoalTryDistance(20, 1974), 37);
  for (int year : {1973, 1974}) {
    KickGame t;
    t.session->league.LeagueRules.RulesYear = static_cast<int16_t>(year);
    const FieldGoalBoxView view = BuildFieldGoalRows(*t.session, 3.5);
    EXPECT_EQ(t.g.EstimateMode, 1);
    EXPECT_EQ(view.KickerCaption, "Kai Kickman K");
    EXPECT_EQ(view.Nickname, "Otters");
    ASSERT_EQ(view.Rows.size(), 4u);
    // Only the label and the column heading are compared, since the figure after them depends on
    // the estimate.
    EXPECT_EQ(view.Rows[0].substr(0, 32), "Field Goal               FG Pct ");
    EXPECT_EQ(view.Rows[1].substr(0, 29), "Holder Run(Holdsworth-Ba Ave ");
    // Labels are cut to 24 characters and the heading starts after one blank. "Holder Run(" takes
    // 11, leaving 13 for the name, and the closing bracket is lost. "Holder Pass(" takes 12, so
    // one letter fewer fits.
    EXPECT_EQ(view.Rows[2].substr(0, 29), "Kicker Run(Kickman)      Ave ");
    EXPECT_EQ(view.Rows[3].substr(0, 30), "Holder Pass(Holdsworth-B Comp ");
    EXPECT_EQ(view.Rows[3].back(), '%');
  }
  EXPECT_EQ(FieldGoalRowCall(0), "FIELDGOAL");
  EXPECT_EQ(FieldGoalRowCall(3), "FAKEPASS-HOLDER");
  // Rows count from 0, so 4 lies past the last one and gives an empty call.
  EXPECT_EQ(FieldGoalRowCall(4), "");
}

TEST(FieldGoalBox, AKickerWithOneAttemptOrNoneIsEstimatedAtTwoTenths) {
  const auto chance = [](int made, int attempts) {
    // Each sample gets a fresh game, so no estimate carries over from the one before.
    KickGame t;
    t.Kicker(made, attempts, 50);
    BuildFieldGoalRows(*t.session, 3.5);
    return t.g.FieldGoalChance;
  };
  const double none = chance(0, 0);
  // One make in one try must not count as a perfect kicker: it gives the same chance as no tries
  // at all. From two attempts on the record counts, so 2 for 2 differs.
  EXPECT_DOUBLE_EQ(chance(1, 1), none);
  EXPECT_DOUBLE_EQ(chance(0, 1), none);
  EXPECT_NE(chance(2, 2), none);
}

}  // namespace
}  // namespace huddle
