/*
 * Runs two whole programs in one process over real loopback sockets and checks windows, menus and
 * game flags on both sides while they call, accept, chat and hang up. Everything shares one event
 * loop, so what a click causes on its own computer can be checked at once, but its effect on the
 * other computer shows only after WaitFor has pumped events. LoopbackTest sets two Computer
 * objects against each other; the tests with a RawPeer write the other end's bytes by hand, so
 * that messages can come out of turn. A session needs Connect first and then the host's
 * acceptance, and it counts as open once the caller's NetClient is "Y".
 */
#include <gtest/gtest.h>

#include <QTest>

#include "game/net_messages.h"
#include "netplay/ui/fb_internet_chat.h"
#include "netplay/ui/fb_internet_client.h"
#include "netplay/ui/fb_internet_host.h"
#include "netplay/ui/net_ui_fixture.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using test::Child;
using test::Computer;
using test::RawPeer;
using test::WaitFor;

// Two computers in one process, connected over the loopback address.
class LoopbackTest : public ::testing::Test {
 protected:
  // Stops at the point where the host knows the caller's name but has not answered, so a test can
  // accept or decline from here. An ASSERT leaves only this helper, not the test that called it,
  // so failures further down may just follow from one here.
  void Connect() {
    // The fixture listens on port 0, which lets the system pick a free port, so the number differs
    // from run to run and must be handed to the caller.
    const quint16 port = host.Host();
    ASSERT_NE(port, 0);
    join.Call(port);
    ASSERT_TRUE(WaitFor([&] {
      return host.Core().HostState() == NetState::kCallerKnown && !host.Core().CallerName().empty();
    }));
  }
  // Waits on the caller's flag because it is the later of the two: it turns only when the
  // acceptance has crossed the connection, while the host has handled its own click by then.
  void Session() {
    Connect();
    Child<QPushButton>(host.net->HostWindow(), "ACCEPTCommand")->click();
    ASSERT_TRUE(WaitFor([&] { return join.game().NetClient == "Y"; }));
  }

  // Members are destroyed in reverse order, so the caller goes away first, while the host still
  // exists.
  Computer host{"Hosting Hal"};
  Computer join{"Joining Jo"};
};

TEST_F(LoopbackTest, AcceptStartsTheSessionOnBothComputers) {
  Connect();
  auto* hostWindow = host.net->HostWindow();
  // The name is kept as a field of 25 characters filled up with spaces, yet the sentence shows it
  // without the padding.
  EXPECT_EQ(Child<QLabel>(hostWindow, "MESSAGELABEL")->text(),
            "Joining Jo would like to join a game session.");
  EXPECT_EQ(Child<QLabel>(hostWindow, "MyScreenNameLabel")->text(), "My Screen Name: Hosting Hal");
  EXPECT_TRUE(Child<QPushButton>(hostWindow, "ACCEPTCommand")->isEnabled());
  EXPECT_FALSE(test::SaveScreenshot(*hostWindow, "fb_internet_host").empty());
  EXPECT_EQ(Child<QLabel>(join.net->JoinWindow(), "MESSAGELabel")->text(),
            "Connected, waiting for the host to accept");
  // While a call is pending the button stays off, so a second call cannot be started over the
  // first.
  EXPECT_FALSE(Child<QPushButton>(join.net->JoinWindow(), "CONNECTCommand")->isEnabled());

  Child<QPushButton>(hostWindow, "ACCEPTCommand")->click();
  ASSERT_TRUE(WaitFor([&] { return join.game().NetClient == "Y"; }));
  EXPECT_EQ(host.game().NetHost, "Y");
  // Both computers hold both side fields. They start at 0, meaning not yet set, and the disconnect
  // test further down relies on that.
  for (Computer* c : {&host, &join}) {
    EXPECT_EQ(c->game().NetHostSide, 0);
    EXPECT_EQ(c->game().NetClientSide, 0);
    EXPECT_TRUE(c->Item("InternetChat")->isEnabled());
    EXPECT_FALSE(c->Item("HostGameSession")->isEnabled());
    EXPECT_FALSE(c->Item("JoinGameSession")->isEnabled());
  }
  EXPECT_EQ(Child<QLabel>(join.window.get(), "MessageLabel")->text(), "Internet Client");
  EXPECT_EQ(Child<QLabel>(host.window.get(), "MessageLabel")->text(), "Internet Host");
  // Only the joining computer has this menu locked; the host keeps its own.
  EXPECT_FALSE(Child<QMenu>(join.window.get(), "ORGANIZE")->menuAction()->isEnabled());
  EXPECT_TRUE(Child<QMenu>(host.window.get(), "ORGANIZE")->menuAction()->isEnabled());
  EXPECT_FALSE(join.net->JoinWindow()->isVisible());
  EXPECT_FALSE(hostWindow->isVisible());
}

