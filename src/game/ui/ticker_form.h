#pragma once

#include <QDialog>

#include "engine/ticker.h"

class QLabel;

namespace huddle {

// "Ten Minute Ticker": the latest score of another game of the league week (white on black), one
// entry at a time; "&Ok" hides it and the ticker loader goes on with the next entry.
class TICKERFORM : public QDialog {
  Q_OBJECT

 public:
  explicit TICKERFORM(QWidget* parent = nullptr);

  // Puts the entry on the three labels.
  void SetEntry(const TickerView& entry);

 private:
  QLabel* score_ = nullptr;
  QLabel* time_ = nullptr;
  QLabel* lastScore_ = nullptr;
};

// Shows one entry modally over `owner`, in the window kept as its child between entries.
void ShowTickerEntry(QWidget* owner, const TickerView& entry);

}  // namespace huddle
