#pragma once

// The replay-challenge window (FBReplayChallenge, "Challenge The Ruling On The Field?"): the
// question to the challenging side with the chance of an overturn, a ten-second countdown for a
// human, the computer's challenge or the booth's review decided after a pause, and the result.

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace huddle {

struct Session;
class TurnLight;
class Waiter;

class FBReplayChallenge : public QDialog {
  Q_OBJECT

 public:
  FBReplayChallenge(Session& session, Waiter& waiter, QWidget* parent = nullptr);

  void SetWaiter(Waiter& waiter) { waiter_ = &waiter; }
  void Activate();
  void Challenge();
  void Cancel();
  // One beat of the countdown (the timer's, every 1000 ms).
  void Tick();
  // A result the other computer drew, shown for a while (a timer) before the window hides; or
  // the other computer's hiding.
  void ShowPeerResult(const std::string& label);
  void HideForPeer() { done(QDialog::Rejected); }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  // Decides without a human: after a pause, one draw.
  void DecideItself();
  // The review's result in bold red for a while; then the window hides.
  void ShowResult();
  void EnableButtons(bool enabled);
  void StopCountdown();

  Session& session_;
  Waiter* waiter_;
  QLabel* label_ = nullptr;
  QLabel* chance_ = nullptr;
  QLabel* countdown_ = nullptr;
  QPushButton* challenge_ = nullptr;
  QPushButton* cancel_ = nullptr;
  TurnLight* light_ = nullptr;
  QTimer* timer_ = nullptr;
  bool mayDecide_ = false;
};

// The challenge window as the engine asks through the game window.
void AskReplayChallenge(Session& session, Waiter& waiter, QWidget* owner);

}  // namespace huddle