TEST_F(LoopbackTest, ChatBothWaysAndTheLastReceivedLineSelected) {
  Session();
  auto* clientChat = join.net->ChatWindow();
  // The spaces around the text show that both lists end up with the trimmed line.
  Child<QLineEdit>(clientChat, "ChatText")->setText("  hello host  ");
  Child<QPushButton>(clientChat, "SENDCommand")->click();
  // No wait is needed here: the sender lists its own line during the click.
  EXPECT_EQ(join.ChatLines(), QStringList{">hello host"});
  EXPECT_TRUE(Child<QLineEdit>(clientChat, "ChatText")->text().isEmpty());
  ASSERT_TRUE(WaitFor([&] { return host.ChatLines().size() == 1; }));
  EXPECT_EQ(host.ChatLines(), QStringList{">hello host"});
  EXPECT_TRUE(host.net->ChatWindow()->isVisible());

  auto* hostText = Child<QLineEdit>(host.net->ChatWindow(), "ChatText");
  for (int i = 1; i <= 6; ++i) {
    hostText->setText(QString("line %1").arg(i));
    Child<QPushButton>(host.net->ChatWindow(), "SENDCommand")->click();
  }
  // Seven lines: the client's own "hello host" and the six from the host. The last one received is
  // therefore row 6, counting from 0.
  ASSERT_TRUE(WaitFor([&] { return join.ChatLines().size() == 7; }));
  EXPECT_EQ(join.ChatLines().back(), ">line 6");
  auto* list = Child<QListWidget>(clientChat, "ChatList");
  EXPECT_EQ(list->currentRow(), 6);
  // Lines sent from this computer are not selected.
  EXPECT_TRUE(Child<QListWidget>(host.net->ChatWindow(), "ChatList")->selectedItems().isEmpty());
  // Exactly one row is selected after six arrivals, so each received line moves the selection and
  // does not add to it.
  ASSERT_EQ(list->selectedItems().size(), 1);
  EXPECT_EQ(list->selectedItems()[0]->text(), ">line 6");
  EXPECT_FALSE(test::SaveScreenshot(*clientChat, "fb_internet_chat").empty());

  Child<QPushButton>(clientChat, "CLEARCommand")->click();
  EXPECT_TRUE(join.ChatLines().isEmpty());
}

TEST_F(LoopbackTest, TheChatListKeepsItsLastThousandLines) {
  Session();
  auto* chat = host.net->ChatWindow();
  auto* text = Child<QLineEdit>(chat, "ChatText");
  for (int i = 1; i <= FbInternetChat::kChatListLines + 5; ++i) {
    text->setText(QString("line %1").arg(i));
    Child<QPushButton>(chat, "SENDCommand")->click();
  }
  const QStringList lines = host.ChatLines();
  ASSERT_EQ(lines.size(), FbInternetChat::kChatListLines);
  EXPECT_EQ(lines.front(), ">line 6");
  EXPECT_EQ(lines.back(), QString(">line %1").arg(FbInternetChat::kChatListLines + 5));
  chat->show();
  EXPECT_FALSE(test::SaveScreenshot(*chat, "fb_internet_chat_full").empty());
}

