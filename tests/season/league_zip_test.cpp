/*
 * Checks the way from a coach's ticked boxes to a league archive and the mail that carries it. The
 * first tests call the single steps on hand-made records: naming the archive, listing games,
 * planning files with their mail text, and building the mail. The BeginZip fixture then drives
 * BeginLeagueZip as a whole, from the typed name to the archive, the mail question and a callback
 * that records the mail. Its league folder, session and list of sent mails are shared by the runs
 * inside one test and are new for the next test.
 */
#include "season/league_zip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "common/session.h"
#include "common/zip_archive.h"
#include "engine/score_records.h"
#include "support/address_book_members.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

TEST(LeagueZip, ArchiveName) {
  struct Case {
    const char* typed;
    std::optional<std::string> name;
  };
  // The ending is compared without regard to case and kept as typed, so "League.ZIP" gains
  // nothing, while "data.zipx" and the bare word "zip" do get ".zip". Outer blanks go first: "
  // a.Zip  " becomes "a.Zip". A blank name, or one that carries a path, gives no name at all.
  const Case cases[] = {
      {"mydata", "mydata.zip"},   {"League.ZIP", "League.ZIP"}, {"league.zip", "league.zip"},
      {"  a.Zip  ", "a.Zip"},     {"zip", "zip.zip"},           {"data.zipx", "data.zipx.zip"},
      {"", std::nullopt},         {"   ", std::nullopt},        {"../up", std::nullopt},
      {"sub/file", std::nullopt}, {"c:\\x", std::nullopt},      {"/tmp/x.zip", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ZipArchiveName(c.typed), c.name) << c.typed;
}

TEST(LeagueZip, GamesNewestFirstFromEachGamesFirstRecord) {
  test::TempDir dir;
  CityNameList cities;
  cities[1] = "Dallas         ";
  cities[2] = "Green Bay";
  // Twenty-four records go in, two for each game, and twelve rows must come out.
  for (int g = 1; g <= 12; ++g) {
    ScoreRecord first;
    first.ScoreTeam = 1;
    first.ScoreOpponent = 2;
    first.ScorePoints = static_cast<uint8_t>(g);
    first.ScoreOpponentPoints = 17;
    // Two games fall in each week: games 1 and 2 give week 1, games 11 and 12 give (12 + 1) / 2 =
    // 6.
    first.ScoreWeek = static_cast<uint8_t>((g + 1) / 2);
    // The second record swaps the teams but keeps the points. A row built from it would read
    // "Green Bay 12 Dallas 17 ", so the score text below shows which of the two records was used.
    ScoreRecord second = first;
    second.ScoreTeam = 2;
    second.ScoreOpponent = 1;
    AppendScoreRecord(dir.Path(), first);
    AppendScoreRecord(dir.Path(), second);
  }
  const std::vector<ZipGameRow> rows = ZipGames(dir.Path(), cities);
  ASSERT_EQ(rows.size(), 12U);
  EXPECT_EQ(rows[0].gameNumber, 12);
  // The blanks that pad the stored city are gone, but the blank after the last score belongs to
  // the text.
  EXPECT_EQ(rows[0].score, "Dallas 12 Green Bay 17 ");
  EXPECT_EQ(rows[0].week, "6");
  EXPECT_EQ(rows[11].gameNumber, 1);
  EXPECT_EQ(rows[11].week, "1");

  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(ZipGames(dir / "nowhere", cities).empty());
}

TEST(LeagueZip, FilesAndMailTextOfTheTickedGroups) {
  // City names decide which roster files are planned. No case here ticks the players, so no FB3
  // file may show up in spite of them.
  CityNameList cities;
  cities[3] = "Dallas";
  cities[7] = "   ";
  cities[9] = "Green Bay";
  const std::string heading = "The attached zipped league files include:\r\n\r\n";
  struct Case {
    const char* what;
    ZipChoices choices;
    std::vector<int> marked;
    std::vector<std::string> files;
    std::string mail;
  };
  // The file list and the mail lines are not one to one. The rules add two files but one line, and
  // the box scores add a file for each marked game but a single line for the group. A marked game
  // counts for nothing while the box scores are not ticked, as the last case shows with game 5.
  const Case cases[] = {
      {"schedule and records",
       {.schedule = true, .records = true},
       {},
       {"SKED", "RECORDS"},
       heading + "SKED\r\nRECORDS\r\n"},
      {"rules and address book",
       {.rules = true, .addressBook = true},
       {},
       {"RULES", "FbRules", "FBADDRESSBOOK"},
       heading + "RULES\r\nFBADDRESSBOOK\r\n"},
      {"box files in row order, the line even with none",
       {.boxScores = true},
       {12, 3},
       {"BOX12.BOX", "BOX3.BOX"},
       heading + "Boxscore files\r\n"},
      {"no box files marked", {.boxScores = true}, {}, {}, heading + "Boxscore files\r\n"},
      {"nothing ticked", {}, {5}, {}, heading},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ZipPlan plan = PlanLeagueZip(c.choices, cities, c.marked);
    EXPECT_EQ(plan.files, c.files);
    EXPECT_EQ(plan.mailText, c.mail);
  }
}

TEST(LeagueZip, PlayersAndCoachesTogetherAddTheScoutingFilesTwice) {
  // Location 7 holds blanks only and counts as free, so the plan has FB3.3 and FB3.9 but no FB3.7.
  CityNameList cities;
  cities[3] = "Dallas";
  cities[7] = "   ";
  cities[9] = "Green Bay";
  const ZipPlan plan = PlanLeagueZip({.players = true, .coaches = true}, cities, {});
  // Order and repeats both count in this comparison: the two scouting files stand at places 7 and
  // 8 for the players and again at 18 and 19 for the coaches.
  const std::vector<std::string> expected = {
      "FB3.3",     "FB3.9",          "STAT2000",       "PHOTO",         "TEAMMISC",
      "TEAMS",     "FbScoutOffense", "FbScoutDefense", "AGENTS",        "CITY",
      "DIVISION",  "DraftLog",       "DraftLogText",   "SCORES",        "PLAYOFFS",
      "FbCoaches", "FbGameplan",     "FbScoutOffense", "FbScoutDefense"};
  EXPECT_EQ(plan.files, expected);
  // The mail text names the scouting files once, with the coaches. It also writes FbGamePlan where
  // the file itself is FbGameplan.
  EXPECT_EQ(plan.mailText,
            "The attached zipped league files include:\r\n\r\nPlayers\r\nTeams\r\nScores\r\n"
            "FbCoaches\r\nFbGamePlan\r\nFbScoutOffense\r\nFbScoutDefense\r\n");
}

// Members by number: in use, wants reports, name, e-mail address.
TEST(LeagueZip, MailGoesToMembersWhoWantReports) {
  struct Member {
    int number;
    uint8_t inUse;
    uint8_t reports;
    const char* name;
    const char* email;
  };
  // A member's number is the index into the record's arrays, so numbers left out keep the record's
  // defaults. The padded league name lets the subject below prove that it is trimmed.
  auto bookOf = [](std::initializer_list<Member> members) {
    AddressBookRecord book;
    book.AddressBookLeagueName = "  Metro League   ";
    for (const Member& m : members) {
      const auto i = static_cast<size_t>(m.number);
      book.MemberInUse[i] = m.inUse;
      book.MemberAutoReport[i] = m.reports;
      book.MemberNames[i] = m.name;
      book.MemberEmails[i] = m.email;
    }
    return book;
  };
  // Nobody passes: not in use, address of 6 characters, name of 2.
  EXPECT_FALSE(BuildLeagueZipMail(bookOf({{1, 0, 1, "Alice", "alice@x.org"},
                                          {2, 1, 1, "Bob", " b@x.or "},
                                          {3, 1, 1, "Cy", "cy@x.org"}}),
                                  "/l/a.zip", "text")
                   .has_value());
  EXPECT_FALSE(BuildLeagueZipMail(AddressBookRecord{}, "/l/a.zip", "text").has_value());

  // Two checks differ here. Alice passes the first, which decides whether there is a mail at all,
  // though she wants no reports. The recipients are then picked by use, reports and address
  // length, so Cy is included in spite of the two-letter name that failed above. Dee's address is
  // too short, Eve is not in use, and number 50 is still reached.
  const auto mail = BuildLeagueZipMail(bookOf({{1, 1, 0, "Alice", "alice@x.org"},
                                               {4, 1, 1, "Cy", "cy@x.org   "},
                                               {5, 1, 1, "Dee", "b@x.or"},
                                               {9, 0, 1, "Eve", "eve@x.org"},
                                               {50, 1, 1, "Zed", "zed@x.org"}}),
                                       "/l/a.zip", "text");
  ASSERT_TRUE(mail.has_value());
  EXPECT_EQ(mail->subject, "Metro League League Files");
  // Seven blanks follow the text in the body.
  EXPECT_EQ(mail->body, "text       ");
  EXPECT_EQ(mail->attachments, std::vector<fs::path>{"/l/a.zip"});
  EXPECT_EQ(mail->recipients, (std::vector<std::string>{"cy@x.org", "zed@x.org"}));

  // Members who pass the check but none wants reports: a mail without recipients.
  const auto nobody = BuildLeagueZipMail(bookOf({{1, 1, 0, "Alice", "alice@x.org"}}), "/l/a.zip", "text");
  ASSERT_TRUE(nobody.has_value());
  EXPECT_TRUE(nobody->recipients.empty());
}

// Begin Zip on a small league folder: the league's own files, messages recorded, mail handed to a
// stand-in that records it.
class BeginZip : public ::testing::Test {
 protected:
  // City 4 is what makes FB3.4 part of the players' files. The rules file is spelled "fbrules" on
  // purpose, unlike the planned name FbRules, to test that the league's own spelling is found.
  BeginZip() {
    session.setup.LeagueFolder = dir.Path();
    session.league.CityNames[4] = "Dallas";
    for (const char* name : {"SKED", "RECORDS", "fbrules", "FB3.4"}) std::ofstream(dir / name) << name;
  }

  // Answers the mail question, runs Begin Zip and says whether the window hides.
  bool Run(const std::string& typed, ZipChoices choices, bool sendIt = false) {
    // The answers are replaced, not added to: a run that stops before the question leaves its
    // answer unused, and the next run must not pick it up.
    session.quietMessages.answers = {sendIt};
    // The mail is recorded before the result is returned, so a failing send still leaves its mail
    // in sent.
    return BeginLeagueZip(session, {typed, choices, {}}, [this](const MailMessage& mail) {
      sent.push_back(mail);
      return sendSucceeds;
    });
  }
  void SaveBook(const std::vector<test::BookMember>& members) {
    // The book is set in the session and also saved, so memory and league folder agree before a
    // run.
    session.league.AddressBook[1] = test::AddressBookOf("Metro", members);
    SaveAddressBook(session.setup, session.league);
  }
  std::vector<std::string> Texts() const { return session.quietMessages.Texts(); }

  // Declared before the session and therefore destroyed after it, so the folder outlasts whatever
  // uses it.
  test::TempDir dir;
  Session session;
  std::vector<MailMessage> sent;
  bool sendSucceeds = true;
};

TEST_F(BeginZip, ANameThatIsBlankOrNotPlainWritesNothing) {
  const auto before = std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator());
  EXPECT_FALSE(Run("   ", {.schedule = true}));
  EXPECT_FALSE(Run("../up", {.schedule = true}));
  EXPECT_FALSE(Run("sub/file", {.schedule = true}));
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{kNoZipNameMessage, kZipNameNotPlainMessage, kZipNameNotPlainMessage}));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), before);
  // "../up" would land beside the league folder, where the entry count above cannot see it.
  EXPECT_FALSE(fs::exists(dir.Path().parent_path() / "up.zip"));
}

