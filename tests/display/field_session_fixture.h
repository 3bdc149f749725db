#pragma once

#include <filesystem>
#include <memory>

#include "common/session.h"
#include "engine/presnap_fixture.h"
#include "support/temp_dir.h"

namespace huddle::test {

// The presnap fixture's two lineups (Pro Basic 1 against the 4-3, side 1 with the ball at its own
// 35, first and 10) in a session with a game in progress in the window, a human visitor, and a
// program folder of its own with a "Stadiums" folder.
class FieldSessionFixture : public PresnapFixture {
 public:
  FieldSessionFixture() {
    StandardOffense();
    StandardDefense();
    Field();
    sessionStore->slots = *slots;
    sessionStore->tables = *tables;
    sessionStore->game = *game;
    Game& g = sessionStore->game;
    g.GameInProgress = "Y";
    g.PlayPhase = "OFFENSE";
    g.YardsToGoal = 65;
    g.YardsToGo = 10;
    g.SideController = {"", "H", "C"};
    sessionStore->setup.ProgramFolder = folder.Path();
    std::filesystem::create_directories(folder / "Stadiums");
  }

  TempDir folder;
  std::unique_ptr<Session> sessionStore = std::make_unique<Session>();
};

}  // namespace huddle::test
