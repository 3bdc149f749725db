#pragma once

// For window tests: a human game started the way a user starts one, from the main window's
// automatic play, up to its opening kickoff in the game window.

#include <QAction>
#include <QPushButton>
#include <QTableWidget>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "app/main_window.h"
#include "common/session.h"
#include "common/ui/sound_player.h"
#include "common/ui/waiter.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "league/schedule.h"
#include "support/screenshot.h"

namespace huddle::test {

// The first scheduled game with a human home coach, seeded with `seed`, its window at 1280 x 900
// with a recording sound player (left in `sound` when given) and an instant waiter; nullptr when
// the game window did not open.
inline GAMEFORM* StartHumanGame(Session& s, MainWindow& main, uint64_t seed,
                                RecordingSoundPlayer** sound = nullptr) {
  LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
  SaveSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
  main.activationSeed = [seed] { return seed; };
  OnNextModal([](QWidget& w) {
    w.findChild<QPushButton*>("SelectWeekCommand")->click();
    w.findChild<QTableWidget*>("Grid")->cellClicked(0, 4);
    OnNextModal([](QWidget& setup) { setup.findChild<QPushButton*>("Command2")->click(); });
    w.findChild<QPushButton*>("PlayCommand")->click();
  });
  main.findChild<QAction*>("AUTOPLAYGAME")->trigger();
  auto* form = main.findChild<GAMEFORM*>("GAMEFORM");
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
