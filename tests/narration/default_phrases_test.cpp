/*
 * Pins the built-in narration phrases, numbered 1 to 200, letter for letter, including odd
 * spelling and capitals, and checks that SetDefaultPhrases stores them padded to 30 characters.
 */
#include "model/default_phrases.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/fixed_text.h"

namespace huddle {
namespace {

TEST(DefaultPhrases, BuiltInTextsAsWritten) {
  struct Case {
    int slot;
    const char* text;
  };
  for (const Case& c :
       {Case{1, "tackled by"}, Case{11, "fights for yardage"}, Case{12, "he could go all the way"},
        Case{13, "he's gone"}, Case{66, "fights for yardage"}, Case{145, "it's really windy on the field"},
        Case{155, "this Is brutal!"}, Case{158, "it'll be close.."}, Case{196, "shoulder seperation"},
        Case{200, "torn ACL"}}) {
    EXPECT_EQ(BuiltInPhrase(c.slot), c.text) << "slot " << c.slot;
  }
  // The numbers just outside the range throw instead of giving an empty text.
  EXPECT_THROW(BuiltInPhrase(0), std::out_of_range);
  EXPECT_THROW(BuiltInPhrase(201), std::out_of_range);
}

TEST(DefaultPhrases, EverySlotFilledAndPadded) {
  PhraseSlots phrases;
  SetDefaultPhrases(phrases);
  // Phrase numbers are used as indexes, so entry 0 stays empty.
  EXPECT_TRUE(phrases[0].empty());
  for (int slot = 1; slot <= kPhraseSlots; ++slot) {
    const std::string& text = phrases[static_cast<size_t>(slot)];
    ASSERT_EQ(text.size(), 30u) << "slot " << slot;
    // Taking the padding off must give the whole phrase back, so none may be cut to fit.
    EXPECT_EQ(RTrim(text), BuiltInPhrase(slot));
    EXPECT_GE(RTrim(text).size(), 3u) << "slot " << slot;
  }
}

}  // namespace
}  // namespace huddle
