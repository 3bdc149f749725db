// The play analysis board's window on a copy of the demo league, driven as the user would.

#include "teamreports/ui/fb_game_board.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "app/demo_league.h"
#include "app/main_window.h"
#include "common/session.h"
#include "league/era_table.h"
#include "league/league_list.h"
#include "league/parks.h"
#include "league/vocabulary.h"
#include "support/folder_contents.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// Drives the play analysis board as a user would, against a private copy of the demo league. A
// DemoBoard builds the folders and the loaded session, and the window under test works directly on
// that session. The tests reach widgets by object name, click or select, and then compare both the
// widgets and the session's game fields with what should follow. Steps build on each other within
// a test, since each click starts from the state left by the one before. The last test opens the
// board from the main window's menu instead.
class DemoBoard {
 public:
  // Both folders are set before the install and the loaders that read them. The install is checked
  // with EXPECT because a fatal ASSERT cannot be used in a constructor.
  DemoBoard() : s(std::make_unique<Session>(11)) {
    s->setup.ProgramFolder = dir.Path();
    s->setup.LeagueFolder = dir / kDemoLeagueFolderName;
    EXPECT_TRUE(InstallDemoLeague(s->setup.LeagueFolder));
    LoadEraTable(s->tables, s->setup.ProgramFolder);
    BuildVocabulary(s->tables);
    LoadCityNames(s->setup.LeagueFolder, s->league);
    LoadParks(s->setup, s->league);
  }
  // Declared before the session and so destroyed after it: the folder object outlives the session
  // that holds paths into it.
  test::TempDir dir;
  std::unique_ptr<Session> s;
};

