/*
 * Checks how report lines are laid out by print column and how numbers are read from typed text,
 * rounded and written. ReportText carries its current line and column through a chain of calls, so
 * the order of Put, Tab and EndLine decides the result. The other functions are checked one call
 * at a time, mostly from tables.
 */
#include "common/report_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace huddle {
namespace {

TEST(ReportText, TabPlacesTextsAtPrintColumnsAndWrapsWhenPast) {
  ReportText text;
  // Columns count from 1: "Name" ends in column 4, so Tab(10) adds five blanks. "12" then ends in
  // column 11, past column 5, so Tab(5) starts a new line with four blanks. The last line counts
  // without an EndLine.
  text.Put("Name").Tab(10).Put("12").Tab(5).Put("x").EndLine().Tab(3).Put("y").Tab(1).Put("z");
  EXPECT_EQ(text.Lines(), (std::vector<std::string>{"Name     12", "    x", "  y", "z"}));
  ReportText exact;
  exact.Put("abcd").Tab(5).Put("e");  // column 5 is the next free one: no wrap
  EXPECT_EQ(exact.Lines(), std::vector<std::string>{"abcde"});
}

TEST(ReportText, RightAlignAndLastCharacters) {
  struct Case {
    const char* text;
    size_t width;
    const char* right;
    const char* last;
  };
  // A text wider than the width is never cut by RightAlign, while LastChars keeps only its end.
  const Case cases[] = {
      {"12", 5, "   12", "12"}, {"123456", 4, "123456", "3456"}, {"", 2, "  ", ""}, {"abc", 3, "abc", "abc"}};
  for (const auto& c : cases) {
    EXPECT_EQ(RightAlign(c.text, c.width), c.right) << c.text;
    EXPECT_EQ(LastChars(c.text, c.width), c.last) << c.text;
  }
}

struct TypedCase {
  const char* text;
  double number;
  int whole;
};

TEST(ReportText, ReadsTheNumberATextBeginsWith) {
  // Whole results send halves to the even neighbour (12.5 to 12, 13.5 to 14) and stop at the
  // largest 32-bit value. An exponent without digits is dropped, and a blank after the sign leaves
  // no number.
  const TypedCase cases[] = {
      {"1E3", 1000, 1000}, {" 12abc", 12, 12},
      {"abc", 0, 0},       {"", 0, 0},
      {"12.5", 12.5, 12},  {"13.5", 13.5, 14},
      {"-2.5", -2.5, -2},  {"  +7", 7, 7},
      {".5", 0.5, 0},      {"1.5", 1.5, 2},
      {"3e", 3, 3},        {"2E-1x", 0.2, 0},
      {"- 4", 0, 0},       {"99999999999", 99999999999.0, 2147483647},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ReadTypedNumber(c.text), c.number) << c.text;
    EXPECT_EQ(ReadTypedWhole(c.text), c.whole) << c.text;
  }
}

TEST(ReportText, RoundsToATenthWithHalvesUp) {
  // Halves go toward the greater number, not away from zero: 2.25 gives 2.3 but -2.25 gives -2.2.
  const std::pair<double, double> cases[] = {{2.25, 2.3},    {-2.36, -2.4}, {-2.25, -2.2},  {0.05, 0.1},
                                             {1.0 / 3, 0.3}, {0, 0},        {10.0 / 8, 1.3}};
  for (const auto& [x, r] : cases) EXPECT_DOUBLE_EQ(RoundTenth(x), r) << x;
}

struct FormatCase {
  double value;
  const char* pattern;
  const char* text;
};

TEST(ReportText, WritesDigitPatterns) {
  // Patterns without decimals round halves to even (12.5 gives 12), those with decimals round them
  // up (0.0625 gives .063). A # place shows no leading or trailing zero, but the point stays, so
  // 0.04 in "##.#" is a lone point.
  const FormatCase cases[] = {
      {0, "###,###,###", ""},
      {0, "##,###,###", ""},
      {0, "##,##0", "0"},
      {1850, "##,###,###", "1,850"},
      {1234567, "###,###,###", "1,234,567"},
      {-1234, "##,##0", "-1,234"},
      {999, "##,##0", "999"},
      {12.5, "#0", "12"},
      {13.5, "##0", "14"},
      {7, "###0", "7"},
      {10, "##0.0", "10.0"},
      {-0.25, "#0.0", "-0.2"},
      {-0.36, "#0.0", "-0.4"},
      {127.08, "##0.0", "127.1"},
      {0, "##0.0", "0.0"},
      {-12, "#0", "-12"},
      {0, "###", ""},
      {7, "###", "7"},
      {0, "0", "0"},
      {0.5, "#.000", ".500"},
      {1, "#.000", "1.000"},
      {0.3334, "#.##0", ".333"},
      {0.0625, "#.##0", ".063"},
      {-0.5, "#.000", "-.500"},
      {2.25, "#0.0", "2.3"},
      {0, "#,###,##0", "0"},
      {1234567, "#,###,##0", "1,234,567"},
      {0.625, "#.000", ".625"},
      {4.0 / 7.0, "#.##0", ".571"},
      {0, "#.000", ".000"},
      {0.0005, "#.##0", ".001"},
      {3.456, "0.00", "3.46"},
      {0, "0.00", "0.00"},
      {1.05, "0.00", "1.05"},
      {2, "##.#", "2."},
      {2.46, "##.#", "2.5"},
      {0.04, "##.#", "."},
      {12.5, "##.0", "12.5"},
      {0.5, "##.0", ".5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(ReportText, WritesANumberAloneWithSignPlaceAndTrailingBlank) {
  EXPECT_EQ(NumberAlone(5), " 5 ");
  EXPECT_EQ(NumberAlone(-5), "-5 ");
  EXPECT_EQ(NumberAlone(0), " 0 ");
}

}  // namespace
}  // namespace huddle
