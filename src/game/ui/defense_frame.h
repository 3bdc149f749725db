#pragma once

// The defence call box on the game window's `DefenseFrame`: the widgets of a DefenseBox
// (game/defense_box.h). A click goes to the box's handler, then the widgets show the box again;
// the widgets never hold a value of their own.

#include <QWidget>
#include <functional>

#include "game/defense_box.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace huddle {

class DefenseFrame : public QWidget {
  Q_OBJECT

 public:
  // `desk` makes the context of a handler that may commit (the turn seam, the engine, the
  // hourglass); `computer` is the "&CPU" button's action.
  DefenseFrame(DefenseBox& box, std::function<DefenseDesk()> desk, std::function<void()> computer,
               QWidget* parent = nullptr);

  // Shows the box's values.
  void Sync();
  // The formation list's click, when the window's between-play part takes it (else the box's own).
  std::function<void(int entry)> platoonChosen;

 private:
  template <class Handler>
  void Run(Handler handler);

  DefenseBox& box_;
  std::function<DefenseDesk()> desk_;
  bool syncing_ = false;
  QLabel* title_ = nullptr;
  QWidget* titleShape_ = nullptr;
  QListWidget* defenseList_ = nullptr;
  QComboBox* platoonList_ = nullptr;
  QListWidget* coverageList_ = nullptr;
  QListWidget* passSpreadList_ = nullptr;
  QPushButton* swap_ = nullptr;
  QLabel* freeSafety_ = nullptr;  // FreeSafetyLabel, filled by the game window's hooks
  QListWidget* defLineList_ = nullptr;
  QListWidget* styleList_ = nullptr;
  QListWidget* qbSpyList_ = nullptr;
  QListWidget* keyList_ = nullptr;
  QComboBox* keyedOffenseList_ = nullptr;
  QLabel* doubledLabel_ = nullptr;
  QListWidget* doubledList_ = nullptr;
  QComboBox* doubledPassList_ = nullptr;
  QLabel* sackLabel_ = nullptr;
  QListWidget* blitzList_ = nullptr;
  QCheckBox* sticky_ = nullptr;
  QCheckBox* clock_ = nullptr;
  QPushButton* cpu_ = nullptr;
};

}  // namespace huddle
