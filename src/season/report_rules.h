#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace huddle {

// True when `text` equals one of the keywords of a constant table.
inline bool IsOneOf(std::string_view text, std::span<const std::string_view> values) {
  return std::find(values.begin(), values.end(), text) != values.end();
}

// The heading and print rules read a report line by these measures (i counts lines from 1).
// head(n): the first n characters after leading blanks are cut.
std::string_view ReportHead(std::string_view line, size_t n);
// tail(n): the last n characters after trailing blanks are cut.
std::string_view ReportTail(std::string_view line, size_t n);
// start(n): the first n characters as stored.
std::string_view ReportStart(std::string_view line, size_t n);

// True when line i of `lines` is a heading in the viewer for a report of kind `kind`.
bool IsViewerHeading(std::string_view kind, const std::vector<std::string>& lines, int i);

// How the printer prints one line: bold, underlined, 10 or 14 points.
struct PrintStyle {
  bool bold = false;
  bool underline = false;
  int points = 10;
  bool operator==(const PrintStyle&) const = default;
};

// The printer's look of line i for a report of kind `kind`.
PrintStyle PrintStyleFor(std::string_view kind, const std::vector<std::string>& lines, int i);

// The value the leading figure of `text` has, blanks anywhere ignored (a text that does not start
// with a figure is 0): how a box-score line tells a column heading from a figure line.
double LeadingValue(std::string_view text);

}  // namespace huddle
