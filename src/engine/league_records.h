#pragma once

// The league's books of outstanding performances, kept when a game is over: the record book
// (single-game entries 1..63 and the same records for a season at 101..163 of "RECORDS") and the
// big-game list "BIGGAME" that the big-games report reads. Both read the two loaded teams: a
// player counts for a side only when his team byte is that side's entry of GameTeams.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/record_io.h"
#include "league/small_files.h"
#include "model/game.h"

namespace huddle {

struct TeamSlots;
struct StatLine;
struct Session;

// A day of the calendar, as the game end stamps its records.
struct CalendarDate {
  int32_t Year = 1899;
  int32_t Month = 12;
  int32_t Day = 30;
};

// Today on the local clock.
CalendarDate Today();
// "MM-DD-YYYY", the date a single-game record carries.
std::string RecordDateText(const CalendarDate& date);
// Days since 30 December 1899, the 8-byte date value of a big-game entry.
double DateSerial(const CalendarDate& date);

// The book's records by item 1..63 (the single-game entry; the season entry is item + 100).
inline constexpr int kLeagueRecordItems = 63;
inline constexpr int kSeasonRecordOffset = 100;
// The record's title as the records report prints it ("Rushing Att" ...).
std::string_view LeagueRecordTitle(int item);
// The figure of record `item` on one statistics line.
int32_t LeagueRecordValue(const StatLine& line, int item);
// Whether `value` takes record `item` from its holder's `mark`: for most records an equal figure
// is enough (a later holder replaces an earlier one); the punting, kick-return and kicking
// records need a greater one.
bool TakesLeagueRecord(int item, int32_t value, int32_t mark);

// Makes player `player` of `side` the holder of `entry` with `value`. A single-game record is
// dated `today`; a season record (`season` true) carries the team's season year (" 2006").
void SetLeagueRecord(std::vector<LeagueRecordEntry>& records, const TeamSlots& slots, int side, int player,
                     int entry, int32_t value, bool season, const CalendarDate& today);

// Compares every player's this-game and league-season lines with the book and takes over each
// record he reaches. Expects the season lines to include the game already. Implausible game lines
// are kept out of the single-game records; for the players examined there, kick-return yards are
// capped at 500 in the game line and 2500 in the season line.
void UpdateLeagueRecords(std::vector<LeagueRecordEntry>& records, TeamSlots& slots, const Game& game,
                         const CalendarDate& today);

inline constexpr const char* kBigGameFile = "BIGGAME";
inline constexpr size_t kBigGameSlotLength = 80;

// One entry of "BIGGAME" (70 bytes written in 80-byte slots).
struct BigGameEntry {
  std::string Name;      // the player's short name; a team's city (its first 10 characters)
  int16_t Value = 0;     // the figure that qualified
  std::string Team;      // the player's team abbreviation; blank for team entries
  std::string Opponent;  // the other side's abbreviation
  double Date = 0;       // days since 30 December 1899
  std::string Summary;
  std::string Category;  // "RUSH100", "REC100", ..., "DEFENSE200"
  int16_t Spare68 = 0;

  template <class Io>
  void Fields(Io& io) {
    io.Text(Name, 10);
    io(Value);
    io.Text(Team, 3);
    io.Text(Opponent, 3);
    io(Date);
    io.Text(Summary, 30);
    io.Text(Category, 12);
    io(Spare68);
  }
};

// The team game totals the team entries read, by side (this game).
struct TeamGameYards {
  BySide<int32_t> TeamRushYards{};
  BySide<int32_t> TeamPassYards{};  // gross, before sacks
  BySide<int32_t> TeamSackYards{};
};

// The game's big performances in the order they are appended: for side 1 then 2, each counting
// player's qualifying individual categories; then for side 1 and side 2 "OFFENSE400" and
// "DEFENSE200".
std::vector<BigGameEntry> BigGameEntries(const TeamSlots& slots, const Game& game, const TeamGameYards& yards,
                                         const CalendarDate& today);

// Appends one entry after the last one of "BIGGAME" in `leagueFolder` (the file is created by
// the first append). Each entry is written 70 bytes long, so the next number is
// length / 80 + 1 rounded.
void AppendBigGame(const std::filesystem::path& leagueFolder, const BigGameEntry& entry);

// Appends all of the game's big performances.
void RecordBigGames(const std::filesystem::path& leagueFolder, const TeamSlots& slots, const Game& game,
                    const TeamGameYards& yards, const CalendarDate& today);

// The same on a session: the league's record book and folder, today's date.
void UpdateLeagueRecords(Session& session);
void RecordBigGames(Session& session, const TeamGameYards& yards);

}  // namespace huddle
