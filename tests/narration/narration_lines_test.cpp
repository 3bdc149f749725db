// The one append rule of a play's lines: where the next line lands whatever the list held before
// (a fresh play, lines taken back, a list shorter than the count), and the end at line 100.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/game.h"
#include "model/narration_lines.h"

namespace huddle {
namespace {

TEST(NarrationLineRule, TheNextLineLandsAfterTheCountWhateverTheListHeld) {
  const struct {
    const char* name;
    int32_t count;                    // PbpLineCount before the append
    std::vector<std::string> before;  // PbpLines before the append
    std::vector<std::string> after;   // PbpLines after appending "new"
  } cases[] = {
      {"a fresh play", 0, {""}, {"", "new"}},
      {"after two lines", 2, {"", "a", "b"}, {"", "a", "b", "new"}},
      // A line taken back leaves its emptied slot behind the count: the next line takes it.
      {"after a line taken back", 1, {"", "a", ""}, {"", "a", "new"}},
      {"after two lines taken back", 1, {"", "a", "", ""}, {"", "a", "new", ""}},
      // The count ahead of the list: the lines between stay empty.
      {"a list shorter than the count", 3, {""}, {"", "", "", "", "new"}},
      {"an empty list", 0, {}, {"", "new"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.PbpLineCount = c.count;
    g.PbpLines = c.before;
    EXPECT_TRUE(AddNarrationLine(g, "new"));
    EXPECT_EQ(g.PbpLineCount, c.count + 1);
    EXPECT_EQ(g.PbpLines, c.after);
    EXPECT_EQ(CurrentNarrationLine(g), "new");
  }
}

TEST(NarrationLineRule, AReplaceWritesOverTheCurrentLineOrAppendsTheFirst) {
  Game g;
  g.PbpLineCount = 0;
  g.PbpLines.assign(1, std::string());
  EXPECT_TRUE(ReplaceNarrationLine(g, "first"));
  EXPECT_EQ(g.PbpLineCount, 1);
  EXPECT_TRUE(AddNarrationLine(g, "second"));
  EXPECT_TRUE(ReplaceNarrationLine(g, "second again"));
  EXPECT_EQ(g.PbpLineCount, 2);
  EXPECT_EQ(g.PbpLines, (std::vector<std::string>{"", "first", "second again"}));
}

TEST(NarrationLineRule, ThePlayEndsAtLineOneHundred) {
  Game g;
  g.PbpLineCount = 0;
  g.PbpLines.assign(1, std::string());
  for (int32_t line = 1; line <= kMaxNarrationLines; ++line)
    ASSERT_TRUE(AddNarrationLine(g, "line " + std::to_string(line)));
  EXPECT_FALSE(AddNarrationLine(g, "one too many"));
  EXPECT_EQ(g.PbpLineCount, kMaxNarrationLines);
  EXPECT_EQ(CurrentNarrationLine(g), "line 100");
  EXPECT_TRUE(ReplaceNarrationLine(g, "the last"));
  EXPECT_EQ(g.PbpLines.size(), static_cast<size_t>(kMaxNarrationLines) + 1);
  EXPECT_EQ(CurrentNarrationLine(g), "the last");
}

// A line nobody reads is appended (or written over the current one) by its own rule, without its
// text: it must land exactly where an empty text would, keep the same count and end at line 100.
TEST(NarrationLineRule, ABlankLineLandsWhereAnEmptyTextWould) {
  const struct {
    const char* name;
    int32_t count;
    std::vector<std::string> before;
  } cases[] = {
      {"a fresh play", 0, {""}},
      {"after two lines", 2, {"", "a", "b"}},
      {"after a line taken back", 1, {"", "a", "long enough to live on the heap"}},
      {"after two lines taken back", 1, {"", "a", "", "b"}},
      {"a list shorter than the count", 3, {""}},
      {"a list one short of the count", 2, {"", "a"}},
      {"an empty list", 0, {}},
      {"a negative count", -2, {"", "a"}},
      {"the hundredth line", kMaxNarrationLines - 1, std::vector<std::string>(kMaxNarrationLines, "x")},
      {"a full play", kMaxNarrationLines, std::vector<std::string>(kMaxNarrationLines + 1, "x")},
      {"a count past the end", kMaxNarrationLines + 1, std::vector<std::string>(kMaxNarrationLines + 1, "x")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool replace : {false, true}) {
      SCOPED_TRACE(replace ? "replace" : "append");
      Game text;
      text.PbpLineCount = c.count;
      text.PbpLines = c.before;
      Game blank = text;
      const bool wrote = replace ? ReplaceNarrationLine(text, std::string()) : AddNarrationLine(text, std::string());
      EXPECT_EQ(replace ? ReplaceWithBlankNarrationLine(blank) : AddBlankNarrationLine(blank), wrote);
      EXPECT_EQ(blank.PbpLineCount, text.PbpLineCount);
      EXPECT_EQ(blank.PbpLines, text.PbpLines);
    }
  }
}

}  // namespace
}  // namespace huddle
