#include "common/report_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/rounding.h"

namespace huddle {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Thousands separators in the whole part of a plain decimal text.
std::string Grouped(std::string digits) {
  size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
  for (size_t i = digits.size(); i > start + 3; i -= 3) digits.insert(i - 3, ",");
  return digits;
}

}  // namespace

ReportText& ReportText::Tab(int column) {
  const size_t target = column > 1 ? static_cast<size_t>(column - 1) : 0;
  if (current_.size() > target) EndLine();
  current_.append(target - current_.size(), ' ');
  return *this;
}

ReportText& ReportText::Put(std::string_view text) {
  current_.append(text);
  return *this;
}

ReportText& ReportText::EndLine() {
  lines_.push_back(std::move(current_));
  current_.clear();
  return *this;
}

std::vector<std::string> ReportText::Lines() const {
  std::vector<std::string> lines = lines_;
  if (!current_.empty()) lines.push_back(current_);
  return lines;
}

std::string RightAlign(std::string_view text, size_t width) {
  if (text.size() >= width) return std::string(text);
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string LastChars(std::string_view text, size_t width) {
  if (text.size() <= width) return std::string(text);
  return std::string(text.substr(text.size() - width));
}

double ReadTypedNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // The longest prefix that is a number: digits, an optional point with digits, an optional
  // exponent that is taken only when digits follow it.
  const size_t begin = i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  size_t end = i;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      end = j;
    }
  }
  double value = 0.0;
  const auto result = std::from_chars(text.data() + begin, text.data() + end, value);
  if (result.ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::max();
  if (!std::isfinite(value)) value = std::numeric_limits<double>::max();
  return negative ? -value : value;
}

int32_t ReadTypedWhole(std::string_view text) {
  const double value = ReadTypedNumber(text);
  constexpr double kLow = std::numeric_limits<int32_t>::min();
  constexpr double kHigh = std::numeric_limits<int32_t>::max();
  if (value <= kLow) return std::numeric_limits<int32_t>::min();
  if (value >= kHigh) return std::numeric_limits<int32_t>::max();
  return RoundHalfEven(value);
}

double RoundTenth(double x) {
  return std::floor(10.0 * x + 0.5 + 1e-9) / 10.0;
}

std::string FormatNumber(double value, std::string_view pattern) {
  const size_t point = pattern.find('.');
  if (point != std::string_view::npos) {
    // Decimals rounded with halves up (as RoundTenth); the whole part is left out when it is 0 and
    // the pattern has no 0 before the point (".500").
    const size_t decimals = pattern.size() - point - 1;
    long long scale = 1;
    for (size_t i = 0; i < decimals; ++i) scale *= 10;
    const double units = std::floor(static_cast<double>(scale) * value + 0.5 + 1e-9);
    const bool negative = units < 0;
    const auto magnitude = static_cast<long long>(std::fabs(units));
    const long long whole = magnitude / scale;
    std::string fraction = std::to_string(magnitude % scale);
    fraction.insert(0, decimals - fraction.size(), '0');
    // Decimal places written as '#' after the last '0' are shown only when significant ("##.#"
    // writes 2 as "2.").
    const size_t required =
        pattern.find_last_of('0') == std::string_view::npos || pattern.find_last_of('0') < point
            ? 0
            : pattern.find_last_of('0') - point;
    while (fraction.size() > required && fraction.back() == '0') fraction.pop_back();
    const bool showWhole = whole != 0 || pattern.substr(0, point).find('0') != std::string_view::npos;
    return (negative ? "-" : "") + (showWhole ? std::to_string(whole) : "") + "." + fraction;
  }
  // Halves to the even neighbour, as RoundHalfEven, without its int32_t range.
  double rounded = std::round(value);
  if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2.0 * std::round(value / 2.0);
  const auto whole = static_cast<long long>(rounded);
  // A pattern without a 0 digit ("###", "##,###,###") writes a zero as nothing.
  if (pattern.find('0') == std::string_view::npos && whole == 0) return "";
  if (pattern.find(',') == std::string_view::npos) return std::to_string(whole);
  return Grouped(std::to_string(whole));
}

std::string NumberAlone(long long value) {
  return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value) + " ";
}

std::string NumberCells(std::initializer_list<NumberCell> cells) {
  std::string text;
  for (const NumberCell& cell : cells) text += RightAlign(FormatNumber(cell.value, cell.pattern), cell.width);
  return text;
}

}  // namespace huddle
