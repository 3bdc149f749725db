/*
 * Drives the address book editor and the network settings functions as their windows would, in a
 * fresh temporary folder for each test. A typical test activates the editor, adds, clicks, edits
 * or deletes members, then compares two views of the same state: the league's address book record
 * and what the editor says it shows. Activate comes before the other calls because it reads the
 * book from the league folder and replaces what is in memory. Tests that concern files read them
 * back, either by activating again or by loading the settings into a new Setup.
 */
#include "netplay/address_book.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <memory>

#include "common/fixed_text.h"
#include "league/league.h"
#include "league/program_settings.h"
#include "league/setup.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// The member order matters: the editor is built from setup and league, and book refers into
// league, so both must be declared before them. The constructor body runs after the editor exists,
// so the folders reach it only through the shared setup, and no test may activate before that.
class AddressBookTest : public ::testing::Test {
 protected:
  AddressBookTest() {
    fs::create_directory(dir / "league");
    setup.ProgramFolder = dir.Path();
    setup.LeagueFolder = dir / "league";
  }

  // Gives the names in the order shown, so one comparison checks both the content and the sorting
  // of the list.
  std::vector<std::string> RowNames() const {
    std::vector<std::string> names;
    for (const auto& row : editor.Shown().rows) names.push_back(row.name);
    return names;
  }

  // Works because a newly added member becomes the current one, so the name lands on it. A failed
  // ASSERT leaves only this helper, and the calling test goes on.
  void AddNamed(const std::string& name) {
    ASSERT_EQ(editor.Add(), AddressBookEditor::AddResult::kAdded);
    editor.MemberNameLeft(name);
  }

  test::TempDir dir;
  huddle::Setup setup;
  std::unique_ptr<League> league = std::make_unique<League>();
  AddressBookEditor editor{setup, *league};
  // A reference to the live record, not a copy: each edit made through the editor is visible here
  // at once.
  const AddressBookRecord& book = league->AddressBook[1];
};

TEST_F(AddressBookTest, AFreedSlotIsReusedAndListedInSlotOrder) {
  editor.Activate();
  AddNamed("Ann");
  AddNamed("Bob");
  AddNamed("Cy");
  // Rows count from 0 and slots from 1, so row 1 is Bob in slot 2.
  editor.ClickRow(1);
  ASSERT_EQ(editor.CurrentMember(), 2);
  EXPECT_EQ(editor.Delete([] { return true; }), AddressBookEditor::DeleteResult::kDeleted);
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Ann", "Cy"}));
  // The freed slot stays current and shows empty boxes.
  EXPECT_EQ(editor.CurrentMember(), 2);
  EXPECT_EQ(editor.Shown().memberName, "");
  // Slots 1 and 3 are taken, so the new member goes into slot 2 rather than 4 and is listed
  // between Ann and Cy.
  AddNamed("Dee");
  EXPECT_EQ(editor.CurrentMember(), 2);
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Ann", "Dee", "Cy"}));
}

TEST_F(AddressBookTest, TheFiftyFirstMemberIsRefused) {
  editor.Activate();
  for (int i = 1; i <= kAddressBookMembers; ++i) {
    ASSERT_EQ(editor.Add(), AddressBookEditor::AddResult::kAdded);
  }
  // This has to be a copy, since book follows the live record. Comparing the packed images then
  // covers all the packed fields at once, so a refused Add may not touch even one of them.
  const AddressBookRecord before = book;
  EXPECT_EQ(editor.Add(), AddressBookEditor::AddResult::kFull);
  EXPECT_EQ(PackRecord(book), PackRecord(before));
}

