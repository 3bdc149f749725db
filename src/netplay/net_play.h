#pragma once

// The session between two computers: the host that listens and accepts one caller, the client that
// calls, the handshake, chat, and the ways a session ends. The transport (a TCP connection) and the
// windows are behind the two interfaces below, which the Qt side implements and tests fake.
//
// Texts passed to and from NetUi are Windows-1252 bytes like every stored text.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "netplay/receive_queue.h"

namespace huddle {

struct Session;

// One connection to the peer.
class NetTransport {
 public:
  virtual ~NetTransport() = default;
  // Sends a whole message in one piece.
  virtual void Send(std::string_view bytes) = 0;
  // Closes the connection (what is already sent still goes out); no close event follows.
  virtual void Close() = 0;
};

// The client's connection, which it opens itself.
class ClientTransport : public NetTransport {
 public:
  // Starts connecting to `host` (a name or an address). A failure comes back as
  // NetPlay::ClientConnectFailed; once connected, data and the peer's close as ClientReceived and
  // ClientPeerClosed.
  virtual void Connect(const std::string& host) = 0;
};

// What the session shows: the host and join windows, the main window's Internet items, the chat
// window, the game window's cover, sounds and the boxes of what is received. Boxes and questions
// of the user's own commands, and beeps, go through the Session's `messages`.
class NetUi {
 public:
  virtual ~NetUi() = default;
  // Host window: MESSAGELABEL, the two buttons, showing and hiding.
  virtual void SetHostLabel(const std::string& text) = 0;
  virtual void SetHostButtonsEnabled(bool enabled) = 0;
  virtual void ShowHostWindow() = 0;
  virtual void HideHostWindow() = 0;
  // Join window: MESSAGELabel, "&Connect", the address box, hiding.
  virtual void SetJoinLabel(const std::string& text) = 0;
  virtual void SetConnectEnabled(bool enabled) = 0;
  virtual void ClearJoinAddress() = 0;
  virtual void HideJoinWindow() = 0;
  // Main window: its message label (repainted at once), "&Chat", "&Host Game Session" with "&Join
  // Game Session", and the menus and buttons a client session locks.
  virtual void SetMainLabel(const std::string& text) = 0;
  virtual void SetChatItemEnabled(bool enabled) = 0;
  virtual void SetSessionItemsEnabled(bool enabled) = 0;
  // Locking takes all of them; unlocking leaves "&Utilities" and "Active Season" alone unless
  // `gameEndItems`.
  virtual void SetClientLockedMenusEnabled(bool enabled, bool gameEndItems) = 0;
  // Chat window: a line for its list (`received`: select the last line once it holds more than
  // five), showing without blocking, hiding.
  virtual void AddChatLine(const std::string& line, bool received) = 0;
  virtual void ShowChat() = 0;
  virtual void HideChat() = 0;
  // Game window: hide the cover over the call box; let the host finish the game alone (whose-turn
  // shape black, cover hidden, call box rebuilt for the current phase).
  virtual void HideCallCover() = 0;
  virtual void LetHostPlayAlone() = 0;
  // Asynchronous sound by file path; silent when it cannot be played.
  virtual void PlaySound(const std::filesystem::path& file) = 0;
  // A message box for something received: shown once the receiving has returned (a modal box must
  // not open inside the receive handler, which would stop taking the messages that follow).
  virtual void ShowMessageLater(const std::string& text, const std::string& title) = 0;
};

// Takes the game-time messages of a session (the game transfer, calls, results, dialogs).
class NetGameReceiver {
 public:
  virtual ~NetGameReceiver() = default;
  // A whole message of `type` received by `role` during a session. Returns why it is refused
  // (nothing of it applied), or an empty text when it was taken.
  virtual std::string Receive(NetRole role, const std::string& type, const std::string& message) = 0;
  // The session was left (both flags "N", both sides 0): no game is set up any more.
  virtual void SessionLeft() {}
};

// Where each role stands.
enum class NetState {
  kIdle,         // host: not listening yet; client: not connected
  kWaiting,      // host: listening, no caller; client: connecting or connected, no ID-REQUEST yet
  kCallerKnown,  // host: caller connected (ID-REQUEST sent, name maybe shown); client: name sent
  kInSession,    // accepted; both sides 0
  kInGame,       // the sides are set
  kEnded,        // the session was left but the connection stays open: only chat is taken
};

inline constexpr const char* kOpponentDisconnected = "Your opponent has disconnected!";

class NetPlay {
 public:
  using Clock = std::chrono::steady_clock;

  NetPlay(Session& session, NetUi& ui, std::function<Clock::time_point()> now = Clock::now);
  NetPlay(const NetPlay&) = delete;
  NetPlay& operator=(const NetPlay&) = delete;

