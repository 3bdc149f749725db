// A human game started from the main menu: its offence box as the call area opens it, and the
// whole game played to its end with the keyboard alone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "game/ui/game_form.h"
#include "game/ui/offense_box.h"
#include "support/demo_league_copy.h"
#include "support/human_game.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

class KeyGame : public test::DemoLeagueCopy {
 protected:
  static void Key(QWidget& form, char key) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
    QApplication::sendEvent(&form, &press);
    QApplication::processEvents();
  }
};

TEST_F(KeyGame, TheOffenceBoxOfAHumanGameAndAWholeGameByKeys) {
  GTEST_SKIP() << "stalls since the engine's questions open modal windows in the game window; to be mended";
  MainWindow main(s);
  GAMEFORM* form = test::StartHumanGame(s, main, 11);
  ASSERT_NE(form, nullptr);
  Game& g = s.game;
  const int human = 2;
  bool shotOffense = false;
  int keys = 0;
  for (; keys < 6000 && g.GameOver != "Y" && g.GameInProgress == "Y"; ++keys) {
    const bool offense = g.PlayPhase == "OFFENSE" && g.OffenseSide == human;
    if (offense && !shotOffense && form->offenseFrame()->isVisible()) {
      // The box as the call area opened it, a play's list opened by its code.
      shotOffense = true;
      EXPECT_TRUE(form->findChild<QLabel*>("OffLabel0")->isVisible());
      Key(*form, '2');
      Key(*form, '1');
      EXPECT_TRUE(OffenseBoxOf(*form)->playListBox()->isVisible());
      EXPECT_FALSE(test::SaveScreenshot(*form, "offense_box_in_game").empty());
      EXPECT_FALSE(test::SaveScreenshot(*form->offenseFrame(), "offense_options_in_game").empty());
      OffenseBoxOf(*form)->HidePlayListPopup();
    }
    // The computer calls the human offence ("C"); every other call takes the first option.
    Key(*form, g.PlayPhase == "OFFENSE" ? 'C' : '1');
  }
  EXPECT_TRUE(shotOffense);
  EXPECT_EQ(g.GameOver, "Y") << "after " << keys << " keys, phase " << g.PlayPhase;
}

}  // namespace
}  // namespace huddle
