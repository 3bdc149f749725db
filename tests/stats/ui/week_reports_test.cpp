// Week reports on the demo league: a week's games written by the test (score records and box files
// from a prepared game), the score lines and the standout lists.

#include "stats/week_reports.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/main_window.h"
#include "boxscore/box_file.h"
#include "boxscore/box_text_file.h"
#include "common/fixed_text.h"
#include "engine/score_records.h"
#include "league/team_load.h"
#include "season/report_output.h"
#include "stats/ui/week_reports_form.h"
#include "support/demo_teams_fixture.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

// Tests fill the stat lines of slot 1 through Line(), then call WriteGame, which puts them on disk
// as a game of week 5, and then build the report from the league folder. The order matters: a line
// changed after WriteGame is not in that game's box file.
class WeekReportTest : public test::DemoTeamsTest {
 protected:
  // The base fixture has already loaded the first team into slot 1. The new positions are set
  // there and saved before the two Load calls, which then bring in the visitor as slot 1 and the
  // home team as slot 2.
  void SetUp() override {
    test::DemoTeamsTest::SetUp();
    // Roster places 1..4 of the visitor: a back, a quarterback, a "TE-WR" and a kicker.
    const char* offense[] = {"", "RB", "QB", "TE-WR", ""};
    // Places count from 1, so offense[0] is a filler. Place 4 gets an empty offense position and
    // is a kicker by its special position alone.
    for (int p = 1; p <= 4; ++p) Player(1, p).OffensePosition = offense[p];
    Player(1, 4).SpecialPosition = "K";
    TeamTransfer transfer;
    transfer.CurrentTeam = teams[0];
    SaveTeam(session, transfer);
    Load(1, teams[0]);
    Load(2, teams[1]);
  }

  StatLine& Line(int p) { return session.slots.SlotStats[kGameStats][1][static_cast<size_t>(p)]; }

  // Writes game `n` of week 5 (its box file unless `box` is false) with the lines now in set 3.
  void WriteGame(int n, bool box, int temperature, const std::string& wind, const std::string& rain) {
    // Entry 0 is a filler: the visitor is entry 1 and the home team entry 2, matching the slots
    // loaded in SetUp.
    session.game.GameTeams = {0, teams[0], teams[1]};
    session.game.GameOver = "Y";
    if (box) WriteBoxFile(session, session.setup.LeagueFolder / BoxFileName(n), {.Today = "10-01-2006"});
    // A game takes two score records, one seen from each side. Side 1 is the visitor with 17
    // against 24, side 2 the home team with 24 against 17; both name teams[1] as the home team.
    for (int side = 1; side <= 2; ++side) {
      ScoreRecord r;
      r.ScoreTeam = static_cast<uint8_t>(teams[side == 1 ? 0 : 1]);
      r.ScoreOpponent = static_cast<uint8_t>(teams[side == 1 ? 1 : 0]);
      r.ScoreHomeTeam = static_cast<uint8_t>(teams[1]);
      r.ScorePoints = side == 1 ? 17 : 24;
      r.ScoreOpponentPoints = side == 1 ? 24 : 17;
      r.ScoreTemperature = static_cast<int16_t>(temperature);
      r.ScoreWind = wind;
      r.ScorePrecipitation = rain;
      r.ScoreGameNumber = static_cast<int16_t>(n);
      r.ScoreBoxFormat = 3;
      r.ScoreWeek = 5;
      AppendScoreRecord(session.setup.LeagueFolder, r);
    }
  }

  // The name column of a standout line is 16 characters wide. A player "J.Doe" of "CHI" gives "
  // J.Doe(CHI)", 11 characters, which ten blanks make 21 and the cut brings back to 16. A longer
  // name loses its end.
  std::string NamePart(int p) {
    return (" " + std::string(RTrim(Player(1, p).ShortName)) + "(" +
            std::string(RTrim(session.slots.SlotTeams[1].Abbreviation)) + ")" + std::string(10, ' '))
        .substr(0, 16);
  }

