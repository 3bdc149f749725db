#include "netplay/net_game.h"

#include "common/session.h"
#include "netplay/game_transfer.h"

namespace huddle {

NetGame::NetGame(Session& session, NetPlay& net, NetGameView& view, PlayEngine engine)
    : session_(session), net_(net), view_(view), engine_(std::move(engine)) {
  net_.SetGameReceiver(this);
}

NetGame::~NetGame() {
  net_.SetGameReceiver(nullptr);
}

// ---- Host ---------------------------------------------------------------------------------------

void NetGame::InternetOpponentChosen(int clientSide) {
  Game& g = session_.game;
  if (!IsGameSide(clientSide)) return;
  g.NetHost = "Y";
  g.NetClientSide = clientSide;
  g.NetHostSide = 3 - clientSide;
  // Neither side is coached by the computer in a network game.
  g.SideController[1] = "H";
  g.SideController[2] = "H";
  net_.SendToPeer(BuildGameComing(session_));
}

void NetGame::SendPlaybox() {
  if (session_.game.NetHost != "Y") return;
  if (const auto message = huddle::SendPlaybox(session_)) net_.SendToPeer(*message);
}

// ---- Either role --------------------------------------------------------------------------------

InternetTurn NetGame::SetInternetTurn() {
  const InternetTurn turn = huddle::SetInternetTurn(session_.game);
  view_.ShowTurn(turn);
  return turn;
}

void NetGame::SendLineup() {
  if (const auto message = huddle::SendLineup(session_)) net_.SendToPeer(*message);
}

// ---- Client -------------------------------------------------------------------------------------

void NetGame::SendOffenseCall() {
  if (session_.game.NetClient != "Y") return;
  net_.SendToPeer(huddle::SendOffenseCall(session_.game));
}

void NetGame::SendDefenseCall() {
  if (session_.game.NetClient != "Y") return;
  net_.SendToPeer(huddle::SendDefenseCall(session_.game));
}

void NetGame::SendSpecialTeamsCall() {
  if (session_.game.NetClient != "Y") return;
  net_.SendToPeer(huddle::SendSpecialTeamsCall(session_));
}

void NetGame::SendTimeout() {
  if (session_.game.NetClient != "Y") return;
  net_.SendToPeer(BareMessage("TIMEOUT"));
}

// ---- Receiving ----------------------------------------------------------------------------------

std::string NetGame::Receive(NetRole role, const std::string& type, const std::string& message) {
  return role == NetRole::kClient ? ClientReceive(type, message) : HostReceive(type, message);
}

std::string NetGame::ClientReceive(const std::string& type, const std::string& message) {
  if (type == kGameComingType) return TakeGameComing(message);
  if (type == PlayboxMessage::kType) return TakePlaybox(message);
  if (type == LineupMessage::kType) return TakeLineup(message);
  return "";
}

std::string NetGame::HostReceive(const std::string& type, const std::string& message) {
  if (type == "GAMEREADY") {
    ready_ = "Y";
    view_.EnableCallList();
    return "";
  }
  if (type == LineupMessage::kType) return TakeLineup(message);
  if (type == "HELP") {
    SendPlaybox();
    return "";
  }
  return "";
}

std::string NetGame::TakeGameComing(const std::string& message) {
  if (std::string reason = CheckGameComing(session_, message); !reason.empty()) return reason;
  IntGameSetup(session_, message);
  ready_ = "Y";
  Game& g = session_.game;
  net_.SendToPeer(BareMessage("GAMEREADY"));
  g.NetClient = "Y";
  g.GameUnderway = "Y";
  view_.ShowClientGame(session_.setup.ProgramFolder / NetFieldPictureName(g.RainLevel, g.SnowLevel));
  return "";
}

std::string NetGame::TakePlaybox(const std::string& message) {
  Game& g = session_.game;
  if (ready_ != "Y") return "no game yet";
  const PlayboxMessage m = DecodeMessage<PlayboxMessage>(message);
  if (std::string reason = CheckPlaybox(m); !reason.empty()) return reason;
  IntSetPlaybox(m, session_);
  PrepareNextPlay(session_, engine_);
  view_.PlayboxTaken();
  SetInternetTurn();
  if (const auto label = DownLabelText(g)) view_.ShowDownLabel(*label);
  return "";
}

std::string NetGame::TakeLineup(const std::string& message) {
  // A lineup while no sides are set is ignored.
  if (PeerSide(session_.game) == 0) return "";
  const LineupMessage m = DecodeMessage<LineupMessage>(message);
  if (std::string reason = CheckLineup(m); !reason.empty()) return reason;
  ReceiveLineup(m, session_);
  if (session_.game.QuickPlayMode != "Y") {
    session_.hooks->RedrawOffense();
    session_.hooks->RedrawDefense();
    session_.hooks->RedrawScoreboard();
  }
  return "";
}

}  // namespace huddle
