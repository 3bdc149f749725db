#pragma once

#include <filesystem>

#include "league/agents.h"

namespace huddle {

struct League;

// Free agents of the older layout keep three 100-byte records each.
inline constexpr double kOldAgentBytes = 300;

// Rewrites the free-agent file "AGENTS" of the league folder from the older layout (player record
// and the two statistics lines) to the current one of seven records per agent, the four new
// records zero; Int(length / 300 + 0.9) agents are read. The in-memory agent list is marked stale.
// Errors reach the caller.
void ConvertAgentsFile(const std::filesystem::path& leagueFolder, League& league);

}  // namespace huddle
