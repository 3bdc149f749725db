// The team comparison window on the demo league after some games, opened from the main window.

#include "teamreports/ui/team_compare_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "app/main_window.h"
#include "app/startup.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/session.h"
#include "common/ui/qt_text.h"
#include "season/report_output.h"
#include "stats/leaders/report_scope.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// Season totals for team number t of a fixture: every figure differs from team to team, and
// teams 3 and 4 gain exactly the same per play.
void PlayedSeason(TeamRecord& r, int t) {
  r.Won = static_cast<uint8_t>(t % 3 + 1), r.Lost = 2, r.Tied = 0;
  r.OwnRushAttempts = static_cast<int16_t>(100 + 3 * t);
  r.OwnRushYards = static_cast<int16_t>(400 + 17 * t);
  r.OwnPassAttempts = static_cast<int16_t>(150 + 5 * (t % 7));
  r.OwnCompletions = static_cast<int16_t>(80 + t);
  r.OwnPassYards = static_cast<int16_t>(1000 + 29 * (t % 11));
  r.OwnPassTouchdowns = static_cast<int16_t>(t % 5);
  r.OwnPoints = static_cast<int16_t>(60 + t);
  r.OppRushAttempts = static_cast<int16_t>(120 - t);
  r.OppRushYards = static_cast<int16_t>(500 - 7 * t);
  r.OppPassAttempts = 140, r.OppCompletions = 70, r.OppPassYards = static_cast<int16_t>(900 + 13 * t);
  if (t == 3 || t == 4) {
    r.OwnRushAttempts = 100, r.OwnRushYards = 500, r.OwnPassAttempts = 100, r.OwnPassYards = 500;
    r.OwnTimesSacked = 0, r.OwnSackYards = 0;
  }
}

class TeamCompareFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(session, dir.Path());
    session.messages = &messages;
    session.setup.ProgramSetup.ReportStyle = 9;  // no viewer
    const RecordFile file(session.setup.LeagueFolder, kTeamsFileName, kTeamRecordLength);
    for (int location = 1; location <= kTeamLocations; ++location) {
      if (RTrim(session.league.CityNames[static_cast<size_t>(location)]).empty()) continue;
      ++teams;
      auto record = file.Read<TeamRecord>(location);
      PlayedSeason(record, teams);
      file.Write(location, record);
    }
  }
  static QString Cell(QTableWidget* grid, int row, int column) {
    QTableWidgetItem* item = grid->item(row, column);
    return item != nullptr ? item->text() : QString();
  }
  static std::vector<double> Column(QTableWidget* grid, int column) {
    std::vector<double> values;
    for (int row = 0; row < grid->rowCount(); ++row) values.push_back(Cell(grid, row, column).toDouble());
    return values;
  }
  // Opens "&Team Charts", runs `act` on the window, then leaves by "E&xit".
  void Open(const std::function<void(TEAMCOMPAREFORM&)>& act) {
    bool shown = false;
    test::OnNextModal([&](QWidget& w) {
      auto* window = qobject_cast<TEAMCOMPAREFORM*>(&w);
      ASSERT_NE(window, nullptr);
      shown = true;
      act(*window);
      w.findChild<QPushButton*>("Command3")->click();
    });
    auto* item = main.findChild<QAction*>("TEAMCOMPARE");
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(shown);
  }

  test::TempDir dir;
  Session session;
  QuietMessages messages;
  MainWindow main{session};
  int teams = 0;
};

