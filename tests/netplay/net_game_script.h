#pragma once

// A whole network game played by script: each side's calls are the computer coach's, entered
// where a user's call goes in (net_coach_calls.h); the question windows are answered by script on
// the side that decides.
// The connection between the two is the test's: `pump` carries what is pending both ways.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/record_io.h"
#include "engine/coin_toss.h"
#include "engine/penalty_state.h"
#include "engine/play_state.h"
#include "game/clock_exchange.h"
#include "game/computer_game.h"
#include "game/play_call.h"
#include "game/toss_choices.h"
#include "netplay/net_coach_calls.h"
#include "netplay/net_game_fixture.h"

namespace huddle::test {

// The joining computer's windows: the ones its side decides are answered at once through the
// hooks, as a click would.
class ScriptedClientView : public RecordingNetGameView {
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
// window open while `pump` carries the messages.
class ScriptedHostHooks : public NetGameHooks {
 public:
  ScriptedHostHooks(Session& s, NetGame& game, RecordingNetGameView& view, std::function<void()> pump)
      : NetGameHooks(game), s_(s), game_(game), view_(view), pump_(std::move(pump)) {}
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
    game_.SendNetMessage(EncodeMessage(RefereeFor(g)));
    if (g.PenaltyChoiceSide == g.NetClientSide) return Await(NetQuestion::kPenalty);
    // The host keeps the computer's decision and tells the client, whose window then closes.
    game_.SendNetMessage(EncodeMessage(PenaltyFor(g.DecisionCode)));
  }
  // The host lets the clock run: with the ball it closes its window, defending it takes no choice;
  // either way the client's window closes on CLOCKDONE.
  void ShowClockManagement(Game& g, bool hostDefends) override {
    ++clockWindows;
    g.ClockChoice = "N";
    game_.SendNetMessage(ClockDecisionMessage({NetRole::kHost, !hostDefends, !hostDefends, "N"}));
  }
  // The game end moves the this-game lines on; they are kept as they were when the game was done.
  void SendGameDone() override {
    for (size_t side = 1; side <= 2; ++side) gameLines[side] = s_.slots.SlotStats[kGameStats][side];
    NetGameHooks::SendGameDone();
  }
  int secondHalves = 0;
  int clockWindows = 0;
  std::array<SlotPlayerArray<StatLine>, 3> gameLines{};

 private:
  void Await(NetQuestion q) {
    view_.open.insert(q);
    // Over a real connection the answer may take a few rounds.
    for (int round = 0; round < 500 && view_.QuestionOpen(q); ++round) pump_();
    EXPECT_FALSE(view_.QuestionOpen(q)) << "the client's answer did not come: window " << static_cast<int>(q);
    view_.open.erase(q);
  }
  Session& s_;
  NetGame& game_;
  RecordingNetGameView& view_;
  std::function<void()> pump_;
};

// The two-point tries of a game as its scoring summary tells them: made " (2 - <name>) ", missed
// " (2 - failed) ".
struct TwoPointTally {
  int made = 0, missed = 0;
};
inline TwoPointTally TwoPointTries(const Game& g) {
  TwoPointTally t;
  for (const std::string& line : g.ScoringSummary) {
    if (line.find(" (2 - failed) ") != std::string::npos) {
      ++t.missed;
    } else if (line.find(" (2 - ") != std::string::npos) {
      ++t.made;
    }
  }
  return t;
}

// The two computer coaches and the loop between the calls.
class NetGameScript {
 public:
  NetGameScript(Session& host, Session& client, NetGame& clientGame, RecordingNetGameView& hostView,
                ScriptedClientView& clientView, std::function<void()> pump)
      : host_(host),
        client_(client),
        clientGame_(clientGame),
        hostView_(hostView),
        clientView_(clientView),
        pump_(std::move(pump)) {}

  // The toss and the opening kickoff's box.
  void Kickoff() {
    Game& g = host_.game;
    TossCoin(g, *host_.dice);
    ShowCoinTossResult(g, *host_.hooks, "Visitors", "Homes");
    ResetPlayState(g);
    g.PlayPhase = "KICKOFF";
    g.GameUnderway = "Y";
    PrepareNextPlay(host_, engine);
  }

