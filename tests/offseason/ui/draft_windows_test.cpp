// The draft order and general managers windows on the demo league, driven as the user would.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/demo_league.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/session.h"
#include "league/league_list.h"
#include "league/small_files.h"
#include "offseason/draft_order.h"
#include "offseason/ui/fb_draft_general_managers.h"
#include "offseason/ui/fb_draft_order.h"
#include "support/enter_answers.h"
#include "support/folder_contents.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Checks the draft order and general managers windows against the draft log, keeping apart what is
// changed in memory and what has reached the file. Each test gets its own temporary demo league, a
// session and scripted answers from the fixture. A test usually writes a log, opens a window,
// clicks, and then compares s->league.CurrentDraft with FileRecord(), which reads the disk afresh.
// OrderWindow wraps the order window and turns picks and rounds counted from 1 into grid cells
// counted from 0. The last tests go through the main window's menu items and real message boxes
// answered with Enter.
class DraftWindows : public ::testing::Test {
 protected:
  DraftWindows() {
    s->setup.ProgramFolder = dir.Path();
    s->setup.LeagueFolder = dir / kDemoLeagueFolderName;
    // EXPECT rather than ASSERT, since ASSERT returns from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(InstallDemoLeague(s->setup.LeagueFolder));
    LoadCityNames(s->setup.LeagueFolder, s->league);
    LoadDraftLog(s->setup, s->league);
    s->messages = &messages;
  }

  // The league keeps its first n teams in city order; the others lose their city.
  void KeepTeams(size_t n) {
    // A team with no city is left out of the sorted list, and so out of the draft: with n = 28 the
    // grid has 28 picks a round. This touches memory alone and must come before the window is
    // opened.
    const std::vector<int> teams = SortedDraftTeams(s->league.CityNames);
    for (size_t i = n; i < teams.size(); ++i) s->league.CityNames[static_cast<size_t>(teams[i])] = "";
  }

  DraftLogRecord FileRecord() const { return ReadDraftLogRecord(s->setup); }

  // Writes a log of `rounds` rounds in `style` through the order window's own file.
  void WriteLog(uint8_t style, uint8_t rounds) {
    // Works on a copy, so CurrentDraft keeps its old style and round count while the file gets the
    // new ones. The windows show the new values, which means they read the file when they open.
    // Picks already set in memory travel along in the copy.
    DraftLogRecord d = s->league.CurrentDraft;
    d.DraftStyle = style;
    d.DraftRoundCount = rounds;
    WriteDraftLogRecord(s->setup, d);
  }

  template <class W>
  static W* Child(QObject& parent, const char* name) {
    // Reports a missing child by name and still returns the null pointer, because ASSERT cannot be
    // used in a function that returns a value.
    auto* child = parent.findChild<W*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  test::TempDir dir;
  std::unique_ptr<Session> s = std::make_unique<Session>(3);
  QuietMessages messages;
};

// ---- Draft order ---------------------------------------------------------------------------

struct OrderWindow {
  FBDRAFTORDER window;
  QTableWidget* grid;
  QComboBox* teams;
  QComboBox* rounds;

