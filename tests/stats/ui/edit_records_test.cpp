/*
 * Drives the record editor through its own boxes and buttons and checks what each action leaves in
 * three places: the box on screen, the entry in the session's league and the entry in the records
 * file. The fixture first saves a book in which entry n has the value n and the holder "Holder"
 * plus n, so a shown value tells which entry is open. Window and tests share one session, and the
 * book has to be on disk before the window is shown, because showing it reads the file again.
 */
#include "stats/ui/edit_records.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "app/startup.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/session.h"
#include "league/small_files.h"
#include "support/folder_contents.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

class EditRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(session, dir.Path());
    session.messages = &messages;
    // A book with known entries, written in full.
    for (int n = 1; n <= kLeagueRecordCount; ++n) {
      // Entries count from 1, so slot 0 of the array is left alone.
      LeagueRecordEntry& r = session.league.LeagueRecords[static_cast<size_t>(n)];
      r.RecordMark = static_cast<int16_t>(n);
      r.RecordHolder = FixedText("Holder" + std::to_string(n), 10);
      r.RecordTeam = "ABC";
      r.RecordDate = FixedText("01-02-2003", 12);
    }
    SaveRecords(session.setup, session.league);
  }

  QLineEdit* Box(const char* name) { return window.findChild<QLineEdit*>(name); }
  void Click(const char* button) { window.findChild<QPushButton*>(button)->click(); }
  // Types `text` into a box key by key, as the user would.
  void Type(const char* name, const QString& text) {
    QLineEdit* box = Box(name);
    // The selection makes the first accepted key replace the old text. If every key is refused,
    // the old text stays.
    box->selectAll();
    for (const QChar c : text) {
      // The character travels in the event's text while the key code stays 0, so characters that
      // have no key of their own can be sent too.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }
  QString Caption() { return window.findChild<QGroupBox*>("KeyRecordFrame")->title(); }
  std::vector<uint8_t> RecordsBytes() {
    return test::FileBytes(ResolveFile(session.setup.LeagueFolder, "RECORDS"));
  }
  const LeagueRecordEntry& Entry(int n) { return session.league.LeagueRecords[static_cast<size_t>(n)]; }
  LeagueRecordEntry FileEntry(int n) {
    // A fresh League is filled here, so the result can only come from the file and not from the
    // session's memory.
    League league;
    LoadRecords(session.setup, league);
    return league.LeagueRecords[static_cast<size_t>(n)];
  }

  test::TempDir dir;
  Session session;
  QuietMessages messages;
  // Declared last because it holds the session: it is built after the session and destroyed before
  // it.
  FBEDITRECORDS window{session};
};

TEST_F(EditRecordsTest, OpensOnTheFirstSingleGameRecord) {
  session.league.LeagueRecords[1].RecordMark = 999;  // the file is read at every show
  window.show();
  EXPECT_EQ(window.windowTitle(), "Edit Records");
  EXPECT_EQ(Caption(), "Rushing Att/Game");
  EXPECT_EQ(Box("STATText")->text(), "1");
  EXPECT_EQ(Box("HOLDERText")->text(), "Holder1");
  EXPECT_EQ(Box("ABBREVText")->text(), "ABC");
  EXPECT_EQ(Box("DATEtext")->text(), "01-02-2003");
  EXPECT_FALSE(test::SaveScreenshot(window, "edit_records").empty());
}

TEST_F(EditRecordsTest, MovesStayWithinTheBook) {
  window.show();
  // Entry 1 is the lower end, so a step back stays there.
  Click("Command1");
  EXPECT_EQ(window.CurrentEntry(), 1);
  Click("Command5");
  EXPECT_EQ(Caption(), "Rushing Att/Season");
  // Command5 went to entry 101, so one step back crosses from the season records to the last game
  // record, 100.
  Click("Command1");
  EXPECT_EQ(window.CurrentEntry(), 100);
  EXPECT_EQ(Caption(), "Record 100/Game");
  // From entry 100, 100 clicks reach 200; the 101st has to be held at the end.
  for (int i = 0; i < 101; ++i) Click("Command2");
  EXPECT_EQ(window.CurrentEntry(), 200);
  EXPECT_EQ(Box("HOLDERText")->text(), "Holder200");
  Click("Command6");
  EXPECT_EQ(window.CurrentEntry(), 1);
}

// What the boxes show is what is stored: each box takes no more characters than its field holds
// and no character the records cannot store.
TEST_F(EditRecordsTest, TypedTextsAreStoredAtOnceInTheirWidths) {
  struct Case {
    const char* box;
    QString typed;
    QString shown;
    std::string LeagueRecordEntry::*field;
    const char* stored;
  };
  // The third row drops the omega, leaving "KC", which is stored padded to three characters. "Week
  // 3" is padded to twelve in the same way.
  const Case cases[] = {
      {"HOLDERText", "Abcdefghijklmno", "Abcdefghij", &LeagueRecordEntry::RecordHolder, "Abcdefghij"},
      {"ABBREVText", "WXYZ", "WXY", &LeagueRecordEntry::RecordTeam, "WXY"},
      {"ABBREVText", QString::fromUtf8("\u03a9KC"), "KC", &LeagueRecordEntry::RecordTeam, "KC "},
      {"DATEtext", "Week 3", "Week 3", &LeagueRecordEntry::RecordDate, "Week 3      "},
  };
  window.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box + (" " + c.typed.toStdString()));
    Type(c.box, c.typed);
    EXPECT_EQ(Box(c.box)->text(), c.shown);
    EXPECT_EQ(Entry(1).*c.field, c.stored);
  }
  // Command4 writes the file and closes the window. The team is "KC " because the third row typed
  // over the "WXY" of the second.
  Click("Command4");
  EXPECT_EQ(FileEntry(1).RecordHolder, "Abcdefghij");
  EXPECT_EQ(FileEntry(1).RecordTeam, "KC ");
  EXPECT_FALSE(window.isVisible());
}

