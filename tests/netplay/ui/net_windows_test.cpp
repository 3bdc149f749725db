/*
 * Works the address book, the settings and the internet menu of a single computer through their
 * widgets, then checks the session's records, the saved file and the messages shown. No opponent
 * is connected in these tests. A member's details go into the league record when their box loses
 * focus, which the tests bring about with LoseFocus, and they last only if the book is saved.
 * Settings go into the setup record as they are typed and reach the disk with "Ok". Messages are
 * recorded instead of shown, except where a test puts real boxes in their place.
 */
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QTest>
#include <fstream>
#include <iterator>

#include "app/message_box.h"
#include "game/net_messages.h"
#include "netplay/ui/fb_address_book.h"
#include "netplay/ui/fb_internet_settings.h"
#include "netplay/ui/net_ui_fixture.h"
#include "support/enter_answers.h"
#include "support/keyboard_choice.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

using test::Child;
using test::Computer;
using test::TypeInto;
using test::WaitFor;

// Sends the event straight to the widget, so its handler runs even when the window is not active
// and the focus has not really moved. Setting a box's text does not by itself store a member's
// details; this step does.
void LoseFocus(QWidget* widget) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(widget, &out);
}

// Returns the rows in the order shown, so a comparison covers the order as well as the names.
QStringList Rows(QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

TEST(AddressBookWindow, MembersAreAddedEditedAndSavedThroughTheWindow) {
  Computer me("Me");
  me.net->ShowAddressBook();
  auto* window = me.net->AddressBookWindow();
  auto* list = Child<QListWidget>(window, "MemberList");
  auto* add = Child<QPushButton>(window, "AddCommand");
  EXPECT_EQ(Child<QLabel>(window, "Label1")->text(),
            QString::fromStdString("League Folder:" + (me.dir / "league").string()));

  // With nobody highlighted, the window says so and does not ask whether to delete.
  Child<QPushButton>(window, "DeleteCommand")->click();
  EXPECT_EQ(me.boxes().Texts(), std::vector<std::string>{"You must highlight a member to delete!"});

  // The new member appears as "Noname" and is the one being edited, so the name, address and check
  // mark that follow all go to him.
  add->click();
  auto* name = Child<QLineEdit>(window, "MemberText");
  EXPECT_EQ(name->text(), "Noname");
  name->setText("Sam Smith");
  LoseFocus(name);
  auto* address = Child<QLineEdit>(window, "IPText");
  address->setText("10.0.0.7");
  LoseFocus(address);
  auto* stat = Child<QCheckBox>(window, "LeagueStatisticianCheck");
  stat->setChecked(true);
  LoseFocus(stat);
  add->click();
  // The second "Noname" is added behind Sam Smith; the list is not sorted, or he would come first.
  EXPECT_EQ(Rows(list), (QStringList{"Sam Smith", "Noname"}));
  // This box is not made to lose focus, yet its text must be in the book after the save.
  Child<QLineEdit>(window, "LeagueNameText")->setText("Tuesday League");
  EXPECT_FALSE(test::SaveScreenshot(*window, "fb_address_book").empty());

  Child<QPushButton>(window, "Command2")->click();
  EXPECT_FALSE(window->isVisible());
  const AddressBookRecord& book = me.session->league.AddressBook[1];
  // The book keeps the statistician as a member number counted from 1, so 1 is Sam Smith.
  EXPECT_EQ(book.StatisticianMember, 1);
  EXPECT_EQ(RTrim(book.AddressBookLeagueName), "Tuesday League");

  // Edits after the save are lost by Cancel: the next opening shows the saved book.
  me.net->ShowAddressBook();
  add->click();
  // The third member exists only until Cancel; the reopened window is back to the two that were
  // saved.
  EXPECT_EQ(list->count(), 3);
  Child<QPushButton>(window, "Command1")->click();
  me.net->ShowAddressBook();
  EXPECT_EQ(Rows(list), (QStringList{"Sam Smith", "Noname"}));
  EXPECT_EQ(Child<QLineEdit>(window, "LeagueNameText")->text(), "Tuesday League");

  // The join window lists the member with an address.
  me.net->ShowJoin();
  // Of the two saved members only Sam Smith has an address, so there is one row.
  EXPECT_EQ(Child<QComboBox>(me.net->JoinWindow(), "IPlist")->count(), 1);
}

TEST(AddressBookWindow, AnUnreadableBookIsReportedAndTheLeagueFolderStays) {
  Computer me("Me");
  const std::filesystem::path league = me.dir / "league";
  // A folder under the book's file name exists but cannot be read as a file. That differs from a
  // book that is simply absent, which the other tests start with and which brings no message.
  std::filesystem::create_directory(league / "FBADDRESSBOOK");
  me.Item("LeagueAddressBookMenu")->trigger();
  auto* window = me.net->AddressBookWindow();
  ASSERT_TRUE(WaitFor([&] { return window->isVisible() && !me.boxes().Texts().empty(); }));
  ASSERT_EQ(me.boxes().Texts().size(), 1U);
  // Searching from position 0 and finding the text at 0 means "starts with". The rest of the
  // message is left open.
  EXPECT_EQ(me.boxes().Texts()[0].rfind("The league address book could not be read: ", 0), 0U);
  EXPECT_EQ(me.session->setup.LeagueFolder, league);
  EXPECT_EQ(Child<QLabel>(window, "Label1")->text(), QString::fromStdString("League Folder:" + league.string()));
  EXPECT_FALSE(test::SaveScreenshot(*window, "fb_address_book_unreadable").empty());
  Child<QPushButton>(window, "Command1")->click();
  // Opened again, the book still cannot be read and the league folder is still the league's.
  me.net->ShowAddressBook();
  // Each opening tries the file again, so a second message is added to the first.
  EXPECT_EQ(me.boxes().Texts().size(), 2U);
  EXPECT_EQ(me.session->setup.LeagueFolder, league);
}

// An address no call can reach is refused where it is typed and at the save; a host name or a
// dotted address is kept.
TEST(AddressBookWindow, AnAddressNoCallCanReachIsRefused) {
  struct Case {
    const char* typed;
    bool taken;
  };
  const Case cases[] = {
      {"999.999.abc.1", false}, {"256.1.1.1", false}, {"10.0.0", false},    {"bad host!", false},
      {"10.0.0.7", true},       {"host.example", true}, {"my-pc", true},   {"", true},
  };
  Computer me("Me");
  me.net->ShowAddressBook();
  auto* window = me.net->AddressBookWindow();
  Child<QPushButton>(window, "AddCommand")->click();
  auto* address = Child<QLineEdit>(window, "IPText");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Drops what the case before left behind, including anything its save reported, so the count
    // below belongs to this address alone.
    me.boxes().shown.clear();
    address->setFocus();
    address->clear();
    QTest::keyClicks(address, c.typed);
    LoseFocus(address);
    // Members count from 1, so this is the one just added. The record is read right after the
    // focus is lost, before any save.
    const std::string stored = FieldText(me.session->league.AddressBook[1].MemberAddresses[1]);
    if (c.taken) {
      EXPECT_TRUE(me.boxes().shown.empty());
      EXPECT_EQ(stored, c.typed);
    } else {
      ASSERT_EQ(me.boxes().shown.size(), 1u);
      EXPECT_EQ(me.boxes().shown[0].text, std::string(c.typed) + " is not an IP address or a host name!");
      EXPECT_NE(stored, c.typed);
      // The refused text stays in the box so that the user can correct it, while the record does
      // not take it.
      EXPECT_EQ(address->text(), c.typed);
      if (std::string(c.typed) == "999.999.abc.1") {
        EXPECT_FALSE(test::SaveScreenshot(*window, "fb_address_book_refused").empty());
      }
      // Save does not store it either, and the window stays.
      Child<QPushButton>(window, "Command2")->click();
      EXPECT_TRUE(window->isVisible());
    }
  }
}

