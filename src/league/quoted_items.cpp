/*
 * Splits the text of small league files into a list of strings and converts single items to and
 * from that form. ReadQuotedItems moves one position forward through the text, and SkipSeparator
 * takes just one separator after an item, so "1,,2" gives three items with an empty one in the
 * middle. Numbers stay text until a caller hands the item to QuotedItemNumber.
 */
#include "league/quoted_items.h"

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>

#include "common/rounding.h"

namespace huddle {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Moves past one separator: a comma, or a line end (CR, LF or CR LF).
void SkipSeparator(std::string_view text, size_t& pos) {
  if (pos >= text.size()) return;
  if (text[pos] == ',') {
    ++pos;
  } else if (text[pos] == '\r') {
    ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  } else if (text[pos] == '\n') {
    ++pos;
  }
}

}  // namespace

std::vector<std::string> ReadQuotedItems(std::string_view text, size_t maxItems) {
  std::vector<std::string> items;
  size_t pos = 0;
  while (pos < text.size() && items.size() < maxItems) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    if (pos >= text.size()) break;
    std::string item;
    if (text[pos] == '"') {
      // The next quote closes the item, as there is no escape for a quote inside it; without one
      // the item takes the rest of the text, line ends included.
      size_t close = text.find('"', pos + 1);
      if (close == std::string_view::npos) close = text.size();
      item = std::string(text.substr(pos + 1, close - pos - 1));
      pos = close < text.size() ? close + 1 : close;
      // Anything between the closing quote and the separator is not part of the item.
      while (pos < text.size() && text[pos] != ',' && !IsLineEnd(text[pos])) ++pos;
    } else {
      size_t end = pos;
      while (end < text.size() && text[end] != ',' && !IsLineEnd(text[end])) ++end;
      std::string_view bare = text.substr(pos, end - pos);
      while (!bare.empty() && (bare.back() == ' ' || bare.back() == '\t')) bare.remove_suffix(1);
      item = std::string(bare);
      pos = end;
    }
    SkipSeparator(text, pos);
    items.push_back(std::move(item));
  }
  return items;
}

std::string QuotedItem(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "12abc" gives 12, 2.5 gives 2 and 3.5 gives 4. Larger values are limited to 2147483647 either
// way, so a caller can narrow the result to int32_t; infinity and NaN give 0.
long long QuotedItemNumber(std::string_view item) {
  std::string s(item);
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || !std::isfinite(v)) return 0;
  constexpr double kLimit = static_cast<double>(std::numeric_limits<int32_t>::max());
  if (v > kLimit) v = kLimit;
  if (v < -kLimit) v = -kLimit;
  return RoundHalfEven(v);
}

}  // namespace huddle
