// The match-up window on two demo teams, as the game window opens it and feeds its clock.

#include "teamreports/ui/fb_match.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "app/startup.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "league/team_load.h"
#include "model/unit_ratings.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

class FBMatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(session, dir.Path());
    session.messages = &messages;
    int slot = 0;
    // City numbers run from 1 to 192 and blank names are unused. The first two named cities go to
    // slots 1 and 2, as the slot counter is raised before it is passed, and the loop then stops.
    for (int t = 1; t <= 192 && slot < 2; ++t)
      if (!RTrim(session.league.CityNames[static_cast<size_t>(t)]).empty())
        LoadTeam(session, {.CurrentTeam = t, .TeamSlot = ++slot});
    ComputeUnitRatings(session.slots, session.tables, 2);
    session.game.OffenseSide = 1;
    session.game.DefenseSide = 2;
    session.game.OffenseFormation = 3;
    session.game.DefenseFormation = 4;
  }
  // A grid position without an item reads as an empty string, so a check on it fails instead of
  // dereferencing null.
  static QString Cell(QWidget& w, const char* grid, int row, int column) {
    QTableWidgetItem* item = w.findChild<QTableWidget*>(grid)->item(row, column);
    return item != nullptr ? item->text() : QString();
  }

  test::TempDir dir;
  Session session;
  QuietMessages messages;
  QWidget gameWindow;
};

TEST_F(FBMatchTest, OpensOnTheFormationsOnTheFieldAndMirrorsTheClockUntilTenSeconds) {
  bool shown = false;
  test::OnNextModal([&](QWidget& w) {
    shown = true;
    FBMATCH* window = MatchupWindow(&gameWindow);
    ASSERT_EQ(window, &w);
    EXPECT_EQ(w.windowTitle(), "Team Match-Up Analysis");
    EXPECT_EQ(w.findChild<QLabel*>("Label9")->text().toStdString(),
              Cp1252ToUtf8(Trim(session.slots.SlotTeams[1].City)));
    auto* clock = w.findChild<QLabel*>("PlayClockLabel");
    EXPECT_EQ(clock->text(), "25");
    // Formations count from 1 and list rows from 0: formation 3 is row 2, and defensive formation
    // 4 is row 3.
    EXPECT_EQ(w.findChild<QListWidget*>("TempOplatList")->currentRow(), 2);
    EXPECT_EQ(w.findChild<QListWidget*>("TempDplatList")->currentRow(), 3);
    EXPECT_EQ(Cell(w, "CoverGrid", 0, 0), "Matchup");
    EXPECT_EQ(Cell(w, "RunGrid", 10, 0), "Pitch-R");
    EXPECT_FALSE(Cell(w, "CoverGrid", 2, 1).isEmpty());
    test::SaveScreenshot(w, "fb_match");

    // Another defensive formation: the pair under study changes, the game's does not.
    w.findChild<QListWidget*>("TempDplatList")->setCurrentRow(0);
    EXPECT_EQ(window->state().TempDefenseFormation, 1);
    EXPECT_EQ(session.game.DefenseFormation, 4);

    // The label takes the text and the number decides on closing: at 15 the window stays, at 10 it
    // hides itself.
    window->ShowPlayClock("15", 15);
    EXPECT_EQ(clock->text(), "15");
    EXPECT_TRUE(w.isVisible());
    window->ShowPlayClock("10", 10);
    EXPECT_EQ(clock->text(), "10");
    EXPECT_FALSE(w.isVisible());  // ends the modal showing
  });
  OpenMatchupAnalysis(session, &gameWindow, "25");
  EXPECT_TRUE(shown);
  // Opening the analysis leaves the current team slot at 1.
  EXPECT_EQ(session.game.TeamSlot, 1);

  // Opened again with the clock off: the same window, "N/A", the formations on the field.
  shown = false;
  test::OnNextModal([&](QWidget& w) {
    shown = true;
    EXPECT_EQ(w.findChild<QLabel*>("PlayClockLabel")->text(), "N/A");
    // Row 3 again, although row 0 was selected when the window last closed: each opening starts
    // from the game's own formation.
    EXPECT_EQ(w.findChild<QListWidget*>("TempDplatList")->currentRow(), 3);
    w.findChild<QPushButton*>("Command1")->click();
  });
  OpenMatchupAnalysis(session, &gameWindow);
  EXPECT_TRUE(shown);
  // A single child after two openings shows that the window is kept and reused.
  EXPECT_EQ(gameWindow.findChildren<FBMATCH*>().size(), 1u);
}

}  // namespace
}  // namespace huddle