// Enter alone, as a hurried user presses it, keeps the member: deleting needs a deliberate Yes.
TEST(AddressBookWindow, EnterAloneKeepsAMemberOnDelete) {
  Computer me("Me");
  // Real message boxes replace the recorded ones, because which button Enter presses is a property
  // of a real box.
  QtMessages boxes;
  me.session->messages = &boxes;
  me.net->ShowAddressBook();
  auto* window = me.net->AddressBookWindow();
  auto* list = Child<QListWidget>(window, "MemberList");
  QTest::mouseClick(Child<QPushButton>(window, "AddCommand"), Qt::LeftButton);
  ASSERT_EQ(list->count(), 1);
  // A list gets its mouse events on its viewport, so the click goes there, at the middle of the
  // first row.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  // Has to exist before the click below, since the question is asked and answered before that
  // click returns.
  test::EnterAnswers enter("address_book_delete_question");
  QTest::mouseClick(Child<QPushButton>(window, "DeleteCommand"), Qt::LeftButton);
  ASSERT_EQ(enter.answers.size(), 1u);
  EXPECT_EQ(enter.answers[0].text, "Delete This Member?");
  // Enter takes the default button, so the member is kept only because No is the default.
  EXPECT_TRUE(enter.answers[0].defaultIsNo);
  EXPECT_EQ(Rows(list), QStringList{"Noname"});
}

