#pragma once

// The coin-toss window (COINTOSS) and the second-half window (SECONDHALF): a human coach's
// kickoff choices. Both are made once, shown modally, and hidden by a choice; each showing runs
// the activation again. Messages to the other computer go through the session's GameHooks.

#include <QDialog>

#include "game/toss_choices.h"

class QLabel;
class QPushButton;

namespace huddle {

struct Session;
class TurnLight;

class COINTOSS : public QDialog {
  Q_OBJECT

 public:
  explicit COINTOSS(Session& session, QWidget* parent = nullptr);

  void Activate();
  void Receive() { Press(TossButton::kReceive); }
  void Kick() { Press(TossButton::kKick); }
  void Defer() { Press(TossButton::kDefer); }
  // The host applied the joining computer's choice ("COINFORMHIDE").
  void HideForPeer() { done(QDialog::Accepted); }
  // The other computer deferred: this one makes the first-half choice under `title` (its text in
  // `fore` on `back`, 0xBBGGRR).
  void PeerDeferred(const std::string& title, int32_t fore, int32_t back);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override {}

 private:
  void Press(TossButton button);
  void ShowTitle(const TossView& view);

  Session& session_;
  QLabel* title_ = nullptr;
  QLabel* status_ = nullptr;
  TurnLight* marker_ = nullptr;
  QPushButton* receive_ = nullptr;
  QPushButton* kick_ = nullptr;
  QPushButton* defer_ = nullptr;
};

class SECONDHALF : public QDialog {
  Q_OBJECT

 public:
  explicit SECONDHALF(Session& session, QWidget* parent = nullptr);

  void Activate();
  void Receive() { Press(TossButton::kReceive); }
  void Kickoff() { Press(TossButton::kKick); }
  void HideForPeer() { done(QDialog::Accepted); }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override { Receive(); }

 private:
  void Press(TossButton button);

  Session& session_;
  QLabel* title_ = nullptr;
  QLabel* logo_ = nullptr;
  TurnLight* marker_ = nullptr;
  QPushButton* receive_ = nullptr;
  QPushButton* kickoff_ = nullptr;
};

// The windows as the engine asks through the game window: made once as children of `owner`,
// shown modally until a choice hides them.
void AskCoinToss(Session& session, QWidget* owner);
void AskSecondHalfChoice(Session& session, QWidget* owner);
// The toss at the end of the game preferences: drawn and announced; a human winner chooses in
// the coin-toss window even before the game window has taken the engine's hooks.
void TossAndAsk(Session& session, QWidget* owner);
// Whether a game about to start had its toss won by a computer coach against a human before the
// game window could say so: the window then shows the announcement (Game::MessageText).
bool TossAnnouncementDue(const Session& session);

}  // namespace huddle
