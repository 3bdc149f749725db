// The game-over window's rules: title, mail buttons, playoff announcement, the reset at its exit,
// and the two mails with their failures.

#include "game/game_over.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "boxscore/box_file.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "common/zip_archive.h"
#include "game/game_activation.h"
#include "league/small_files.h"
#include "support/demo_league_copy.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Checks what is offered and done once a game is over. The first tests hand filled games, team
// slots and an address book to rules that only return buttons or text. The FinishedGame fixture
// then writes a box file into a copy of the demo league and runs the two mailings with a sender
// that records messages instead of sending them. Both mailings take their recipients from the
// league's address book, return an outcome, leave messages in the session and mark the game as
// mailed. The last test closes the game and looks at what the session still holds.
TEST(GameOverRules, MailButtonsFollowTheGameAndWhatWasSent) {
  // The frame goes with the kind of game alone: an exhibition or a network client loses all three.
  // A mail already sent takes away only its own button and leaves the frame and the other one.
  const struct {
    const char* what;
    const char* type;
    const char* client;
    int32_t boxSent;
    int32_t dataSent;
    GameOverMailButtons buttons;
  } kCases[] = {
      {"league game", "L", "N", 0, 0, {true, true, true}},
      {"exhibition", "E", "N", 0, 0, {false, false, false}},
      {"network client", "L", "Y", 0, 0, {false, false, false}},
      {"box sent", "L", "N", 1, 0, {true, false, true}},
      {"data sent", "L", "N", 0, 1, {true, true, false}},
  };
  for (const auto& c : kCases) {
    // A new game for each row, so no mailed mark is carried into the next.
    auto g = std::make_unique<Game>();
    g->GameType = c.type;
    g->NetClient = c.client;
    g->BoxScoreMailed = c.boxSent;
    g->StatisticianDataSent = c.dataSent;
    const GameOverMailButtons b = MailButtonsOf(*g);
    EXPECT_EQ(b.frame, c.buttons.frame) << c.what;
    EXPECT_EQ(b.boxScore, c.buttons.boxScore) << c.what;
    EXPECT_EQ(b.gameData, c.buttons.gameData) << c.what;
  }
}

TEST(GameOverRules, PlayoffAnnouncementByBracketGame) {
  auto g = std::make_unique<Game>();
  auto slots = std::make_unique<TeamSlots>();
  // Names are padded with blanks as in a stored record, and one coach has a leading blank too; the
  // announcements below show them trimmed at both ends.
  slots->SlotTeams[1].City = "Alpha          ";
  slots->SlotTeams[1].CoachName = " Ann Visitor   ";
  slots->SlotTeams[2].City = "Beta           ";
  slots->SlotTeams[2].CoachName = "Hal Home";
  EXPECT_EQ(PlayoffAdvanceText(*g, *slots), "") << "no announcement outside the playoffs";
  g->PlayoffGame = "Y";
  // Game 15 congratulates the winning coach by name, 13 and 14 send the winning city to the
  // championship, and the other numbers tried lead to the next round. The home side wins only with
  // more points: at 14 to 14 the text names Alpha, the visitor.
  const struct {
    int32_t game;
    int32_t visitor;
    int32_t home;
    const char* text;
  } kCases[] = {
      {15, 10, 17, "Congratulations to Hal Home on your Huddle Championship!"},
      {15, 21, 17, "Congratulations to Ann Visitor on your Huddle Championship!"},
      {13, 3, 7, "Beta advances to the Huddle Championship!"},
      {14, 7, 3, "Alpha advances to the Huddle Championship!"},
      {5, 3, 7, "Beta advances to the next round of the playoffs!"},
      {12, 14, 14, "Alpha advances to the next round of the playoffs!"},
  };
  for (const auto& c : kCases) {
    g->PlayoffGameNumber = c.game;
    g->Score[1] = c.visitor;
    g->Score[2] = c.home;
    EXPECT_EQ(PlayoffAdvanceText(*g, *slots), c.text) << c.game;
  }
}

