#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "season/league_tools.h"

class QCheckBox;
class QComboBox;
class QProgressDialog;

namespace huddle {

struct Session;

// The league tools ("Huddle League Tools"): three frames of league-wide tasks, each with its own
// button, which asks first (naming the league folder, critical icon) and then runs the ticked
// tasks team by team under a progress window, one team per event-loop turn. A run cannot be
// stopped half-way; the window hides at its end. "&Cancel" (also Escape) hides the window.
class FBLEAGUETOOLS : public QDialog {
  Q_OBJECT

 public:
  explicit FBLEAGUETOOLS(Session& session, QWidget* parent = nullptr);

  // True while a run is going on.
  bool Running() const { return running_; }

  void ResetLeagueStatistics();
  void PerformSelectedTasks();
  void PerformDraftTasks();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void Activate();
  // Runs `steps` one per event-loop turn, then hides the window.
  void Start(LeagueSteps steps);
  void NextStep();
  bool Confirm(const std::string& text);

  Session& session_;
  LeagueSteps steps_;
  size_t nextStep_ = 0;
  bool running_ = false;
  QPointer<QProgressDialog> progress_;

  QCheckBox* resetCheck_;
  QCheckBox* recordsCheck_;
  QComboBox* weeksList_;
  QCheckBox* salaryCheck_;
  QCheckBox* activeCheck_;
  QCheckBox* usageCheck_;
  QCheckBox* depthChartsCheck_;
  QCheckBox* autofillCheck_;
  QCheckBox* defaultCoachCheck_;
  QCheckBox* lastFirstCheck_;
  QCheckBox* firstLastCheck_;
  QCheckBox* comaLastFirstCheck_;
  QCheckBox* comaFirstLastCheck_;
  QCheckBox* releasePlayersCheck_;
  QCheckBox* eraseTeamsCheck_;
};

}  // namespace huddle
