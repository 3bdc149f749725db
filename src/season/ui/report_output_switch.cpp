/*
 * Sends the finished report to one of three displays, chosen by the program's ReportStyle setting.
 * The viewer blocks until it is closed, while the other two displays hand a file to the desktop
 * and go on at once. All paths then meet at the end, where the cursor is restored and the news
 * repainted.
 */
#include "season/ui/report_output_switch.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include "common/session.h"
#include "season/report_output.h"
#include "season/report_save.h"
#include "season/ui/stat_report.h"

namespace huddle {
namespace {

void OpenFile(const std::filesystem::path& file) {
  // A failed open is not reported.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

}  // namespace

void StatReportXXX(Session& session, QWidget* owner, bool normalWindow) {
  if (owner) owner->setCursor(Qt::WaitCursor);
  ReportState& reports = session.reports;
  switch (session.setup.ProgramSetup.ReportStyle) {
    case 0: {
      STATREPORT viewer(session, owner);
      if (normalWindow) viewer.setWindowState(Qt::WindowNoState);
      viewer.exec();
      break;
    }
    case 1:
      OpenFile(ReportFilePath(session.setup));
      break;
    case 2: {
      // The page is written from the report state, so the lines and their count are refilled from
      // the text file first.
      reports.ReportLines = LoadReportLines(ReportFilePath(session.setup));
      reports.ReportLineCount = static_cast<int>(reports.ReportLines.size());
      const auto page = session.setup.ProgramFolder / kReportHtmlFile;
      try {
        WriteHtmlStatReport(reports, page);
        // Reached only when the page was written without an exception.
        OpenFile(page);
      } catch (const std::exception&) {
        // The output switch reports no error.
      }
      break;
    }
    default:
      break;
  }
  if (owner) owner->unsetCursor();
  if (reports.PaintNews) reports.PaintNews();
}

}  // namespace huddle
