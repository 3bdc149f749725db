// A whole network game: the host runs every play of the demo league's first two teams, the
// joining computer calls the visitor's side and sees the same game. Each side's calls are the
// computer coach's, entered where a user's call goes in (the host: the call processing of its call
// box; the joining computer: its senders); the question windows are answered by script on the
// side that decides.

#include <gtest/gtest.h>

#include "coach/coach_context.h"
#include "coach/defense_coach.h"
#include "coach/offense_coach.h"
#include "engine/coin_toss.h"
#include "engine/penalty_state.h"
#include "engine/play_state.h"
#include "game/computer_game.h"
#include "game/kicking_choices.h"
#include "game/play_call.h"
#include "game/toss_choices.h"
#include "netplay/net_game_fixture.h"
#include "netplay/play_results.h"
#include "support/folder_contents.h"

namespace huddle {
namespace {

// The position of `call` among a call box's lines, 1-based (1 when it is none of them).
int32_t OptionOf(const std::string& call, std::initializer_list<const char*> lines) {
  int32_t option = 1;
  for (const char* line : lines) {
    if (call == line) return option;
    ++option;
  }
  return 1;
}

// A side's team totals, in one list to compare.
std::vector<int32_t> Totals(const ComputerGameSide& t) {
  return {
      t.Points,          t.RushAttempts,    t.RushYards,         t.RushTouchdowns,      t.PassAttempts,
      t.Completions,     t.PassYards,       t.PassTouchdowns,    t.InterceptionsThrown, t.TimesSacked,
      t.SackYards,       t.Punts,           t.PuntYards,         t.PuntReturns,         t.PuntReturnYards,
      t.KickReturns,     t.KickReturnYards, t.FieldGoalAttempts, t.FieldGoalsMade,      t.ExtraPointAttempts,
      t.ExtraPointsMade, t.Turnovers,       t.FirstDowns,        t.Penalties,           t.PenaltyYards};
}

// The joining computer's windows: the ones its side decides are answered at once through the
// hooks, as a click would.
class ScriptedClientView : public test::RecordingNetGameView {
 public:
  explicit ScriptedClientView(Session& s) : s_(s) {}
  void AskQuestion(NetQuestion q) override {
    RecordingNetGameView::AskQuestion(q);
    const Game& g = s_.game;
    const int own = g.NetClientSide;
    if (q == NetQuestion::kCoinToss && g.FirstHalfChooser == own) {
      s_.hooks->SendNetMessage(BareMessage("CLIENTCOIN-RECEIVE"));
    } else if (q == NetQuestion::kSecondHalf && g.SecondHalfChooser == own) {
      s_.hooks->SendNetMessage(BareMessage("CLIENT-2ND-RECEIVE"));
    } else if (q == NetQuestion::kPenalty && g.PenaltyChoiceSide == own) {
      s_.hooks->SendNetMessage(EncodeMessage(PenaltyFor("A")));
    } else if (q == NetQuestion::kGameOver) {
      gameOver = true;
    }
  }
  bool gameOver = false;

 private:
  Session& s_;
};

// The host's windows: its own choices made at once; a choice the client makes is awaited with the
// window open while the messages go back and forth.
class ScriptedHostHooks : public NetGameHooks {
 public:
  ScriptedHostHooks(Session& s, NetGame& game, test::RecordingNetGameView& view, std::function<void()> pump)
      : NetGameHooks(game), s_(s), game_(game), view_(view), pump_(std::move(pump)) {}
  // The game end moves the this-game lines on; they are kept as they were when the game was done.
  void SendGameDone() override {
    for (size_t side = 1; side <= 2; ++side) gameLines[side] = s_.slots.SlotStats[kGameStats][side];
    NetGameHooks::SendGameDone();
  }
  void ShowCoinToss(Game& g) override {
    if (g.FirstHalfChooser == g.NetClientSide) return Await(NetQuestion::kCoinToss);
    ApplyFirstHalfChoice(g, g.FirstHalfChooser, true);
    game_.SendNetMessage(BareMessage("COINFORMHIDE"));
  }
  void ShowSecondHalfChoice(Game& g) override {
    ++secondHalves;
    if (g.SecondHalfChooser == g.NetClientSide) return Await(NetQuestion::kSecondHalf);
    ApplySecondHalfChoice(g, g.SecondHalfChooser, true);
    game_.SendNetMessage(BareMessage("SECONDHALFHIDE"));
  }
  void ShowPenaltyWindow(Game& g) override {
    ++penalties;
    game_.SendNetMessage(EncodeMessage(RefereeFor(g)));
    if (g.PenaltyChoiceSide == g.NetClientSide) {
      ++clientPenalties;
      return Await(NetQuestion::kPenalty);
    }
    // The host keeps the computer's decision and tells the client, whose window then closes.
    game_.SendNetMessage(EncodeMessage(PenaltyFor(g.DecisionCode)));
  }
  int secondHalves = 0, penalties = 0, clientPenalties = 0;
  std::array<SlotPlayerArray<StatLine>, 3> gameLines{};

