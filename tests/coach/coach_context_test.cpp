#include "coach/coach_context.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/fixed_text.h"

namespace huddle {
namespace {

// The calls test the rules' padded texts against a code from the front; the answer must be the
// trimmed text's compare for every way a field can be padded, cut or filled.
TEST(CoachContext, TrimmedIsAnswersAsTheTrimmedTextsCompare) {
  const std::string_view codes[] = {"C", "P", "GOALLINE", "ENDLINE", "WR"};
  const std::string_view texts[] = {
      "",         " ",        "C",         "C                   ", "   C  ",          "CC",
      "C C",      "c",        "P",         "GOALLINE",             "GOALLINE            ",
      "GOALLINES", "GOALLIN", " GOALLINE", "GOAL LINE",            "GOALLINE X",      "ENDLINE             ",
      "ENDLINE\t", "WR",      "WR ",       "WRX",                  std::string_view("WR\0", 3)};
  for (const std::string_view code : codes) {
    for (const std::string_view text : texts) {
      EXPECT_EQ(coach::TrimmedIs(text, code), Trim(text) == code)
          << "'" << std::string(text) << "' against '" << std::string(code) << "'";
    }
  }
  // An empty code stands for a blank field.
  for (const std::string_view text : texts) EXPECT_EQ(coach::TrimmedIs(text, ""), Trim(text).empty());
}

}  // namespace
}  // namespace huddle
