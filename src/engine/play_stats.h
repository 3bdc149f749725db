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

// The slots of a defending row whose players the pass result's sack tests can reach (2 sacks or
// more today, or more than 9 in the league season), kept for one quiet run by side and formation
// with the row and the side's count of sacks credited in the run (CreditedSacks, counted by the
// play counter). Within a run the league season's lines stay and a game line's sacks change only
// when the play counter credits a sack, so the same row at the same count reaches the same slots.
struct SackReachMemo {
  struct Kept {
    uint64_t quietRun = 0;
    FormationSlots row{};
    uint32_t credited = 0;
    uint32_t slots = 0;  // bit k: slot k
  };
  std::array<std::array<Kept, kDefenseFormations + 1>, 3> kept{};
  std::array<uint32_t, 3> CreditedSacks{};  // by side
};

}  // namespace huddle
