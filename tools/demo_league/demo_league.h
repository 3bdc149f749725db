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

// How the demo's clubs stand against the norm of their season.
enum class DemoClubs {
  kDrawnAroundNorm,  // each club's figures drawn once around the norm: a league with standings
  kAtTheNorm,        // every club exactly at the norm: a league for checking the engine
};

// Makes the demo league from nothing in `leagueFolder` (created when missing) through the
// system's own savers: rules of the 2007 season, cities and divisions, 32 draft-league teams with
// rosters of random rookies by position need, whose real-life lines are brought to a club of the
// 2007 season (club_season.h) before their game ratings are converted as a free agent's are, and
// the computer scheduler's 16 games in 17 weeks, unplayed; then every team is loaded (which
// completes its lineups, depth charts and plans), its base defence given the club's interceptions
// and sacks, and saved. Scratch files go to `programFolder`. The same seed gives byte-identical
// files.
void MakeDemoLeague(const std::filesystem::path& leagueFolder, const std::filesystem::path& programFolder,
                    uint64_t seed = kDemoSeed, DemoClubs clubs = DemoClubs::kDrawnAroundNorm);

}  // namespace huddle::demo
