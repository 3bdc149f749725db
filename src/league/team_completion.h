#pragma once

// The completion of a team once its files are read: the per-player rules the full team load
// applies (expected games, season over-use, missing longest gains, durability for short seasons,
// total defence, usage targets, default photo names, uniform numbers).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/player_records.h"

namespace huddle {

struct Session;
struct TeamTransfer;

// The second half of a full team load, run by LoadTeam once the files of team `CurrentTeam` are
// in slot `TeamSlot` and the planned lineups are read: lineup check, names, uniform numbers,
// photos, durability, the older layout's side files, ages and ratings, expected games and season
// over-use, the rating conversion, the computer coach's set-up when the game plan was made for
// another kind of team, total defence, adjustments, salaries, receiving checks, usage targets,
// stadium pictures and history rates; last the forward lineup tables are rebuilt from the
// completed players. Reads the league's rules and city list, sets the game's team of the slot,
// and draws from the session's dice only when lineups are filled.
void CompleteTeamLoad(Session& session, const TeamTransfer& transfer);

// Markers of the one-time player steps.
inline constexpr uint8_t kPhotoMarker = 9;
inline constexpr uint8_t kDurabilityMarker = 66;
inline constexpr uint8_t kUsageMarker = 33;

// More than this many players with a uniform number above 99 or equal to 32 means the numbers are
// not real: every uniform number of the team is cleared.
inline constexpr int kMaxOddUniforms = 10;
// Clears every uniform number of `players` (1-based, element 0 ignored) of `team` when more than
// ten of the team's players carry an impossible or placeholder number. Returns whether it did.
bool ClearPlaceholderUniforms(std::span<PlayerRecord> players, int team);

// The default photo file of a player, "<first part>_<second part><ending>" ("Last_First.JPEG" as the
// team load gives it), 40 characters. Characters that could take the name out of the photo folder
// (path separators, control characters) are left out; a name that is still not a plain file name
// gives a blank photo.
std::string DefaultPhotoFile(std::string_view lastName, std::string_view firstName,
                             std::string_view ending = ".JPEG");

// Durability rescaled for a real season of 8..14 games: Int(games / seasonGames x 5 + 0.4), held
// in 1..5, and 4 instead of 5 for a player who missed games.
uint8_t ShortSeasonDurability(int realGames, int realSeasonGames);

// The games a player is expected to play in a season (at least 6): his real-life games when he has
// any, else a figure by durability.
int ExpectedGames(int durability, int realSeasonGames, int realGames);

// The over-use level 0..3 of a usage ratio against the thresholds of levels 1..3.
int OveruseLevel(double ratio, double t1, double t2, double t3);

// The season over-use levels of a player against his real-life season.
struct SeasonOveruse {
  uint8_t Rushing = 0;
  uint8_t Receiving = 0;
  uint8_t Passing = 0;
  uint8_t Overused = 0;  // 1 when the level of his primary role is above 0
};
// `levels` are the rules' SeasonUsageLevels entries 1..3 (per cent above real usage in steps of
// 5); `usageScale` is held at least 1.
SeasonOveruse SeasonOveruseOf(const StatLine& real, const StatLine& season, std::string_view offensePosition,
                              const std::array<uint8_t, 4>& levels, double usageScale);

// A missing longest run or reception estimated from the averages (lines with more than 10 yards).
void FillMissingLongestGains(StatLine& real);

// Real-life forced fumbles above 10 are cleared; a season before 1999 holds at most 5.
void RepairForcedFumbles(StatLine& real);

// Total defence of a player: the best of his run and pass defence and 0.85 x run defence plus his
// pass defence (raised to 0.45 x pass rush when lower).
uint8_t TotalDefenseOf(int runDefense, int passDefense, int passRush);

// The usage targets from the real-life line (season and per game), once per player.
void SetUsageTargets(const StatLine& real, PlayerRatings& ratings);

}  // namespace huddle
