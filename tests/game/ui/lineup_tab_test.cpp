// The game window's statistics and lineup tabs in a game started from the main window.

#include "display/ui/lineup_tab.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "game/ui/game_form.h"
#include "game/ui/lineup_tab_panel.h"
#include "support/demo_league_copy.h"
#include "support/human_game.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using GameWindowLineupTab = test::DemoLeagueCopy;

// A grid cell that was never filled has no item. It reads as an empty string here, so a check on
// it fails with a message instead of a crash.
QString CellText(QTableWidget* grid, int row, int column) {
  QTableWidgetItem* item = grid->item(row, column);
  return item == nullptr ? QString() : item->text();
}

TEST_F(GameWindowLineupTab, EveryTabShowsTheGameAndTheGridsFollowThePhase) {
  MainWindow main(s);
  GAMEFORM* form = test::StartHumanGame(s, main, 7);
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(s.game.PlayPhase, "KICKOFF");
  LineupTab* tab = LineupTabOf(*form);
  ASSERT_NE(tab, nullptr);
  QTabWidget* tabs = form->lineupTab();
  ASSERT_EQ(tabs->count(), 5);
  const QStringList captions = {"Line", "Stats", "Box", "Play%", "Usage"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tabs->tabText(i), captions[i]);

  // The kickoff lists the special-team roles.
  QTableWidget* home = tab->LineupGrid(2);
  EXPECT_EQ(home->columnCount(), 5);
  // Row 0 is the header, so the roles start at row 1.
  EXPECT_TRUE(CellText(home, 1, 0).endsWith(" FG")) << CellText(home, 1, 0).toStdString();
  EXPECT_TRUE(CellText(home, 9, 0).endsWith(" HLD"));
  // The role column takes the whole visible width, which leaves no room beside it for the other
  // four columns.
  EXPECT_EQ(home->columnWidth(0), home->viewport()->width());

  // A scrimmage down under way: the lineups with their ratings, unit sums and usage.
  s.game.PlayPhase = "OFFENSE";
  s.game.GameUnderway = "Y";
  // Sacks come off the passing yards on the scoreboard: side 1 shows Pass 80 - 6 = 74 and Tot 35 +
  // 74 = 109, while side 2 has no sacks and shows 40 and 12 + 40 = 52.
  s.game.TeamRushYards = {0, 35, 12};
  s.game.TeamPassYards = {0, 80, 40};
  s.game.TeamSackYards = {0, 6, 0};
  // 125 seconds of possession must appear as 2:05 in the statistics picture.
  s.slots.SlotTeamMisc[1].PossessionSeconds[kGameElement] = 125;
  // The screen refresh after a play shows the tabs again.
  s.hooks->RedrawScoreboard();
  form->openingPicture()->hide();  // the first play would take the pregame screen away
  // The side with the ball is read from the game rather than assumed, since the toss decides it.
  // With sides 1 and 2, 3 - ball gives the other one.
  const int ball = s.game.OffenseSide;
  QTableWidget* offense = tab->LineupGrid(ball);
  EXPECT_EQ(offense->columnCount(), 2);
  EXPECT_EQ(CellText(offense, 6, 0), "QB");
  EXPECT_FALSE(CellText(offense, 0, 1).isEmpty());  // the nickname
  EXPECT_TRUE(form->findChild<QLabel*>(QString("TeamRunLabel%1").arg(ball))->text().startsWith("Run: "));
  EXPECT_TRUE(
      form->findChild<QLabel*>(QString("TeamPassLabel%1").arg(3 - ball))->text().startsWith("Sack: "));
  EXPECT_TRUE(form->findChild<QLabel*>("GameStatsPicture")->text().contains("2:05"));
  EXPECT_EQ(form->findChild<QLabel*>("ScoreBoardStatLabel1")->text(), "Run 35   Pass 74   Tot 109");
  EXPECT_EQ(form->findChild<QLabel*>("ScoreBoardStatLabel2")->text(), "Run 12   Pass 40   Tot 52");
  // Row 0 of the usage grid holds the column captions, so the first real entry is looked for in
  // row 1.
  EXPECT_EQ(CellText(tab->UsageGrid(1), 0, 1), "Run");
  EXPECT_FALSE(CellText(tab->UsageGrid(1), 1, 1).isEmpty());
  QWidget* fb = form->findChild<QWidget*>("ScoreboardFB");
  ASSERT_NE(fb, nullptr);
  // Visibility is asked relative to the form, so the answer does not depend on whether the form
  // itself is on screen.
  EXPECT_TRUE(fb->isVisibleTo(form));
  // The ball stands just left of the team label of the side with the ball.
  for (int side : {1, 2}) {
    s.game.OffenseSide = side;
    tab->DisplayLineupTab();
    const QWidget* label = form->findChild<QWidget*>(side == 1 ? "VISITORLABEL" : "HOMELABEL");
    // The three checks bracket the ball marker: its right edge lies before the label's right edge,
    // at most one marker width left of the label's start, and the marker begins in the left half
    // of the window for side 1 and in the right half for side 2.
    EXPECT_LT(fb->geometry().right(), label->geometry().right()) << side;
    EXPECT_GE(fb->geometry().right(), label->x() - fb->width()) << side;
    EXPECT_EQ(fb->x() < form->width() / 2, side == 1) << side;
  }
  // The loop left side 2 with the ball, so the real side is put back before the screenshots.
  s.game.OffenseSide = ball;
  tab->DisplayLineupTab();

  const char* names[] = {"lineup_tab_line", "lineup_tab_stats", "lineup_tab_box", "lineup_tab_play",
                         "lineup_tab_usage"};
  for (int i = 0; i < 5; ++i) {
    tabs->setCurrentIndex(i);
    EXPECT_FALSE(test::SaveScreenshot(*form, names[i]).empty()) << names[i];
  }
  // The chosen tab comes back at every display.
  s.setup.ProgramSetup.LineupTab = 1;
  // The loop above ended on tab 4, so landing on tab 1 shows that the display takes the tab from
  // the settings and does not keep the current one.
  tab->DisplayLineupTab();
  EXPECT_EQ(tabs->currentIndex(), 1);

  // A punt shows the lineups, not the roles.
  s.game.PlayPhase = "PUNT";
  // Both kicking phases are tried on the same grid: PUNT gives the two lineup columns, where
  // KICKOFF gave five role columns.
  tab->DisplayLineupTab();
  EXPECT_EQ(home->columnCount(), 2);
  s.game.PlayPhase = "KICKOFF";
  s.setup.ProgramSetup.LineupTab = 0;
  tab->DisplayLineupTab();
  EXPECT_FALSE(test::SaveScreenshot(*form, "lineup_tab_kick_roles").empty());
}

