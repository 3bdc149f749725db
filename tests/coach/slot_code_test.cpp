#include "model/slot_code.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/fixed_text.h"

namespace huddle {
namespace {

// Every text a code holds reads back byte for byte, blanks included, through each way a reader
// takes it (a view, Trim, a compare with each kind of text, a stream).
TEST(SlotCode, HoldsTextsUpToFourBytesExactly) {
  struct Case {
    std::string_view text;
    std::string_view trimmed;
  };
  const Case cases[] = {
      {"", ""},         {"S", "S"},        {"QB", "QB"},   {"OLB", "OLB"},   {"WXYZ", "WXYZ"},
      {"TE ", "TE"},    {" RB", "RB"},     {"QB  ", "QB"}, {" TE ", "TE"},   {"    ", ""},
      {"W R", "W R"},   {"\xFF", "\xFF"},  {"te", "te"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + std::string(c.text) + "'");
    const SlotCode code(c.text);
    EXPECT_EQ(code.size(), c.text.size());
    EXPECT_EQ(code.empty(), c.text.empty());
    EXPECT_EQ(std::string_view(code), c.text);
    EXPECT_EQ(Trim(code), c.trimmed);
    EXPECT_TRUE(code == c.text);
    EXPECT_TRUE(code == std::string(c.text));
    EXPECT_TRUE(code == std::string(c.text).c_str());
    EXPECT_TRUE(code == SlotCode(std::string(c.text)));
    std::ostringstream out;
    out << code;
    EXPECT_EQ(out.str(), c.text);
    SlotCode assigned("XX");
    assigned = c.text;
    EXPECT_EQ(std::memcmp(&assigned, &code, sizeof code), 0) << "the bytes after the text are zero";
  }
}

// Two codes are equal, as codes and as keys, only when their texts are: a padded code is not its
// trimmed self, and a prefix is not the whole.
TEST(SlotCode, TextsThatDifferNeverCompareEqual) {
  const std::string_view texts[] = {"", "T", "TE", "TE ", " TE", "ET", "OLB", "OLBX", "OL", "LB", "te", "T E"};
  for (std::string_view a : texts) {
    for (std::string_view b : texts) {
      SCOPED_TRACE("'" + std::string(a) + "' '" + std::string(b) + "'");
      EXPECT_EQ(SlotCode(a) == SlotCode(b), a == b);
      EXPECT_EQ(SlotCode(a).Key() == SlotCode(b).Key(), a == b);
      EXPECT_EQ(SlotCode(a) == b, a == b);
    }
  }
}

// A text the code cannot hold is refused whole, and the code keeps what it held: a text longer
// than four bytes, or one with a zero byte (which would read back cut short).
TEST(SlotCode, TextsItCannotHoldAreRefused) {
  struct Case {
    std::string text;
    bool tooLong;
  };
  const Case cases[] = {
      {"CENTER", true},
      {"OLB  ", true},
      {"DEFENSIVE END", true},
      {std::string("Q\0", 2), false},
      {std::string("\0B", 2), false},
      {std::string(4, '\0'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    SlotCode code("DT");
    if (c.tooLong) {
      EXPECT_THROW(SlotCode{c.text}, std::length_error);
      EXPECT_THROW(code = c.text, std::length_error);
      EXPECT_THROW(code = c.text.c_str(), std::length_error);
    } else {
      EXPECT_THROW(SlotCode{c.text}, std::invalid_argument);
      EXPECT_THROW(code = std::string_view(c.text), std::invalid_argument);
    }
    EXPECT_EQ(code, "DT");
    EXPECT_EQ(code.size(), 2u);
  }
}

// A classifier switches on keys worked out at compile time; the key of the same text read at run
// time must be the same number (its bytes, the first lowest).
TEST(SlotCode, KeysAtCompileTimeAndRunTimeAgree) {
  struct Case {
    std::string_view text;
    uint32_t key;      // as a constant expression works it out
    uint32_t written;  // as the layout says
  };
  constexpr Case cases[] = {
      {"", SlotCode("").Key(), 0},
      {"S", SlotCode("S").Key(), 0x53},
      {"QB", SlotCode("QB").Key(), 0x4251},
      {"OLB", SlotCode("OLB").Key(), 0x424C4F},
      {"WXYZ", SlotCode("WXYZ").Key(), 0x5A595857},
  };
  static_assert(SlotCode("OLB").size() == 3 && SlotCode("WXYZ").size() == 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SlotCode read{std::string(c.text)};
    EXPECT_EQ(c.key, c.written);
    EXPECT_EQ(read.Key(), c.key);
  }
}

}  // namespace
}  // namespace huddle
