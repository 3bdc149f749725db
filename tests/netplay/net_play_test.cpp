/*
 * Tests the life of a connection between two NetPlay objects, one hosting and one joining, each
 * with its own session, fake windows and fake link. A call passes from connection through
 * ID-REQUEST and the caller's name to the host's accept or decline; after that chat flows both
 * ways until either end disconnects or closes. The helpers CallerKnown, InSession and InGame build
 * on each other to reach a given stage. Time comes from a member the tests advance by hand, which
 * makes the limits on notices and chat lines exact. A closed link is not passed on by the wire in
 * these tests: they report it to the other end themselves.
 */
#include "netplay/net_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "common/session.h"
#include "netplay/net_fakes.h"
#include "season/report_state.h"

namespace huddle {
namespace {

using test::FakeNetUi;
using test::FakeTransport;

// Two computers: one hosts, one joins. Pump() carries what each sends to the other.
class NetPlayTest : public ::testing::Test {
 protected:
  // The name is set before any call because the client answers the host's ID-REQUEST with it. The
  // link must be in place before Connect, and the host must be listening before it is asked to
  // take a call.
  NetPlayTest() {
    joinSession->setup.ProgramSetup.NetworkName = FixedText("Pat", 25);
    clientNet.SetClientTransport(&clientLink);
    hostNet.HostListening();
  }

  void Pump() { wire.Pump(); }

  // The client calls, the host takes the call and the caller's name arrives.
  void CallerKnown() {
    // The order is that of a real call: the client dials, the host agrees to take the connection,
    // then receives its link and sends ID-REQUEST on it. One pump is enough for the request to
    // reach the client and the name to come back.
    ASSERT_TRUE(clientNet.Connect("127.0.0.1"));
    ASSERT_TRUE(hostNet.HostConnectionRequest());
    hostNet.HostConnected(hostLink);
    Pump();
  }

  void InSession() {
    CallerKnown();
    hostNet.AcceptCall();
    Pump();
  }

  void InGame() {
    InSession();
    SetSides();
  }

  // Both sessions get the same numbering, host 1 and client 2. Accepting a call leaves the sides
  // at 0, and with sides at 0 GameWindowDisconnect does nothing but beep.
  void SetSides() {
    hostSession->game.NetHostSide = 1;
    hostSession->game.NetClientSide = 2;
    joinSession->game.NetHostSide = 1;
    joinSession->game.NetClientSide = 2;
  }

