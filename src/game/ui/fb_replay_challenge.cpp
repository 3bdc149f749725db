/*
 * Runs the modal window in which a ruling is challenged, from the question to the displayed
 * outcome. Showing the window calls Activate, which takes a ChallengeView from the game rules and
 * then arms the countdown, schedules DecideItself, or leaves the text standing. Challenge draws
 * the result and shows it, while Cancel closes with Rejected, and a countdown that runs out ends
 * in Cancel. In a network game the host sends the texts and results, and a client that challenges
 * only sends its choice and keeps the window open for ShowPeerResult.
 */
#include "game/ui/fb_replay_challenge.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "common/session.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/qt_text.h"
#include "common/ui/waiter.h"
#include "game/net_messages.h"
#include "game/question_seat.h"
#include "game/replay_challenge.h"
#include "game/ui/question_widgets.h"

namespace huddle {
namespace {

// The window is reused, so the plain black style has to be set again for a new question, or the
// bold red of the last result would remain.
void LabelStyle(QLabel* label, bool result) {
  QFont font = label->font();
  font.setBold(result);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, result ? QColor(255, 0, 0) : QColor(0, 0, 0));
  label->setPalette(palette);
}

}  // namespace

FBReplayChallenge::FBReplayChallenge(Session& session, Waiter& waiter, QWidget* parent)
    : QDialog(parent), session_(session), waiter_(&waiter) {
  setObjectName("FBReplayChallenge");
  setWindowTitle("Challenge The Ruling On The Field?");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  label_ = new QLabel(this);
  label_->setObjectName("ChallengeLabel");
  label_->setWordWrap(true);
  label_->setMinimumSize(360, 80);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  top->addWidget(label_, 1);
  auto* side = new QVBoxLayout;
  light_ = new TurnLight("ChallengeShape", this);
  countdown_ = new QLabel("10", this);
  countdown_->setObjectName("ReplayTimerLabel");
  countdown_->setAlignment(Qt::AlignCenter);
  countdown_->setFixedSize(40, 28);
  // Without this the label would not paint the black Window colour set below.
  countdown_->setAutoFillBackground(true);
  QPalette blackWhite = countdown_->palette();
  blackWhite.setColor(QPalette::Window, Qt::black);
  blackWhite.setColor(QPalette::WindowText, Qt::white);
  countdown_->setPalette(blackWhite);
  QFont big = countdown_->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 3);
  countdown_->setFont(big);
  side->addWidget(light_, 0, Qt::AlignHCenter);
  side->addWidget(countdown_, 0, Qt::AlignHCenter);
  side->addStretch();
  top->addLayout(side);
  layout->addLayout(top);
  auto* buttons = new QHBoxLayout;
  challenge_ = QuestionButton(this, "ChallengeCommand", "Challenge!");
  cancel_ = QuestionButton(this, "CancelCommand", "Cancel");
  chance_ = new QLabel(this);
  chance_->setObjectName("ChallengePctLabel");
  chance_->setToolTip("Overrule Percentage");
  chance_->setMinimumWidth(48);
  chance_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  buttons->addWidget(challenge_);
  buttons->addWidget(cancel_);
  buttons->addStretch();
  buttons->addWidget(chance_);
  layout->addLayout(buttons);
  timer_ = new QTimer(this);
  timer_->setObjectName("ReplayTimer");
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, &FBReplayChallenge::Tick);
  connect(challenge_, &QPushButton::clicked, this, &FBReplayChallenge::Challenge);
  connect(cancel_, &QPushButton::clicked, this, &FBReplayChallenge::Cancel);
}

void FBReplayChallenge::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window. Activating on those would restart the countdown and the host would send its text
  // again.
  if (!event->spontaneous()) Activate();
}

void FBReplayChallenge::EnableButtons(bool enabled) {
  challenge_->setEnabled(enabled);
  cancel_->setEnabled(enabled);
}

// The hidden label is also a stop sign: Tick returns at once when it finds the countdown hidden.
void FBReplayChallenge::StopCountdown() {
  countdown_->hide();
  timer_->stop();
}

void FBReplayChallenge::Activate() {
  Game& g = session_.game;
  // The label text is the counter itself, and Tick reads it back and lowers it.
  countdown_->setText(QString::number(kChallengeSeconds));
  if (QWidget* owner = parentWidget(); owner != nullptr) {
    if (auto* flag = owner->findChild<QLabel*>("FlagLabel")) flag->hide();
  }
  StopCountdown();
  const ChallengeView v = ActivateChallenge(session_);
  mayDecide_ = v.MayDecide;
  if (mayDecide_) {
    countdown_->show();
    timer_->start();
  }
  EnableButtons(v.ButtonsEnabled);
  LabelStyle(label_, false);
  light_->SetGreen(v.LightGreen);
  chance_->setText(QString::fromStdString(v.Chance));
  label_->setText(RecordText(g.ChallengeLabel));
  if (SeatOf(g) == NetSeat::kHost) session_.hooks->SendNetMessage(DisplayChallengeText(g));
  // The zero timer lets the show event return first, so the pause and the closing call to done()
  // happen inside the running exec() loop.
  if (v.DecidesItself) QTimer::singleShot(0, this, &FBReplayChallenge::DecideItself);
}

