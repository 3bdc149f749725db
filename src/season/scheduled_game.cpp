/*
 * Refuses to play a scheduled game: every call throws std::runtime_error.
 */
#include "season/scheduled_game.h"

#include <stdexcept>

namespace huddle {

void PlayScheduledGame(Session&) {
  throw std::runtime_error("computer games cannot be played yet");
}

}  // namespace huddle
