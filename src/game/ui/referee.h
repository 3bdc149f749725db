#pragma once

// The penalty window (REFEREE, "Penalty!"): the referee's signal, the situation, the foul and its
// enforcement; the entitled side accepts or declines into DecisionCode. Made once and shown
// modally for every flag; its position is kept in the settings.

#include <QDialog>
#include <map>
#include <string>

#include "engine/penalty_state.h"

class QLabel;
class QPushButton;

namespace huddle {

struct Session;
class TurnLight;
class Waiter;

// The referee's signal pictures, drawn: a figure showing the signal with its name beneath.
QPixmap RefereeSignalPicture(const std::string& signal);

class REFEREE : public QDialog {
  Q_OBJECT

 public:
  REFEREE(Session& session, Waiter& waiter, QWidget* parent = nullptr);

  void SetWaiter(Waiter& waiter) { waiter_ = &waiter; }
  void Activate();
  void Accept() { Answer(RefereeButton::kAccept); }
  void Decline() { Answer(RefereeButton::kDecline); }
  // The peer's answer in a two-computer game: DecisionCode as the forced choice makes it, then the
  // routine of the button; the receive loop hides the window afterwards.
  void IntAccept();
  void IntDecline();
  void HideForPeer() { done(QDialog::Accepted); }
  // The signal shown now (empty before the first known foul).
  const std::string& signal() const { return signal_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override {}

 private:
  void Reveal();
  void Answer(RefereeButton button);
  void SavePosition();
  bool ClientWithoutChoice() const;

  Session& session_;
  Waiter* waiter_;
  QLabel* situation_ = nullptr;
  QLabel* penalty_ = nullptr;
  QLabel* yards_ = nullptr;
  QLabel* remark_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* pressAnyKey_ = nullptr;
  QPushButton* accept_ = nullptr;
  QPushButton* decline_ = nullptr;
  TurnLight* light_ = nullptr;
  std::string signal_;
  bool answersItself_ = false;
};

// The penalty window as the engine's foul procedures ask through the game window.
void AskPenalty(Session& session, Waiter& waiter, QWidget* owner);

}  // namespace huddle
