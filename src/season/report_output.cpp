/*
 * Carries report lines from their producer to the scratch file and from there to the viewer's
 * rows. PublishReport writes the file and sets the report kind; LoadReportLines reads such a file
 * back, and PaintReportPage turns a stretch of ReportLines into captions and colours. ReportState
 * links the steps: its kind decides the colouring, and control lines met while painting change it
 * for the rows that follow.
 */
#include "season/report_output.h"

#include <fstream>
#include <stdexcept>

#include "common/fixed_text.h"
#include "common/rounding.h"
#include "season/report_rules.h"

namespace huddle {
namespace {

constexpr int kViewerRows = 50;
constexpr size_t kCaptionWidth = 110;

// The spellings with a leading dot match kinds set by control lines, which PaintReportPage stores
// with their dot.
constexpr std::string_view kTeamHeadingKinds[] = {
    "TEAMREPORT", ".TEAMREPORT", "TEAMSTATS",   ".TEAMSTATS",   "TENDENCIES",  "ENC",
    "QBANALYSIS", ".QBANALYSIS", "RECANALYSIS", ".RECANALYSIS", "RUNANALYSIS", ".RUNANALYSIS"};

// Characters first..last (counted from 1) of the line, as far as it reaches.
std::string_view Columns(std::string_view line, size_t first, size_t last) {
  // Without this test, substr would throw for a line that ends well before column `first`.
  if (line.size() < first) return {};
  return line.substr(first - 1, last - first + 1);
}

}  // namespace

std::filesystem::path ReportFilePath(const Setup& setup) {
  return setup.ProgramFolder / kReportFile;
}

void WriteReportFile(const Setup& setup, ReportState& reports, const std::vector<std::string>& lines,
                     ReportWrite mode) {
  reports.OutputPath = ReportFilePath(setup);
  std::ofstream out(reports.OutputPath,
                    std::ios::binary | (mode == ReportWrite::Append ? std::ios::app : std::ios::trunc));
  for (const auto& line : lines) out << Cp1252ToUtf8(line) << "\r\n";
  // Closing first flushes the buffered text, so the test below also catches a write that fails
  // only at the end.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + reports.OutputPath.string());
}

void PublishReport(const Setup& setup, ReportState& reports, const Report& report) {
  // The write comes first: if it throws, the report kind keeps its old value.
  WriteReportFile(setup, reports, report.lines, ReportWrite::Output);
  reports.ReportKind = report.kind;
}

std::vector<std::string> LoadReportLines(const std::filesystem::path& file) {
  // The viewer's open creates an empty scratch file when none exists.
  { std::ofstream touch(file, std::ios::binary | std::ios::app); }
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lines.size() < static_cast<size_t>(kMaxReportLines)) {
      lines.push_back(Utf8ToCp1252(line));
    } else {
      // Past the limit the last kept line is overwritten, so the list ends with the file's final
      // line.
      lines.back() = Utf8ToCp1252(line);
    }
  }
  return lines;
}

bool IsControlLine(std::string_view line) {
  return !line.empty() && line.front() == '.';
}

bool SetsReportKind(std::string_view line) {
  return IsControlLine(line) && RTrim(line).size() > 1;
}

int PageLinesFor(int heightTwips) {
  // A height of 7199 gives 7200 / 7200 × 29 = 29; fractions are cut off.
  return static_cast<int>(VbInt((heightTwips + 1) / 7200.0 * 29));
}

int OpeningTopLine(std::string_view kind, int lineCount) {
  return kind == "FINEPRINT" ? std::max(1, lineCount - 20) : 1;
}

std::string RowCaption(std::string_view line) {
  return " " + FixedText(line, kCaptionWidth);
}

int BoxScoreTeam(std::string_view line, const TeamSlots& slots) {
  int team = 0;
  // An empty abbreviation or city would match every blank stretch of a line; it names no team.
  if (ReportHead(line, 5) != "Injur") {
    const std::string_view abbreviation = Trim(Columns(line, 18, 20));
    // Slot 2 is tested last, so it wins if both teams match; the city loop below works the same
    // way.
    for (int slot = 1; slot <= 2; ++slot) {
      const std::string_view own = Trim(slots.SlotTeams[slot].Abbreviation);
      if (!own.empty() && abbreviation == own) team = slot;
    }
  }
  const std::string_view city = Trim(Columns(line, 10, 25));
  for (int slot = 1; slot <= 2; ++slot) {
    const std::string_view own = Trim(std::string_view(slots.SlotTeams[slot].City).substr(0, 15));
    if (!own.empty() && city == own) team = slot;
  }
  return team;
}

// `i` counts from 1 and must lie within `lines`. The box-score colours are applied last, so they
// replace heading colours but leave the bold set.
RowLook LineLook(std::string_view kind, const std::vector<std::string>& lines, int i,
                 const TeamSlots& slots) {
  RowLook look;
  if (IsViewerHeading(kind, lines, i)) {
    look.bold = true;
    look.fore = kWhite;
    look.back = kHeadingGrey;
    if (IsOneOf(kind, kTeamHeadingKinds)) {
      // Team reports load their team into slot 1.
      look.fore = slots.SlotTeamMisc[1].HomeForeColor;
      look.back = slots.SlotTeamMisc[1].HomeBackColor;
    }
  }
  if (kind == "BOXSCORE" || kind == "FINEPRINT") {
    const int team = BoxScoreTeam(lines[static_cast<size_t>(i - 1)], slots);
    if (team == 1) {
      look.fore = slots.SlotTeamMisc[1].RoadForeColor;
      look.back = slots.SlotTeamMisc[1].RoadBackColor;
    } else if (team == 2) {
      look.fore = slots.SlotTeamMisc[2].HomeForeColor;
      look.back = slots.SlotTeamMisc[2].HomeBackColor;
    }
  }
  return look;
}

// The kind is carried over from earlier calls, so a page starting below a control line is coloured
// by the kind last set, not by a search upwards.
std::vector<PaintedRow> PaintReportPage(ReportState& reports, int topLine, int pageLines,
                                        const TeamSlots& slots) {
  std::vector<PaintedRow> rows;
  const int lineCount = static_cast<int>(reports.ReportLines.size());
  const int last = std::min(topLine + pageLines, kMaxReportLines);
  for (int i = topLine; i <= last; ++i) {
    PaintedRow row;
    if (i <= lineCount) {
      const std::string& line = reports.ReportLines[static_cast<size_t>(i - 1)];
      // Set before the looks of later rows are worked out. The control line itself still takes up
      // a row, with an empty caption and the default look.
      if (SetsReportKind(line)) reports.ReportKind = line;
      if (!IsControlLine(line)) {
        row.caption = RowCaption(line);
        row.look = LineLook(reports.ReportKind, reports.ReportLines, i, slots);
      }
    } else {
      row.caption = RowCaption("");
    }
    if (static_cast<int>(rows.size()) < kViewerRows) {
      rows.push_back(row);
    } else {
      rows.back() = row;
    }
  }
  return rows;
}

}  // namespace huddle
