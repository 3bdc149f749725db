#include "stats/ui/awards_report.h"

#include <QApplication>
#include <QProgressDialog>

#include "common/session.h"
#include "league/league_list.h"
#include "season/report_output.h"
#include "season/ui/report_output_switch.h"
#include "stats/awards.h"

namespace huddle {

void ShowLeagueAwards(Session& session, QWidget* owner) {
  for (int location = 1; location <= kTeamLocations; ++location)
    session.reportScope.TeamSelected[static_cast<size_t>(location)] = 1;
  {
    QProgressDialog progress("Scoring the teams", QString(), 0, kTeamLocations, owner);
    progress.setObjectName("AwardsProgress");
    progress.setWindowTitle("League Awards");
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
      const Report report = BuildAwards(session, [&](int location) {
        progress.setValue(location);
        QApplication::processEvents();
      });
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