  explicit OrderWindow(Session& s) : window(s) {
    window.show();
    grid = window.findChild<QTableWidget*>("Grid");
    teams = window.findChild<QComboBox*>("TeamList");
    rounds = window.findChild<QComboBox*>("RoundsList");
  }
  // Emits the grid's signal directly, for example row 4 and column 0 for pick 5 of round 1.
  void Click(int pick, int round) { Q_EMIT grid->cellClicked(pick - 1, round - 1); }
  void Menu(const char* name) { window.findChild<QAction*>(name)->trigger(); }
  QString Cell(int pick, int round) const {
    // The grid may have no item in a cell, and that reads as empty text.
    auto* item = grid->item(pick - 1, round - 1);
    return item ? item->text() : QString();
  }
};

TEST_F(DraftWindows, OrderWindowShowsTheSortedTeamsAndTheGrid) {
  WriteLog(kLoopDraft, 3);
  OrderWindow w(*s);
  EXPECT_EQ(w.window.windowTitle(), "Draft Order");
  EXPECT_EQ(w.teams->count(), 32);
  // No team is preselected: index -1 goes with team 0, which the window treats as no choice.
  EXPECT_EQ(w.teams->currentIndex(), -1);
  EXPECT_EQ(w.window.ChosenTeam(), 0);
  for (int i = 1; i < w.teams->count(); ++i) {
    EXPECT_LE(w.teams->itemText(i - 1).toStdString(), w.teams->itemText(i).toStdString());
  }
  EXPECT_EQ(w.rounds->count(), 50);
  EXPECT_EQ(w.rounds->currentText(), "3");
  EXPECT_TRUE(w.window.findChild<QRadioButton*>("DraftStyle1")->isChecked());
  EXPECT_EQ(w.grid->rowCount(), 32);
  EXPECT_EQ(w.grid->columnCount(), 3);
  EXPECT_EQ(w.grid->horizontalHeaderItem(2)->text(), "Round 3");
  EXPECT_EQ(w.grid->verticalHeaderItem(31)->text(), "Pick 32");
  // A pixel is 15 twips at 96 dots per inch, and 2500 / 15 = 166.67 rounds to 167.
  EXPECT_EQ(w.grid->columnWidth(0), 167);  // 2500 twips

  messages.answers = {true};
  w.Menu("SetRandomDraftOrder");
  EXPECT_FALSE(w.Cell(1, 1).isEmpty());
  // In a loop draft every second round runs backwards, so the team that picks first in round 1
  // picks last, 32nd, in round 2.
  EXPECT_EQ(w.Cell(1, 1), w.Cell(32, 2));
  EXPECT_FALSE(test::SaveScreenshot(w.window, "draft_order").empty());
}

TEST_F(DraftWindows, RandomLoopOrderOfTwentyEightTeamsFillsAllFiftyRounds) {
  KeepTeams(28);
  WriteLog(kLoopDraft, 50);
  OrderWindow w(*s);
  messages.answers = {true};
  w.Menu("SetRandomDraftOrder");
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Create random draft order?"});
  // The file is read only after Ok has closed the window, so the loops below judge the saved
  // order.
  w.window.findChild<QPushButton*>("OkCommand")->click();
  EXPECT_FALSE(w.window.isVisible());

  DraftLogRecord d = FileRecord();
  std::set<int> first;
  for (int pick = 1; pick <= 28; ++pick) {
    first.insert(d.PickOwner(pick, 1));
    for (int round = 2; round <= 50; ++round) {
      // Odd rounds repeat round 1 and even rounds mirror it. With 28 teams the mirror of pick p is
      // 29 - p, so pick 1 of round 2 belongs to the owner of pick 28 of round 1.
      EXPECT_EQ(d.PickOwner(pick, round), d.PickOwner(round % 2 == 0 ? 29 - pick : pick, 1))
          << round << "/" << pick;
    }
  }
  // 28 picks that together cover all 28 teams mean that no team was drawn twice.
  EXPECT_EQ(first, std::set<int>(w.window.DraftTeamList().begin(), w.window.DraftTeamList().end()));
  EXPECT_EQ(w.grid->rowCount(), 28);
}

TEST_F(DraftWindows, EnteringATeamInRoundOneFillsEveryRoundOnYes) {
  KeepTeams(28);
  DraftLogRecord& d = s->league.CurrentDraft;
  // Pick 24 of round 4 is where the mirrored fill of pick 5 would land, since 29 - 5 = 24. Marking
  // it made puts an obstacle in the way of the fill.
  d.PickMade(24, 4) = 1;  // a made pick keeps its owner
  d.PickOwner(24, 4) = 1;
  WriteDraftLogRecord(s->setup, d);
  // Writes the record again with 7 rounds in loop style. The made pick survives because WriteLog
  // starts from the record in memory.
  WriteLog(kLoopDraft, 7);
  s->league.DraftRounds[4].PickNames[24] = FixedText("Someone: Smith QB", kPickTextLength);

  OrderWindow w(*s);
  w.teams->setCurrentIndex(4);
  const int x = w.window.ChosenTeam();
  ASSERT_NE(x, 0);
  messages.answers = {true};
  w.Click(5, 1);
  EXPECT_EQ(messages.shown.back().text, "Fill this selection for every round?");
  EXPECT_EQ(messages.shown.back().title, "Fill this selection for every round?");
  const DraftLogRecord& m = s->league.CurrentDraft;
  // Pick 5 is filled in the odd rounds and its mirror, pick 24, in the even ones. Round 4 is left
  // out of both loops and checked alone, as its pick was already made.
  for (int round : {1, 3, 5, 7}) EXPECT_EQ(PickOwnerOf(m, 5, round), x) << round;
  for (int round : {2, 6}) EXPECT_EQ(PickOwnerOf(m, 24, round), x) << round;
  EXPECT_EQ(PickOwnerOf(m, 24, 4), 1);
  // A made pick shows its text instead of a city, padding included: 17 characters and 8 spaces.
  EXPECT_EQ(w.Cell(24, 4), "Someone: Smith QB        ");

  // A pick of a later round is set alone, without a question.
  const size_t asked = messages.shown.size();
  w.Click(9, 2);
  // The message count must not move, because the question about every round belongs to round 1
  // alone.
  EXPECT_EQ(messages.shown.size(), asked);
  EXPECT_EQ(PickOwnerOf(m, 9, 2), x);
  EXPECT_EQ(PickOwnerOf(m, 9, 3), 0);
  EXPECT_EQ(w.Cell(9, 2), w.teams->currentText());

  // No answers the question: only the clicked pick.
  messages.answers = {false};
  // The clicked pick is set even when the answer is No; the answer decides only about the other
  // rounds.
  w.Click(6, 1);
  EXPECT_EQ(PickOwnerOf(m, 6, 1), x);
  EXPECT_EQ(PickOwnerOf(m, 6, 3), 0);
}

TEST_F(DraftWindows, NoTeamChosenIsRefused) {
  WriteLog(kLoopDraft, 2);
  OrderWindow w(*s);
  w.Click(3, 1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "You must select a team to enter.");
  EXPECT_EQ(messages.shown[0].title, "You must select a team to enter.");
  // The refusal must leave the pick unowned, which the log records as 0.
  EXPECT_EQ(PickOwnerOf(s->league.CurrentDraft, 3, 1), 0);
}

TEST_F(DraftWindows, CancellingAMadePickOpensItAgain) {
  DraftLogRecord& d = s->league.CurrentDraft;
  d.PickOwner(2, 1) = 5;
  d.PickMade(2, 1) = 1;
  d.DraftRoundCount = 1;
  s->league.DraftRounds[1].PickNames[2] = FixedText("Boston: Smith QB", kPickTextLength);
  // SaveDraftLog is used here because the pick's text has to be on disk along with the record.
  SaveDraftLog(s->setup, s->league);

  OrderWindow w(*s);
  // The question carries the pick's text as its title, without padding. After No the mark stays,
  // so the same cell can be clicked again below.
  messages.answers = {false};
  w.Click(2, 1);
  EXPECT_EQ(messages.shown.back().text, "Cancel This Selection?");
  EXPECT_EQ(messages.shown.back().title, "Boston: Smith QB");
  EXPECT_TRUE(IsPickMade(s->league.CurrentDraft, 2, 1));

  messages.answers = {true};
  w.Click(2, 1);
  EXPECT_EQ(messages.shown.back().text, "Boston: Smith QB now needs to be released from his roster.");
  EXPECT_EQ(messages.shown.back().title, messages.shown.back().text);
  EXPECT_FALSE(IsPickMade(s->league.CurrentDraft, 2, 1));
  // Written at once, owner kept.
  LoadDraftLog(s->setup, s->league);
  // Reloading replaces memory with the file, so these checks prove that the cancellation was saved
  // without Ok. The mark and the text are gone, but team 5 still owns the pick.
  EXPECT_FALSE(IsPickMade(s->league.CurrentDraft, 2, 1));
  EXPECT_EQ(PickOwnerOf(s->league.CurrentDraft, 2, 1), 5);
  EXPECT_EQ(RTrim(s->league.DraftRounds[1].PickNames[2]), "");
}

TEST_F(DraftWindows, RandomOrderIsRefusedOnceTheDraftHasBegunAndClearKeepsMadeMarks) {
  DraftLogRecord& d = s->league.CurrentDraft;
  d.DraftRoundCount = 2;
  d.DraftStyle = kLoopDraft;
  d.PickOwner(7, 2) = 9;
  // A single made pick counts as a draft that has begun, even in round 2 and with most of the
  // order still empty.
  d.PickMade(7, 2) = 1;
  d.PickOwner(1, 1) = 9;
  SaveDraftLog(s->setup, s->league);
  OrderWindow w(*s);

  w.Menu("SetRandomDraftOrder");
  // The refusal is the sole message: the user is not asked to confirm a draw that cannot take
  // place.
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"The draft has already begun!"});
  EXPECT_EQ(PickOwnerOf(s->league.CurrentDraft, 1, 1), 9);

  messages.answers = {true};
  w.Menu("ClearDraftOrder");
  EXPECT_EQ(messages.shown.back().text, "Clear all draft positions?");
  LoadDraftLog(s->setup, s->league);
  EXPECT_EQ(PickOwnerOf(s->league.CurrentDraft, 1, 1), 0);
  // Clearing takes the owner even from a made pick, while its made mark stays.
  EXPECT_EQ(PickOwnerOf(s->league.CurrentDraft, 7, 2), 0);
  EXPECT_TRUE(IsPickMade(s->league.CurrentDraft, 7, 2));

  // Still begun: the made mark is among the teams' picks.
  w.Menu("SetRandomDraftOrder");
  EXPECT_EQ(messages.shown.back().text, "The draft has already begun!");
}

