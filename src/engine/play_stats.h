#pragma once

// The statistics step of a scrimmage play: game lines of the players involved, team game totals,
// quarter scores, breakdown lines, usage levels, the play-log texts and the film entry's score.

#include <array>
#include <cstdint>

#include "model/lineups.h"

namespace huddle {

struct Session;

void UpdatePlayStats(Session& session);

// The formation rows whose players' game lines already carry this game's mark (Games = 1), kept
// for one quiet run of the between-play driver (EngineTallies::QuietRun) by side and formation.
// In such a run only the game touches the lines, and it only ever sets the mark, so a row met
// again in the run marks nobody new; a row that differs in any slot marks its eleven again.
struct OnFieldMarksMemo {
  struct Kept {
    uint64_t quietRun = 0;
    FormationSlots row{};
  };
  std::array<std::array<Kept, kOffenseFormations + 1>, 3> offense{};
  std::array<std::array<Kept, kDefenseFormations + 1>, 3> defense{};
};

}  // namespace huddle
