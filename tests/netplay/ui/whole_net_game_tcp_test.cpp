// The whole network game over a real TCP connection on the loopback address: the host's session on
// a copy of the demo league, the joining computer's in an empty program folder, both in this
// process; the computer coaches call by script and the question windows are answered by script.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QThread>
#include <memory>

#include "netplay/net_fakes.h"
#include "netplay/net_game_script.h"
#include "netplay/ui/net_ui_fixture.h"
#include "netplay/ui/tcp_transport.h"
#include "league/vocabulary.h"
#include "support/demo_league_copy.h"
#include "support/folder_contents.h"

namespace huddle {
namespace {

class WholeNetGameTcpTest : public test::DemoLeagueCopy {
 protected:
  WholeNetGameTcpTest() {
    client.setup.ProgramFolder = clientDir.Path();
    // The joining program's fixed tables, built at start-up: its coach gives the ball to a back.
    BuildVocabulary(client.tables);
    client.league.LeagueRules.QuarterMinutes = 15;
    client.setup.ProgramSetup.NetworkName = FixedText("Pat", 25);
    hostView.holdLater = true;
    s.hooks = &hostHooks;
    client.hooks = &clientHooks;
  }

  // Connects the two over the loopback address and accepts the call.
  void Connect() {
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    hostNet.HostListening();
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = server.nextPendingConnection();
      if (!hostNet.HostConnectionRequest()) {
        socket->abort();
        return;
      }
      hostLink = std::make_unique<TcpTransport>(socket);
      hostLink->received = [this](std::string_view bytes) {
        ++arrivals;
        hostNet.HostReceived(*hostLink, bytes);
      };
      hostLink->peerClosed = [this] { hostNet.HostPeerClosed(*hostLink); };
      hostNet.HostConnected(*hostLink);
    });
    clientLink.SetPort(server.serverPort());
    clientLink.received = [this](std::string_view bytes) {
      ++arrivals;
      clientNet.ClientReceived(bytes);
    };
    clientLink.peerClosed = [this] { clientNet.ClientPeerClosed(); };
    clientNet.SetClientTransport(&clientLink);
    ASSERT_TRUE(clientNet.Connect("127.0.0.1"));
    ASSERT_TRUE(test::WaitFor([&] { return !hostNet.CallerName().empty(); }));
    hostNet.AcceptCall();
    ASSERT_TRUE(test::WaitFor([&] { return client.game.NetClient == "Y"; }));
  }

  // Connects, and the host sends the demo league's first two teams' game, the client on side 1.
  void StartGame(uint64_t seed = 11) {
    Connect();
    host.game.GameTeams[1] = teams.at(0);
    host.game.GameTeams[2] = teams.at(1);
    PrepareWindowGame(host, seed);
    hostGame.InternetOpponentChosen(1);
    ASSERT_TRUE(test::WaitFor([&] { return hostGame.NetGameReady() == "Y"; }, 20000));
  }

  // Serves the connection until nothing has arrived or waited to go out for a few milliseconds.
  void Pump() {
    for (int quiet = 0; quiet < 10;) {
      const long before = arrivals;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      const bool writing =
          clientLink.Socket()->bytesToWrite() > 0 ||
          (hostLink != nullptr && hostLink->Socket() != nullptr && hostLink->Socket()->bytesToWrite() > 0);
      if (arrivals == before && !writing) {
        ++quiet;
        QThread::msleep(1);
      } else {
        quiet = 0;
      }
    }
  }

  Session& host = s;
  test::TempDir clientDir;
  Session client;
  test::FakeNetUi hostUi, clientUi;
  NetPlay hostNet{s, hostUi};
  NetPlay clientNet{client, clientUi};
  QTcpServer server;
  std::unique_ptr<TcpTransport> hostLink;
  TcpTransport clientLink{new QTcpSocket};
  long arrivals = 0;
  test::RecordingNetGameView hostView;
  test::ScriptedClientView clientView{client};
  NetGame hostGame{s, hostNet, hostView};
  NetGame clientGame{client, clientNet, clientView};
  test::ScriptedHostHooks hostHooks{s, hostGame, hostView, [this] { Pump(); }};
  NetGameHooks clientHooks{clientGame};
  test::NetGameScript script{s, client, clientGame, hostView, clientView, [this] { Pump(); }};
};

TEST_F(WholeNetGameTcpTest, TheGameEndsTheSameOnBothComputers) {
  const auto clientFolder = test::FolderContents(clientDir.Path());
  ASSERT_NO_FATAL_FAILURE(StartGame());
  script.Kickoff();
  ASSERT_TRUE(script.Play());
  Pump();
  EXPECT_EQ(host.game.GameOver, "Y");
  for (const auto* ui : {&hostUi, &clientUi}) {
    for (const auto& line : ui->chat) EXPECT_EQ(line.line.find("Refused"), std::string::npos) << line.line;
  }
  test::ExpectSameGame(host, client, hostHooks.gameLines);
  EXPECT_EQ(test::FolderContents(clientDir.Path()), clientFolder);
}

TEST_F(WholeNetGameTcpTest, TheJoiningCoachGoesForTwoAndTheGameEndsTheSameOnBothComputers) {
  // The league plays two-point tries; the rule goes to the joining computer with the game.
  host.league.LeagueRules.TwoPointConversions = 1;
  ASSERT_NO_FATAL_FAILURE(StartGame(32));  // one try succeeds and one fails
  ASSERT_EQ(client.league.LeagueRules.TwoPointConversions, 1);
  script.clientTriesForTwo = true;
  script.Kickoff();
  ASSERT_TRUE(script.Play());
  Pump();
  EXPECT_EQ(host.game.GameOver, "Y");
  const test::TwoPointTally tries = test::TwoPointTries(host.game);
  EXPECT_GE(tries.made, 1);
  EXPECT_GE(tries.missed, 1);
  EXPECT_EQ(tries.made + tries.missed, script.twoPointTries);
  for (const auto* ui : {&hostUi, &clientUi}) {
    for (const auto& line : ui->chat) EXPECT_EQ(line.line.find("Refused"), std::string::npos) << line.line;
  }
  test::ExpectSameGame(host, client, hostHooks.gameLines);
}

TEST_F(WholeNetGameTcpTest, TheHostFinishesAloneWhenTheClientHangsUpMidGame) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  script.Kickoff();
  ASSERT_TRUE(script.Play(60));
  ASSERT_EQ(host.game.GameOver, "N");

  // The joining computer disconnects in its game window (the host's cover hides; the connection
  // stays open), then the program ends; the host hears the connection close and plays on alone.
  client.quietMessages.answers = {true};
  clientNet.GameWindowDisconnect();
  ASSERT_TRUE(test::WaitFor([&] { return hostUi.coverHidden; }));
  EXPECT_FALSE(hostUi.playingAlone);
  clientLink.Socket()->disconnectFromHost();
  ASSERT_TRUE(test::WaitFor([&] { return hostUi.playingAlone; }));
  EXPECT_EQ(host.game.NetHost, "N");
  EXPECT_EQ(host.game.PlayInputEnabled, "Y");

  // The host calls for both sides to the end.
  Game& g = host.game;
  ASSERT_NO_FATAL_FAILURE(script.HostFinishesAlone());
  EXPECT_EQ(g.GameOver, "Y");
  EXPECT_EQ(g.GameDoneProcessed, "Y");
  EXPECT_FALSE(clientView.gameOver);
}

}  // namespace
}  // namespace huddle
