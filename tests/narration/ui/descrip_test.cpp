/*
 * Drives the phrase editor window with key events and button clicks, then compares three places a
 * phrase can be: the text box, the session's phrases in memory and the records of the library on
 * disk. Typing changes the box and the memory at once, Save writes the library, and Cancel puts
 * the memory back to what the library holds. Slots count from 1 while list rows count from 0, so
 * row 4 is slot 5. The number at the end of a text box's name is the variant it edits.
 */
#include "narration/ui/descrip.h"

#include <gtest/gtest.h>

#include <QTest>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/fixed_text.h"
#include "league/phrase_file.h"
#include "model/default_phrases.h"
#include "support/main_window_fixture.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using test::MainWindowTest;

// Types `text` into a box key by key, as the user would.
void Type(QLineEdit& box, const QString& text) {
  // sendEvent delivers each key before it returns, so the box and whatever listens to it are up to
  // date when the loop ends. The key code can stay unknown because a line edit inserts the text
  // the event carries.
  box.setFocus();
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &press);
  }
}

// Empties a box the way the user does: all of it selected, then Backspace.
void Clear(QLineEdit& box) {
  box.setFocus();
  // Backspace removes one character unless there is a selection, so selecting everything is what
  // makes a single key enough.
  box.selectAll();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(&box, &press);
}

// Binary mode keeps byte offsets exact, which the record arithmetic in Stored relies on. A file
// that cannot be opened reads as an empty string.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives the editor's tests a way into each place a phrase is kept, on top of the main window's
// session and its directory.
class PhraseEditor : public MainWindowTest {
 protected:
  std::filesystem::path Library() const { return dir.Path() / kPhraseFile; }
  // The stored text of variant v of a slot, as the file holds it.
  std::string Stored(int variant, int slot) {
    const std::string bytes = FileBytes(Library());
    // Record numbers begin at 1 and records have a fixed length with nothing between them, so
    // record 3 starts at byte 2 x kPhraseLength. A file too short to hold the whole record gives
    // an empty string below.
    const auto at = static_cast<size_t>(PhraseRecordNumber(variant, slot) - 1) * kPhraseLength;
    return at + kPhraseLength <= bytes.size() ? bytes.substr(at, kPhraseLength) : std::string();
  }
  // The phrase as the session has it now, edits not yet saved included. Variant comes first, then
  // slot, as in Stored.
  const std::string& InMemory(int variant, int slot) {
    return session.league.PlayPhrases[static_cast<size_t>(variant)][static_cast<size_t>(slot)];
  }

  template <class T>
  static T& Child(QWidget& window, const QString& name) {
    // Searches the window's children at any depth by object name. The check is an EXPECT because a
    // fatal assertion cannot be used in a function that returns a value.
    auto* child = window.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return *child;
  }
};

TEST_F(PhraseEditor, TheMainMenuOpensItAndTheSearchFindsAPhrase) {
  QAction* item = Item("PLAYBYPLAY");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(MenuOf(item), "SETUPMENU");
  EXPECT_EQ(item->text(), "Play-&By-Play");
  QString opened;
  // The handler has to be in place before the menu item is triggered, since the modal window holds
  // up that call until it is closed. Clicking Cancel at the end of the handler is what lets the
  // test go on.
  test::OnNextModal([&](QWidget& modal) {
    opened = modal.objectName();
    EXPECT_EQ(modal.windowTitle(), "Play By Play Descriptions");
    auto& list = Child<QListWidget>(modal, "PBPlist");
    ASSERT_EQ(list.count(), kPhraseSlots);
    EXPECT_EQ(list.item(0)->text().toStdString(), "1 " + FixedText("tackled by", kPhraseLength));
    EXPECT_FALSE(Child<QLineEdit>(modal, "PBPtext_1").isEnabled());
    EXPECT_EQ(Child<QLabel>(modal, "Label8").text().toStdString(),
              "FBPBP file location: " + dir.Path().string());

    Type(Child<QLineEdit>(modal, "SEARCHText"), "bo");
    // Row 24 is slot 25, the one whose built-in phrase is "booming kick"; the search has to select
    // it, not just scroll to it, for the frame and the boxes to follow.
    EXPECT_EQ(list.currentRow(), 24);
    EXPECT_EQ(Child<QGroupBox>(modal, "PBPframe").title(), "'booming kick'");
    EXPECT_EQ(Child<QLineEdit>(modal, "PBPtext_2").text(), "booming kick");
    EXPECT_FALSE(test::SaveScreenshot(modal, "descrip").empty());

    Clear(Child<QLineEdit>(modal, "SEARCHText"));
    EXPECT_EQ(list.currentRow(), 0) << "an empty search selects slot 1";
    Child<QPushButton>(modal, "CANCELCommand").click();
  });
  item->trigger();
  // Also proves that the handler ran: without it the name would still be empty and the checks
  // inside would have been passed over.
  EXPECT_EQ(opened, "DESCRIP");
}