void FBReplayChallenge::DecideItself() {
  {
    BusyCursor busy;
    waiter_->Pause(kChallengeDecisionPause);
  }
  DrawChallenge(session_);
  ShowResult();
}

// Counts down in the label text: from 10, the first tick shows 9 and the tenth shows 0 and goes on
// to Cancel. Ticks are ignored without a challenge kind, for a computer challenger, or once the
// countdown is hidden.
void FBReplayChallenge::Tick() {
  const Game& g = session_.game;
  // IsSide must come first, because the side is used as an array index right after it.
  const bool computerChallenger =
      IsSide(g.ChallengingSide) && g.SideController[static_cast<size_t>(g.ChallengingSide)] == "C";
  if (g.ChallengeKind.empty() || computerChallenger || countdown_->isHidden()) return;
  const int left = countdown_->text().toInt() - 1;
  countdown_->setText(QString::number(std::max(left, 0)));
  if (left > 0) return;
  timer_->stop();
  waiter_->Pause(kChallengeTimeUpPause);
  if (SeatOf(g) == NetSeat::kHost) session_.hooks->SendNetMessage(BareMessage("REPLAY-NO-CHALLENGE"));
  Cancel();
}

// A client does not draw: it sends its choice and returns with the window still open. The disabled
// buttons block a second click, and through reject() also Escape and the close box.
void FBReplayChallenge::Challenge() {
  EnableButtons(false);
  StopCountdown();
  if (SeatOf(session_.game) == NetSeat::kClient) {
    BusyCursor busy;
    session_.hooks->SendNetMessage(BareMessage("CHALLENGE-YES"));
    return;
  }
  DrawChallenge(session_);
  ShowResult();
}

void FBReplayChallenge::Cancel() {
  StopCountdown();
  const NetSeat seat = SeatOf(session_.game);
  if (seat == NetSeat::kClient) {
    BusyCursor busy;
    session_.hooks->SendNetMessage(BareMessage("CHALLENGE-CANCEL"));
  }
  if (seat == NetSeat::kHost) session_.hooks->SendNetMessage(BareMessage("REPLAY-NO-CHALLENGE"));
  EnableButtons(false);
  done(QDialog::Rejected);
}

void FBReplayChallenge::ShowResult() {
  Game& g = session_.game;
  // Two computer coaches see nothing of a review.
  if (g.SideController[1] == "C" && g.SideController[2] == "C") {
    // Leaves before the pause and before anything is sent to the other computer.
    done(QDialog::Accepted);
    return;
  }
  label_->setText(RecordText(g.ChallengeLabel));
  LabelStyle(label_, true);
  EnableButtons(false);
  // Paints at once, since the wait below starts before a queued repaint need be delivered.
  label_->repaint();
  if (SeatOf(g) == NetSeat::kHost) {
    session_.hooks->SendStatUpdate(g);
    session_.hooks->SendNetMessage(ChallengeResultsText(g));
  }
  {
    BusyCursor busy;
    waiter_->Pause(kChallengeDecisionPause);
  }
  done(QDialog::Accepted);
}

void FBReplayChallenge::ShowPeerResult(const std::string& label) {
  label_->setText(RecordText(label));
  LabelStyle(label_, true);
  EnableButtons(false);
  StopCountdown();
  label_->repaint();
  // A timer, not a wait: the messages that follow are taken while the result is up.
  QTimer::singleShot(static_cast<int>(kChallengeDecisionPause * 1000), this, [this] {
    // HideForPeer may have closed the window before the timer fires, and then there is nothing
    // left to finish.
    if (isVisible()) done(QDialog::Accepted);
  });
}

// Escape and the close box land here. The Cancel button's enabled state decides: once a choice is
// made and the buttons are off, the window cannot be dismissed by hand.
void FBReplayChallenge::reject() {
  if (cancel_->isEnabled()) Cancel();
}

void FBReplayChallenge::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps Qt from closing the window itself, so it goes only through Cancel and
  // done().
  event->ignore();
  reject();
}

void AskReplayChallenge(Session& session, Waiter& waiter, QWidget* owner) {
  // One window per owner is kept and found again by its object name, so that name must match the
  // one set in the constructor.
  auto* window = owner->findChild<FBReplayChallenge*>("FBReplayChallenge", Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new FBReplayChallenge(session, waiter, owner);
  // A window found again still points at the waiter of an earlier call.
  window->SetWaiter(waiter);
  window->exec();
}

}  // namespace huddle
