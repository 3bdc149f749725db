// The player database window on the demo league: opening from the main window, the stored choices,
// the grid's kinds and sorting, Print/Disk and Cancel.

#include "stats/ui/database_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/main_window.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/session.h"
#include "league/agents.h"
#include "league/program_settings.h"
#include "model/roster_file.h"
#include "season/report_output.h"
#include "support/main_window_fixture.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Adds to the main window fixture a list of the league's teams, a view of the settings file and a
// database window that a test can drive directly, without the modal call from the menu.
class DatabaseWindowTest : public test::MainWindowTest {
 protected:
  void SetUp() override {
    test::MainWindowTest::SetUp();
    // Locations count from 1, and one whose city name is blank has no team and is skipped, so
    // teams.size() is the number of real teams and not kTeamLocations.
    for (int location = 1; location <= kTeamLocations; ++location)
      if (!RTrim(session.league.CityNames[static_cast<size_t>(location)]).empty()) teams.push_back(location);
  }

  // The settings record's bytes as "FbSetup" holds them.
  std::vector<uint8_t> StoredBytes() {
    std::ifstream in(dir / "FbSetup", std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Fixing the length at 100 keeps every index used by the tests valid, even when the file is
    // short or missing; absent bytes read as 0.
    bytes.resize(100);
    return bytes;
  }

  // Each call builds a new window and destroys the previous one, so references and child pointers
  // from an earlier call must not be used afterwards.
  FBDATABASE& Window() {
    window = std::make_unique<FBDATABASE>(session, LoadDatabase(session), &main);
    window->show();
    return *window;
  }

  // Looks in the window made by the latest Window() call, which must therefore come first; a wrong
  // name or type gives null.
  template <class W>
  W* Child(const char* name) {
    return window->findChild<W*>(name);
  }

  std::vector<int> teams;
  // Owned here although main is its Qt parent. Deleting the window takes it off main's list of
  // children, so it is not deleted twice.
  std::unique_ptr<FBDATABASE> window;
};

TEST_F(DatabaseWindowTest, OpensFromTheReportsMenuWithEveryRosteredPlayer) {
  QAction* item = Item("VIEWDATABASE");
  EXPECT_EQ(MenuOf(item), "REPORTS");
  EXPECT_EQ(item->text(), "&Database");
  EXPECT_TRUE(item->isEnabled());

  size_t rostered = 0;
  for (int location : teams) {
    const RecordImage roster = RecordImage::Load(
        RecordFile(session.setup.LeagueFolder, RosterFileName(location), kRosterRecordLength).Path(),
        kRosterRecordLength);
    // A player takes seven records and the first holds his PlayerRecord: player 1 is at record 1,
    // player 2 at record 8. The comparison adds 1 when the slot belongs to this team.
    for (int p = 1; p <= kRosterPlayers; ++p)
      rostered += roster.Get<PlayerRecord>(7 * p - 6).Team == location;
  }
  ASSERT_GT(rostered, 1000u);

  bool shown = false;
  // The handler is set before the trigger because the window is modal and has to be closed from
  // inside. The shown flag catches a handler that never ran or stopped at a failed assertion.
  test::OnNextModal([&](QWidget& w) {
    auto* database = qobject_cast<FBDATABASE*>(&w);
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->windowTitle(), "Huddle Data Base");
    EXPECT_EQ(database->Entries().size(), rostered);
    // The first grid already shows the stored report kind with its figures.
    EXPECT_GT(database->Grid().Cells.size(), 1u);
    EXPECT_GT(database->Grid().Cells[0].size(), 3u);
    // Two rows come on top of the teams: "All Teams" and "Free Agents Only".
    EXPECT_EQ(database->findChild<QComboBox*>("TeamList")->count(), static_cast<int>(teams.size()) + 2);
    shown = true;
    database->findChild<QPushButton*>("Command1")->click();
  });
  item->trigger();
  EXPECT_TRUE(shown);
  // Cancel hides the window; it stays for the next opening.
  EXPECT_NE(main.findChild<FBDATABASE*>("FBDATABASE"), nullptr);

  // Closed by its title bar it is released.
  test::OnNextModal([](QWidget& w) { w.close(); });
  item->trigger();
  EXPECT_EQ(main.findChild<FBDATABASE*>("FBDATABASE"), nullptr);
}