TEST_F(DraftWindows, FewerRoundsKeepTheLaterRoundsInTheFile) {
  WriteLog(kStandardDraft, 50);
  OrderWindow w(*s);
  messages.answers = {true};
  w.Menu("SetRandomDraftOrder");
  w.window.findChild<QPushButton*>("OkCommand")->click();
  // Round 50 must have an owner before the count is cut, or the comparison below would prove
  // nothing.
  const int owner = FileRecord().PickOwner(3, 50);
  ASSERT_NE(owner, 0);

  OrderWindow again(*s);
  // Entry 2 stands for 3 rounds, as the list starts at 1. The cut changes the stored count and the
  // columns shown, while the owners of rounds 4 to 50 stay in the file and would be there again if
  // the count were raised.
  again.rounds->setCurrentIndex(2);  // "3": written at once
  DraftLogRecord d = FileRecord();
  EXPECT_EQ(d.DraftRoundCount, 3);
  EXPECT_EQ(PickOwnerOf(d, 3, 50), owner);
  EXPECT_EQ(again.grid->columnCount(), 3);
}

TEST_F(DraftWindows, StyleLivesInMemoryUntilOkOrEscape) {
  WriteLog(kLoopDraft, 4);
  {
    OrderWindow w(*s);
    w.window.findChild<QRadioButton*>("DraftStyle2")->click();
    EXPECT_EQ(s->league.CurrentDraft.DraftStyle, kStandardDraft);
    // The file still has the old style at this point, so a style written too early would be caught
    // here.
    EXPECT_EQ(FileRecord().DraftStyle, kLoopDraft);
    // The key goes straight to the window, so the test does not depend on which window has the
    // focus. Escape closes this window and saves the style, as Ok does.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w.window, &escape);
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_EQ(FileRecord().DraftStyle, kStandardDraft);
  }
  // A log with no style shows neither option.
  WriteLog(0, 4);
  OrderWindow w(*s);
  EXPECT_FALSE(w.window.findChild<QRadioButton*>("DraftStyle1")->isChecked());
  EXPECT_FALSE(w.window.findChild<QRadioButton*>("DraftStyle2")->isChecked());
}

