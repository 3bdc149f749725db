// The engine's question windows: coin toss, second half, clock management, pace, penalty and
// replay challenge, driven as a user would, with the messages a two-computer game sends recorded.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/waiter.h"
#include "engine/challenge.h"
#include "engine/coin_toss.h"
#include "engine/penalty_state.h"
#include "game/game_activation.h"
#include "game/net_messages.h"
#include "game/ui/clock_management.h"
#include "game/ui/coin_toss.h"
#include "game/ui/fb_replay_challenge.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "game/ui/referee.h"
#include "league/program_settings.h"
#include "support/demo_league_copy.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// Records what the windows send to the other computer.
class SendRecorder : public QuietHooks {
 public:
  // Messages are kept whole and in sending order, so tests can check padding, length and repeats
  // as well as the text.
  std::vector<std::string> sent;
  int playboxes = 0;
  int statUpdates = 0;
  void SendNetMessage(const std::string& message) override { sent.push_back(message); }
  void SendPlaybox() override { ++playboxes; }
  void SendStatUpdate(const Game&) override { ++statUpdates; }
};

// The windows under test are parented to owner or given it as parent by the Ask functions. As the
// last member, owner is destroyed first, so windows left under it go while the session and waiter
// they were given still exist.
struct QuestionWindows : ::testing::Test {
  test::TempDir dir;
  Session s;
  Game& g = s.game;
  SendRecorder sends;
  InstantWaiter waiter;
  QWidget owner;

  void SetUp() override {
    s.setup.ProgramFolder = dir.Path();
    s.hooks = &sends;
    s.slots.SlotTeams[1].City = FixedText("Avalon", 20);
    s.slots.SlotTeams[2].City = FixedText("Brookfield", 20);
    s.slots.SlotTeamMisc[1].HomeForeColor = 0xFFFFFF;
    s.slots.SlotTeamMisc[1].HomeBackColor = 0x0000A0;
    s.slots.SlotTeamMisc[2].HomeForeColor = 0x00FFFF;
    s.slots.SlotTeamMisc[2].HomeBackColor = 0x603000;
    s.league.LeagueRules.LeagueKind = "P";
    s.league.LeagueRules.RulesYear = 2008;
    // Index 0 is unused. Side 1 is a computer and side 2 a human by default, and the derived
    // fixtures overwrite this after calling this SetUp.
    g.SideController = {"", "C", "H"};
  }

  template <class W>
  W* Find(const char* name) {
    return owner.findChild<W*>(name);
  }
  QPushButton* Button(QWidget& window, const char* name) { return window.findChild<QPushButton*>(name); }
  // The name must belong to a QLabel inside the window, because the result of the lookup is
  // dereferenced at once.
  QString Text(QWidget& window, const char* name) { return window.findChild<QLabel*>(name)->text(); }
};

TEST_F(QuestionWindows, CoinTossAHumanWinnerChoosesInTheWindow) {
  g.TossWinner = 2;
  g.TossLoser = 1;
  g.SecondHalfChooser = 1;
  // The handler has to be registered before AskCoinToss, which blocks in the modal window until
  // the click inside the handler closes it.
  test::OnNextModal([this](QWidget& window) {
    EXPECT_EQ(window.objectName(), "COINTOSS");
    EXPECT_EQ(window.windowTitle(), "Avalon @ Brookfield");
    EXPECT_EQ(Text(window, "Label1"), "Brookfield has won the toss.");
    EXPECT_TRUE(Button(window, "DeferCommand")->isVisible()) << "a \"P\" league of 2008";
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(test::SaveScreenshot(window, "COINTOSS").empty());
    Button(window, "KickCommand")->click();
  });
  g.FirstHalfChooser = 2;
  AskCoinToss(s, &owner);
  // Side 2 holds the first-half choice and kicks, so side 1 receives and starts on offense.
  EXPECT_EQ(g.OpeningKicker, 2) << "the chooser kicks";
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.CoinTossShown, "Y");
}

