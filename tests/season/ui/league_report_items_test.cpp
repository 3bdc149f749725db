// The league reports reached from the main window's Reports menu, on the demo league after a week
// of games.

#include "season/ui/league_report_items.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "app/main_window.h"
#include "app/startup.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/session.h"
#include "engine/score_records.h"
#include "league/divisions.h"
#include "league/league_list.h"
#include "league/small_files.h"
#include "season/report_output.h"
#include "season/ui/stat_report.h"
#include "support/main_window_fixture.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// A report item in the menu writes its lines to one scratch file and, with the viewer on, also
// shows them in a window. The tests trigger the items by name, then read the file back, look at
// the report kind kept in the session, or inspect the viewer. PlayWeek gives the reports something
// to show by writing results straight into the league files without playing a game. It has to run
// before the items are triggered.
class LeagueReportItemsTest : public test::MainWindowTest {
 protected:
  // The reports share this one file, so it has to be read before the next item is triggered.
  std::vector<std::string> Scratch() { return LoadReportLines(ReportFilePath(session.setup)); }

  // What a played week leaves in the league files: every two teams in location order have met,
  // the home team winning by the visitor's location; the game adds to won-lost, points, power
  // points, the home, division and conference records and two results in "SCORES".
  void PlayWeek() {
    const auto& folder = session.setup.LeagueFolder;
    LoadCityNames(folder, session.league);
    std::vector<int> teams;
    // Locations count from 1, and one with a blank city name has no team and is passed over.
    for (int location = 1; location <= kTeamLocations; ++location)
      if (!RTrim(session.league.CityNames[static_cast<size_t>(location)]).empty()) teams.push_back(location);
    const RecordFile teamFile(folder, kTeamsFileName, kTeamRecordLength);
    const RecordFile miscFile(folder, kTeamMiscFileName, kTeamMiscRecordLength);
    int32_t game = NextScoresGameNumber(folder);
    // Teams are taken in pairs; with an odd number the last one has no opponent and is left out.
    for (size_t i = 0; i + 1 < teams.size(); i += 2, ++game) {
      const int visitor = teams[i];
      const int home = teams[i + 1];
      // With visitor 3 and home 4 the score is 13 to 18. The home margin is between 1 and 5, so no
      // game is tied, and no score exceeds 31, which fits the one-byte fields below.
      const int visitorPoints = 10 + visitor % 17;
      const int homePoints = visitorPoints + 1 + home % 5;
      // The records are read, changed and written back, so the week is added to whatever they
      // already hold.
      TeamRecord v = teamFile.Read<TeamRecord>(visitor);
      TeamRecord h = teamFile.Read<TeamRecord>(home);
      ++v.Lost;
      ++h.Won;
      v.OwnPoints = static_cast<int16_t>(v.OwnPoints + visitorPoints);
      v.OppPoints = static_cast<int16_t>(v.OppPoints + homePoints);
      h.OwnPoints = static_cast<int16_t>(h.OwnPoints + homePoints);
      h.OppPoints = static_cast<int16_t>(h.OppPoints + visitorPoints);
      // For the same pair this adds 43 and 54. Visitors gain 40 to 59 and home teams 50 to 69.
      v.RatingPoints = static_cast<int16_t>(v.RatingPoints + 40 + visitor % 20);
      h.RatingPoints = static_cast<int16_t>(h.RatingPoints + 50 + home % 20);
      teamFile.Write(visitor, v);
      teamFile.Write(home, h);
      TeamMiscRecord vm = miscFile.Read<TeamMiscRecord>(visitor);
      TeamMiscRecord hm = miscFile.Read<TeamMiscRecord>(home);
      ++hm.HomeWins;
      // The comma joins both increments into the one statement that the if controls, so loser and
      // winner are counted together.
      if (DivisionOfLocation(visitor) == DivisionOfLocation(home)) ++vm.DivisionLosses, ++hm.DivisionWins;
      if (ConferenceOfLocation(visitor) == ConferenceOfLocation(home))
        ++vm.ConferenceLosses, ++hm.ConferenceWins;
      miscFile.Write(visitor, vm);
      miscFile.Write(home, hm);
      ScoreRecord sv;
      sv.ScoreTeam = static_cast<uint8_t>(visitor);
      sv.ScoreOpponent = static_cast<uint8_t>(home);
      sv.ScoreHomeTeam = static_cast<uint8_t>(home);
      sv.ScorePoints = static_cast<uint8_t>(visitorPoints);
      sv.ScoreOpponentPoints = static_cast<uint8_t>(homePoints);
      sv.ScoreSide = 1;
      sv.ScoreGameNumber = static_cast<int16_t>(game);
      sv.ScoreWeek = 1;
      // The home team's record is the visitor's with teams and points exchanged. The home team,
      // game number and week stay the same in both.
      ScoreRecord sh = sv;
      std::swap(sh.ScoreTeam, sh.ScoreOpponent);
      std::swap(sh.ScorePoints, sh.ScoreOpponentPoints);
      sh.ScoreSide = 2;
      // The blank record in front puts the visitor at index 1 and the home team at index 2,
      // matching their ScoreSide values.
      AppendGameEndScoreRecords(folder, {ScoreRecord{}, sv, sh});
    }
    // A game record and a season record set during the week.
    LoadRecords(session.setup, session.league);
    session.league.LeagueRecords[3] = {3, "T. Runner", "HAR", "Week 1"};
    session.league.LeagueRecords[103] = {3, "T. Runner", "HAR", "1990"};
    SaveRecords(session.setup, session.league);
  }