// The lookup needs both the type W and the object name to match, at any depth below the window. A
// miss is recorded with the name, but does not stop the test, and null is returned.
template <class W>
W* Find(QWidget& window, const char* name) {
  W* w = window.findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

TEST(PlayAnalysisBoardWindow, TwoDemoTeamsGiveEstimatesAndLeaveTheLeagueAlone) {
  DemoBoard demo;
  // Taken before the window exists and compared after it closes, so any file the board wrote to
  // the league would show up.
  const auto before = test::FolderContents(demo.s->setup.LeagueFolder);
  FBGAMEBOARD window(*demo.s);
  window.show();
  auto* offense = Find<QComboBox>(window, "TeamListOffense");
  auto* defense = Find<QComboBox>(window, "TeamListDefense");
  ASSERT_GE(offense->count(), 2);
  EXPECT_EQ(Find<QComboBox>(window, "YardsToGoalList")->currentText(), "80");
  EXPECT_EQ(Find<QComboBox>(window, "GameTempList")->currentText(), "70");
  EXPECT_FALSE(Find<QListWidget>(window, "KeyList")->isEnabled());

  offense->setCurrentIndex(0);
  defense->setCurrentIndex(1);
  // A reference to the live game, so every later check through it sees what the last click wrote.
  const Game& g = demo.s->game;
  // The combo boxes count from 0 and the sorted team list from 1: offence index 0 puts entry 1 in
  // slot 1, and defence index 1 puts entry 2 in slot 2.
  EXPECT_EQ(g.GameTeams[1], window.Board().SortedTeamList[1]);
  EXPECT_EQ(g.GameTeams[2], window.Board().SortedTeamList[2]);
  EXPECT_EQ(Find<QComboBox>(window, "OplatList")->currentIndex(), 0);
  EXPECT_EQ(Find<QListWidget>(window, "DplatList")->currentRow(), 0);
  EXPECT_EQ(Find<QListWidget>(window, "CoverList")->count(), 5);
  auto* carriers = Find<QListWidget>(window, "OPlist");
  ASSERT_EQ(carriers->count(), 6);
  EXPECT_TRUE(carriers->item(0)->text().startsWith("1 "));

  // A back: runs and passes.
  carriers->setCurrentRow(0);
  // The same two list widgets are refilled when the carrier or his position changes, so these
  // pointers serve for the rest of the test.
  auto* runs = Find<QListWidget>(window, "RunList");
  auto* passes = Find<QListWidget>(window, "PassList");
  EXPECT_EQ(runs->count(), 10);
  EXPECT_EQ(passes->count(), 2);
  EXPECT_TRUE(runs->item(0)->text().startsWith("Draw       "));
  EXPECT_EQ(runs->font().family(), "DejaVu Sans Mono");

  // A session of clicks.
  Find<QCheckBox>(window, "ShotgunCheck")->click();
  Find<QCheckBox>(window, "HomeTeamCheck")->click();
  // One row sets two fields: row 12 gives speed 6 and, separately, the sign "-".
  Find<QComboBox>(window, "WindList")->setCurrentIndex(12);
  EXPECT_EQ(g.WindSpeed, 6);
  EXPECT_EQ(g.BoardWindSign, "-");
  // The rain level is the row plus one, so row 2 gives level 3.
  Find<QComboBox>(window, "PrecipList")->setCurrentIndex(2);
  EXPECT_EQ(g.RainLevel, 3);
  Find<QListWidget>(window, "DefenseList")->setCurrentRow(2);
  EXPECT_EQ(g.DefenseCall, "PASS");
  EXPECT_FALSE(Find<QListWidget>(window, "KeyList")->isEnabled());
  // Man coverage is what must leave the list of double coverages open for selection.
  Find<QListWidget>(window, "CoverageList")->setCurrentRow(3);
  EXPECT_EQ(g.CoverageType, "MAN");
  EXPECT_TRUE(Find<QListWidget>(window, "DoubleList")->isEnabled());
  Find<QPushButton>(window, "StrongCommand")->click();
  EXPECT_EQ(Find<QPushButton>(window, "StrongCommand")->text(), "Strong-L");
  auto* blitz = Find<QCheckBox>(window, "BlitzCheck1");
  ASSERT_TRUE(blitz->isVisibleTo(&window));
  blitz->click();
  EXPECT_EQ(g.BlitzerCount, 1);
  // The change must refill the lists for the carrier already selected: his 10 runs and 2 passes
  // become 0 and 17. Clicking the box again further down brings 10 and 2 back.
  Find<QCheckBox>(window, "RbWideCheck1")->click();
  EXPECT_EQ(passes->count(), 17);  // a split-wide back gets the receivers' list at 80 yards to go
  EXPECT_EQ(runs->count(), 0);
  carriers->setCurrentRow(5);
  EXPECT_GE(runs->count(), 10);
  EXPECT_EQ(runs->item(8)->text(), "Take Safety       Safety");
  EXPECT_EQ(passes->count(), 0);  // a quarterback only runs
  Find<QCheckBox>(window, "RbWideCheck1")->click();
  carriers->setCurrentRow(0);
  EXPECT_EQ(runs->count(), 10);
  EXPECT_EQ(passes->count(), 2);
  EXPECT_FALSE(test::SaveScreenshot(window, "fb_game_board").empty());

  Find<QPushButton>(window, "Command1")->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(g.EstimateMode, 1);
  EXPECT_EQ(g.GameInProgress, "N");
  EXPECT_EQ(test::FolderContents(demo.s->setup.LeagueFolder), before);

  // The next showing starts over, the teams staying in their slots.
  window.show();
  EXPECT_EQ(g.GameTeams[1], 0);
  // -1 is Qt's value for no selection. The carrier list still has its 6 entries because the team
  // itself was not dropped.
  EXPECT_EQ(offense->currentIndex(), -1);
  EXPECT_EQ(carriers->count(), 6);
}

// Before a defence is chosen there is nobody to send: no blitzer box shows (they once all read "1").
TEST(PlayAnalysisBoardWindow, NoBlitzerBoxesBeforeADefenceIsChosen) {
  DemoBoard demo;
  FBGAMEBOARD window(*demo.s);
  window.show();
  Find<QComboBox>(window, "TeamListOffense")->setCurrentIndex(0);
  auto* platoons = Find<QListWidget>(window, "DplatList");
  ASSERT_GT(platoons->count(), 1);
  // A real mouse event rather than a call to select the row. It goes to the viewport, which
  // receives a list's mouse input and in whose coordinates visualItemRect answers.
  QTest::mouseClick(platoons->viewport(), Qt::LeftButton, {}, platoons->visualItemRect(platoons->item(1)).center());
  for (int n = 1; n <= kBoardBlitzBoxes; ++n) {
    auto* box = Find<QCheckBox>(window, ("BlitzCheck" + std::to_string(n)).c_str());
    // isVisibleTo asks whether the box itself is hidden relative to the window.
    EXPECT_FALSE(box->isVisibleTo(&window)) << n << " " << box->text().toStdString();
  }
  EXPECT_FALSE(test::SaveScreenshot(window, "fb_game_board_no_defence").empty());
  // With a defence chosen the boxes name its players.
  Find<QComboBox>(window, "TeamListDefense")->setCurrentIndex(1);
  auto* first = Find<QCheckBox>(window, "BlitzCheck1");
  EXPECT_TRUE(first->isVisibleTo(&window));
  EXPECT_NE(first->text(), "1");
}

TEST(PlayAnalysisBoardWindow, ReportsMenuOpensTheBoardModally) {
  DemoBoard demo;
  MainWindow main(*demo.s);
  auto* item = main.findChild<QAction*>("GAMEBOARDANAL");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Play Analysis");
  QString shown;
  // The handler is registered before the trigger because the modal window holds up the trigger
  // until its button is clicked. If no window came up, `shown` would stay empty and the last check
  // would fail.
  test::OnNextModal([&](QWidget& w) {
    shown = w.objectName();
    w.findChild<QPushButton*>("Command1")->click();
  });
  item->trigger();
  EXPECT_EQ(shown, "FBGAMEBOARD");
}

}  // namespace
}  // namespace huddle
