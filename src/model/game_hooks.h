#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "model/ticker_entry.h"

namespace huddle {

struct Game;
struct PlayShow;
struct Session;

// The call box's controls as the between-play driver sets them before a call.
struct CallControls {
  bool OptionsEnabled = true;        // the split-wide, shotgun and special-formation controls
  bool PlatoonListsEnabled = true;   // the offensive and defensive formation lists
  bool DefenseFrameShown = false;    // the defence's call frame
  int32_t OffensePlatoonEntry = -1;  // entry of the offensive formation list to select; -1 none
  int32_t DefensePlatoonEntry = -1;
};

// Every point where the engine shows or asks something (penalty decisions, challenges, the coin
// toss, messages, redraws, narration, sounds, checkpoint saves, network sends) goes through this
// interface. The game window implements it with dialogs; QuietHooks shows nothing and takes the
// computer's decision, as quick play and automatic games do.
class GameHooks {
 public:
  virtual ~GameHooks() = default;

  // The game window's announcement box: shows the text and beeps.
  virtual void ShowGameMessage(const std::string& text) = 0;
  // On a hosting computer, sends an announcement to the peer as a chat line.
  virtual void SendGameAnnouncement(const std::string& text) = 0;
  // On a hosting computer, sends a fixed-length game message ("COINTOSSFORM", "SECONDHALF").
  virtual void SendNetMessage(const std::string& message) = 0;

  // The coin-toss window, shown to a human toss winner: receive, kick or defer. It may change the
  // sides, the opening kicker and receiver and the half choosers in the game.
  virtual void ShowCoinToss(Game& game) = 0;
  // The second-half window, shown to a human second-half chooser: kick or receive. It may change
  // OffenseSide and DefenseSide for the second-half kickoff.
  virtual void ShowSecondHalfChoice(Game& game) = 0;
  // The "Overtime?" question (title "OVERTIME"). `computerAnswer` is what quick play would decide.
  virtual bool AskOvertime(bool computerAnswer) = 0;
  // The ticker window showing one entry; returns when it is closed.
  virtual void ShowTicker(const TickerView& entry) = 0;

  // Redraws.
  virtual void SetClockLabel(const std::string& text) = 0;
  virtual void RedrawScoreboard() = 0;
  virtual void RedrawOffense() = 0;
  virtual void RedrawDefense() = 0;
  virtual void RepaintGameWindow() = 0;

  // Injuries and substitutions: hides the injury picture; adds `addition` to the end of the
  // injury picture's label; on a hosting computer, sends the side's lineups to the peer.
  virtual void HideInjuryPicture() = 0;
  virtual void ExtendInjuryLabel(const std::string& addition) = 0;
  virtual void SendLineup(int side) = 0;
  // Coverage before the snap: the caption naming the defensive backs who cover nobody.
  virtual void ShowFreeSafetyLabel(const std::string& caption) = 0;
  // Penalty announcement. Before the penalty window the game window hides whichever of its report
  // viewer, quick-substitution, preferences, pace and roster windows is open, and its play list;
  // afterwards it shows the play list again.
  virtual void HideWindowsForPenalty() = 0;
  virtual void RestorePlayList() = 0;
  // The penalty window "REFEREE", shown modally: it answers by setting DecisionCode (see
  // RefereeAnswer). Leaving DecisionCode alone keeps the decision the foul procedure made.
  virtual void ShowPenaltyWindow(Game& game) = 0;

  // Game clock. On a hosting computer: the clock state goes to the peer before the
  // clock-management window, the scoreboard after every play.
  virtual void SendClockState(const Game& game) = 0;
  virtual void SendScoreboard(const Game& game) = 0;
  // The clock-management window "CLOCKMANAGEMENT", shown modally late in a half: it answers by
  // setting ClockChoice. Its indicator is green when the hosting computer coaches the defence.
  virtual void ShowClockManagement(Game& game, bool hostDefends) = 0;
  // The end of a zoom: the message box "Zoom complete!", the game window's cover picture hidden,
  // the game preferences window "GAMESETUP" shown modally, then the game window shown.
  virtual void ShowZoomComplete() = 0;
  virtual void HideCoverPicture() = 0;
  virtual void ShowGameSetup() = 0;
  virtual void ShowGameWindow() = 0;