// ---- General managers ----------------------------------------------------------------------

TEST_F(DraftWindows, GeneralManagersWithoutADraftLogAreHuman) {
  // The precondition is a log that is missing or empty. The existence test comes first because
  // file_size throws on a missing file.
  ASSERT_FALSE(fs::exists(ResolveFile(s->setup.LeagueFolder, kDraftLogFile)) &&
               fs::file_size(ResolveFile(s->setup.LeagueFolder, kDraftLogFile)) > 0);
  FBDRAFTGENERALMANAGERS window(*s);
  window.show();
  EXPECT_EQ(window.windowTitle(), "General Managers");
  auto* list = Child<QListWidget>(window, "TeamList");
  auto* human = Child<QRadioButton>(window, "GMOption1");
  auto* label = Child<QLabel>(window, "TeamLabel");
  ASSERT_EQ(list->count(), 32);
  EXPECT_EQ(list->currentRow(), 0);
  // Selecting a row must bring the option, the label and the frame title along together. Row 0 is
  // already current, so its turn checks what the window filled in by itself on opening.
  for (int row = 0; row < list->count(); ++row) {
    list->setCurrentRow(row);
    EXPECT_TRUE(human->isChecked()) << row;
    EXPECT_EQ(label->text(), list->item(row)->text());
    EXPECT_EQ(Child<QGroupBox>(window, "GeneralManagersFrame")->title(),
              list->item(row)->text() + " General Manager");
  }
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::red));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
  list->setCurrentRow(0);
  EXPECT_FALSE(test::SaveScreenshot(window, "draft_general_managers").empty());
}

