#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "model/game_hooks.h"

class QLabel;

namespace huddle {

class AnalysisPanel;
class CallArea;
class CoverPanel;
class FieldWidget;
class GameCommands;
class GAMEFORM;
class InjuryPanel;
class LineupTab;
class PbpPanel;
class ScoreboardPanel;
class SoundPlayer;
class Waiter;

// The engine's hooks while a game plays in the game window: what the engine shows goes to the
// window's panels. Installed as the session's hooks whenever the window is activated with a game
// in progress, and taken back when the window hides, so that games played elsewhere (automatic
// play, tools) never reach a window. Hooks not overridden here show nothing, as QuietHooks.
class GameWindowHooks : public QObject, public QuietHooks {
  Q_OBJECT

 public:
  GameWindowHooks(GAMEFORM& form, std::unique_ptr<SoundPlayer> sound, std::unique_ptr<Waiter> waiter);
  ~GameWindowHooks() override;

  // The panels the hooks fill; built by FillPlayShowPanels.
  PbpPanel* pbp = nullptr;
  CoverPanel* cover = nullptr;
  AnalysisPanel* analysis = nullptr;
  InjuryPanel* injury = nullptr;
  ScoreboardPanel* scoreboard = nullptr;
  FieldWidget* fieldView = nullptr;  // built by FillFieldPanel
  // The quarterback's photo over the field's corner (the vertical chart's "QbImage").
  QLabel* qbImage = nullptr;
  // The menus, clock, message panel and info panel; built by FillGameCommands.
  GameCommands* commands = nullptr;
  // The call area (FillCallArea): the call boxes the driver opens.
  CallArea* callArea = nullptr;
  // The statistics and lineup tabs (FillLineupTab), shown again at every screen refresh.
  LineupTab* lineupTab = nullptr;

  SoundPlayer& sound() const { return *sound_; }
  Waiter& waiter() const { return *waiter_; }
  // Tests put a recording player and an instant waiter here.
  void SetSoundPlayer(std::unique_ptr<SoundPlayer> sound);
  void SetWaiter(std::unique_ptr<Waiter> waiter);

  void Install();
  void Uninstall();

  bool LetsTeamsChange() const override { return true; }  // the window's roster and lineup windows
  void ShowPlay(Session& session, const PlayShow& show) override;
  void RedrawScoreboard() override;
  void RedrawOffense() override;
  void RedrawDefense() override;
  void RefreshFieldPicture() override;
  // After every play: the checkpoint of the game (a failure is said once per window).
  void SaveGameCheckpoint() override;
  // The game end's game-over window, modal.
  void ShowGameOver() override;
  // A step of the game end that could not be written: said in a warning box, since the results
  // of the game are then not all in the league's files.
  void ReportGameEndFailure(const std::string& step, const std::string& detail) override;
  // After the game end: the window leaves the screen (and its hooks go with it).
  void HideGameWindow() override;
  void HideOpeningPicture() override;
  // The injury panel: hidden before the next snap, its note naming the injured player's
  // replacement.
  void HideInjuryPicture() override;
  void ExtendInjuryLabel(const std::string& addition) override;
  void ShowGameMessage(const std::string& text) override;
  void ShowTicker(const TickerView& entry) override;
  void HideMessagePicture() override;
  void StartPlayClock() override;
  void ShowPaceLabel(const std::string& caption, uint32_t color) override;
  void SetClockLabel(const std::string& text) override;
  void DisableChatMenu() override;
  void OpenCallBox(const Game& game) override;
  void HideCallFrames() override;
  void ShowCallCover(const std::string& caption) override;
  void FocusCallList() override;
  void SetCallControls(const CallControls& controls) override;
  // A network game: the send points and the turn go to this computer's network game.
  void SendPlaybox() override;
  void SetInternetTurn() override;
  void SendDefenseCall(Game& game) override;
  void SendSpecialTeamsCall(Game& game) override;
  void SendLineup(int side) override;
  void SendStatUpdate(const Game& game) override;
  void SendScoreboard(const Game& game) override;
  void SendClockState(const Game& game) override;
  void SendNetMessage(const std::string& message) override;
  void SendGameAnnouncement(const std::string& text) override;
  void SendGameDone() override;
  void SendPlayByPlay(Session& session) override;
  // The engine's questions, each in its modal window (coin_toss.h, clock_management.h, referee.h,
  // fb_replay_challenge.h).
  void ShowCoinToss(Game& game) override;
  void ShowSecondHalfChoice(Game& game) override;
  void ShowClockManagement(Game& game, bool hostDefends) override;
  void ShowPenaltyWindow(Game& game) override;
  void ShowReplayChallenge(Session& session) override;
  // A game tied at the end of regulation or of an overtime period: "Overtime?", Yes or No.
  bool AskOvertime(bool computerAnswer) override;
  // The end of a zoom: its message box, the cover lifted off the call boxes (the quick plays of
  // the zoom raised it and never lowered it), the preferences again, then this window.
  void ShowZoomComplete() override;
  void HideCoverPicture() override;
  void ShowGameSetup() override;
  void ShowGameWindow() override;
  // The defence box's caption naming the backs who cover nobody (empty in zone coverage).
  void ShowFreeSafetyLabel(const std::string& caption) override;
  // The offence's quarterback, pictured over the field in the vertical view; none hides it.
  void ShowQuarterbackPhoto(const std::optional<std::filesystem::path>& photo) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Kept apart from the window, which is already gone in part when its children are destroyed.
  Session& session_;
  QWidget* window_;
  QPointer<QWidget> coverFrame_;
  std::unique_ptr<SoundPlayer> sound_;
  std::unique_ptr<Waiter> waiter_;
  bool checkpointFailureShown_ = false;
};

// Builds the play-by-play, cover, analysis, injury and scoreboard panels inside the game window's
// frames and the hooks that fill them (with the program's sound player and waiter).
void FillPlayShowPanels(GAMEFORM& form);

// The game window's hooks object.
GameWindowHooks* GameWindowHooksOf(const GAMEFORM& form);

}  // namespace huddle
