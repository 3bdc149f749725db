/*
 * Asks the coach two kinds of question in modal windows: how to handle the running clock, answered
 * as a short code in Game::ClockChoice, and what pace and clock display each side wants. Showing a
 * window runs its activation, which copies a view computed from the game into the widgets. The
 * choice handlers then write the game and end in ExitClock, which sends the message for the other
 * computer and closes the window. In a two-computer game the marker's colour gates that exit, so
 * it must be set before the window is shown.
 */
#include "game/ui/clock_management.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/session.h"
#include "common/ui/qt_text.h"
#include "game/clock_choices.h"
#include "game/net_messages.h"
#include "game/question_seat.h"
#include "game/ui/question_widgets.h"

namespace huddle {
namespace {

// An empty text means there is nothing to tell the other computer, so callers can hand over a
// result's message without testing it.
void Send(Session& session, const std::string& message) {
  if (!message.empty()) session.hooks->SendNetMessage(message);
}

}  // namespace

CLOCKMANAGEMENT::CLOCKMANAGEMENT(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("CLOCKMANAGEMENT");
  setWindowTitle("Clock Management");
  // A title bar without a close button: the window is left through its own buttons and keys.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  auto* situation = new QHBoxLayout;
  down_ = NamedLabel(this, "DownLabel");
  quarter_ = NamedLabel(this, "QuarterLabel");
  clock_ = NamedLabel(this, "ClockLabel");
  QFont big = clock_->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 3);
  for (QLabel* label : {down_, quarter_, clock_}) {
    label->setFont(big);
    situation->addWidget(label);
    situation->addStretch();
  }
  marker_ = new TurnLight("Shape1", this);
  situation->addWidget(marker_);
  layout->addLayout(situation);

  auto* buttons = new QGridLayout;
  // The array is indexed by side, 1 or 2, so element 0 stays null and must not be touched.
  timeout_[1] = QuestionButton(this, "Command1", "Timeout");
  timeout_[2] = QuestionButton(this, "Command2", "Timeout");
  hurryUp_ = QuestionButton(this, "HurryUpCommand", "&Hurry Up");
  spike_ = QuestionButton(this, "SpikeCommand", "&Spike Ball");
  slowDown_ = QuestionButton(this, "SlowDownCommand", "Slow &Down");
  cancel_ = QuestionButton(this, "CancelCommand", "&Cancel");
  buttons->addWidget(timeout_[1], 0, 0);
  buttons->addWidget(timeout_[2], 0, 1);
  buttons->addWidget(hurryUp_, 1, 0);
  buttons->addWidget(spike_, 1, 1);
  buttons->addWidget(slowDown_, 2, 0);
  buttons->addWidget(cancel_, 2, 1);
  layout->addLayout(buttons);

