/*
 * Plays whole network games between a host and a client session in one process and reports the
 * bytes each end sends per play. Sending only queues a message; a pump in the benchmark hands it
 * to the other end, so no socket or thread is involved. Each iteration connects the two ends,
 * prepares a game on the host, then lets whichever side is due make its call until the game ends.
 * The host session lasts through all iterations, while the client and the connection are made anew
 * each time.
 */
#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_league.h"
#include "engine/coin_toss.h"
#include "engine/play_state.h"
#include "game/game_activation.h"
#include "league/parks.h"
#include "league/small_files.h"
#include "netplay/net_coach_calls.h"
#include "netplay/net_game.h"
#include "netplay/turn_control.h"
#include "season/schedule_editor.h"

namespace {

using namespace huddle;

// One end of an in-memory connection: what it sends waits in `out` for the other end, counted.
class CountingLink : public ClientTransport {
 public:
  // The bytes are copied into the queue because the view may not outlive the call. The count only
  // grows, even as messages are taken out, so the difference of two readings is the traffic
  // between them.
  void Send(std::string_view bytes) override {
    out.emplace_back(bytes);
    sent += bytes.size();
  }
  void Close() override {}
  void Connect(const std::string&) override {}
  std::deque<std::string> out;
  size_t sent = 0;
};

// Ignores every window request, so both ends can run without a display.
class NoWindows : public NetUi {
 public:
  void SetHostLabel(const std::string&) override {}
  void SetHostButtonsEnabled(bool) override {}
  void ShowHostWindow() override {}
  void HideHostWindow() override {}
  void SetJoinLabel(const std::string&) override {}
  void SetConnectEnabled(bool) override {}
  void ClearJoinAddress() override {}
  void HideJoinWindow() override {}
  void SetMainLabel(const std::string&) override {}
  void SetChatItemEnabled(bool) override {}
  void SetSessionItemsEnabled(bool) override {}
  void SetClientLockedMenusEnabled(bool, bool) override {}
  void AddChatLine(const std::string&, bool) override {}
  void ShowChat() override {}
  void HideChat() override {}
  void HideCallCover() override {}
  void LetHostPlayAlone() override {}
  void PlaySound(const std::filesystem::path&) override {}
  void ShowMessageLater(const std::string&, const std::string&) override {}
};

// A whole network game between two sessions over an in-memory connection, both sides called by
// the computer coach: the bytes each computer sends per play (a play: a line of the play log).
void BM_NetworkGameBytesPerPlay(benchmark::State& state) {
  bench::BenchLeague league("huddle-bench-network-game");
  Session& host = league.session;
  host.setup.ProgramSetup.NetworkName = FixedText("Host", 25);
  LoadRules(host);
  LoadParks(host.setup, host.league);
  const std::vector<int> teams = ScheduleTeamsByLocation(host.league);
  const std::filesystem::path clientFolder =
      std::filesystem::temp_directory_path() / "huddle-bench-network-client";
  double hostBytes = 0, clientBytes = 0, plays = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    // The client starts each game from an empty program folder, so nothing carries over from the
    // game before.
    std::filesystem::remove_all(clientFolder);
    std::filesystem::create_directories(clientFolder);
    Session client;
    client.setup.ProgramFolder = clientFolder;
    client.league.LeagueRules.QuarterMinutes = 15;
    client.setup.ProgramSetup.NetworkName = FixedText("Client", 25);
    NoWindows hostUi, clientUi;
    NetPlay hostNet(host, hostUi), clientNet(client, clientUi);
    CountingLink hostLink, clientLink;
    clientNet.SetClientTransport(&clientLink);
    QuietNetGameView hostView, clientView;
    NetGame hostGame(host, hostNet, hostView), clientGame(client, clientNet, clientView);
    NetGameHooks hostHooks(hostGame), clientHooks(clientGame);
    host.hooks = &hostHooks;
    client.hooks = &clientHooks;
    // Handling a message may queue an answer, so this runs until both queues are empty. Each
    // message is moved out and popped before delivery, which lets the receiver send while it is
    // being handled.
    const auto pump = [&] {
      while (!hostLink.out.empty() || !clientLink.out.empty()) {
        if (!hostLink.out.empty()) {
          const std::string bytes = std::move(hostLink.out.front());
          hostLink.out.pop_front();
          clientNet.ClientReceived(bytes);
        }
        if (!clientLink.out.empty()) {
          const std::string bytes = std::move(clientLink.out.front());
          clientLink.out.pop_front();
          hostNet.HostReceived(hostLink, bytes);
        }
      }
    };
    // These calls stand in for the events of a real connection and follow their order: listen,
    // connect, request, connected. The pump must run before the host accepts, so that the opening
    // messages have arrived.
    hostNet.HostListening();
    clientNet.Connect("127.0.0.1");
    hostNet.HostConnectionRequest();
    hostNet.HostConnected(hostLink);
    pump();
    hostNet.AcceptCall();
    pump();
    host.game.GameTeams = {0, teams[0], teams[1]};
    PrepareWindowGame(host, ++seed);
    hostGame.InternetOpponentChosen(1);
    pump();
    // Read after the pump, so the connection and game set-up traffic stays out of the per-play
    // figures.
    const size_t before = hostLink.sent;
    const size_t clientBefore = clientLink.sent;
    Game& g = host.game;
    TossCoin(g, *host.dice);
    ShowCoinTossResult(g, hostHooks, "Visitors", "Homes");
    ResetPlayState(g);
    g.PlayPhase = "KICKOFF";
    g.GameUnderway = "Y";
    const PlayEngine engine = RealPlayEngine();
    PrepareNextPlay(host, engine);
    // The step limit ends a game that never reaches its end.
    for (int step = 0; step < 5000 && g.GameOver != "Y"; ++step) {
      // Both sessions must be up to date before either is asked whose turn it is, since the
      // client's turn is judged from its own copy of the game.
      pump();
      if (g.PlayInputEnabled == "Y" && !g.PlayPhase.empty() && CallingSide(g) == g.NetHostSide) {
        EnterHostCoachCall(host, engine);
      } else if (client.game.PlayInputEnabled == "Y" && !client.game.PlayPhase.empty() &&
                 CallingSide(client.game) == client.game.NetClientSide) {
        SendClientCoachCall(client, clientGame);
      } else {
        // The queues are empty and neither side can call, so another step would change nothing.
        break;
      }
    }
    pump();
    hostBytes += static_cast<double>(hostLink.sent - before);
    clientBytes += static_cast<double>(clientLink.sent - clientBefore);
    plays += g.PlayLogCount;
    // The hooks object dies with this iteration but the host session does not, so its pointer goes
    // back to the session's own quiet hooks.
    host.hooks = &host.quietHooks;
  }
  std::filesystem::remove_all(clientFolder);
  // Totals are divided once at the end, so long games weigh more: 300 bytes over 3 plays and 100
  // over 1 give 400 / 4 = 100. With no plays the result is 0 rather than a division by zero.
  state.counters["host_bytes_per_play"] = plays > 0 ? hostBytes / plays : 0;
  state.counters["client_bytes_per_play"] = plays > 0 ? clientBytes / plays : 0;
  state.counters["plays_per_game"] = plays / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NetworkGameBytesPerPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