 private:
  void Await(NetQuestion q) {
    view_.open.insert(q);
    pump_();
    EXPECT_FALSE(view_.QuestionOpen(q)) << "the client's answer did not come";
    view_.open.erase(q);
  }
  Session& s_;
  NetGame& game_;
  test::RecordingNetGameView& view_;
  std::function<void()> pump_;
};

class WholeNetGameTest : public test::NetGameTest {
 protected:
  WholeNetGameTest() {
    // Work a client's call starts runs from the test's loop, as from the event loop.
    hostView.holdLater = true;
    s.hooks = &scriptedHostHooks;
    client.hooks = &joinHooks;
  }

  bool HostsTurn() const {
    const Game& g = host.game;
    return g.PlayInputEnabled == "Y" && !g.PlayPhase.empty() && CallingSide(g) == g.NetHostSide;
  }
  bool ClientsTurn() const {
    const Game& g = client.game;
    return g.PlayInputEnabled == "Y" && !g.PlayPhase.empty() && CallingSide(g) == g.NetClientSide;
  }

  // The host's side calls through its call box's processing.
  void HostCalls() {
    Game& g = host.game;
    const std::string phase = g.PlayPhase;
    if (phase == "OFFENSE" || phase == "EXTRAPOINTOFFENSE") {
      CoachOffenseCall(SessionCoachContext(host));
      if (g.PlayCall == "PT") {
        ChooseCoachPuntKind(g, host.slots, *host.dice);
        g.PlayPhase = "PUNTRETURN";
        PrepareNextPlay(host, engine);
        return;
      }
      if (g.PlayCall == "FG" || g.PlayCall == "FIELDGOAL") {
        g.PlayCall = "FIELDGOAL";
        g.PlayPhase = "FIELDGOALRETURN";
        PrepareNextPlay(host, engine);
        return;
      }
    } else if (phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE") {
      CoachDefenseCall(SessionCoachContext(host));
    } else if (phase == "KICKOFF") {
      ChooseKickoff(g, host.slots, *host.dice);
      g.CallOption = OptionOf(g.PlayCall, {"KICKDEEP", "KICKANGLE", "KICKSQUIB", "KICKONSIDE"});
    } else if (phase == "PUNTRETURN") {
      ChoosePuntReturn(g, *host.dice);
      g.CallOption = OptionOf(g.PuntReturnCall, {"RETURN", "BLOCK", "LETROLL", "FAIRCATCH"});
    } else {
      // The kick return, the field-goal block and the kicked try: the box's first line.
      g.CallOption = 1;
    }
    ProcessPlayCall(host, engine);
  }

  // The joining computer's side calls through its senders.
  void ClientCalls() {
    Game& g = client.game;
    const std::string phase = g.PlayPhase;
    if (phase == "OFFENSE" || phase == "EXTRAPOINTOFFENSE") {
      CoachOffenseCall(SessionCoachContext(client));
      if (g.PlayCall == "PT") {
        ChooseCoachPuntKind(g, client.slots, *client.dice);
        g.PlayPhase = "PUNT";
        return joinGame.SendSpecialTeamsCall();
      }
      if (g.PlayCall == "FG" || g.PlayCall == "FIELDGOAL") {
        g.PlayCall = "FIELDGOAL";
        g.PlayPhase = "FIELDGOAL";
        return joinGame.SendSpecialTeamsCall();
      }
      return joinGame.SendOffenseCall();
    }
    if (phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE") {
      CoachDefenseCall(SessionCoachContext(client));
      return joinGame.SendDefenseCall();
    }
    if (phase == "KICKOFF") ChooseKickoff(g, client.slots, *client.dice);
    if (phase == "PUNTRETURN") ChoosePuntReturn(g, *client.dice);
    if (phase == "KICKRETURN") g.WatchOnside = "N";
    if (phase == "FIELDGOALRETURN") g.PuntReturnCall = "BLOCK";
    joinGame.SendSpecialTeamsCall();
  }

  // The game from the toss to the first call.
  void Kickoff() {
    Game& g = host.game;
    TossCoin(g, *host.dice);
    ShowCoinTossResult(g, *host.hooks, "Visitors", "Homes");
    ResetPlayState(g);
    g.PlayPhase = "KICKOFF";
    g.GameUnderway = "Y";
    PrepareNextPlay(host, engine);
  }

