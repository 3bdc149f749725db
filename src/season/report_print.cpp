/*
 * Splits the report into printable documents in one pass, styling a line under the kind in force
 * when it is reached. That kind is written back to the caller's state, so it outlasts the call.
 */
#include "season/report_print.h"

#include "season/report_output.h"

namespace huddle {

std::vector<std::vector<PrintedLine>> PlanPrintDocuments(ReportState& reports) {
  constexpr PrintStyle kBold{true, false, 10};
  std::vector<std::vector<PrintedLine>> documents;
  std::vector<PrintedLine> document;
  auto endDocument = [&] {
    if (!document.empty()) documents.push_back(std::move(document));
    // A moved-from vector has no promised contents; clearing it makes the next document start
    // empty.
    document.clear();
  };
  auto footer = [&] {
    if (reports.ReportFooterText.empty()) return;
    document.push_back({"", kBold});
    document.push_back({reports.ReportFooterText, kBold});
  };

  if (!reports.ReportHeaderText.empty()) {
    document.push_back({reports.ReportHeaderText, kBold});
    document.push_back({"", {}});
  }
  const int count = static_cast<int>(reports.ReportLines.size());
  for (int i = 1; i <= count; ++i) {
    const std::string& line = reports.ReportLines[static_cast<size_t>(i - 1)];
    if (SetsReportKind(line)) reports.ReportKind = line;
    if (IsControlLine(line)) {
      footer();
      endDocument();
      continue;
    }
    document.push_back({line, PrintStyleFor(reports.ReportKind, reports.ReportLines, i)});
    if (i == count) {
      footer();
      document.push_back({"", {}});
      endDocument();
    }
  }
  // A report without lines still prints its header.
  endDocument();
  return documents;
}

}  // namespace huddle
