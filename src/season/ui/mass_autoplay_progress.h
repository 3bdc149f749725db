#pragma once

#include <QDialog>

#include "season/autoplay.h"
#include "season/calibration.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace huddle {

struct Session;

// The calibration run on screen: which season is replayed and which of its games, one step of the
// run per turn of the event loop. Cancel (also Esc and the frame's close box) stops the run after
// the game under way; the files keep the lines of the seasons finished.
class MassAutoplayProgress : public QDialog {
  Q_OBJECT

 public:
  MassAutoplayProgress(Session& session, SeasonCalibration& run, ScheduledGamePlayer play,
                       QWidget* parent = nullptr);

  // Starts the run with the first turn of the event loop after the window shows.
  void Begin();
  SeasonCalibration::Step LastStep() const { return last_; }

 protected:
  void reject() override;  // Cancel, Esc: the run stops at its next step

 private:
  void Step();
  void ShowProgress();

  Session& session_;
  SeasonCalibration& run_;
  ScheduledGamePlayer play_;
  AutoplayState state_;
  SeasonCalibration::Step last_ = SeasonCalibration::Step::Working;
  QLabel* season_;
  QLabel* game_;
  QProgressBar* bar_;
  QPushButton* cancel_;
  QTimer* timer_;
};

}  // namespace huddle