  // The lines under `heading` up to the next empty line.
  static std::vector<std::string> Under(const Report& report, const std::string& heading) {
    std::vector<std::string> rows;
    bool in = false;
    for (const std::string& line : report.lines) {
      // The three tests run in this order so that the heading is not collected and the empty line
      // ends the list. A heading that is not in the report also gives an empty result, so
      // emptiness alone does not show that the section was printed.
      if (in && line.empty()) break;
      if (in) rows.push_back(line);
      if (line == heading) in = true;
    }
    return rows;
  }
};

TEST_F(WeekReportTest, ScoresAndStandoutsOfTheWeek) {
  // The two rushers stand above the starting threshold of 100 yards with 120 and 110. The 160
  // receiving yards would pass as well, so the player can be missing below for his position alone.
  Line(1).RushAttempts = 20;
  Line(1).RushYards = 120;
  Line(2).RushAttempts = 9;
  Line(2).RushYards = 110;
  Line(3).Receptions = 9;
  Line(3).ReceivingYards = 160;
  Line(4).FieldGoalAttempts = 4;
  Line(4).FieldGoalsMade = 3;
  // Both games are written from the same stat lines. Were the second to have a box file too, the
  // standouts would be found twice.
  WriteGame(1, true, -5, "Calm", "None");
  WriteGame(2, false, 70, "Dome", "Dome");  // no box file: its score line only

  EXPECT_EQ(WeekListEntries(session.setup.LeagueFolder), (std::vector<std::string>{" 5-Week"}));
  WeekThresholdTexts thresholds = InitialWeekThresholds();
  // Three field goals made out of four then just reach the threshold.
  thresholds[12] = "3";  // field goals
  const Report report = BuildWeekReport(session, " 5-Week", thresholds);
  EXPECT_EQ(report.kind, "WEEK");
  ASSERT_GE(report.lines.size(), 5u);
  EXPECT_EQ(report.lines[0], "  5-Week");
  EXPECT_EQ(report.lines[1], "");
  EXPECT_EQ(report.lines[2], " Game Scores");
  const std::string cities = " " + std::string(RTrim(session.league.CityNames[teams[0]])) + " 17 " +
                             std::string(RTrim(session.league.CityNames[teams[1]])) + " 24";
  // The teams and points fill 44 columns and the temperature four more, "-5  " or " 70 ", so the
  // wind starts at column 48 in both lines. Precipitation "None" is not printed, and the line ends
  // after the wind's six columns.
  EXPECT_EQ(report.lines[3], cities + std::string(44 - cities.size(), ' ') + "-5  Calm  ");
  EXPECT_EQ(report.lines[4], cities + std::string(44 - cities.size(), ' ') + " 70 Dome  Dome           ");

  EXPECT_EQ(Under(report, " Rushing Leaders"),
            (std::vector<std::string>{NamePart(1) + " 20-120", NamePart(2) + " 9-110"}));
  EXPECT_TRUE(Under(report, " Receiving Leaders").empty());  // "TE-WR" is no receiver here
  // The special teams section comes last, so the kicker's line is the report's last line.
  EXPECT_EQ(report.lines.back(), NamePart(4) + "3-4 FG ");
}