  // The declaration order matters, since members are built from top to bottom: the message-box
  // references need the sessions, the NetPlay objects need the sessions and fake windows, and the
  // wire needs all of them.
  std::unique_ptr<Session> hostSession = std::make_unique<Session>();
  std::unique_ptr<Session> joinSession = std::make_unique<Session>();
  QuietMessages& hostBoxes = hostSession->quietMessages;
  QuietMessages& clientBoxes = joinSession->quietMessages;
  FakeNetUi hostUi, clientUi;
  FakeTransport hostLink, clientLink;
  // The clock lambdas read this member at each call, so adding to it moves time for both computers
  // at once. It stands still otherwise, and everything a test does without touching it happens at
  // the same instant.
  NetPlay::Clock::time_point now{};
  NetPlay hostNet{*hostSession, hostUi, [this] { return now; }};
  NetPlay clientNet{*joinSession, clientUi, [this] { return now; }};
  test::Wire wire{hostNet, hostLink, clientNet, clientLink};
};

TEST_F(NetPlayTest, HandshakeFromCallToSession) {
  EXPECT_EQ(hostUi.hostLabel, "Waiting For Incoming Call...");
  EXPECT_FALSE(hostUi.hostButtons);

  ASSERT_TRUE(clientNet.Connect("  host.example  "));
  // The typed address is trimmed and put in upper case before it reaches the transport.
  EXPECT_EQ(clientLink.connectedTo, std::vector<std::string>{"HOST.EXAMPLE"});
  EXPECT_EQ(clientUi.joinLabel, "Locating host computer...");
  EXPECT_FALSE(clientUi.connectEnabled);
  EXPECT_EQ(clientUi.sounds, std::vector<std::string>{"dial.wav"});

  ASSERT_TRUE(hostNet.HostConnectionRequest());
  hostNet.HostConnected(hostLink);
  EXPECT_EQ(hostUi.sounds, std::vector<std::string>{"kvn knock.wav"});
  ASSERT_EQ(hostLink.sent.size(), 1u);
  // A message without fields is just its type, padded with blanks to 20 characters.
  EXPECT_EQ(hostLink.sent[0], FixedText("ID-REQUEST", 20));
  Pump();
  ASSERT_EQ(clientLink.sent.size(), 1u);
  // 20 characters of type and 25 of name.
  EXPECT_EQ(clientLink.sent[0].size(), 45u);
  EXPECT_EQ(hostUi.hostLabel, "Pat would like to join a game session.");
  EXPECT_EQ(clientUi.joinLabel, "Connected, waiting for the host to accept");
  EXPECT_TRUE(hostUi.hostButtons);
  EXPECT_TRUE(hostUi.hostShown);
  EXPECT_EQ(hostBoxes.beeps, 1);
  EXPECT_EQ(hostNet.HostState(), NetState::kCallerKnown);

  hostNet.AcceptCall();
  EXPECT_EQ(hostLink.sent.back(), "CALLACCEPTED" + std::string(8, ' '));
  EXPECT_EQ(hostSession->game.NetHost, "Y");
  EXPECT_EQ(hostUi.mainLabel, "Internet Host");
  EXPECT_FALSE(hostUi.sessionItems);
  EXPECT_TRUE(hostUi.chatItem);
  EXPECT_FALSE(hostUi.hostShown);
  Pump();
  const Game& c = joinSession->game;
  EXPECT_EQ(c.NetClient, "Y");
  EXPECT_EQ(c.NetHost, "N");
  // Accepting opens the session but gives out no sides; they stay 0 on both computers.
  EXPECT_EQ(c.NetHostSide, 0);
  EXPECT_EQ(c.NetClientSide, 0);
  EXPECT_EQ(hostSession->game.NetHostSide, 0);
  EXPECT_EQ(hostSession->game.NetClientSide, 0);
  EXPECT_EQ(clientUi.mainLabel, "Internet Client");
  EXPECT_FALSE(clientUi.lockedMenus);
  EXPECT_FALSE(clientUi.sessionItems);
  EXPECT_TRUE(clientUi.chatItem);
  EXPECT_TRUE(clientUi.joinHidden);
  EXPECT_EQ(clientUi.sounds.back(), "kvn cheer 3.wav");
  EXPECT_EQ(clientNet.ClientState(), NetState::kInSession);
}

TEST_F(NetPlayTest, ShortAddressesAreRefused) {
  // The length is judged after trimming: the first entry has six characters but only two letters,
  // so it is refused like the others.
  for (const char* typed : {"  ab  ", "", "x"}) {
    EXPECT_FALSE(clientNet.Connect(typed)) << typed;
  }
  EXPECT_TRUE(clientLink.connectedTo.empty());
  ASSERT_EQ(clientBoxes.shown.size(), 3u);
  EXPECT_EQ(clientBoxes.shown[0].text, "Please enter a valid IP address!");
  EXPECT_EQ(clientBoxes.shown[0].title, "Please enter a valid IP address!");
  // Three letters are tried, in upper case.
  EXPECT_TRUE(clientNet.Connect(" abc "));
  EXPECT_EQ(clientLink.connectedTo, std::vector<std::string>{"ABC"});
}

TEST_F(NetPlayTest, DeclineClosesBothEndsAndTheHostTakesTheNextCall) {
  CallerKnown();
  joinSession->game.CoinTossShown = "Y";
  hostNet.DeclineCall();
  EXPECT_EQ(hostLink.sent.back(), FixedText("DECLINED", 20));
  EXPECT_TRUE(hostLink.closed);
  EXPECT_EQ(hostNet.HostState(), NetState::kWaiting);
  EXPECT_EQ(hostUi.hostLabel, "Waiting For Incoming Call...");
  EXPECT_FALSE(hostUi.hostButtons);
  // The host has already closed its link, yet DECLINED was sent before the close and must still
  // reach the client, which learns the reason from it.
  Pump();
  EXPECT_EQ(clientUi.messages, std::vector<std::string>{"Call declined!|Call declined!"});
  EXPECT_TRUE(clientLink.closed);
  EXPECT_TRUE(clientUi.connectEnabled);
  EXPECT_TRUE(clientUi.addressCleared);
  EXPECT_EQ(clientNet.ClientState(), NetState::kIdle);
  EXPECT_EQ(joinSession->game.NetClient, "N");
  EXPECT_TRUE(hostNet.HostConnectionRequest());
}

TEST_F(NetPlayTest, DeclinedDropsWhateverFollowsIt) {
  ASSERT_TRUE(clientNet.Connect("host"));
  clientNet.ClientReceived(BareMessage("ID-REQUEST"));
  // Both messages arrive in one piece. Handling DECLINED ends the connection, so the rest of the
  // received text must be thrown away and not read as a chat line.
  clientNet.ClientReceived(BareMessage("DECLINED") + ChatFor("after the decline"));
  EXPECT_TRUE(clientUi.chat.empty());
}

TEST_F(NetPlayTest, NewCallersAreTurnedAwayWhileACallerIsKnownOrASessionRuns) {
  CallerKnown();
  EXPECT_FALSE(hostNet.HostConnectionRequest());
  EXPECT_EQ(hostUi.hostLabel,
            "Pat would like to join a game session. Another computer called and was turned away.");
  // Accepting clears the caller's line from the label, so the next turned-away call shows its
  // notice alone.
  hostNet.AcceptCall();
  EXPECT_FALSE(hostNet.HostConnectionRequest());
  EXPECT_EQ(hostUi.hostLabel, "Another computer called and was turned away.");
  // The session goes on.
  EXPECT_FALSE(hostLink.closed);
  EXPECT_EQ(hostNet.HostState(), NetState::kInSession);
  // A computer in a session as a client takes no caller on its own listener.
  Pump();
  // A second NetPlay over the client's session has no connection of its own, so its refusal can
  // only come from the session's flags. The pump before it is needed: CALLACCEPTED must arrive for
  // NetClient to become "Y".
  NetPlay listenerOnClient(*joinSession, clientUi);
  listenerOnClient.HostListening();
  EXPECT_FALSE(listenerOnClient.HostConnectionRequest());
}

TEST_F(NetPlayTest, AcceptNeedsTheCallersName) {
  ASSERT_TRUE(hostNet.HostConnectionRequest());
  hostNet.HostConnected(hostLink);
  hostNet.AcceptCall();  // the name has not come yet
  EXPECT_EQ(hostSession->game.NetHost, "N");
  // The one message is the ID-REQUEST; accepting too early sent nothing.
  EXPECT_EQ(hostLink.sent.size(), 1u);
  // A caller who never set a screen name sends blanks, and may be accepted.
  hostNet.HostReceived(hostLink, HereIsMyNameFor(std::string(25, '\0')));
  // The 25 zero characters of the name count as blanks and are trimmed away, which leaves the
  // label starting with a space. Having received a name message is what allows the accept, not the
  // name's content.
  EXPECT_EQ(hostUi.hostLabel, " would like to join a game session.");
  hostNet.AcceptCall();
  EXPECT_EQ(hostSession->game.NetHost, "Y");
}

// One message sent at the wrong stage. `inSession` tells whether the call is accepted first, and
// `type` is the name expected in both the receiver's notice and the reply to the peer.
struct RefusalCase {
  const char* what;
  NetRole receiver;
  bool inSession;
  std::string message;
  const char* type;
};

TEST_F(NetPlayTest, HandshakeMessagesOutOfTheirStateAreRefused) {
  // GAME-COMING is padded to 160860 characters, 11 of type and 160849 blanks, because an
  // incomplete message would wait for its remainder and show no refusal.
  const RefusalCase cases[] = {
      {"second CALLACCEPTED", NetRole::kClient, true, BareMessage("CALLACCEPTED"), "CALLACCEPTED"},
      {"DECLINED in a session", NetRole::kClient, true, BareMessage("DECLINED"), "DECLINED"},
      {"ID-REQUEST in a session", NetRole::kClient, true, BareMessage("ID-REQUEST"), "ID-REQUEST"},
      {"name once a session exists", NetRole::kHost, true, HereIsMyNameFor("Eve"), "HERE IS MY NAME"},
      {"early GAME-COMING", NetRole::kClient, false, std::string("GAME-COMING").append(160849, ' '),
       "GAME-COMING"},
      {"a call before the session", NetRole::kHost, false, BareMessage("TIMEOUT"), "TIMEOUT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh pair of computers. The clock does not move in this test, so with a
    // shared pair the once-a-second limit would hold back the notices of the later cases.
    auto hs = std::make_unique<Session>();
    auto js = std::make_unique<Session>();
    js->setup.ProgramSetup.NetworkName = FixedText("Pat", 25);
    FakeNetUi hui, cui;
    FakeTransport hl, cl;
    NetPlay host(*hs, hui, [this] { return now; });
    NetPlay client(*js, cui, [this] { return now; });
    client.SetClientTransport(&cl);
    host.HostListening();
    ASSERT_TRUE(client.Connect("host"));
    ASSERT_TRUE(host.HostConnectionRequest());
    host.HostConnected(hl);
    // The messages are handed over one at a time in place of a wire: the host's ID-REQUEST goes to
    // the client, and the client's name goes back to the host.
    client.ClientReceived(hl.sent[0]);
    host.HostReceived(hl, cl.sent[0]);
    if (c.inSession) {
      host.AcceptCall();
      client.ClientReceived(hl.sent.back());
    }
    const Game hostBefore = hs->game;
    const Game clientBefore = js->game;
    FakeNetUi& ui = c.receiver == NetRole::kHost ? hui : cui;
    // The link the receiver would answer on. Its count is taken just before the message is
    // delivered, so handshake traffic is not mistaken for a reply.
    FakeTransport& back = c.receiver == NetRole::kHost ? hl : cl;
    const size_t sentBefore = back.sent.size();
    if (c.receiver == NetRole::kHost) {
      host.HostReceived(hl, c.message);
    } else {
      client.ClientReceived(c.message);
    }
    ASSERT_EQ(ui.chat.size(), 1u);
    EXPECT_EQ(ui.chat[0].line, std::string("Refused from your opponent: ") + c.type +
                                   (c.inSession                      ? " (out of turn)"
                                    : c.receiver == NetRole::kClient ? " (before the call was accepted)"
                                                                     : " (no game session)"));
    // The peer hears of it once its call was accepted; a caller before that hears nothing but the
    // handshake.
    ASSERT_EQ(back.sent.size(), sentBefore + (c.inSession ? 1 : 0));
    if (c.inSession) {
      // The peer's copy is an ordinary chat message and carries no reason, while the receiver's
      // own notice does.
      EXPECT_EQ(back.sent.back(), ChatFor(std::string("Refused: ") + c.type));
    }
    // Nothing of it is applied: the session flags and the caller stay as they were.
    EXPECT_EQ(hs->game.NetHost, hostBefore.NetHost);
    EXPECT_EQ(js->game.NetClient, clientBefore.NetClient);
    EXPECT_EQ(host.CallerName(), "Pat");
    EXPECT_FALSE(hl.closed);
    EXPECT_FALSE(cl.closed);
  }
}

TEST_F(NetPlayTest, RefusalNoticesComeAtMostOnceASecond) {
  InSession();
  const size_t sent = hostLink.sent.size();
  // Two refusals in one piece give one notice, and the one at 999 ms adds none. At 1000 ms the
  // next notice is due. The chat line and the message to the peer are held back together, so both
  // counts grow in step.
  hostNet.HostReceived(hostLink, HereIsMyNameFor("Eve") + HereIsMyNameFor("Eve"));
  now += std::chrono::milliseconds(999);
  hostNet.HostReceived(hostLink, HereIsMyNameFor("Eve"));
  EXPECT_EQ(hostUi.chat.size(), 1u);
  EXPECT_EQ(hostLink.sent.size(), sent + 1);
  now += std::chrono::milliseconds(1);
  hostNet.HostReceived(hostLink, HereIsMyNameFor("Eve"));
  EXPECT_EQ(hostUi.chat.size(), 2u);
  EXPECT_EQ(hostLink.sent.size(), sent + 2);
  // Refused messages are consumed whole: the stream stays in step.
  hostNet.HostReceived(hostLink, ChatFor("still here"));
  EXPECT_EQ(hostUi.chat.back().line, ">still here");
}

// A caller never accepted gets nothing but the handshake taken: a flood of chat lines lists none of
// them, beeps never, shows at most one refusal notice a second and sends the caller nothing.
TEST_F(NetPlayTest, ANeverAcceptedCallersChatFloodIsRefused) {
  CallerKnown();
  const size_t sent = hostLink.sent.size();
  // The caller's name has already beeped once, so the check is against this count and not against
  // zero.
  const int beeps = hostBoxes.beeps;
  std::string flood;
  for (int i = 0; i < 10000; ++i) flood += ChatFor("buy now " + std::to_string(i));
  for (int second = 0; second < 3; ++second) {
    hostNet.HostReceived(hostLink, flood);
    // A full second passes between the floods, so each of the three gets one notice: three lines
    // in all for 30000 messages.
    now += std::chrono::milliseconds(1000);
  }
  EXPECT_EQ(hostUi.chat.size(), 3u);
  for (const auto& line : hostUi.chat) EXPECT_EQ(line.line, "Refused from your opponent: CHAT (before the call was accepted)");
  EXPECT_EQ(hostBoxes.beeps, beeps);
  EXPECT_EQ(hostLink.sent.size(), sent);
  EXPECT_EQ(hostNet.HostState(), NetState::kCallerKnown);
  // The disconnect text ends nothing either: there is no session to end.
  hostNet.HostReceived(hostLink, ChatFor(kOpponentDisconnected));
  EXPECT_FALSE(hostUi.coverHidden);
  // The handshake still goes on: the caller is accepted, and its chat is then taken.
  hostNet.AcceptCall();
  Pump();
  EXPECT_EQ(joinSession->game.NetClient, "Y");
  ASSERT_TRUE(clientNet.SendChatLine("hello"));
  Pump();
  EXPECT_EQ(hostUi.chat.back().line, ">hello");
}

// After the accept, received chat lines are listed up to an allowance that a flood spends: then one
// refusal notice a second, and the allowance comes back with time. The disconnect text always ends
// the session.
TEST_F(NetPlayTest, ReceivedChatLinesAreRateLimited) {
  InSession();
  // Counts only the lines taken from the flood. Refusal notices go into the same list but begin
  // differently.
  const auto listed = [&] {
    return std::count_if(hostUi.chat.begin(), hostUi.chat.end(),
                         [](const auto& line) { return line.line.starts_with(">line"); });
  };
  std::string flood;
  for (int i = 0; i < 1000; ++i) flood += ChatFor("line " + std::to_string(i));
  hostNet.HostReceived(hostLink, flood);
  // The clock stands still during the flood, so nothing is added to the allowance and exactly the
  // burst is listed. This holds only while the flood of 1000 lines is longer than the burst.
  EXPECT_EQ(listed(), static_cast<long>(NetPlay::kChatLineBurst));
  EXPECT_EQ(hostUi.chat.back().line, "Refused from your opponent: CHAT (too many chat lines)");
  const size_t lines = hostUi.chat.size();
  hostNet.HostReceived(hostLink, flood);
  EXPECT_EQ(hostUi.chat.size(), lines) << "the notice waits a second";

  // One second gives back kChatLinesPerSecond lines, and the next flood spends them all. The total
  // is therefore the burst plus one second's worth.
  now += std::chrono::seconds(1);
  hostNet.HostReceived(hostLink, flood);
  EXPECT_EQ(listed(), static_cast<long>(NetPlay::kChatLineBurst + NetPlay::kChatLinesPerSecond));

  // The last flood left no allowance, so an ordinary chat line would be refused here. The
  // disconnect text must be recognised before the limit is applied, or a flood could keep the
  // session open.
  hostNet.HostReceived(hostLink, ChatFor(kOpponentDisconnected));
  EXPECT_TRUE(hostUi.coverHidden);
  EXPECT_EQ(hostSession->game.NetHost, "N");
  EXPECT_EQ(hostUi.chat.back().line, std::string(">") + kOpponentDisconnected);
}

TEST_F(NetPlayTest, ChatBothWays) {
  EXPECT_FALSE(clientNet.SendChatLine("too early"));
  EXPECT_EQ(clientBoxes.beeps, 1);
  EXPECT_TRUE(clientUi.chat.empty());

  InSession();
  // The blanks at both ends are trimmed, and the sender's own list shows all 75 letters. The
  // message carries 60 characters of text, so the other computer shows only the first 60.
  const std::string text75 = "  " + std::string(75, 'z') + "  ";
  ASSERT_TRUE(clientNet.SendChatLine(text75));
  ASSERT_EQ(clientUi.chat.size(), 1u);
  EXPECT_EQ(clientUi.chat[0].line, ">" + std::string(75, 'z'));
  EXPECT_FALSE(clientUi.chat[0].received);
  Pump();
  ASSERT_EQ(hostUi.chat.size(), 1u);
  EXPECT_EQ(hostUi.chat[0].line, ">" + std::string(60, 'z'));
  EXPECT_TRUE(hostUi.chat[0].received);
  EXPECT_TRUE(hostUi.chatShown);

  // An empty line is sent like any other and shows as a bare ">" on the other side.
  ASSERT_TRUE(hostNet.SendChatLine(""));
  Pump();
  EXPECT_EQ(hostLink.sent.back(), ChatFor(""));
  EXPECT_EQ(clientUi.chat.back().line, ">");
}

TEST_F(NetPlayTest, GameWindowDisconnect) {
  InSession();
  // Sides still 0: only a beep.
  const size_t sent = hostLink.sent.size();
  hostNet.GameWindowDisconnect();
  EXPECT_EQ(hostBoxes.beeps, 2);  // one for the caller's name
  EXPECT_EQ(hostLink.sent.size(), sent);
  EXPECT_TRUE(hostBoxes.shown.empty());

  SetSides();
  // The scripted answer to the question box. With "no" the session must go on, which the unchanged
  // NetHost shows.
  hostBoxes.answers = {false};
  hostNet.GameWindowDisconnect();
  EXPECT_EQ(hostSession->game.NetHost, "Y");

  hostBoxes.answers = {true};
  hostNet.GameWindowDisconnect();
  EXPECT_EQ(hostBoxes.Texts().back(), "Disconnect?");
  // The notice goes out while the session still stands; the flags and sides are cleared with it.
  // The link stays open, so the notice can still be delivered.
  EXPECT_EQ(hostLink.sent.back(), ChatFor(kOpponentDisconnected));
  EXPECT_EQ(hostSession->game.NetHost, "N");
  EXPECT_EQ(hostSession->game.NetHostSide, 0);
  EXPECT_TRUE(hostUi.coverHidden);
  EXPECT_FALSE(hostLink.closed);
  // The client hides its cover and stays in the session until its connection closes.
  Pump();
  EXPECT_TRUE(clientUi.coverHidden);
  EXPECT_EQ(joinSession->game.NetClient, "Y");
  EXPECT_EQ(clientUi.chat.back().line, std::string(">") + kOpponentDisconnected);
}

TEST_F(NetPlayTest, ClosingTheGameWindowTellsThePeer) {
  InGame();
  // Leaves the first 30 characters waiting for the rest of the message. If closing the window kept
  // them, the start of the next message would be taken for the missing part and everything after
  // it would be read out of step.
  clientNet.ClientReceived(ChatFor("x").substr(0, 30));  // half a message pending
  clientNet.GameWindowClosed();
  EXPECT_EQ(clientLink.sent.back(), ChatFor(kOpponentDisconnected));
  EXPECT_EQ(joinSession->game.NetClient, "N");
  EXPECT_EQ(joinSession->game.NetClientSide, 0);
  // The half message was dropped: the next whole one reads normally.
  clientNet.ClientReceived(ChatFor("fresh"));
  EXPECT_EQ(clientUi.chat.back().line, ">fresh");
  // The host receives the notice: its session ends.
  Pump();
  EXPECT_EQ(hostSession->game.NetHost, "N");
  EXPECT_EQ(hostSession->game.NetHostSide, 0);
  EXPECT_TRUE(hostUi.coverHidden);
  EXPECT_EQ(hostNet.HostState(), NetState::kEnded);
  // A new caller may now replace the old connection.
  EXPECT_TRUE(hostNet.HostConnectionRequest());
  // The old link stayed open after the session ended and is closed only when a new caller asks for
  // its place.
  EXPECT_TRUE(hostLink.closed);
}

TEST_F(NetPlayTest, TheHostsPeerCloses) {
  InGame();
  // Input is turned off first, as it is while the other side is to call. The close must turn it on
  // again, or the remaining coach could not go on alone.
  hostSession->game.PlayInputEnabled = "N";
  hostNet.HostPeerClosed(hostLink);
  const Game& g = hostSession->game;
  EXPECT_EQ(g.NetHost, "N");
  EXPECT_EQ(g.NetClient, "N");
  EXPECT_EQ(g.NetHostSide, 0);
  EXPECT_EQ(g.NetClientSide, 0);
  EXPECT_EQ(g.PlayInputEnabled, "Y");
  EXPECT_TRUE(hostUi.playingAlone);
  EXPECT_FALSE(hostUi.chatItem);
  EXPECT_EQ(hostNet.HostState(), NetState::kWaiting);
  EXPECT_TRUE(hostNet.HostConnectionRequest());
  // Data or a close of a connection already gone is ignored.
  hostNet.HostReceived(hostLink, ChatFor("late"));
  EXPECT_TRUE(hostUi.chat.empty());
}

TEST_F(NetPlayTest, TheClientsPeerCloses) {
  InGame();
  // The chat window is opened by hand so that the check below sees it being hidden, not merely
  // never shown.
  clientUi.chatShown = true;
  clientNet.ClientPeerClosed();
  const Game& g = joinSession->game;
  EXPECT_EQ(g.NetClient, "N");
  EXPECT_EQ(g.NetClientSide, 0);
  EXPECT_FALSE(clientUi.chatShown);
  EXPECT_FALSE(clientUi.chatItem);
  EXPECT_EQ(clientUi.mainLabel, "");
  // The menus locked by the session stay locked until the main window is activated with no game.
  EXPECT_FALSE(clientUi.lockedMenus);
  // Having no session is not enough to unlock the menus: while a game is in progress, activating
  // the main window leaves them as they are.
  joinSession->game.GameInProgress = "Y";
  clientNet.MainWindowActivated();
  EXPECT_FALSE(clientUi.lockedMenus);
  joinSession->game.GameInProgress = "N";
  clientNet.MainWindowActivated();
  EXPECT_TRUE(clientUi.lockedMenus);
  EXPECT_FALSE(clientUi.gameEndMenus);

  // With the session already gone there is nothing to confirm, so the box is a plain message and
  // not a question.
  clientNet.MainMenuDisconnect();
  EXPECT_EQ(clientBoxes.Texts(), std::vector<std::string>{"You are not connected to an internet opponent!"});
  EXPECT_FALSE(clientBoxes.shown[0].question);
}

TEST_F(NetPlayTest, ACallerTurnedAwaySeesItsConnectionClose) {
  ASSERT_TRUE(clientNet.Connect("host"));
  // The connection closes before any accept or decline has come. The client must return to idle
  // and allow another call, and show a reason in place of a decline message.
  clientNet.ClientPeerClosed();
  EXPECT_EQ(clientUi.joinLabel, "The host closed the connection.");
  EXPECT_TRUE(clientUi.connectEnabled);
  EXPECT_EQ(clientNet.ClientState(), NetState::kIdle);
}

TEST_F(NetPlayTest, AFailedConnectionShowsItsErrorAndAllowsAnotherTry) {
  ASSERT_TRUE(clientNet.Connect("host"));
  clientNet.ClientConnectFailed("Connection refused");
  EXPECT_EQ(clientUi.joinLabel, "Connection refused");
  EXPECT_TRUE(clientUi.connectEnabled);
  // The failure must bring the state back to one that accepts a call; a new Connect is the proof.
  EXPECT_TRUE(clientNet.Connect("host"));
}

TEST_F(NetPlayTest, CancelClosesTheCall) {
  CallerKnown();
  clientNet.CancelJoin();
  EXPECT_TRUE(clientLink.closed);
  EXPECT_TRUE(clientUi.connectEnabled);
  EXPECT_TRUE(clientUi.joinHidden);
  EXPECT_EQ(clientNet.ClientState(), NetState::kIdle);
  // The host learns of the cancel only from its connection closing, which the test reports here.
  // The caller was known but not accepted, so the host drops the name and waits again.
  hostNet.HostPeerClosed(hostLink);
  EXPECT_EQ(hostUi.hostLabel, "Waiting For Incoming Call...");
  EXPECT_FALSE(hostUi.hostButtons);
}

TEST_F(NetPlayTest, MainMenuDisconnect) {
  InGame();
  hostBoxes.answers = {false};
  hostNet.MainMenuDisconnect();
  EXPECT_EQ(hostBoxes.Texts(), std::vector<std::string>{"Disconnect from the internet?"});
  EXPECT_EQ(hostSession->game.NetHost, "Y");
  EXPECT_FALSE(hostLink.closed);

  clientBoxes.answers = {true};
  int repaints = 0;
  // Leaving the session repaints the news through this hook; the counter shows that it happens
  // exactly once.
  joinSession->reports.PaintNews = [&] { ++repaints; };
  clientNet.MainMenuDisconnect();
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(joinSession->game.NetClient, "N");
  EXPECT_EQ(joinSession->game.PlayInputEnabled, "Y");
  EXPECT_TRUE(clientLink.closed);
  EXPECT_TRUE(clientUi.lockedMenus);
  EXPECT_FALSE(clientUi.gameEndMenus);
  EXPECT_TRUE(clientUi.connectEnabled);
  // No message goes to the other computer: it sees the close.
  EXPECT_EQ(clientLink.sent.back().substr(0, 4), "HERE");
  // Unlike the disconnect from the game window, this one closes the link without a notice. The
  // host's session therefore ends through the close alone.
  hostNet.HostPeerClosed(hostLink);
  EXPECT_EQ(hostSession->game.NetHost, "N");
}

TEST_F(NetPlayTest, TheJoinListShowsMembersWithAnAddress) {
  AddressBookRecord& book = joinSession->league.AddressBook[1];
  book.MemberNames[1] = FixedText("Blank Address", 70);
  // An address of 25 zero characters counts as empty, so the member is left out although it has a
  // name. Member 3 is never filled in and does not appear either.
  book.MemberAddresses[1] = std::string(25, '\0');
  book.MemberNames[2] = FixedText("Long Address", 70);
  // Two blanks and 23 letters fill the field. The list trims first and then cuts to 20 characters,
  // which gives a to t; cutting first would leave only a to r.
  book.MemberAddresses[2] = FixedText("  abcdefghijklmnopqrstuvw", 25);
  book.MemberNames[4] = FixedText("Sam", 70);
  book.MemberAddresses[4] = FixedText("10.0.0.7", 25);
  const auto lines = clientNet.AddressListLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "abcdefghijklmnopqrst " + FixedText("Long Address", 70));
  // A line is the address padded to 20 characters, one space and the 70-character name, so the
  // names line up.
  EXPECT_EQ(lines[1], FixedText("10.0.0.7", 20) + " " + FixedText("Sam", 70));
  // The address is read back from the first 20 characters of the line with the padding removed. A
  // longer address therefore comes back shortened, as the list shows it, and not as the book holds
  // it.
  EXPECT_EQ(NetPlay::AddressOfListLine(lines[0]), "abcdefghijklmnopqrst");
  EXPECT_EQ(NetPlay::AddressOfListLine(lines[1]), "10.0.0.7");
}

}  // namespace
}  // namespace huddle
