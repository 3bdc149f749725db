#pragma once

// The first checks of the game import: which reader an exchange file needs, and whether the game
// it holds names teams, a schedule entry and a bracket game this league has, before anything of
// the league is written.

#include <cstdint>

#include "engine/game.h"
#include "league/league.h"
#include "league/team_slots.h"

namespace huddle {

enum class ExchangeLayout { Invalid, Old, Current };

// Under 60,000 bytes no game; under 70,000 the older box layout; else the current one.
ExchangeLayout ExchangeLayoutOfSize(uint64_t bytes);

// Whether the game the readers left in `game` can enter `league` (its schedule loaded): two
// different teams 1..192 that have a city; a league game's schedule entry 0..ScheduleCount, and
// when above 0 naming the same visitor and home team; a playoff game's bracket game 1..15.
bool ImportableGame(const Game& game, const League& league);

// The schedule version an imported game's entry is stamped with.
inline constexpr int16_t kImportedScheduleVersion = 2005;

// Marks the game's schedule entry played: status "P", the score text "<visitor>-<home>", version
// 2005, box file `gameNumber`, and the rushing, receiving and passing leaders and the notable feat
// (short names) where the game has them; the fourth text is left alone. Throws std::out_of_range
// for an entry outside 1..ScheduleCount.
void EnterImportedScheduleResult(League& league, const Game& game, const TeamSlots& slots,
                                 int32_t gameNumber);

}  // namespace huddle
