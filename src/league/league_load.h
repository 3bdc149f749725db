#pragma once

#include <cstdint>

namespace huddle {

struct PlayerRecords;
struct Session;
struct Tables;
struct TeamGameState;
struct TeamSlots;

// The ratings marker of a player whose game ratings were converted from his real-life line.
inline constexpr int16_t kRatingsConvertedMarker = 32033;

struct LeagueLoadOptions {
  // Only the city names: for listing another folder's teams.
  bool CityNamesOnly = false;
  // Files-only team loads: no team is converted.
  bool RawTeamLoad = false;
};

// Loads the active league's city names and brings an older league up to the current data layout:
// every team whose first player's ratings were never converted is loaded and saved (which converts
// them), and the free agents of "AGENTS" whose ratings are missing or out of range are converted
// and repaired. Slot 1 holds the last team (or free agent) processed. A league that needs nothing
// is only read: loading it writes no file. Errors reach the caller.
void LoadLeague(Session& session, const LeagueLoadOptions& options = {});

// Converts the game ratings of one free agent from his base values, as the league load repairs
// the pool: in slot 1's scratch player 1, as a player of the free-agent team, then marks them
// converted and clears ratings out of range. An agent whose real-life season is after 2005, a
// defender without base values or a lineman whose base blocking is below 3 is left as he is
// (false).
bool ConvertFreeAgent(const Tables& tables, TeamSlots& slots, PlayerRecords& agent);

// Loads the league rules (see LoadRulesFiles) after loading and saving team location 1 into slot
// 1, which upgrades an older league's first team and reveals an older free-agent file, converted
// here once. Nothing at all happens while a game is in progress. Each step runs even when an
// earlier one failed.
void LoadRules(Session& session);

}  // namespace huddle
