#pragma once

// The game window's call area: the frame switch that opens the box for the call the game waits
// for (`SetFbPlayCallingBox`), the special-teams frame with its six buttons, the defence frame,
// the field-goal box of the offence and the poor-call window. The offence frame is built by its
// own owner through GAMEFORM::offenseBox(); the call area only shows it.
//
// Every commit asks the turn seam (game/call_turn.h) first; the area keeps LocalCallTurn until a
// two-computer game puts its own in.

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/call_box.h"
#include "game/defense_box.h"
#include "model/game_hooks.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace huddle {

class CallTurn;
class DefenseFrame;
class GAMEFORM;

class CallArea : public QObject {
  Q_OBJECT

 public:
  explicit CallArea(GAMEFORM& form);
  ~CallArea() override;

  DefenseBox& defenseBox() { return defenseBox_; }
  CallTurn& turn() { return *turn_; }
  void SetTurn(std::unique_ptr<CallTurn> turn);
  // A line chosen in the field-goal box becomes the offence's call: `call` is the row's PlayCall.
  // The offence commit's owner puts its commit here; until then the kick goes straight to the
  // defence's return call after the poor-call rule.
  std::function<void(const std::string& call)> FieldGoalCommit;
  // The call controls the driver set before the call box opened.
  const CallControls& controls() const { return controls_; }

  // Opens the box of the game's PlayPhase; only one frame shows at a time.
  void SetFbPlayCallingBox();
  // Commits CallOption (special teams) or the call in the variables through the engine.
  bool FbPlayCallingBoxCommand();
  // Click of special-teams button `index` (1..6).
  void SpecialCommand(int index);
  // The offence's "&CPU".
  void OffenseComputerCommand();
  // The offence box's "Punt": the punt choices through the offence box's owner.
  void PuntCommand();
  // The field-goal button `button` of the offence box: the field-goal box beside it.
  void FgCommand(QWidget* button);
  // "X" on the pop-up play box.
  void XPlayBoxCommand();
  // The pop-up play box hidden (also known as HidePlayListPopup), its labels back in their
  // colours; the field-goal box likewise.
  void HidePlayerCard();

  // The hooks' share.
  void HideCallFrames();
  void ShowCallCover(const std::string& caption);
  void FocusCallList();
  void SetCallControls(const CallControls& controls);

  // True while the pointer is the hourglass (a play is being processed).
  static bool Hourglass();

 private:
  void BuildSpecialTeamsFrame();
  void ShowSpecialTeams();
  void ShowDefense();
  void BuildFieldGoalBox(QWidget* button);
  void CommitFieldGoalRow(int row);
  DefenseDesk Desk();

  GAMEFORM& form_;
  Session& session_;
  DefenseBox defenseBox_;
  std::unique_ptr<CallTurn> turn_;
  CallControls controls_;
  DefenseFrame* defense_ = nullptr;
  QFrame* specialShape_ = nullptr;
  QLabel* specialLabel_ = nullptr;
  QFrame* accentShape_ = nullptr;
  std::array<QPushButton*, 7> specialButtons_{};
  QLabel* fieldGoalImage_ = nullptr;
  QLabel* puntImage_ = nullptr;
  QLabel* audibleText_ = nullptr;
  QFrame* fieldGoalBox_ = nullptr;
  QLabel* fieldGoalLabel_ = nullptr;
  QLabel* fieldGoalBottom_ = nullptr;
  QListWidget* fieldGoalList_ = nullptr;
};

// Builds the call area on the game window and points the window's hooks at it.
void FillCallArea(GAMEFORM& form);
// The game window's call area.
CallArea* CallAreaOf(const GAMEFORM& form);

}  // namespace huddle
