#pragma once

#include <QDialog>

class QListWidget;

namespace huddle {

struct Session;

// Chooses the season of a player's real-life line: a double click on a year sets his base year
// and closes the window; "Cancel" closes it without a change.
class FBPLAYERBASEYEAR : public QDialog {
  Q_OBJECT

 public:
  FBPLAYERBASEYEAR(Session& session, int slot, int selectedPlayer, QWidget* parent = nullptr);

  QListWidget* YearList() const { return years_; }

 private:
  Session& session_;
  int slot_;
  int player_;
  QListWidget* years_ = nullptr;
};

}  // namespace huddle