TEST_F(DraftWindows, AllComputerThenOkWritesKindOne) {
  FBDRAFTGENERALMANAGERS window(*s);
  window.show();
  Child<QAction>(window, "AllComputerGeneralManagers")->trigger();
  EXPECT_TRUE(Child<QRadioButton>(window, "GMOption2")->isChecked());
  Child<QPushButton>(window, "OkCommand")->click();
  EXPECT_FALSE(window.isVisible());
  DraftLogRecord d = FileRecord();
  // Ok must write the kind for every team, including those that were never selected in the list.
  for (int team : SortedDraftTeams(s->league.CityNames))
    EXPECT_EQ(d.GeneralManagerKind(team), kComputerManager);
}

TEST_F(DraftWindows, OneTeamSwitchedAndASecondShowingListsEachTeamOnce) {
  FBDRAFTGENERALMANAGERS window(*s);
  window.show();
  auto* list = Child<QListWidget>(window, "TeamList");
  list->setCurrentRow(3);
  const int team = window.ChosenTeam();
  Child<QRadioButton>(window, "GMOption2")->click();
  EXPECT_EQ(s->league.CurrentDraft.GeneralManagerKind(team), kComputerManager);
  // Memory already has the new kind while the file keeps the old one, which is what separates a
  // click from Ok.
  EXPECT_EQ(FileRecord().GeneralManagerKind(team), kHumanManager);  // not before Ok
  Child<QPushButton>(window, "OkCommand")->click();
  EXPECT_EQ(FileRecord().GeneralManagerKind(team), kComputerManager);

  // The same window object is shown a second time. If showing added the teams to a list not
  // emptied first, there would be 64 rows; the set of names also rules out repeats.
  window.show();
  EXPECT_EQ(list->count(), 32);
  std::set<QString> names;
  for (int row = 0; row < list->count(); ++row) names.insert(list->item(row)->text());
  EXPECT_EQ(names.size(), 32u);
  list->setCurrentRow(3);
  EXPECT_TRUE(Child<QRadioButton>(window, "GMOption2")->isChecked());
  Child<QAction>(window, "AllHumanGeneralManagers")->trigger();
  EXPECT_TRUE(Child<QRadioButton>(window, "GMOption1")->isChecked());
}

// ---- The main window's items ---------------------------------------------------------------