TEST_F(BeginZip, EachRunReplacesTheArchiveWithTheFilesTheLeagueHas) {
  EXPECT_TRUE(Run("mydata", {.players = true, .rules = true}));
  // The roster, the rules under the league's own spelling; the files the league lacks left out.
  EXPECT_EQ(ZipEntryNames(dir / "mydata.zip"), (std::vector<std::string>{"FB3.4", "fbrules"}));
  EXPECT_EQ(Texts()[0], "The file 'mydata.zip' has been saved in the folder " + dir.Path().string());
  EXPECT_EQ(Texts()[1], "Would you like to send the file 'mydata.zip' to league members?");
  EXPECT_EQ(session.quietMessages.shown[1].title, Texts()[1]);

  // Typed with its ending, the name leads to the same archive as before. Only this run's two files
  // are in it, so the old entries were not kept. The mail question is answered No by default,
  // hence no mail.
  EXPECT_TRUE(Run("mydata.zip", {.schedule = true, .records = true}));
  EXPECT_EQ(ZipEntryNames(dir / "mydata.zip"), (std::vector<std::string>{"SKED", "RECORDS"}));
  EXPECT_TRUE(sent.empty());
}

TEST_F(BeginZip, AnArchiveThatCannotBeWrittenIsNotOfferedForMail) {
  // Nothing the league has to zip, and a folder standing where the archive would go.
  EXPECT_FALSE(Run("empty", {.coaches = true}));
  fs::create_directories(dir / "held.zip");
  EXPECT_FALSE(Run("held", {.schedule = true}));
  // One message for each run: after a failure the mail question is not asked.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Unable to create empty.zip!", "Unable to create held.zip!"}));
  EXPECT_EQ(session.quietMessages.shown[0].icon, MessageIcon::Critical);
  EXPECT_FALSE(fs::exists(dir / "empty.zip"));
  EXPECT_TRUE(fs::is_directory(dir / "held.zip"));
}