TEST(GameOverRules, TitleAndFileStem) {
  auto g = std::make_unique<Game>();
  auto slots = std::make_unique<TeamSlots>();
  slots->SlotTeams[1].City = "Alpha          ";
  slots->SlotTeams[2].City = "Be/ta\\";
  g->Score[1] = 21;
  g->Score[2] = 0;
  // The title keeps the slash and the backslash for display; only the file stem drops them.
  EXPECT_EQ(GameOverTitle(*g, *slots), "Alpha 21 Be/ta\\ 0");
  EXPECT_EQ(GameOverFileStem(GameOverTitle(*g, *slots)), "Alpha 21 Beta 0");
  // The literal is split because a hex escape takes in every hex digit that follows: "\x1fB" would
  // be read as one escape and swallow the B. Codes 1, 31 and 127 are all dropped from the stem.
  EXPECT_EQ(GameOverFileStem(std::string("A\x01\x1f"
                                         "B\x7f")),
            "AB");
}

TEST(GameOverRules, StatisticianNeedsAnAddressOfHisOwn) {
  AddressBookRecord book;
  book.MemberInUse[3] = 1;
  book.MemberNames[3] = "Stat Man";
  book.MemberEmails[3] = "stat@example.org   ";
  book.MemberInUse[4] = 1;
  book.MemberNames[4] = "Other";
  book.MemberEmails[4] = "other@example.org";
  EXPECT_EQ(StatisticianAddress(book), "") << "no statistician named";
  book.StatisticianMember = 3;
  EXPECT_EQ(StatisticianAddress(book), "stat@example.org");
  book.MemberEmails[3] = " a@b.c ";
  // Without its trailing blank but with the leading one, this has six characters, which is too
  // short.
  EXPECT_EQ(StatisticianAddress(book), "") << "an address of 6 characters counts as none";
  book.MemberEmails[3] = "stat@example.org";
  book.MemberNames[3] = "Al";
  EXPECT_EQ(StatisticianAddress(book), "") << "a name of 2 characters counts as none";
  book.MemberNames[3] = "Stat Man";
  book.MemberInUse[3] = 0;
  // Being named statistician is not enough: a member who is not in use gives no address.
  EXPECT_EQ(StatisticianAddress(book), "");
  book.MemberInUse[3] = 1;
  // Member 3 is made complete again first, so the empty answer can only come from the number 51.
  book.StatisticianMember = 51;
  EXPECT_EQ(StatisticianAddress(book), "");
}

// A finished league game of the demo league: its box file written as FinishGame leaves it.
class FinishedGame : public test::DemoLeagueCopy {
 protected:
  // The order matters. Type and scores are set before WriteBoxFile, since the file takes the
  // session as it stands then, and the title is built after the scores because it contains them.
  FinishedGame() {
    s.game.GameTeams = {0, teams[0], teams[1]};
    PrepareWindowGame(s, 7);
    s.game.SideController = {"", "H", "C"};
    s.game.GameType = "L";
    s.game.Score[1] = 24;
    s.game.Score[2] = 10;
    s.game.BoxFilePath = "BOX7.BOX";
    WriteBoxFile(s, s.setup.LeagueFolder / "BOX7.BOX", BoxWriteOptions{.Today = "10-04-2026"});
    title = GameOverTitle(s.game, s.slots);
    LoadAddressBook(s.setup, s.league);
  }

  // Member `m` of the league's book, in use, with report mail and an address.
  void AddMember(int m, const std::string& name, const std::string& email, bool reports) {
    // The change is saved at once so that the book in memory and the one on disk agree, whichever
    // of them a mailing uses.
    AddressBookRecord& book = s.league.AddressBook[1];
    book.MemberInUse[static_cast<size_t>(m)] = 1;
    book.MemberNames[static_cast<size_t>(m)] = name;
    book.MemberEmails[static_cast<size_t>(m)] = email;
    book.MemberAutoReport[static_cast<size_t>(m)] = reports ? 1 : 0;
    SaveAddressBook(s.setup, s.league);
  }

