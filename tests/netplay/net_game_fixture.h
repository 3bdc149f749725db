#pragma once

// Two computers of a network game in one process: the host's session on a copy of the demo league,
// the client's in an empty program folder, each with its session logic and network game, joined
// by fake connections that Pump() carries across.

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/record_io.h"
#include "common/session.h"
#include "game/game_activation.h"
#include "league/vocabulary.h"
#include "netplay/net_fakes.h"
#include "netplay/net_game.h"
#include "support/demo_league_copy.h"
#include "support/temp_dir.h"

namespace huddle::test {

// What the client holds of the game, to compare before and after a refused message.
struct ClientSnapshot {
  explicit ClientSnapshot(const Session& s)
      : lineups(s.slots.lineups),
        phase(s.game.PlayPhase),
        sides{s.game.OffenseSide, s.game.DefenseSide, s.game.NetHostSide, s.game.NetClientSide},
        formations{s.game.OffenseFormation, s.game.DefenseFormation},
        score(s.game.Score),
        clock(s.game.QuarterClock) {
    for (int side = 1; side <= 2; ++side) {
      teams[static_cast<size_t>(side)] = PackRecord(s.slots.SlotTeams[side]);
      for (int p = 1; p <= kRosterPlayers; ++p) {
        const std::vector<uint8_t> b = PackRecord(s.slots.SlotPlayers[side][p]);
        players.insert(players.end(), b.begin(), b.end());
      }
    }
  }
  bool operator==(const ClientSnapshot& o) const {
    return lineups.OffenseLineup == o.lineups.OffenseLineup &&
           lineups.DefenseLineup == o.lineups.DefenseLineup &&
           lineups.OffensePlatoonSlot == o.lineups.OffensePlatoonSlot &&
           lineups.DefensePlatoonSlot == o.lineups.DefensePlatoonSlot && lineups.Holder == o.lineups.Holder &&
           lineups.KickReturners == o.lineups.KickReturners && phase == o.phase && sides == o.sides &&
           formations == o.formations && score == o.score && clock == o.clock && teams == o.teams &&
           players == o.players;
  }
  Lineups lineups;
  std::string phase;
  std::array<int, 4> sides;
  std::array<int, 2> formations;
  BySide<int32_t> score;
  int clock;
  std::array<std::vector<uint8_t>, 3> teams;
  std::vector<uint8_t> players;
};

// Records what the game window would show.
class RecordingNetGameView : public NetGameView {
 public:
  void ShowTurn(const InternetTurn& t) override { turn = t; }
  void ShowDownLabel(const std::string& text) override { downLabel = text; }
  void ShowClientGame(const std::filesystem::path& picture) override { fieldPicture = picture; }
  void EnableCallList() override { callListEnabled = true; }
  void PlayboxTaken() override { ++playboxes; }
  // Steps wait in `later` while `holdLater` is set, as they would wait for the event loop.
  void Later(std::function<void()> step) override {
    if (holdLater) {
      later.push_back(std::move(step));
    } else {
      step();
    }
  }
  void RunLater() {
    while (!later.empty()) {
      auto step = std::move(later.front());
      later.erase(later.begin());
      step();
    }
  }
  bool QuestionOpen(NetQuestion q) const override { return open.contains(q); }
  void AskQuestion(NetQuestion q) override { asked.push_back(q); }
  void HideQuestion(NetQuestion q, std::chrono::milliseconds delay) override {
    hidden.push_back({q, delay});
    open.erase(q);
  }
  void ShowTossDeferred(const DeferredTossLabel& label) override { deferred = label; }
  void ClockGoesOn(bool exit) override { clockGoesOn.push_back(exit); }
  void ShowChallengeResult(const std::string& label) override { challengeResult = label; }
  void MinimizeMainWindow(std::chrono::milliseconds delay) override { minimized.push_back(delay); }

