#pragma once

#include <cstdint>

#include "league/rules_record.h"
#include "model/game.h"

namespace huddle {

class GameHooks;

// The standard formations of each side's game plan, taken on every change of possession.
struct BaseFormations {
  BySide<int32_t> Offense{0, 1, 1};
  BySide<int32_t> Defense{0, 1, 1};
};

// First downs the play earned in the teams' own game counters and the players' game lines; the
// caller adds them. A side or player of 0 means nothing to add.
struct FirstDownCredits {
  int32_t FourthDownsMadeSide = 0;
  int32_t TeamRushFirstDownsSide = 0;
  int32_t TeamPassFirstDownsSide = 0;
  int32_t TeamPenaltyFirstDownsSide = 0;
  int32_t RushFirstDownsPlayer = 0;       // of TeamRushFirstDownsSide
  int32_t ReceivingFirstDownsPlayer = 0;  // of TeamPassFirstDownsSide
};

// Turns the result of a scrimmage play, punt or field goal into the next down, distance and ball
// position: first downs, close spots, hand-overs, touchbacks, overtime starting spots, and the
// game's first-down and conversion counters. DriveEnded becomes "Y" when this update changed
// possession, else "N".
FirstDownCredits UpdateDownAndDistance(Game& game, GameHooks& hooks, const RulesRecord& rules,
                                       const BaseFormations& bases);

}  // namespace huddle