TEST_F(DraftWindows, MainWindowItemsReadTheLogAndOpenTheWindows) {
  const struct {
    const char* action;
    const char* text;
    const char* window;
  } items[] = {{"ModifyDraftOrder", "Modify Draft Order", "FBDRAFTORDER"},
               {"ModifyGeneralManagersMenu", "Modify General Managers", "FBDRAFTGENERALMANAGERS"}};
  MainWindow main(*s);
  for (const auto& item : items) {
    // A pick text in the file that memory does not hold yet: the item reads the log first.
    s->league.DraftRounds[1].PickNames[1] = FixedText("Boston: Smith QB", kPickTextLength);
    // The text is saved and then blanked in memory, so it can come back only if the item reads the
    // log. This is repeated for each item, since the first one fills memory again.
    SaveDraftLog(s->setup, s->league);
    s->league.DraftRounds[1].PickNames[1] = "";
    QString opened;
    // Closes the window without any choice, so that trigger() can return. The object name tells
    // which window had opened.
    test::OnNextModal([&opened](QWidget& modal) {
      opened = modal.objectName();
      modal.close();
    });
    auto* action = Child<QAction>(main, item.action);
    EXPECT_EQ(action->text(), item.text);
    action->trigger();
    EXPECT_EQ(opened, item.window);
    EXPECT_EQ(RTrim(s->league.DraftRounds[1].PickNames[1]), "Boston: Smith QB");
  }
}

// Cancelling a made pick, clearing the order and drawing a new one each replace what the league
// set: Enter alone, as a hurried user presses it, replaces nothing.
TEST_F(DraftWindows, EnterAloneKeepsTheOrderAndTheMadePicks) {
  DraftLogRecord& d = s->league.CurrentDraft;
  d.DraftRoundCount = 1;
  d.DraftStyle = kLoopDraft;
  d.PickOwner(1, 1) = 9;
  d.PickOwner(2, 1) = 5;
  d.PickMade(2, 1) = 1;
  s->league.DraftRounds[1].PickNames[2] = FixedText("Boston: Smith QB", kPickTextLength);
  SaveDraftLog(s->setup, s->league);
  // A snapshot of the whole league folder, so that a write to any file in it is noticed, not only
  // one to the draft log.
  const auto before = test::FolderContents(s->setup.LeagueFolder);
  // Real message boxes take the place of the scripted ones, because the default button is what is
  // tested. They are declared before the window and so outlive it.
  QtMessages boxes;
  s->messages = &boxes;
  OrderWindow w(*s);
  // Must exist before the first click, as each box blocks until it is answered.
  test::EnterAnswers enter("draft_order_clear_question");
  auto* grid = w.grid;
  // Row 1, column 0 is pick 2 of round 1, the made pick. The click goes to the viewport, which is
  // the widget that receives a table's mouse events, at the centre of that cell.
  const QRect made = grid->visualRect(grid->model()->index(1, 0));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, made.center());
  w.Menu("ClearDraftOrder");
  ASSERT_EQ(enter.answers.size(), 2u);
  EXPECT_EQ(enter.answers[0].text, "Cancel This Selection?");
  EXPECT_EQ(enter.answers[1].text, "Clear all draft positions?");
  for (const auto& answer : enter.answers) EXPECT_TRUE(answer.defaultIsNo) << answer.text;
  EXPECT_TRUE(IsPickMade(s->league.CurrentDraft, 2, 1));
  EXPECT_EQ(PickOwnerOf(s->league.CurrentDraft, 1, 1), 9);
  EXPECT_EQ(test::FolderContents(s->setup.LeagueFolder), before);

  // A draw replaces the whole order of a draft not yet begun.
  d.PickMade(2, 1) = 0;
  s->league.DraftRounds[1].PickNames[2] = FixedText("", kPickTextLength);
  w.Menu("SetRandomDraftOrder");
  ASSERT_EQ(enter.answers.size(), 3u);
  EXPECT_EQ(enter.answers[2].text, "Create random draft order?");
  EXPECT_TRUE(enter.answers[2].defaultIsNo);
  EXPECT_EQ(PickOwnerOf(s->league.CurrentDraft, 1, 1), 9);
  EXPECT_EQ(PickOwnerOf(s->league.CurrentDraft, 2, 1), 5);
}

}  // namespace
}  // namespace huddle