TEST_F(QuestionWindows, CoinTossDeferralOnOneComputerThenTheLoserChooses) {
  g.SideController = {"", "H", "H"};
  g.TossWinner = 1;
  g.TossLoser = 2;
  g.FirstHalfChooser = 1;
  g.SecondHalfChooser = 2;
  // The same league kind is tried on both sides of the rule change: 2007 hides the defer button,
  // and the year is then moved to 2010 before deferring.
  s.league.LeagueRules.RulesYear = 2007;
  COINTOSS window(s, &owner);
  window.show();
  EXPECT_FALSE(Button(window, "DeferCommand")->isVisible()) << "a \"P\" league of 2007";
  s.league.LeagueRules.RulesYear = 2010;
  // Clearing CoinTossSetUp lets Activate set the window up again under the new rules year.
  g.CoinTossSetUp = 0;
  window.Activate();
  // Deferring gives side 1 the second-half choice and passes the first-half choice to side 2. With
  // both sides human on one computer, the same window stays open for the second answer.
  window.Defer();
  EXPECT_EQ(Text(window, "Label1"), "Brookfield make the 1st half choice.");
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(g.SecondHalfChooser, 1);
  EXPECT_FALSE(test::SaveScreenshot(window, "COINTOSS_deferred").empty());
  window.Receive();
  EXPECT_FALSE(window.isVisible());
  // The receiver is now side 2, the toss loser, which leaves side 1 to kick.
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.OpeningKicker, 1);
}

TEST_F(QuestionWindows, CoinTossNetworkPresses) {
  g.TossWinner = 1;
  g.TossLoser = 2;
  g.FirstHalfChooser = 1;
  g.NetClient = "Y";
  // The choice belongs to side 1 but this client plays side 2, so pressing Receive must change
  // nothing and send nothing.
  g.NetClientSide = 2;
  COINTOSS window(s, &owner);
  window.show();
  window.Receive();
  EXPECT_EQ(s.quietMessages.beeps, 1) << "a red marker only beeps";
  EXPECT_TRUE(sends.sent.empty());
  // Once the client plays the choosing side, the press is sent to the host. The buttons are then
  // disabled, so the choice cannot be sent twice while the window waits for the answer.
  g.NetClientSide = 1;
  window.Activate();
  window.Receive();
  // The message name is padded with spaces to 20 characters, here 18 letters and signs plus two
  // blanks.
  EXPECT_EQ(sends.sent, std::vector<std::string>{"CLIENTCOIN-RECEIVE  "});
  EXPECT_FALSE(Button(window, "ReceiveCommand")->isEnabled());
  EXPECT_FALSE(Button(window, "KickCommand")->isEnabled());
  EXPECT_TRUE(window.isVisible()) << "the host's answer hides it";
  // This plays the part of the host's answer and closes the window, so it can be shown again with
  // the roles swapped.
  window.HideForPeer();

  sends.sent.clear();
  g.NetClient = "N";
  g.NetHost = "Y";
  g.NetHostSide = 1;
  g.CoinTossSetUp = 0;
  window.show();
  window.Receive();
  // The host makes its choice locally. It sends the client an order to close its own window,
  // followed by one playbox update.
  EXPECT_EQ(sends.sent, std::vector<std::string>{BareMessage("COINFORMHIDE")});
  EXPECT_EQ(sends.playboxes, 1);
  EXPECT_EQ(Text(window, "Label2").toStdString(), kTossSendingStatus);
}

TEST_F(QuestionWindows, SecondHalfChoice) {
  g.SideController = {"", "H", "C"};
  g.SecondHalfChooser = 1;
  g.OpeningKicker = 2;
  g.OpeningReceiver = 1;
  test::OnNextModal([this](QWidget& window) {
    EXPECT_EQ(window.windowTitle(), "Second Half Choice");
    EXPECT_EQ(Text(window, "Label1"), "Avalon make second half choice.");
    EXPECT_FALSE(test::SaveScreenshot(window, "SECONDHALF").empty());
    Button(window, "KickoffCommand")->click();
  });
  AskSecondHalfChoice(s, &owner);
  // Choosing to kick off puts side 1 on defense and side 2 on offense. OpeningKicker remains 2,
  // because it records the first half and must not be overwritten.
  EXPECT_EQ(g.DefenseSide, 1);
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.OpeningKicker, 2);
}

