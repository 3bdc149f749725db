// A human game started from the main menu: its offence box as the call area opens it, and the
// whole game played to its end with the keyboard alone.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "app/main_window.h"
#include "app/sound_player.h"
#include "app/waiter.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "game/ui/offense_box.h"
#include "league/schedule.h"
#include "support/demo_league_copy.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

class KeyGame : public test::DemoLeagueCopy {
 protected:
  // The first scheduled game with a human home coach, from the main window's automatic play, up
  // to its opening kickoff.
  GAMEFORM* StartGame(MainWindow& main) {
    LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
    SaveSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
    main.activationSeed = [] { return uint64_t{11}; };
    test::OnNextModal([](QWidget& w) {
      w.findChild<QPushButton*>("SelectWeekCommand")->click();
      w.findChild<QTableWidget*>("Grid")->cellClicked(0, 4);
      test::OnNextModal([](QWidget& setup) { setup.findChild<QPushButton*>("Command2")->click(); });
      w.findChild<QPushButton*>("PlayCommand")->click();
    });
    main.findChild<QAction*>("AUTOPLAYGAME")->trigger();
    auto* form = main.findChild<GAMEFORM*>("GAMEFORM");
    if (form == nullptr) return nullptr;
    GameWindowHooks* hooks = GameWindowHooksOf(*form);
    hooks->SetSoundPlayer(std::make_unique<RecordingSoundPlayer>());
    hooks->SetWaiter(std::make_unique<InstantWaiter>());
    form->resize(1280, 900);
    form->Activate();
    return form;
  }

  static void Key(QWidget& form, char key) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
    QApplication::sendEvent(&form, &press);
    QApplication::processEvents();
  }
};

TEST_F(KeyGame, TheOffenceBoxOfAHumanGameAndAWholeGameByKeys) {
  MainWindow main(s);
  GAMEFORM* form = StartGame(main);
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