  // Triggers the item with the viewer on and saves what the viewer shows.
  void ShowInViewer(const char* item, const std::string& screenshot, const std::string& firstLine) {
    session.setup.ProgramSetup.ReportStyle = 0;
    bool shown = false;
    test::OnNextModal([&](QWidget& modal) {
      auto* viewer = qobject_cast<STATREPORT*>(&modal);
      // If another window opens, this leaves the handler before shown is set, and the check after
      // the trigger names the item.
      ASSERT_NE(viewer, nullptr);
      shown = true;
      ASSERT_FALSE(viewer->Rows().empty());
      // The expected line goes through RowCaption as well, since the viewer's caption is compared
      // and not the raw report line.
      EXPECT_EQ(viewer->Rows()[0].caption, RowCaption(firstLine));
      EXPECT_FALSE(test::SaveScreenshot(*viewer, screenshot).empty());
      viewer->close();
    });
    Item(item)->trigger();
    EXPECT_TRUE(shown) << item;
  }

};

TEST_F(LeagueReportItemsTest, ItemsStandInTheLeagueMenu) {
  const struct {
    const char* name;
    const char* caption;
  } items[] = {
      {"STANDINGS", "&Standings"},
      {"POWERRANKINGS", "&Power Rankings"},
      {"HeadToHeadResults", "Head-To-Head Results"},
      {"RecordInCommonGames", "Record In Common Games"},
      {"StrengthOfVictory", "Stength Of Victory Rankings"},
      {"RECORDS", "&Records"},
      {"INJURYREPORT", "&Injuries"},
      {"SALARYCAPREPORT", "Salary &Cap"},
      {"LEAGUEDIRECTORY", "&Directory"},
  };
  for (const auto& item : items) {
    QAction* action = Item(item.name);
    ASSERT_NE(action, nullptr);
    // The text includes the ampersand that marks the shortcut letter, so the letter is checked
    // along with the wording.
    EXPECT_EQ(action->text(), item.caption);
    EXPECT_EQ(MenuOf(action), "LEAGUESTATS");
    EXPECT_TRUE(action->isEnabled());
  }
  QAction* quick = Item("QuickLeagueReport");
  ASSERT_NE(quick, nullptr);
  EXPECT_EQ(MenuOf(quick), "REPORTS");
  EXPECT_FALSE(quick->isVisible());  // Qt reports a hidden action as disabled; it still triggers
}