// The value box takes whole numbers of four characters at most, each key refused that would make
// it anything else (letters leave the entry as it was), so the box shows what is stored.
TEST_F(EditRecordsTest, AValueTypedBeforeAButtonLandsInItsOwnEntry) {
  struct Case {
    const char* typed;
    const char* shown;
    int16_t stored;
  };
  for (const Case& c : std::vector<Case>{
           {"12.5", "125", 125}, {"abc", "101", 101}, {"-12", "-12", -12}, {"99999", "9999", 9999}, {"9E9", "99", 99}}) {
    SCOPED_TRACE(c.typed);
    // Showing the window reads the file again, so the value of the previous row is gone and "abc"
    // finds 101, not 125.
    window.show();
    Click("Command5");  // entry 101
    Type("STATText", c.typed);
    EXPECT_EQ(Box("STATText")->text(), c.shown);
    if (std::string(c.typed) == "12.5") {
      EXPECT_FALSE(test::SaveScreenshot(window, "edit_records_value").empty());
    }
    // Moving on right after typing must leave the value with entry 101 and not carry it into 102.
    Click("Command2");
    EXPECT_EQ(window.CurrentEntry(), 102);
    EXPECT_EQ(Entry(101).RecordMark, c.stored);
    EXPECT_EQ(Entry(102).RecordMark, 102);
    window.hide();
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EditRecordsTest, AnEmptiedValueShowsTheZeroItIsStoredAs) {
  window.show();
  Box("STATText")->selectAll();
  // Backspace deletes the selected value and Return ends the edit with the box empty.
  for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Return}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(Box("STATText"), &press);
  }
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(Entry(1).RecordMark, 0);
  EXPECT_EQ(Box("STATText")->text(), "0");
}

TEST_F(EditRecordsTest, CancelLeavesTheFileAsItWas) {
  const std::vector<uint8_t> before = RecordsBytes();
  window.show();
  Type("HOLDERText", "Changed");
  Type("STATText", "77");
  Click("Command2");
  Click("Command3");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(RecordsBytes(), before);
  // The session's entry is also back at its value in the file, not at the typed 77.
  EXPECT_EQ(Entry(1).RecordMark, 1);
}

}  // namespace
}  // namespace huddle