  // Plays until the client has the game over, or until `calls` calls were made; false when
  // neither side can go on.
  bool PlayToTheEnd(int calls = 1 << 30) {
    for (int step = 0; step < 5000 && hostCalls + clientCalls < calls; ++step) {
      Pump();
      hostView.RunLater();
      Pump();
      if (joinView.gameOver) return true;
      if (HostsTurn()) {
        HostCalls();
        ++hostCalls;
      } else if (ClientsTurn()) {
        ClientCalls();
        ++clientCalls;
      } else if (hostView.later.empty()) {
        std::string last;
        for (size_t k = hostLink.sent.size() > 6 ? hostLink.sent.size() - 6 : 0; k < hostLink.sent.size();
             ++k)
          last += std::string(MessageType(hostLink.sent[k])) + " ";
        last += "| ";
        for (size_t k = clientLink.sent.size() > 6 ? clientLink.sent.size() - 6 : 0;
             k < clientLink.sent.size(); ++k)
          last += std::string(MessageType(clientLink.sent[k])) + " ";
        ADD_FAILURE() << "stuck: host " << host.game.PlayPhase << " offence " << host.game.OffenseSide
                      << " input " << host.game.PlayInputEnabled << ", client " << client.game.PlayPhase
                      << " input " << client.game.PlayInputEnabled << " calls " << hostCalls << "/"
                      << clientCalls << " sent " << last;
        return false;
      }
    }
    return calls < (1 << 30);
  }

  PlayEngine engine = RealPlayEngine();
  ScriptedClientView joinView{client};
  NetGame hostRuns{s, hostNet, hostView, engine};
  NetGame joinGame{client, clientNet, joinView};
  ScriptedHostHooks scriptedHostHooks{s, hostRuns, hostView, [this] { Pump(); }};
  NetGameHooks joinHooks{joinGame};
  int hostCalls = 0, clientCalls = 0;
};

TEST_F(WholeNetGameTest, BothComputersEndWithTheSameGame) {
  const auto clientFolder = test::FolderContents(clientDir.Path());
  GameReady(1);
  ASSERT_EQ(hostRuns.NetGameReady(), "Y");
  const auto hostFolder = test::FolderContents(host.setup.LeagueFolder);
  Kickoff();
  Game& g = host.game;

  ASSERT_TRUE(PlayToTheEnd());
  Pump();
  EXPECT_GT(hostCalls, 50);
  EXPECT_GT(clientCalls, 50);
  EXPECT_EQ(g.GameOver, "Y");
  EXPECT_EQ(Sent(hostLink, "GAMEDONE").size(), 1u);
  EXPECT_GE(scriptedHostHooks.secondHalves, 1);
  // Nothing either computer sent was refused.
  for (const auto* ui : {&hostUi, &clientUi}) {
    for (const auto& line : ui->chat) EXPECT_EQ(line.line.find("Refused"), std::string::npos) << line.line;
  }

  const Game& c = client.game;
  EXPECT_EQ(c.Score, g.Score);
  EXPECT_EQ(c.PlayLogCount, g.PlayLogCount);
  EXPECT_EQ(c.ScoringSummaryCount, g.ScoringSummaryCount);
  const ComputerGameResult hostFigures = GameFigures(g);
  const ComputerGameResult clientFigures = GameFigures(c);
  // The scoring lines travel as their first 80 characters.
  std::vector<std::string> hostLines;
  for (const std::string& line : hostFigures.ScoringSummary)
    hostLines.emplace_back(RTrim(line.substr(0, 80)));
  std::vector<std::string> clientLines;
  for (const std::string& line : clientFigures.ScoringSummary) clientLines.emplace_back(RTrim(line));
  EXPECT_EQ(clientLines, hostLines);
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    const auto i = static_cast<size_t>(side);
    EXPECT_EQ(Totals(clientFigures.Sides[i]), Totals(hostFigures.Sides[i]));
    for (int p = 1; p <= kRosterPlayers; ++p) {
      EXPECT_EQ(PackRecord(client.slots.SlotStats[kGameStats][i][static_cast<size_t>(p)]),
                PackRecord(scriptedHostHooks.gameLines[i][static_cast<size_t>(p)]))
          << "player " << p;
    }
  }
  // The host's game end wrote its league's files; the joining computer's program folder holds
  // what it held before the game.
  EXPECT_NE(test::FolderContents(host.setup.LeagueFolder), hostFolder);
  EXPECT_EQ(test::FolderContents(clientDir.Path()), clientFolder);
}

TEST_F(WholeNetGameTest, TheHostFinishesAloneWhenTheClientLeavesMidGame) {
  GameReady(1);
  Kickoff();
  ASSERT_TRUE(PlayToTheEnd(60));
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
  for (int step = 0; step < 3000 && g.GameOver != "Y"; ++step) {
    hostView.RunLater();
    ASSERT_FALSE(g.PlayPhase.empty()) << "no call awaited";
    HostCalls();
  }
  EXPECT_EQ(g.GameOver, "Y");
  EXPECT_EQ(g.GameDoneProcessed, "Y");
  EXPECT_EQ(hostLink.sent.size(), sent);
  EXPECT_FALSE(joinView.gameOver);
}

}  // namespace
}  // namespace huddle