TEST_F(AddressBookTest, ANewMemberIsNonameWithoutMailOrReports) {
  editor.Activate();
  // Leaves old values in slot 1 without marking it in use, so Add still picks it. They are written
  // after Activate, which would otherwise overwrite them from the file.
  league->AddressBook[1].MemberAddresses[1] = FixedText("10.1.1.1", 25);
  league->AddressBook[1].MemberAutoReport[1] = 1;
  league->AddressBook[1].MemberEmails[1] = FixedText("old@x.org", 70);
  league->AddressBook[1].StatisticianMember = 1;
  ASSERT_EQ(editor.Add(), AddressBookEditor::AddResult::kAdded);
  EXPECT_EQ(book.MemberInUse[1], 1);
  EXPECT_EQ(RTrim(book.MemberNames[1]), "Noname");
  EXPECT_EQ(RTrim(book.MemberEmails[1]), "");
  EXPECT_EQ(book.MemberAutoReport[1], 0);
  // The address and the statistician are left as they were.
  EXPECT_EQ(RTrim(book.MemberAddresses[1]), "10.1.1.1");
  EXPECT_EQ(book.StatisticianMember, 1);
  EXPECT_EQ(editor.Shown().memberName, "Noname");
  EXPECT_FALSE(editor.Shown().autoReport);
  // The list row is not selected: only the boxes show the new member.
  EXPECT_EQ(RowNames(), std::vector<std::string>{"Noname"});
}

TEST_F(AddressBookTest, OneStatisticianWhomDeletingRemoves) {
  editor.Activate();
  AddNamed("Ann");
  AddNamed("Bob");
  editor.ClickRow(0);
  editor.StatisticianLeft(true);
  EXPECT_EQ(book.StatisticianMember, 1);
  editor.ClickRow(1);
  EXPECT_FALSE(editor.Shown().statistician);
  // The book holds a single statistician number, so ticking the box for Bob replaces Ann's 1 with
  // 2; nobody has to clear hers first.
  editor.StatisticianLeft(true);
  EXPECT_EQ(book.StatisticianMember, 2);
  // Clearing the box of someone who is not the statistician changes nothing.
  editor.ClickRow(0);
  editor.StatisticianLeft(false);
  EXPECT_EQ(book.StatisticianMember, 2);
  editor.ClickRow(1);
  EXPECT_EQ(editor.Delete([] { return true; }), AddressBookEditor::DeleteResult::kDeleted);
  // Zero means that no member is the statistician. Without this reset the number would pass to
  // whoever gets slot 2 next.
  EXPECT_EQ(book.StatisticianMember, 0);
}

TEST_F(AddressBookTest, DeleteNeedsAMemberAndAYes) {
  editor.Activate();
  bool asked = false;
  // The lambda both records that it was called and answers yes, so the result and the flag
  // together show that the question is not even put when no member is current.
  EXPECT_EQ(editor.Delete([&] { return asked = true; }), AddressBookEditor::DeleteResult::kNoMember);
  EXPECT_FALSE(asked);
  AddNamed("Ann");
  EXPECT_EQ(editor.Delete([] { return false; }), AddressBookEditor::DeleteResult::kKept);
  EXPECT_EQ(book.MemberInUse[1], 1);
}

TEST_F(AddressBookTest, EditsAreStoredCutAndTrimmed) {
  setup.ProgramSetup.NetworkName = FixedText("Me", 25);
  editor.Activate();
  // No member shown: a member box changes nothing.
  editor.MemberNameLeft("Ghost");
  EXPECT_TRUE(editor.Shown().rows.empty());
  AddNamed("  Ann  ");
  editor.EmailLeft(" ann@example.org ");
  // Thirty characters go in and 25 are kept, the width of the address field.
  editor.AddressLeft(std::string(30, '9'));
  editor.AutoReportLeft(true);
  // Stored text is trimmed at both ends and then padded to the field width, so the comparison is
  // with the full 70 characters.
  EXPECT_EQ(book.MemberNames[1], FixedText("Ann", 70));
  EXPECT_EQ(book.MemberEmails[1], FixedText("ann@example.org", 70));
  EXPECT_EQ(book.MemberAddresses[1], std::string(25, '9'));
  EXPECT_EQ(book.MemberAutoReport[1], 1);
  // Clicking a member leaves the user's own values alone.
  editor.ClickRow(0);
  EXPECT_EQ(setup.ProgramSetup.NetworkName, FixedText("Me", 25));
  EXPECT_EQ(editor.Shown().screenName, "Me");
  editor.ScreenNameLeft(std::string(26, 'n'));
  EXPECT_EQ(setup.ProgramSetup.NetworkName, std::string(25, 'n'));
}