TEST_F(TeamCompareFormTest, GridsListsHeadingSortsAndTheReport) {
  ASSERT_GT(teams, 4);
  session.reportScope.TeamSelected.fill(0);  // the menu item selects every team again
  EXPECT_EQ(main.findChild<QAction*>("TEAMCOMPARE")->text(), "&Team Charts");
  Open([&](TEAMCOMPAREFORM& w) {
    EXPECT_EQ(w.windowTitle(), "Team Comparison Charts");
    auto* off = w.findChild<QTableWidget*>("OffGrid");
    auto* def = w.findChild<QTableWidget*>("DefGrid");
    ASSERT_EQ(off->rowCount(), teams);
    ASSERT_EQ(def->rowCount(), teams);
    EXPECT_EQ(off->columnCount(), 19);
    EXPECT_EQ(off->horizontalHeaderItem(0)->text(), "Offense");
    EXPECT_EQ(def->horizontalHeaderItem(0)->text(), "Defense");
    EXPECT_EQ(off->horizontalHeaderItem(14)->text(), "Rate");
    // Location order, the rushing attempts of the fixture.
    EXPECT_EQ(Cell(off, 0, 1), "103");
    EXPECT_EQ(Cell(off, 1, 1), "106");
    EXPECT_EQ(w.findChild<QListWidget*>("OFFList")->count(), teams);
    EXPECT_EQ(w.findChild<QLabel*>("DEFLabel")->text(), kYardsPerPlayHeading);
    // The offence is current: the shared order is the offence's yards-per-play ranking, in which
    // teams 3 and 4 (equal per play) keep location order.
    const auto& order = w.data().CompareOrder;
    const auto third = std::find(order.begin(), order.end(), 3);
    ASSERT_NE(third, order.end());
    EXPECT_EQ(*(third + 1), 4);
    test::SaveScreenshot(w, "team_compare_form");

    // Column 3 (rushing average): ascending, descending, ascending; numbers compare as numbers.
    for (const bool ascending : {true, false, true}) {
      off->horizontalHeader()->sectionClicked(3);
      auto values = Column(off, 3);
      if (!ascending) std::reverse(values.begin(), values.end());
      EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << ascending;
    }
    // The same column number of the other grid continues the alternation: descending.
    def->horizontalHeader()->sectionClicked(3);
    const auto defence = Column(def, 3);
    EXPECT_TRUE(std::is_sorted(defence.rbegin(), defence.rend()));
    // The city column sorts as text.
    off->horizontalHeader()->sectionClicked(0);
    const QString first = Cell(off, 0, 0), second = Cell(off, 1, 0);
    EXPECT_LE(first, second);

    // A cell of a lower row does nothing; one of the first row only changes the remembered
    // column: the next click on that column's heading sorts descending.
    off->cellClicked(2, 5);
    off->cellClicked(0, 5);
    off->horizontalHeader()->sectionClicked(5);
    const auto passes = Column(off, 5);
    EXPECT_TRUE(std::is_sorted(passes.rbegin(), passes.rend()));

    // The report shows the grid in its sorted order.
    w.findChild<QLineEdit*>("OPTIONTEXT")->setText("3");
    w.findChild<QPushButton*>("VIEWCOMMAND")->click();
    EXPECT_EQ(session.reports.ReportKind, "TEAMCOMPARE");
    const auto lines = LoadReportLines(ReportFilePath(session.setup));
    ASSERT_EQ(lines.size(), 1 + 1 + (teams + 1) + 2 + 1 + 9 * (1 + 3 + 1 + 1U));
    EXPECT_EQ(lines[0], std::string(Trim(session.league.LeagueRules.LeagueName)) + " Offense");
    for (int r = 0; r < teams; ++r)
      EXPECT_EQ(RecordText(lines[static_cast<size_t>(r) + 3].substr(0, 15)).trimmed(),
                Cell(off, r, 0).trimmed());

    // Activated again after the viewer: nothing reloads, the order stays.
    const QString top = Cell(off, 0, 0);
    w.hide();
    w.show();
    EXPECT_EQ(Cell(off, 0, 0), top);

    w.findChild<QRadioButton*>("Option2")->click();
    w.findChild<QPushButton*>("VIEWCOMMAND")->click();
    EXPECT_EQ(LoadReportLines(ReportFilePath(session.setup))[0],
              std::string(Trim(session.league.LeagueRules.LeagueName)) + " Defense");
    test::SaveScreenshot(w, "team_compare_form_sorted");
  });
  for (int t = 1; t <= kTeamLocations; ++t)
    EXPECT_EQ(session.reportScope.TeamSelected[static_cast<size_t>(t)], 1);
  // A new opening reads the league again and starts from location order.
  Open([&](TEAMCOMPAREFORM& w) { EXPECT_EQ(Cell(w.findChild<QTableWidget*>("OffGrid"), 0, 1), "103"); });
}

TEST_F(TeamCompareFormTest, MoreThanAHundredTeamsKeepTheFirstHundredLines) {
  // A league of 120 cities, every team with plays on both sides.
  const RecordFile file(session.setup.LeagueFolder, kTeamsFileName, kTeamRecordLength);
  for (int t = 1; t <= 120; ++t) {
    session.league.CityNames[static_cast<size_t>(t)] = "Town" + std::to_string(t);
    TeamRecord r;
    r.City = FixedText("Town" + std::to_string(t), 15);
    PlayedSeason(r, t);
    file.Write(t, r);
  }
  for (int t = 121; t <= kTeamLocations; ++t) session.league.CityNames[static_cast<size_t>(t)].clear();
  session.reportScope.TeamSelected.fill(1);
  TEAMCOMPAREFORM w(session);
  w.LoadTeamDataCompare();
  EXPECT_EQ(w.findChild<QTableWidget*>("OffGrid")->rowCount(), 120);
  EXPECT_EQ(w.findChild<QListWidget*>("OFFList")->count(), 100);
  EXPECT_EQ(w.findChild<QListWidget*>("DEFList")->count(), 100);
  EXPECT_EQ(w.findChild<QListWidget*>("OFFList")->item(99)->text().left(3), "100");

  // "Secondary" 99 lists 99 teams in every chart, then the closing line of 58 spaces.
  w.findChild<QLineEdit*>("OPTIONTEXT")->setText("99");
  w.findChild<QPushButton*>("VIEWCOMMAND")->click();
  const auto lines = LoadReportLines(ReportFilePath(session.setup));
  ASSERT_EQ(lines.size(), 1 + 1 + 121 + 2 + 1 + 9 * (1 + 99 + 1 + 1U));
  const size_t charts = 1 + 1 + 121 + 2 + 1;
  EXPECT_EQ(lines[charts + 99].substr(0, 5), "   99");
  EXPECT_EQ(lines[charts + 100], std::string(58, ' '));
  EXPECT_EQ(lines[charts + 101], "");
}

}  // namespace
}  // namespace huddle