TEST_F(GameWindowLineupTab, APlayerRowClickNamesItsSideAndRow) {
  MainWindow main(s);
  GAMEFORM* form = test::StartHumanGame(s, main, 7);
  ASSERT_NE(form, nullptr);
  LineupTab* tab = LineupTabOf(*form);
  ASSERT_NE(tab, nullptr);
  std::vector<std::pair<int, int>> clicks;
  QObject::connect(tab, &LineupTab::lineupRowClicked,
                   [&clicks](int side, int row) { clicks.emplace_back(side, row); });
  // The grid's signal is sent directly, so no row has to be scrolled into view or hit with the
  // mouse. Three clicks go in and two come out, because row 0 is the header and names no player;
  // the other row numbers pass through unchanged, with the side of their grid added.
  Q_EMIT tab->LineupGrid(2)->cellClicked(4, 1);
  Q_EMIT tab->LineupGrid(1)->cellClicked(11, 0);
  Q_EMIT tab->LineupGrid(1)->cellClicked(0, 1);  // the header row
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 4}, {1, 11}}));
}

TEST_F(GameWindowLineupTab, QuickPlayLeavesTheTabsAsTheyAre) {
  MainWindow main(s);
  GAMEFORM* form = test::StartHumanGame(s, main, 7);
  ASSERT_NE(form, nullptr);
  LineupTab* tab = LineupTabOf(*form);
  ASSERT_NE(tab, nullptr);
  QTableWidget* home = tab->LineupGrid(2);
  const QString before = CellText(home, 1, 0);
  auto* stat = form->findChild<QLabel*>("ScoreBoardStatLabel1");
  const QString statBefore = stat->text();
  // The phase and the rushing yards are changed as well, so that a display which ignored quick
  // play would show it: the grid would drop from five columns to two and the statistics line would
  // take in the 99 yards.
  s.game.QuickPlayMode = "Y";
  s.game.PlayPhase = "OFFENSE";
  s.game.TeamRushYards[1] = 99;
  tab->DisplayLineupTab();
  EXPECT_EQ(home->columnCount(), 5);
  EXPECT_EQ(CellText(home, 1, 0), before);
  EXPECT_EQ(stat->text(), statBefore);
}

}  // namespace
}  // namespace huddle
