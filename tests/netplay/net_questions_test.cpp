// The question windows of a network game: the toss, the second half, the clock, the penalty and
// the replay challenge, answered on one computer and applied or shown on the other.

#include <gtest/gtest.h>

#include "engine/penalty_state.h"
#include "game/replay_challenge.h"
#include "netplay/net_game.h"
#include "netplay/net_game_fixture.h"
#include "netplay/play_results.h"

namespace huddle {
namespace {

using namespace std::chrono_literals;

// The client coaches the visitor (side 1), the host the home side (2).
class NetQuestionsTest : public test::NetGameTest {
 protected:
  // GameReady leaves traffic of its own on both links. The sent lists are emptied and the wire's
  // two read positions go back to 0 together, so a later Pump starts with the first message the
  // test itself sends.
  void SetUp() override {
    GameReady(1);
    hostLink.sent.clear();
    clientLink.sent.clear();
    wire.hostRead = 0;
    wire.clientRead = 0;
  }
  // Puts the text straight into the host's network layer, past the client and the wire. A test can
  // so deliver a message at a moment when the client's own code might not send it.
  void HostReceives(const std::string& message) { hostNet.HostReceived(hostLink, message); }
  void ClientReceives(const std::string& message) { clientNet.ClientReceived(message); }
  // A refusal is seen as one more line in the chat. The lines add up over a test, so the table
  // tests note the count before each case and compare the difference.
  size_t HostRefusals() const { return hostUi.chat.size(); }
  // The client's basic defence, its side the visitor.
  static std::string ClientDefense() {
    // A Game of its own supplies the call, so neither computer's game changes merely because the
    // message is being built.
    Game g;
    g.PlayPhase = "DEFENSE";
    g.DefenseCall = "BASIC";
    g.DefenseFormation = 4;
    g.DefenseSide = 1;
    return SendDefenseCall(g);
  }
  size_t ClientRefusals() const { return clientUi.chat.size(); }
  std::string Abbreviation(int side) const {
    // Both computers' window texts are checked against the host's team names. Trim takes off the
    // padding, and the std::string made here owns its characters after the call returns.
    return std::string(Trim(host.slots.SlotTeams[static_cast<size_t>(side)].Abbreviation));
  }
};

// What counts is FirstHalfChooser, not who won: with winner 2 and chooser 1 the client's kick is
// taken. Receiving gives side 1 the ball and kicking gives it to side 2. The last case is neither
// refused nor applied: once the game is under way the kick passes without a notice and the sides
// stay 0.
TEST_F(NetQuestionsTest, TheClientsTossChoiceIsTakenOnlyWhileItMayChoose) {
  struct Case {
    const char* name;
    int winner;
    int chooser;  // FirstHalfChooser as the host's window stands
    bool windowOpen;
    const char* underway;
    const char* message;
    bool refused;
    int offense;  // OffenseSide afterwards
    bool hidden;  // COINFORMHIDE sent and the host's window hidden
  };
  const Case cases[] = {
      {"won, receives", 1, 1, true, "N", "CLIENTCOIN-RECEIVE", false, 1, true},
      {"won, kicks", 1, 1, true, "N", "CLIENTCOIN-KICK", false, 2, true},
      {"the host deferred, the client kicks", 2, 1, true, "N", "CLIENTCOIN-KICK", false, 2, true},
      {"no toss window", 1, 1, false, "N", "CLIENTCOIN-RECEIVE", true, 0, false},
      {"the host won the toss", 2, 2, true, "N", "CLIENTCOIN-RECEIVE", true, 0, false},
      {"the host won, the client defers", 2, 2, true, "N", "CLIENTCOIN-DEFER", true, 0, false},
      {"the host deferred, the client defers back", 2, 1, true, "N", "CLIENTCOIN-DEFER", true, 0, false},
      {"a kick once the game is under way", 1, 1, true, "Y", "CLIENTCOIN-KICK", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game& g = host.game;
    g.TossWinner = c.winner;
    // The sides are 1 and 2, so 3 minus one side is the other.
    g.TossLoser = 3 - c.winner;
    g.FirstHalfChooser = c.chooser;
    // With both sides at 0 before the message, a choice that was not taken shows as a 0 that is
    // still there.
    g.OffenseSide = 0;
    g.DefenseSide = 0;
    g.GameUnderway = c.underway;
    g.Quarter = 1;
    // The window state and the record of hidden windows outlive a case, so each case starts them
    // afresh; otherwise an earlier choice's window would count again.
    hostView.open = {};
    if (c.windowOpen) hostView.open.insert(NetQuestion::kCoinToss);
    hostView.hidden.clear();
    hostLink.sent.clear();
    const size_t refusals = HostRefusals();
    HostReceives(BareMessage(c.message));
    EXPECT_EQ(HostRefusals(), refusals + (c.refused ? 1 : 0));
    EXPECT_EQ(g.OffenseSide, c.offense);
    // The opening receiver and kicker are not reset between cases and may still hold an earlier
    // case's sides, so they are compared only when this case sets them.
    if (c.offense != 0) {
      EXPECT_EQ(g.DefenseSide, 3 - c.offense);
      EXPECT_EQ(g.OpeningReceiver, c.offense);
      EXPECT_EQ(g.OpeningKicker, 3 - c.offense);
    }
    // Every taken choice must close both windows, the client's by the message and the host's by
    // its own view. A choice that is not taken must close neither, or the question would be lost
    // unanswered.
    EXPECT_EQ(Sent(hostLink, "COINFORMHIDE").size(), c.hidden ? 1u : 0u);
    EXPECT_EQ(hostView.hidden.size(), c.hidden ? 1u : 0u);
  }
}

TEST_F(NetQuestionsTest, TheClientsWindowsAnswerThroughTheEnginesHooks) {
  host.game.TossWinner = 1;
  host.game.FirstHalfChooser = 1;
  host.game.Quarter = 1;
  hostView.open = {NetQuestion::kCoinToss};
  // Unlike HostReceives, this sends through the client's engine hooks. Pump then carries the
  // message to the host and the host's answer back to the client.
  clientHooks.SendNetMessage(BareMessage("CLIENTCOIN-KICK"));
  Pump();
  EXPECT_EQ(HostRefusals(), 0u);
  EXPECT_EQ(host.game.OffenseSide, 2);
  // COINFORMHIDE came back and closed the client's window.
  ASSERT_EQ(clientView.hidden.size(), 1u);
  EXPECT_EQ(clientView.hidden[0].first, NetQuestion::kCoinToss);
}

// Deferring is not an answer to the toss: it moves the question to the other side. The client
// keeps the second half's choice, and the host's window must stay up because the host now has to
// choose.
TEST_F(NetQuestionsTest, AClientsDeferralHandsTheFirstHalfChoiceToTheHost) {
  Game& g = host.game;
  g.TossWinner = 1;
  g.FirstHalfChooser = 1;
  hostView.open = {NetQuestion::kCoinToss};
  HostReceives(BareMessage("CLIENTCOIN-DEFER"));
  EXPECT_EQ(HostRefusals(), 0u);
  EXPECT_EQ(g.SecondHalfChooser, 1);
  // TeamSlot names the side that is to choose now, here the host's.
  EXPECT_EQ(g.TeamSlot, 2);
  ASSERT_TRUE(hostView.deferred);
  EXPECT_EQ(hostView.deferred->Text, Abbreviation(1) + " has deferred. " + Abbreviation(2) + " make choice.");
  EXPECT_EQ(hostView.deferred->Fore, host.slots.SlotTeamMisc[2].HomeForeColor);
  EXPECT_TRUE(hostView.hidden.empty());
  // The client may not choose again.
  HostReceives(BareMessage("CLIENTCOIN-RECEIVE"));
  // The window was not hidden, so this refusal rests on the choice having passed to side 2 and not
  // on a closed window.
  EXPECT_EQ(HostRefusals(), 1u);
}

TEST_F(NetQuestionsTest, TheSecondHalfChoiceComesOnlyFromTheChooser) {
  struct Case {
    const char* name;
    int chooser;
    bool windowOpen;
    const char* message;
    bool refused;
    int offense;
  };
  // Two conditions must both hold: the chooser is side 1 and the window is open. Each refused case
  // breaks just one of them, so dropping either check would fail a case here.
  const Case cases[] = {{"the client receives", 1, true, "CLIENT-2ND-RECEIVE", false, 1},
                        {"the client kicks", 1, true, "CLIENT-2ND-KICK", false, 2},
                        {"the host chooses", 2, true, "CLIENT-2ND-RECEIVE", true, 0},
                        {"no window", 1, false, "CLIENT-2ND-KICK", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.game.SecondHalfChooser = c.chooser;
    host.game.OffenseSide = 0;
    hostView.open = {};
    if (c.windowOpen) hostView.open.insert(NetQuestion::kSecondHalf);
    hostLink.sent.clear();
    const size_t refusals = HostRefusals();
    HostReceives(BareMessage(c.message));
    EXPECT_EQ(HostRefusals(), refusals + (c.refused ? 1 : 0));
    EXPECT_EQ(host.game.OffenseSide, c.offense);
    // The client's window is told to close only by an answer that was taken. After a refusal the
    // question stands.
    EXPECT_EQ(Sent(hostLink, "SECONDHALFHIDE").size(), c.refused ? 0u : 1u);
  }
}

TEST_F(NetQuestionsTest, TheClientsClockChoiceEndsTheHostsClockWindow) {
  struct Case {
    const char* name;
    bool windowOpen;
    std::string message;
    int offense;
    bool refused;
    // One entry for each time the host's clock window is told to go on: true also ends it, false
    // only enables it. An empty list means that the window was not touched.
    std::vector<bool> goesOn;  // the window enabled, and whether it ends
  };
  // The choice "N" depends on who has the ball. With offence 2 the host may still want to choose,
  // so its window is enabled but stays; with offence 1 the client's "N" ends it. A time-out ends
  // it too. The two notices only enable the window, and CLOCKENABLED without a window passes
  // without a refusal.
  const Case cases[] = {
      {"a time-out", true, EncodeMessage(ClockChoiceFor("1")), 1, false, {true}},
      {"no choice while the host has the ball", true, EncodeMessage(ClockChoiceFor("N")), 2, false, {false}},
      {"no choice while the host defends", true, EncodeMessage(ClockChoiceFor("N")), 1, false, {true}},
      {"an unknown choice", true, EncodeMessage(ClockChoiceFor("Z")), 1, true, {}},
      {"no clock window", false, EncodeMessage(ClockChoiceFor("3")), 1, true, {}},
      {"the client's window is up", true, BareMessage("CLIENTclockup"), 1, false, {false}},
      {"enabled", true, BareMessage("CLOCKENABLED"), 1, false, {false}},
      {"enabled without a window", false, BareMessage("CLOCKENABLED"), 1, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.game.ClockChoice = "N";
    host.game.OffenseSide = c.offense;
    host.game.DefenseSide = 3 - c.offense;
    hostView.open = {};
    if (c.windowOpen) hostView.open.insert(NetQuestion::kClock);
    // Emptied for each case, since the comparison below is with the whole list and not with its
    // last entry.
    hostView.clockGoesOn.clear();
    const size_t refusals = HostRefusals();
    HostReceives(c.message);
    EXPECT_EQ(HostRefusals(), refusals + (c.refused ? 1 : 0));
    EXPECT_EQ(hostView.clockGoesOn, c.goesOn);
  }
  // Nothing in the loop resets this flag, so the check covers the run as a whole and does not tell
  // which message set it.
  EXPECT_EQ(host.game.ClientClockReady, "Y");
}

TEST_F(NetQuestionsTest, TheClientsPenaltyAnswerCountsOnlyWhenTheChoiceIsItsOwn) {
  struct Case {
    const char* name;
    bool windowOpen;
    int choiceSide;
    const char* decision;
    bool refused;
  };
  const Case cases[] = {{"accepted", true, 1, "A", false},
                        {"declined", true, 1, "D", false},
                        {"the host decides", true, 2, "A", true},
                        {"no penalty window", false, 1, "A", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game& g = host.game;
    g.PenaltyChoiceSide = c.choiceSide;
    // The open window is recorded twice, in the game and in the view. The two are set alike here,
    // as a case in which they disagree is not what is tested.
    g.RefereeWindowOpen = c.windowOpen ? 1 : 0;
    // A marker in place of a decision, so that a refused answer can be seen to have written
    // nothing.
    g.DecisionCode = "UNCHANGED";
    hostView.open = {};
    if (c.windowOpen) hostView.open.insert(NetQuestion::kPenalty);
    hostView.hidden.clear();
    const size_t refusals = HostRefusals();
    HostReceives(EncodeMessage(PenaltyFor(c.decision)));
    EXPECT_EQ(HostRefusals(), refusals + (c.refused ? 1 : 0));
    if (c.refused) {
      EXPECT_EQ(g.DecisionCode, "UNCHANGED");
      EXPECT_TRUE(hostView.hidden.empty());
      continue;
    }
    // The expected code is worked out by the same RefereeAnswer that a button press would be
    // given, so the client's "A" or "D" must have the effect of the host's own button.
    const RefereeButton button = c.decision[0] == 'A' ? RefereeButton::kAccept : RefereeButton::kDecline;
    EXPECT_EQ(g.DecisionCode, RefereeAnswer(g, button));
    EXPECT_EQ(g.RefereeWindowOpen, 0);
    ASSERT_EQ(hostView.hidden.size(), 1u);
    EXPECT_EQ(hostView.hidden[0].first, NetQuestion::kPenalty);
  }
}

// The right to challenge is checked before anything is drawn or paid for: the two refused requests
// leave side 1 with 2 challenges. The one that is taken loses, which brings the count to 1, and a
// repeat for the same ruling is refused and costs nothing.
TEST_F(NetQuestionsTest, TheClientsChallengeIsDrawnOnTheHost) {
  Game& g = host.game;
  g.ChallengingSide = 1;
  g.ChallengeChance = 0;  // every draw loses
  g.BoothReview = "N";
  // Entry 0 is filler, as the sides are 1 and 2 and index these arrays directly.
  g.ChallengesLeft = {0, 2, 2};
  g.TimeoutsLeft = {0, 3, 3};

  // No window, or the host's challenge: refused.
  HostReceives(BareMessage("CHALLENGE-YES"));
  hostView.open = {NetQuestion::kChallenge};
  g.ChallengingSide = 2;
  HostReceives(BareMessage("CHALLENGE-YES"));
  EXPECT_EQ(HostRefusals(), 2u);
  EXPECT_EQ(g.ChallengesLeft[1], 2);
  EXPECT_FALSE(hostView.challengeResult);

  g.ChallengingSide = 1;
  HostReceives(BareMessage("CHALLENGE-YES"));
  EXPECT_EQ(HostRefusals(), 2u);
  EXPECT_EQ(g.ChallengesLeft[1], 1);
  ASSERT_TRUE(hostView.challengeResult);
  EXPECT_EQ(*hostView.challengeResult, g.ChallengeLabel);
  // The statistics, then the result.
  ASSERT_GE(hostLink.sent.size(), 2u);
  // The order matters to this check: the results message must be the last one out and the update
  // the one just before it.
  EXPECT_EQ(MessageType(hostLink.sent[hostLink.sent.size() - 2]), "UPDATE");
  EXPECT_EQ(MessageType(hostLink.sent.back()), "CHALLENGE-RESULTS");
  // Only the joining computer's main window goes out of the way.
  EXPECT_TRUE(hostView.minimized.empty());
  // One review a ruling.
  HostReceives(BareMessage("CHALLENGE-YES"));
  EXPECT_EQ(HostRefusals(), 3u);
  EXPECT_EQ(g.ChallengesLeft[1], 1);

  // The next ruling's question, cancelled.
  g.ChallengeResult.clear();
  hostView.open = {NetQuestion::kChallenge};
  HostReceives(BareMessage("CHALLENGE-CANCEL"));
  // The hidden list is not cleared anywhere in this test, so a single entry also shows that the
  // challenge taken earlier did not hide the window through the view.
  ASSERT_EQ(hostView.hidden.size(), 1u);
  EXPECT_EQ(hostView.hidden[0].first, NetQuestion::kChallenge);
}

// ---- The client's side --------------------------------------------------------------------------

TEST_F(NetQuestionsTest, TheTossFormSetsTheWinnerAndChooserAndOpensTheWindow) {
  struct Case {
    const char* name;
    std::string digits;
    bool refused;
    int winner;
    int chooser;
  };
  // The first character is the winner, the second the chooser: "21" means that side 2 won and side
  // 1 chooses. One blank is enough to set both to the client's own side, even if the other digit
  // is 2. In "29" the winner alone would be valid, but nothing is taken from a form with one bad
  // digit.
  const Case cases[] = {{"the home side won", "22", false, 2, 2},
                        {"the host deferred", "21", false, 2, 1},
                        {"a blank chooser: the own side wins and chooses", "2 ", false, 1, 1},
                        {"a blank winner", " 2", false, 1, 1},
                        {"a side above 2", "32", true, 0, 0},
                        {"a chooser above 2", "29", true, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game& g = client.game;
    g.TossWinner = 0;
    g.FirstHalfChooser = 0;
    clientView.asked.clear();
    const size_t refusals = ClientRefusals();
    CoinTossFormMessage m;
    m.TossWinnerDigit = c.digits.substr(0, 1);
    m.ChooserDigit = c.digits.substr(1, 1);
    ClientReceives(EncodeMessage(m));
    EXPECT_EQ(ClientRefusals(), refusals + (c.refused ? 1 : 0));
    EXPECT_EQ(g.TossWinner, c.winner);
    EXPECT_EQ(g.FirstHalfChooser, c.chooser);
    // The window is asked for exactly once by a form that is taken, and not at all by a refused
    // one.
    EXPECT_EQ(clientView.asked,
              c.refused ? std::vector<NetQuestion>{} : std::vector<NetQuestion>{NetQuestion::kCoinToss});
  }
}

// The second-half message both names the chooser and opens its window. The deferral changes the
// text and chooser of a toss window that is already there, so it must not ask for a second one:
// the asked list holds only the second-half window at the end.
TEST_F(NetQuestionsTest, TheHostsTossAndSecondHalfMessagesReachTheClientsWindows) {
  ClientReceives(EncodeMessage(SecondHalfFor(1)));
  EXPECT_EQ(client.game.SecondHalfChooser, 1);
  clientView.open = {NetQuestion::kCoinToss};
  ClientReceives(BareMessage("SERVER-DEFERRED"));
  ASSERT_TRUE(clientView.deferred);
  // Side 2 has deferred here, so the names stand the other way round from the client's own
  // deferral, and the wording differs by one word.
  EXPECT_EQ(clientView.deferred->Text, Abbreviation(2) + " deferred. " + Abbreviation(1) + " make choice.");
  EXPECT_EQ(client.game.FirstHalfChooser, 1);
  ClientReceives(BareMessage("COINFORMHIDE"));
  ClientReceives(BareMessage("SECONDHALFHIDE"));
  EXPECT_EQ(clientView.asked, std::vector<NetQuestion>{NetQuestion::kSecondHalf});
  ASSERT_EQ(clientView.hidden.size(), 2u);
  EXPECT_EQ(clientView.hidden[0].first, NetQuestion::kCoinToss);
  EXPECT_EQ(clientView.hidden[1].first, NetQuestion::kSecondHalf);
  EXPECT_EQ(ClientRefusals(), 0u);
}

TEST_F(NetQuestionsTest, TheClockWindowOpensWithTheHostsSituationAndClosesOnlyWhenOpen) {
  host.game.Down = 3;
  host.game.YardsToGo = 7;
  host.game.Quarter = 4;
  host.game.QuarterClock = 95;
  host.game.OffenseSide = 2;
  host.game.DefenseSide = 1;
  // The message is made from the host's game and read into the client's, so the values below can
  // only have come across in it.
  ClientReceives(EncodeMessage(ClockFor(host.game)));
  EXPECT_EQ(client.game.Down, 3);
  EXPECT_EQ(client.game.QuarterClock, 95);
  EXPECT_EQ(client.game.OffenseSide, 2);
  EXPECT_EQ(clientView.asked, std::vector<NetQuestion>{NetQuestion::kClock});

  // CLOCKDONE while no clock window is open changes nothing.
  client.game.ClockWindowOpen = 0;
  ClientReceives(BareMessage("CLOCKDONE"));
  EXPECT_TRUE(clientView.hidden.empty());
  client.game.ClockWindowOpen = 1;
  ClientReceives(BareMessage("CLOCKDONE"));
  ASSERT_EQ(clientView.hidden.size(), 1u);
  EXPECT_EQ(clientView.hidden[0].first, NetQuestion::kClock);
}

// The time still to be kept is three seconds less the time already shown, and never below zero:
// after 1000 ms it is 2000 ms, after 0 ms the full 3000 ms, and after 4500 ms it is 0.
TEST_F(NetQuestionsTest, ThePenaltyWindowStaysUpThreeSecondsInAll) {
  Game& g = host.game;
  g.PenaltyName = "Holding";
  g.PenaltyChoiceSide = 1;
  g.PenaltyAddedToPlay = g.PenaltyLossOfDown = g.PenaltyAutoFirstDown = "N";
  g.PenaltyAutoAccept = g.PenaltyAutoDecline = g.PenaltyEnforced = "N";
  // A correct message with one field spoiled: side 3 does not exist. It must be refused before the
  // window opens, so the open flag is still 0 afterwards.
  RefereeMessage bad = RefereeFor(g);
  bad.PenaltyChoiceSide = 3;
  ClientReceives(EncodeMessage(bad));
  EXPECT_EQ(ClientRefusals(), 1u);
  EXPECT_EQ(client.game.RefereeWindowOpen, 0);

  ClientReceives(EncodeMessage(RefereeFor(g)));
  EXPECT_EQ(client.game.PenaltyName, "Holding");
  EXPECT_EQ(client.game.RefereeWindowOpen, 1);
  EXPECT_EQ(clientView.asked, std::vector<NetQuestion>{NetQuestion::kPenalty});

  struct Case {
    std::chrono::milliseconds after;
    std::chrono::milliseconds kept;
  };
  for (const Case c : {Case{1000ms, 2000ms}, Case{0ms, 3000ms}, Case{4500ms, 0ms}}) {
    SCOPED_TRACE(c.after.count());
    client.game.RefereeWindowOpen = 1;
    // The form is sent again in each round, so the three seconds are counted from this arrival and
    // not from an earlier round's.
    ClientReceives(EncodeMessage(RefereeFor(g)));
    clientView.hidden.clear();
    // The fixture's clock is moved on by hand, so no round really waits.
    gameTime += c.after;
    ClientReceives(EncodeMessage(PenaltyFor("A")));
    ASSERT_EQ(clientView.hidden.size(), 1u);
    EXPECT_EQ(clientView.hidden[0].second, c.kept);
    EXPECT_EQ(client.game.RefereeWindowOpen, 0);
  }
  // Without a window the decision closes nothing.
  clientView.hidden.clear();
  ClientReceives(EncodeMessage(PenaltyFor("A")));
  EXPECT_TRUE(clientView.hidden.empty());
}

TEST_F(NetQuestionsTest, AChallengeWaitsWhileAPlayIsShownAndWhatFollowsWaitsBehindIt) {
  Game& g = host.game;
  g.ChallengeChance = 35;
  g.ChallengingSide = 1;
  g.BoothReview = "N";
  g.ChallengeLabel = "Challenge the catch?";
  // Each text is encoded from the label as it stands at that moment, so the question keeps the
  // first label although g gets the second one straight afterwards.
  const std::string question = DisplayChallengeText(g);
  g.ChallengeLabel = "The ruling on the field stands.";
  const std::string result = ChallengeResultsText(g);
  host.game.QuarterClock = 321;
  const std::string scoreboard = EncodeMessage(ScoreboardFor(host.game));

  // Arriving together during a show: all wait, in order.
  client.game.ShowingPlay = 1;
  // Two messages joined in one arrival, which must be split and held one by one. The scoreboard
  // could be taken during a show on its own account, but it waits because the challenge in front
  // of it does: order comes first.
  ClientReceives(question + scoreboard);
  EXPECT_EQ(clientGame.HeldMessages(), 2u);
  EXPECT_TRUE(clientView.asked.empty());
  EXPECT_NE(client.game.QuarterClock, 321);
  // The show ends: the question opens the window, then the scoreboard is taken.
  client.game.ShowingPlay = 0;
  // The test ends the show by its flag alone, so it must also release the held messages by hand.
  clientGame.TakeHeldMessages();
  EXPECT_EQ(clientView.asked, std::vector<NetQuestion>{NetQuestion::kChallenge});
  EXPECT_EQ(client.game.ChallengeChance, 35);
  EXPECT_EQ(client.game.ChallengingSide, 1);
  EXPECT_EQ(client.game.ChallengeLabel, "Challenge the catch?");
  EXPECT_EQ(client.game.QuarterClock, 321);

  // The result during a show is taken with the next arrival once the show is over.
  client.game.ShowingPlay = 1;
  ClientReceives(result);
  EXPECT_FALSE(clientView.challengeResult);
  client.game.ShowingPlay = 0;
  // This arrival first releases the result that was held and is itself handled after it. The two
  // pauses checked below, three seconds and then none, show that order.
  ClientReceives(BareMessage("REPLAY-NO-CHALLENGE"));
  ASSERT_TRUE(clientView.challengeResult);
  EXPECT_EQ(*clientView.challengeResult, "The ruling on the field stands.");
  ASSERT_EQ(clientView.hidden.size(), 1u);
  // Each closing of the window puts the main window out of the way: the result's after its pause.
  EXPECT_EQ(clientView.minimized, (std::vector<std::chrono::milliseconds>{std::chrono::seconds(3), {}}));
  EXPECT_EQ(clientGame.HeldMessages(), 0u);
  EXPECT_EQ(ClientRefusals(), 0u);
}

TEST_F(NetQuestionsTest, APlaysShowRunsAfterItsMessageAndReleasesWhatWaited) {
  // The show starts from the event loop; meanwhile a challenge arriving waits for it.
  clientView.holdLater = true;
  ClientReceives(EncodeMessage(PlayByPlayFor(host)));
  // The flag must be up as soon as the message is taken and not only when the show starts, or a
  // challenge arriving in between would open its window over the play.
  EXPECT_EQ(client.game.ShowingPlay, 1);
  host.game.ChallengingSide = 1;
  host.game.BoothReview = "N";
  ClientReceives(DisplayChallengeText(host.game));
  EXPECT_TRUE(clientView.asked.empty());
  // Running the show also clears the flag and releases the held challenge; the test makes no call
  // for that.
  clientView.RunLater();
  EXPECT_EQ(client.game.ShowingPlay, 0);
  EXPECT_EQ(clientView.asked, std::vector<NetQuestion>{NetQuestion::kChallenge});
}

TEST_F(NetQuestionsTest, GameDoneOpensTheGameOverWindowOnce) {
  ClientReceives(BareMessage("GAMEDONE"));
  EXPECT_EQ(client.game.GameOver, "Y");
  EXPECT_EQ(clientView.asked, std::vector<NetQuestion>{NetQuestion::kGameOver});
  // The second message is refused as the game is already over, so the window is not asked for
  // again.
  ClientReceives(BareMessage("GAMEDONE"));
  EXPECT_EQ(clientView.asked.size(), 1u);
  EXPECT_EQ(ClientRefusals(), 1u);
}

TEST_F(NetQuestionsTest, NoCallIsTakenWhileTheHostRunsTheLastOne) {
  hostView.holdLater = true;
  host.game.PlayPhase = "DEFENSE";
  host.game.OffenseSide = 2;
  host.game.DefenseSide = 1;
  host.game.PlayCall = "SWEEP";
  // Two valid calls in one arrival. The first is taken but its run is put off, and the second must
  // be refused while that run is pending, or the same down could be played twice.
  HostReceives(ClientDefense() + ClientDefense());
  EXPECT_EQ(HostRefusals(), 1u);
  // Nothing has run yet, so the refusal came from the waiting call and not from a play that was
  // over.
  EXPECT_TRUE(ran.empty());
  hostView.RunLater();
  EXPECT_EQ(ran, std::vector<std::string>{"scrimmage"});
  EXPECT_EQ(MessageType(hostLink.sent.back()), "PLAYBOX");
}

// ---- A hostile peer -------------------------------------------------------------------------------

TEST_F(NetQuestionsTest, AHostilePeersMessagesAreRefusedOrDroppedAndTheGameGoesOn) {
  Game& g = host.game;
  g.PlayPhase = "OFFENSE";
  g.OffenseSide = 2;  // the host's side has the ball
  g.DefenseSide = 1;
  g.TossWinner = 2;
  g.FirstHalfChooser = 2;
  g.PenaltyChoiceSide = 2;
  // Both windows are open, so the toss and penalty answers are refused because the decision is the
  // host's and not for want of a window.
  hostView.open = {NetQuestion::kCoinToss, NetQuestion::kPenalty};
  Game offense;
  offense.PlayPhase = "OFFENSE";
  offense.PlayCall = "SWEEP";
  offense.OffenseFormation = 3;
  // The call claims side 1 has the ball while the host's game says side 2; the host's own state
  // must win.
  offense.OffenseSide = 1;
  Session other;
  other.game.PlayPhase = "OFFENSE";
  struct Case {
    const char* name;
    std::string message;
    bool noticed;  // refused with a notice; otherwise dropped unread
  };
  const Case cases[] = {
      {"an offence while the host's side has the ball", SendOffenseCall(offense), true},
      {"a penalty the host decides", EncodeMessage(PenaltyFor("A")), true},
      {"a challenge without a window", BareMessage("CHALLENGE-YES"), true},
      {"a toss choice after the host won", BareMessage("CLIENTCOIN-RECEIVE"), true},
      {"a play box sent to the host", *SendPlaybox(other), false},
      // The call is read whole with the junk behind it (and refused), the rest of the junk dropped.
      {"a truncated call and junk", SendOffenseCall(offense).substr(0, 100) + std::string(600, '#'), true},
  };
  // Taken once, before the loop: each case is compared with the same starting state, so a small
  // change by an early case would show in every later one too.
  const test::ClientSnapshot before(host);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t refusals = HostRefusals();
    const size_t notices = Sent(hostLink, "CHAT").size();
    HostReceives(c.message);
    EXPECT_EQ(HostRefusals(), refusals + (c.noticed ? 1 : 0));
    // A refusal is told to both people: a line in the host's chat and a CHAT message to the
    // client. A dropped message causes neither.
    EXPECT_EQ(Sent(hostLink, "CHAT").size(), notices + (c.noticed ? 1 : 0));
    EXPECT_TRUE(test::ClientSnapshot(host) == before);
    EXPECT_EQ(g.DecisionCode, "");
  }
  // The game goes on: the client's defence against the host's offence is taken.
  g.PlayPhase = "DEFENSE";
  g.PlayCall = "SWEEP";
  const size_t refusals = HostRefusals();
  HostReceives(ClientDefense());
  EXPECT_EQ(HostRefusals(), refusals);
  // The single entry also shows that none of the refused messages had run a play.
  EXPECT_EQ(ran, std::vector<std::string>{"scrimmage"});
}

}  // namespace
}  // namespace huddle