  void SetGameReceiver(NetGameReceiver* receiver) { gameReceiver_ = receiver; }
  void SetClientTransport(ClientTransport* transport) {
    clientTransport_ = transport;
    clientLink_.transport = transport;
  }

  NetState HostState() const { return hostLink_.state; }
  NetState ClientState() const { return clientLink_.state; }
  // "My Screen Name: " and the trimmed screen name.
  std::string ScreenNameLabel() const;

  // ---- Host ----
  // The host window's first load: it starts listening and waits.
  void HostListening();
  // A connection request. True: the caller accepts it and hands it over with HostConnected. False:
  // a caller is known or a session exists (or this computer is a client in a session); the caller
  // closes the new connection unread and the host label notes it.
  bool HostConnectionRequest();
  void HostConnected(NetTransport& transport);
  void HostReceived(NetTransport& transport, std::string_view bytes);
  void HostPeerClosed(NetTransport& transport);
  // "&Accept Call" and "&Decline Call".
  void AcceptCall();
  void DeclineCall();
  // The name of the caller now known, trimmed.
  const std::string& CallerName() const { return callerName_; }

  // ---- Client ----
  // The join window's list: members with an address, each "<address in 20> <member name>".
  std::vector<std::string> AddressListLines() const;
  // The address a list line carries.
  static std::string AddressOfListLine(std::string_view line);
  // "&Connect" with the typed address. False when the address is refused.
  bool Connect(std::string_view typedAddress);
  void ClientConnectFailed(const std::string& error);
  void ClientReceived(std::string_view bytes);
  void ClientPeerClosed();
  // "&Cancel" of the join window.
  void CancelJoin();

  // ---- Chat ----
  // "&Send" with the typed text. False without a session (a beep; the box keeps its text).
  bool SendChatLine(std::string_view typed);
  // Sends a CHAT message through the active role (announcements, notices).
  void SendChatText(std::string_view text);
  // Sends a whole message to the peer through the active role; nothing without a session.
  void SendToPeer(std::string_view message);
  // A game message the game took later than it arrived (held back while a play was shown) and
  // then refused: noticed as any refusal is.
  void RefuseLater(const std::string& type, const std::string& reason);

  // ---- Ways out ----
  // The game window's "Disconnect".
  void GameWindowDisconnect();
  // The game window closed in a network game, after the user confirmed ending the game.
  void GameWindowClosed();
  // The main window's "Disconnect From Internet Opponent".
  void MainMenuDisconnect();
  // Each activation of the main window: outside quick play, a game and a client session, "&Chat"
  // follows the session and the menus a client session locked come back.
  void MainWindowActivated();

  // The earliest gap between two refusal notices.
  static constexpr std::chrono::seconds kNoticeGap{1};
  // Received chat lines are listed (with a beep and the chat window shown) at most this many in a
  // row, and then at kChatLinesPerSecond: enough for two people typing and for every announcement
  // of a game played at the quickest speed, while a peer that floods gets refusals, once a second.
  static constexpr double kChatLineBurst = 40;
  static constexpr double kChatLinesPerSecond = 4;

 private:
  struct Link {
    explicit Link(NetRole r) : role(r), queue(r) {}
    NetRole role;
    NetTransport* transport = nullptr;
    ReceiveQueue queue;
    NetState state = NetState::kIdle;
    std::optional<Clock::time_point> lastNotice;
    // What is left of the chat line allowance, and when it was last topped up.
    double chatAllowance = kChatLineBurst;
    std::optional<Clock::time_point> chatCounted;
  };

  void Receive(Link& link, std::string_view bytes);
  void HostHandle(const ReceiveQueue::Message& m);
  void ClientHandle(const ReceiveQueue::Message& m);
  void PassToGame(Link& link, const ReceiveQueue::Message& m);
  void Refuse(Link& link, const std::string& type, const std::string& reason);
  void ReceiveChat(Link& link, const ReceiveQueue::Message& m);
  // Takes one chat line from the link's allowance; false when it is spent.
  bool TakeChatAllowance(Link& link);
  // Both flags "N", both sides 0.
  void LeaveSession();
  void CloseLink(Link& link);
  void ClientLeftSession();
  Link* ActiveLink();
  std::filesystem::path ProgramFile(const std::filesystem::path& name) const;

  Session& session_;
  NetUi& ui_;
  std::function<Clock::time_point()> now_;
  NetGameReceiver* gameReceiver_ = nullptr;
  ClientTransport* clientTransport_ = nullptr;
  Link hostLink_{NetRole::kHost};
  Link clientLink_{NetRole::kClient};
  std::string callerName_;
  bool callerNamed_ = false;  // HERE IS MY NAME has come (a name may be blank)
};

}  // namespace huddle
