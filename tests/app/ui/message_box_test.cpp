/*
 * Checks QtMessages by letting the real message box open and answering it from a callback. Each
 * test registers the callback first and then makes the call that opens the modal box; the callback
 * copies what the box shows into a SeenBox and presses a button, which lets the waiting call
 * return. The expectations then run on that copy, so they need nothing from the closed box.
 */
#include "app/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "support/screenshot.h"

namespace huddle {
namespace {

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// Records the modal message box that comes up next and presses `button` on it.
void AnswerNextBox(SeenBox& seen, QMessageBox::StandardButton button, const std::string& shot = {}) {
  // `seen` is captured by reference, so it must outlive the modal call; the button and the
  // screenshot name are copied.
  test::OnNextModal([&seen, button, shot](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    ASSERT_NE(box, nullptr);
    seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
    if (!shot.empty()) {
      EXPECT_FALSE(test::SaveScreenshot(*box, shot).empty());
    }
    // The click comes last because it ends the box, after its texts and the screenshot have been
    // taken.
    box->button(button)->click();
  });
}

TEST(QtMessages, ShowsTitleTextAndIcon) {
  QtMessages messages;
  SeenBox seen;
  AnswerNextBox(seen, QMessageBox::Ok, "message_box");
  messages.Show("Unable to send report!", "Huddle Stat Report", MessageIcon::Warning);
  EXPECT_EQ(seen.title, "Huddle Stat Report");
  EXPECT_EQ(seen.text, "Unable to send report!");
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);
}

TEST(QtMessages, TitleDefaultsToTheProgramName) {
  QtMessages messages;
  SeenBox seen;
  AnswerNextBox(seen, QMessageBox::Ok);
  messages.Show("Caf\u00E9");
  EXPECT_EQ(seen.title, "Huddle");
  EXPECT_EQ(seen.text, QString::fromUtf8("Caf\u00E9"));
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

TEST(QtMessages, YesNoQuestionReturnsTheButtonPressed) {
  for (auto [button, expected] : {std::pair{QMessageBox::Yes, true}, std::pair{QMessageBox::No, false}}) {
    QtMessages messages;
    SeenBox seen;
    // With !expected as the quiet answer, a box that returned it would fail both rows.
    AnswerNextBox(seen, button, expected ? "message_question" : "");
    // The quiet answer is for unattended runs only; the user's button decides here.
    EXPECT_EQ(messages.AskYesNo("Overwrite?", "Save", !expected), expected);
    EXPECT_EQ(seen.title, "Save");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
  }
}

}  // namespace
}  // namespace huddle