// A member clicked, then the Down arrow: the next member is shown and stays highlighted through
// the list's refill, an edit of his name keeps him highlighted, and Delete takes him, not the one
// clicked.
TEST(AddressBookWindow, TheArrowKeysMoveAlongTheMembers) {
  Computer me("Me");
  me.net->ShowAddressBook();
  auto* window = me.net->AddressBookWindow();
  auto* list = Child<QListWidget>(window, "MemberList");
  auto* name = Child<QLineEdit>(window, "MemberText");
  auto* address = Child<QLineEdit>(window, "IPText");
  // Each new member becomes the current one, so the same name box fills in Ann, Bob and Cy in
  // turn.
  for (const char* member : {"Ann Ames", "Bob Burr", "Cy Cole"}) {
    Child<QPushButton>(window, "AddCommand")->click();
    name->setText(member);
    LoseFocus(name);
  }
  ASSERT_EQ(Rows(list), (QStringList{"Ann Ames", "Bob Burr", "Cy Cole"}));
  EXPECT_EQ(list->currentRow(), 2) << "the member just added is the highlighted one";

  // A click on row 0 and one Down must end on row 1, with Bob shown in the boxes as well as
  // highlighted.
  test::ClickThenDown(list, 0);
  EXPECT_EQ(name->text().toStdString(), "Bob Burr");
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_TRUE(list->item(1)->isSelected());
  // A second Down is the real proof that the place in the list was kept: if the refill had lost
  // it, the move would not start from row 1 and end on Cy.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(name->text().toStdString(), "Cy Cole");
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(name->text().toStdString(), "Bob Burr");

  address->setText("10.0.0.9");
  // Storing the address fills the list afresh, which would lose the highlight if it were not put
  // back.
  LoseFocus(address);
  EXPECT_EQ(list->currentRow(), 1) << "an edit refills the list and keeps the member highlighted";
  EXPECT_TRUE(list->item(1)->isSelected());
  EXPECT_FALSE(test::SaveScreenshot(*window, "fb_address_book_keyboard_choice").empty());
  me.boxes().answers = {true};
  Child<QPushButton>(window, "DeleteCommand")->click();
  // Bob goes, though the mouse was last on Ann: Delete follows the highlighted row.
  EXPECT_EQ(Rows(list), (QStringList{"Ann Ames", "Cy Cole"}));
  EXPECT_TRUE(list->selectedItems().isEmpty()) << "no member is shown after a delete";
}

