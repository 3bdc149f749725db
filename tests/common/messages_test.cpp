/*
 * Checks the message interface through a session's recording implementation and through a bare
 * subclass. Calls enter by the public Show, AskYesNo and Beep; the recorder notes each text and
 * answers a question with the next scripted answer or, when none is left, with the caller's quiet
 * one.
 */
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
  // With no quiet answer passed, the default is no.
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

// A message interface that knows nothing of icons still gets the question.
class PlainQuestions : public Messages {
 public:
  std::string asked;

 protected:
  void DoShow(const std::string&, const std::string&, MessageIcon) override {}
  // This form of the question has no icon parameter, so a call that carries an icon has to arrive
  // here through the base class's own fallback.
  bool DoAskYesNo(const std::string& text, const std::string&, bool) override {
    asked = text;
    return true;
  }
  void DoBeep() override {}
};

TEST(Messages, AQuestionWithAnIconKeepsItOrFallsBackToThePlainQuestion) {
  Session session;
  session.quietMessages.answers = {true};
  EXPECT_TRUE(session.messages->AskYesNo("Reset?", "Reset?", false, MessageIcon::Critical));
  // Stops the test on a wrong count, since the next lines index into the list.
  ASSERT_EQ(session.quietMessages.shown.size(), 1U);
  EXPECT_EQ(session.quietMessages.shown[0].icon, MessageIcon::Critical);
  EXPECT_TRUE(session.quietMessages.shown[0].question);
  EXPECT_FALSE(session.messages->AskYesNo("Plain?"));
  // A question asked without an icon is recorded with the Question icon.
  EXPECT_EQ(session.quietMessages.shown[1].icon, MessageIcon::Question);

  PlainQuestions plain;
  EXPECT_TRUE(plain.AskYesNo("Erase?", "Erase?", false, MessageIcon::Critical));
  EXPECT_EQ(plain.asked, "Erase?");
}

}  // namespace
}  // namespace huddle
