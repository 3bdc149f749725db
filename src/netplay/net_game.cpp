#include "netplay/net_game.h"

#include "common/session.h"
#include "engine/play_state.h"
#include "netplay/client_calls.h"
#include "netplay/game_transfer.h"
#include "netplay/play_results.h"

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

void NetGame::SendStatUpdate() {
  if (session_.game.NetHost != "Y") return;
  net_.SendToPeer(EncodeMessage(UpdateFor(session_)));
}

void NetGame::SendPlayByPlay() {
  if (session_.game.NetHost != "Y") return;
  net_.SendToPeer(EncodeMessage(PlayByPlayFor(session_)));
}

void NetGame::SendScoreboard() {
  const Game& g = session_.game;
  if (g.NetHost != "Y" || g.GameOver == "Y") return;
  net_.SendToPeer(EncodeMessage(ScoreboardFor(g)));
}

void NetGame::SendNetMessage(const std::string& message) {
  if (session_.game.NetHost != "Y") return;
  net_.SendToPeer(message);
}

void NetGame::SendGameAnnouncement(const std::string& text) {
  if (session_.game.NetHost != "Y") return;
  net_.SendChatText(text);
}

void NetGame::SendGameDone() {
  if (session_.game.NetHost != "Y") return;
  net_.SendToPeer(BareMessage("GAMEDONE"));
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
  if (type == UpdateMessage::kType) return TakeUpdate(message);
  if (type == PlayByPlayMessage::kType) return TakePlayByPlay(message);
  if (type == "UPDATESPECIAL") return TakeSpecialUpdate(message);
  if (type == ScoreboardMessage::kType) return TakeScoreboard(message);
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
  if (type == "OFFENSE" || type == "EXTRAPOINTOFFENSE") return TakeOffense(type, message);
  if (type == "DEFENSE" || type == "EXTRAPOINTDEFENSE") return TakeDefense(type, message);
  if (IsOneOf(type, {"PUNT", "PUNTRETURN", "FIELDGOAL", "FIELDGOALRETURN", "KICKOFF", "KICKRETURN",
                     "EXTRAPOINT"})) {
    return TakeSpecialTeams(type, message);
  }
  if (type == "TIMEOUT") return TakeTimeoutCall();
  return "";
}

void NetGame::Run(const PlayEngine::Step& step) {
  if (step) step(session_);
}

void NetGame::Redraw(bool offense, bool defense, bool scoreboard) {
  if (session_.game.QuickPlayMode == "Y") return;
  if (offense) session_.hooks->RedrawOffense();
  if (defense) session_.hooks->RedrawDefense();
  if (scoreboard) session_.hooks->RedrawScoreboard();
}

std::string NetGame::TakeOffense(const std::string& type, const std::string& message) {
  if (ready_ != "Y") return "no game yet";
  if (std::string reason = CheckCallTurn(session_.game, type); !reason.empty()) return reason;
  const OffenseCallMessage m = DecodeMessage<OffenseCallMessage>(message);
  if (std::string reason = CheckOffenseCall(m); !reason.empty()) return reason;
  TakeOffenseCall(m, type, session_.game);
  Redraw(true, false, true);
  PrepareNextPlay(session_, engine_);
  return "";
}

std::string NetGame::TakeDefense(const std::string& type, const std::string& message) {
  if (ready_ != "Y") return "no game yet";
  Game& g = session_.game;
  if (std::string reason = CheckCallTurn(g, type); !reason.empty()) return reason;
  const DefenseCallMessage m = DecodeMessage<DefenseCallMessage>(message);
  if (std::string reason = CheckDefenseCall(m); !reason.empty()) return reason;
  TakeDefenseCall(m, type, g);
  Redraw(true, true, false);
  if (g.AudibleState == 1) {
    // The offence asked for an audible: it calls again, having seen the defence.
    g.AudibleState = 2;
    g.PlayPhase = "OFFENSE";
  } else if (type == "DEFENSE") {
    g.TryCall.clear();
    if (g.PlayCall == "PUNTQUICK") {
      Run(engine_.RunPuntPlay);
    } else if (!g.DefenseCall.empty()) {
      Run(engine_.RunScrimmagePlay);
    }
  } else {
    g.TryCall = "TRYTWO";
    if (!g.DefenseCall.empty()) Run(engine_.RunTryPlay);
    ResetPlayState(g);
    g.PlayPhase = "KICKOFF";
  }
  PrepareNextPlay(session_, engine_);
  return "";
}

