#pragma once

// The network game on one computer: the transfer of the game, the calling cycle and turn control.
// It takes the game-time messages of the session (NetGameReceiver) and sends through the session
// (NetPlay::SendToPeer). What the game window shows of it goes through NetGameView, which the Qt
// side implements; the engine's send points (GameHooks) are forwarded to it by the hooks of the
// game in play (NetGameHooks for a game without a window).

#include <filesystem>
#include <string>

#include "engine/game_hooks.h"
#include "game/between_play.h"
#include "netplay/net_play.h"
#include "netplay/turn_control.h"

namespace huddle {

struct Session;

// What the game window shows of a network game.
class NetGameView {
 public:
  virtual ~NetGameView() = default;
  // The whose-turn shape, the cover over the call box and the play clock.
  virtual void ShowTurn(const InternetTurn& turn) = 0;
  virtual void ShowDownLabel(const std::string& text) = 0;
  // Client: the rebuilt game is shown (scoreboard refreshed, the field picture loaded when the file
  // is larger than kSmallestFieldPicture, the game window shown without blocking, the join window
  // hidden).
  virtual void ShowClientGame(const std::filesystem::path& fieldPicture) = 0;
  // Host: the client has its game; the call list is enabled.
  virtual void EnableCallList() = 0;
  // Client: a PLAYBOX was taken over; the formations and the scoreboard are redrawn and, when the
  // defence calls, the key and doubled lists select their first entries.
  virtual void PlayboxTaken() = 0;
};

class QuietNetGameView : public NetGameView {
 public:
  void ShowTurn(const InternetTurn&) override {}
  void ShowDownLabel(const std::string&) override {}
  void ShowClientGame(const std::filesystem::path&) override {}
  void EnableCallList() override {}
  void PlayboxTaken() override {}
};

class NetGame : public NetGameReceiver {
 public:
  NetGame(Session& session, NetPlay& net, NetGameView& view, PlayEngine engine = RealPlayEngine());
  ~NetGame() override;
  NetGame(const NetGame&) = delete;
  NetGame& operator=(const NetGame&) = delete;

  // ---- Host ----
  // "Coach Visitor" (1) or "Coach Home" (2) of the opponent-choice window: the sides, both sides
  // coached by humans, then the whole game goes to the client.
  void InternetOpponentChosen(int clientSide);
  void SendPlaybox();
  // The results of a play and of the game: UPDATE after the statistics of a play, SCOREBOARD
  // (none once the game is over), a whole message the engine built (UPDATESPECIAL, COINTOSSFORM,
  // ...), an announcement as a chat line, GAMEDONE.
  void SendStatUpdate();
  void SendPlayByPlay();
  void SendScoreboard();
  void SendNetMessage(const std::string& message);
  void SendGameAnnouncement(const std::string& text);
  void SendGameDone();

  // ---- Either role ----
  // Decides whose turn it is and has the window show it.
  InternetTurn SetInternetTurn();
  void SendLineup();

  // ---- Client ----
  void SendOffenseCall();
  void SendDefenseCall();
  void SendSpecialTeamsCall();
  void SendTimeout();

  // "Y" once the client has rebuilt the game (on both computers: the host learns it from
  // GAMEREADY); until then the call handlers do nothing in a network game.
  const std::string& NetGameReady() const { return ready_; }

  std::string Receive(NetRole role, const std::string& type, const std::string& message) override;
  void SessionLeft() override { ready_ = "N"; }

 private:
  std::string ClientReceive(const std::string& type, const std::string& message);
  std::string HostReceive(const std::string& type, const std::string& message);
  std::string TakeGameComing(const std::string& message);
  std::string TakePlaybox(const std::string& message);
  std::string TakeLineup(const std::string& message);
  std::string TakeUpdate(const std::string& message);
  std::string TakePlayByPlay(const std::string& message);
  std::string TakeSpecialUpdate(const std::string& message);
  std::string TakeScoreboard(const std::string& message);
  // The client's calls on the host, run as the host's own call box runs them.
  std::string TakeOffense(const std::string& type, const std::string& message);
  std::string TakeDefense(const std::string& type, const std::string& message);
  std::string TakeSpecialTeams(const std::string& type, const std::string& message);
  std::string TakeTimeoutCall();
  void Run(const PlayEngine::Step& step);
  void Redraw(bool offense, bool defense, bool scoreboard);

  Session& session_;
  NetPlay& net_;
  NetGameView& view_;
  PlayEngine engine_;
  std::string ready_ = "N";
};

// The engine's hooks for a network game without a window (tests, tools): the send points go to
// the session's NetGame, everything else shows nothing.
class NetGameHooks : public QuietHooks {
 public:
  explicit NetGameHooks(NetGame& game) : game_(game) {}
  void SendPlaybox() override { game_.SendPlaybox(); }
  void SetInternetTurn() override { game_.SetInternetTurn(); }
  void SendDefenseCall(Game&) override { game_.SendDefenseCall(); }
  void SendSpecialTeamsCall(Game&) override { game_.SendSpecialTeamsCall(); }
  void SendLineup(int) override { game_.SendLineup(); }
  void SendStatUpdate(const Game&) override { game_.SendStatUpdate(); }
  void SendPlayByPlay(Session&) override { game_.SendPlayByPlay(); }
  void SendScoreboard(const Game&) override { game_.SendScoreboard(); }
  void SendNetMessage(const std::string& message) override { game_.SendNetMessage(message); }
  void SendGameAnnouncement(const std::string& text) override { game_.SendGameAnnouncement(text); }
  void SendGameDone() override { game_.SendGameDone(); }

 private:
  NetGame& game_;
};

}  // namespace huddle