struct ClockWindow : QuestionWindows {
  void SetUp() override {
    // The base SetUp runs first, since it also fills SideController and would otherwise undo the
    // human offense chosen here.
    QuestionWindows::SetUp();
    g.SideController = {"", "H", "C"};
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.TimeoutsLeft = {0, 2, 3};
    g.Down = 3;
    g.YardsToGo = 7;
    g.Quarter = 2;
    g.QuarterClock = 25;
  }
};

TEST_F(ClockWindow, TheOffencesTimeoutAsksToRunTheClockDown) {
  test::OnNextModal([this](QWidget& window) {
    EXPECT_EQ(window.windowTitle(), "Clock Management");
    // A QuarterClock of 25 seconds appears as minutes and seconds with a leading blank.
    EXPECT_EQ(Text(window, "ClockLabel"), " 0:25");
    EXPECT_EQ(Button(window, "Command1")->text(), "Timeout:Avalon(2 left)");
    EXPECT_TRUE(Button(window, "Command1")->isEnabled());
    EXPECT_FALSE(Button(window, "Command2")->isEnabled()) << "a computer side";
    EXPECT_FALSE(window.findChild<QWidget*>("Shape1")->isVisible());
    EXPECT_FALSE(test::SaveScreenshot(window, "CLOCKMANAGEMENT").empty());
    // The answer is queued before the click because the yes-or-no question is asked while the
    // click is being handled. Yes to running the clock down gives choice 8.
    s.quietMessages.answers.push_back(true);
    Button(window, "Command1")->click();
  });
  AskClockManagement(s, &owner, false);
  EXPECT_EQ(g.ClockChoice, "8");
  ASSERT_EQ(s.quietMessages.shown.size(), 1u);
  EXPECT_EQ(s.quietMessages.shown[0].text, "Would you like to run the clock down to 3 seconds?");
  EXPECT_EQ(g.ClockWindowOpen, 0);
}

