// A hostile caller over a real loopback connection to the program's own host (its main window, its
// internet play and its socket classes): garbage, one huge message, bytes trickling in, and a flood
// of valid messages out of turn. The caller is a plain socket in a thread of its own, so that its
// sending never waits on the host's event loop and its memory is not the host's buffers.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#ifdef __SANITIZE_ADDRESS__
// The sanitizer runtime's own call (its header is not always installed).
extern "C" void __sanitizer_purge_allocator();
#endif

#include <QLabel>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "game/net_messages.h"
#include "netplay/ui/net_ui_fixture.h"

namespace huddle {
namespace {

using test::Child;
using test::Computer;
using test::WaitFor;

// Resident memory of this process in bytes, once the allocator has given back what is free: the
// sanitizer's quarantine keeps every freed block for a while, which is no memory of the host's.
long ResidentBytes() {
#ifdef __SANITIZE_ADDRESS__
  __sanitizer_purge_allocator();
#endif
  malloc_trim(0);
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * sysconf(_SC_PAGESIZE);
}

class HostilePeer {
 public:
  explicit HostilePeer(quint16 port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~HostilePeer() { ::close(fd_); }
  bool Connected() const { return connected_; }

  // Runs `send` (which calls Write) in a thread while the host's events are served; true when it
  // finished in time.
  bool Sending(const std::function<void()>& send, int ms = 60000) {
    std::atomic<bool> done = false;
    std::thread sender([&] {
      send();
      done = true;
    });
    const bool finished = WaitFor([&] { return done.load(); }, ms);
    sender.join();
    return finished;
  }
  // Blocking write of all of `bytes` (call it inside Sending).
  bool Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }
  // What has arrived from the host, served while waiting up to `ms` for `n` bytes in all.
  std::string Read(size_t n, int ms = 5000) {
    WaitFor(
        [&] {
          pollfd p{fd_, POLLIN, 0};
          while (received_.size() < n && ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0) {
            char buffer[4096];
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            received_.append(buffer, static_cast<size_t>(got));
          }
          return received_.size() >= n;
        },
        ms);
    return received_;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
  std::string received_;
};

// Serves the host's events for `ms`.
void Serve(int ms) {
  WaitFor([] { return false; }, ms);
}

// What of the host's game a message out of turn could change.
struct GameView {
  std::array<int32_t, 3> score, timeouts;
  int32_t quarter, clock, down, toGo, toGoal, offense, defense, hostSide, clientSide;
  std::string phase, netHost, firstHalfChooser;
  bool operator==(const GameView&) const = default;
};
GameView ViewOf(const Game& g) {
  return {{0, g.Score[1], g.Score[2]},
          {0, g.TimeoutsLeft[1], g.TimeoutsLeft[2]},
          g.Quarter,
          g.QuarterClock,
          g.Down,
          g.YardsToGo,
          g.YardsToGoal,
          g.OffenseSide,
          g.DefenseSide,
          g.NetHostSide,
          g.NetClientSide,
          g.PlayPhase,
          g.NetHost,
          std::to_string(g.FirstHalfChooser)};
}

TEST(HostilePeerOverTcp, TheHostKeepsAnsweringAndItsMemoryAndGameStayPut) {
  Computer host("Hosting Hal");
  const quint16 port = host.Host();
  ASSERT_NE(port, 0);
  HostilePeer peer(port);
  ASSERT_TRUE(peer.Connected());
  ASSERT_TRUE(WaitFor([&] { return host.Core().HostState() == NetState::kCallerKnown; }));
  ASSERT_EQ(peer.Read(20), FixedText("ID-REQUEST", 20));

  // Garbage: a quarter of a megabyte of noise is dropped.
  std::mt19937 random(89);
  std::string noise(256 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  ASSERT_TRUE(peer.Sending([&] { peer.Write(noise); }));
  Serve(300);
  EXPECT_EQ(host.Core().HostState(), NetState::kCallerKnown);

  // One byte every 50 ms: the message waits whole, then counts.
  const std::string name = HereIsMyNameFor("Eve");
  ASSERT_TRUE(peer.Sending([&] {
    for (size_t i = 0; i < 4; ++i) {
      peer.Write(name.substr(i, 1));
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }));
  Serve(100);
  EXPECT_TRUE(host.Core().CallerName().empty());
  ASSERT_TRUE(peer.Sending([&] { peer.Write(name.substr(4)); }));
  ASSERT_TRUE(WaitFor([&] { return host.Core().CallerName() == "Eve"; }));

  // One message of ten megabytes: a lineup's head and then bytes no message starts with.
  const long beforeHuge = ResidentBytes();
  ASSERT_TRUE(peer.Sending([&] {
    const std::string chunk(64 * 1024, 'x');
    peer.Write(FixedText("LINEUP", 20));
    for (int k = 0; k < 160; ++k) peer.Write(chunk);
  }));
  Serve(300);
  const long hugeGrowth = ResidentBytes() - beforeHuge;
  RecordProperty("growth_after_huge_message", std::to_string(hugeGrowth));
  EXPECT_LT(hugeGrowth, 10L << 20) << "after the huge message";

  // The host still answers its own user: the call is accepted and the caller hears so.
  auto* accept = Child<QPushButton>(host.net->HostWindow(), "ACCEPTCommand");
  ASSERT_TRUE(accept->isEnabled());
  accept->click();
  EXPECT_EQ(host.game().NetHost, "Y");
  EXPECT_NE(peer.Read(40).find(FixedText("CALLACCEPTED", 20)), std::string::npos);

  // A flood of valid messages out of turn: nothing of them reaches the game.
  const GameView before = ViewOf(host.game());
  const long beforeFlood = ResidentBytes();
  std::string round;
  for (const std::string& m : {BareMessage("TIMEOUT"), BareMessage("CLIENTCOIN-KICK"), BareMessage("CHALLENGE-YES"),
                               BareMessage("CLIENT-2ND-RECEIVE"), HereIsMyNameFor("Mallory"),
                               FixedText("OFFENSE", 451), FixedText("DEFENSE", 349)})
    round += m;
  ASSERT_TRUE(peer.Sending([&] {
    for (int k = 0; k < 5000; ++k) peer.Write(round);
  }));
  Serve(300);
  const long floodGrowth = ResidentBytes() - beforeFlood;
  RecordProperty("growth_over_flood", std::to_string(floodGrowth));
  EXPECT_LT(floodGrowth, 10L << 20) << "over the flood";
  EXPECT_EQ(ViewOf(host.game()), before);
  EXPECT_EQ(host.Core().HostState(), NetState::kInSession);

  // And the host still takes the caller's chat.
  ASSERT_TRUE(peer.Sending([&] { peer.Write(ChatFor("still there?")); }));
  ASSERT_TRUE(WaitFor([&] { return !host.ChatLines().isEmpty() && host.ChatLines().back() == ">still there?"; }));
}

}  // namespace
}  // namespace huddle