TEST_F(PhraseEditor, SaveKeepsThirtyOfTheTypedCharactersAndWritesEveryRecord) {
  DESCRIP window(session, &main);
  window.show();
  auto& box = Child<QLineEdit>(window, "PBPtext_2");
  Clear(box);
  Type(box, QString(45, 'x'));
  // Typing stops where the stored phrase ends: the box never shows more than is kept.
  EXPECT_EQ(box.text().size(), static_cast<qsizetype>(kPhraseLength));
  // Memory already has the cut phrase before Save is clicked.
  EXPECT_EQ(InMemory(2, 1), std::string(kPhraseLength, 'x'));
  Child<QPushButton>(window, "SAVECommand").click();
  EXPECT_FALSE(window.isVisible());
  // Slots and variants nobody touched are written as well, so the size is that of the full
  // library. Slot 200 below is one of them and must hold its built-in text.
  EXPECT_EQ(std::filesystem::file_size(Library()), kPhraseVariants * kPhraseSlots * kPhraseLength);
  EXPECT_EQ(Stored(2, 1), std::string(kPhraseLength, 'x'));
  EXPECT_EQ(Stored(1, 200), FixedText("torn ACL", kPhraseLength));
}

// A long phrase typed word by word: the box shows exactly the phrase that is saved.
TEST_F(PhraseEditor, TheBoxShowsWhatIsSaved) {
  DESCRIP window(session, &main);
  window.show();
  auto& box = Child<QLineEdit>(window, "PBPtext_4");
  Clear(box);
  // The text is far longer than a record and has quotes in it. Stored records are padded with
  // blanks, so the padding is trimmed before the two are compared.
  QTest::keyClicks(&box, "brought down hard by the \"Monsters of the Midway\" defence at the line");
  EXPECT_FALSE(test::SaveScreenshot(window, "descrip_long_phrase").empty());
  Child<QPushButton>(window, "SAVECommand").click();
  EXPECT_EQ(RTrim(Stored(4, 1)), box.text().toStdString());
}

TEST_F(PhraseEditor, AClearedVariantReadsBackAsTheBuiltInPhrase) {
  // The phrase goes to the library before the window is made, so the box can only start with it if
  // the window takes up what was saved.
  session.league.PlayPhrases[3][5] = FixedText("he slips and goes down", kPhraseLength);
  SavePlayPhrases(session.setup, session.league);

  DESCRIP window(session, &main);
  window.show();
  Child<QListWidget>(window, "PBPlist").setCurrentRow(4);
  auto& box = Child<QLineEdit>(window, "PBPtext_3");
  EXPECT_EQ(box.text(), "he slips and goes down") << "the window starts from the file";
  Clear(box);
  // Clearing leaves an empty phrase in memory. The built-in text comes back only when the blank
  // record is loaded again, hence the explicit load after Save.
  EXPECT_EQ(InMemory(3, 5), "");
  Child<QPushButton>(window, "SAVECommand").click();

  LoadPlayPhrases(session.setup, session.league);
  EXPECT_EQ(InMemory(3, 5), FixedText("with the tackle", kPhraseLength));
}

TEST_F(PhraseEditor, CancelDropsTheEditsAndLeavesTheFileAlone) {
  session.league.PlayPhrases[4][9] = FixedText("no running room at all", kPhraseLength);
  SavePlayPhrases(session.setup, session.league);
  // Taken after the custom phrase is saved, so the comparison at the end covers that phrase too.
  const std::string before = FileBytes(Library());

  DESCRIP window(session, &main);
  window.show();
  Child<QListWidget>(window, "PBPlist").setCurrentRow(8);
  // One edit extends a phrase saved in the library and the other changes a variant that still has
  // its built-in text, so Cancel must restore both kinds.
  Type(Child<QLineEdit>(window, "PBPtext_4"), " and more");
  Type(Child<QLineEdit>(window, "PBPtext_7"), "a new one");
  Child<QPushButton>(window, "CANCELCommand").click();

  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(FileBytes(Library()), before);
  EXPECT_EQ(InMemory(4, 9), FixedText("no running room at all", kPhraseLength));
  EXPECT_EQ(InMemory(7, 9), FixedText("not much room to run", kPhraseLength));
}

TEST_F(PhraseEditor, ALibraryThatCannotBeWrittenKeepsTheEditsInTheWindow) {
  DESCRIP window(session, &main);
  window.show();
  // A link in the library's place is never written through.
  std::filesystem::remove(Library());
  // The old file has to go first, as a link cannot be created over an existing path. The link's
  // target does not exist, so a write that followed the link would create it, which the last check
  // rules out.
  std::filesystem::create_symlink(dir.Path() / "elsewhere", Library());
  Clear(Child<QLineEdit>(window, "PBPtext_2"));
  Type(Child<QLineEdit>(window, "PBPtext_2"), "kept in the window");
  Child<QPushButton>(window, "SAVECommand").click();

  EXPECT_TRUE(window.isVisible());
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_NE(messages.shown.back().text.find("could not be saved"), std::string::npos);
  EXPECT_EQ(Child<QLineEdit>(window, "PBPtext_2").text(), "kept in the window");
  // Memory keeps the edit as typed, without padding, so another Save can still write it.
  EXPECT_EQ(InMemory(2, 1), "kept in the window");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "elsewhere"));
}

}  // namespace
}  // namespace huddle
