// The encyclopedia windows on the demo league: adding the league to the archive, searching it,
// sorting the grid, the report and the Tools menu.

#include "stats/ui/encyclopedia_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <iterator>
#include <tuple>

#include "app/main_window.h"
#include "app/startup.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/session.h"
#include "model/roster_file.h"
#include "season/report_output.h"
#include "stats/encyclopedia.h"
#include "stats/ui/add_encyclopedia.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Reads the file unchanged in binary mode. A file that cannot be opened gives an empty vector.
std::vector<uint8_t> FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EncyclopediaWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(session, dir.Path());
    session.messages = &messages;
    session.setup.ProgramSetup.ReportStyle = 9;  // no viewer
  }

  // The demo league appended to the archive through the Add Data window.
  void AddDemoLeague() {
    // The yes has to be queued before AddData runs. A window that is hidden afterwards shows that
    // the adding went through. A failed assertion leaves only this helper, so the calling test
    // would still run on.
    ADDENCYCLOPEDIA add(session);
    add.show();
    add.ChooseFolder(session.setup.LeagueFolder);
    messages.answers = {true};
    add.AddData();
    ASSERT_FALSE(add.isVisible());
  }

  QLineEdit* Box(FBENCYCLOPEDIA& w, const char* name) { return w.findChild<QLineEdit*>(name); }

  test::TempDir dir;
  Session session;
  QuietMessages messages;
};

TEST_F(EncyclopediaWindowTest, AddedEntriesEqualTheRosterRecords) {
  // The folder and city names are copied before the adding, since the window works with a league
  // folder and must leave the session on its own league.
  const fs::path league = session.setup.LeagueFolder;
  const CityNameList cities = session.league.CityNames;
  AddDemoLeague();
  EXPECT_EQ(session.setup.LeagueFolder, league);
  EXPECT_EQ(session.league.CityNames, cities);

  const auto archive = FileBytes(dir / kEncyclopediaFileName);
  // Counts players through the whole archive and is not reset for each team, while p starts again
  // with each roster.
  int64_t entry = 0;
  int teams = 0;
  for (int t = 1; t <= kTeamLocations; ++t) {
    // An unused location adds nothing to the archive, so the entries of the next team follow
    // without a gap.
    if (cities[static_cast<size_t>(t)].empty()) continue;
    ++teams;
    const auto roster = FileBytes(ResolveFile(league, RosterFileName(t)));
    // A roster has 75 places of seven records of 100 bytes, 700 bytes a player.
    ASSERT_EQ(roster.size(), 75u * 700u) << t;
    for (size_t p = 0; p < 75; ++p, ++entry) {
      for (size_t k = 0; k < 7; ++k) {
        // The unspecified tails: the 100th byte of record 4 and the last 5 of record 7.
        const size_t used = k == 3 ? 99 : k == 6 ? 95 : 100;
        // For the second team's place 2 and record 3, entry is 76 and k is 2: byte 76 * 700 + 200
        // = 53,400 of the archive is compared with byte 900 of that team's roster.
        const auto* a = archive.data() + static_cast<size_t>(entry) * 700 + k * 100;
        const auto* b = roster.data() + p * 700 + k * 100;
        ASSERT_TRUE(std::equal(a, a + used, b)) << "team " << t << " place " << p + 1 << " record " << k + 1;
      }
    }
  }
  EXPECT_EQ(teams, 32);
  // 32 teams give 32 * 75 * 700 = 1,680,000 bytes, so nothing else was appended.
  EXPECT_EQ(archive.size(), static_cast<size_t>(teams) * 75 * 700);
  EXPECT_EQ(messages.shown.back().text,
            "Data from " + league.string() + " has been added to the encyclopdia.");
}

TEST_F(EncyclopediaWindowTest, AddDataWithoutAFolderSaysSo) {
  ADDENCYCLOPEDIA add(session);
  add.show();
  EXPECT_TRUE(add.ChosenFolder().empty());
  add.findChild<QPushButton*>("Command1")->click();
  // Exactly one message may appear, and the window stays open so that a folder can still be
  // chosen.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "You must highlight a season folder.");
  EXPECT_TRUE(add.isVisible());
  add.resize(460, 420);
  const fs::path shot = test::SaveScreenshot(add, "ADDENCYCLOPEDIA");
  EXPECT_FALSE(shot.empty());
}

