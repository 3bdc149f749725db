#include "common/short_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace huddle {
namespace {

static_assert(std::is_trivially_copyable_v<ShortText>);

// Texts of every length from empty to one past the capacity.
std::string TextOfLength(size_t n) {
  std::string text;
  for (size_t i = 0; i < n; ++i) text.push_back(static_cast<char>('A' + i % 26));
  return text;
}

TEST(ShortText, HoldsEveryLengthUpToItsCapacity) {
  for (size_t n = 0; n <= ShortText::kCapacity; ++n) {
    SCOPED_TRACE(n);
    const std::string text = TextOfLength(n);
    const ShortText held(text);
    EXPECT_EQ(held.size(), n);
    EXPECT_EQ(held.empty(), n == 0);
    EXPECT_EQ(std::string_view(held), text);
    EXPECT_EQ(std::string(held), text);
    EXPECT_STREQ(held.c_str(), text.c_str());  // a full text is still terminated
    EXPECT_TRUE(held == text);
    EXPECT_TRUE(held == std::string_view(text));
    EXPECT_TRUE(held == text.c_str());
    EXPECT_TRUE(held == ShortText(text));
    if (n > 0) {
      EXPECT_EQ(held[n - 1], text[n - 1]);
    }
  }
}

TEST(ShortText, AssigningATextPastItsCapacityIsRefused) {
  const std::string tooLong = TextOfLength(ShortText::kCapacity + 1);
  EXPECT_THROW(ShortText{tooLong}, std::length_error);
  ShortText held("N");
  EXPECT_THROW(held = tooLong, std::length_error);
  EXPECT_THROW(held = std::string_view(tooLong), std::length_error);
  EXPECT_THROW(held = tooLong.c_str(), std::length_error);
  EXPECT_EQ(held, "N");  // a refused text leaves the old one
}

// Equal only when every byte and the length agree: a shorter or longer text, a prefix, or a text
// differing in one byte is never equal, whatever its length or where the difference lies.
TEST(ShortText, ComparesAgainstEveryKindOfText) {
  struct Case {
    std::string held;
    std::string other;
    bool equal;
  };
  const std::string full = TextOfLength(ShortText::kCapacity);
  const Case cases[] = {
      {"", "", true},
      {"", "N", false},
      {"N", "", false},
      {"Y", "Y", true},
      {"Y", "N", false},
      {"NORMAL", "NORMAL", true},
      {"NORMAL", "NORMA", false},
      {"NORMA", "NORMAL", false},
      {"SHORT", "SHORX", false},
      {"N", std::string(1, '\0'), false},
      {std::string(1, '\0'), "", false},
      {std::string(2, '\0'), std::string(2, '\0'), true},
      {full, full, true},
      {full, full.substr(0, full.size() - 1), false},
      {full, full + "A", false},  // longer than any ShortText can be
      {full.substr(0, 8), full.substr(0, 9), false},
      {full.substr(0, 16), full.substr(0, 15) + "x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.held + "' vs '" + c.other + "'");
    const ShortText held(c.held);
    EXPECT_EQ(held == c.other, c.equal);
    EXPECT_EQ(held != c.other, !c.equal);
    EXPECT_EQ(c.other == held, c.equal);
    EXPECT_EQ(held == std::string_view(c.other), c.equal);
    if (c.other.find('\0') == std::string::npos) {
      EXPECT_EQ(held == c.other.c_str(), c.equal);
    }
    if (c.other.size() <= ShortText::kCapacity) {
      EXPECT_EQ(held == ShortText(c.other), c.equal);
    }
  }
}

TEST(ShortText, ComparesAgainstLiterals) {
  const ShortText call("EXTRAPOINTDEFENSE");
  EXPECT_TRUE(call == "EXTRAPOINTDEFENSE");
  EXPECT_TRUE(call != "EXTRAPOINT");
  EXPECT_TRUE(call != "EXTRAPOINTDEFENSEX");
  EXPECT_TRUE(call != "A LITERAL FAR LONGER THAN THE CAPACITY");
  EXPECT_TRUE("EXTRAPOINTDEFENSE" == call);
  EXPECT_TRUE(ShortText() == "");
}

TEST(ShortText, AssignsClearsAndJoins) {
  ShortText text = "NORMAL";
  text = "N";  // a shorter text leaves nothing of the longer one behind
  EXPECT_EQ(text, ShortText("N"));
  EXPECT_EQ(text.size(), 1u);
  text = std::string("SHORT");
  EXPECT_EQ(text, "SHORT");
  ShortText copy = text;
  text.clear();
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(text, ShortText());
  EXPECT_EQ(copy, "SHORT");
  EXPECT_EQ("DEEP" + copy, "DEEPSHORT");
  EXPECT_EQ(copy + std::string("ZONE"), "SHORTZONE");
  EXPECT_EQ(copy + copy, "SHORTSHORT");
  std::ostringstream out;
  out << copy << '|';
  EXPECT_EQ(out.str(), "SHORT|");
  EXPECT_TRUE(ShortText("MAN") < ShortText("ZONE"));
}

}  // namespace
}  // namespace huddle