std::string NetGame::TakeSpecialTeams(const std::string& type, const std::string& message) {
  if (ready_ != "Y") return "no game yet";
  Game& g = session_.game;
  if (std::string reason = CheckCallTurn(g, type); !reason.empty()) return reason;
  const SpecialTeamsCallMessage m = DecodeMessage<SpecialTeamsCallMessage>(message);
  if (std::string reason = CheckSpecialTeamsCall(m); !reason.empty()) return reason;
  TakeSpecialTeamsCall(m, type, session_);
  if (type == "FIELDGOAL") {
    g.PlayPhase = "FIELDGOALRETURN";
  } else if (type == "FIELDGOALRETURN") {
    // A fake runs as a scrimmage play.
    Run(IsOneOf(g.PlayCall, {"FAKEPASS-HOLDER", "FAKERUN-KICKER", "FAKERUN-HOLDER"})
            ? engine_.RunScrimmagePlay
            : engine_.RunFieldGoalPlay);
  } else if (type == "PUNT") {
    g.PlayPhase = "PUNTRETURN";
    Redraw(true, true, false);
  } else if (type == "PUNTRETURN") {
    Run(engine_.RunPuntPlay);
  } else if (type == "KICKOFF") {
    g.PlayPhase = "KICKRETURN";
  } else if (type == "KICKRETURN") {
    Run(engine_.RunKickoffPlay);
  } else if (type == "EXTRAPOINT") {
    Run(engine_.RunTryPlay);
    g.Down = 1;
    g.YardsToGoal = 100;
    g.YardsToGo = 10;
    g.PlayPhase = "KICKOFF";
    ResetPlayState(g);
  }
  PrepareNextPlay(session_, engine_);
  if (type == "EXTRAPOINT" && g.NetHost == "Y" && g.GameOver != "Y") session_.hooks->SendScoreboard(g);
  return "";
}

std::string NetGame::TakeTimeoutCall() {
  if (ready_ != "Y") return "no game yet";
  TakeTimeout(session_.game);
  Redraw(false, false, true);
  PrepareNextPlay(session_, engine_);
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

std::string NetGame::TakeUpdate(const std::string& message) {
  if (ready_ != "Y") return "no game yet";
  const UpdateMessage m = DecodeMessage<UpdateMessage>(message);
  if (std::string reason = CheckUpdate(m); !reason.empty()) return reason;
  IntUpdateStats(m, session_);
  return "";
}

std::string NetGame::TakePlayByPlay(const std::string& message) {
  if (ready_ != "Y") return "no game yet";
  const PlayByPlayMessage m = DecodeMessage<PlayByPlayMessage>(message);
  if (std::string reason = CheckPlayByPlay(m); !reason.empty()) return reason;
  IntPlayByPlay(m, session_);
  // The play is shown as on the host: narration with sounds, video, history.
  session_.narrator->ShowPlayByPlay(session_);
  return "";
}

std::string NetGame::TakeSpecialUpdate(const std::string& message) {
  if (ready_ != "Y") return "no game yet";
  if (std::string reason = CheckUpdateSpecial(message); !reason.empty()) return reason;
  IntUpdateSpecial(message, session_);
  return "";
}

std::string NetGame::TakeScoreboard(const std::string& message) {
  if (ready_ != "Y") return "no game yet";
  const ScoreboardMessage m = DecodeMessage<ScoreboardMessage>(message);
  if (std::string reason = CheckScoreboard(m); !reason.empty()) return reason;
  ApplyScoreboard(m, session_.game);
  Redraw(false, false, true);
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
