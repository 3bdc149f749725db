#pragma once

#include <QFrame>
#include <array>

#include "display/opening_screen.h"

class QLabel;
class QPushButton;

namespace huddle {

// The pregame opening screen: the heading, each side's logo and its column of lines (visitor on the
// left, home on the right), and the "Hide" button that puts it away.
class OpeningScreenPanel : public QFrame {
  Q_OBJECT

 public:
  explicit OpeningScreenPanel(QWidget* parent = nullptr);

  // Fills the screen; a side without a logo shows the placeholder.
  void Apply(const OpeningScreen& screen);
  // TodaysLabel(n): 0..99 the visitor's lines, 100..199 the home team's (nullptr when not shown).
  QLabel* TodaysLabel(int n) const;
  QPushButton* hideButton() const { return hide_; }

 private:
  std::array<QLabel*, 3> images_{};
  std::array<QWidget*, 3> columns_{};
  QPushButton* hide_ = nullptr;
};

}  // namespace huddle
