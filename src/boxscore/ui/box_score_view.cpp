/*
 * Puts a box score on screen: a message from the file read takes precedence over the lines, and
 * reports are published before the output switch is called.
 */
#include "boxscore/ui/box_score_view.h"

#include <QDate>

#include "common/session.h"
#include "season/ui/report_output_switch.h"

namespace huddle {

std::string BoxScoreToday() {
  return QDate::currentDate().toString("MM-dd-yyyy").toStdString();
}

void ShowBoxScoreReport(Session& session, QWidget* owner, const Report& report) {
  // Leaves the previously published report in place.
  if (report.lines.empty()) return;
  PublishReport(session.setup, session.reports, report);
  StatReportXXX(session, owner, true);
}

void ShowGameBoxText(Session& session, QWidget* owner, const GameBoxText& text) {
  if (!text.Message.empty()) {
    session.messages->Show(text.Message, text.Title);
    return;
  }
  ShowBoxScoreReport(session, owner, Report{"BOXSCORE", text.Lines});
}

}  // namespace huddle