  auto* note =
      NamedLabel(this, "Label4",
                 "Calling timeout will leave the above time remaining on the clock. Hurry-up and spike-ball "
                 "will start the next play in 10-17 seconds. Slow-down will start the next play in 35-40 "
                 "seconds.");
  auto* paceNote =
      NamedLabel(this, "Label5",
                 "Note: You may also call 'slow down' by selecting 'slow' from the Pace Menu. Also, "
                 "'hurry-up' may be called by selecting 'very fast\" from the Pace Menu.");
  for (QLabel* label : {note, paceNote}) {
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  setMinimumWidth(460);

  connect(timeout_[1], &QPushButton::clicked, this, [this] { Timeout(1); });
  connect(timeout_[2], &QPushButton::clicked, this, [this] { Timeout(2); });
  connect(hurryUp_, &QPushButton::clicked, this, &CLOCKMANAGEMENT::HurryUp);
  connect(spike_, &QPushButton::clicked, this, &CLOCKMANAGEMENT::SpikeBall);
  connect(slowDown_, &QPushButton::clicked, this, &CLOCKMANAGEMENT::SlowDown);
  connect(cancel_, &QPushButton::clicked, this, &CLOCKMANAGEMENT::Cancel);
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. Skipping them keeps a restore from sending the client's message a second time.
void CLOCKMANAGEMENT::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

// Refuses a close request from the window system, so the question cannot end without an answer.
// Escape goes another way: reject() runs Cancel.
void CLOCKMANAGEMENT::closeEvent(QCloseEvent* event) {
  event->ignore();
}

// Plain letters answer without Alt. Other keys go on to QDialog, which turns Escape into reject()
// and so into Cancel.
void CLOCKMANAGEMENT::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_H:
      HurryUp();
      return;
    case Qt::Key_S:
      SpikeBall();
      return;
    case Qt::Key_D:
      SlowDown();
      return;
    case Qt::Key_C:
      Cancel();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void CLOCKMANAGEMENT::SetMarker(bool green) {
  marker_->SetGreen(green);
}

void CLOCKMANAGEMENT::Activate() {
  Game& g = session_.game;
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  const ClockWindowView v = ActivateClockWindow(g, session_.slots);
  marker_->setVisible(v.MarkerShown);
  down_->setText(QString::fromStdString(v.DownText));
  quarter_->setText(QString::fromStdString(v.QuarterText));
  clock_->setText(QString::fromStdString(v.ClockText));
  for (size_t side = 1; side <= 2; ++side) {
    timeout_[side]->setText(RecordText(v.TimeoutCaption[side]));
    timeout_[side]->setEnabled(v.TimeoutEnabled[side]);
  }
  // The three tempo choices share one flag because they belong to the offence, while each timeout
  // button has its side's own flag.
  for (QPushButton* button : {hurryUp_, spike_, slowDown_}) button->setEnabled(v.OffenceEnabled);
  cancel_->setEnabled(true);
  // Only a joining computer whose side has the ball reports that its window is up; a local game,
  // the host and a client on defence send nothing.
  if (SeatOf(g) == NetSeat::kClient && SeatSide(g) == g.OffenseSide)
    Send(session_, BareMessage("CLIENTclockup"));
}

// True while the other computer decides. In a local game the answer is false whatever colour the
// marker has.
bool CLOCKMANAGEMENT::NetworkRed() const {
  return SeatOf(session_.game) != NetSeat::kLocal && !marker_->green();
}

void CLOCKMANAGEMENT::HurryUp() {
  session_.game.ClockChoice = "3";
  ExitClock();
}

void CLOCKMANAGEMENT::SlowDown() {
  session_.game.ClockChoice = "5";
  ExitClock();
}

// A refused spike returns before ClockChoice is written and leaves the window open, so the coach
// can choose something else.
void CLOCKMANAGEMENT::SpikeBall() {
  if (SpikeRefused(session_.game)) {
    session_.messages->Show("It is 4th Down!", "4th Down!");
    return;
  }
  session_.game.ClockChoice = "4";
  ExitClock();
}

void CLOCKMANAGEMENT::Timeout(int side) {
  Game& g = session_.game;
  if (HostWaitsForClient(g)) {
    session_.messages->Show(kClientClockWait, kClientClockWait);
    return;
  }
  // The plain timeout is stored first and replaced only when running the clock down is both
  // offered and accepted. The order in the condition matters: the question is not asked when
  // OffersRunDown says no.
  g.ClockChoice = TimeoutChoice(side, false);
  g.HurryUp = "N";
  if (OffersRunDown(g, side) && session_.messages->AskYesNo(kRunDownQuestion, kRunDownQuestion)) {
    g.ClockChoice = TimeoutChoice(side, true);
  }
  ExitClock();
}

// With a red marker nothing is sent and the window stays up, so code that applies the peer's
// decision needs the marker green first. The huddle:: prefix is required because this member hides
// the free function of the same name, which supplies the message.
void CLOCKMANAGEMENT::ExitClock() {
  if (NetworkRed()) return;
  Send(session_, huddle::ExitClock(session_.game).Send);
  done(QDialog::Accepted);
}

// Turns the marker red before leaving, so in a network game a second Cancel stops at NetworkRed.
// That is also why the network path calls done() itself: ExitClock would now refuse. A local game
// is never red and can leave through ExitClock with "N".
void CLOCKMANAGEMENT::Cancel() {
  Game& g = session_.game;
  if (HostWaitsForClient(g)) {
    session_.messages->Show(kClientClockWait, kClientClockWait);
    return;
  }
  if (NetworkRed()) return;
  if (marker_->isVisible()) marker_->SetGreen(false);
  if (SeatOf(g) == NetSeat::kLocal) {
    g.ClockChoice = "N";
    ExitClock();
    return;
  }
  const ClockExit exit = CancelClock(g);
  Send(session_, exit.Send);
  // Without Close the window stays open, and ExitClock will not end it until the marker is green
  // again.
  if (exit.Close) done(QDialog::Rejected);
}

PACEFORM::PACEFORM(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("PACEFORM");
  setWindowTitle("Offensive Pace");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* frames = new QHBoxLayout;
  for (int side = 1; side <= 2; ++side) {
    const size_t s = static_cast<size_t>(side);
    frame_[s] = new QGroupBox(this);
    frame_[s]->setObjectName(QString("Frame%1").arg(side));
    auto* inner = new QVBoxLayout(frame_[s]);
    list_[s] = new QListWidget(frame_[s]);
    list_[s]->setObjectName(QString("PaceList%1").arg(side));
    // The row number is handed to ChoosePace as the entry and compared with OffensePace, so this
    // order is part of the data: 0 Normal, 1 Hurry Up, 2 Slow.
    list_[s]->addItems({"Normal", "Hurry Up", "Slow"});
    list_[s]->setFixedHeight(64);
    showClock_[s] = new QCheckBox("Show Clock", frame_[s]);
    showClock_[s]->setObjectName(QString("ShowClockCheck%1").arg(side));
    inner->addWidget(list_[s]);
    inner->addWidget(showClock_[s]);
    frames->addWidget(frame_[s]);
    // itemClicked comes from the user alone, so the setCurrentRow calls in Activate and ListClick
    // do not lead back here.
    connect(list_[s], &QListWidget::itemClicked, this,
            [this, side, s](QListWidgetItem* item) { ListClick(side, list_[s]->row(item)); });
  }
  layout->addLayout(frames);
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("OkCommand");
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, &PACEFORM::Ok);
}

void PACEFORM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) {
    Activate();
    // The frames' titles arrive with the activation, after the window took its size: it makes
    // room for them before it is drawn, so the lists do not slide under the clock boxes.
    layout()->activate();
  }
}

