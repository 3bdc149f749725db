/*
 * Marks every team location, builds the awards report with progress by location, publishes it, and
 * opens the report output once that has succeeded.
 */
#include "stats/ui/awards_report.h"

#include <QApplication>

#include "common/session.h"
#include "common/ui/work_progress.h"
#include "league/league_list.h"
#include "season/report_output.h"
#include "season/ui/report_output_switch.h"
#include "stats/awards.h"
#include "stats/leaders/report_scope.h"

namespace huddle {

void ShowLeagueAwards(Session& session, QWidget* owner) {
  // Locations count from 1, so slot 0 is left alone.
  for (int location = 1; location <= kTeamLocations; ++location)
    session.reportScope.TeamSelected[static_cast<size_t>(location)] = 1;
  {
    // This scope ends before StatReportXXX runs, so the progress object is gone by the time the
    // report is shown.
    WorkProgress progress(owner, "AwardsProgress", "League Awards", "Scoring the teams");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
      const Report report =
          BuildAwards(session, [&](int location) { progress.Step(location, kTeamLocations); });
      PublishReport(session.setup, session.reports, report);
    } catch (const std::exception& e) {
      QApplication::restoreOverrideCursor();
      session.messages->Show(e.what(), "League Awards", MessageIcon::Warning);
      return;
    }
    QApplication::restoreOverrideCursor();
  }
  StatReportXXX(session, owner);
}

}  // namespace huddle