// A folder without a league's team list is no season: nothing is read from it, nothing written
// into it, and the window says so.
TEST_F(EncyclopediaWindowTest, AddDataRefusesAFolderThatHoldsNoLeague) {
  const fs::path other = dir / "Pictures";
  fs::create_directories(other);
  std::ofstream(other / "note.txt") << "not a league";
  ADDENCYCLOPEDIA add(session);
  add.show();
  add.ChooseFolder(other);
  // With a yes queued, the refusal cannot be put down to a declined question.
  messages.answers = {true};
  QTest::mouseClick(add.findChild<QPushButton*>("Command1"), Qt::LeftButton);
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().text, "There is no league in " + other.string() + ".");
  EXPECT_TRUE(add.isVisible());
  EXPECT_FALSE(fs::exists(ResolveFile(other, "CITY")));
  // Only note.txt may be in the folder, which also catches a file created under a name not checked
  // above.
  EXPECT_EQ(std::distance(fs::directory_iterator(other), fs::directory_iterator()), 1);
  // An archive file may exist after the refusal as long as it is empty.
  EXPECT_FALSE(fs::exists(dir / kEncyclopediaFileName) && fs::file_size(dir / kEncyclopediaFileName) > 0);
  EXPECT_FALSE(test::SaveScreenshot(add, "ADDENCYCLOPEDIA_no_league").empty());
}

TEST_F(EncyclopediaWindowTest, SearchSortAndReport) {
  AddDemoLeague();
  // The demo league's rookies have no statistics yet: three runners of another season that do.
  const std::tuple<const char*, int, int> runners[] = {
      {"Baker,Al", 10, 120}, {"Adams,Bo", 20, 40}, {"Cole,Cy", 30, 75}};
  // The team "OLD" and at least one rushing attempt set these three apart from the demo league,
  // which the filter further down relies on. Their yards of 120, 40 and 75 all differ, so a sort
  // by yards has real work to do.
  for (const auto& [name, attempts, yards] : runners) {
    PlayerRecords r;
    r.Player.FullName = name;
    r.Player.OffensePosition = "RB";
    r.RealStats.BaseYear = 120;
    r.RealStats.RushAttempts = static_cast<int16_t>(attempts);
    r.RealStats.RushYards = static_cast<int16_t>(yards);
    r.Ratings.TeamAbbreviation = "OLD";
    AppendEncyclopediaEntry(dir.Path(), r);
  }

  FBENCYCLOPEDIA w(session);
  EXPECT_EQ(w.StatSet(), 1);
  EXPECT_EQ(w.findChild<QComboBox*>("ReportList")->currentText(), "Rushing");
  EXPECT_TRUE(w.Grid().empty());  // no search on opening

  // Typed in small letters on purpose: the search has to find the stored "RB" whatever the case.
  Box(w, "POText")->setText("rb");
  w.findChild<QPushButton*>("SEARCHVIEWCommand")->click();
  ASSERT_GT(w.Result().size(), 10u);
  for (const auto& e : w.Result()) EXPECT_EQ(RTrim(e.Player.OffensePosition), "RB");
  // This reference follows the window's grid through the sorts below, so it need not be fetched
  // again after each heading click.
  const EncyclopediaGrid& grid = w.Grid();
  auto* table = w.findChild<QTableWidget*>("Grid");
  // Row 0 of the grid holds the headings, which the table keeps in its header. The table therefore
  // has one row for each result, and table row 0 is grid row 1.
  EXPECT_EQ(table->rowCount(), static_cast<int>(w.Result().size()));
  EXPECT_EQ(table->columnCount(), 9);
  EXPECT_EQ(table->horizontalHeaderItem(5)->text(), "Yds");
  // Column 0 holds the row number and is hidden by a width of zero.
  EXPECT_EQ(table->columnWidth(0), 0);

  // "Yds": largest first, then smallest first; the rows are numbered from the top.
  auto yards = [&](size_t r) { return std::stoi(grid[r][5]); };
  // The signal is sent straight from the header, as a click on the heading would send it. A second
  // one for the same column turns the order round.
  Q_EMIT table->horizontalHeader()->sectionClicked(5);
  for (size_t r = 2; r < grid.size(); ++r) ASSERT_GE(yards(r - 1), yards(r)) << r;
  // Without this strict comparison a column of equal values would pass both order checks.
  EXPECT_GT(yards(1), yards(grid.size() - 1));
  EXPECT_EQ(table->item(0, 0)->text(), "1");
  EXPECT_EQ(table->item(0, 5)->text(), QString::fromStdString(grid[1][5]));
  const fs::path shot = test::SaveScreenshot(w, "FBENCYCLOPEDIA");
  EXPECT_FALSE(shot.empty());
  Q_EMIT table->horizontalHeader()->sectionClicked(5);
  for (size_t r = 2; r < grid.size(); ++r) ASSERT_LE(yards(r - 1), yards(r)) << r;
  // After the order is turned round the last row still has the highest number, so numbers belong
  // to positions and do not move with the players.
  EXPECT_EQ(table->item(table->rowCount() - 1, 0)->text(), QString::number(table->rowCount()));
  // The name heading: A to Z.
  Q_EMIT table->horizontalHeader()->sectionClicked(1);
  for (size_t r = 2; r < grid.size(); ++r) {
    ASSERT_LE(QString::fromStdString(grid[r - 1][1])
                  .compare(QString::fromStdString(grid[r][1]), Qt::CaseInsensitive),
              0)
        << r;
  }

  Box(w, "ABBREVText")->setText("old");
  // One attempt is the lowest minimum that drops players without carries. Together with the team
  // it leaves just the three runners added above.
  Box(w, "RNATTEXT")->setText("1");
  w.Refresh();
  ASSERT_EQ(w.Result().size(), 3u);
  w.findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(session.reports.ReportKind, "DATABASE");
  const auto lines = LoadReportLines(ReportFilePath(session.setup));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].substr(0, 11), "    Rushing");
  // Baker comes first with 120 yards although the last heading clicked was the name, which would
  // have put Adams first. The new search did not keep that order.
  EXPECT_EQ(lines[1].substr(0, 12), "  1 Baker,Al");
  // The totals line adds the attempts of the three runners: 10 + 20 + 30 = 60.
  EXPECT_EQ(lines[5].substr(27, 9), "       60");  // attempts

  // Typed report text: only the four base columns and a report without totals.
  w.findChild<QComboBox*>("ReportList")->setEditText("My list");
  // Text typed into the box matches no item of the list, which the window reports as -1.
  EXPECT_EQ(w.ReportItem(), -1);
  w.Refresh();
  EXPECT_EQ(table->columnCount(), 4);
  w.ViewPrint();
  // Two lines beyond the results: three runners make 5 lines here, where the Rushing report with
  // its totals had 7.
  EXPECT_EQ(LoadReportLines(ReportFilePath(session.setup)).size(), w.Result().size() + 2);

  // The computer line and the Clear Filter button.
  w.findChild<QComboBox*>("Zlist")->setCurrentIndex(1);
  EXPECT_EQ(w.StatSet(), 2);
  w.findChild<QPushButton*>("CLEARCOMMAND")->click();
  EXPECT_TRUE(Box(w, "RNATTEXT")->text().isEmpty());
  EXPECT_TRUE(Box(w, "POText")->text().isEmpty());
}

