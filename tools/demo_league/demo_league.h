#pragma once

#include <cstdint>
#include <filesystem>

namespace huddle::demo {

// The season the demo league plays and the seed the build uses.
inline constexpr int kDemoSeason = 2007;
inline constexpr uint64_t kDemoSeed = 20070909;
inline constexpr int kDemoTeams = 32;

// The team locations of the demo league: four in each of the eight divisions its season had,
// placed where the system itself derives division and conference (1..4 division 1, 9..12
// division 4, ...).
int DemoLocation(int team);  // team 1..32

// Makes the demo league from nothing in `leagueFolder` (created when missing) through the
// system's own savers: rules of the 2007 season, cities and divisions, 32 draft-league teams with
// rosters of random rookies by position need (their game ratings converted from their base values
// as a free agent's are), a 16-game schedule of unplayed games; then every
// team is loaded (which completes its lineups, depth charts and plans) and saved. Scratch files go
// to `programFolder`. The same seed gives byte-identical files.
void MakeDemoLeague(const std::filesystem::path& leagueFolder, const std::filesystem::path& programFolder,
                    uint64_t seed = kDemoSeed);

}  // namespace huddle::demo