  // Around the snap: hides the game window's message picture before a play; on a hosting
  // computer, shows the hourglass and lets `milliseconds` pass with the window's events served (a
  // timer or a short local event loop, never a busy wait) while the flag of a play is enforced.
  virtual void HideMessagePicture() = 0;
  virtual void PauseWithHourglass(int milliseconds) = 0;
  // The game flow's checkpoint of the game in progress (not in quick play).
  virtual void SaveGameCheckpoint() = 0;

  // The scrimmage play: hides the game window's opening picture once the game is under way;
  // refreshes the field picture and the picture over it ("Picture1") after the players were drawn.
  virtual void HideOpeningPicture() = 0;
  virtual void RefreshFieldPicture() = 0;
  virtual void RefreshPicture1() = 0;
  // The replay-challenge window "FBReplayChallenge", shown modally when a challengeable ruling
  // involves a human coach: the human decides within the window's countdown, or the computer's
  // challenge or the booth's review is shown, and the window has the session's ChallengeRuling
  // overturn the ruling or charge the lost challenge. Returning without either leaves the ruling
  // as it stands.
  virtual void ShowReplayChallenge(Session& session) = 0;
  // On a hosting computer, after a counted play and again at the end of every scrimmage play:
  // completes the statistics update (the lineup part is in UpdateBuffer) and sends it ("UPDATE")
  // to the peer.
  virtual void SendStatUpdate(const Game& game) = 0;

  // Game end: on a hosting computer, tells the peer the game is over; the game-over window, shown
  // modally (not in a quick game); a step of the game end that failed (`step` names it, `detail`
  // the file or value), after which the game end stops.
  virtual void SendGameDone() = 0;
  virtual void ShowGameOver() = 0;
  virtual void ReportGameEndFailure(const std::string& step, const std::string& detail) = 0;

  // Between-play driver: the chat menu disabled outside a two-computer game, the turn light
  // shown or hidden, the call list (the key list) moved out of sight.
  virtual void DisableChatMenu() = 0;
  virtual void ShowTurnLight(bool visible) = 0;
  virtual void MoveCallListAway() = 0;
  // Before each call: the offence's pace caption in its colour (0xBBGGRR), the play clock, the
  // play options (emptied, refilled for an offensive call) and the call controls.
  virtual void ShowPaceLabel(const std::string& caption, uint32_t color) = 0;
  virtual void StartPlayClock() = 0;
  virtual void SetCallControls(const CallControls& controls) = 0;
  // An offensive call: the play-option list shown; the quarterback's photo (none: the picture is
  // emptied and hidden).
  virtual void ShowPlayOptionList() = 0;
  virtual void ShowQuarterbackPhoto(const std::optional<std::filesystem::path>& photo) = 0;
  // The call box of Game::PlayPhase with the lines of Game::CallList (for an offensive call also
  // the special formations, Game::SpecialFormation selected).
  virtual void OpenCallBox(const Game& game) = 0;
  // Game end: the game window hidden.
  virtual void HideGameWindow() = 0;
  // Two-computer game: the host sends the awaited call's box to the peer; both computers decide
  // whose turn it is; the joining computer sends its defensive or special-teams call to the host
  // under the current PlayPhase, which it then empties until the host answers.
  virtual void SendPlaybox() = 0;
  virtual void SetInternetTurn() = 0;
  virtual void SendDefenseCall(Game& game) = 0;
  virtual void SendSpecialTeamsCall(Game& game) = 0;
  // Call processing: whether the cover over the call boxes is up (a call made under it is
  // ignored); the three call frames hidden; the cover shown over the info panel with a caption.
  virtual bool CallCovered() = 0;
  virtual void HideCallFrames() = 0;
  virtual void ShowCallCover(const std::string& caption) = 0;
  // After a computer call made for a human side: the call list takes the keyboard focus.
  virtual void FocusCallList() = 0;