TEST_F(DatabaseWindowTest, AfterCancelTheOldRowsStayUntilRefresh) {
  QAction* item = Item("VIEWDATABASE");
  // A copy of the cells, kept outside the handler so that the second opening can be compared with
  // what the first one drew.
  EncyclopediaGrid rushing;
  test::OnNextModal([&](QWidget& w) {
    auto& database = static_cast<FBDATABASE&>(w);
    database.ClickReportList(0);
    database.DisplayGrid();
    rushing = database.Grid().Cells;
    database.Cancel();
  });
  item->trigger();
  ASSERT_GT(rushing.size(), 100u);

  // A free agent joins the league and the stored kind changes; the grid shows the old rows.
  PlayerRecords agent;
  agent.Player.FullName = FixedText("Free,Agent", 20);
  agent.Player.OffensePosition = FixedText("RB", 5);
  agent.RealStats.RushAttempts = 40;
  AppendAgents(session.setup, session.league, std::vector<PlayerRecords>{agent});
  session.setup.ProgramSetup.DatabaseReport = 1;
  test::OnNextModal([&](QWidget& w) {
    auto& database = static_cast<FBDATABASE&>(w);
    // The new agent is already the last entry, so the players were read again at this opening;
    // only the drawn grid is still the old one until DisplayGrid runs.
    EXPECT_EQ(database.Entries().back().Team, " * ");
    EXPECT_EQ(database.Grid().Cells, rushing);
    EXPECT_EQ(database.findChild<QComboBox*>("ReportList")->currentText(), "Receiving");
    database.DisplayGrid();
    EXPECT_EQ(database.Grid().Cells[0][1], "Receiving");
    database.Cancel();
  });
  item->trigger();
}

TEST_F(DatabaseWindowTest, ChoicesAreStoredAtOnceAndChecksOnCancel) {
  FBDATABASE& w = Window();
  // The report kind is chosen before the minimum because the minimum is stored under the kind that
  // is current at that moment.
  w.ClickPositionList(12);
  w.ClickReportList(7);
  w.ClickMinList(2);
  w.ClickZlist(1);
  w.ClickTeamList(3);
  std::vector<uint8_t> bytes = StoredBytes();
  EXPECT_EQ(bytes[18], 12);
  EXPECT_EQ(bytes[17], 7);
  // Each report kind has its own minimum byte, starting at 22, so kind 7 uses byte 29.
  EXPECT_EQ(bytes[22 + 7], 2);
  // This choice is stored counting from 1: list row 1 becomes 2, the number StatSet() returns. The
  // other lists store the row itself.
  EXPECT_EQ(bytes[15], 2);
  EXPECT_EQ(bytes[16], 3);
  EXPECT_EQ(w.StatSet(), 2);

  // The check boxes and "Print/Disk Max" wait for Cancel.
  for (const char* name : {"PositionCheck", "AgeCheck", "FumbleCheck", "FreeAgentCheck", "ValueCheck"})
    Child<QCheckBox>(name)->setChecked(true);
  Child<QComboBox>("PrintDiskMax")->setCurrentIndex(4);
  EXPECT_EQ(StoredBytes(), bytes);
  // Escape is Cancel.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&w, &escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(w.ClosedByTitleBar());
  bytes = StoredBytes();
  for (size_t at : {10u, 19u, 20u, 21u, 84u}) EXPECT_EQ(bytes[at], 1) << at;
  EXPECT_EQ(bytes[44], 4);

  // A window loaded afresh takes every choice back from the file.
  LoadSetup(session.setup, session.tables, dir.Path(), std::nullopt);
  Window();
  EXPECT_EQ(Child<QComboBox>("PositionList")->currentIndex(), 12);
  EXPECT_EQ(Child<QComboBox>("ReportList")->currentText(), "Kicking");
  EXPECT_EQ(Child<QComboBox>("MinList")->currentText(), "15 Attempts");
  EXPECT_EQ(Child<QComboBox>("Zlist")->currentText(), "Computer Statistics");
  EXPECT_EQ(Child<QComboBox>("TeamList")->currentIndex(), 3);
  EXPECT_EQ(Child<QComboBox>("PrintDiskMax")->currentText(), "Top 100");
  for (const char* name : {"PositionCheck", "AgeCheck", "FumbleCheck", "FreeAgentCheck", "ValueCheck"})
    EXPECT_TRUE(Child<QCheckBox>(name)->isChecked()) << name;
  // Setting the controls stored nothing.
  EXPECT_EQ(StoredBytes(), bytes);
}

// Alternates between two kinds with different minimums to show that neither overwrites the other:
// rushing keeps row 3, "150 Attempts", while kicking keeps row 1, "10 Attempts".
TEST_F(DatabaseWindowTest, SwitchingTheKindSelectsItsStoredMinimum) {
  FBDATABASE& w = Window();
  auto* minimum = Child<QComboBox>("MinList");
  w.ClickReportList(0);
  EXPECT_EQ(minimum->count(), 11);
  w.ClickMinList(3);
  w.ClickReportList(7);
  EXPECT_EQ(minimum->currentText(), "No Minimum");
  EXPECT_EQ(minimum->itemText(9), "50 Attempts");
  w.ClickMinList(1);
  w.ClickReportList(0);
  EXPECT_EQ(minimum->currentText(), "150 Attempts");
  w.ClickReportList(7);
  EXPECT_EQ(minimum->currentText(), "10 Attempts");
  w.ClickReportList(13);
  EXPECT_EQ(minimum->count(), 1);
}