  // A sender that records what it was given and answers `ok`.
  MailSender Recorder(bool ok) {
    // The message is stored before the answer is given, so a refused mail is also found in `sent`.
    // The lambda holds `this` and must not outlive the fixture.
    return [this, ok](const MailMessage& mail) {
      sent.push_back(mail);
      return ok;
    };
  }

  // Messages pile up over the calls of one test, which is why later steps look only at the last
  // one.
  std::vector<std::string> Messages() const { return s.quietMessages.Texts(); }

  std::string title;
  std::vector<MailMessage> sent;
};

TEST_F(FinishedGame, BoxScoreGoesToTheMembersWhoWantReports) {
  EXPECT_EQ(SendBoxToMembers(s, "SIDEBYSIDE", "10-04-2026", Recorder(true)), MailOutcome::NoRecipients);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(Messages(), std::vector<std::string>{kNoBoxMembersMessage});
  // The game counts as mailed even though nobody was there to receive it.
  EXPECT_EQ(s.game.BoxScoreMailed, 1);

  AddMember(2, "Reader", "reader@example.org", true);
  // Member 5 wants no reports and must be left out. Member 7 has a name of one letter and still
  // gets the mail: the name length that the statistician needs is not asked for here.
  AddMember(5, "Quiet", "quiet@example.org", false);
  AddMember(7, "X", "late@example.org", true);
  EXPECT_EQ(SendBoxToMembers(s, "SIDEBYSIDE", "10-04-2026", Recorder(true)), MailOutcome::Sent);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].subject, title);
  EXPECT_EQ(sent[0].recipients, (std::vector<std::string>{"reader@example.org", "late@example.org"}));
  // Searching backwards from position 0 can match only at the start, so this says that the body
  // begins with a line break.
  EXPECT_EQ(sent[0].body.rfind("\r\n", 0), 0u);
  EXPECT_EQ(sent[0].body.substr(sent[0].body.size() - 12), std::string(12, ' '));

  // The mark set by the first call does not stop further sends; a sender that answers false turns
  // the outcome into Failed.
  EXPECT_EQ(SendBoxToMembers(s, "SIDEBYSIDE", "10-04-2026", Recorder(false)), MailOutcome::Failed);
  EXPECT_EQ(Messages().back(), kBoxMailFailedMessage);
}

TEST_F(FinishedGame, GameDataGoesZippedToTheStatistician) {
  AddMember(3, "Stat Man", "stat@example.org", false);
  // The member exists with a full address, but the book names no statistician yet, so nothing is
  // sent and the mark is set all the same.
  EXPECT_EQ(SendGameDataToStatistician(s, "10-04-2026", Recorder(true)), MailOutcome::NoRecipients);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(Messages(), std::vector<std::string>{kNoStatisticianMessage});
  EXPECT_EQ(s.game.StatisticianDataSent, 1);

  s.league.AddressBook[1].StatisticianMember = 3;
  SaveAddressBook(s.setup, s.league);
  EXPECT_EQ(SendGameDataToStatistician(s, "10-04-2026", Recorder(true)), MailOutcome::Sent);
  ASSERT_EQ(sent.size(), 1u);
  // The title can serve as the file name here because these cities hold no character that the stem
  // would drop.
  const fs::path archive = s.setup.LeagueFolder / (title + ".zip");
  EXPECT_EQ(sent[0].subject, title + " .xbx game file");
  EXPECT_EQ(sent[0].body, std::string(kStatisticianMailText) + "\r\n" + title + "    ");
  EXPECT_EQ(sent[0].attachments, std::vector<fs::path>{archive});
  EXPECT_EQ(sent[0].recipients, std::vector<std::string>{"stat@example.org"});
  // The game still points at its box file after the copy under the title's name was written.
  EXPECT_EQ(s.game.BoxFilePath, "BOX7.BOX");
  EXPECT_EQ(fs::file_size(s.setup.LeagueFolder / (title + ".xbx")), 81000u);
  EXPECT_EQ(ZipEntryNames(archive), std::vector<std::string>{title + ".xbx"});

  // The archive as the statistician's unzip lists it: exactly the one game file.
  const std::string listing = (s.setup.LeagueFolder / "listing.txt").string();
  // The quotes keep a path with blanks in one piece. The option -Z1 prints bare entry names, one
  // to a line, and the check needs an unzip program on the machine.
  const std::string command = "unzip -Z1 '" + archive.string() + "' > '" + listing + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(listing);
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) names.push_back(line);
  EXPECT_EQ(names, std::vector<std::string>{title + ".xbx"});
}

