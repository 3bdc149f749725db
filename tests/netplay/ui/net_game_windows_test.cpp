// A network game set up between two computers in one process over the loopback address: the host
// loads two teams of the demo league, picks its opponent's side in FBINTERNETCALL, the client
// rebuilds the game and opens its game window, and the first PLAYBOX covers the client's call box.

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "engine/coin_toss.h"
#include "game/between_play.h"
#include "game/game_activation.h"
#include "game/replay_challenge.h"
#include "game/ui/coin_toss.h"
#include "game/ui/fb_replay_challenge.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "netplay/net_game.h"
#include "netplay/ui/fb_internet_call.h"
#include "netplay/ui/net_game_view.h"
#include "netplay/ui/net_ui_fixture.h"
#include "support/demo_league_copy.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using test::Child;
using test::Computer;
using test::WaitFor;

class NetGameWindowsTest : public test::DemoLeagueCopy {
 protected:
  NetGameWindowsTest() { leagueTeams = OpenCopy(*host.session, leagueRoot.Path()); }

  void Session() {
    const quint16 port = host.Host();
    ASSERT_NE(port, 0);
    join.Call(port);
    ASSERT_TRUE(WaitFor([&] { return !host.Core().CallerName().empty(); }));
    Child<QPushButton>(host.net->HostWindow(), "ACCEPTCommand")->click();
    ASSERT_TRUE(WaitFor([&] { return join.game().NetClient == "Y"; }));
  }

  // The session, the game loaded on the host and handed to the client, who coaches the visitor;
  // both game windows open with their hooks in place.
  void BothWindows() {
    Session();
    Game& hg = host.game();
    hg.GameTeams[1] = leagueTeams.at(0);
    hg.GameTeams[2] = leagueTeams.at(1);
    PrepareWindowGame(*host.session, 7);
    test::OnNextModal([](QWidget& w) { Child<QPushButton>(&w, "Command1")->click(); });
    ChooseInternetOpponent(*host.session, host.window.get());
    ASSERT_TRUE(WaitFor([&] { return host.net->Game().NetGameReady() == "Y"; }, 20000));
    joinForm = join.window->findChild<GAMEFORM*>("GAMEFORM");
    ASSERT_NE(joinForm, nullptr);
    hostForm = OpenGameWindow(*host.session, host.window.get());
    for (GAMEFORM* form : {hostForm, joinForm}) {
      ASSERT_NE(GameWindowHooksOf(*form), nullptr);
      GameWindowHooksOf(*form)->Install();
    }
  }

  GAMEFORM* hostForm = nullptr;
  GAMEFORM* joinForm = nullptr;
  Computer host{"Hosting Hal"};
  Computer join{"Joining Jo"};
  test::TempDir leagueRoot;
  std::vector<int> leagueTeams;
};

