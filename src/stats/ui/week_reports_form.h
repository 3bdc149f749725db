#pragma once

#include <QDialog>
#include <array>

#include "stats/week_reports.h"

class QLineEdit;
class QListWidget;

namespace huddle {

struct Session;

// The week reports window (FBWEEKREPORTS): the weeks played, the fifteen report minimums and a
// double click on a week that writes its report. Cancel only hides the window, which keeps the
// minimums.
class FBWEEKREPORTS : public QDialog {
  Q_OBJECT

 public:
  explicit FBWEEKREPORTS(Session& session, QWidget* parent = nullptr);

  // Rebuilds the week list from "SCORES".
  void Activate();
  // The report of the selected week (week 0 when none is selected).
  void BuildWeekReport();
  // Empties the fifteen minimums.
  void ClearFilter();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& session_;
  QListWidget* weeks_ = nullptr;
  std::array<QLineEdit*, kWeekThresholds> thresholds_{};
};

}  // namespace huddle