TEST_F(DatabaseWindowTest, StoredTeamPastTheListLeavesAllTeams) {
  ASSERT_LT(teams.size(), 40u);
  session.setup.ProgramSetup.DatabaseTeamFilter = 40;
  Window();
  EXPECT_EQ(Child<QComboBox>("TeamList")->currentText(), "All Teams");
  // With n teams the list has n + 2 rows, so n + 1 is the last valid index, the free agents row.
  session.setup.ProgramSetup.DatabaseTeamFilter = static_cast<uint8_t>(teams.size() + 1);
  // Applies the changed settings to the window already open, with no need to build a new one.
  window->Activate();
  EXPECT_EQ(Child<QComboBox>("TeamList")->currentText(), "Free Agents Only");
  // No free agents in the demo league: the heading row alone.
  window->DisplayGrid();
  // Cells includes the heading as row 0, while the table widget counts players only, hence 1
  // against 0.
  EXPECT_EQ(window->Grid().Cells.size(), 1u);
  EXPECT_EQ(Child<QTableWidget>("Grid")->rowCount(), 0);
}

TEST_F(DatabaseWindowTest, HeadingClicksSortAndPrintDiskWritesTheTopRows) {
  FBDATABASE& w = Window();
  w.ClickReportList(0);
  w.DisplayGrid();
  auto* table = Child<QTableWidget>("Grid");
  ASSERT_GT(table->rowCount(), 100);
  EXPECT_EQ(table->horizontalHeaderItem(4)->text(), "Yds");
  // Reads the yards in the order shown, so calling it after each heading click captures that sort.
  auto yards = [&] {
    std::vector<int> out;
    for (int r = 0; r < table->rowCount(); ++r) out.push_back(table->item(r, 4)->text().toInt());
    return out;
  };
  Q_EMIT table->horizontalHeader()->sectionClicked(4);
  const std::vector<int> ascending = yards();
  EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end()));
  // A second click on the same heading reverses the order; the reversed iterators check for
  // descending values.
  Q_EMIT table->horizontalHeader()->sectionClicked(4);
  const std::vector<int> descending = yards();
  EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend()));
  // The first column is a rank that is renumbered after sorting, not a number that travels with
  // its player.
  EXPECT_EQ(table->item(0, 0)->text(), "1");

  // "Top 10" of the sorted grid. "Value" prints as checked but is not among the stored choices, so
  // the settings read back after the report clear it again.
  Child<QComboBox>("PrintDiskMax")->setCurrentIndex(1);
  Child<QCheckBox>("ValueCheck")->setChecked(true);
  w.PrintDisk();
  EXPECT_EQ(session.reports.ReportKind, "DATABASE");
  const std::vector<std::string> lines = LoadReportLines(ReportFilePath(session.setup));
  // The heading and ten players.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0].substr(0, 11), "    Rushing");
  for (size_t r = 1; r <= 10; ++r) {
    EXPECT_EQ(std::stoi(lines[r].substr(0, 3)), static_cast<int>(r));
    EXPECT_EQ(std::stoi(lines[r].substr(31, 5)), descending[r - 1]) << r;
  }
  EXPECT_EQ(lines[1].size(), 21u + 5 * 5 + 12);
  const std::vector<uint8_t> bytes = StoredBytes();
  // Printing stores the "Print/Disk Max" choice as well, without waiting for Cancel.
  EXPECT_EQ(bytes[44], 1);
  EXPECT_EQ(bytes[17], 0);
  EXPECT_EQ(bytes[84], 0);
  EXPECT_FALSE(Child<QCheckBox>("ValueCheck")->isChecked());
}

TEST_F(DatabaseWindowTest, RushingAndReceivingWithEveryExtraColumn) {
  // The choices are set in the session before the window is made, because it takes them over on
  // opening.
  SetupRecord& ps = session.setup.ProgramSetup;
  ps.DatabaseReport = 3;
  ps.DatabaseStatsSource = 1;
  ps.DatabasePositionsCheck = ps.DatabaseAgeCheck = ps.DatabaseValueCheck = 1;
  ps.DatabaseFreeAgentsCheck = 1;
  ps.LeaderSectionChecks[10] = 1;
  FBDATABASE& w = Window();
  w.DisplayGrid();
  const std::vector<std::string>& head = w.Grid().Cells[0];
  // Three leading columns, then position and age, twelve figures, and fumbles and value at the
  // end: 19 in all, which puts the last two at 17 and 18. The free agents choice adds no column.
  ASSERT_EQ(head.size(), 3u + 2 + 12 + 2);
  EXPECT_EQ(head[1], "Rushing & Receiving");
  EXPECT_EQ(head[3], "Pos");
  EXPECT_EQ(head[4], "Age");
  EXPECT_EQ(head[17], " Fmb");
  EXPECT_EQ(head[18], "         Value");
  EXPECT_GT(w.Grid().Cells.size(), 100u);
  // The size matters only for the screenshot; the cells have been checked by now.
  w.resize(1280, 560);
  EXPECT_FALSE(test::SaveScreenshot(w, "FBDATABASE").empty());
}

}  // namespace
}  // namespace huddle
