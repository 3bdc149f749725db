// The team windows that refresh themselves each time they come to the front do so once per
// coming to the front: a showing and the activation that follows it are one, and so are a child
// window's closing and the activation it hands back.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

#include "common/dice.h"
#include "common/session.h"
#include "support/demo_teams_fixture.h"
#include "support/screenshot.h"
#include "teams/ui/roster_sheet.h"
#include "teams/ui/roster_window.h"
#include "teams/ui/usage_form.h"

namespace huddle {
namespace {

// Counts the draws made through it.
class CountingDice final : public Dice {
 public:
  CountingDice() : Dice(Scripted{}) {}
  int draws = 0;

 private:
  double ScriptedUniform() override {
    ++draws;
    return inner.Uniform();
  }
  void ScriptedReseed(uint64_t seed) override { inner.Reseed(seed); }

  RandomDice inner{7};
};

class WindowActivationTest : public test::DemoTeamsTest {
 protected:
  void SetUp() override {
    DemoTeamsTest::SetUp();
    session.game.ScreenMode = "ROSTER";
    auto dice = std::make_unique<CountingDice>();
    counting = dice.get();
    session.dice = std::move(dice);
  }
  // Both teams in the slots as a game has them; each activation then fills the lineups, which
  // draws dice for the coach's view of the game: tied at midfield with 2:30 left, it draws its
  // bound for leaning to the pass every time.
  void StartGame() {
    Load(2, teams[1]);
    session.game.GameInProgress = "Y";
    session.game.ScreenMode = "GAMELINEUP";
    session.game.Quarter = 4;
    session.game.QuarterClock = 150;
    session.game.YardsToGoal = 50;
  }
  // The draws of `act`.
  template <class F>
  int DrawsOf(F&& act) {
    const int before = counting->draws;
    act();
    return counting->draws - before;
  }
  // A real modal window of the roster window's, closed once it is up and active.
  static void ShowChild(QWidget* parent) {
    QDialog child(parent);
    child.resize(200, 100);
    QTimer::singleShot(0, &child, [&child] {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&child));
      child.accept();
    });
    child.exec();
  }

  CountingDice* counting = nullptr;
};

TEST_F(WindowActivationTest, TheGameRosterWindowFillsTheLineupsOncePerShowing) {
  StartGame();
  RosterOpeners openers{{"TEAMNOTEBOOK", [] {}}};
  RosterWindow w(session, 1, openers);
  const int showing = DrawsOf([&] {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::qWait(20);
  });
  const int once = DrawsOf([&] { w.Activate(); });
  ASSERT_GT(once, 0) << "an activation in a game fills the lineups";
  EXPECT_EQ(showing, once);
  EXPECT_FALSE(test::SaveScreenshot(w, "roster_window_game_activation").empty());

  // Back from a window it opened: refreshed once, whether or not the front comes back to it
  // (the offscreen platform hands it back to no window).
  RosterWindow withChild(session, 1, {{"TEAMNOTEBOOK", [&withChild] { ShowChild(&withChild); }}});
  withChild.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&withChild));
  QTest::qWait(20);
  const int afterChild = DrawsOf([&] {
    withChild.findChild<QAction*>("TEAMNOTEBOOK")->trigger();
    QTest::qWait(50);
  });
  EXPECT_EQ(afterChild, once);
}

TEST_F(WindowActivationTest, TheUsageWindowAndTheSpreadsheetRefreshOncePerShowing) {
  RosterWindow roster(session, 1);
  roster.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&roster));

  // The usage window asks the roster window for its rows at each activation.
  int rowQueries = 0;
  UsageForm usage(
      session, 1,
      [&] {
        ++rowQueries;
        return std::vector<int>{1, 2, 3};
      },
      &roster);
  usage.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&usage));
  QTest::qWait(20);
  EXPECT_EQ(rowQueries, 1);
  EXPECT_FALSE(test::SaveScreenshot(usage, "usage_form_activation").empty());
  usage.hide();
  roster.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&roster));
  usage.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&usage));
  QTest::qWait(20);
  EXPECT_EQ(rowQueries, 2) << "a new showing refreshes again";
  usage.hide();

  // The spreadsheet rebuilds its grid at each activation.
  FBEDITGRID sheet(session, roster, &roster);
  int rebuilds = 0;
  QObject::connect(sheet.grid()->model(), &QAbstractItemModel::modelReset, [&rebuilds] { ++rebuilds; });
  sheet.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
  QTest::qWait(20);
  const int showing = rebuilds;
  rebuilds = 0;
  sheet.Activate();
  ASSERT_GT(rebuilds, 0);
  EXPECT_EQ(showing, rebuilds);
  EXPECT_FALSE(test::SaveScreenshot(sheet, "roster_sheet_activation").empty());
}

}  // namespace
}  // namespace huddle
