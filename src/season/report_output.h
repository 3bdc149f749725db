#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "league/setup.h"
#include "model/team_slots.h"
#include "season/report_state.h"

namespace huddle {

// The report scratch files, in the program folder.
inline constexpr const char* kReportFile = "TEMPKVN.TXT";
inline constexpr const char* kReportHtmlFile = "TEMPKVN.htm";

// What every report producer returns: its keyword and its lines (Windows-1252 bytes).
struct Report {
  std::string kind;
  std::vector<std::string> lines;
};

enum class ReportWrite { Output, Append };

std::filesystem::path ReportFilePath(const Setup& setup);

// The one writer of the report scratch file: sets OutputPath to "TEMPKVN.TXT" in the program folder
// and writes `lines` as UTF-8, each ended by CR LF, replacing the file or adding to its end.
// Throws std::runtime_error when the file cannot be written.
void WriteReportFile(const Setup& setup, ReportState& reports, const std::vector<std::string>& lines,
                     ReportWrite mode = ReportWrite::Output);

// A producer's report made ready for the output switch: written to the scratch file (replacing it)
// and its kind set.
void PublishReport(const Setup& setup, ReportState& reports, const Report& report);

// Reads a report file (UTF-8, lines ended by CR LF or LF) into Windows-1252 lines. At most
// kMaxReportLines are kept: each line after that replaces the last one. A missing file is created
// empty and reads as no lines.
std::vector<std::string> LoadReportLines(const std::filesystem::path& file);

// A line beginning with "." is a control line: never shown, printed or saved.
bool IsControlLine(std::string_view line);
// A control line longer than one character (trailing blanks cut) makes itself the report kind.
bool SetsReportKind(std::string_view line);

// Rows the viewer paints for a window `heightTwips` high, less one: Int((height + 1) / 7200 × 29).
int PageLinesFor(int heightTwips);
// The first line shown when a report opens: the fine print opens at its end.
int OpeningTopLine(std::string_view kind, int lineCount);
// A row's caption: one blank, then the line padded or cut to 110 characters.
std::string RowCaption(std::string_view line);

// Colours as 0xBBGGRR values, as the team records hold them.
inline constexpr int32_t kBlack = 0x000000;
inline constexpr int32_t kWhite = 0xFFFFFF;
inline constexpr int32_t kHeadingGrey = 0x808080;

// How one viewer row looks.
struct RowLook {
  int32_t fore = kBlack;
  int32_t back = kWhite;
  bool bold = false;
};

// One painted row of the viewer.
struct PaintedRow {
  std::string caption;  // Windows-1252; empty for a control line's row
  RowLook look;
};

// The team (1 visitor, 2 home) a box-score line belongs to, 0 for neither: the team whose
// abbreviation stands in columns 18..20 (not for a line beginning "Injur"), overridden by the team
// whose city stands in columns 10..25.
int BoxScoreTeam(std::string_view line, const TeamSlots& slots);

// The look of line i: heading or plain, the team-report headings in the colours of the team in slot 1,
// box-score and fine-print lines in their team's colours. `kind` is the kind in force at the line.
RowLook LineLook(std::string_view kind, const std::vector<std::string>& lines, int i, const TeamSlots& slots);

// Paints the page from `topLine`: lines topLine .. topLine + pageLines (beyond the last line blank
// rows, never past line 10000), at most 50 rows (later lines go to row 50). A control line on the
// way sets reports.ReportKind, which stays in force.
std::vector<PaintedRow> PaintReportPage(ReportState& reports, int topLine, int pageLines,
                                        const TeamSlots& slots);

}  // namespace huddle
