#pragma once

#include "common/session.h"
#include "league/team_load.h"

namespace huddle::test {

// Puts a team load's view of the game into the session, the way a game in progress leaves it.
inline void SetSessionGame(Session& session, const TeamGameState& state) {
  session.game.GameInProgress = state.GameInProgress ? "Y" : "N";
  session.game.GameType = state.GameType;
  session.game.PlayoffGame = state.PlayoffGame ? "Y" : "N";
  session.game.SavingCheckpoint = state.SavingCheckpoint ? "Y" : "N";
}

}  // namespace huddle::test