  // Plays until the client has the game over (true), until `calls` calls were made (true), or
  // until neither side can go on (false).
  bool Play(int calls = 1 << 30) {
    int idle = 0;
    for (int step = 0; step < 20000 && hostCalls + clientCalls < calls; ++step) {
      pump_();
      hostView_.RunLater();
      pump_();
      if (clientView_.gameOver) return true;
      if (HostsTurn()) {
        HostCalls();
        ++hostCalls;
        idle = 0;
      } else if (ClientsTurn()) {
        ClientCalls();
        ++clientCalls;
        idle = 0;
      } else if (hostView_.later.empty() && ++idle > 200) {
        // Nothing awaited on either computer, and nothing more arrives.
        ADD_FAILURE() << "stuck: host " << host_.game.PlayPhase << ", client " << client_.game.PlayPhase;
        return false;
      }
    }
    return hostCalls + clientCalls >= calls;
  }

  // Once the client has left: the host calls for both sides to the game's end.
  void HostFinishesAlone() {
    Game& g = host_.game;
    for (int step = 0; step < 3000 && g.GameOver != "Y"; ++step) {
      hostView_.RunLater();
      ASSERT_FALSE(g.PlayPhase.empty()) << "no call awaited";
      HostCalls();
    }
  }

  // The host's side calls through its call box's processing (any side once the host plays alone).
  void HostCalls() { EnterHostCoachCall(host_, engine); }
  // The joining computer's side calls through its senders; with `clientTriesForTwo` its
  // extra-point box chooses "Try For Two" and the coach then calls the try's play.
  void ClientCalls() {
    Game& g = client_.game;
    if (clientTriesForTwo && g.PlayPhase == "EXTRAPOINT") {
      ++twoPointTries;
      g.CallOption = 2;
      return ProcessPlayCall(client_);
    }
    SendClientCoachCall(client_, clientGame_);
  }

  PlayEngine engine = RealPlayEngine();
  int hostCalls = 0, clientCalls = 0;
  bool clientTriesForTwo = false;
  int twoPointTries = 0;

 private:
  bool HostsTurn() const {
    const Game& g = host_.game;
    return g.PlayInputEnabled == "Y" && !g.PlayPhase.empty() && CallingSide(g) == g.NetHostSide;
  }
  bool ClientsTurn() const {
    const Game& g = client_.game;
    return g.PlayInputEnabled == "Y" && !g.PlayPhase.empty() && CallingSide(g) == g.NetClientSide;
  }

  Session& host_;
  Session& client_;
  NetGame& clientGame_;
  RecordingNetGameView& hostView_;
  ScriptedClientView& clientView_;
  std::function<void()> pump_;
};

// A side's team totals, in one list to compare.
inline std::vector<int32_t> Totals(const ComputerGameSide& t) {
  return {
      t.Points,          t.RushAttempts,    t.RushYards,         t.RushTouchdowns,      t.PassAttempts,
      t.Completions,     t.PassYards,       t.PassTouchdowns,    t.InterceptionsThrown, t.TimesSacked,
      t.SackYards,       t.Punts,           t.PuntYards,         t.PuntReturns,         t.PuntReturnYards,
      t.KickReturns,     t.KickReturnYards, t.FieldGoalAttempts, t.FieldGoalsMade,      t.ExtraPointAttempts,
      t.ExtraPointsMade, t.Turnovers,       t.FirstDowns,        t.Penalties,           t.PenaltyYards};
}

// The final score, the team totals, every player's this-game line (the host's as they were when
// the game was done), the play-log count and the scoring summary are the same on both computers.
inline void ExpectSameGame(const Session& host, const Session& client,
                           const std::array<SlotPlayerArray<StatLine>, 3>& hostLines) {
  const Game& g = host.game;
  const Game& c = client.game;
  EXPECT_EQ(c.Score, g.Score);
  EXPECT_EQ(c.PlayLogCount, g.PlayLogCount);
  EXPECT_EQ(c.ScoringSummaryCount, g.ScoringSummaryCount);
  const ComputerGameResult hostFigures = GameFigures(g);
  const ComputerGameResult clientFigures = GameFigures(c);
  // The scoring lines travel as their first 80 characters.
  std::vector<std::string> hostSummary;
  for (const std::string& line : hostFigures.ScoringSummary)
    hostSummary.emplace_back(RTrim(line.substr(0, 80)));
  std::vector<std::string> clientSummary;
  for (const std::string& line : clientFigures.ScoringSummary) clientSummary.emplace_back(RTrim(line));
  EXPECT_EQ(clientSummary, hostSummary);
  for (size_t side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    EXPECT_EQ(Totals(clientFigures.Sides[side]), Totals(hostFigures.Sides[side]));
    for (size_t p = 1; p <= kRosterPlayers; ++p) {
      EXPECT_EQ(PackRecord(client.slots.SlotStats[kGameStats][side][p]), PackRecord(hostLines[side][p]))
          << "player " << p;
    }
  }
}

}  // namespace huddle::test