TEST_F(BeginZip, MailGoesToTheMembersWhoWantTheFiles) {
  struct Case {
    const char* what;
    std::vector<test::BookMember> book;
    bool sendSucceeds;
    bool hides;
    std::string lastText;         // the last message shown
    std::vector<std::string> to;  // recipients handed to the mail program; none: not started
  };
  // Only the empty address book keeps the window open. When nobody wants the files the mail
  // program is not started, yet the message is the same as for a failed send and the window hides.
  const Case cases[] = {
      {"empty address book", {}, true, false, kEmptyAddressBookMessage, {}},
      {"nobody wants the files", {{2, 1, 0, "two@x.org"}}, true, true, kZipMailFailedMessage, {}},
      {"the mail program fails", {{2, 1, 1, "two@x.org"}}, false, true, kZipMailFailedMessage, {"two@x.org"}},
      {"sent",
       {{2, 1, 1, "two@x.org"}, {3, 1, 1, "short"}, {5, 1, 0, "five@x.org"}, {7, 1, 1, "seven@x.org"}},
       true,
       true,
       "Would you like to send the file 'League.ZIP' to league members?",
       {"two@x.org", "seven@x.org"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one session and folder, so the book, the messages and the sent mails are set
    // afresh for each.
    SaveBook(c.book);
    session.quietMessages.shown.clear();
    sent.clear();
    sendSucceeds = c.sendSucceeds;
    EXPECT_EQ(Run("League.ZIP", {.schedule = true}, true), c.hides);
    // The saved message and the question come first, so the last text tells the outcome. After a
    // successful send it is still the question, as nothing more is shown.
    EXPECT_EQ(Texts().back(), c.lastText);
    if (c.to.empty()) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    // An assertion that ends the test, because the checks below index the first mail.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].recipients, c.to);
    EXPECT_EQ(sent[0].subject, "Metro League Files");
    EXPECT_EQ(sent[0].body, "The attached zipped league files include:\r\n\r\nSKED\r\n       ");
    EXPECT_EQ(sent[0].attachments, std::vector<fs::path>{dir / "League.ZIP"});
  }
}

}  // namespace
}  // namespace huddle
