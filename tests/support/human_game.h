#pragma once

// For window tests: a human game started the way a user starts one, from the main window's
// automatic play, up to its opening kickoff in the game window.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "app/main_window.h"
#include "common/session.h"
#include "common/ui/sound_player.h"
#include "common/ui/waiter.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "league/schedule.h"
#include "support/screenshot.h"

namespace huddle::test {

// The coin-toss window when the human wins the toss: "Kick 1st Half", so that the human home side
// kicks off whoever wins.
inline void KickFirstHalf(QWidget& toss) { toss.findChild<QPushButton*>("KickCommand")->click(); }

// Opens the first scheduled game with a human home coach from the main window's automatic play,
// seeded with `seed`: the scheduled games' window, the preferences' Ok and, when the human wins the
// toss, the coin-toss window answered by `answerToss`. The game window, not yet activated; nullptr
// when it did not open.
inline GAMEFORM* OpenHumanGame(Session& s, MainWindow& main, uint64_t seed,
                               std::function<void(QWidget&)> answerToss = KickFirstHalf) {
  LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
  SaveSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
  main.activationSeed = [seed] { return seed; };
  // The toss window opens only for a human winner, inside the preferences' Ok: it is answered
  // while the game starts, and nothing is left waiting for a window that never came.
  QTimer toss;
  QObject::connect(&toss, &QTimer::timeout, [&toss, &answerToss] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->objectName() != "COINTOSS" || !modal->isVisible()) return;
    toss.stop();
    answerToss(*modal);
  });
  toss.start(10);
  OnNextModal([](QWidget& w) {
    w.findChild<QPushButton*>("SelectWeekCommand")->click();
    w.findChild<QTableWidget*>("Grid")->cellClicked(0, 4);
    // The scheduled games' window stays the active modal while it loads the game: the
    // preferences are the window named so.
    auto* setup = new QTimer;
    QObject::connect(setup, &QTimer::timeout, [setup, tries = 0]() mutable {
      QWidget* modal = QApplication::activeModalWidget();
      const bool shown = modal != nullptr && modal->objectName() == "GAMESETUP";
      if (!shown && ++tries < 6000) return;
      setup->stop();
      setup->deleteLater();
      if (shown) modal->findChild<QPushButton*>("Command2")->click();
    });
    setup->start(10);
    w.findChild<QPushButton*>("PlayCommand")->click();
  });
  main.findChild<QAction*>("AUTOPLAYGAME")->trigger();
  toss.stop();
  return main.findChild<GAMEFORM*>("GAMEFORM");
}

// The same game, its window at 1280 x 900 with a recording sound player (left in `sound` when
// given) and an instant waiter, activated up to its opening kickoff.
inline GAMEFORM* StartHumanGame(Session& s, MainWindow& main, uint64_t seed,
                                RecordingSoundPlayer** sound = nullptr,
                                std::function<void(QWidget&)> answerToss = KickFirstHalf) {
  GAMEFORM* form = OpenHumanGame(s, main, seed, std::move(answerToss));
  if (form == nullptr) return nullptr;
  GameWindowHooks* hooks = GameWindowHooksOf(*form);
  auto player = std::make_unique<RecordingSoundPlayer>();
  if (sound != nullptr) *sound = player.get();
  hooks->SetSoundPlayer(std::move(player));
  hooks->SetWaiter(std::make_unique<InstantWaiter>());
  form->resize(1280, 900);
  form->Activate();
  return form;
}

}  // namespace huddle::test