// Enter in an empty (or blank) chat box sends nothing; a typed line goes as before.
TEST_F(LoopbackTest, AnEmptyChatLineIsNotSent) {
  Session();
  auto* chat = join.net->ChatWindow();
  chat->show();
  auto* text = Child<QLineEdit>(chat, "ChatText");
  for (const char* typed : {"", "   "}) {
    text->clear();
    QTest::keyClicks(text, typed);
    // Return is pressed in the box instead of clicking the send button, which covers the keyboard
    // route.
    QTest::keyClick(text, Qt::Key_Return);
  }
  EXPECT_TRUE(join.ChatLines().isEmpty());
  QTest::keyClicks(text, "ready");
  QTest::keyClick(text, Qt::Key_Return);
  // The connection keeps the order of what is sent, so a blank line sent earlier would be listed
  // before "ready" and the comparison below would show it.
  ASSERT_TRUE(WaitFor([&] { return host.ChatLines().size() == 1; }));
  EXPECT_EQ(host.ChatLines(), QStringList{">ready"});
  EXPECT_EQ(join.ChatLines(), QStringList{">ready"});
  EXPECT_FALSE(test::SaveScreenshot(*chat, "fb_internet_chat_empty_line").empty());
}

// A caller without a screen name is stopped before it calls: the host would be asked to accept a
// nameless caller.
TEST_F(LoopbackTest, JoiningNeedsAScreenName) {
  Computer nameless("");
  const quint16 port = host.Host();
  ASSERT_NE(port, 0);
  // The steps of Computer::Call are taken one by one here, with real key and mouse events on the
  // join window.
  nameless.net->SetCallPort(port);
  nameless.net->ShowJoin();
  auto* joinWindow = nameless.net->JoinWindow();
  QTest::keyClicks(Child<QLineEdit>(joinWindow, "IPText"), "127.0.0.1");
  QTest::mouseClick(Child<QPushButton>(joinWindow, "CONNECTCommand"), Qt::LeftButton);
  // Checked without a wait, since the refusal must come within the click itself. The button stays
  // on and the state idle, so the user can enter a name and try again.
  ASSERT_EQ(nameless.boxes().shown.size(), 1u);
  EXPECT_EQ(nameless.boxes().shown[0].text,
            "Please enter your screen name (Internet Setup) before joining a game session!");
  EXPECT_TRUE(Child<QPushButton>(joinWindow, "CONNECTCommand")->isEnabled());
  EXPECT_EQ(nameless.Core().ClientState(), NetState::kIdle);
  EXPECT_FALSE(test::SaveScreenshot(*joinWindow, "fb_internet_client_no_name").empty());
}

TEST_F(LoopbackTest, DeclineTellsTheCallerAndClosesItsConnection) {
  Connect();
  Child<QPushButton>(host.net->HostWindow(), "DECLINECommand")->click();
  // The message is the sign that the host's answer has arrived. The idle state and the emptied
  // address box are checked right after it, without another wait.
  ASSERT_TRUE(WaitFor([&] { return !join.boxes().shown.empty(); }));
  EXPECT_EQ(join.boxes().Texts(), std::vector<std::string>{"Call declined!"});
  EXPECT_EQ(join.Core().ClientState(), NetState::kIdle);
  EXPECT_TRUE(Child<QPushButton>(join.net->JoinWindow(), "CONNECTCommand")->isEnabled());
  EXPECT_TRUE(Child<QLineEdit>(join.net->JoinWindow(), "IPText")->text().isEmpty());
  // The host listens on and takes the next call.
  EXPECT_EQ(Child<QLabel>(host.net->HostWindow(), "MESSAGELABEL")->text(), "Waiting For Incoming Call...");
  // Uses the port the host already had: declining one caller must not stop it listening.
  join.Call(host.net->ListeningPort());
  EXPECT_TRUE(WaitFor([&] { return host.Core().HostState() == NetState::kCallerKnown; }));
}

TEST_F(LoopbackTest, AShortAddressIsRefusedWithoutCalling) {
  host.Host();
  // Six characters as typed but only two without the spaces, so padding does not get a short
  // address through.
  join.Call(host.net->ListeningPort(), "  ab  ");
  EXPECT_EQ(join.boxes().Texts(), std::vector<std::string>{"Please enter a valid IP address!"});
  EXPECT_EQ(join.boxes().shown[0].title, "Please enter a valid IP address!");
  EXPECT_EQ(join.Core().ClientState(), NetState::kIdle);
  // A wait that is meant to run out: it takes the full 300 ms and passes only if the host has
  // still not been called by then.
  EXPECT_FALSE(WaitFor([&] { return host.Core().HostState() != NetState::kWaiting; }, 300));
}

