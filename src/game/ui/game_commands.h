#pragma once

// The game window's own commands and small controls: the menus "Reports", "Options" and
// "Internet", the play clock (Timer1, PlayClockLabel, "Pause Clock") and the two "Timeout"
// buttons, the offence's pace caption, the message panel, the info panel's views on the call
// cover, the inset lineups over the field, the lineup tab's choice and the query on closing the
// window. Made once per window by FillGameCommands; the game window's hooks hand their share to
// it. The rules are in game/play_clock.h, game/game_window_commands.h, game/game_window_reports.h
// and display/info_panel.h.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <string>

#include "engine/ticker.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QTimer;

namespace huddle {

class GAMEFORM;
struct Session;

// What other parts of the window do for these commands; each owner sets its own. Left empty, the
// default in brackets applies.
struct GameCommandSeams {
  // The defence box's call committed as it stands when its clock runs out (CallOption 1 and the
  // call processing).
  std::function<void()> CommitDefenseCall;
  // Closes the offence's pop-up play box before its "Timeout" (nothing).
  std::function<void()> ClosePlayBox;
  // The joining computer tells the host of its timeout (nothing).
  std::function<void()> SendTimeout;
  // The pace window, shown modally by GamePaceCommand, and hidden when the defence's clock runs out
  // (nothing: GamePaceCommand does nothing).
  std::function<void()> ShowPaceWindow;
  std::function<void()> HidePaceWindow;
  // The match-up window shown modally with the clock's text (empty while off), and the clock
  // mirrored into it each second while it is open (the match-up window, FBMATCH).
  std::function<void(const QString& clock)> OpenMatchups;
  std::function<void(const QString& clock, int secondsLeft)> MatchupClock;
};

class GameCommands : public QObject {
  Q_OBJECT

 public:
  explicit GameCommands(GAMEFORM& form);

  GameCommandSeams seams;

  // Public commands (menus and the key list).
  void BoxScoreView();
  void PbpView();
  void MatchCommand();
  void SetupCommand();
  void ScreenResetCommand();
  void GamePaceCommand();

  // Menu items by object name ("BoxScoreMenu", "ScoutMenu1", "PlayClockOff", "ChatDuringGame", ...).
  QAction* item(const std::string& name) const;

  // The play clock.
  void StartPlayClock();
  // One tick of Timer1 (tests call it directly).
  void TickPlayClock();
  void PauseClock();
  QTimer* timer() const { return timer_; }
  QLabel* playClockLabel() const { return clockLabel_; }
  // Either "Timeout" button (1 offence, 2 defence).
  void TimeoutClicked(int button);

  // The offence's pace caption.
  void ShowPaceLabel(const std::string& caption, uint32_t color);
  void PaceLabelClicked();
  QLabel* paceLabel() const { return paceLabel_; }

  // The message panel: the text, shown with a beep until "Hide".
  void ShowGameMessage(const std::string& text);
  void HideMessagePicture();
  QFrame* messagePanel() const { return messagePanel_; }

  // The ticker window with one entry.
  void ShowTicker(const TickerView& entry);

  // The info panel printed on the call cover by InfoPanelMode; the cover raised with a caption.
  void DisplayInfoPanel();
  void ShowCallCover(const std::string& caption);

  // The inset lineups over the horizontal field.
  void DisplayInsetLineups();
  // Both grids hidden: the option is off.
  void HideInsetLineups();
  QTableWidget* insetGrid(int index) const { return index == 1 ? inset1_ : inset2_; }

  // The chat item outside a two-computer game.
  void DisableChatMenu();

  // Each activation: the team captions of the menus, the items that follow the game.
  void Activate();
  // Places the clock, pace caption, message panel and timeout buttons on the window as laid out.
  // Puts the offence's pace and time-out into its call box's column of commands once the box
  // is built; false while it is not.
  bool DockOffenseCommands();
  void Place();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption, std::function<void()> run);
  void BuildControls();
  bool Guarded();
  // The key list takes the focus (the call-list owner's hook).
  void FocusKeyList();
  void ShowReport(const std::string& kind, bool boxScore);
  void InjuryReportCommand();
  void UsageCommand(int side);
  void ScoutCommand(int side);
  void VerifyTeamDataCommand();
  void NetCommand(const char* which);
  void SetInfoPanelMode(int mode);
  void LineupTabClicked(int index);
  void TickOnce();
  void HideWindowsForExpiry();
  // The query on closing: true lets the window close.
  bool QueryClose();

  GAMEFORM& form_;
  QObject* window_ = nullptr;  // the form, compared with while it is being destroyed
  Session& session_;
  std::map<std::string, QAction*> items_;
  QTimer* timer_ = nullptr;
  QLabel* clockLabel_ = nullptr;
  // Held by the scoreboard, clear of the call boxes, when the window has one.
  bool clockDocked_ = false;
  QLabel* paceLabel_ = nullptr;
  QPushButton* offenseTimeout_ = nullptr;
  QPushButton* defenseTimeout_ = nullptr;
  QFrame* messagePanel_ = nullptr;
  QLabel* messageLabel_ = nullptr;
  QTableWidget* inset1_ = nullptr;
  QTableWidget* inset2_ = nullptr;
  bool matchupsOpen_ = false;  // the match-up window opened by MatchCommand is showing
  // A tick whose forced call is still being played (the narration lets the timer fire) does not
  // count again.
  bool ticking_ = false;
};

// Builds the commands and controls in the game window.
void FillGameCommands(GAMEFORM& form);

// The game window's commands object.
GameCommands* GameCommandsOf(const GAMEFORM& form);

}  // namespace huddle
