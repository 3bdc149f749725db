#pragma once

// The game import: an exchange file (a box file of another copy of the league) entered into the
// active league as if the game had been played here — both teams' season data, the players'
// season lines, the score records, the schedule entry, the bracket, the league records and
// big-game list — and kept as a new box file of this league.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/write_journal.h"
#include "league/league.h"
#include "model/game.h"
#include "model/team_misc.h"
#include "model/team_slots.h"

namespace huddle {

enum class ExchangeLayout { Invalid, Old, Current };

// Under 60,000 bytes no game; under 70,000 the older box layout; else the current one.
ExchangeLayout ExchangeLayoutOfSize(uint64_t bytes);

// Whether the game the readers left in `game` can enter `league` (its schedule loaded): two
// different teams 1..192 that have a city; a league game's schedule entry 0..ScheduleCount, and
// when above 0 naming the same visitor and home team and not yet played; a playoff game's bracket
// game 1..15.
bool ImportableGame(const Game& game, const League& league);

// The schedule version an imported game's entry is stamped with.
inline constexpr int16_t kImportedScheduleVersion = 2005;

// Marks the game's schedule entry played: status "P", the score text "<visitor>-<home>", version
// 2005, box file `gameNumber`, and the rushing, receiving and passing leaders and the notable feat
// (short names) where the game has them; the fourth text is left alone. Throws std::out_of_range
// for an entry outside 1..ScheduleCount.
void EnterImportedScheduleResult(League& league, const Game& game, const TeamSlots& slots,
                                 int32_t gameNumber);

struct Session;

// What the exchange file itself says of each side, kept apart because loading the two teams
// replaces the slots' records: its team game records and the possession time of its side records.
struct ImportedGameRecords {
  std::array<TeamMiscRecord, 3> Misc{};         // [1] visitor, [2] home
  std::array<int32_t, 3> PossessionSeconds{};  // seconds, [1] and [2]
};

// The game's figures added into a team's miscellany record `team` (the league's, just loaded):
// every season tally gains the game tally of `own` (the side's record from the file), the
// opponents' first downs, fourth downs, spare tallies 4..6 and lost fumbles gain those of `other`
// (the other side's record), the opponents' possession gains the other side's game possession,
// and this game's possession becomes `possessionSeconds`. Sums saturate at their field.
void AddImportedTeamGame(TeamMiscRecord& team, const TeamMiscRecord& own, const TeamMiscRecord& other,
                         int32_t possessionSeconds);

// A game line whose figures no game produces (a rush, catch or pass of 100 yards or more, 100
// rushes, catches or passes, 20 kicks, kick returns, fumbles or interceptions) counts nothing.
bool PlausibleImportedLine(const StatLine& line);

// The bookkeeping of the game the readers left in the session: both teams loaded (slot = side),
// the file's team game figures, won-lost records, the players' injuries and season lines (a
// playoff game's lines only with the bracket's statistics option), the two score records as game
// `gameNumber` (imported "Y", box format 3, the file's week, "Y" in the last byte for an internet
// game), the season columns, the power totals and the scouting logs; the writes of the score
// records and of both teams added to `writes`.
void EnterImportedGame(Session& session, const ImportedGameRecords& records, int32_t gameNumber,
                       std::vector<FileWrite>& writes);

enum class GameImportResult { Imported, Invalid };

// Imports one exchange file: size routing, the readers, the refusal rule (Invalid, nothing
// written, the file kept), the bookkeeping, the schedule entry, the bracket, the league records
// and big-game list, the game written as "BOX<n>.BOX" with n = NextScoresGameNumber, then the
// exchange file deleted. The league records are expected loaded and are saved after the game.
GameImportResult ImportGameFile(Session& session, const std::filesystem::path& file);

// The import window's Begin Import: each name of `chosen` (trailing blanks removed) in `folder`
// in order. Shows "You have not selected any games to import!" for an empty list, "<name> is an
// invalid file!" for each refused file, "Import Complete" at the end; a file that fails while it
// is being entered stops the import with "<name> could not be imported: <reason>" (the file kept),
// and a record book that cannot be read stops it before the first. Returns the number of games
// imported.
int ImportGames(Session& session, const std::filesystem::path& folder, const std::vector<std::string>& chosen);

}  // namespace huddle
