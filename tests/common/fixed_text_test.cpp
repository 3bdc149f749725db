#include <gtest/gtest.h>

#include "common/fixed_text.h"

namespace huddle {
namespace {

TEST(FixedText, PadsCutsAndTrims) {
  EXPECT_EQ(FixedText("Smith", 20), "Smith" + std::string(15, ' '));
  EXPECT_EQ(RTrim(FixedText("Smith", 20)), "Smith");
  EXPECT_EQ(FixedText("Washington", 4), "Wash");
  EXPECT_EQ(FixedText("", 3), "   ");
  // A field never written reads as zero bytes; a report shows it blank.
  EXPECT_EQ(ShownText(std::string(10, '\0'), 10), std::string(10, ' '));
  EXPECT_EQ(ShownText(std::string("Ab\0", 3), 5), "Ab   ");
  EXPECT_EQ(RTrim("   "), "");
  EXPECT_EQ(Trim("  a b  "), "a b");
  // Code-0 characters are not spaces: a record read past the end does not trim to "".
  EXPECT_EQ(RTrim(std::string(3, '\0')).size(), 3u);
}

TEST(FixedText, Cp1252RoundTrip) {
  const std::string bytes = "Caf\xE9 \x80 \x93quoted\x94 \x9F";
  const std::string utf8 = Cp1252ToUtf8(bytes);
  EXPECT_EQ(utf8, "Caf\u00E9 \u20AC \u201Cquoted\u201D \u0178");
  EXPECT_EQ(Utf8ToCp1252(utf8), bytes);
}

TEST(FixedText, Utf8WithoutACodePageByteBecomesQuestionMark) {
  EXPECT_EQ(Utf8ToCp1252("a\u4E2Db"), "a?b");
  EXPECT_EQ(Utf8ToCp1252("x\xC3"), "x?");  // truncated sequence
}

}  // namespace
}  // namespace huddle
