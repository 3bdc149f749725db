#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace huddle {

// The most lines a report keeps; later lines of a longer report each replace the last one.
inline constexpr int kMaxReportLines = 10000;

// The report being output. Lines are the records' Windows-1252 bytes, one byte per print column;
// they become UTF-8 only in the scratch file, the saved files, the HTML page and on screen.
struct ReportState {
  std::string ReportKind;                // the report's keyword, which selects the heading rules
  std::filesystem::path OutputPath;      // the file being written
  std::vector<std::string> ReportLines;  // line i at [i - 1], at most kMaxReportLines
  int ReportLineCount = 0;               // the lines the HTML writer writes
  std::string ReportHeaderText;          // one-line header and footer added when printing or saving
  std::string ReportFooterText;
  int ReportWindowOpen = 0;  // 1 while the viewer is up
  // Repaints the main window's news panels after every report; the main window sets it.
  std::function<void()> PaintNews;
};

}  // namespace huddle