TEST_F(ClockWindow, KeysSpikeRefusalAndTheDefencesTimeout) {
  CLOCKMANAGEMENT window(s, &owner);
  window.show();
  // Down changes after the window is already open, so the refusal shows that the spike key reads
  // the current down when it is pressed. The refused spike leaves the window open for the next
  // key.
  g.Down = 4;
  QKeyEvent spike(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, "s");
  QApplication::sendEvent(&window, &spike);
  EXPECT_TRUE(window.isVisible());
  ASSERT_EQ(s.quietMessages.shown.size(), 1u);
  EXPECT_EQ(s.quietMessages.shown[0].text, "It is 4th Down!");
  EXPECT_EQ(s.quietMessages.shown[0].title, "4th Down!");
  QKeyEvent hurry(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, "h");
  QApplication::sendEvent(&window, &hurry);
  EXPECT_EQ(g.ClockChoice, "3");
  EXPECT_FALSE(window.isVisible());

  // Side 2 must be human for its timeout to be accepted. The count of shown messages stays at 1,
  // the earlier fourth-down warning, because the run-down question is put to the offense alone.
  g.SideController = {"", "H", "H"};
  window.show();
  window.Timeout(2);
  EXPECT_EQ(g.ClockChoice, "2") << "the defence is not asked";
  EXPECT_EQ(s.quietMessages.shown.size(), 1u);
  window.show();
  QKeyEvent cancel(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c");
  QApplication::sendEvent(&window, &cancel);
  EXPECT_EQ(g.ClockChoice, "N");
  EXPECT_FALSE(window.isVisible());
}

TEST_F(ClockWindow, PaceWindow) {
  g.SideController = {"", "H", "H"};
  // Side 2 owns the pace choice, so its frame is enabled and side 1's is not, though both sides
  // are human.
  g.PaceSide = 2;
  g.OffensePace = {0, 0, 1};
  PACEFORM window(s, &owner);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Offensive Pace");
  EXPECT_EQ(window.findChild<QGroupBox*>("Frame1")->title(), "Avalon");
  EXPECT_FALSE(window.findChild<QGroupBox*>("Frame1")->isEnabled());
  EXPECT_TRUE(window.findChild<QGroupBox*>("Frame2")->isEnabled());
  // The list opens on the stored pace: OffensePace[2] is 1, so row 1 is selected.
  EXPECT_EQ(window.findChild<QListWidget*>("PaceList2")->currentRow(), 1);
  EXPECT_FALSE(test::SaveScreenshot(window, "PACEFORM").empty());
  // A click for the wrong side is undone as well as ignored: the pace stays 0 and the selection
  // returns to row 0.
  window.ListClick(1, 2);
  EXPECT_EQ(g.OffensePace[1], 0) << "not the pace side";
  EXPECT_EQ(window.findChild<QListWidget*>("PaceList1")->currentRow(), 0);
  window.ListClick(2, 2);
  EXPECT_EQ(g.OffensePace[2], 2);
  // Ticking the box for side 2 is followed by Ok, after which the choices read Y for that side and
  // N for the unticked one.
  window.findChild<QCheckBox*>("ShowClockCheck2")->setChecked(true);
  window.Ok();
  EXPECT_EQ(g.ShowClockChoice[2], "Y");
  EXPECT_EQ(g.ShowClockChoice[1], "N");
}

struct PenaltyWindow : QuestionWindows {
  void SetUp() override {
    QuestionWindows::SetUp();
    g.SideController = {"", "H", "C"};
    g.Down = 3;
    g.YardsToGo = 7;
    g.YardLineNumber = 35;
    g.YardsGained = 4;
    // PenaltyName selects the referee's signal picture, while PenaltyText carries the player's
    // name as well.
    g.PenaltyName = "DEFENSE HOLDING";
    g.PenaltyText = "DEFENSE HOLDING - Kemp";
    g.PenaltyYards = 15;
    g.PenaltyAutoFirstDown = "Y";
    g.PenaltyChoiceSide = 1;
    s.setup.ProgramSetup.PenaltyDisplayPause = 1;
  }
};

TEST_F(PenaltyWindow, AcceptDeclineTextsSignalAndThePause) {
  REFEREE window(s, waiter, &owner);
  window.show();
  // Pending events are processed before the checks, so work the window may have posted while being
  // shown is finished.
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), "Penalty!");
  EXPECT_EQ(Text(window, "Label2"), "Down: 3  To Go: 7  Ball On: 35  Play Gain: 4");
  EXPECT_EQ(Text(window, "Label4"), " 15 yards /automatic first down");
  EXPECT_EQ(window.signal(), "ImageHolding");
  // With the display pause set to 1, the waiter is asked for a single pause of 1.75.
  EXPECT_EQ(waiter.pauses, std::vector<double>{1.75});
  EXPECT_EQ(g.RefereeWindowOpen, 1);
  EXPECT_TRUE(window.findChild<QLabel*>("Label3")->isVisible());
  EXPECT_FALSE(window.findChild<QWidget*>("Shape1")->isVisible());
  EXPECT_FALSE(test::SaveScreenshot(window, "REFEREE").empty());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&window, &escape);
  EXPECT_TRUE(window.isVisible()) << "Enter and Esc do nothing";
  Button(window, "DECLINE")->click();
  EXPECT_EQ(g.DecisionCode, "D");
  EXPECT_FALSE(window.isVisible());

  g.PenaltyName = "SOMETHING UNHEARD OF";
  // With the automatic decline set, the accept key is still honoured as a key press but the
  // recorded decision is D.
  g.PenaltyAutoDecline = "Y";
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.signal(), "ImageHolding") << "an unknown name keeps the last picture";
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(&window, &a);
  EXPECT_EQ(g.DecisionCode, "D") << "a forced decline";
}

