#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "teams/player_usage.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;

namespace huddle {

struct Session;

// The player usage window: one player at a time of the roster window's list, whether he is active,
// his usage targets, current injury and contract status. Every change goes into the team slot's
// records at once; Ok only hides the window.
class UsageForm : public QDialog {
  Q_OBJECT

 public:
  // `rows` gives the roster indexes of the roster window's grid rows in display order.
  UsageForm(Session& session, int slot, std::function<std::vector<int>()> rows, QWidget* parent = nullptr);

  // The steps of each activation: caption, list rebuilt, its first line shown.
  void Activate();
  // Shows the chosen player in the frame.
  void DisplayPlayer();

  int shownPlayer() const { return player_; }
  QListWidget* playerList() const { return list_; }
  QLineEdit* box(UsageBox which) const { return boxes_[static_cast<size_t>(which)]; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ChooseLine(int row);

  Session& session_;
  int slot_;
  std::function<std::vector<int>()> rows_;
  std::vector<int> shownRows_;
  int player_ = 0;
  // The window is at the front and its activation steps have run for this time there.
  bool atFront_ = false;
  QListWidget* list_ = nullptr;
  QGroupBox* frame_ = nullptr;
  QCheckBox* active_ = nullptr;
  std::array<QLineEdit*, kUsageBoxes> boxes_{};
};

}  // namespace huddle