TEST_F(LoopbackTest, DisconnectFromTheGameWindowEndsTheSessionOnTheHost) {
  Session();
  // Before the sides are set "Disconnect" only beeps.
  join.Core().GameWindowDisconnect();
  EXPECT_EQ(join.boxes().beeps, 1);
  EXPECT_EQ(join.game().NetClient, "Y");
  // No game is set up here, so the sides are written by hand on both computers. Any session that
  // has come this far has sides other than 0, and the second disconnect then goes through.
  for (Computer* c : {&host, &join}) {
    c->game().NetHostSide = 2;
    c->game().NetClientSide = 1;
  }
  // The yes has to be in place before the call, because the question is put and answered inside
  // it.
  join.boxes().answers = {true};
  join.Core().GameWindowDisconnect();
  EXPECT_EQ(join.game().NetClient, "N");
  // The host leaves the session when the news arrives, sets the sides back to 0 and tells its user
  // through a line in the chat list.
  ASSERT_TRUE(WaitFor([&] { return host.game().NetHost == "N"; }));
  EXPECT_EQ(host.game().NetHostSide, 0);
  EXPECT_EQ(host.ChatLines(), QStringList{">Your opponent has disconnected!"});
}

TEST_F(LoopbackTest, ClosingTheHostsGameWindowLeavesTheClientInTheSession) {
  Session();
  for (Computer* c : {&host, &join}) {
    c->game().NetHostSide = 1;
    c->game().NetClientSide = 2;
  }
  // The host drops out at once. The client is only told by a chat line, and its own flag stays
  // "Y", unlike the case above where the game window's disconnect ended the session on both
  // computers.
  host.Core().GameWindowClosed();
  EXPECT_EQ(host.game().NetHost, "N");
  ASSERT_TRUE(WaitFor([&] { return join.ChatLines().size() == 1; }));
  EXPECT_EQ(join.ChatLines(), QStringList{">Your opponent has disconnected!"});
  EXPECT_EQ(join.game().NetClient, "Y");
}

TEST_F(LoopbackTest, TheClientLeavesAndTheHostSeesTheClose) {
  Session();
  join.boxes().answers = {true};
  join.net->Disconnect();
  EXPECT_EQ(join.game().NetClient, "N");
  // The computer that leaves by its own choice gets its menus back at once. When the host is the
  // one to leave, the client has to wait for an activation, as the next test shows.
  EXPECT_TRUE(Child<QMenu>(join.window.get(), "ORGANIZE")->menuAction()->isEnabled());
  ASSERT_TRUE(WaitFor([&] { return host.game().NetHost == "N"; }));
  EXPECT_EQ(host.game().PlayInputEnabled, "Y");
  EXPECT_FALSE(host.Item("InternetChat")->isEnabled());
  // Losing the caller takes the host back to waiting, not to idle.
  EXPECT_EQ(host.Core().HostState(), NetState::kWaiting);
}

TEST_F(LoopbackTest, TheHostLeavesAndTheClientSeesTheClose) {
  Session();
  // The chat window is opened first so that its closing can be seen; otherwise the visibility
  // check below could pass for a window that was never shown.
  join.net->ShowChatWindow();
  host.boxes().answers = {true};
  host.net->Disconnect();
  ASSERT_TRUE(WaitFor([&] { return join.game().NetClient == "N"; }));
  EXPECT_FALSE(join.net->ChatWindow()->isVisible());
  EXPECT_FALSE(join.Item("InternetChat")->isEnabled());
  EXPECT_EQ(Child<QLabel>(join.window.get(), "MessageLabel")->text(), "");
  // The menus the session locked wait for the main window's next activation.
  EXPECT_FALSE(Child<QMenu>(join.window.get(), "ORGANIZE")->menuAction()->isEnabled());
  // Called directly in place of a real activation of the main window, so the test does not depend
  // on the desktop's focus.
  join.Core().MainWindowActivated();
  EXPECT_TRUE(Child<QMenu>(join.window.get(), "ORGANIZE")->menuAction()->isEnabled());
  join.net->Disconnect();
  EXPECT_EQ(join.boxes().Texts().back(), "You are not connected to an internet opponent!");
}