TEST_F(PenaltyWindow, TwoComputersAcceptAtOnceThroughTheModalShow) {
  g.SideController = {"", "C", "C"};
  // No modal handler is registered here, so the call can return only if the window answers and
  // closes by itself.
  AskPenalty(s, waiter, &owner);
  EXPECT_EQ(g.DecisionCode, "A");
  EXPECT_TRUE(waiter.pauses.empty()) << "no display pause without a human";
}

TEST_F(PenaltyWindow, TheHostWaitsForTheClientAndTheClientOnlyCloses) {
  g.SideController = {"", "H", "H"};
  g.NetHost = "Y";
  // The penalty choice belongs to side 1 and the host plays side 2, so the client decides. The
  // host's own buttons must leave DecisionCode empty.
  g.NetHostSide = 2;
  REFEREE window(s, waiter, &owner);
  window.show();
  QApplication::processEvents();
  ASSERT_FALSE(sends.sent.empty());
  EXPECT_EQ(sends.sent[0].substr(0, 20), "REFEREE             ");
  // The first 20 characters hold the padded message name, which leaves 104 characters for the
  // penalty details.
  EXPECT_EQ(sends.sent[0].size(), 124u);
  Button(window, "ACCEPT")->click();
  Button(window, "DECLINE")->click();
  EXPECT_TRUE(window.isVisible()) << "the client holds the choice";
  EXPECT_TRUE(g.DecisionCode.empty());
  // IntAccept records the client's answer, bypassing the check that stopped the host's own
  // buttons.
  window.IntAccept();
  EXPECT_EQ(g.DecisionCode, "A");
  window.HideForPeer();

  sends.sent.clear();
  g.NetHost = "N";
  g.NetClient = "Y";
  g.NetClientSide = 2;
  // The decision from the host half is cleared, so the empty value checked at the end shows that
  // closing the waiting client's window decides nothing.
  g.DecisionCode.clear();
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(window.findChild<QLabel*>("INTlabel")->isVisible());
  EXPECT_TRUE(window.findChild<QWidget*>("Shape1")->isVisible());
  EXPECT_FALSE(test::SaveScreenshot(window, "REFEREE_client_waiting").empty());
  QKeyEvent any(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
  QApplication::sendEvent(&window, &any);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(sends.sent.empty());
  EXPECT_TRUE(g.DecisionCode.empty());
}

TEST_F(PenaltyWindow, ThePositionSurvivesARestart) {
  // The setup is loaded from the temporary folder first, and the second session later reads the
  // same folder as a restarted program would.
  LoadSetup(s.setup, s.tables, dir.Path(), ScreenTwipsFromPixels(1920, 1080));
  s.setup.ProgramSetup.PenaltyWindowLeft = 1500;
  s.setup.ProgramSetup.PenaltyWindowTop = 3000;
  REFEREE window(s, waiter, &owner);
  window.show();
  QApplication::processEvents();
  window.move(200, 120);
  // Accepting closes the window and also saves its position.
  window.Accept();
  Session next;
  LoadSetup(next.setup, next.tables, dir.Path(), ScreenTwipsFromPixels(1920, 1080));
  // Positions are stored in twips at 15 per pixel, so x = 200 becomes 3000. The expected value is
  // read back from the window in case the platform did not place it exactly where it was moved.
  EXPECT_EQ(next.setup.ProgramSetup.PenaltyWindowLeft, window.x() * 15);
  EXPECT_EQ(next.setup.ProgramSetup.PenaltyWindowTop, window.y() * 15);
}

struct ChallengeWindow : QuestionWindows {
  // The session owns the dice. This plain pointer is for scripting rolls and is valid while s.dice
  // is not replaced.
  ScriptedDice* dice = nullptr;
  void SetUp() override {
    QuestionWindows::SetUp();
    auto scripted = std::make_unique<ScriptedDice>();
    dice = scripted.get();
    s.dice = std::move(scripted);
    g.SideController = {"", "H", "C"};
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.ChallengeKind = kCatchNotTrapped;
    g.ChallengingSide = 1;
    g.ChallengeChance = 35;
    g.BoothReview = "N";
    g.BallCarrierName = "Ortiz";
    g.PassDepth = 12;
    g.Down = 2;
    g.YardsToGo = 10;
    g.YardsToGoal = 40;
    g.ChallengesLeft = {0, 2, 2};
    g.TimeoutsLeft = {0, 3, 3};
  }
};

TEST_F(ChallengeWindow, TenIdleSecondsDeclineAndTheHostSaysSoTwice) {
  g.NetHost = "Y";
  g.NetHostSide = 1;
  FBReplayChallenge window(s, waiter, &owner);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Challenge The Ruling On The Field?");
  EXPECT_EQ(Text(window, "ReplayTimerLabel"), "10");
  EXPECT_TRUE(window.findChild<QLabel*>("ReplayTimerLabel")->isVisible());
  EXPECT_EQ(Text(window, "ChallengePctLabel"), "35%");
  ASSERT_EQ(sends.sent.size(), 1u);
  EXPECT_EQ(sends.sent[0].size(), 225u);
  // The message ends with the chance of 35 padded to three places, then 1 and N, matching the
  // challenging side and the booth review setting.
  EXPECT_EQ(sends.sent[0].substr(220, 5), " 351N");
  EXPECT_FALSE(test::SaveScreenshot(window, "FBReplayChallenge").empty());
  // Tick is called by hand, so no real time passes. Nine beats bring the count from 10 down to 1
  // with the window still open, and the tenth declines.
  for (int beat = 1; beat < 10; ++beat) window.Tick();
  EXPECT_EQ(Text(window, "ReplayTimerLabel"), "1");
  EXPECT_TRUE(window.isVisible());
  window.Tick();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(waiter.pauses, std::vector<double>{0.25});
  // The first message announced the challenge when the window was shown, so it is skipped. The two
  // that follow are identical refusals.
  EXPECT_EQ(std::vector<std::string>(sends.sent.begin() + 1, sends.sent.end()),
            std::vector<std::string>(2, BareMessage("REPLAY-NO-CHALLENGE")));
  EXPECT_TRUE(g.ChallengeResult.empty()) << "declined";
  EXPECT_EQ(g.ChallengesLeft[1], 2);
}

TEST_F(ChallengeWindow, AChallengeWonCreditsThePassDepth) {
  // A roll equal to the chance wins: 35 against 35 succeeds, while the lost challenge further down
  // rolls 36.
  dice->PushRoll(35, 100);
  test::OnNextModal([this](QWidget& window) {
    EXPECT_EQ(Text(window, "ChallengeLabel"),
              "The pass may have been caught by Ortiz. Challenge the ruling of an incomplete pass? A "
              "completion will "
              "result in 12 yards.");
    Button(window, "ChallengeCommand")->click();
  });
  AskReplayChallenge(s, waiter, &owner);
  EXPECT_EQ(g.ChallengeResult, "WON");
  EXPECT_EQ(g.YardsGained, 12);
  EXPECT_EQ(g.PassResult, "C");
  // Even a won challenge uses one up, from 2 to 1, but the timeouts stay at 3.
  EXPECT_EQ(g.ChallengesLeft[1], 1);
  EXPECT_EQ(g.TimeoutsLeft[1], 3);
  EXPECT_EQ(waiter.pauses, std::vector<double>{3});
  // The window survives under its owner after the modal call returns, so its final text can still
  // be read.
  auto* window = owner.findChild<FBReplayChallenge*>("FBReplayChallenge");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Text(*window, "ChallengeLabel").endsWith("Avalon will not be charged a timeout. "));
  EXPECT_TRUE(window->findChild<QLabel*>("ChallengeLabel")->font().bold());
  EXPECT_FALSE(test::SaveScreenshot(*window, "FBReplayChallenge_result").empty());
}