TEST_F(NetGameWindowsTest, TheHostSendsTheGameAndTheClientsCallBoxIsCoveredByTheTurn) {
  Session();
  Game& hg = host.game();
  hg.GameTeams[1] = leagueTeams.at(0);
  hg.GameTeams[2] = leagueTeams.at(1);
  PrepareWindowGame(*host.session, 7);
  const std::string visitorCity(Trim(host.session->slots.SlotTeams[1].City));

  QString visitorCaption;
  bool clockOff = false;
  test::OnNextModal([&](QWidget& w) {
    EXPECT_EQ(w.objectName(), "FBINTERNETCALL");
    EXPECT_EQ(w.windowTitle(), "Select a team for your internet opponent.");
    EXPECT_EQ(Child<QLabel>(&w, "MessageLabel")->text(), "Select a team for your internet opponent.");
    visitorCaption = Child<QPushButton>(&w, "Command1")->text();
    clockOff = host.game().PlayClockSeconds == 9999;
    EXPECT_FALSE(test::SaveScreenshot(w, "fbinternetcall").empty());
    Child<QPushButton>(&w, "Command1")->click();
  });
  ChooseInternetOpponent(*host.session, host.window.get());
  EXPECT_EQ(visitorCaption, QString::fromStdString("Internet Opponent will coach " + visitorCity));
  EXPECT_TRUE(clockOff);
  EXPECT_EQ(hg.NetClientSide, 1);
  EXPECT_EQ(hg.NetHostSide, 2);

  // The client rebuilds the game and answers GAMEREADY.
  ASSERT_TRUE(WaitFor([&] { return host.net->Game().NetGameReady() == "Y"; }, 20000));
  Game& cg = join.game();
  EXPECT_EQ(join.net->Game().NetGameReady(), "Y");
  EXPECT_EQ(cg.NetClientSide, 1);
  EXPECT_EQ(cg.Score, hg.Score);
  EXPECT_EQ(cg.PlayPhase, hg.PlayPhase);
  EXPECT_EQ(join.session->slots.lineups.OffenseLineup, host.session->slots.lineups.OffenseLineup);
  EXPECT_EQ(join.session->slots.lineups.DefenseLineup, host.session->slots.lineups.DefenseLineup);
  auto* form = join.window->findChild<GAMEFORM*>("GAMEFORM");
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());

  // The home side kicks off: the host calls, the client waits under the cover.
  NetGameHooks hostHooks(host.net->Game());
  host.session->hooks = &hostHooks;
  hg.PlayPhase = "KICKOFF";
  PrepareNextPlay(*host.session);
  ASSERT_TRUE(WaitFor([&] { return cg.PlayPhase == "KICKOFF" && cg.PlayInputEnabled == "N"; }));
  EXPECT_EQ(hg.PlayInputEnabled, "Y");
  EXPECT_TRUE(form->callCover()->isVisible());
  auto* caption = form->callCover()->findChild<QLabel*>("HideLabel");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), "Your opponent is calling a play..");
  auto* shape = form->findChild<QLabel*>("MessageShape");
  ASSERT_NE(shape, nullptr);
  EXPECT_TRUE(shape->styleSheet().contains("#e00000"));
  EXPECT_FALSE(test::SaveScreenshot(*form, "gameform_network_client_covered").empty());

  // The receiving side (the client) calls the return: its box opens.
  hg.PlayPhase = "KICKRETURN";
  PrepareNextPlay(*host.session);
  ASSERT_TRUE(WaitFor([&] { return cg.PlayPhase == "KICKRETURN" && cg.PlayInputEnabled == "Y"; }));
  EXPECT_FALSE(form->callCover()->isVisible());
  EXPECT_TRUE(shape->styleSheet().contains("#00c000"));
  host.session->hooks = &host.session->quietHooks;
}

TEST_F(NetGameWindowsTest, TheClientWinsTheTossAndChoosesInItsOwnWindowWhileTheHostsWindowWaits) {
  BothWindows();
  Game& hg = host.game();
  hg.TossWinner = 1;
  hg.TossLoser = 2;
  hg.Quarter = 1;
  // The client's window is answered by script as soon as it is up; the host's, which waits for
  // the client, is only closed here should the answer never come.
  bool clientAsked = false;
  QTimer script;
  QObject::connect(&script, &QTimer::timeout, [&] {
    auto* mine = joinForm->findChild<COINTOSS*>("COINTOSS");
    auto* theirs = hostForm->findChild<COINTOSS*>("COINTOSS");
    if (!clientAsked && mine != nullptr && mine->isVisible() && theirs != nullptr && theirs->isVisible()) {
      clientAsked = true;
      EXPECT_FALSE(test::SaveScreenshot(*mine, "cointoss_network_client").empty());
      Child<QPushButton>(mine, "ReceiveCommand")->click();
    }
  });
  script.start(20);
  QTimer::singleShot(30000, hostForm, [this] {
    for (GAMEFORM* form : {joinForm, hostForm}) {
      if (auto* toss = form->findChild<COINTOSS*>("COINTOSS"); toss != nullptr && toss->isVisible())
        toss->HideForPeer();
    }
  });
  ShowCoinTossResult(hg, *host.session->hooks, "Visitors", "Homes");
  script.stop();
  ASSERT_TRUE(clientAsked);
  EXPECT_EQ(hg.OffenseSide, 1);
  EXPECT_EQ(hg.OpeningReceiver, 1);
  EXPECT_EQ(hg.OpeningKicker, 2);
  // COINFORMHIDE closes the client's window; nothing was refused on either side.
  EXPECT_TRUE(WaitFor([&] { return !joinForm->findChild<COINTOSS*>("COINTOSS")->isVisible(); }));
  EXPECT_FALSE(host.ChatLines().join("\n").contains("Refused"));
  EXPECT_FALSE(join.ChatLines().join("\n").contains("Refused"));
}