// Typed as a user types: a year or a minimum takes digits only, so a search never runs on a
// filter the boxes do not show.
TEST_F(EncyclopediaWindowTest, YearAndMinimumBoxesTakeDigitsOnly) {
  // Each row gives the box, the keys and the text left in it. A refused key is skipped and the
  // rest go on: "19x98" loses the x and reads 1998, "1e3" reads 13, and the fifth digit of "20011"
  // no longer fits.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"FIRSTYEARText", "abc", ""},   {"FIRSTYEARText", "-5", "5"},  {"LASTYEARText", "19x98", "1998"},
      {"LASTYEARText", "20011", "2001"}, {"RNATTEXT", "1e3", "13"},   {"PAYDText", "-250", "250"},
  };
  FBENCYCLOPEDIA w(session);
  w.show();
  for (const auto& [name, typed, shown] : cases) {
    QLineEdit* box = Box(w, name);
    ASSERT_NE(box, nullptr) << name;
    box->clear();
    // Keys are sent one by one because setText does not run a box's validator, so refused
    // characters would get in.
    QTest::keyClicks(box, typed);
    EXPECT_EQ(box->text(), shown) << name << " " << typed;
  }
  EXPECT_FALSE(test::SaveScreenshot(w, "encyclopedia_digits_only").empty());
}