TEST_F(ChallengeWindow, ABoothReviewHasNoButtonsAndChargesNothing) {
  g.BoothReview = "Y";
  // A roll of 90 is above the 35 percent chance, so the ruling stands. Because the booth asked for
  // the review, the side loses neither a challenge nor a timeout.
  dice->PushRoll(90, 100);
  AskReplayChallenge(s, waiter, &owner);
  EXPECT_EQ(g.ChallengeResult, "LOST");
  EXPECT_EQ(g.TimeoutsLeft[1], 3);
  EXPECT_EQ(g.ChallengesLeft[1], 2);
  EXPECT_EQ(waiter.pauses, (std::vector<double>{3, 3}));
  auto* window = owner.findChild<FBReplayChallenge*>("FBReplayChallenge");
  EXPECT_FALSE(Button(*window, "ChallengeCommand")->isEnabled());
  EXPECT_FALSE(Button(*window, "CancelCommand")->isEnabled());
}

TEST_F(ChallengeWindow, ALostChallengeCostsATimeout) {
  // At one above the chance the challenge fails. It costs a timeout, from 3 to 2, as well as one
  // of the two challenges.
  dice->PushRoll(36, 100);
  FBReplayChallenge window(s, waiter, &owner);
  window.show();
  window.Challenge();
  EXPECT_EQ(g.ChallengeResult, "LOST");
  EXPECT_EQ(g.TimeoutsLeft[1], 2);
  EXPECT_EQ(g.TimeoutJustCalled[1], 1);
  EXPECT_EQ(g.ChallengesLeft[1], 1);
  EXPECT_FALSE(window.isVisible());
}