void PACEFORM::Activate() {
  const PaceView v = ActivatePace(session_.game, session_.slots);
  for (size_t side = 1; side <= 2; ++side) {
    frame_[side]->setTitle(RecordText(v.FrameCaption[side]));
    frame_[side]->setEnabled(v.FrameEnabled[side]);
    list_[side]->setCurrentRow(v.PaceEntry[side]);
    showClock_[side]->setChecked(v.ShowClock[side]);
    showClock_[side]->setEnabled(v.FrameEnabled[side]);
  }
}

// The row is set again from the game after ChoosePace. If the side's pace is 2 and a click on row
// 0 is refused, the list returns to Slow; a stored pace outside 0 to 2 shows as row 0.
void PACEFORM::ListClick(int side, int entry) {
  Game& g = session_.game;
  const size_t s = static_cast<size_t>(side);
  ChoosePace(g, side, entry);
  // A refused click leaves the list showing the side's pace.
  list_[s]->setCurrentRow(g.OffensePace[s] >= 0 && g.OffensePace[s] <= 2 ? g.OffensePace[s] : 0);
}

// Paces were stored as they were clicked, so only the check marks remain to be written. A disabled
// side keeps the mark Activate gave it. Escape and the close button also end here through
// reject(), so leaving the window keeps the changes.
void PACEFORM::Ok() {
  for (size_t side = 1; side <= 2; ++side)
    session_.game.ShowClockChoice[side] = showClock_[side]->isChecked() ? "Y" : "N";
  done(QDialog::Accepted);
}

// The window keeps the session of the first call by reference, so that session must outlive it.
// exec() blocks until done() is called, and the caller then finds the answer in the game.
void AskClockManagement(Session& session, QWidget* owner, bool markerGreen) {
  auto* window = owner->findChild<CLOCKMANAGEMENT*>("CLOCKMANAGEMENT", Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new CLOCKMANAGEMENT(session, owner);
  window->SetMarker(markerGreen);
  window->exec();
}

void OpenPaceForm(Session& session, QWidget* owner) {
  auto* window = owner->findChild<PACEFORM*>("PACEFORM", Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new PACEFORM(session, owner);
  window->exec();
  session.game.PaceWindowOpen = 0;
}

}  // namespace huddle
