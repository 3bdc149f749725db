// The way out of the game window, in a human game started from the main menu: the last play of
// the fourth quarter leaves the board on the final whistle and the game-over window's Exit takes
// the game window off the screen; the window's own close works in the middle of a game.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/main_window.h"
#include "display/ui/scoreboard_panel.h"
#include "game/ui/game_done_form.h"
#include "support/demo_league_copy.h"
#include "support/human_game.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

class GameWindowEnd : public test::DemoLeagueCopy {
 protected:
  // The human home side's defence box, after the opening kickoff.
  GAMEFORM* AtTheDefensesCall(MainWindow& main) {
    GAMEFORM* form = test::StartHumanGame(s, main, 7);
    if (form == nullptr) return nullptr;
    form->show();
    QTest::mouseClick(form->findChild<QPushButton*>("SpecialCommand1"), Qt::LeftButton);
    return s.game.PlayPhase == "DEFENSE" ? form : nullptr;
  }
  static QString Board(GAMEFORM& form, const char* label) {
    auto* board = form.findChild<ScoreboardPanel*>();
    auto* shown = board != nullptr ? board->findChild<QLabel*>(label) : nullptr;
    return shown != nullptr ? shown->text().trimmed() : QString("(no %1)").arg(label);
  }
};

TEST_F(GameWindowEnd, TheLastPlayOfRegulationEndsOnTheFinalWhistleAndExitTakesTheWindowAway) {
  MainWindow main(s);
  GAMEFORM* form = AtTheDefensesCall(main);
  ASSERT_NE(form, nullptr);
  Game& g = s.game;
  // One second left in a game the home side leads by more than any one play can change.
  g.Quarter = 4;
  g.QuarterClock = 1;
  g.Score[1] = 3;
  g.Score[2] = 30;

  bool gameOverShown = false;
  QString quarter, clock, down;
  test::OnNextModal([&](QWidget& w) {
    gameOverShown = qobject_cast<GAMEDONEFORM*>(&w) != nullptr;
    quarter = Board(*form, "QUARTERLABEL");
    clock = Board(*form, "ClockLabel");
    down = Board(*form, "DownLabel");
    EXPECT_FALSE(test::SaveScreenshot(*form, "game_form_final_whistle").empty());
    if (auto* exit = w.findChild<QPushButton*>("ExitCommand")) {
      QTest::mouseClick(exit, Qt::LeftButton);
    } else {
      w.close();
    }
  });
  QTest::mouseClick(form->findChild<QPushButton*>("DefenseComputerCommand"), Qt::LeftButton);

  ASSERT_TRUE(gameOverShown);
  EXPECT_EQ(quarter, "4") << "a game decided in regulation shows no fifth quarter";
  EXPECT_EQ(clock, "0:00");
  EXPECT_EQ(down, "");
  EXPECT_EQ(g.GameInProgress, "N");
  EXPECT_FALSE(form->isVisible()) << "Exit ends the game and the game window leaves the screen";
}

TEST_F(GameWindowEnd, TheWindowsOwnCloseEndsAGameInTheMiddle) {
  MainWindow main(s);
  GAMEFORM* form = AtTheDefensesCall(main);
  ASSERT_NE(form, nullptr);
  for (const bool answer : {false, true}) {
    SCOPED_TRACE(answer);
    s.quietMessages.answers.push_back(answer);
    // close() sends the window its close event, as the title bar's close button does.
    EXPECT_EQ(form->close(), answer);
    EXPECT_EQ(s.game.GameInProgress, answer ? "N" : "Y");
    EXPECT_EQ(form->isVisible(), !answer);
  }
}

}  // namespace
}  // namespace huddle
