// A human game started from the main menu: its offence box as the call area opens it, and the
// whole game played to its end with the keyboard alone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdint>
#include <string>

#include "game/ui/game_done_form.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "game/ui/offense_box.h"
#include "narration/ui/pbp_panels.h"
#include "support/demo_league_copy.h"
#include "support/human_game.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

class KeyGame : public test::DemoLeagueCopy {
 protected:
  // Answers each of the engine's question windows as it comes up with its first enabled button,
  // the way a user who always takes the first offer would.
  struct QuestionAnswerer {
    QTimer timer;
    bool gameOverShown = false;
    QuestionAnswerer() {
      QObject::connect(&timer, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* done = qobject_cast<GAMEDONEFORM*>(modal)) {
          gameOverShown = true;
          done->Exit();
          return;
        }
        if (modal == nullptr || !kQuestions.contains(modal->objectName())) return;
        for (QPushButton* b : modal->findChildren<QPushButton*>()) {
          if (b->isVisible() && b->isEnabled()) {
            b->click();
            return;
          }
        }
      });
      timer.start(20);
    }
    inline static const QStringList kQuestions = {"COINTOSS", "SECONDHALF", "CLOCKMANAGEMENT", "REFEREE",
                                                  "FBReplayChallenge", "PACEFORM"};
  };

  static void Key(QWidget& form, char key) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
    QApplication::sendEvent(&form, &press);
    QApplication::processEvents();
  }
};

TEST_F(KeyGame, RBringsBackTheInjuryAndBoxButtonsAndOkHidesTheInjuryNote) {
  MainWindow main(s);
  QuestionAnswerer answerer;
  GAMEFORM* form = test::StartHumanGame(s, main, 7);
  ASSERT_NE(form, nullptr);
  GameWindowHooks& hooks = *GameWindowHooksOf(*form);
  hooks.injury->ShowNote("Irerod is injured");
  hooks.injury->OkButton()->hide();
  hooks.cover->BoxButton()->hide();
  hooks.pbp->Flag()->show();
  Key(*form, 'R');
  EXPECT_FALSE(hooks.injury->OkButton()->isHidden());
  EXPECT_FALSE(hooks.cover->BoxButton()->isHidden());
  EXPECT_TRUE(hooks.pbp->Flag()->isHidden());
  EXPECT_FALSE(test::SaveScreenshot(*form, "injury_note_in_game").empty());
  hooks.injury->OkButton()->click();
  EXPECT_TRUE(hooks.injury->isHidden());
}

// The first injury of this game: its note shows whole over the field, names the player who takes
// the injured one's place, and goes away at the next snap.
TEST_F(KeyGame, AnInjuryNoteNamesTheReplacementAndGoesAtTheNextSnap) {
  MainWindow main(s);
  QuestionAnswerer answerer;
  GAMEFORM* form = test::StartHumanGame(s, main, 13);
  ASSERT_NE(form, nullptr);
  Game& g = s.game;
  InjuryPanel& injury = *GameWindowHooksOf(*form)->injury;
  int keys = 0;
  for (; keys < 3000 && injury.isHidden() && g.GameInProgress == "Y"; ++keys)
    Key(*form, g.PlayPhase == "OFFENSE" ? 'C' : '1');
  ASSERT_FALSE(injury.isHidden()) << "no injury in " << keys << " keys";
  const std::string note = injury.Note()->text().toStdString();
  EXPECT_NE(note.find(" Replaced by "), std::string::npos) << note;
  EXPECT_TRUE(note.ends_with(".")) << note;
  EXPECT_FALSE(test::SaveScreenshot(*form, "injury_note_after_a_play").empty());
  const int32_t playsBefore = g.PlayLogCount;
  for (keys = 0; keys < 100 && g.PlayLogCount == playsBefore && g.GameInProgress == "Y"; ++keys)
    Key(*form, g.PlayPhase == "OFFENSE" ? 'C' : '1');
  ASSERT_GT(g.PlayLogCount, playsBefore);
  EXPECT_TRUE(injury.isHidden()) << "the next snap takes the note away";
}

TEST_F(KeyGame, TheOffenceBoxOfAHumanGameAndAWholeGameByKeys) {
  MainWindow main(s);
  QuestionAnswerer answerer;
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
      // The box keeps its grid, options and commands apart at a small and at a large window.
      const QSize before = form->size();
      for (const QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
        form->resize(size);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_FALSE(test::SaveScreenshot(*form, QString("offense_box_%1x%2").arg(size.width()).arg(size.height())
                                                     .toStdString())
                         .empty());
      }
      form->resize(before);
      QApplication::processEvents();
    }
    // The computer calls the human offence ("C"); every other call takes the first option.
    Key(*form, g.PlayPhase == "OFFENSE" ? 'C' : '1');
  }
  EXPECT_TRUE(shotOffense);
  EXPECT_TRUE(answerer.gameOverShown);
  EXPECT_EQ(g.GameOver, "Y") << "after " << keys << " keys, phase " << g.PlayPhase;
}

}  // namespace
}  // namespace huddle
