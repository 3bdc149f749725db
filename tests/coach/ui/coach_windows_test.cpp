/*
 * Drives the quick substitution, depth chart and game plan windows as a coach would, with clicks,
 * keys, buttons and scroll bars, and then checks both what they show and what they stored. The
 * windows work on the session that the demo-teams fixture provides, so tests read the same
 * lineups, depth records and plan that the windows change. Questions normally go to a recorder
 * that hands out queued answers; two tests put real message boxes in its place to learn what Enter
 * alone does. The last test opens the windows through the roster window's items.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "app/message_box.h"

#include "coach/depth_chart.h"
#include "coach/game_plan_view.h"
#include "coach/ui/coach_openers.h"
#include "coach/ui/depth_chart_window.h"
#include "coach/ui/game_plan_window.h"
#include "coach/ui/quick_sub_window.h"
#include "common/record_file.h"
#include "common/record_io.h"
#include "support/demo_teams_fixture.h"
#include "support/enter_answers.h"
#include "support/keyboard_choice.h"
#include "support/roster_items.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using test::DemoTeamsTest;

// Keeps row order, so an index into the result is also a row of the list.
std::vector<std::string> ListTexts(QListWidget* list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
  return texts;
}

// Setting the current row does not emit itemClicked, so the signal is raised by hand; handlers on
// either signal then run as for a real click. The row must exist, or the signal carries a null
// item.
void Click(QListWidget* list, int row) {
  list->setCurrentRow(row);
  Q_EMIT list->itemClicked(list->item(row));
}

// Sends the raw event to the viewport, because an empty list has no item with which to raise
// itemDoubleClicked. sendEvent returns after the handlers have run, so the caller can check the
// result at once.
void DoubleClickViewport(QWidget* viewport) {
  QMouseEvent press(QEvent::MouseButtonDblClick, QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &press);
}

// ---- Quick substitution ---------------------------------------------------------------------

class QuickSubWindowTest : public DemoTeamsTest {
 protected:
  // Side 1 has the ball in formation 1, so a slot asked for on side 1 is an offensive one. The
  // base set-up runs first, so nothing it prepares can overwrite these values.
  void SetUp() override {
    DemoTeamsTest::SetUp();
    session.game.OffenseSide = 1;
    session.game.DefenseSide = 2;
    session.game.OffenseFormation = 1;
  }
  Lineups& L() { return session.slots.lineups; }
};

TEST_F(QuickSubWindowTest, ListsCandidatesAndSubstitutesEverywhere) {
  const QuickSubSlot at = QuickSubSlotOf(session.game, 1, 3);  // a receiver slot of "Pro Basic 1"
  const int starter = L().OffenseLineup[1][1][3];
  ASSERT_NE(starter, 0);
  QUICKSUB w(session, at, starter);
  w.show();
  test::SaveScreenshot(w, "quick_sub");
  EXPECT_EQ(w.windowTitle().toStdString(), "Quick sub for " + session.slots.SlotLastNames[1][starter]);
  // The box is ticked from the start, which is why the double click below reaches other formations
  // without further input.
  EXPECT_TRUE(w.findChild<QCheckBox*>("GlobalCheck")->isChecked());
  const auto rows = ListTexts(w.List());
  ASSERT_EQ(rows.size(), w.SubCandidates().size());
  // The test needs a player besides the starter: it takes row 1 if the star is on row 0, and row 0
  // otherwise.
  ASSERT_GE(rows.size(), 2u);
  const auto starred =
      std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return r.ends_with(" *"); });
  ASSERT_NE(starred, rows.end());
  // List rows and candidates run in parallel, so the distance of the starred row from the first is
  // the starter's index among the candidates.
  EXPECT_EQ(w.SubCandidates()[static_cast<size_t>(starred - rows.begin())], starter);
  // The other receiver on the field is not offered.
  const int other = L().OffenseLineup[1][1][4];
  EXPECT_EQ(std::count(w.SubCandidates().begin(), w.SubCandidates().end(), other), 0);

  // A click shows the player; a double click puts him into slot 3 of every formation whose slot 3
  // wants a receiver and closes the window.
  const int row = starred == rows.begin() ? 1 : 0;
  const int sub = w.SubCandidates()[static_cast<size_t>(row)];
  Click(w.List(), row);
  EXPECT_EQ(w.SelectedPlayer(), sub);
  EXPECT_EQ(w.PanelLines().back().text.substr(0, 11), "  Passing: ");
  Q_EMIT w.List()->itemDoubleClicked(w.List()->item(row));
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(L().OffenseLineup[1][1][3], sub);
  for (int f = 1; f <= kOffenseFormations; ++f) {
    const bool receiverSlot = session.tables.OffenseSlotPositions[3][f] == "WR";
    const auto& field = L().OffenseLineup[1][f];
    // Looks through the whole formation rather than slot 3 alone, since a substitute who already
    // plays elsewhere in a formation is left where he is. Entry 0 is skipped because slots count
    // from 1.
    const bool present = std::find(field.begin() + 1, field.end(), sub) != field.end();
    if (receiverSlot) {
      EXPECT_TRUE(present) << f;
    }
  }
}

// Swapping the sides makes side 1 the defence, so the same slot call now yields a defensive slot.
TEST_F(QuickSubWindowTest, DefensiveRowsAndAnEmptyList) {
  session.game.OffenseSide = 2;
  session.game.DefenseSide = 1;
  session.game.DefenseFormation = 1;
  const int end = L().DefenseLineup[1][1][1];
  QUICKSUB w(session, QuickSubSlotOf(session.game, 1, 1), end);
  w.show();
  test::SaveScreenshot(w, "quick_sub_defense");
  ASSERT_GT(w.List()->count(), 0);
  // Nothing has been clicked yet: the panel is already filled when the window opens.
  EXPECT_TRUE(w.PanelLines().front().text.starts_with(" Overall Defense:"));

  // Nobody of the side's team: the list is empty, a double click changes nothing and closes.
  QuickSubSlot nobody = QuickSubSlotOf(session.game, 1, 1);
  // Team 0 matches nobody on the side, which empties the candidate list while side, formation and
  // slot stay valid.
  nobody.GameTeam = 0;
  const auto before = L().DefenseLineup;
  QUICKSUB empty(session, nobody, end);
  empty.show();
  ASSERT_EQ(empty.List()->count(), 0);
  DoubleClickViewport(empty.List()->viewport());
  EXPECT_FALSE(empty.isVisible());
  EXPECT_EQ(L().DefenseLineup, before);
}

// The arrow keys choose as a click does: the highlighted player is the one shown.
TEST_F(QuickSubWindowTest, TheArrowKeysChooseThePlayerShown) {
  // The key press must act as a choice without closing the window, which a double click would do.
  // ClickThenDown starts on row 0, so the second candidate is expected.
  const QuickSubSlot at = QuickSubSlotOf(session.game, 1, 3);
  QUICKSUB w(session, at, L().OffenseLineup[1][1][3]);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  test::ClickThenDown(w.List(), 0);
  EXPECT_EQ(w.SelectedPlayer(), w.SubCandidates()[1]);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(test::SaveScreenshot(w, "quick_sub_keyboard_choice").empty());
}

// ---- Depth charts ---------------------------------------------------------------------------

class DepthChartWindowTest : public DemoTeamsTest {
 protected:
  // Player numbers of the side's own team in ascending order. The same vector is handed to the
  // window, so its order is the order of the player list.
  std::vector<int> Roster() {
    std::vector<int> rows;
    for (int p = 1; p <= kRosterPlayers; ++p)
      if (Player(1, p).Team == teams[0]) rows.push_back(p);
    return rows;
  }
  // Turns a player number into his list row. A player missing from rows would give rows.size(),
  // one past the last row, so callers pass a player taken from the roster.
  int Row(const std::vector<int>& rows, int p) {
    return static_cast<int>(std::find(rows.begin(), rows.end(), p) - rows.begin());
  }
  // Returns a reference into the session, so a read after a click sees what the window has just
  // written.
  DepthChartRecord& Depth(int p) { return session.slots.SlotDepthCharts[1][p]; }
  std::string Name(int p) { return std::string(Trim(Player(1, p).FullName)); }
};

// A chart stores a rank as a descending number, 11 minus the grid row: 10 is rank 1, 9 is rank 2,
// 8 is rank 3, and 0 means not on the chart. Row 0 holds the headings and column 0 the ranks,
// which leaves rows 1 to 10 and columns 1 to 5 for players.
TEST_F(DepthChartWindowTest, PlacesPickedPlayers) {
  const std::vector<int> rows = Roster();
  // Starts from empty charts, so the cells checked below hold just what this test put there.
  ClearDepthCharts(session.slots, 1);
  std::vector<int> qbs, wrs;
  for (int p : rows) {
    const std::string_view pos = Trim(Player(1, p).OffensePosition);
    if (pos == "QB") qbs.push_back(p);
    if (pos == "WR") wrs.push_back(p);
  }
  ASSERT_GE(qbs.size(), 2u);
  ASSERT_FALSE(wrs.empty());
  // Ranks 1 and 3 are filled and rank 2 is left open, so the second quarterback appears in grid
  // row 3.
  Depth(qbs[0]).QuarterbackDepth = 10;
  Depth(qbs[1]).QuarterbackDepth = 8;

  FBCoachDepthChart w(session, 1, rows);
  w.show();
  EXPECT_EQ(w.Grid()->columnCount(), 6);
  EXPECT_EQ(w.Grid()->rowCount(), 11);
  EXPECT_EQ(w.Grid()->item(0, 1)->text(), "Quarterback");
  EXPECT_EQ(w.Grid()->item(3, 1)->text().toStdString(), Name(qbs[1]));
  // The rank column: 300 twips, or wider where its largest number needs it.
  EXPECT_GE(w.Grid()->columnWidth(0), 20);
  EXPECT_GE(w.Grid()->columnWidth(0), w.Grid()->fontMetrics().horizontalAdvance("10"));
  EXPECT_EQ(w.PlayerList()->count(), static_cast<int>(rows.size()));

  // A click before picking a player.
  w.ClickCell(1, 1);
  // Without a chosen player the click warns and leaves the rank it landed on alone.
  ASSERT_EQ(Messages().Texts(), std::vector<std::string>{"You must highlight a player to enter!"});
  EXPECT_EQ(Depth(qbs[0]).QuarterbackDepth, 10);

  // The rank-3 quarterback into rank 1.
  Click(w.PlayerList(), Row(rows, qbs[1]));
  // The window reports the player's number, not the row he was picked from.
  EXPECT_EQ(w.PlayerIndex(), qbs[1]);
  w.ClickCell(1, 1);
  // Placing a player removes him from his old rank and drops the man he replaces to 0; nobody is
  // shifted down. Row 3 is therefore blank afterwards and row 1 shows the new name.
  EXPECT_EQ(Depth(qbs[1]).QuarterbackDepth, 10);
  EXPECT_EQ(Depth(qbs[0]).QuarterbackDepth, 0);
  EXPECT_EQ(w.Grid()->item(3, 1)->text(), "");
  EXPECT_EQ(w.Grid()->item(1, 1)->text().toStdString(), Name(qbs[1]));

  // A receiver on the tight-end chart: No changes nothing, Yes places him.
  Click(w.PlayerList(), Row(rows, wrs[0]));
  Messages().shown.clear();
  // Answers are used in order: No for the first click on the tight-end column, Yes for the second.
  // Row 2 then stores 9.
  Messages().answers = {false, true};
  w.ClickCell(2, 5);
  EXPECT_EQ(Messages().shown.back().text, "Use " + Name(wrs[0]) + " out of position?");
  EXPECT_EQ(Messages().shown.back().title, Messages().shown.back().text);
  EXPECT_EQ(Depth(wrs[0]).TightEndDepth, 0);
  w.ClickCell(2, 5);
  EXPECT_EQ(Depth(wrs[0]).TightEndDepth, 9);
  test::SaveScreenshot(w, "depth_chart");

  // "Clear" after its question, "Computer" answered No.
  Messages().answers = {false, true};
  // This is the "Computer" button and takes the queued No, so the tight end stays. "Clear" gets
  // the Yes that follows.
  w.findChild<QPushButton*>("Command3")->click();
  EXPECT_EQ(Depth(wrs[0]).TightEndDepth, 9);
  w.findChild<QPushButton*>("Command2")->click();
  EXPECT_EQ(Messages().shown.back().text, "Clear Depth Charts?");
  EXPECT_EQ(Depth(wrs[0]).TightEndDepth, 0);
  EXPECT_EQ(w.Grid()->item(1, 1)->text(), "");
  // With Yes the computer fills the charts again. Which quarterback comes first is its own affair,
  // so the test asks just for a name in the cell.
  Messages().answers = {true};
  w.findChild<QPushButton*>("Command3")->click();
  EXPECT_NE(w.Grid()->item(1, 1)->text(), "");
}

// The arrow keys choose the player to place as a click does: the next cell clicked takes the
// highlighted player.
TEST_F(DepthChartWindowTest, TheArrowKeysChooseThePlayerToPlace) {
  const std::vector<int> rows = Roster();
  FBCoachDepthChart w(session, 1, rows);
  w.show();
  // The click picks row 0 and the Down key moves to row 1, so the window must hold the second
  // player of the roster.
  test::ClickThenDown(w.PlayerList(), 0);
  EXPECT_EQ(w.PlayerIndex(), rows[1]);
  EXPECT_FALSE(test::SaveScreenshot(w, "depth_chart_keyboard_choice").empty());
}

// At its opening size the chart shows whole names: the longest a roster holds, one on the charts
// already and one put there after the window opened.
TEST_F(DepthChartWindowTest, TheGroupsAreWideEnoughForTheLongestNamesOfTheTeam) {
  const std::vector<int> rows = Roster();
  ASSERT_GE(rows.size(), 2u);
  ClearDepthCharts(session.slots, 1);
  Player(1, rows[0]).FullName = "Wollenschwammer,Wilm";  // the 20 characters the record holds
  Player(1, rows[1]).FullName = "Mammwerth-Wimm,Maxim";
  // One long name is on the receiver chart before the window is built; the other is placed by a
  // click later. Widths measured just from the names charted at opening could miss the second.
  Depth(rows[0]).WideReceiverDepth = 10;
  FBCoachDepthChart w(session, 1, rows);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  Click(w.PlayerList(), Row(rows, rows[1]));
  // The second player's own position is not looked up here, so Yes is queued in case the click
  // asks about using him out of position.
  Messages().answers = {true, true};
  w.ClickCell(2, 1);
  const QFontMetrics metrics = w.Grid()->fontMetrics();
  // Row and column of the two names: rank 1 in the receiver column, set beforehand, and rank 2 in
  // the quarterback column, set by the click.
  for (auto [row, column] : {std::pair{1, 4}, std::pair{2, 1}}) {
    const QString name = w.Grid()->item(row, column)->text();
    // The cell must be strictly wider than the text, as an exact fit would leave no room for any
    // margin.
    EXPECT_GT(w.Grid()->visualRect(w.Grid()->model()->index(row, column)).width(), metrics.horizontalAdvance(name))
        << name.toStdString();
  }
  // Wide columns must not push the fifth group out of view, so its right edge is held against the
  // visible area.
  const QRect last = w.Grid()->visualRect(w.Grid()->model()->index(0, 5));
  EXPECT_LE(last.right(), w.Grid()->viewport()->width()) << "the last group is in sight";
  EXPECT_FALSE(test::SaveScreenshot(w, "depth_chart_long_names").empty());
}

// The questions before replacing the charts, answered by Enter alone: nothing is replaced.
TEST_F(DepthChartWindowTest, EnterAloneNeitherClearsNorReplacesTheCharts) {
  // Real message boxes replace the recorder, since the default button is what is under test. The
  // object is declared before the window, so it outlives the window that asks through it.
  QtMessages boxes;
  session.messages = &boxes;
  // Fills the charts first; on empty ones a "Clear" that went through would leave no trace.
  ComputerDepth(session.slots, 1, teams[0]);
  // Packs the records of the whole side to bytes, so a change to any stored field of any player
  // shows in one comparison.
  auto charts = [this] {
    std::vector<std::vector<uint8_t>> all;
    for (int p = 1; p <= kRosterPlayers; ++p) all.push_back(PackRecord(Depth(p)));
    return all;
  };
  const auto before = charts();
  FBCoachDepthChart w(session, 1, Roster());
  w.show();
  // Must exist before the clicks, because it answers the questions while the clicks are being
  // handled.
  test::EnterAnswers enter("depth_chart_clear_question");
  for (const char* button : {"Command2", "Command3"})
    QTest::mouseClick(w.findChild<QPushButton*>(button), Qt::LeftButton);
  // One question per button. The check also guards the two indexes below.
  ASSERT_EQ(enter.answers.size(), 2u);
  EXPECT_EQ(enter.answers[0].text, "Clear Depth Charts?");
  EXPECT_EQ(enter.answers[1].text, "Generate Default Depth Charts?");
  for (const auto& answer : enter.answers) EXPECT_TRUE(answer.defaultIsNo) << answer.text;
  EXPECT_EQ(charts(), before);
}

// ---- Game plan editor -----------------------------------------------------------------------

class GamePlanWindowTest : public DemoTeamsTest {
 protected:
  // A reference to side 1's plan, the one the windows are opened on, so edits made in a window are
  // visible here at once.
  GamePlan& Plan() { return session.slots.SlotGamePlans[1]; }
  // Finds a control by its object name. GoogleTest's ASSERT macros need a function returning void,
  // so a wrong name is reported with EXPECT and null is returned.
  template <class T>
  T* Child(QWidget& w, const QString& name) {
    T* child = w.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }
  std::string Text(QWidget& w, const QString& label) { return Child<QLabel>(w, label)->text().toStdString(); }
};

TEST_F(GamePlanWindowTest, OpensOnFirstDownNineToElevenAndShowsShares) {
  FBCoach2007 w(session, 1);
  w.show();
  EXPECT_EQ(Child<QListWidget>(w, "DownList")->currentItem()->text(), "1st Down");
  EXPECT_EQ(Child<QListWidget>(w, "ToGoList")->currentItem()->text(), "9 to 11 yards");
  // Downs and yardage bands count from 1: the band on list row 3 is band 4.
  EXPECT_EQ(w.PlanDown(), 1);
  EXPECT_EQ(w.PlanToGo(), 4);
  test::SaveScreenshot(w, "game_plan_offense");

  // A share is the weight over the sum of the four. The first set adds up to 100 and shows
  // unchanged; three weights of 1 give 33% each, so shown shares need not add up to 100.
  const int weights[][4] = {{10, 30, 60, 0}, {1, 1, 1, 0}};
  const char* shares[][4] = {{"Draw 10%", "Inside 30%", "Outside 60%", "Trick 0%"},
                             {"Draw 33%", "Inside 33%", "Outside 33%", "Trick 0%"}};
  for (int c = 0; c < 2; ++c) {
    for (int t = 1; t <= 4; ++t)
      Plan().RunTypeWeights[ItemBandDownCell(t, 4, 1)] = static_cast<uint8_t>(weights[c][t - 1]);
    // The weights were changed directly in the plan, which the window cannot notice, so it is told
    // to redraw.
    w.DisplayGamePlan();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(w, QString("RunPreLabel(%1)").arg(i)), shares[c][i]);
  }
  // Moving a scroll bar stores the weight and the shares follow.
  Child<QScrollBar>(w, "OffRunPrefScroll(3)")->setValue(3);
  // Controls are numbered from 0 and plan items from 1, so scroll bar 3 sets item 4. The weights
  // are now 1, 1, 1 and 3, and the share is 3 / 6 = 50%.
  EXPECT_EQ(Plan().RunTypeWeights[ItemBandDownCell(4, 4, 1)], 3);
  EXPECT_EQ(Text(w, "RunPreLabel(3)"), "Trick 50%");
  Child<QScrollBar>(w, "OffRunScroll")->setValue(45);
  EXPECT_EQ(Plan().RunPercent[BandDownCell(4, 1)], 45);
  EXPECT_EQ(Text(w, "OffRunLabel"), "Run 45%");

  Child<QTabWidget>(w, "CoachTab")->setCurrentIndex(1);
  test::SaveScreenshot(w, "game_plan_defense");
  EXPECT_EQ(Child<QListWidget>(w, "SpecialAdjustmentList")->item(8)->text(), "Must Guess Pass");
}

TEST_F(GamePlanWindowTest, GlobalButtonsStopAtTheLimits) {
  FBCoach2007 w(session, 1);
  // A level field of 50 with three cells at or near the limits. One raise leaves 100 alone, takes
  // 99 to 100 and 0 to 1.
  Plan().RunPercent.fill(50);
  Plan().RunPercent[BandDownCell(1, 1)] = 100;
  Plan().RunPercent[BandDownCell(2, 2)] = 99;
  Plan().RunPercent[BandDownCell(3, 3)] = 0;
  Child<QPushButton>(w, "Command3")->click();
  EXPECT_EQ(Plan().RunPercent[BandDownCell(1, 1)], 100);
  EXPECT_EQ(Plan().RunPercent[BandDownCell(2, 2)], 100);
  EXPECT_EQ(Plan().RunPercent[BandDownCell(3, 3)], 1);
  // Two lowerings take the cell at 1 to 0 and hold it there. The cell on show went 50, 51, 50, 49,
  // which is the figure the label must give.
  Child<QPushButton>(w, "Command2")->click();
  Child<QPushButton>(w, "Command2")->click();
  EXPECT_EQ(Plan().RunPercent[BandDownCell(3, 3)], 0);
  EXPECT_EQ(Text(w, "OffRunLabel"), "Run 49%");

  Plan().DefenseCallWeights[ItemBandDownCell(2, 4, 1)] = 0;
  // Button 1 belongs to item 2 of the displayed cell, whose weight is already 0 and must stay
  // there.
  Child<QPushButton>(w, "LowerDefCommand(1)")->click();
  EXPECT_EQ(Plan().DefenseCallWeights[ItemBandDownCell(2, 4, 1)], 0);
}

// The lists that choose which setting is shown follow the arrow keys as a click: the setting of
// the highlighted line is the one shown and the one the value lists change.
TEST_F(GamePlanWindowTest, TheArrowKeysChooseTheSituationShown) {
  // Two different values, so the row highlighted in the adjustment list tells which field position
  // is shown: 2 for the first, 5 for the second.
  Plan().FieldPositionRunAdjust[0] = 2;
  Plan().FieldPositionRunAdjust[1] = 5;
  FBCoach2007 w(session, 1);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  struct Case {
    const char* list;
    std::function<void()> check;
  };
  // Each list shows its choice in its own way, hence a check per case. Times and scores count from
  // 0, unlike downs and bands, so row 1 is value 1.
  const std::vector<Case> cases = {
      {"FieldPositionList",
       [&] { EXPECT_EQ(Child<QListWidget>(w, "FieldPositionAdjustmentList")->currentRow(), 5); }},
      {"TimeList", [&] { EXPECT_EQ(w.PlanTime(), 1); }},
      {"ScoreList", [&] { EXPECT_EQ(w.PlanScore(), 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    test::ClickThenDown(Child<QListWidget>(w, c.list), 0);
    c.check();
  }
  EXPECT_FALSE(test::SaveScreenshot(w, "game_plan_keyboard_choice").empty());
}

TEST_F(GamePlanWindowTest, SituationTablesNeedTheirSelections) {
  FBCoach2007 w(session, 1);
  // A copy rather than a reference, so it keeps the plan as it was before the refused click.
  const GamePlan before = Plan();
  auto* time = Child<QListWidget>(w, "TimeList");
  auto* score = Child<QListWidget>(w, "ScoreList");
  auto* adjust = Child<QListWidget>(w, "SpecialAdjustmentList");
  // A time alone is not enough to name a cell of the table. The adjustment click that follows must
  // warn and store nothing.
  Click(time, 3);
  Click(adjust, 8);
  EXPECT_EQ(Messages().Texts(), std::vector<std::string>{"You must specify a time and score situation!"});
  EXPECT_EQ(PackRecord(Plan()), PackRecord(before));

  Click(score, 0);  // "Tied"
  Click(adjust, 7);
  // The cell comes from the two selected rows, time 3 and score 0, and the value stored is the row
  // clicked in the adjustment list.
  EXPECT_EQ(Plan().SpecialRunAdjust[TimeScoreCell(3, 0)], 7);
  Click(Child<QListWidget>(w, "SpecialPlatoonList"), 6);
  EXPECT_EQ(Plan().SpecialOffenseFormation[TimeScoreCell(3, 0)], 6);

  auto* field = Child<QListWidget>(w, "FieldPositionAdjustmentList");
  // The field position table has the same rule with one selection: a warning first, then row 5 is
  // stored for position 4 once that is picked.
  Click(field, 2);
  EXPECT_EQ(Messages().shown.back().text, "You must specify a field position!");
  Click(Child<QListWidget>(w, "FieldPositionList"), 4);
  Click(field, 5);
  EXPECT_EQ(Plan().FieldPositionRunAdjust[4], 5);
}

TEST_F(GamePlanWindowTest, ShowingEveryCellChangesNoByte) {
  // Values outside the controls' ranges are shown as the plan's readings and stay stored.
  Plan().ShotgunLevel = 9;
  Plan().RunPercent[BandDownCell(2, 3)] = 150;
  Plan().OffenseFormationPlan[ItemBandDownCell(1, 4, 1)] = 40;
  Plan().DefenseVsWideReceivers[1] = 99;
  Plan().GoalLineInside = 0;
  // Taken after the odd values are in place, so the comparison also proves that those survive.
  const auto before = PackRecord(Plan());
  FBCoach2007 w(session, 1);
  w.show();
  auto* tabs = Child<QTabWidget>(w, "CoachTab");
  // Visits 4 downs and 5 bands on both tabs. Loading a cell sets the controls from code, which can
  // raise the same change signals as a user's move; if the window stored those, a value clipped to
  // a control's range, such as 150, would overwrite the plan.
  for (int tab = 0; tab < 2; ++tab) {
    tabs->setCurrentIndex(tab);
    for (int down = 0; down < 4; ++down)
      for (int band = 0; band < 5; ++band) {
        Child<QListWidget>(w, "DownList")->setCurrentRow(down);
        Child<QListWidget>(w, "ToGoList")->setCurrentRow(band);
      }
  }
  EXPECT_EQ(PackRecord(Plan()), before);
  // Returns to first down, band 4, where the formation value 40 was stored.
  Child<QListWidget>(w, "DownList")->setCurrentRow(0);
  Child<QListWidget>(w, "ToGoList")->setCurrentRow(3);
  // The readings: 9 shows as the last shotgun level, index 4; a goal line of 0 shows as 1;
  // formation 40 falls back to the plan's basic formation, whose list index is its number minus 1.
  EXPECT_EQ(Child<QComboBox>(w, "ShotgunList")->currentIndex(), 4);
  EXPECT_EQ(Child<QComboBox>(w, "GoallineList")->currentText(), "1");
  EXPECT_EQ(Child<QComboBox>(w, "OffPlatoonList(1)")->currentIndex(),
            GamePlanView(Plan()).BasicOffenseFormation() - 1);
  EXPECT_EQ(PackRecord(Plan()), before);
}

// The default plans and the imports replace what the coach set: Enter alone replaces nothing.
TEST_F(GamePlanWindowTest, EnterAloneKeepsThePlan) {
  QtMessages boxes;
  session.messages = &boxes;
  // Settings for the comparison at the end: a shotgun level of 4 and a run share of 7 throughout.
  Plan().ShotgunLevel = 4;
  Plan().RunPercent.fill(7);
  const std::vector<uint8_t> before = PackRecord(Plan());
  FBCoach2007 w(session, 1);
  w.show();
  test::EnterAnswers enter;
  for (const char* button : {"Command4", "Command5"}) QTest::mouseClick(Child<QPushButton>(w, button), Qt::LeftButton);
  // Real mouse clicks at the middle of the first line, so the lists' own handling raises the
  // question instead of a signal sent by hand.
  for (const char* name : {"ImportOffenseList", "ImportDefenseList"}) {
    auto* list = Child<QListWidget>(w, name);
    ASSERT_GT(list->count(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  }
  // Two default buttons and two import lists make four questions, kept in the order they were
  // asked.
  ASSERT_EQ(enter.answers.size(), 4u);
  EXPECT_EQ(enter.answers[0].text, "Generate Default Offense?");
  EXPECT_EQ(enter.answers[1].text, "Generate Default Defense?");
  EXPECT_TRUE(enter.answers[2].text.starts_with("Import Offense From "));
  EXPECT_TRUE(enter.answers[3].text.starts_with("Import Defense From "));
  for (const auto& answer : enter.answers) EXPECT_TRUE(answer.defaultIsNo) << answer.text;
  EXPECT_EQ(PackRecord(Plan()), before);
}

TEST_F(GamePlanWindowTest, ImportsAnotherTeamsOffenseOrDefense) {
  const int other = teams[1];
  // Read from the league's file as the reference for what an import must bring in.
  const GamePlan theirs = LoadGamePlan(session.setup.LeagueFolder, other);
  // Make the two plans differ where the imports copy and where they must not.
  Plan().ShotgunLevel = static_cast<uint8_t>(theirs.ShotgunLevel == 4 ? 0 : 4);
  Plan().BaseDefenseFormation = static_cast<uint8_t>(theirs.BaseDefenseFormation == 3 ? 2 : 3);
  // Own values are picked to differ from the other plan: 8 if its first run share is 7, and 7
  // otherwise. Without a difference, a wrongly copied or skipped field could go unnoticed.
  Plan().RunPercent.fill(static_cast<uint8_t>(theirs.RunPercent[0] == 7 ? 8 : 7));
  const auto ownRun = Plan().RunPercent;
  const auto ownPass = Plan().PassTypeWeights;
  FBCoach2007 w(session, 1);
  w.show();
  auto* offense = Child<QListWidget>(w, "ImportOffenseList");
  const auto names = ListTexts(offense);
  ASSERT_TRUE(std::is_sorted(names.begin(), names.end()));
  // The lists are sorted by city name, not team number, so the row has to be looked up. The
  // defence list further down is clicked at the same row.
  const int row = static_cast<int>(std::find(names.begin(), names.end(), session.league.CityNames[other]) -
                                   names.begin());
  ASSERT_LT(row, offense->count());

  // A No must leave the plan as it was, which the shotgun level shows.
  Messages().answers = {false};
  Click(offense, row);
  EXPECT_EQ(Messages().shown.back().text, "Import Offense From " + session.league.CityNames[other] + "?");
  EXPECT_NE(Plan().ShotgunLevel, theirs.ShotgunLevel);

  // One Yes for the offence import and one for the defence import further down.
  Messages().answers = {true, true};
  Click(offense, row);
  EXPECT_EQ(Plan().ShotgunLevel, theirs.ShotgunLevel);
  EXPECT_EQ(Plan().OffenseFormationPlan, theirs.OffenseFormationPlan);
  EXPECT_EQ(Plan().RunTypeWeights, theirs.RunTypeWeights);
  // The offence import brings the shotgun level, formations and run-type weights, but leaves run
  // percentages and pass-type weights with the coach. The base defence has to wait for its own
  // import.
  EXPECT_EQ(Plan().RunPercent, ownRun);
  EXPECT_EQ(Plan().PassTypeWeights, ownPass);
  EXPECT_NE(Plan().BaseDefenseFormation, theirs.BaseDefenseFormation);
  Click(Child<QListWidget>(w, "ImportDefenseList"), row);
  EXPECT_EQ(Plan().BaseDefenseFormation, theirs.BaseDefenseFormation);
  EXPECT_EQ(Plan().DefenseCallWeights, theirs.DefenseCallWeights);
}

TEST_F(GamePlanWindowTest, UnreadablePlanIsReportedAndNothingCopied) {
  const int far = kTeamLocations;
  ASSERT_TRUE(session.league.CityNames[far].empty());
  // The slot of plan n starts at (n - 1) times the slot length. The file ends before this one
  // starts, so reading it must fail.
  ASSERT_LT(RecordFile(session.setup.LeagueFolder, kGamePlanFileName, kGamePlanSlotLength).Length(),
            static_cast<uint64_t>(far - 1) * kGamePlanSlotLength);
  // Giving the unused location a name puts it in the import lists, and the name sorts last, so it
  // is the final row.
  session.league.CityNames[far] = "Zz Nowhere";
  const auto before = PackRecord(Plan());
  FBCoach2007 w(session, 1);
  w.show();
  auto* defense = Child<QListWidget>(w, "ImportDefenseList");
  ASSERT_EQ(defense->item(defense->count() - 1)->text(), "Zz Nowhere");
  // Even after a Yes the failed read has to be reported and the plan left byte for byte as it was.
  Messages().answers = {true};
  Click(defense, defense->count() - 1);
  EXPECT_EQ(Messages().shown.back().text, "The game plan of Zz Nowhere could not be read.");
  EXPECT_EQ(PackRecord(Plan()), before);

  // "Default Offense" answered No changes nothing either.
  Messages().answers = {false};
  Child<QPushButton>(w, "Command4")->click();
  EXPECT_EQ(PackRecord(Plan()), before);
}

// ---- The roster window's coaching items ------------------------------------------------------

TEST_F(DemoTeamsTest, RosterWindowOpensTheCoachingWindows) {
  // The items are added by AddCoachOpeners, so this also tests the link between the roster window
  // and the coaching windows. A window is reachable just inside the callback, which copies out
  // what the checks need.
  test::RosterItems roster(session, AddCoachOpeners);
  std::string opened;
  int listed = -1;
  roster.Open("DEPTHCHARTS", [&](QWidget& w) {
    opened = w.objectName().toStdString();
    // The cast gives null for any other kind of window; listed then stays -1 and the comparison
    // with the roster's row count fails.
    if (auto* chart = qobject_cast<FBCoachDepthChart*>(&w)) listed = chart->PlayerList()->count();
  });
  EXPECT_EQ(opened, "FBCoachDepthChart");
  EXPECT_EQ(listed, roster.window->grid()->model()->rowCount());

  // The game plan editor is kept between showings: its tab stays.
  roster.Open("ComputerCoach2007", [&](QWidget& w) {
    // The first showing leaves the second tab open for the next one to find.
    opened = w.objectName().toStdString();
    w.findChild<QTabWidget*>("CoachTab")->setCurrentIndex(1);
  });
  EXPECT_EQ(opened, "FBCoach2007");
  int tab = -1;
  // A fresh look at the same item: tab 1 means the editor was kept, and -1 would mean the callback
  // never ran.
  roster.Open("ComputerCoach2007",
              [&](QWidget& w) { tab = w.findChild<QTabWidget*>("CoachTab")->currentIndex(); });
  EXPECT_EQ(tab, 1);
}

}  // namespace
}  // namespace huddle
