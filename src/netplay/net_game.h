#pragma once

// The network game on one computer: the transfer of the game, the calling cycle and turn control.
// It takes the game-time messages of the session (NetGameReceiver) and sends through the session
// (NetPlay::SendToPeer). What the game window shows of it goes through NetGameView, which the Qt
// side implements; the engine's send points (GameHooks) are forwarded to it by the hooks of the
// game in play (NetGameHooks for a game without a window).

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/between_play.h"
#include "model/game_hooks.h"
#include "model/team_slots.h"
#include "netplay/net_play.h"
#include "netplay/turn_control.h"

namespace huddle {

struct Session;

// The engine's question windows as a network game opens, answers and hides them.
enum class NetQuestion { kCoinToss, kSecondHalf, kClock, kPenalty, kChallenge, kGameOver };

// What a window shows after the other computer deferred the toss: the label and its colours.
struct DeferredTossLabel {
  std::string Text;
  int32_t Fore = 0;  // 0xBBGGRR
  int32_t Back = 0;
};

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

  // Runs `step` once the message being handled has been taken: a modal window or a play's show
  // never runs inside the receive handler, so the messages that follow (the one that closes the
  // window among them) are taken as they arrive. Without an event loop it runs at once.
  virtual void Later(std::function<void()> step) { step(); }
  // Whether this computer's window of `question` is up and still open to the peer's answer.
  virtual bool QuestionOpen(NetQuestion) const { return false; }
  // Opens the window of `question` through the engine's hooks (after the current message).
  virtual void AskQuestion(NetQuestion) {}
  // Hides the window of `question` after `delay` (a timer, never a wait); the peer decided.
  virtual void HideQuestion(NetQuestion, std::chrono::milliseconds /*delay*/ = {}) {}
  // The toss window once the other computer deferred: the defer choice off, receive and kick on,
  // the label, the coin's shape green.
  virtual void ShowTossDeferred(const DeferredTossLabel&) {}
  // The clock window enabled with its shape green; `exit` ends it with ClockChoice as it stands.
  virtual void ClockGoesOn(bool /*exit*/) {}
  // The review's result in bold red in the challenge window, which hides three seconds later.
  virtual void ShowChallengeResult(const std::string&) {}
  // The joining computer's main window goes out of the way once its challenge window has closed,
  // `delay` from now, so the game window stays in front.
  virtual void MinimizeMainWindow(std::chrono::milliseconds /*delay*/ = {}) {}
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
  using Clock = std::chrono::steady_clock;

  NetGame(Session& session, NetPlay& net, NetGameView& view, PlayEngine engine = RealPlayEngine(),
          std::function<Clock::time_point()> now = Clock::now);
  ~NetGame() override;
  NetGame(const NetGame&) = delete;
  NetGame& operator=(const NetGame&) = delete;

  // ---- Host ----
  // "Coach Visitor" (1) or "Coach Home" (2) of the opponent-choice window: the sides, both sides
  // coached by humans, then the whole game goes to the client.
  void InternetOpponentChosen(int clientSide);
  void SendPlaybox();
  // The results of a play and of the game: UPDATE after the statistics of a play, SCOREBOARD
  // (none once the game is over), an announcement as a chat line, GAMEDONE. A whole message the
  // engine or a question window built (UPDATESPECIAL, COINTOSSFORM, ...; on the joining computer
  // its windows' answers) goes out from either computer.
  void SendStatUpdate();
  void SendPlayByPlay();
  void SendScoreboard();
  // CLOCK: the clock as it stands when the host's clock-management window opens, so that the
  // joining computer opens its own.
  void SendClockState();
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
  void SessionLeft() override;

  // Client: the messages held back while a play was shown, taken now that it is over.
  void TakeHeldMessages();
  size_t HeldMessages() const { return held_.size(); }

