#pragma once

#include <string>
#include <vector>

#include "season/report_rules.h"
#include "season/report_state.h"

namespace huddle {

// One printed line: its text (Windows-1252) and how it looks.
struct PrintedLine {
  std::string text;
  PrintStyle style;
  bool operator==(const PrintedLine&) const = default;
};

// The documents a print of the loaded report makes. The header (bold, then an empty line) opens the
// first; each control line ends a document (the footer, when set, after a bold empty line) and sets
// the kind when it carries one; the last line ends the last document with the footer and an empty
// line. Documents without a line are left out.
std::vector<std::vector<PrintedLine>> PlanPrintDocuments(ReportState& reports);

}  // namespace huddle