TEST_F(WeekReportTest, LimitsOrderAndClearedThresholds) {
  Line(1).RushAttempts = 20;
  // The highest total of the four, yet the player must be missing from the list: a value over the
  // limit is dropped, not cut down to it.
  Line(1).RushYards = 600;  // above the limit of 554
  Line(2).RushAttempts = 10;
  Line(2).RushYards = 100;
  Player(1, 3).OffensePosition = "WR";
  Line(3).RushAttempts = 3;
  Line(3).RushYards = 100;
  Line(4).RushAttempts = 12;
  Line(4).RushYards = 150;
  Line(4).RushTouchdowns = 1;
  Player(1, 4).OffensePosition = "RB";
  TeamTransfer transfer;
  transfer.CurrentTeam = teams[0];
  // The positions changed above exist in the slot alone until this save, which comes before the
  // game is written and the report built.
  SaveTeam(session, transfer);
  WriteGame(1, true, 45, "5-10", "None");

  const Report report = BuildWeekReport(session, " 5-Week", InitialWeekThresholds());
  // Found in the order A (place 2, 100 yards), B (place 3, 100), C (place 4, 150): listed C, B, A.
  EXPECT_EQ(Under(report, " Rushing Leaders"),
            (std::vector<std::string>{NamePart(4) + " 12-150  1 TD", NamePart(3) + " 3-100",
                                      NamePart(2) + " 10-100"}));

  // Thresholds left blank list nobody, although the box file still holds rushing lines of 150 and
  // 100 yards.
  WeekThresholdTexts cleared;
  const Report none = BuildWeekReport(session, " 5-Week", cleared);
  // The count is 4 + 5 x 2 = 14, each empty list giving a blank line and its heading.
  EXPECT_EQ(none.lines.size(), 14u);  // title, blank, heading, one score, then the five empty lists
  for (const char* heading :
       {" Rushing Leaders", " Receiving Leaders", " Passing Leaders", " Defensive Standouts"})
    EXPECT_TRUE(Under(none, heading).empty()) << heading;
  EXPECT_EQ(none.lines.back(), " Special Teams");

  // No week chosen: week 0, no games.
  const Report zero = BuildWeekReport(session, "", InitialWeekThresholds());
  EXPECT_EQ(zero.lines[0], " ");
  EXPECT_EQ(zero.lines[3], "");
}

TEST_F(WeekReportTest, WindowFromTheReportsMenu) {
  Line(1).RushAttempts = 20;
  Line(1).RushYards = 120;
  WriteGame(1, true, 45, "5-10", "Light Rain");
  session.setup.ProgramSetup.ReportStyle = 9;  // no viewer
  // Set to "Y" beforehand, so the "N" found inside the window shows that opening it made the
  // change.
  session.AutoplayContinue = "Y";
  MainWindow main(session);
  QAction* item = main.findChild<QAction*>("WEEKREPORTS");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "&Week Reports");
  bool shown = false;
  test::OnNextModal([&](QWidget& widget) {
    auto* w = qobject_cast<FBWEEKREPORTS*>(&widget);
    ASSERT_NE(w, nullptr);
    shown = true;
    EXPECT_EQ(session.AutoplayContinue, "N");
    EXPECT_EQ(w->windowTitle(), "Huddle Week Reports");
    auto* list = w->findChild<QListWidget*>("List1");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), " 5-Week");
    EXPECT_EQ(w->findChild<QLineEdit*>("RUSHText")->text(), "100");
    EXPECT_EQ(w->findChild<QLineEdit*>("PRText")->text(), "100");
    test::SaveScreenshot(*w, "week_reports_form");
    // The report is built for the chosen row, so a row has to be chosen first.
    list->setCurrentRow(0);
    w->BuildWeekReport();
    EXPECT_EQ(session.reports.ReportKind, "WEEK");
    const std::vector<std::string> lines = LoadReportLines(ReportFilePath(session.setup));
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines[0], "  5-Week");
    // Column 48 is where the wind begins, after 44 columns of teams and points and four of
    // temperature.
    EXPECT_EQ(lines[3].substr(48), "5-10  Light Rain     ");
    // With a single game the lines are title, blank, heading, score, blank, heading, which puts
    // the first rusher at index 6.
    EXPECT_EQ(lines[6], NamePart(1) + " 20-120");
    w->findChild<QPushButton*>("CLEARCommand")->click();
    EXPECT_EQ(w->findChild<QLineEdit*>("RUSHText")->text(), "");
    w->findChild<QPushButton*>("Command1")->click();
  });
  item->trigger();
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace huddle
