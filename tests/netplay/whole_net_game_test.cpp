// A whole network game: the host runs every play of the demo league's first two teams, the
// joining computer calls the visitor's side and sees the same game (the connection is the
// fixture's wire; the program's TCP connection carries it in tests/netplay/ui).

#include <gtest/gtest.h>

#include <algorithm>

#include "netplay/net_game_script.h"
#include "support/folder_contents.h"

namespace huddle {
namespace {

class WholeNetGameTest : public test::NetGameTest {
 protected:
  WholeNetGameTest() {
    // Work a client's call starts runs from the script's loop, as from the event loop.
    hostView.holdLater = true;
    s.hooks = &scriptedHostHooks;
    client.hooks = &joinHooks;
  }

  test::ScriptedClientView joinView{client};
  NetGame hostRuns{s, hostNet, hostView};
  NetGame joinGame{client, clientNet, joinView};
  test::ScriptedHostHooks scriptedHostHooks{s, hostRuns, hostView, [this] { Pump(); }};
  NetGameHooks joinHooks{joinGame};
  test::NetGameScript script{s, client, joinGame, hostView, joinView, [this] { Pump(); }};
};

TEST_F(WholeNetGameTest, BothComputersEndWithTheSameGame) {
  const auto clientFolder = test::FolderContents(clientDir.Path());
  GameReady(1);
  ASSERT_EQ(hostRuns.NetGameReady(), "Y");
  const auto hostFolder = test::FolderContents(host.setup.LeagueFolder);
  script.Kickoff();
  ASSERT_TRUE(script.Play());
  Pump();
  EXPECT_GT(script.hostCalls, 50);
  EXPECT_GT(script.clientCalls, 50);
  EXPECT_EQ(host.game.GameOver, "Y");
  EXPECT_EQ(Sent(hostLink, "GAMEDONE").size(), 1u);
  EXPECT_GE(scriptedHostHooks.secondHalves, 1);
  // Each clock-management window of the host opened the client's, and the host's answer closed it.
  ASSERT_GE(scriptedHostHooks.clockWindows, 1);
  EXPECT_EQ(Sent(hostLink, "CLOCK").size(), static_cast<size_t>(scriptedHostHooks.clockWindows));
  EXPECT_EQ(std::count(joinView.asked.begin(), joinView.asked.end(), NetQuestion::kClock),
            scriptedHostHooks.clockWindows);
  // Nothing either computer sent was refused.
  for (const auto* ui : {&hostUi, &clientUi}) {
    for (const auto& line : ui->chat) EXPECT_EQ(line.line.find("Refused"), std::string::npos) << line.line;
  }
  test::ExpectSameGame(host, client, scriptedHostHooks.gameLines);
  // The host's game end wrote its league's files; the joining computer's program folder holds
  // what it held before the game.
  EXPECT_NE(test::FolderContents(host.setup.LeagueFolder), hostFolder);
  EXPECT_EQ(test::FolderContents(clientDir.Path()), clientFolder);
}

// After each of its touchdowns the joining coach chooses "Try For Two" in its extra-point box and
// calls the try's play; the host runs every try and both computers keep the same game (seed 32: one
// try succeeds and one fails).
TEST_F(WholeNetGameTest, TheJoiningCoachGoesForTwoAndBothComputersKeepTheSameGame) {
  InSession();
  s.game.GameTeams[1] = teams.at(0);
  s.game.GameTeams[2] = teams.at(1);
  PrepareWindowGame(s, 32);
  // The league plays two-point tries; the rule goes to the joining computer with the game.
  host.league.LeagueRules.TwoPointConversions = 1;
  hostGame.InternetOpponentChosen(1);
  Pump();
  ASSERT_EQ(hostRuns.NetGameReady(), "Y");
  ASSERT_EQ(client.league.LeagueRules.TwoPointConversions, 1);
  script.clientTriesForTwo = true;
  script.Kickoff();
  ASSERT_TRUE(script.Play());
  Pump();
  EXPECT_EQ(host.game.GameOver, "Y");
  EXPECT_EQ(Sent(clientLink, "EXTRAPOINTOFFENSE").size(), static_cast<size_t>(script.twoPointTries));
  EXPECT_TRUE(Sent(clientLink, "EXTRAPOINT").empty());
  const test::TwoPointTally tries = test::TwoPointTries(host.game);
  EXPECT_GE(tries.made, 1);
  EXPECT_GE(tries.missed, 1);
  EXPECT_EQ(tries.made + tries.missed, script.twoPointTries);
  for (const auto* ui : {&hostUi, &clientUi}) {
    for (const auto& line : ui->chat) EXPECT_EQ(line.line.find("Refused"), std::string::npos) << line.line;
  }
  test::ExpectSameGame(host, client, scriptedHostHooks.gameLines);
}

TEST_F(WholeNetGameTest, TheHostFinishesAloneWhenTheClientLeavesMidGame) {
  GameReady(1);
  script.Kickoff();
  ASSERT_TRUE(script.Play(60));
  ASSERT_EQ(host.game.GameOver, "N");
  client.quietMessages.answers = {true};
  clientNet.GameWindowDisconnect();
  Pump();
  EXPECT_TRUE(hostUi.coverHidden);
  hostNet.HostPeerClosed(hostLink);
  EXPECT_TRUE(hostUi.playingAlone);
  EXPECT_EQ(host.game.NetHost, "N");
  EXPECT_EQ(host.game.PlayInputEnabled, "Y");

  // The host calls for both sides now.
  Game& g = host.game;
  const size_t sent = hostLink.sent.size();
  ASSERT_NO_FATAL_FAILURE(script.HostFinishesAlone());
  EXPECT_EQ(g.GameOver, "Y");
  EXPECT_EQ(g.GameDoneProcessed, "Y");
  EXPECT_EQ(hostLink.sent.size(), sent);
  EXPECT_FALSE(joinView.gameOver);
}

}  // namespace
}  // namespace huddle