  // How long the client's penalty window stays up at least.
  static constexpr std::chrono::seconds kPenaltyShownAtLeast{3};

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
  // The host's question windows answered by the client.
  std::string TakeTossChoice(const std::string& type);
  std::string TakeSecondHalfChoice(const std::string& type);
  std::string TakeClockMessage(const std::string& type, const std::string& message);
  std::string TakePenaltyAnswer(const std::string& message);
  std::string TakeChallengeAnswer(const std::string& type);
  // The client's windows opened, changed and hidden by the host.
  std::string TakeCoinTossForm(const std::string& message);
  std::string TakeSecondHalfForm(const std::string& message);
  std::string TakeClock(const std::string& message);
  std::string TakeReferee(const std::string& message);
  std::string TakePenaltyDone();
  std::string TakeDisplayChallenge(const std::string& message);
  std::string TakeChallengeResults(const std::string& message);
  std::string TakeGameDone();
  // Host: the engine's work a call starts, then PrepareNextPlay and `after`, all run after the
  // message (no other call is taken until the work is done).
  void RunAfterCall(std::function<void()> work, std::function<void()> after = {});
  void Run(const PlayEngine::Step& step);
  void Redraw(bool offense, bool defense, bool scoreboard);
  // Host, before each play box and before GAMEDONE: an UPDATE when the play log or the scoring
  // summary moved since the last one (a kicking play, the game's last lines), and UPDATESPECIAL
  // messages with every this-game line the client does not hold as the host does (players no
  // UPDATE names: a missed kick, a second defender, an injury), so that no line of either is lost.
  void BringStatisticsUpToDate();
  // Host: what the client now holds of the this-game lines after a message carrying some.
  void NoteLinesSent(const std::string& message);

  Session& session_;
  NetPlay& net_;
  NetGameView& view_;
  PlayEngine engine_;
  std::function<Clock::time_point()> now_;
  std::string ready_ = "N";
  bool callRunning_ = false;
  int32_t updatedPlayLog_ = 0;  // the counts the last UPDATE carried
  int32_t updatedScoring_ = 0;
  // The latest scoring line as the last UPDATE carried it: a try finishes the touchdown's line
  // without a new count, and the next score would otherwise move the count past it unsent.
  std::string updatedScoringLine_;
  // Host: the this-game lines as the client holds them, by side 1..2 and player.
  std::array<SlotPlayerArray<StatLine>, 3> clientLines_{
      MakeSlotPlayers<StatLine>(), MakeSlotPlayers<StatLine>(), MakeSlotPlayers<StatLine>()};
  struct Held {
    std::string type;
    std::string message;
  };
  std::deque<Held> held_;
  std::optional<Clock::time_point> refereeOpened_;
};

// The engine's hooks for a network game without a window (tests, tools): the send points go to
// the session's NetGame, everything else shows nothing.
class NetGameHooks : public QuietHooks {
 public:
  explicit NetGameHooks(NetGame& game) : game_(game) {}
  bool LetsTeamsChange() const override { return true; }  // the peer's lineups arrive between plays
  void SendPlaybox() override { game_.SendPlaybox(); }
  void SetInternetTurn() override { game_.SetInternetTurn(); }
  void SendDefenseCall(Game&) override { game_.SendDefenseCall(); }
  void SendSpecialTeamsCall(Game&) override { game_.SendSpecialTeamsCall(); }
  void SendLineup(int) override { game_.SendLineup(); }
  void SendStatUpdate(const Game&) override { game_.SendStatUpdate(); }
  void SendPlayByPlay(Session&) override { game_.SendPlayByPlay(); }
  void SendScoreboard(const Game&) override { game_.SendScoreboard(); }
  void SendClockState(const Game&) override { game_.SendClockState(); }
  void SendNetMessage(const std::string& message) override { game_.SendNetMessage(message); }
  void SendGameAnnouncement(const std::string& text) override { game_.SendGameAnnouncement(text); }
  void SendGameDone() override { game_.SendGameDone(); }

 private:
  NetGame& game_;
};

}  // namespace huddle
