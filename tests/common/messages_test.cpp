#include "common/messages.h"

#include <gtest/gtest.h>

#include "common/session.h"

namespace huddle {
namespace {

TEST(QuietMessages, RecordsEveryTextAndAnswersFromTheScriptThenQuietly) {
  Session session;
  session.quietMessages.answers = {false, true};
  Messages& messages = *session.messages;
  messages.Show("Saved.");
  EXPECT_FALSE(messages.AskYesNo("First?", "Huddle", true));
  EXPECT_TRUE(messages.AskYesNo("Second?", "Huddle", false));
  // The script is used up: the caller's quiet answer decides.
  EXPECT_TRUE(messages.AskYesNo("Third?", "Ask", true));
  EXPECT_FALSE(messages.AskYesNo("Fourth?"));
  messages.Show("Bad file", "Load", MessageIcon::Critical);
  messages.Beep();

  const auto& shown = session.quietMessages.shown;
  EXPECT_EQ(session.quietMessages.Texts(),
            (std::vector<std::string>{"Saved.", "First?", "Second?", "Third?", "Fourth?", "Bad file"}));
  EXPECT_EQ(shown[0].title, "Huddle");
  EXPECT_FALSE(shown[0].question);
  EXPECT_EQ(shown[3].title, "Ask");
  EXPECT_TRUE(shown[3].question);
  EXPECT_EQ(shown[5].icon, MessageIcon::Critical);
  EXPECT_EQ(session.quietMessages.beeps, 1);
}

}  // namespace
}  // namespace huddle