TEST_F(NetGameWindowsTest, BothGameWindowsShowTheSameGameMidway) {
  BothWindows();
  Game& hg = host.game();
  hg.Quarter = 2;
  hg.QuarterClock = 412;
  hg.Score = {0, 7, 10};
  hg.Down = 2;
  hg.YardsToGo = 6;
  hg.YardsToGoal = 35;
  hg.OffenseSide = 2;  // the host's side has the ball
  hg.DefenseSide = 1;
  hg.PlayPhase = "OFFENSE";
  PrepareNextPlay(*host.session);
  host.net->Game().SendScoreboard();
  Game& cg = join.game();
  ASSERT_TRUE(
      WaitFor([&] { return cg.PlayPhase == "OFFENSE" && cg.QuarterClock == 412 && cg.Score == hg.Score; }));
  EXPECT_EQ(cg.YardsToGoal, 35);
  // The host calls: its box is open, the client's covered.
  EXPECT_EQ(hg.PlayInputEnabled, "Y");
  EXPECT_EQ(cg.PlayInputEnabled, "N");
  EXPECT_TRUE(joinForm->callCover()->isVisible());
  EXPECT_TRUE(TurnShape(*hostForm)->styleSheet().contains("#00c000"));
  EXPECT_TRUE(TurnShape(*joinForm)->styleSheet().contains("#e00000"));
  EXPECT_FALSE(test::SaveScreenshot(*hostForm, "gameform_network_host_midgame").empty());
  EXPECT_FALSE(test::SaveScreenshot(*joinForm, "gameform_network_client_midgame").empty());
}

// The host's review question opens the joining computer's challenge window; the host's word that
// no challenge came, or the review's result once it has been up its three seconds, closes it and
// puts the joining computer's main window out of the way, its game window staying up.
TEST_F(NetGameWindowsTest, TheClientsMainWindowIsMinimisedWhenItsChallengeWindowCloses) {
  BothWindows();
  join.window->show();
  Game& hg = host.game();
  hg.ChallengeChance = 35;
  hg.ChallengingSide = 1;  // the client's side may challenge
  hg.BoothReview = "N";
  hg.ChallengeLabel = "Challenge the catch?";
  const std::string question = DisplayChallengeText(hg);
  hg.ChallengeLabel = "The ruling on the field stands.";
  const std::string result = ChallengeResultsText(hg);

  struct Case {
    const char* name;
    std::string closing;
  };
  for (const Case& c : {Case{"no challenge", BareMessage("REPLAY-NO-CHALLENGE")}, Case{"the result", result}}) {
    SCOPED_TRACE(c.name);
    join.window->showNormal();
    ASSERT_TRUE(WaitFor([&] { return !join.window->isMinimized(); }));
    // The closing message goes out once the client's window is up, as the host's would.
    bool shown = false;
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
      auto* window = joinForm->findChild<FBReplayChallenge*>("FBReplayChallenge");
      if (shown || window == nullptr || !window->isVisible()) return;
      shown = true;
      EXPECT_FALSE(test::SaveScreenshot(*window, "replay_challenge_network_client").empty());
      host.net->Game().SendNetMessage(c.closing);
    });
    script.start(20);
    host.net->Game().SendNetMessage(question);
    ASSERT_TRUE(WaitFor([&] { return shown; }, 10000));
    ASSERT_TRUE(WaitFor([&] { return join.window->isMinimized(); }, 10000));
    script.stop();
    EXPECT_FALSE(joinForm->findChild<FBReplayChallenge*>("FBReplayChallenge")->isVisible());
    EXPECT_TRUE(joinForm->isVisible());
    // The host's own main window stays as it was.
    EXPECT_FALSE(host.window->isMinimized());
  }
  EXPECT_FALSE(host.ChatLines().join("\n").contains("Refused"));
  EXPECT_FALSE(join.ChatLines().join("\n").contains("Refused"));
}

}  // namespace
}  // namespace huddle