TEST_F(AddressBookTest, CancelThenReopenShowsTheSavedBook) {
  editor.Activate();
  AddNamed("Ann");
  editor.Save("Me", "10.0.0.1", "Sunday League   ");
  EXPECT_EQ(RTrim(book.AddressBookLeagueName), "Sunday League");
  // Added after the save, so this member exists only in memory and must be gone after the next
  // activation.
  AddNamed("Unsaved");
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Ann", "Unsaved"}));
  // Cancel hides the window; the next activation reads the file again.
  editor.Activate();
  EXPECT_EQ(RowNames(), std::vector<std::string>{"Ann"});
  EXPECT_EQ(editor.Shown().leagueName, "Sunday League");
  EXPECT_EQ(editor.Shown().screenName, "Me");
  EXPECT_EQ(editor.Shown().ownAddress, "10.0.0.1");
  EXPECT_EQ(editor.Shown().folderLabel, "League Folder:" + (dir / "league").string());
  // The settings were saved too.
  huddle::Setup reread;
  Tables tables;
  // Loading into a new Setup proves that the name reached the file and not only the object in
  // memory.
  LoadSetup(reread, tables, dir.Path(), std::nullopt);
  EXPECT_EQ(reread.ProgramSetup.NetworkName, FixedText("Me", 25));
}

TEST_F(AddressBookTest, AnUnreadableBookIsReportedAndTheLeagueFolderStays) {
  // A league folder that is gone, or a book that is a folder or a link: later saves must still go
  // to the league folder the user chose, in this session and the next.
  struct Case {
    const char* name;
    // Damages the case's own league folder after it has been created; the case name doubles as the
    // folder name, so the cases cannot disturb each other.
    std::function<void(const fs::path& league)> spoil;
  } cases[] = {
      {"league folder gone", [](const fs::path& league) { fs::remove_all(league); }},
      {"book a folder", [](const fs::path& league) { fs::create_directories(league / "FBADDRESSBOOK"); }},
      {"book a link", [](const fs::path& league) {
         std::ofstream(league / "elsewhere") << "x";
         fs::create_symlink(league / "elsewhere", league / "FBADDRESSBOOK");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir / c.name;
    fs::create_directories(folder);
    c.spoil(folder);
    setup.LeagueFolder = folder;
    // A leftover name from an earlier book. The failed read must clear it to 40 zero characters,
    // so that one league's book is not shown for another.
    league->AddressBook[1].AddressBookLeagueName = "Old";
    const std::optional<std::string> failure = editor.Activate();
    ASSERT_TRUE(failure.has_value());
    // Only the start of the message is fixed; the reason that follows depends on the case.
    EXPECT_EQ(failure->rfind("The league address book could not be read: ", 0), 0U) << *failure;
    EXPECT_EQ(setup.LeagueFolder, folder);
    EXPECT_EQ(league->AddressBook[1].AddressBookLeagueName, std::string(40, '\0'));
    // A failed activation must not write the settings file either.
    EXPECT_FALSE(fs::exists(dir / "FbSetup"));
  }
}

TEST(NetworkSettings, NamesAreCutAndTheChecksSaved) {
  test::TempDir dir;
  huddle::Setup setup;
  setup.ProgramFolder = dir.Path();
  // Trimming has to come before cutting: 26 letters become 25. Cutting first would count the two
  // leading blanks and leave only 23 letters.
  SetScreenName(setup, "  " + std::string(26, 'a') + " ");
  EXPECT_EQ(setup.ProgramSetup.NetworkName, std::string(25, 'a'));
  SetOwnAddress(setup, " 192.168.0.4 ");
  EXPECT_EQ(setup.ProgramSetup.NetworkAddress, FixedText("192.168.0.4", 25));
  SaveNetworkSettings(setup, 1, 0, 1);
  huddle::Setup reread;
  Tables tables;
  LoadSetup(reread, tables, dir.Path(), std::nullopt);
  EXPECT_EQ(reread.ProgramSetup.ReceiveLiveScores, 1);
  EXPECT_EQ(reread.ProgramSetup.SendLiveScores, 0);
  EXPECT_EQ(reread.ProgramSetup.ShowLiveScoresAtStart, 1);
  EXPECT_EQ(reread.ProgramSetup.NetworkName, std::string(25, 'a'));
}

}  // namespace
}  // namespace huddle