using QuestionsInTheGameWindow = test::DemoLeagueCopy;

TEST_F(QuestionsInTheGameWindow, TheEngineAsksThroughTheGameWindow) {
  s.game.GameTeams = {0, teams[0], teams[1]};
  PrepareWindowGame(s, 7);
  s.game.SideController = {"", "C", "H"};
  GAMEFORM form(s);
  GameWindowHooks* hooks = GameWindowHooksOf(form);
  ASSERT_NE(hooks, nullptr);
  hooks->SetWaiter(std::make_unique<InstantWaiter>());
  form.show();
  form.Activate();
  ASSERT_EQ(s.hooks, hooks);
  Game& g = s.game;

  // A human toss winner chooses in the coin-toss window.
  g.TossWinner = 2;
  g.TossLoser = 1;
  // The flag is cleared so that the coin-toss window prepares itself for the toss winner set here.
  g.CoinTossSetUp = 0;
  test::OnNextModal([](QWidget& w) {
    EXPECT_EQ(w.objectName(), "COINTOSS");
    w.findChild<QPushButton*>("KickCommand")->click();
  });
  ShowCoinTossResult(g, *s.hooks, "Visitors", "Homes");
  EXPECT_EQ(g.OpeningKicker, 2);
  // The closed window remains a direct child of the form, which shows that the form was given as
  // its parent.
  EXPECT_NE(form.findChild<QDialog*>("COINTOSS", Qt::FindDirectChildrenOnly), nullptr);

  // A flag: the penalty window answers into DecisionCode.
  g.PenaltyName = "OFFENSE FALSE START";
  // Side 2 is the human side in this game, so the penalty window waits for a button instead of
  // deciding by itself.
  g.PenaltyChoiceSide = 2;
  test::OnNextModal([](QWidget& w) {
    EXPECT_EQ(w.objectName(), "REFEREE");
    w.findChild<QPushButton*>("DECLINE")->click();
  });
  AnnouncePenalty(g, *s.hooks, "Y");
  EXPECT_EQ(g.DecisionCode, "D");
  EXPECT_EQ(g.RefereeWindowOpen, 0);
}

}  // namespace
}  // namespace huddle