TEST_F(FinishedGame, AFailingStepIsReportedAndNothingIsSent) {
  AddMember(3, "Stat Man", "stat@example.org", false);
  s.league.AddressBook[1].StatisticianMember = 3;
  SaveAddressBook(s.setup, s.league);

  s.game.BoxFilePath = "BOX99.BOX";  // gone
  EXPECT_EQ(SendGameDataToStatistician(s, "10-04-2026", Recorder(true)), MailOutcome::Failed);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(Messages().back(), kBoxMailFailedMessage);

  s.game.BoxFilePath = "BOX7.BOX";
  EXPECT_EQ(SendGameDataToStatistician(s, "10-04-2026", Recorder(false)), MailOutcome::Failed);
  // With the box file back, the message reaches the sender, which refuses it. The count goes from
  // 0 to 1 because the recorder stores a mail before it answers; the missing file above had
  // stopped the work earlier.
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(Messages().back(), kBoxMailFailedMessage);
}

TEST_F(FinishedGame, CitiesCannotTakeTheFilesOutOfTheLeagueFolder) {
  AddMember(3, "Stat Man", "stat@example.org", false);
  s.league.AddressBook[1].StatisticianMember = 3;
  SaveAddressBook(s.setup, s.league);
  // Without its slashes this city becomes "....x", so the attachment stays directly in the league
  // folder.
  s.slots.SlotTeams[1].City = "../../x";
  EXPECT_EQ(SendGameDataToStatistician(s, "10-04-2026", Recorder(true)), MailOutcome::Sent);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].attachments[0].parent_path(), s.setup.LeagueFolder);
  EXPECT_EQ(sent[0].attachments[0].filename(),
            "....x 24 " + std::string(RTrim(s.slots.SlotTeams[2].City)) + " 10.zip");
}

TEST_F(FinishedGame, ExitLeavesNoGameInProgress) {
  // The fields are set to the opposite of what is expected, so a close that leaves them alone
  // cannot pass.
  s.game.GameInProgress = "Y";
  s.game.QuickGame = "Y";
  s.game.NetHostSide = 1;
  s.NewsNeedsRebuild = "N";
  CloseFinishedGame(s);
  EXPECT_EQ(s.game.GameInProgress, "N");
  EXPECT_EQ(s.game.QuickGame, "N");
  EXPECT_EQ(s.game.LeagueGame, "N");
  EXPECT_EQ(s.game.NetHostSide, 0);
  EXPECT_EQ(s.game.SideController[1], "H");
  // Side 2 was a computer coach in the fixture; after the close both sides are human again.
  EXPECT_EQ(s.game.SideController[2], "H");
  EXPECT_EQ(s.GameJustFinished, "Y");
  EXPECT_EQ(s.NewsNeedsRebuild, "Y");
  EXPECT_TRUE(s.slots.SlotTeams[1].City.empty());
}

}  // namespace
}  // namespace huddle
