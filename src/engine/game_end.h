#pragma once

// Closing a finished game once: the film, a playoff result, the schedule entry with the game's
// leaders and note, the most valuable player, the league's season bookkeeping (season lines,
// records, standings, "SCORES", team totals, power total, post-game injuries, scouting logs and
// both teams saved), the box file and the game-over window; then the two teams are released.
//
// A step that fails (a file that cannot be written, a value that does not fit its field) ends the
// game end there and is reported once through GameHooks::ReportGameEndFailure; the steps before
// it stay done. Only the film is reported and skipped, since nothing later needs it.
//
// The files of a game end are written as one unit of work: the steps prepare every write in
// memory, in their order, and then all of them go to disk through a journal in the league folder
// (GAMEEND.JNL, common/write_journal.h), flushed once before the first write and once after the
// last. A program that dies on the way leaves the journal, and FinishInterruptedGameEnd redoes
// the whole game end before the league is read again; a journal cut short means no file was
// touched, and the game is played again. So a game is never half recorded: the schedule entry
// "P", its two "SCORES" records, both clubs, the league records, the box file and the film come
// together or not at all, and a game number that a schedule entry holds is never given again.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/write_journal.h"

namespace huddle {

struct Game;
struct Session;
struct TeamSlots;
struct PlayoffRecord;
struct League;
struct StatLine;

void FinishGame(Session& session);

inline constexpr const char* kGameEndJournalFileName = "GAMEEND.JNL";

// Finishes a game end that the program's death interrupted (its journal in `leagueFolder`), to be
// called before the league's files are read. Returns whether one was finished. Throws when its
// files cannot be written; the journal then stays for the next try.
bool FinishInterruptedGameEnd(const std::filesystem::path& leagueFolder);

// Writes one game's files in `folder` as one unit of work: the journal first, flushed; then every
// write, unflushed (a new file made where it stands, the journal being there to redo it); then one
// flush of them all, and the journal goes. `failed(i, error)` hears of a
// write that could not be made (i: its index, kJournalWrite or kFlushWrites) and says whether the
// others go on; without a journal they are still made. Returns false when a write stopped the
// unit or the flush failed (the writes before stay made). `gameNumber` names the game to the crash
// tests' kill point.
inline constexpr size_t kJournalWrite = static_cast<size_t>(-1);
inline constexpr size_t kFlushWrites = static_cast<size_t>(-2);
bool CommitGameWrites(const std::filesystem::path& folder, std::span<const FileWrite> writes, int32_t gameNumber,
                      const std::function<bool(size_t, const std::string&)>& failed);

// Cuts a write down to the bytes it changes in its file: from the first byte that differs from
// what stands there to the last. Returns false when nothing differs (a game leaves the coach and
// the game plan as they were): the write is left out, and the game end journals, writes and
// flushes fewer files and bytes (a game adds a few hundred bytes to a scouting log of 30,000). A
// whole-file write to a file of the same length (the schedule, the records, a roster) is cut the
// same way: under the game end's journal it needs no temporary and rename, only its changed bytes.
// The file ends up the same byte for byte. A file that cannot be read, is not a plain file, or
// does not hold the whole range (or holds more than a whole write gives), gets the write as it is.
bool CutWriteToChange(FileWrite& write);

// The environment variable that makes a game end kill its own process at one point, for the
// crash tests: "<game number>:<point>"; point 0 leaves the journal cut short, point 1 kills after
// the journal, 1 + i after the i-th file write, and the last point after the flush.
inline constexpr const char* kGameEndKillPointVariable = "HUDDLE_TEST_GAME_END_KILL";

// The schedule entry's leader texts and game note from the game lines; "" when nobody qualifies.
struct GameLeaders {
  std::string Rushing;
  std::string Receiving;
  std::string Passing;
  std::string Note;
};
// Leaders are named by last name, or by the short name without surrounding blanks (an imported game).
enum class LeaderNames { Last, Short };
GameLeaders FindGameLeaders(const Game& game, const TeamSlots& slots, LeaderNames names = LeaderNames::Last);

// The winning side's most valuable player: the roster index (0 for none) and his points.
struct MostValuablePlayer {
  int player = 0;
  int points = 0;
};
MostValuablePlayer FindMostValuablePlayer(const Game& game, const TeamSlots& slots, int side);

// A playoff game's result in the bracket: both scores, the winner (the home team when it scored
// more, else the visitor) and the winner moved on to his next bracket game, as its first team when
// that is still empty, else as its second. Throws std::out_of_range for a game outside 1..15 or a
// value that does not fit its byte.
void EnterPlayoffResult(PlayoffRecord& bracket, int game, const std::array<int32_t, 3>& teams,
                        const std::array<int32_t, 3>& score);

// The power rating points side s earns from the game (the opponent's total and record as they are
// when it is computed).
int32_t PowerPoints(const Game& game, const TeamSlots& slots, int side);

// The steps of the league-season bookkeeping that a game imported from another copy of the league
// shares with game end, so that it counts as the same game played here.

// A player's game line into his league-season line: counts added (five of them only below 240,
// the forced fumbles restarting above 30), longest figures kept, every sum saturating at its field.
void AddGameToSeasonLine(StatLine& season, const StatLine& game);

// Won, lost and tied of both teams, the home team's home counters, and the division, conference
// and (for `networkGame`) network counters of the game's two teams in slots 1 and 2. A playoff game
// without the bracket's statistics option changes none of them.
void EnterStandings(const League& league, const Game& game, TeamSlots& slots, bool networkGame);

// Side `side`'s season columns of its team record: its own game totals and its opponent's.
void AddTeamSeasonColumns(const Game& game, TeamSlots& slots, int side);

// The game's single-game and season records taken into the league's record book, and the writes
// that append its big performances to the big-game list and save the record book.
std::vector<FileWrite> LeagueBooksWrites(Session& session);

// The game's scouting entries of side `side` appended to its team's season logs.
void AppendGameScoutLogs(const Game& game, TeamSlots& slots, int side);

}  // namespace huddle
