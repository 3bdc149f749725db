/*
 * Checks reading numbers from typed text, rounding to tenths and writing numbers through digit
 * patterns, each from a table of cases. Rounding to a tenth treats halves differently from the
 * other two, so the rules are not interchangeable.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

namespace huddle {
namespace {

struct TypedCase {
  const char* text;
  double number;
  // Halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2. A number too
  // large for an int stops at 2147483647.
  int whole;
};

TEST(NumberText, ReadsTheNumberATextBeginsWith) {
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

TEST(NumberText, RoundsToATenthWithHalvesUp) {
  // Halves go towards positive infinity: 2.25 becomes 2.3 but -2.25 becomes -2.2.
  const std::pair<double, double> cases[] = {{2.25, 2.3},    {-2.36, -2.4}, {-2.25, -2.2},  {0.05, 0.1},
                                             {1.0 / 3, 0.3}, {0, 0},        {10.0 / 8, 1.3}};
  for (const auto& [x, r] : cases) EXPECT_DOUBLE_EQ(RoundTenth(x), r) << x;
}

struct FormatCase {
  double value;
  const char* pattern;
  const char* text;
};

// A # leaves out a leading zero and a 0 keeps it, so zero is blank under ##,###,### but "0" under
// ##,##0. Halves go to even here: 12.5 is written 12 and 13.5 is written 14.
TEST(NumberText, WritesDigitPatterns) {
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
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

}  // namespace
}  // namespace huddle
