#pragma once

#include <QDialog>
#include <array>

#include "teamreports/analysis_board.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QShowEvent;

namespace huddle {

struct Session;

// The play analysis board ("Huddle Play Analysis"): an offence frame (team, platoon, ball
// carrier, situation, weather and options, the run and pass estimates) above a defence frame
// (team, platoon, call, coverage, line, style, blitzers, key, doubles and the coverage match-ups).
// The board's state lives in its `AnalysisBoard`; every change of a control runs that control's
// handler there and the window then shows the state again with its signals blocked, so only the
// user's own changes raise handlers. Made once and hidden by "E&xit": every showing is an
// activation.
class FBGAMEBOARD : public QDialog {
  Q_OBJECT

 public:
  explicit FBGAMEBOARD(Session& session, QWidget* parent = nullptr);

  AnalysisBoard& Board() { return board_; }
  // Shows the board's state in the controls.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  QComboBox* Combo(const char* name);
  QListWidget* List(const char* name);
  QCheckBox* Check(const char* name, const char* caption);
  // Runs a handler and shows the result.
  template <class F>
  void Run(F handler);

  Session& session_;
  AnalysisBoard board_;

  QComboBox* teamListOffense_;
  QComboBox* oplatList_;
  QListWidget* oPlist_;
  QListWidget* runList_;
  QListWidget* passList_;
  QComboBox* gameTempList_;
  QComboBox* precipList_;
  QComboBox* windList_;
  QComboBox* yardsToGoalList_;
  QComboBox* downList_;
  QComboBox* toGoList_;
  QCheckBox* motionCheck_;
  QCheckBox* playActionCheck_;
  QCheckBox* rolloutCheck_;
  QCheckBox* shotgunCheck_;
  QCheckBox* counterCheck_;
  QCheckBox* headOBCheck_;
  QCheckBox* noDumpOffCheck_;
  QCheckBox* homeTeamCheck_;
  std::array<QCheckBox*, kBoardWideBoxes + 1> rbWideCheck_{};
  std::array<QCheckBox*, kBoardWideBoxes + 1> teWideCheck_{};
  QPushButton* strongCommand_;
  QComboBox* specialFormationsList_;

  QComboBox* teamListDefense_;
  QListWidget* dplatList_;
  QListWidget* defenseList_;
  QListWidget* coverageList_;
  QListWidget* passspreadList_;
  QCheckBox* swapCBCheck_;
  QListWidget* defLineList_;
  QListWidget* styleList_;
  std::array<QCheckBox*, kBoardBlitzBoxes + 1> blitzCheck_{};
  QListWidget* coverList_;
  QListWidget* keyList_;
  QListWidget* doubleList_;
};

}  // namespace huddle
