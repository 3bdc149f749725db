#pragma once

// A computer game played for a comparison: through the test's own hooks, with draws folded into a
// digest, at instant speed. What two runs of the same seed must share comes back: the result, the
// draws made and their digest, and the play log.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/session.h"
#include "game/computer_game.h"
#include "model/game_hooks.h"
#include "support/digest_dice.h"

namespace huddle::test {

struct TracedGame {
  ComputerGameResult result;
  uint64_t digest = 0;
  uint64_t draws = 0;
  std::vector<std::string> playLog;
};

// Plays the game `options` describe in `session`, shown to `hooks`; the session is left with its
// quiet hooks.
inline TracedGame PlayTracedGame(Session& session, const ComputerGameOptions& options, GameHooks& hooks) {
  auto dice = std::make_unique<DigestDice>();
  DigestDice& digest = *dice;
  session.dice = std::move(dice);
  session.hooks = &hooks;
  session.setup.ProgramSetup.ComputerGameSpeed = "INSTANT   ";
  TracedGame t;
  t.result = PlayComputerGame(session, options);
  session.hooks = &session.quietHooks;
  t.digest = digest.digest;
  t.draws = digest.draws;
  for (int32_t i = 1; i <= session.game.PlayLogCount; ++i)
    t.playLog.push_back(session.game.PlayLog[static_cast<size_t>(i)].Description);
  return t;
}

}  // namespace huddle::test
