#pragma once

namespace huddle {

// The state of the game in progress: situation, calls, play result, penalty state, film, tallies.
struct Game {};

}  // namespace huddle