TEST_F(LeagueReportItemsTest, EachItemWritesItsReport) {
  PlayWeek();
  // With the cap off, the salary item would give a message and write no report.
  session.league.LeagueRules.SalaryCapOn = 1;
  const std::string league(Trim(session.league.LeagueRules.LeagueName));
  const struct {
    const char* name;
    const char* kind;
    std::string firstLine;
  } cases[] = {
      {"STANDINGS", "STANDINGS", league + " Standings"},
      {"POWERRANKINGS", "POWER", "Power Rankings"},
      {"HeadToHeadResults", "", "Head-To-Head Victories By Opponent"},
      {"RecordInCommonGames", "", "Record In Common Games"},
      {"StrengthOfVictory", "", "Strength Of Victory Percentage"},
      {"RECORDS", "RECORDS", "                   League Records"},
      {"INJURYREPORT", "INJURIES", "Injury Report"},
      {"SALARYCAPREPORT", "SALARY", "League Salary Cap Report"},
      {"LEAGUEDIRECTORY", "DIRECTORY", "League Directory"},
      {"QuickLeagueReport", "TEAMCOMPARE", league + " Standings"},
  };
  for (const auto& c : cases) {
    // A marker that no report uses. Three items expect an empty kind, and this shows that they
    // cleared it and did not simply leave it alone.
    session.reports.ReportKind = "BEFORE";
    Item(c.name)->trigger();
    const auto lines = Scratch();
    ASSERT_FALSE(lines.empty()) << c.name;
    EXPECT_EQ(lines[0], c.firstLine) << c.name;
    EXPECT_EQ(session.reports.ReportKind, c.kind) << c.name;
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LeagueReportItemsTest, StandingsReplaceTheScratchFile) {
  WriteReportFile(session.setup, session.reports, {"old line"});
  Item("STANDINGS")->trigger();
  const auto lines = Scratch();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0], "old line");
  // The first line alone would not reveal old text left further down, so the whole file is
  // searched.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "old line"), 0);
}

TEST_F(LeagueReportItemsTest, SalaryCapOffShowsTheMessageOnly) {
  session.league.LeagueRules.SalaryCapOn = 0;
  WriteReportFile(session.setup, session.reports, {"old line"});
  session.reports.ReportKind = "BEFORE";
  Item("SALARYCAPREPORT")->trigger();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Salary cap not in use!");
  EXPECT_EQ(messages.shown[0].title, "Salary cap not in use");
  // The refusal comes before anything is written: the old file and the report kind are both as
  // they were.
  EXPECT_EQ(Scratch(), std::vector<std::string>{"old line"});
  EXPECT_EQ(session.reports.ReportKind, "BEFORE");
}

TEST_F(LeagueReportItemsTest, HiddenStatisticsCheckKeepsTheReportKind) {
  PlayWeek();
  QAction* check = Item("Command1");
  ASSERT_NE(check, nullptr);
  // The action belongs to no menu, so its shortcut is the way for a user to reach it.
  EXPECT_TRUE(MenuOf(check).isEmpty());
  EXPECT_FALSE(check->shortcut().isEmpty());
  session.reports.ReportKind = "BEFORE";
  check->trigger();
  const auto lines = Scratch();
  ASSERT_FALSE(lines.empty());
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix
  // and leaves the figures after it open.
  EXPECT_EQ(lines[0].rfind("Points:", 0), 0u) << lines[0];
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Average Defensive Back (Man only): 0.0"), lines.end());
  EXPECT_EQ(session.reports.ReportKind, "BEFORE");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LeagueReportItemsTest, WeekOfGamesInTheViewer) {
  PlayWeek();
  const std::string league(Trim(session.league.LeagueRules.LeagueName));
  // The league name is part of this first line, so it is taken from the rules and not written out.
  ShowInViewer("STANDINGS", "league_standings", league + " Standings");
  ShowInViewer("POWERRANKINGS", "league_power_rankings", "Power Rankings");
  ShowInViewer("RECORDS", "league_records", "                   League Records");
  ShowInViewer("HeadToHeadResults", "league_head_to_head", "Head-To-Head Victories By Opponent");
}

}  // namespace
}  // namespace huddle