TEST_F(EncyclopediaWindowTest, TooManyEntriesLeaveTheGridAsItWas) {
  // 7,996 valid entries written in one go.
  RecordImage image(kEncyclopediaRecordLength);
  for (int64_t i = 1; i <= 7996; ++i) {
    PlayerRecord p;
    p.FullName = "Runner";
    p.OffensePosition = "RB";
    StatLine real;
    real.BaseYear = 150;
    // Only the first entry has 50 yards, so a minimum of 50 finds exactly one.
    real.RushYards = i == 1 ? 50 : 0;
    // Entry i takes records 7i - 6 to 7i: the first takes 1 to 7 and the second 8 to 14. The
    // player goes into the first record and the real statistics into the second.
    image.Put(7 * i - 6, p);
    image.Put(7 * i - 5, real);
    // Writing the seventh record gives each entry its full length, even the last one, so the file
    // ends at record 55,972.
    image.PutSlot(7 * i, std::vector<uint8_t>(100, 0));
  }
  image.Save(dir / kEncyclopediaFileName);

  FBENCYCLOPEDIA w(session);
  w.findChild<QLineEdit*>("RNYDText")->setText("50");
  w.Refresh();
  // The heading row and the one match.
  ASSERT_EQ(w.Grid().size(), 2u);
  w.findChild<QLineEdit*>("RNYDText")->clear();
  // Without the minimum all 7,996 entries match, which is already enough for the refusal.
  w.Refresh();
  ASSERT_GE(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown.back().text, "This search resulted in more than 8000 entries!");
  EXPECT_EQ(messages.shown.back().title, "Too many entries!");
  // The grid of the earlier search stays, so a refused search must not clear it first.
  EXPECT_EQ(w.Grid().size(), 2u);
  EXPECT_EQ(w.findChild<QTableWidget*>("Grid")->rowCount(), 1);
}

TEST_F(EncyclopediaWindowTest, EraseEmptiesTheArchiveAndTheGridCells) {
  AddDemoLeague();
  FBENCYCLOPEDIA w(session);
  w.Refresh();
  const size_t rows = w.Grid().size();
  ASSERT_GT(rows, 1u);
  // The erasing asks first, so the yes is queued before the action is triggered.
  messages.answers = {true};
  w.findChild<QAction*>("ERASEENCY")->trigger();
  EXPECT_FALSE(fs::exists(dir / kEncyclopediaFileName));
  // Erasing deletes the file but keeps the number of grid rows; only the cells are emptied, here
  // the name in the first row.
  EXPECT_EQ(w.Grid().size(), rows);
  EXPECT_EQ(w.Grid()[1][1], "");
}

TEST_F(EncyclopediaWindowTest, MainWindowItemShowsTheKeptWindowWithoutAResult) {
  MainWindow main(session);
  auto* item = main.findChild<QAction*>("ENCYCLOPEDIA");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "&Encyclopedia");
  // A single quarterback is enough for the name filter below to have exactly one match.
  AppendEncyclopediaEntry(dir.Path(), [] {
    PlayerRecords r;
    r.Player.FullName = "Smith,John";
    r.Player.OffensePosition = "QB";
    r.RealStats.BaseYear = 150;
    return r;
  }());
  for (int opening = 0; opening < 2; ++opening) {
    // Set only inside the callback. If no window opened, the checks in there would never run, and
    // this flag is what makes the test fail.
    bool shown = false;
    test::OnNextModal([&](QWidget& widget) {
      auto* w = qobject_cast<FBENCYCLOPEDIA*>(&widget);
      ASSERT_NE(w, nullptr);
      // Holds on both openings: the single match of the first must be gone on the second, although
      // its filter text is still there.
      EXPECT_TRUE(w->Result().empty());
      if (opening == 0) {
        w->findChild<QLineEdit*>("NAMEText")->setText("smi");
        w->Refresh();
        EXPECT_EQ(w->Result().size(), 1u);
      } else {
        // The filter stays while the window is hidden.
        EXPECT_EQ(w->findChild<QLineEdit*>("NAMEText")->text(), "smi");
      }
      shown = true;
      w->findChild<QPushButton*>("OKCommand")->click();
    });
    // The callback is registered before this call, because triggering the item opens a modal
    // window and returns only after OKCommand has closed it.
    item->trigger();
    EXPECT_TRUE(shown);
  }
  // Two openings leave one window under the main window, so the first was reused and not built
  // again.
  EXPECT_EQ(main.findChildren<FBENCYCLOPEDIA*>().size(), 1);
}

}  // namespace
}  // namespace huddle