  std::optional<InternetTurn> turn;
  std::string downLabel;
  std::optional<std::filesystem::path> fieldPicture;
  bool callListEnabled = false;
  int playboxes = 0;
  bool holdLater = false;
  std::vector<std::function<void()>> later;
  std::set<NetQuestion> open;
  std::vector<NetQuestion> asked;
  std::vector<std::chrono::milliseconds> minimized;
  std::vector<std::pair<NetQuestion, std::chrono::milliseconds>> hidden;
  std::optional<DeferredTossLabel> deferred;
  std::vector<bool> clockGoesOn;
  std::optional<std::string> challengeResult;
};

class NetGameTest : public DemoLeagueCopy {
 protected:
  NetGameTest() {
    client.setup.ProgramFolder = clientDir.Path();
    // The joining program builds its fixed tables (formation slots, vocabulary) at start-up as
    // every program does; its coach reads them to give the ball to a back.
    BuildVocabulary(client.tables);
    client.league.LeagueRules.QuarterMinutes = 15;
    client.setup.ProgramSetup.NetworkName = FixedText("Pat", 25);
    clientNet.SetClientTransport(&clientLink);
    hostNet.HostListening();
    s.hooks = &hostHooks;
    client.hooks = &clientHooks;
  }

  void Pump() { wire.Pump(); }

  // The client calls and the host accepts.
  void InSession() {
    ASSERT_TRUE(clientNet.Connect("127.0.0.1"));
    ASSERT_TRUE(hostNet.HostConnectionRequest());
    hostNet.HostConnected(hostLink);
    Pump();
    hostNet.AcceptCall();
    Pump();
  }

  // The host loads the league's first two teams (visitor, home) for a game in the window.
  void HostLoadsGame() {
    s.game.GameTeams[1] = teams.at(0);
    s.game.GameTeams[2] = teams.at(1);
    PrepareWindowGame(s, 7);
  }

  // A whole set-up: session, game loaded, the opponent's side chosen, the game sent and ready.
  void GameReady(int clientSide) {
    InSession();
    HostLoadsGame();
    hostGame.InternetOpponentChosen(clientSide);
    Pump();
  }

  // The messages the host (client) sent of a type.
  std::vector<std::string> Sent(const FakeTransport& link, std::string_view type) const {
    std::vector<std::string> out;
    for (const std::string& m : link.sent)
      if (MessageType(m) == type) out.push_back(m);
    return out;
  }

  Session& host = s;
  TempDir clientDir;
  Session client;
  FakeNetUi hostUi, clientUi;
  FakeTransport hostLink, clientLink;
  // Each look at the clock is two seconds after the last, so no refusal notice is held back.
  int ticks = 0;
  std::function<NetPlay::Clock::time_point()> now = [this] {
    return NetPlay::Clock::time_point{} + std::chrono::seconds(2 * ++ticks);
  };
  NetPlay hostNet{s, hostUi, now};
  NetPlay clientNet{client, clientUi, now};
  Wire wire{hostNet, hostLink, clientNet, clientLink};
  RecordingNetGameView hostView, clientView;
  // The plays the host's network game runs: only their names are kept.
  std::vector<std::string> ran;
  PlayEngine RecordingEngine() {
    PlayEngine e;
    auto step = [this](const char* name) { return [this, name](Session&) { ran.emplace_back(name); }; };
    e.RunScrimmagePlay = step("scrimmage");
    e.RunKickoffPlay = step("kickoff");
    e.RunPuntPlay = step("punt");
    e.RunFieldGoalPlay = step("field goal");
    e.RunTryPlay = step("try");
    e.FinishGame = step("finish");
    return e;
  }
  NetGame hostGame{s, hostNet, hostView, RecordingEngine()};
  // The client's network game reads this clock (the penalty window's time on screen).
  NetGame::Clock::time_point gameTime{};
  NetGame clientGame{client, clientNet, clientView, RealPlayEngine(), [this] { return gameTime; }};
  NetGameHooks hostHooks{hostGame};
  NetGameHooks clientHooks{clientGame};
};

}  // namespace huddle::test