TEST(AddressBookWindow, AFullBookSaysSo) {
  Computer me("Me");
  me.net->ShowAddressBook();
  auto* add = Child<QPushButton>(me.net->AddressBookWindow(), "AddCommand");
  // Tests the limit from both sides: the last free place is filled without a message, and only the
  // next member is turned away.
  for (int i = 0; i < kAddressBookMembers; ++i) add->click();
  EXPECT_TRUE(me.boxes().shown.empty());
  add->click();
  EXPECT_EQ(me.boxes().Texts(), std::vector<std::string>{"The league address book is full!"});
}

TEST(SettingsWindow, OpensShortStoresWhatIsTypedAndSavesOnOk) {
  Computer me("Old Name");
  // Set before the window is opened, because the check box must show what the record holds at that
  // moment.
  me.session->setup.ProgramSetup.SendLiveScores = 1;
  me.net->ShowSettings();
  auto* window = me.net->SettingsWindow();
  // At 15 twips to a pixel, 2100 twips make 140 pixels.
  EXPECT_EQ(window->height(), 140);  // 2100 twips
  auto* name = Child<QLineEdit>(window, "MyScreenNameText");
  EXPECT_EQ(name->text(), "Old Name");
  EXPECT_TRUE(Child<QCheckBox>(window, "SendLiveScoreUpdatesCheck")->isChecked());
  // Only the name row and "Ok" are in view.
  EXPECT_LT(Child<QPushButton>(window, "OkCommand")->mapTo(window, QPoint(0, 0)).y(), 140);
  EXPECT_GE(Child<QLineEdit>(window, "MyIpAddressText")->mapTo(window, QPoint(0, 0)).y(), 140);
  // Makes the window tall enough for the picture to show the lower rows. The last check of this
  // test makes sure this height does not carry over to the next opening.
  window->resize(window->width(), 420);
  EXPECT_FALSE(test::SaveScreenshot(*window, "fb_internet_settings").empty());

  name->clear();
  TypeInto(name, QString(26, 'n'));
  // Of 26 letters typed 25 are kept, and they are in the record without the box losing focus. A
  // name of full length has no padding, so the field can be compared as it is.
  EXPECT_EQ(me.session->setup.ProgramSetup.NetworkName, std::string(25, 'n'));
  // Typing stops where the stored name ends: the box shows what is kept.
  name->clear();
  QTest::keyClicks(name, "A screen name of forty-three characters, ok");
  EXPECT_EQ(name->text(), "A screen name of forty-th");
  EXPECT_EQ(FieldText(me.session->setup.ProgramSetup.NetworkName), name->text().toStdString());
  // Puts the 25 letters back, since the saved file is checked for them below.
  name->clear();
  TypeInto(name, QString(26, 'n'));

  // A full copy of the record, so that any change made by the button would be noticed.
  const SetupRecord before = me.session->setup.ProgramSetup;
  Child<QPushButton>(window, "IpSendCommand")->click();
  EXPECT_EQ(me.session->setup.ProgramSetup, before);
  EXPECT_TRUE(me.boxes().shown.empty());

  // Sending was on at the start and is switched off, while the other two are switched on, so the
  // saved bytes must follow changes both ways.
  Child<QCheckBox>(window, "ReceiveLiveScoreUpdatesCheck")->setChecked(true);
  Child<QCheckBox>(window, "SendLiveScoreUpdatesCheck")->setChecked(false);
  Child<QCheckBox>(window, "AlwaysDisplayLiveUpdatesCheck")->setChecked(true);
  Child<QPushButton>(window, "OkCommand")->click();
  EXPECT_FALSE(window->isVisible());
  std::ifstream file(me.dir / "FbSetup", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  // Stops the test if the file is too short, because the checks below reach up to byte 151.
  ASSERT_GE(bytes.size(), 152u);
  // The name takes 25 bytes starting at 85, which is 85 to 109. These places are the file's
  // layout, so moving a field in the record breaks this check.
  EXPECT_EQ(bytes.substr(85, 25), std::string(25, 'n'));
  EXPECT_EQ(bytes[135], 1);
  EXPECT_EQ(bytes[136], 0);
  EXPECT_EQ(bytes[151], 1);
  // Each opening is short again.
  me.net->ShowSettings();
  EXPECT_EQ(window->height(), 140);
}

// The program's own opener on a desktop without any: the user reads why no page came up.
TEST(InternetMenu, NoBrowserIsSaid) {
  Computer me("Me");
  test::TempDir empty;
  const QByteArray path = qgetenv("PATH");
  // With the search path pointing at an empty folder, no program to open the page can be found
  // there. The opener itself is left as it is, unlike in the next test.
  qputenv("PATH", QByteArray::fromStdString(empty.Path().string()));
  me.Item("ForwardPort32019")->trigger();
  // The path is put back before the first check, since a failed ASSERT leaves the test at once and
  // later tests would run with the changed one.
  qputenv("PATH", path);
  ASSERT_EQ(me.boxes().shown.size(), 1u);
  EXPECT_EQ(me.boxes().shown[0].text,
            std::string("No web browser found to show ") + NetPlayController::kForwardPortPage + ".");
}

TEST(InternetMenu, ItemsAndTheAddressPages) {
  Computer me("Me");
  const char* items[] = {"InternetSetup", "HostGameSession",  "JoinGameSession",  "InternetDisconnect",
                         "InternetChat",  "InternetHelpmenu", "ForwardPort32019", "LeagueAddressBookMenu"};
  for (const char* item : items) EXPECT_NE(me.window->findChild<QAction*>(item), nullptr) << item;
  EXPECT_FALSE(me.Item("InternetChat")->isEnabled());

  std::vector<QString> opened;
  bool opens = true;
  // Stands in for the browser and notes each page. The answer is read from the variable at every
  // call, so setting it to false further down makes the same opener fail.
  me.net->openUrl = [&](const QUrl& url) {
    opened.push_back(url.toString());
    return opens;
  };
  me.Item("InternetHelpmenu")->trigger();
  me.Item("ForwardPort32019")->trigger();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], NetPlayController::kFindAddressPage);
  EXPECT_EQ(opened[1], NetPlayController::kForwardPortPage);
  EXPECT_TRUE(me.boxes().shown.empty());
  // Without a browser a message says so, then the computer's own address is shown.
  opens = false;
  me.Item("InternetHelpmenu")->trigger();
  // This item leaves two messages, the missing browser first and the computer's own address
  // second.
  ASSERT_EQ(me.boxes().shown.size(), 2u);
  EXPECT_EQ(me.boxes().shown[0].text,
            std::string("No web browser found to show ") + NetPlayController::kFindAddressPage + ".");
  EXPECT_EQ(me.boxes().shown[1].text.rfind("Your current IP address is ", 0), 0u);
  EXPECT_EQ(me.boxes().shown[1].title, "Current IP Address");
  me.Item("ForwardPort32019")->trigger();
  // The count goes from 2 to 3: the other page brings only the missing browser message, with no
  // address after it.
  ASSERT_EQ(me.boxes().shown.size(), 3u);
  EXPECT_EQ(me.boxes().shown[2].text,
            std::string("No web browser found to show ") + NetPlayController::kForwardPortPage + ".");

  // The item can be used without a session and then explains why nothing happens.
  me.Item("InternetDisconnect")->trigger();
  EXPECT_EQ(me.boxes().Texts().back(), "You are not connected to an internet opponent!");
  me.Item("InternetSetup")->trigger();
  EXPECT_TRUE(me.net->SettingsWindow()->isVisible());
  me.Item("LeagueAddressBookMenu")->trigger();
  EXPECT_TRUE(me.net->AddressBookWindow()->isVisible());
}

}  // namespace
}  // namespace huddle
