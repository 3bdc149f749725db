#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace huddle {

struct Session;
class NetGame;

// "Select a team for your internet opponent.": the host picks the side its opponent coaches; the
// whole game then goes to the opponent and the window closes.
class FBINTERNETCALL : public QDialog {
  Q_OBJECT

 public:
  FBINTERNETCALL(Session& session, NetGame& game, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Choose(int clientSide);

  Session& session_;
  NetGame& game_;
  QLabel* message_;
  QPushButton* visitor_;
  QPushButton* home_;
};

// Every game launcher, once both teams are loaded and before the game preferences: on a hosting
// computer, the opponent's team choice, modal. Nothing when this computer hosts no session (or
// the program's internet play is not found above `owner`).
void ChooseInternetOpponent(Session& session, QWidget* owner);

}  // namespace huddle
