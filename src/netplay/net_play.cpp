/*
 * Keeps the two ends a computer can have, a host link and a client link, and moves each through
 * call, handshake, session and end. The host asks for a name with ID-REQUEST, the client answers
 * with it, and the host's user accepts or declines; until acceptance, chat and game messages are
 * refused. Received bytes are cut into messages by the link's queue, handled here when they belong
 * to the handshake or chat, and otherwise passed to the game receiver. Sending depends on the
 * NetHost and NetClient flags of the game, which pick the link, so a farewell must go out before
 * LeaveSession clears them.
 */
#include "netplay/net_play.h"

#include <algorithm>
#include <cctype>

#include "common/session.h"
#include "season/report_state.h"

namespace huddle {
namespace {

constexpr const char* kWaitingForCall = "Waiting For Incoming Call...";
constexpr const char* kCallTurnedAway = "Another computer called and was turned away.";
// AddressListLines builds its lines with this width and AddressOfListLine cuts them by it, so both
// must keep using the same value.
constexpr size_t kListAddressWidth = 20;

// kEnded is left out on purpose: after a session has been left, game messages are refused while
// chat is still taken through Accepted.
bool InSession(NetState state) {
  return state == NetState::kInSession || state == NetState::kInGame;
}

// Whether the call was accepted on this link (the session may have been left since, its connection
// still open): before that only the handshake is taken.
bool Accepted(NetState state) {
  return InSession(state) || state == NetState::kEnded;
}

}  // namespace

NetPlay::NetPlay(Session& session, NetUi& ui, std::function<Clock::time_point()> now)
    : session_(session), ui_(ui), now_(std::move(now)) {}

std::string NetPlay::ScreenNameLabel() const {
  return "My Screen Name: " + FieldText(session_.setup.ProgramSetup.NetworkName);
}

std::filesystem::path NetPlay::ProgramFile(const std::filesystem::path& name) const {
  return session_.setup.ProgramFolder / name;
}

// ---- Host ---------------------------------------------------------------------------------------

void NetPlay::HostListening() {
  hostLink_.state = NetState::kWaiting;
  ui_.SetHostLabel(kWaitingForCall);
  // The buttons stay off until a caller has given a name; HostHandle turns them on.
  ui_.SetHostButtonsEnabled(false);
}

bool NetPlay::HostConnectionRequest() {
  const NetState state = hostLink_.state;
  // Taking a new caller would cut off the one being talked to; a computer in a session as a
  // client takes no caller either.
  if (state == NetState::kCallerKnown || InSession(state) || session_.game.NetClient == "Y") {
    // The pending caller's request stays readable in the label, since the user still has to answer
    // it; without a name yet, only the notice is shown.
    const std::string base = state == NetState::kCallerKnown && callerNamed_
                                 ? callerName_ + " would like to join a game session. "
                                 : std::string();
    ui_.SetHostLabel(base + kCallTurnedAway);
    return false;
  }
  // A connection whose session was left (its peer still connected) gives way to the new caller.
  if (hostLink_.transport != nullptr) CloseLink(hostLink_);
  return true;
}

void NetPlay::HostConnected(NetTransport& transport) {
  hostLink_.transport = &transport;
  hostLink_.queue.Clear();
  // The caller starts with a full chat allowance, and with no counted time the first line adds no
  // refill.
  hostLink_.chatAllowance = kChatLineBurst;
  hostLink_.chatCounted.reset();
  hostLink_.state = NetState::kCallerKnown;
  callerName_.clear();
  callerNamed_ = false;
  ui_.PlaySound(ProgramFile("kvn knock.wav"));
  transport.Send(BareMessage("ID-REQUEST"));
}

void NetPlay::HostReceived(NetTransport& transport, std::string_view bytes) {
  // Bytes still arriving from a connection that was closed or replaced must not reach the present
  // caller's queue.
  if (&transport != hostLink_.transport) return;
  Receive(hostLink_, bytes);
}

void NetPlay::HostPeerClosed(NetTransport& transport) {
  if (&transport != hostLink_.transport) return;
  // The old state is kept because it decides below between ending a session and merely waiting for
  // the next call.
  const NetState was = hostLink_.state;
  hostLink_.transport = nullptr;
  hostLink_.queue.Clear();
  hostLink_.state = NetState::kWaiting;
  callerName_.clear();
  callerNamed_ = false;
  // A link in kEnded has left its session already, but the window still has to be switched to
  // playing alone, so it takes the same branch.
  if (InSession(was) || was == NetState::kEnded) {
    LeaveSession();
    session_.game.PlayInputEnabled = "Y";
    ui_.LetHostPlayAlone();
    ui_.SetChatItemEnabled(false);
  } else {
    ui_.SetHostLabel(kWaitingForCall);
    ui_.SetHostButtonsEnabled(false);
  }
}

void NetPlay::AcceptCall() {
  // kCallerKnown begins with the connection, before the name arrives, so callerNamed_ is tested as
  // well.
  if (hostLink_.state != NetState::kCallerKnown || !callerNamed_ || hostLink_.transport == nullptr) return;
  Game& g = session_.game;
  g.NetHost = "Y";
  g.NetClient = "N";
  // Side 0 means no side has been chosen yet; GameWindowDisconnect only beeps while either is 0.
  g.NetHostSide = 0;
  g.NetClientSide = 0;
  ui_.SetMainLabel("Internet Host");
  ui_.SetSessionItemsEnabled(false);
  ui_.SetChatItemEnabled(true);
  ui_.SetHostButtonsEnabled(false);
  // The state changes before CALLACCEPTED goes out, so whatever the client sends in reply already
  // finds a session.
  hostLink_.state = NetState::kInSession;
  hostLink_.transport->Send(BareMessage("CALLACCEPTED"));
  ui_.HideHostWindow();
}

void NetPlay::DeclineCall() {
  // Unlike accepting, declining needs no name. DECLINED has to be sent before CloseLink, which
  // drops the host link's transport pointer.
  if (hostLink_.state != NetState::kCallerKnown || hostLink_.transport == nullptr) return;
  hostLink_.transport->Send(BareMessage("DECLINED"));
  ui_.HideHostWindow();
  // The declined caller closes its end; the host does not wait for it to take the next call.
  CloseLink(hostLink_);
  hostLink_.state = NetState::kWaiting;
  ui_.SetHostLabel(kWaitingForCall);
  ui_.SetHostButtonsEnabled(false);
}

// ---- Client -------------------------------------------------------------------------------------

std::vector<std::string> NetPlay::AddressListLines() const {
  std::vector<std::string> lines;
  const AddressBookRecord& book = session_.league.AddressBook[1];
  for (size_t member = 1; member <= kAddressBookMembers; ++member) {
    const std::string address = FieldText(book.MemberAddresses[member]);
    if (address.empty()) continue;
    // The address field comes first and has a fixed width, so that a chosen line can be turned
    // back into its address.
    lines.push_back(FixedText(address, kListAddressWidth) + " " + FixedText(book.MemberNames[member], 70));
  }
  return lines;
}

std::string NetPlay::AddressOfListLine(std::string_view line) {
  return FieldText(line.substr(0, std::min(line.size(), kListAddressWidth)));
}

bool NetPlay::Connect(std::string_view typedAddress) {
  session_.game.CoinTossShown = "N";
  std::string address = FieldText(typedAddress);
  std::transform(address.begin(), address.end(), address.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // This is only a length test: anything of three characters or more goes on to the transport,
  // which reports a failure through ClientConnectFailed.
  if (address.size() <= 2) {
    session_.messages->Show("Please enter a valid IP address!", "Please enter a valid IP address!");
    return false;
  }
  // The host is asked to accept a caller by name: a caller without one cannot be told apart.
  if (FieldText(session_.setup.ProgramSetup.NetworkName).empty()) {
    const std::string text = "Please enter your screen name (Internet Setup) before joining a game session!";
    session_.messages->Show(text, "Screen Name Required");
    return false;
  }
  if (clientTransport_ == nullptr) return false;
  // An earlier call, even one still in progress, is closed first. CloseLink leaves the client's
  // transport pointer in place for the new call.
  if (clientLink_.state != NetState::kIdle) CloseLink(clientLink_);
  clientLink_.queue.Clear();
  // The state must leave kIdle before the transport connects, because ClientReceived and
  // ClientConnectFailed ignore an idle link.
  clientLink_.state = NetState::kWaiting;
  clientLink_.chatAllowance = kChatLineBurst;
  clientLink_.chatCounted.reset();
  clientTransport_->Connect(address);
  ui_.SetConnectEnabled(false);
  ui_.SetJoinLabel("Locating host computer...");
  ui_.PlaySound(ProgramFile("dial.wav"));
  return true;
}

void NetPlay::ClientConnectFailed(const std::string& error) {
  if (clientLink_.state == NetState::kIdle) return;
  clientLink_.state = NetState::kIdle;
  clientLink_.queue.Clear();
  ui_.SetJoinLabel(error);
  ui_.SetConnectEnabled(true);
}

void NetPlay::ClientReceived(std::string_view bytes) {
  if (clientLink_.state == NetState::kIdle) return;
  Receive(clientLink_, bytes);
}

void NetPlay::ClientPeerClosed() {
  const NetState was = clientLink_.state;
  // After DECLINED or CancelJoin the link is idle already, so a close notice that follows changes
  // nothing on the screen.
  if (was == NetState::kIdle) return;
  clientLink_.state = NetState::kIdle;
  clientLink_.queue.Clear();
  if (InSession(was) || was == NetState::kEnded) {
    ClientLeftSession();
  } else {
    // Turned away or dropped before the call was answered: say so and let the user call again.
    ui_.SetJoinLabel("The host closed the connection.");
    ui_.SetConnectEnabled(true);
  }
}

void NetPlay::ClientLeftSession() {
  LeaveSession();
  ui_.HideChat();
  ui_.SetChatItemEnabled(false);
  ui_.SetMainLabel("");
  ui_.SetConnectEnabled(true);
}

void NetPlay::CancelJoin() {
  if (clientLink_.state != NetState::kIdle) CloseLink(clientLink_);
  clientLink_.state = NetState::kIdle;
  LeaveSession();
  ui_.SetConnectEnabled(true);
  ui_.HideJoinWindow();
}

// ---- Receiving ------------------------------------------------------------------------------------

void NetPlay::Receive(Link& link, std::string_view bytes) {
  // Remembered to notice a handler that ended the connection. On the host CloseLink nulls the
  // pointer; the client keeps its pointer, so there the kIdle state is the sign.
  NetTransport* const transport = link.transport;
  while (!bytes.empty()) {
    // Complete messages are taken out after each piece, so a large delivery does not pile up in
    // the queue as a whole.
    const std::string_view piece = bytes.substr(0, ReceiveQueue::kReadChunk);
    bytes.remove_prefix(piece.size());
    link.queue.Append(piece);
    while (auto message = link.queue.Next()) {
      if (link.role == NetRole::kHost) {
        HostHandle(*message);
      } else {
        ClientHandle(*message);
      }
      // A handler that ended the connection drops the rest of what arrived.
      if (link.transport != transport || link.state == NetState::kIdle) return;
    }
  }
}

void NetPlay::HostHandle(const ReceiveQueue::Message& m) {
  if (m.type == ChatMessage::kType) return ReceiveChat(hostLink_, m);
  if (m.type == HereIsMyNameMessage::kType) {
    // A name is taken only between connection and acceptance. Taking it leaves the state at
    // kCallerKnown; callerNamed_ is what lets AcceptCall proceed.
    if (hostLink_.state != NetState::kCallerKnown) return Refuse(hostLink_, m.type, "out of turn");
    session_.messages->Beep();
    callerName_ = FieldText(DecodeMessage<HereIsMyNameMessage>(m.bytes).ScreenName);
    callerNamed_ = true;
    ui_.SetHostButtonsEnabled(true);
    ui_.SetHostLabel(callerName_ + " would like to join a game session.");
    ui_.ShowHostWindow();
    return;
  }
  PassToGame(hostLink_, m);
}

void NetPlay::ClientHandle(const ReceiveQueue::Message& m) {
  Game& g = session_.game;
  if (m.type == ChatMessage::kType) return ReceiveChat(clientLink_, m);
  if (m.type == "ID-REQUEST") {
    if (clientLink_.state != NetState::kWaiting) return Refuse(clientLink_, m.type, "out of turn");
    clientLink_.state = NetState::kCallerKnown;
    clientLink_.transport->Send(HereIsMyNameFor(session_.setup.ProgramSetup.NetworkName));
    // The host has answered the call: the user waits on a person now, not on the network.
    ui_.SetJoinLabel("Connected, waiting for the host to accept");
    return;
  }
  if (m.type == "CALLACCEPTED") {
    // Acceptance counts only after this computer has answered ID-REQUEST, so the steps cannot be
    // skipped.
    if (clientLink_.state != NetState::kCallerKnown) return Refuse(clientLink_, m.type, "out of turn");
    ui_.PlaySound(ProgramFile("Sounds") / "kvn cheer 3.wav");
    g.NetClient = "Y";
    g.NetHost = "N";
    g.NetHostSide = 0;
    g.NetClientSide = 0;
    clientLink_.state = NetState::kInSession;
    ui_.SetChatItemEnabled(true);
    ui_.SetMainLabel("Internet Client");
    ui_.SetClientLockedMenusEnabled(false, true);
    ui_.SetSessionItemsEnabled(false);
    ui_.HideJoinWindow();
    return;
  }
  if (m.type == "DECLINED") {
    // A host may decline before asking for the name, so kWaiting is valid here too.
    if (clientLink_.state != NetState::kWaiting && clientLink_.state != NetState::kCallerKnown) {
      return Refuse(clientLink_, m.type, "out of turn");
    }
    ui_.SetConnectEnabled(true);
    ui_.ClearJoinAddress();
    LeaveSession();
    // Whatever else was pending goes with the connection.
    CloseLink(clientLink_);
    // With the transport pointer kept, this state is what makes Receive drop the remaining bytes.
    clientLink_.state = NetState::kIdle;
    ui_.ShowMessageLater("Call declined!", "Call declined!");
    ui_.HideJoinWindow();
    return;
  }
  // PassToGame would refuse this as well; the separate test gives the user a more exact reason.
  if (m.type == "GAME-COMING" && !InSession(clientLink_.state)) {
    return Refuse(clientLink_, m.type, "before the call was accepted");
  }
  PassToGame(clientLink_, m);
}

void NetPlay::PassToGame(Link& link, const ReceiveQueue::Message& m) {
  if (!InSession(link.state)) return Refuse(link, m.type, "no game session");
  // Without a receiver the message is dropped without a notice.
  if (gameReceiver_ == nullptr) return;
  // An empty reason means the game took the message; any other text goes into the refusal.
  const std::string reason = gameReceiver_->Receive(link.role, m.type, m.bytes);
  if (!reason.empty()) Refuse(link, m.type, reason);
}

void NetPlay::Refuse(Link& link, const std::string& type, const std::string& reason) {
  // The gap runs from the last notice shown, not the last refusal, since suppressed ones return
  // before lastNotice is set. With a gap of one second, refusals at 0.0, 0.4 and 1.1 seconds give
  // notices for the first and third.
  const Clock::time_point now = now_();
  // A peer that keeps sending what is refused gets one notice a second, not a flood.
  if (link.lastNotice && now - *link.lastNotice < kNoticeGap) return;
  link.lastNotice = now;
  ui_.AddChatLine("Refused from your opponent: " + type + " (" + reason + ")", true);
  ui_.ShowChat();
  // A caller not yet accepted hears nothing but the handshake.
  if (link.transport != nullptr && Accepted(link.state)) link.transport->Send(ChatFor("Refused: " + type));
}

// The allowance refills with time up to the burst and each allowed line costs 1. With 0.4 left and
// 2 lines a second, half a second adds 1, so the line passes and 0.4 remains, provided the burst
// is at least 1.4.
bool NetPlay::TakeChatAllowance(Link& link) {
  const Clock::time_point now = now_();
  if (link.chatCounted) {
    const double seconds = std::chrono::duration<double>(now - *link.chatCounted).count();
    link.chatAllowance = std::min(kChatLineBurst, link.chatAllowance + std::max(seconds, 0.0) * kChatLinesPerSecond);
  }
  // Set for refused lines too, as their elapsed time has just been credited and must not count
  // twice.
  link.chatCounted = now;
  if (link.chatAllowance < 1) return false;
  link.chatAllowance -= 1;
  return true;
}

void NetPlay::ReceiveChat(Link& link, const ReceiveQueue::Message& m) {
  if (!Accepted(link.state)) return Refuse(link, m.type, "before the call was accepted");
  const std::string text = FieldText(DecodeMessage<ChatMessage>(m.bytes).Text);
  const bool allowed = TakeChatAllowance(link);
  // The disconnect line passes even with the allowance used up; losing it would leave the host in
  // a session its opponent has left.
  if (!allowed && text != kOpponentDisconnected) return Refuse(link, m.type, "too many chat lines");
  if (text == kOpponentDisconnected) {
    ui_.HideCallCover();
    // Only the host leaves here. A client keeps its flags until its connection closes or its user
    // leaves.
    if (link.role == NetRole::kHost && session_.game.NetHost == "Y") {
      LeaveSession();
      link.state = NetState::kEnded;
    }
  }
  ui_.AddChatLine(">" + text, true);
  session_.messages->Beep();
  ui_.ShowChat();
}

// ---- Chat and sending -------------------------------------------------------------------------

NetPlay::Link* NetPlay::ActiveLink() {
  const Game& g = session_.game;
  // After LeaveSession both flags are "N" and the result is null, even if a connection is still
  // open.
  Link* link = g.NetHost == "Y" ? &hostLink_ : g.NetClient == "Y" ? &clientLink_ : nullptr;
  return link != nullptr && link->transport != nullptr ? link : nullptr;
}

bool NetPlay::SendChatLine(std::string_view typed) {
  const Game& g = session_.game;
  if (g.NetHost != "Y" && g.NetClient != "Y") {
    session_.messages->Beep();
    return false;
  }
  const std::string text(Trim(typed));
  SendChatText(text);
  ui_.AddChatLine(">" + text, false);
  return true;
}

void NetPlay::SendChatText(std::string_view text) {
  SendToPeer(ChatFor(text));
}

void NetPlay::SendToPeer(std::string_view message) {
  // Without an active link the message is silently dropped, so callers need not test for a
  // session.
  if (Link* link = ActiveLink()) link->transport->Send(message);
}

void NetPlay::RefuseLater(const std::string& type, const std::string& reason) {
  if (Link* link = ActiveLink()) Refuse(*link, type, reason);
}

// ---- Ways out -----------------------------------------------------------------------------------

void NetPlay::LeaveSession() {
  // Clears the session but leaves link states and connections alone; each caller sets those to
  // suit its way out.
  Game& g = session_.game;
  g.NetHostSide = 0;
  g.NetClientSide = 0;
  g.NetHost = "N";
  g.NetClient = "N";
  // Called after the flags are cleared, and also when no session stood, as from CancelJoin, so the
  // receiver must cope with both.
  if (gameReceiver_ != nullptr) gameReceiver_->SessionLeft();
  // The host listens on, so a new session can be hosted or joined.
  ui_.SetSessionItemsEnabled(true);
}

void NetPlay::MainWindowActivated() {
  const Game& g = session_.game;
  if (g.QuickPlayMode == "Y" || g.GameInProgress == "Y" || g.NetClient == "Y") return;
  // A host waiting for its game keeps the chat item.
  if (g.NetHost != "Y") ui_.SetChatItemEnabled(false);
  ui_.SetClientLockedMenusEnabled(true, g.GameOver == "Y");
}

void NetPlay::CloseLink(Link& link) {
  NetTransport* transport = link.transport;
  link.queue.Clear();
  if (transport == nullptr) return;
  // The host's connection belongs to one caller; the client's transport is kept for the next call.
  if (link.role == NetRole::kHost) link.transport = nullptr;
  transport->Close();
}

void NetPlay::GameWindowDisconnect() {
  Game& g = session_.game;
  if (g.NetHostSide == 0 || g.NetClientSide == 0) {
    session_.messages->Beep();
    return;
  }
  if (!session_.messages->AskYesNo("Disconnect?", "Disconnect?")) return;
  // Must precede LeaveSession, which clears the flags SendToPeer needs to find the link.
  if (g.NetHost == "Y" || g.NetClient == "Y") SendChatText(kOpponentDisconnected);
  LeaveSession();
  ui_.HideCallCover();
  for (Link* link : {&hostLink_, &clientLink_}) {
    // The connection stays open in kEnded; the peer's closing it later finishes the clean-up.
    if (InSession(link->state)) link->state = NetState::kEnded;
  }
}

void NetPlay::GameWindowClosed() {
  const Game& g = session_.game;
  if (g.NetHost == "Y" || g.NetClient == "Y") SendChatText(kOpponentDisconnected);
  LeaveSession();
  for (Link* link : {&hostLink_, &clientLink_}) {
    // Anything received but not yet complete is discarded with the window.
    link->queue.Clear();
    if (InSession(link->state)) link->state = NetState::kEnded;
  }
}

void NetPlay::MainMenuDisconnect() {
  Game& g = session_.game;
  if (g.NetHost != "Y" && g.NetClient != "Y") {
    session_.messages->Show("You are not connected to an internet opponent!",
                            "You are not connected to an internet opponent!");
    return;
  }
  if (!session_.messages->AskYesNo("Disconnect from the internet?", "Disconnect from the internet?")) return;
  g.PlayInputEnabled = "Y";
  LeaveSession();
  ui_.SetClientLockedMenusEnabled(true, false);
  ui_.SetChatItemEnabled(false);
  ui_.SetMainLabel("");
  // Both connections close, whichever role this computer had; the peer sees its connection close.
  if (hostLink_.transport != nullptr) CloseLink(hostLink_);
  // kIdle means this computer never listened, and it stays so; any other state returns to waiting
  // for a call.
  hostLink_.state = hostLink_.state == NetState::kIdle ? NetState::kIdle : NetState::kWaiting;
  callerName_.clear();
  callerNamed_ = false;
  if (clientLink_.state != NetState::kIdle) CloseLink(clientLink_);
  clientLink_.state = NetState::kIdle;
  ui_.SetConnectEnabled(true);
  // PaintNews is an optional callback and may be unset.
  if (session_.reports.PaintNews) session_.reports.PaintNews();
}

}  // namespace huddle
