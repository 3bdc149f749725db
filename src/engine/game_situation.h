#pragma once

#include <cstdint>
#include <vector>

#include "engine/down_distance.h"
#include "engine/game_start.h"
#include "engine/period_end.h"
#include "engine/ticker.h"
#include "league/team_load.h"

namespace huddle {

struct Session;

// The game-situation routines on a whole session: each takes the teams from the two slots, the
// rules and the schedule from the league, the draws from the session's dice and shows through the
// session's hooks.

void SetDefaultFormations(Session& session);
int32_t RollDice(Session& session, int32_t n);
void TossCoin(Session& session);
void ShowCoinTossResult(Session& session);
void RecordFilmPlay(Session& session);
// Whether anybody reads this game's play log (the drive chart) and its scouting entries: the game
// window and its box score in a game somebody watches (NarrationTextRead), a league game's box
// file and the teams' scouting logs at its end, a checkpoint of a game not played quickly. An
// exhibition nobody watches keeps neither: its play-log lines are opened and counted but take no
// text, and its plays go into no scouting entry. No decision of the game reads either.
bool PlayLogKept(const Session& session);
void SetPlayLogScore(Session& session);
void UpdateDownAndDistance(Session& session);
void CheckPeriodEnd(Session& session);
void WriteTickerEntry(Session& session);
std::vector<TickerView> LoadTicker(Session& session);

// The schedule week of the game being played; 0 for a game outside the schedule.
int32_t ScheduledWeek(const Session& session);

}  // namespace huddle
