#pragma once

// The developer's statistics conversion: the teams of the active league built from one
// comma-separated text of real-life season statistics ("PEMMTRUXFB.TXT" in the league folder).
// Each player is 60 values; players are grouped into teams by their city in file order, the first
// city becoming team 2, the next team 3 and so on. Every player gets his real-life line (set 1),
// his positions and blocking and defence ratings from his share of games started.

#include <array>
#include <string>
#include <vector>

#include "common/session.h"
#include "model/player_records.h"

namespace huddle {

inline constexpr const char* kConversionFileName = "PEMMTRUXFB.TXT";
inline constexpr int kConversionValues = 60;
inline constexpr int kConversionSeasonYear = 2008;

// One player's values 1..60 as read (element 0 unused).
using ConversionValues = std::array<std::string, kConversionValues + 1>;

// The players of a conversion text, 60 values each; values left over at the end (a player cut
// short) are not a player.
std::vector<ConversionValues> ReadConversionPlayers(std::string_view text);

// Whether a surname (any case, blanks around it ignored) is one several players of a league
// share; such a player's short name carries his first initial.
bool IsConversionCommonSurname(std::string_view surname);

// Player p of a conversion (his record and real-life line; other records are not touched) for
// team `team`.
void ConvertPlayer(const ConversionValues& values, int team, PlayerRecord& player, StatLine& realLife);

// The whole conversion on the active league through team slot 1. Returns the number of teams
// made. A missing input file throws std::runtime_error before anything changes.
int ConvertStatistics(Session& session);

}  // namespace huddle
