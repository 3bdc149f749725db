// The career tools window on the demo league, driven as the user would.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "league/team_load.h"
#include "offseason/career_staging.h"
#include "offseason/ui/fb_career_tools.h"
#include "season/report_output.h"
#include "stats/encyclopedia.h"
#include "support/main_window_fixture.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

// Builds the window on the fixture's session, with a callback that only counts how often the draft
// would open, so no draft window is needed.
class CareerToolsWindow : public test::MainWindowTest {
 protected:
  // Finds a child widget by its object name, which must match the name set in the window. EXPECT
  // is used because a fatal ASSERT cannot stand in a function that returns a value; a wrong name
  // is reported and null comes back.
  template <class W>
  W* Child(const char* name) {
    auto* child = window.findChild<W*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QString Text(const char* label) { return Child<QLabel>(label)->text(); }

  int draftOpenings = 0;
  FBCAREERTOOLS window{session, [this] { ++draftOpenings; }};
};

TEST_F(CareerToolsWindow, ShowsTheChoicesAndTheLeagueStatus) {
  window.show();
  EXPECT_EQ(window.windowTitle(), "Huddle Career Tools");
  EXPECT_EQ(Text("TeamsLabel"), "32 Teams");
  EXPECT_EQ(Text("GamesLabel"), "0 Games Played");
  // The expected number is read from the window's own status, so the label is checked against it
  // without fixing the size of the demo schedule.
  EXPECT_EQ(Text("UnplayedGamesLabel"), QString::number(window.Status().UnplayedGames) + " Unplayed Games");
  EXPECT_GT(window.Status().UnplayedGames, 0);
  EXPECT_EQ(Text("FreeAgentsLabel"), "0 Free Agents");
  auto* rookies = Child<QComboBox>("RookieList");
  auto* release = Child<QComboBox>("FreeAgentList");
  // "None" plus ten steps of 50 up to 500; the release list has its first entry plus twenty steps
  // of 5%.
  ASSERT_EQ(rookies->count(), 11);
  ASSERT_EQ(release->count(), 21);
  EXPECT_EQ(rookies->itemText(0), "None");
  EXPECT_EQ(rookies->itemText(10), "500 Rookies");
  // The space at the end is part of the item text.
  EXPECT_EQ(release->itemText(1), "Release 5% Of Players ");
  EXPECT_EQ(release->itemText(20), "Release 100% Of Players ");
  EXPECT_FALSE(test::SaveScreenshot(window, "career_tools").empty());

  // A new showing clears the choices but keeps the draft box.
  Child<QCheckBox>("EncCheck")->setChecked(true);
  Child<QCheckBox>("DraftCheck")->setChecked(true);
  rookies->setCurrentIndex(3);
  window.hide();
  window.show();
  EXPECT_FALSE(Child<QCheckBox>("EncCheck")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>("DraftCheck")->isChecked());
  EXPECT_EQ(rookies->currentIndex(), 0);
}

TEST_F(CareerToolsWindow, BeginWithRookiesReportsAndRefreshesTheStatus) {
  window.show();
  // Answers are queued before the click, because the questions come up while click() is still
  // running.
  messages.answers = {true, true};
  Child<QComboBox>("RookieList")->setCurrentIndex(1);
  Child<QPushButton>("BeginCommand")->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(Text("FreeAgentsLabel"), "50 Free Agents");
  // Adding rookies writes no lines of its own, so only the heading and a blank line are expected.
  EXPECT_EQ(LoadReportLines(ReportFilePath(session.setup)),
            (std::vector<std::string>{"Career Changes:", ""}));
  EXPECT_EQ(draftOpenings, 0);
}

TEST_F(CareerToolsWindow, FullRollOverShowsOneProgressAndOpensTheDraft) {
  window.show();
  messages.answers = {true, true};
  for (const char* box : {"EncCheck", "ResetCheck", "AgeCheck", "RetirementCheck", "DraftCheck"})
    Child<QCheckBox>(box)->setChecked(true);
  Child<QComboBox>("FreeAgentList")->setCurrentIndex(2);  // 10%
  Child<QComboBox>("RookieList")->setCurrentIndex(2);     // 100 rookies
  // The progress dialog as the first stage shows it.
  int stages = 0;
  // The timer is queued before the click and fires when the run handles events, which is the only
  // time the dialog can be looked at, as click() returns after the work is over. If it never
  // fired, stages would stay 0 and the check below would fail.
  QTimer::singleShot(0, &window, [&] {
    auto* progress = window.findChild<QProgressDialog*>("CareerProgress");
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    stages = progress->maximum();
    EXPECT_FALSE(test::SaveScreenshot(*progress, "career_tools_progress").empty());
  });
  // Counted before the click, since the run changes the league folder this number is taken from.
  const int copies = CareerCopyStages(session.setup.LeagueFolder, true);
  Child<QPushButton>("BeginCommand")->click();

  // One dialog spans the whole run, from copying through the chosen changes to the commit.
  EXPECT_EQ(stages, copies + 6 + kCareerCommitStages);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(draftOpenings, 1);
  // Counts each mention, not each line, because a report line can name more than one released
  // player.
  int released = 0;
  for (const std::string& line : LoadReportLines(ReportFilePath(session.setup)))
    for (size_t at = line.find(" Free Agent"); at != std::string::npos; at = line.find(" Free Agent", at + 1))
      ++released;
  EXPECT_GT(released, 0);
  // The demo league starts with no free agents, so the pool is exactly the released players plus
  // the 100 rookies.
  EXPECT_EQ(Text("FreeAgentsLabel"), QString::number(released + 100) + " Free Agents");
  EXPECT_EQ(EncyclopediaEntryCount(session.setup.ProgramFolder), 32 * 75);
  for (int team = 1; team <= kTeamLocations; ++team) {
    // Not every location has a team, and those without a city name have nothing to load.
    if (session.league.CityNames[static_cast<size_t>(team)].empty()) continue;
    // Loads every team into slot 1 to show that the files written by the run can still be read and
    // belong to the right team.
    EXPECT_NO_THROW(LoadTeam(session, TeamTransfer{team, 1})) << team;
    EXPECT_EQ(session.slots.SlotPlayers[1][1].Team, team) << team;
  }
}

TEST_F(CareerToolsWindow, OpeningSettlesAnInterruptedRun) {
  // Lays out what a run stopped halfway leaves behind: a partly copied staging folder and a
  // journal still marked "working". This must be in place before show(), which does the settling.
  const CareerPlaces places = CareerPlacesOf(session.setup.LeagueFolder, EncyclopediaPath(dir.Path()));
  std::filesystem::create_directories(places.StagedLeague);
  std::ofstream(places.StagedLeague / "TEAMS") << "half a copy";
  std::ofstream(dir / kCareerJournalFileName) << "Huddle career tools journal\nworking\n"
                                              << places.League.string() << "\n"
                                              << places.Archive.string() << "\n";
  window.show();
  ASSERT_EQ(
      messages.Texts(),
      (std::vector<std::string>{"The last career tools run was interrupted; the league is unchanged."}));
  EXPECT_FALSE(std::filesystem::exists(places.Staging));
  EXPECT_FALSE(std::filesystem::exists(dir / kCareerJournalFileName));
  EXPECT_EQ(Text("TeamsLabel"), "32 Teams");
}

TEST_F(CareerToolsWindow, AnsweringNoKeepsTheWindowOpen) {
  window.show();
  messages.answers = {false};
  Child<QPushButton>("BeginCommand")->click();
  EXPECT_TRUE(window.isVisible());
  // The report file is the sign that a run took place, so its absence shows that answering no
  // stopped everything.
  EXPECT_FALSE(std::filesystem::exists(ReportFilePath(session.setup)));
}

TEST_F(CareerToolsWindow, CancelWithTheDraftBoxTickedOpensTheDraft) {
  window.show();
  Child<QCheckBox>("DraftCheck")->setChecked(true);
  // Command1 is the cancel button. The draft box is honoured even here, without a question or a
  // run.
  Child<QPushButton>("Command1")->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(draftOpenings, 1);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CareerToolsWindow, TheOrganizeMenuOffersIt) {
  QAction* item = Item("CAREERTOOLS");
  ASSERT_NE(item, nullptr);
  // In Qt the "&" marks the shortcut letter and is part of the text that is returned.
  EXPECT_EQ(item->text(), "&Career Tools");
  EXPECT_EQ(MenuOf(item), "ORGANIZE");
}

}  // namespace
}  // namespace huddle
