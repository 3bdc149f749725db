#include "game/scheduled_game.h"

#include <stdexcept>

#include "common/session.h"
#include "game/computer_game.h"

namespace huddle {

void PlayScheduledGame(Session& session) {
  const Game& g = session.game;
  ComputerGameOptions options;
  options.Visitor = g.GameTeams[1];
  options.Home = g.GameTeams[2];
  options.GameType = "L";
  options.ScheduleGameIndex = g.ScheduleGameIndex;
  // Each game its own seed from the session's generator (clock-seeded in the program).
  options.Seed = static_cast<uint64_t>(session.dice->Uniform() * 4294967296.0) + 1;
  if (!PlayComputerGame(session, options).Ended) throw std::runtime_error("the game did not reach its end");
}

}  // namespace huddle
