#include "season/report_mail.h"

#include <gtest/gtest.h>

#include "common/fixed_text.h"
#include "common/record_io.h"
#include "common/session.h"
#include "season/report_output.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// Both flags default to 1, the only value that qualifies a member, so a row spells them out only
// to break that rule.
struct Member {
  int number;
  const char* name;
  const char* email;
  uint8_t inUse = 1;
  uint8_t wantsReports = 1;
};

// Unpacking no bytes gives a blank record to fill in. The member number is used directly as the
// array index, so it must lie within the book's arrays, and a repeated number overwrites the
// earlier member.
AddressBookRecord Book(std::initializer_list<Member> members) {
  auto book = UnpackRecord<AddressBookRecord>(std::vector<uint8_t>{});
  for (const auto& m : members) {
    const auto n = static_cast<size_t>(m.number);
    book.MemberNames[n] = FixedText(m.name, 70);
    book.MemberEmails[n] = FixedText(m.email, 70);
    book.MemberInUse[n] = m.inUse;
    book.MemberAutoReport[n] = m.wantsReports;
  }
  return book;
}

TEST(ReportMail, RecipientsInMemberOrder) {
  struct Case {
    const char* why;
    AddressBookRecord book;
    std::vector<std::string> recipients;  // empty: nobody qualifies
  };
  // A name needs 3 characters and an address 7, counted without the blanks on either side. The
  // address sent loses only its trailing blanks, so Cy's keeps the leading one. Order follows the
  // member number: 2, 7, 50, not the order of the list.
  const Case cases[] = {
      {"three members",
       Book({{7, "Ann", "a@b.com"}, {2, "Bob", "bob@x.org"}, {50, "Cy", " cy@x.org  "}}),
       {"bob@x.org", "a@b.com", " cy@x.org"}},
      {"address of 7, name of 3", Book({{1, "Ann", "a@b.com"}}), {"a@b.com"}},
      {"address of 6", Book({{1, "Ann", "a@b.co"}}), {}},
      {"name of 2 alone", Book({{1, "Al", "al@x.org"}}), {}},
      {"blanks do not count", Book({{1, "  Al  ", "  a@b.co  "}}), {}},
      {"not in use", Book({{1, "Ann", "ann@x.org", 0, 1}}), {}},
      {"no reports wanted", Book({{1, "Ann", "ann@x.org", 1, 0}}), {}},
      {"flag 2 is not 1", Book({{1, "Ann", "ann@x.org", 2, 1}}), {}},
      {"member 0 is unused", Book({{0, "Ann", "ann@x.org"}}), {}},
  };
  for (const auto& c : cases) {
    const auto mail = BuildReportMail({"line"}, c.book);
    if (c.recipients.empty()) {
      EXPECT_FALSE(mail) << c.why;
    } else {
      // Stops the test here if no mail was built, since the next lines dereference it.
      ASSERT_TRUE(mail) << c.why;
      EXPECT_EQ(mail->recipients, c.recipients) << c.why;
      EXPECT_EQ(mail->subject, "Huddle Report");
    }
  }
}

TEST(ReportMail, BodyIsCrLfBeforeEveryLineThenTwelveBlanks) {
  // The empty line adds just its own line break, which is why two stand in a row before B.
  EXPECT_EQ(ReportMailBody({"A", "", "B"}), "\r\nA\r\n\r\nB" + std::string(12, ' '));
  EXPECT_EQ(ReportMailBody({}), std::string(12, ' '));
  const auto mail = BuildReportMail({"Standings"}, Book({{1, "Ann", "a@b.com"}}));
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->body, "\r\nStandings" + std::string(12, ' '));
}

struct MailFixture : ::testing::Test {
  test::TempDir dir;
  Session session;
  std::vector<MailMessage> sent;
  bool sendWorks = true;

  void SetUp() override {
    session.setup.ProgramFolder = dir.Path();
    session.setup.LeagueFolder = dir / "League";
    // The temporary folder starts without a league folder, so it is made before the book is saved.
    std::filesystem::create_directories(session.setup.LeagueFolder);
  }
  void SaveBook(std::initializer_list<Member> members) {
    session.league.AddressBook[1] = Book(members);
    SaveAddressBook(session.setup, session.league);
    // Blanking the book in memory means the expected recipients can only come from the saved file.
    session.league.AddressBook[1] = Book({});
  }
  void Mail() {
    // The sender's return value is how MailReport learns whether the mail went out; the message is
    // recorded either way.
    MailReport(session.setup, session.league, *session.messages, [this](const MailMessage& mail) {
      sent.push_back(mail);
      return sendWorks;
    });
  }
  std::vector<std::string> Shown() const { return session.quietMessages.Texts(); }
};

TEST_F(MailFixture, SendsTheScratchFileToTheBooksMembers) {
  WriteReportFile(session.setup, session.reports, {"Caf\xE9", "x"});
  SaveBook({{3, "Ann", "ann@x.org"}});
  Mail();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].recipients, (std::vector<std::string>{"ann@x.org"}));
  // The one-byte \xE9 ends up as the two UTF-8 bytes C3 A9 in the body.
  EXPECT_EQ(sent[0].body, "\r\nCaf\xC3\xA9\r\nx" + std::string(12, ' '));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(MailFixture, FailuresAndAnEmptyBookAreReported) {
  struct Case {
    const char* why;
    bool writeFile;
    bool bookHasMember;
    bool sendWorks;
    // Counts attempts, so a mail program that fails still counts as one send.
    size_t sends;
    std::string message;
    std::string title;
  };
  const Case cases[] = {
      {"no scratch file", false, true, true, 0, "Unable to send report!", "Unable to send report!"},
      {"nobody wants reports", true, false, true, 0,
       "Address book doesn't contain memebers who would like reports!", "Huddle"},
      {"the mail program fails", true, true, false, 1, "Unable to send report!", "Unable to send report!"},
  };
  for (const auto& c : cases) {
    // The cases share one folder, so the file of the previous case has to go first. Removing a
    // file that is not there is no error.
    std::filesystem::remove(dir / "TEMPKVN.TXT");
    if (c.writeFile) WriteReportFile(session.setup, session.reports, {"line"});
    if (c.bookHasMember) {
      SaveBook({{1, "Ann", "ann@x.org"}});
    } else {
      // A two-letter name is too short to qualify, so the book exists and has a member but yields
      // no recipient.
      SaveBook({{1, "Al", "al@x.org"}});
    }
    sent.clear();
    session.quietMessages.shown.clear();
    sendWorks = c.sendWorks;
    Mail();
    EXPECT_EQ(sent.size(), c.sends) << c.why;
    ASSERT_EQ(session.quietMessages.shown.size(), 1u) << c.why;
    EXPECT_EQ(session.quietMessages.shown[0].text, c.message) << c.why;
    EXPECT_EQ(session.quietMessages.shown[0].title, c.title) << c.why;
  }
}

}  // namespace
}  // namespace huddle
