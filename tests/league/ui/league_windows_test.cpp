/*
 * Drives the default ratings, base year and team verification windows through clicks, typed keys
 * and direct calls, then looks at the messages shown, the records in the session's slots and the
 * files on disk. The windows work on the session itself, so a test takes a copy of the player data
 * first and compares it afterwards. Most questions get a prepared answer, which has to be set
 * before the click that asks. The Enter test puts real message boxes in the session instead.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "app/message_box.h"
#include "common/record_io.h"
#include "common/ui/folder_list.h"
#include "league/default_ratings.h"
#include "league/team_verify.h"
#include "league/ui/base_year_window.h"
#include "league/ui/default_ratings_window.h"
#include "league/ui/league_openers.h"
#include "league/ui/verify_team_data_window.h"
#include "support/demo_teams_fixture.h"
#include "support/enter_answers.h"
#include "support/folder_contents.h"
#include "support/roster_items.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using test::DemoTeamsTest;

// The bytes of every player of a slot, to tell whether anything changed.
std::vector<std::vector<uint8_t>> PlayerBytes(const TeamSlots& slots, int slot) {
  // Packing the records turns them into plain bytes, so a change in a player's own record, his
  // ratings or his real-life statistics makes the two results unequal. Index 0 holds no compared
  // player.
  std::vector<std::vector<uint8_t>> bytes;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    bytes.push_back(PackRecord(slots.SlotPlayers[slot][p]));
    bytes.push_back(PackRecord(slots.SlotRatings[slot][p]));
    bytes.push_back(PackRecord(slots.SlotStats[kRealStats][slot][p]));
  }
  return bytes;
}

// ---- Default ratings ------------------------------------------------------------------------

class DefaultRatingsWindowTest : public DemoTeamsTest {
 protected:
  // Gives null when no line edit has that name, and the tests use the result at once, so the names
  // must match the window's object names exactly.
  QLineEdit* Box(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(name); }
  std::filesystem::path LeagueDat() { return session.setup.LeagueFolder / "LEAGUE.DAT"; }
};

// The ratings are rewritten for good: Enter alone, as a hurried user presses it, rewrites nothing.
TEST_F(DefaultRatingsWindowTest, EnterAloneChangesNoRating) {
  QtMessages boxes;
  // The boxes object is declared before the window and so outlives it.
  session.messages = &boxes;
  FBRATINGSFORM w(session, 1, teams[0]);
  w.show();
  const auto before = PlayerBytes(session.slots, 1);
  // With a group ticked, a run that went ahead would have ratings to change, which gives the
  // comparison below its meaning.
  QTest::mouseClick(w.findChild<QCheckBox*>("DURABILITYCheck"), Qt::LeftButton);
  // This must be in place before the click, because the question is answered while the click is
  // still being handled; its answers are read straight afterwards.
  test::EnterAnswers enter("default_ratings_question");
  QTest::mouseClick(w.findChild<QPushButton*>("EXECUTECommand"), Qt::LeftButton);
  ASSERT_EQ(enter.answers.size(), 1u);
  EXPECT_EQ(enter.answers[0].text, "Are you sure..all changes are permanent?");
  EXPECT_TRUE(enter.answers[0].defaultIsNo);
  EXPECT_EQ(PlayerBytes(session.slots, 1), before);
  EXPECT_FALSE(std::filesystem::exists(LeagueDat()));
}

// An average typed with a slip: the box takes a number of four characters, read as it shows.
TEST_F(DefaultRatingsWindowTest, TheAverageBoxesTakeNumbersOnly) {
  FBRATINGSFORM w(session, 1, teams[0]);
  w.show();
  struct Case {
    const char* keys;
    const char* shown;
  };
  // A key that doesn't fit is dropped and the later ones still count: "4a.2" loses the letter,
  // "4.2.5" its second point and "-5" its sign. "12345" stops at four characters.
  for (const Case& c : {Case{"4a.2", "4.2"}, Case{"4.2.5", "4.25"}, Case{"-5", "5"}, Case{"12345", "1234"}}) {
    QLineEdit* box = Box(w, "LEAGUERUSHText");
    // The box opens with a league average in it, which would use up the four characters.
    box->clear();
    QTest::keyClicks(box, c.keys);
    EXPECT_EQ(box->text().toStdString(), c.shown) << c.keys;
  }
}

TEST_F(DefaultRatingsWindowTest, ConfirmationAndLeagueAverages) {
  FBRATINGSFORM w(session, 1, teams[0]);
  w.show();
  test::SaveScreenshot(w, "default_ratings");
  // The expected averages depend on the season of the team in the slot. They are put through
  // AverageText, the same form the boxes show, while the team's own boxes start empty.
  const DefaultRatingsData league = LeagueAveragesFor(session.tables, session.slots.SlotTeams[1].SeasonYear);
  EXPECT_EQ(Box(w, "LEAGUERUSHText")->text().toStdString(), AverageText(league.LeagueRushing));
  EXPECT_EQ(Box(w, "LEAGUESACKText")->text().toStdString(), AverageText(league.LeagueSackRate));
  EXPECT_EQ(Box(w, "TEAMRUSHINGText")->text(), "");

  // No: nothing changes and no file is written.
  const auto before = PlayerBytes(session.slots, 1);
  w.findChild<QCheckBox*>("DURABILITYCheck")->setChecked(true);
  Messages().answers = {false};
  w.findChild<QPushButton*>("EXECUTECommand")->click();
  EXPECT_EQ(Messages().shown.back().text, "Are you sure..all changes are permanent?");
  EXPECT_EQ(PlayerBytes(session.slots, 1), before);
  EXPECT_FALSE(std::filesystem::exists(LeagueDat()));

  // No group: no player changes, the league averages are still written.
  w.findChild<QCheckBox*>("DURABILITYCheck")->setChecked(false);
  // Only this box is changed, so the other three averages in the file must be the ones the window
  // opened with.
  Box(w, "LEAGUERUSHText")->setText("4.25");
  Messages().answers = {true};
  w.findChild<QPushButton*>("EXECUTECommand")->click();
  EXPECT_EQ(PlayerBytes(session.slots, 1), before);
  const auto bytes = test::FileBytes(LeagueDat());
  const std::string text(bytes.begin(), bytes.end());
  // The file is one line of four averages separated by commas and ended by CR LF: rushing,
  // completion percentage, yards per completion and sack rate.
  EXPECT_EQ(text, "4.25," + AverageText(league.LeagueCompletionPct) + "," +
                      AverageText(league.LeagueYardsPerCompletion) + "," +
                      AverageText(league.LeagueSackRate) + "\r\n");
  EXPECT_FALSE(w.isVisible());
}

TEST_F(DefaultRatingsWindowTest, DataChecksStopTheRun) {
  FBRATINGSFORM w(session, 1, teams[0]);
  const auto before = PlayerBytes(session.slots, 1);
  // Durability needs no typed data, yet it must stay unchanged too: the data check for the linemen
  // comes before the first rating is written, so a refused run leaves nothing half done.
  w.findChild<QCheckBox*>("LINEMENCheck")->setChecked(true);
  w.findChild<QCheckBox*>("DURABILITYCheck")->setChecked(true);
  Messages().answers = {true};
  w.findChild<QPushButton*>("EXECUTECommand")->click();  // the team rushing box is empty: 0
  EXPECT_EQ(Messages().shown.back().text, "Insufficient data to rate linemen!");
  EXPECT_EQ(Messages().shown.back().title, "Insufficient data to rate linemen!");
  EXPECT_EQ(PlayerBytes(session.slots, 1), before);
  EXPECT_FALSE(std::filesystem::exists(session.setup.LeagueFolder / "LEAGUE.DAT"));

  // With the team's data typed the linemen are rated.
  Box(w, "TEAMRUSHINGText")->setText("4.1");
  Box(w, "TEAMSACKText")->setText("6");
  Messages().answers = {true};
  w.findChild<QPushButton*>("EXECUTECommand")->click();
  EXPECT_NE(PlayerBytes(session.slots, 1), before);
}

TEST_F(DefaultRatingsWindowTest, RosterWindowKeepsTheTypedTeamData) {
  test::RosterItems roster(session, AddLeagueOpeners);
  // The window is opened twice through the roster's item, so the text has to outlast the first
  // opening to be found in the second.
  roster.Open("DEFAULTRATINGS", [&](QWidget& w) { Box(w, "OPPRUSHTEXT")->setText("3.9"); });
  QString kept;
  roster.Open("DEFAULTRATINGS", [&](QWidget& w) { kept = Box(w, "OPPRUSHTEXT")->text(); });
  EXPECT_EQ(kept, "3.9");
}

// ---- Base year ------------------------------------------------------------------------------

TEST_F(DemoTeamsTest, BaseYearByDoubleClick) {
  const int player = 3;
  const uint8_t stored = session.slots.SlotStats[kRealStats][1][player].BaseYear;
  FBPLAYERBASEYEAR w(session, 1, player);
  w.show();
  test::SaveScreenshot(w, "base_year");
  QListWidget* years = w.YearList();
  // One row for each season from 1920 to 2025, both included: 2025 - 1920 + 1 = 106, so the last
  // row is 105.
  ASSERT_EQ(years->count(), 106);
  EXPECT_EQ(years->item(0)->text(), "1920");
  EXPECT_EQ(years->item(105)->text(), "2025");
  // This button leaves without choosing; the stored year must be the one read at the start.
  w.findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(session.slots.SlotStats[kRealStats][1][player].BaseYear, stored);

  // Shown again so that the visibility check below proves the double click closes the window.
  w.show();
  Q_EMIT years->itemDoubleClicked(years->item(0));
  EXPECT_EQ(session.slots.SlotStats[kRealStats][1][player].BaseYear, 70);
  EXPECT_FALSE(w.isVisible());
  // The window is hidden by now, but the signal still reaches its handler, which stores the last
  // year as 175.
  Q_EMIT years->itemDoubleClicked(years->item(105));
  EXPECT_EQ(session.slots.SlotStats[kRealStats][1][player].BaseYear, 175);
}

// ---- Team data verification ------------------------------------------------------------------

class VerifyWindowTest : public DemoTeamsTest {
 protected:
  void SetUp() override {
    // The base set-up must run first, since Load works on the session it prepares. The teams array
    // counts from 0 here, so slot 2 takes teams[1].
    DemoTeamsTest::SetUp();
    Load(2, teams[1]);
  }
};

TEST_F(VerifyWindowTest, ComparesWithTheChosenFolder) {
  FbVerifyTeamDataForm w(session);
  w.show();
  test::SaveScreenshot(w, "verify_team_data");
  const std::string city1(Trim(session.slots.SlotTeams[1].City));
  const std::string city2(Trim(session.slots.SlotTeams[2].City));
  EXPECT_EQ(
      w.findChild<QLabel*>("VerifyLabel")->text().toStdString(),
      "Choose a folder to verify ratings and real life statistics for " + city1 + " and " + city2 + ".");
  // The list starts at the league folder, so the first click compares with it without a choice
  // being made.
  EXPECT_EQ(w.Folders()->Folder(), session.setup.LeagueFolder);

  w.findChild<QPushButton*>("VerifyCommand")->click();
  ASSERT_FALSE(Messages().shown.empty());
  EXPECT_EQ(Messages().shown.back().title, "Teams match.");
  EXPECT_EQ(Messages().shown.back().text,
            "Both teams match the files in " + session.setup.LeagueFolder.string());

  // Looks for the first player of slot 2 who belongs to the loaded team. The loop has no end test,
  // so it relies on the demo roster having one.
  int player = 1;
  while (session.slots.SlotPlayers[2][player].Team != teams[1]) ++player;
  // Flipping the lowest bit gives a different rating whatever the value was, 6 to 7 or 7 to 6, and
  // only in memory, so the files no longer agree.
  session.slots.SlotRatings[2][player].PassBlock ^= 1;
  w.Verify();
  EXPECT_EQ(Messages().shown.back().title, "Teams DO NOT match!");
  EXPECT_EQ(Messages().shown.back().text, std::string(Trim(session.slots.SlotPlayers[2][player].ShortName)) +
                                              " (" + city2 + ") RATINGS don't match the current game files!");
}

TEST_F(VerifyWindowTest, FolderWithoutTeamFiles) {
  const std::filesystem::path empty = dir / "empty";
  std::filesystem::create_directory(empty);
  FbVerifyTeamDataForm w(session);
  w.show();
  w.Folders()->SetFolder(empty);
  // Stops here if the list didn't take the folder, because the comparison would then run against
  // another one.
  ASSERT_EQ(w.Folders()->Folder(), empty);
  w.Verify();
  EXPECT_EQ(Messages().shown.back().text,
            std::string(Trim(session.slots.SlotTeams[1].City)) + " penalty rating doesn't match!");
  // The comparison only reads: no team file may appear in the empty folder.
  EXPECT_TRUE(test::FolderContents(empty).empty());
}

}  // namespace
}  // namespace huddle