TEST(HostileCaller, AnswerBytesAThirdCallerAndMarkupInTheName) {
  Computer host("Hosting Hal");
  RawPeer caller;
  ASSERT_TRUE(caller.ConnectTo(host.Host()));
  // The host speaks first: a caller gets this 20-byte request before it has sent anything.
  EXPECT_EQ(caller.Read(20), FixedText("ID-REQUEST", 20));
  caller.Send(HereIsMyNameFor("<b>x</b>"));
  auto* label = Child<QLabel>(host.net->HostWindow(), "MESSAGELABEL");
  ASSERT_TRUE(WaitFor([&] { return label->text().startsWith("<b>"); }));
  EXPECT_EQ(label->text(), "<b>x</b> would like to join a game session.");
  // The text alone proves little, since a label returns the same string whether or not it renders
  // markup. The plain format is what makes the tags show as letters.
  EXPECT_EQ(label->textFormat(), Qt::PlainText);

  Child<QPushButton>(host.net->HostWindow(), "ACCEPTCommand")->click();
  // The padding is written out here: 12 letters and 8 spaces make the 20 bytes of the message.
  EXPECT_EQ(caller.Read(20), "CALLACCEPTED" + std::string(8, ' '));

  // A third computer calls during the session: closed unread; the session goes on.
  RawPeer stranger;
  // The socket is opened by hand because ConnectTo waits to see the connected state, and a call
  // turned away at once could pass through that state between two looks.
  stranger.socket = std::make_unique<QTcpSocket>();
  stranger.socket->connectToHost(QHostAddress::LocalHost, host.net->ListeningPort());
  ASSERT_TRUE(WaitFor([&] { return label->text() == "Another computer called and was turned away."; }));
  EXPECT_TRUE(stranger.Closed());
  // The stranger is sent nothing either, not even the request for a name.
  EXPECT_EQ(stranger.socket->bytesAvailable(), 0);
  caller.Send(ChatFor("still here"));
  ASSERT_TRUE(WaitFor([&] { return !host.ChatLines().isEmpty(); }));
  EXPECT_EQ(host.ChatLines(), QStringList{">still here"});
  EXPECT_EQ(host.game().NetHost, "Y");

  // A second name once the session exists is refused: listed here, told to the caller.
  caller.Send(HereIsMyNameFor("Eve"));
  ASSERT_TRUE(WaitFor([&] { return host.ChatLines().size() == 2; }));
  EXPECT_EQ(host.ChatLines().back(), "Refused from your opponent: HERE IS MY NAME (out of turn)");
  // The refusal travels as an ordinary chat message of 80 bytes. The 20 bytes of the acceptance
  // were read above, so this is the next thing in the stream.
  EXPECT_EQ(caller.Read(80), ChatFor("Refused: HERE IS MY NAME"));
  EXPECT_EQ(label->text(), "Another computer called and was turned away.");
}

// A host written by hand that calls the shots, against a real join window.
class HostileHostTest : public ::testing::Test {
 protected:
  // Plays the host as far as the caller's name and stops before accepting. The 45 bytes are a
  // 20-byte message and the 25-character name; reading all of them leaves the stream empty, so
  // later checks see only what came after.
  void Called() {
    ASSERT_TRUE(fakeHost.Listen());
    join.Call(fakeHost.server->serverPort());
    ASSERT_TRUE(fakeHost.Accept());
    fakeHost.Send(BareMessage("ID-REQUEST"));
    ASSERT_EQ(fakeHost.Read(45), HereIsMyNameFor(FixedText("Joining <i>Jo</i>", 25)));
  }
  // The name has 17 characters and crosses as typed, tags included, followed by 8 spaces.
  Computer join{"Joining <i>Jo</i>"};
  RawPeer fakeHost;
};

