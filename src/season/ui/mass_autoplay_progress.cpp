/*
 * Drives a calibration run from a timer so that the window can repaint and take clicks between
 * games. Begin starts the run and the timer; each Step advances once, redraws the progress and
 * closes the dialog when the result is no longer Working. While the timer runs, cancelling only
 * asks the run to stop, and a later Step does the closing. The session and the run are held by
 * reference and must outlive the window.
 */
#include "season/ui/mass_autoplay_progress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "common/session.h"

namespace huddle {

MassAutoplayProgress::MassAutoplayProgress(Session& session, SeasonCalibration& run, ScheduledGamePlayer play,
                                           QWidget* parent)
    : QDialog(parent), session_(session), run_(run), play_(std::move(play)) {
  setObjectName("MassAutoplayProgress");
  setWindowTitle("Huddle Mass Autoplay");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(420, 150);

  season_ = new QLabel(this);
  season_->setObjectName("SeasonLabel");
  QFont big = season_->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 2);
  season_->setFont(big);
  game_ = new QLabel(this);
  game_->setObjectName("GameLabel");
  bar_ = new QProgressBar(this);
  bar_->setObjectName("ProgressBar");
  bar_->setTextVisible(false);
  cancel_ = new QPushButton("&Cancel", this);
  cancel_->setObjectName("CancelCommand");
  // Keeps Enter from pressing Cancel by way of auto-default.
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, &MassAutoplayProgress::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(season_);
  layout->addWidget(game_);
  layout->addWidget(bar_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);

  timer_ = new QTimer(this);
  // A zero interval fires as soon as the pending window events have been handled.
  timer_->setInterval(0);
  connect(timer_, &QTimer::timeout, this, &MassAutoplayProgress::Step);
  ShowProgress();
}

void MassAutoplayProgress::Begin() {
  run_.Start(session_);
  timer_->start();
}

void MassAutoplayProgress::reject() {
  // The game under way has ended already (one game a step): the next step closes the files.
  run_.Cancel();
  cancel_->setEnabled(false);
  game_->setText("Stopping after this game...");
  // Without a running timer no Step would come to close the window, so it closes at once.
  if (!timer_->isActive()) QDialog::reject();
}

void MassAutoplayProgress::Step() {
  try {
    last_ = run_.Advance(session_, state_, play_);
  } catch (const std::exception& error) {
    // A season that cannot be read or written ends the run; the seasons before it keep their lines.
    run_.Cancel();
    // After the cancel, one more advance lets the run close its files. If that fails too, the
    // result is set by hand so that the timer still stops.
    try {
      last_ = run_.Advance(session_, state_, play_);
    } catch (const std::exception&) {
      last_ = SeasonCalibration::Step::Cancelled;
    }
    session_.messages->Show(error.what());
  }
  ShowProgress();
  if (last_ == SeasonCalibration::Step::Working) return;
  timer_->stop();
  if (last_ == SeasonCalibration::Step::Done) {
    accept();
  } else {
    // The base version closes directly; the override would cancel the run again.
    QDialog::reject();
  }
}

void MassAutoplayProgress::ShowProgress() {
  const CalibrationProgress p = run_.Progress();
  season_->setText(p.Year == 0 ? QString("Preparing the seasons") : QString("Season %1").arg(p.Year));
  // A disabled button means a stop was asked for, and the "Stopping" text must stay.
  if (cancel_->isEnabled()) {
    game_->setText(p.Games == 0 ? QString() : QString("Game %1 of %2").arg(p.Game).arg(p.Games));
  }
  // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least 1. No
  // games gives 0 of 1; game 17 of 16 would show as 16.
  bar_->setRange(0, std::max(p.Games, 1));
  bar_->setValue(std::min(p.Game, std::max(p.Games, 1)));
}

}  // namespace huddle
