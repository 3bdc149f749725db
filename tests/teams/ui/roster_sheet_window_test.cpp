/*
 * Exercises the stat-editing sheet that opens over a roster window and checks that its grid, its
 * floating edit box and the session's records agree. The fixture loads a team into slot 1, opens
 * the roster window on that slot and builds the sheet on top of it. A test then typically shows a
 * tab by keyword, types into a cell through the edit box, leaves by saving, cancelling or changing
 * tab, and reads the records directly to see what was stored. The last test instead reaches the
 * sheet from the main window, through nested modal windows.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <algorithm>

#include "app/main_window.h"
#include "common/fixed_text.h"
#include "common/record_io.h"
#include "common/session.h"
#include "loaded_team.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "teams/roster_sheet.h"
#include "teams/ui/player_edit_openers.h"
#include "teams/ui/roster_sheet.h"
#include "teams/ui/roster_window.h"
#include "teams/ui/team_menu_window.h"

namespace huddle {
namespace {

class RosterSheetWindowTest : public ::testing::Test {
 protected:
  // A fatal assertion here makes googletest skip the test body, so no test runs with the window
  // pointers still null. The roster window has to exist before the sheet, which takes its rows
  // from that window's grid.
  void SetUp() override {
    team = test::StartWithFirstTeam(session, dir.Path());
    ASSERT_NE(team, 0);
    roster = std::make_unique<RosterWindow>(session, 1);
    roster->show();
    sheet = new FBEDITGRID(session, *roster, roster.get());
  }

  // The roster index of grid row r.
  int PlayerOfRow(int r) { return roster->grid()->model()->index(r, 0).data().toInt(); }
  // Returns a reference into slot 1, the slot the roster window was opened on, so a test can
  // change the record underneath the sheet as well as read it. Player indexes start at 1.
  PlayerRecord& Record(int p) { return session.slots.SlotPlayers[1][static_cast<size_t>(p)]; }
  StatLine& Real(int p) { return session.slots.SlotStats[kRealStats][1][static_cast<size_t>(p)]; }
  // Looks a column up by its exact header text on the current tab, so the tab must be shown first.
  // A title that occurs twice gives the leftmost column, and an unknown one gives -1. Tests that
  // assert a result above 0 rule out both a miss and column 0, which holds the player's name.
  int Column(const char* title) {
    const QAbstractItemModel* model = sheet->grid()->model();
    for (int c = 0; c < model->columnCount(); ++c)
      if (model->headerData(c, Qt::Horizontal).toString() == title) return c;
    return -1;
  }
  // The text comes back as the grid holds it, which may include padding; comparisons with the edit
  // box trim it first.
  QString Cell(int r, int c) { return sheet->grid()->model()->index(r, c).data().toString(); }
  // Chooses a cell and types into the edit box.
  void Type(int r, int c, const QString& text) {
    // The cell must be chosen first, because the edit box writes into the current cell. setText
    // replaces the whole text at once and is not checked by a validator, which is why the refusal
    // test sends single keys instead.
    sheet->ChooseCell(sheet->grid()->model()->index(r, c));
    sheet->editBox()->setText(text);
  }
  // Sends the key straight to the edit box, so the test needs neither focus nor an active window.
  // sendEvent returns after the event is handled, which is what allows the event to live on the
  // stack.
  void Enter() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(sheet->editBox(), &press);
  }
  // The tab is set before showing, so the sheet opens on it. Saving and cancelling hide the sheet,
  // so calling this again also reopens it.
  void Show(const char* keyword) {
    sheet->SetTab(keyword);
    sheet->show();
  }

  // Members are destroyed in reverse order: the roster window goes before the session it was built
  // on, and the temporary folder goes last.
  test::TempDir dir;
  Session session;
  int team = 0;
  std::unique_ptr<RosterWindow> roster;
  FBEDITGRID* sheet = nullptr;
};

TEST_F(RosterSheetWindowTest, EveryTabShowsTheRosterGridsPlayers) {
  Show("GENERAL");
  const int rows = roster->grid()->model()->rowCount();
  // Without this an empty grid would let the row loop below pass with nothing compared.
  ASSERT_GT(rows, 2);
  for (int tab = 0; tab < kSheetTabs; ++tab) {
    sheet->tabs()->setCurrentIndex(tab);
    const std::string keyword = kSheetKeywords[static_cast<size_t>(tab)];
    EXPECT_EQ(sheet->tab(), keyword);
    EXPECT_EQ(sheet->findChild<QLabel*>("EDITLABEL")->text().toStdString(), " Edit-" + keyword + " ");
    EXPECT_EQ(sheet->findChild<QLabel*>("ROSTERLABEL")->text(), " Skill  ");
    EXPECT_EQ(sheet->grid()->model()->rowCount(), rows);
    // Column 0 must name the same player as the same row of the roster window's grid, whatever the
    // tab. Names are stored as Windows-1252 bytes, so they are converted before being compared
    // with the grid's UTF-8 text.
    for (int r = 0; r < rows; ++r)
      EXPECT_EQ(Cell(r, 0).toStdString(), Cp1252ToUtf8(Record(PlayerOfRow(r)).ShortName)) << keyword << r;
    EXPECT_FALSE(test::SaveScreenshot(*sheet, "roster_sheet_" + keyword).empty());
  }
}

TEST_F(RosterSheetWindowTest, SavingUneditedTabsLeavesTheRecordsAsTheyAre) {
  // Packs three records per player in a fixed order: player, ratings, real stats. Entry i
  // therefore belongs to player i / 3 + 1 and record i % 3; entry 7 is the ratings of player 3.
  // Comparing packed bytes also catches a text whose padding changed while it still looks the
  // same.
  auto bytes = [this] {
    std::vector<std::vector<uint8_t>> all;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      all.push_back(PackRecord(Record(p)));
      all.push_back(PackRecord(session.slots.SlotRatings[1][static_cast<size_t>(p)]));
      all.push_back(PackRecord(Real(p)));
    }
    return all;
  };
  // Every save copies the ratings into the base ratings (which the league's converter left
  // different); after that, saving unedited tabs changes no byte, zero-byte texts included.
  const std::string contract = session.slots.SlotRatings[1][static_cast<size_t>(PlayerOfRow(0))].Contract;
  Show("RATINGS");
  sheet->findChild<QPushButton*>("SAVECommand")->click();
  const auto before = bytes();
  // The reference bytes are not refreshed between tabs, so a change made by one save is reported
  // again for the tabs after it.
  for (const char* keyword : {"RETURNS", "GENERAL", "RATINGS"}) {
    Show(keyword);
    sheet->findChild<QPushButton*>("SAVECommand")->click();
    const auto after = bytes();
    for (size_t i = 0; i < before.size(); ++i) {
      // This form of mismatch has no end for the second range, so it relies on both snapshots
      // packing the same records to the same lengths.
      const auto diff = std::mismatch(before[i].begin(), before[i].end(), after[i].begin());
      EXPECT_TRUE(diff.first == before[i].end()) << keyword << ": player " << i / 3 + 1 << ", record "
                                                 << i % 3 << ", byte " << diff.first - before[i].begin();
    }
    // The contract text was read before the first save, so this also covers that save, which the
    // byte comparison leaves out.
    EXPECT_EQ(session.slots.SlotRatings[1][static_cast<size_t>(PlayerOfRow(0))].Contract, contract);
  }
}

TEST_F(RosterSheetWindowTest, EditBoxTypesIntoTheCellAndEnterMovesRight) {
  Show("PASSING");
  QLineEdit* box = sheet->editBox();
  EXPECT_FALSE(box->isVisible());
  // The surrounding blanks must not reach the cell. The box takes four characters here, so setText
  // can keep at most " 123", and trimming that still gives "123".
  Type(0, 1, " 123 ");
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(Cell(0, 1), "123");
  EXPECT_EQ(box->maxLength(), 4);
  Enter();
  EXPECT_EQ(sheet->grid()->currentIndex().column(), 2);
  EXPECT_EQ(box->text(), Cell(0, 2).trimmed());
  // visualRect is in the coordinates of the grid's viewport, so the box has to be positioned in
  // those same coordinates to match.
  EXPECT_EQ(box->geometry(), sheet->grid()->visualRect(sheet->grid()->model()->index(0, 2)));

  // Past the last column Enter goes to column 1 of the next row, skipping the name in column 0. On
  // the last row there is nowhere further down, so it returns to column 1 of the same row.
  const int last = sheet->grid()->model()->columnCount() - 1;
  const int lastRow = sheet->grid()->model()->rowCount() - 1;
  sheet->ChooseCell(sheet->grid()->model()->index(0, last));
  Enter();
  EXPECT_EQ(sheet->grid()->currentIndex(), sheet->grid()->model()->index(1, 1));
  sheet->ChooseCell(sheet->grid()->model()->index(lastRow, last));
  Enter();
  EXPECT_EQ(sheet->grid()->currentIndex(), sheet->grid()->model()->index(lastRow, 1));

  // Changing tab hides the box until a cell is chosen again, and the length limit follows the
  // column: 4 for the first passing column, 20 for the first general one.
  sheet->tabs()->setCurrentIndex(0);
  EXPECT_FALSE(box->isVisible());
  sheet->ChooseCell(sheet->grid()->model()->index(0, 1));
  EXPECT_EQ(box->maxLength(), 20);
}

// Typed as a user types: a key that would make the cell something its field cannot hold is
// refused in the box, so the saved player is what the grid showed.
TEST_F(RosterSheetWindowTest, TheEditBoxRefusesWhatTheFieldCannotHold) {
  struct Case {
    const char* tab;
    const char* column;
    const char* typed;
    const char* shown;  // in the box and the cell after typing; nullptr: the cell as it was
  };
  // The cases run in order on the same player and each is saved, so a later case on a column
  // overrides an earlier one: Salary is 9999 and then 5. Refusal is per key. In "-5" the minus is
  // dropped and the 5 accepted, while Yds accepts a minus that counts towards its four characters,
  // so "-1234" stops at "-123".
  const Case cases[] = {
      {"GENERAL", "Age", "abc", nullptr},
      {"GENERAL", "Age", "123", "12"},
      {"GENERAL", "Salary", "99999999999", "9999"},
      {"GENERAL", "Salary", "-5", "5"},
      {"GENERAL", "Uniform", "7x", "7"},
      {"GENERAL", "Short Name", "Abcdefghijklmno", "Abcdefghij"},
      {"OFFENSE", "Yds", "-1234", "-123"},
      {"RATINGS", "Durab", "9", nullptr},
      {"RATINGS", "Durab", "4", "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tab) + " " + c.column + " " + c.typed);
    Show(c.tab);
    const int column = Column(c.column);
    ASSERT_GT(column, 0);
    const QString before = Cell(0, column);
    QTableView* grid = sheet->grid();
    // The click goes to the viewport, which is the widget that receives the grid's mouse events
    // and whose coordinates visualRect uses.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, column)).center());
    ASSERT_TRUE(sheet->editBox()->isVisible());
    QTest::keyClicks(sheet->editBox(), c.typed);
    const QString expected = c.shown != nullptr ? QString(c.shown) : before.trimmed();
    EXPECT_EQ(sheet->editBox()->text(), expected);
    EXPECT_EQ(Cell(0, column).trimmed(), expected);
    if (std::string(c.column) == "Salary" && std::string(c.typed) == "99999999999") {
      EXPECT_FALSE(test::SaveScreenshot(*sheet, "roster_sheet_refused_salary").empty());
    }
    // Saving also hides the sheet, so the next case starts from a reopened sheet with no pending
    // edit.
    QTest::mouseClick(sheet->findChild<QPushButton*>("SAVECommand"), Qt::LeftButton);
  }
  // Reads back the last value saved for each column, which shows that the text accepted in the box
  // is what reached the record.
  const PlayerRecord& first = Record(PlayerOfRow(0));
  EXPECT_EQ(first.Age, 12);
  EXPECT_EQ(first.Salary, 5);
  EXPECT_EQ(first.UniformNumber, 7);
  EXPECT_EQ(first.Durability, 4);
  EXPECT_EQ(Real(PlayerOfRow(0)).RushYards, -123);
}

// Entering a cell with the arrow keys chooses it as a click does: the edit box moves over it and
// takes its value, and typing goes into that cell.
TEST_F(RosterSheetWindowTest, TheArrowKeysChooseTheCellTheyEnter) {
  Show("GENERAL");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
  QTableView* grid = sheet->grid();
  const int column = Column("Short Name");
  ASSERT_GT(column, 0);
  // If both rows held the same name, finding row 1's text in the box would prove nothing.
  ASSERT_NE(Cell(0, column).trimmed(), Cell(1, column).trimmed());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualRect(grid->model()->index(0, column)).center());
  ASSERT_TRUE(sheet->editBox()->isVisible());
  // The edit box holds the focus: the arrow reaches the grid through it.
  QTest::keyClick(sheet->editBox(), Qt::Key_Down);
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, column));
  EXPECT_EQ(sheet->editBox()->text(), Cell(1, column).trimmed());
  EXPECT_EQ(sheet->editBox()->geometry(), grid->visualRect(grid->model()->index(1, column)));
  // Taken after the move and before typing, so a keystroke written to the row just left would show
  // up as a difference.
  const QString first = Cell(0, column);
  sheet->editBox()->selectAll();
  QTest::keyClicks(sheet->editBox(), "Zed");
  EXPECT_EQ(Cell(1, column).trimmed(), "Zed");
  EXPECT_EQ(Cell(0, column), first);
  EXPECT_FALSE(test::SaveScreenshot(*sheet, "roster_sheet_keyboard_choice").empty());
}

// Leaving a tab writes its edits to the records, so Cancel can discard just the tab on show. The
// 99 tackles typed on the third tab are dropped, while the age and the rushes from the first two
// stay.
TEST_F(RosterSheetWindowTest, CancelAfterThreeTabsKeepsTheFirstTwo) {
  Show("GENERAL");
  const int p = PlayerOfRow(0);
  Type(0, Column("Age"), "33");
  sheet->tabs()->setCurrentIndex(2);  // Offense: General is taken
  Type(0, Column("Rush"), "77");
  sheet->tabs()->setCurrentIndex(4);  // Defense: Offense is taken
  Type(0, Column("Tackles"), "99");
  sheet->findChild<QPushButton*>("CANCELCommand")->click();
  EXPECT_FALSE(sheet->isVisible());
  EXPECT_EQ(Record(p).Age, 33);
  EXPECT_EQ(Real(p).RushAttempts, 77);
  EXPECT_NE(Real(p).Tackles, 99);

  // Opened again, it starts from the chosen tab and the records.
  Show("DEFENSE");
  EXPECT_EQ(sheet->tabs()->currentIndex(), 4);
  // A zero is drawn as an empty cell, so the expected text is empty when the record holds 0.
  EXPECT_EQ(Cell(0, Column("Tackles")).toStdString(), Real(p).Tackles ? std::to_string(Real(p).Tackles) : "");
  Type(0, Column("Tackles"), "99");
  sheet->findChild<QPushButton*>("SAVECommand")->click();
  EXPECT_FALSE(sheet->isVisible());
  EXPECT_EQ(Real(p).Tackles, 99);
}

TEST_F(RosterSheetWindowTest, ActivationRedrawsFromTheRecords) {
  Show("OFFENSE");
  const int p = PlayerOfRow(1);
  // The record changes behind the sheet's back and a different number is typed without saving.
  // Activation must show the record's 12, losing the 500 and closing the edit box.
  Real(p).RushAttempts = 12;
  Type(1, Column("Rush"), "500");
  sheet->Activate();
  EXPECT_EQ(Cell(1, Column("Rush")), "12");
  EXPECT_FALSE(sheet->editBox()->isVisible());
}

TEST_F(RosterSheetWindowTest, TheMainWindowOpensTheSheetFromTheRosterWindow) {
  MainWindow main(session);
  main.show();
  // These starting values fail the final checks, so the test cannot pass if the innermost handler
  // never runs.
  std::string label;
  int rows = -1;
  // Each handler is registered before the click or trigger that opens its window, since that call
  // does not return until the modal window closes. The windows then close from the inside out:
  // sheet, roster, team menu.
  test::OnNextModal([&](QWidget& menuWidget) {
    auto& menu = static_cast<TeamMenuWindow&>(menuWidget);
    menu.setCurrentTeam(team);
    test::OnNextModal([&](QWidget& rosterWidget) {
      auto& rosterWindow = static_cast<RosterWindow&>(rosterWidget);
      test::OnNextModal([&](QWidget& sheetWidget) {
        label = sheetWidget.findChild<QLabel*>("EDITLABEL")->text().toStdString();
        rows = sheetWidget.findChild<QTableView*>("EDITGrid")->model()->rowCount();
        sheetWidget.findChild<QPushButton*>("CANCELCommand")->click();
      });
      rosterWindow.findChild<QAction*>("EDITKICKING")->trigger();
      rosterWindow.findChild<QPushButton*>("PLAYGAME")->click();
    });
    menu.findChild<QPushButton*>("TEAMROSTER")->click();
    menu.findChild<QPushButton*>("EXITTEAMMENU")->click();
  });
  main.findChild<QAction*>("TEAMSANDROSTERS")->trigger();
  EXPECT_EQ(label, " Edit-KICKING ");
  EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace huddle