  // The narration show: on a hosting computer the play's lines go to the peer first; then the
  // window puts out the play as the core composed it (nothing in quick play beyond the cover).
  virtual void SendPlayByPlay(Session& session) = 0;
  virtual void ShowPlay(Session& session, const PlayShow& show) = 0;

  // Observers for checks and tools; they change nothing. The scrimmage play calls the first once
  // the ball is snapped (calls, formations and lineups as they stand for the play), the
  // between-play driver the second before every call it dispatches.
  virtual void OnScrimmageSnap(const Session& session) = 0;
  virtual void OnBetweenPlays(const Session& session) = 0;

  // Whether anything these hooks serve (a window, a network peer) can change the teams, the
  // lineups or the tables while the between-play driver runs. The snap memos trust what they found
  // earlier in a run only when nothing can.
  virtual bool LetsTeamsChange() const { return true; }
};

// Shows nothing, sends nothing, keeps the coin-toss and second-half defaults, answers the overtime
// question as quick play does and leaves every penalty with the computer's decision.
class QuietHooks : public GameHooks {
 public:
  void ShowGameMessage(const std::string&) override {}
  void SendGameAnnouncement(const std::string&) override {}
  void SendNetMessage(const std::string&) override {}
  void ShowCoinToss(Game&) override {}
  void ShowSecondHalfChoice(Game&) override {}
  bool AskOvertime(bool computerAnswer) override { return computerAnswer; }
  void ShowTicker(const TickerView&) override {}
  void SetClockLabel(const std::string&) override {}
  void RedrawScoreboard() override {}
  void RedrawOffense() override {}
  void RedrawDefense() override {}
  void RepaintGameWindow() override {}
  void HideInjuryPicture() override {}
  void ExtendInjuryLabel(const std::string&) override {}
  void SendLineup(int) override {}
  void ShowFreeSafetyLabel(const std::string&) override {}
  void HideWindowsForPenalty() override {}
  void RestorePlayList() override {}
  void ShowPenaltyWindow(Game&) override {}
  void SendClockState(const Game&) override {}
  void SendScoreboard(const Game&) override {}
  void ShowClockManagement(Game&, bool) override {}
  void ShowZoomComplete() override {}
  void HideCoverPicture() override {}
  void ShowGameSetup() override {}
  void ShowGameWindow() override {}
  void HideMessagePicture() override {}
  void PauseWithHourglass(int) override {}
  void SaveGameCheckpoint() override {}
  void HideOpeningPicture() override {}
  void RefreshFieldPicture() override {}
  void RefreshPicture1() override {}
  void ShowReplayChallenge(Session&) override {}
  void SendStatUpdate(const Game&) override {}
  void SendGameDone() override {}
  void ShowGameOver() override {}
  void ReportGameEndFailure(const std::string&, const std::string&) override {}
  void DisableChatMenu() override {}
  void ShowTurnLight(bool) override {}
  void MoveCallListAway() override {}
  void ShowPaceLabel(const std::string&, uint32_t) override {}
  void StartPlayClock() override {}
  void SetCallControls(const CallControls&) override {}
  void ShowPlayOptionList() override {}
  void ShowQuarterbackPhoto(const std::optional<std::filesystem::path>&) override {}
  void OpenCallBox(const Game&) override {}
  void HideGameWindow() override {}
  void SendPlaybox() override {}
  void SetInternetTurn() override {}
  void SendDefenseCall(Game&) override {}
  void SendSpecialTeamsCall(Game&) override {}
  bool CallCovered() override { return false; }
  void HideCallFrames() override {}
  void ShowCallCover(const std::string&) override {}
  void FocusCallList() override {}
  void SendPlayByPlay(Session&) override {}
  void ShowPlay(Session&, const PlayShow&) override {}
  void OnScrimmageSnap(const Session&) override {}
  void OnBetweenPlays(const Session&) override {}
  // Hooks built on these that show a window or serve a peer say so again.
  bool LetsTeamsChange() const override { return false; }
};

}  // namespace huddle
