#pragma once

// A checkpoint comes from disk, and saved games travel between players: before a resume takes
// anything of it, the game it holds is read into a scratch session and its situation is checked,
// so that a damaged file is refused whole instead of leaving a game that cannot be played on.

#include <cstdint>
#include <filesystem>
#include <string>

#include "league/league_list.h"
#include "model/lineups.h"

namespace huddle {

struct Game;
struct Session;

// The longest game the checks accept: four quarters and overtime periods up to this number. A
// playoff game goes on until someone scores, so the bound is far above any game played, and low
// enough that a damaged byte (247) is caught.
inline constexpr int32_t kLastCheckpointQuarter = 20;
// A quarter of at most an hour.
inline constexpr int32_t kLongestQuarterSeconds = 3600;
// Ball spot and distance: a field of 100 yards.
inline constexpr int32_t kFieldYards = 100;
inline constexpr int32_t kPlayoffGames = 15;

// Why the restored situation `g` cannot be played on, or empty when it can. `cities` are the
// league's locations ("" for a free one); `teams` the two clubs the game is played by (the bracket's
// in a playoff game, else the saved ones).
std::string CheckpointFault(const Game& g, const CityNameList& cities, int32_t visitor, int32_t home);

// Reads the checkpoint `file` into a scratch session on `session`'s league folder (nothing of
// `session` changes) and checks it: empty when it can be resumed, else why not (a file that cannot
// be read included).
std::string CheckpointFileFault(const Session& session, const std::filesystem::path& file);

}  // namespace huddle