TEST_F(HostileHostTest, AGameBeforeTheCallWasAcceptedIsRefused) {
  Called();
  std::string game = BareMessage("GAME-COMING");
  // The refused game must still be taken off the stream at its full length. If the reader dropped
  // too few or too many bytes, it would look for the next message in the wrong place and miss the
  // acceptance sent below.
  game.resize(160860, 'G');
  fakeHost.Send(game);
  // Before the call is accepted nothing but the handshake goes out, a refusal notice neither: two
  // computers would otherwise refuse each other's notices for ever.
  EXPECT_TRUE(WaitFor([&] { return join.ChatLines().size() == 1; }));
  EXPECT_EQ(fakeHost.socket->bytesAvailable(), 0);
  EXPECT_EQ(join.ChatLines(),
            QStringList{"Refused from your opponent: GAME-COMING (before the call was accepted)"});
  EXPECT_EQ(join.game().NetClient, "N");
  // The stream is still in step: the acceptance that follows is taken.
  fakeHost.Send(BareMessage("CALLACCEPTED"));
  EXPECT_TRUE(WaitFor([&] { return join.game().NetClient == "Y"; }));
}

TEST_F(HostileHostTest, ASecondAcceptanceIsRefused) {
  Called();
  // Both go out in one write. The first opens the session and the second is then out of turn;
  // since the call is accepted by now, the refusal is also sent back, unlike in the test above.
  fakeHost.Send(BareMessage("CALLACCEPTED") + BareMessage("CALLACCEPTED"));
  // Reading runs the event loop, so the join side has handled both messages before its list is
  // checked.
  EXPECT_EQ(fakeHost.Read(80), ChatFor("Refused: CALLACCEPTED"));
  EXPECT_EQ(join.ChatLines(), QStringList{"Refused from your opponent: CALLACCEPTED (out of turn)"});
  EXPECT_EQ(join.game().NetClient, "Y");
  EXPECT_EQ(join.Core().ClientState(), NetState::kInSession);
}

TEST(JoinWindow, AClosedPortShowsTheErrorAndAllowsAnotherCall) {
  quint16 closedPort = 0;
  {
    // Borrows a free port and gives it back at the end of the block, which leaves a number where
    // no one is listening.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    closedPort = probe.serverPort();
  }
  Computer join("Jo");
  join.Call(closedPort);
  auto* connectButton = Child<QPushButton>(join.net->JoinWindow(), "CONNECTCommand");
  // The button coming back on marks the end of the failed attempt.
  ASSERT_TRUE(WaitFor([&] { return connectButton->isEnabled(); }));
  EXPECT_EQ(Child<QLabel>(join.net->JoinWindow(), "MESSAGELabel")->text(), "Connection refused");
  EXPECT_EQ(join.Core().ClientState(), NetState::kIdle);
}

TEST(JoinWindow, TheListOffersTheBooksAddresses) {
  Computer join("Jo");
  // Record 1 is the book the window reads. Members 3 and 5 are filled with gaps between them, and
  // only the one with an address is offered, so the list has one row.
  AddressBookRecord& book = join.session->league.AddressBook[1];
  book.MemberNames[3] = FixedText("Sam Smith", 70);
  book.MemberAddresses[3] = FixedText("10.0.0.7", 25);
  book.MemberNames[5] = FixedText("No Address", 70);
  join.net->ShowJoin();
  auto* window = join.net->JoinWindow();
  auto* list = Child<QComboBox>(window, "IPlist");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->itemText(0).trimmed(), "10.0.0.7             Sam Smith");
  // Qt sends this signal for a choice made by the user, not for one made in code, so it is raised
  // by hand. Only the address goes into the box, without the name beside it.
  list->activated(0);
  EXPECT_EQ(Child<QLineEdit>(window, "IPText")->text(), "10.0.0.7");
  EXPECT_EQ(Child<QLabel>(window, "MyScreenNameLabel")->text(), "My Screen Name: Jo");
  EXPECT_FALSE(test::SaveScreenshot(*window, "fb_internet_client").empty());
  Child<QPushButton>(window, "CANCELCommand")->click();
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace huddle
