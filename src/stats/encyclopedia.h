#pragma once

// The encyclopedia: an append-only archive of player-seasons that outlives any league folder.
// Each entry is a copy of one roster place's seven records, in the order and packing the roster
// file uses; the file sits in the program folder and collects seasons from every league folder
// added to it. Searching it, its report columns and its printed report are here too.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "league/league_list.h"
#include "model/roster_file.h"
#include "season/report_output.h"

namespace huddle {

struct Session;

inline constexpr const char* kEncyclopediaFileName = "FBEncyclopedia";
inline constexpr size_t kEncyclopediaRecordLength = 100;
inline constexpr int kEncyclopediaRecordsPerEntry = 7;
// Season bytes (year - 1850) a reader accepts: 1918 to 2029. Lower bytes mark empty places.
inline constexpr int kFirstEncyclopediaSeasonByte = 68;
inline constexpr int kLastEncyclopediaSeasonByte = 179;
// A search keeps at most this many entries.
inline constexpr size_t kMaxEncyclopediaResults = 7995;
inline constexpr const char* kEncyclopediaReportKind = "DATABASE";

// ---- The archive file ------------------------------------------------------------------------

// The archive in `archiveFolder` (an existing file found case-insensitively).
std::filesystem::path EncyclopediaPath(const std::filesystem::path& archiveFolder);

// Entries a reader sees: Int(length / 700 + 0.9); a trailing partial entry of 70 bytes or more
// counts, its missing records reading as zeros.
int64_t EncyclopediaEntryCount(const std::filesystem::path& archiveFolder);

// Appends one player's seven records after the last record present: base = Int(length / 100 +
// 0.9) is taken from the current length, and records base + 1 .. base + 7 are written, each
// padded with zeros to 100 bytes. A trailing partial record of 10 bytes or more is skipped over,
// a shorter one overwritten. Creates the file when missing.
void AppendEncyclopediaEntry(const std::filesystem::path& archiveFolder, const PlayerRecords& records);

// Entry e (from 1); records past the end read as zeros.
PlayerRecords ReadEncyclopediaEntry(const std::filesystem::path& archiveFolder, int64_t entry);

// Deletes the archive; a missing one is no error.
void EraseEncyclopedia(const std::filesystem::path& archiveFolder);

// ---- Working in another league folder ----------------------------------------------------------

// Keeps the active league folder and its city list while a routine points the session at another
// league folder. Restore() puts the folder back and reloads the league (LoadLeague); when the
// scope ends without it (an error on the way), the folder and the kept city list are put back
// without touching any file.
class ActiveLeagueScope {
 public:
  explicit ActiveLeagueScope(Session& session);
  ~ActiveLeagueScope();
  ActiveLeagueScope(const ActiveLeagueScope&) = delete;
  ActiveLeagueScope& operator=(const ActiveLeagueScope&) = delete;

  void Restore();

 private:
  Session& session_;
  std::filesystem::path leagueFolder_;
  CityNameList cityNames_;
  bool restored_ = false;
};

// Add Data: every location of `seasonFolder` with a city is loaded into slot 1 and its 75 places
// appended to the archive in the program folder, empty places included. Asks first; messages as
// the window shows them. `progress` is called before each loaded team with its location. False
// when nothing was added (no folder, or the question answered No). Errors reach the caller after
// the active league has been put back.
bool AddEncyclopediaSeason(Session& session, const std::filesystem::path& seasonFolder,
                           const std::function<void(int)>& progress = {});

// Erase: asks, deletes the archive. False when the question was answered No.
bool EraseEncyclopediaAsked(Session& session);

// ---- Search ------------------------------------------------------------------------------------

// The texts of the 24 filter boxes as typed. A numeric box reads as its leading number; blank or
// non-numeric text reads as 0. Where blank and 0 differ (the three yardage boxes) the text decides.
struct EncyclopediaFilter {
  std::string Name, Offense, Defense, Special, Team, FirstYear, LastYear;
  std::string RushAttempts, Receptions, PassAttempts, KickReturns, PuntReturns, Fumbles, Punts, Ints;
  std::string Sacks, Tackles, DefRating, Blocking, FieldGoals, Points;
  std::string RushYards, RecYards, PassYards;
};

// One entry of a search result.
struct EncyclopediaEntry {
  PlayerRecord Player;
  StatLine Real;
  StatLine League;
  PlayerRatings Ratings;
  std::string Team;  // three characters as stored
};

// The league-season points of a line as the Points minimum counts them (safeties included).
int EncyclopediaPoints(const StatLine& line);

// Whether the filter leaves an entry out: `chosen` is the statistics line in use (real-life or
// league season).
bool EncyclopediaExcludes(const EncyclopediaFilter& filter, const EncyclopediaEntry& entry,
                          const StatLine& chosen);

struct EncyclopediaSearch {
  bool TooMany = false;  // more than kMaxEncyclopediaResults passed: the result is empty
  std::vector<EncyclopediaEntry> Entries;
};

// Reads the archive in `archiveFolder` (created empty when missing) in file order and keeps the
// entries the filter lets through; `statSet` 1 tests the real-life line, 2 the league season.
EncyclopediaSearch SearchEncyclopedia(const std::filesystem::path& archiveFolder,
                                      const EncyclopediaFilter& filter, int statSet);

// ---- Report columns ----------------------------------------------------------------------------

// The thirteen reports in list order (item 0 .. 12).
inline constexpr std::string_view kEncyclopediaReports[] = {"Rushing",
                                                            "Receiving",
                                                            "Passing",
                                                            "Rushing & Receiving",
                                                            "Punt Returns",
                                                            "Kick Returns",
                                                            "Punting",
                                                            "Kicking",
                                                            "Interceptions",
                                                            "Scoring",
                                                            "Defensive Statistics",
                                                            "Defensive Rating",
                                                            "Blocking Rating"};

// The item a Report box text names, compared without regard to case; -1 when it names none.
int EncyclopediaReportItem(std::string_view text);

// One statistics column of a report: its heading and its cell, from the entry (its records and
// ratings) and the statistics line in use. The player database shows its columns through it too.
struct StatColumn {
  std::string Heading;
  std::function<std::string(const EncyclopediaEntry&, const StatLine&)> Cell;
};

// The columns of report `item` (0..12); none for any other item.
std::vector<StatColumn> StatColumnsOf(int item);

// A grid as the window shows it: row 0 the headings, column 0 the row number, column 1 the name
// (20 characters as stored), column 2 the season, column 3 the team, then the report's columns.
// Cells are record bytes (Windows-1252).
using EncyclopediaGrid = std::vector<std::vector<std::string>>;

// The grid of a search result for the Report box text `reportText` and statistics set `statSet`.
EncyclopediaGrid EncyclopediaGridOf(const std::vector<EncyclopediaEntry>& entries, int statSet,
                                    const std::string& reportText);

// The data rows (row 1 on) in the grid's generic order of `column`: cells that both read whole as
// numbers by value, others as text without regard to case; rows that compare equal keep their order.
void SortGridRows(EncyclopediaGrid& grid, int column, bool descending);
// Column 0 of the data rows numbered 1, 2, 3, ... from the top.
void RenumberGridRows(EncyclopediaGrid& grid);

// A click on the grid: a heading-row click (row 0) sorts the data rows by `column`, descending
// for columns above 1 and ascending for 0 and 1, the other way when the same column was the last
// sorting click; a click on the first data row counts as a sorting click of that row alone.
// Afterwards column 0 is renumbered from 1. `lastColumn` is the column of the last sorting click
// (-1 for none).
void ClickEncyclopediaGrid(EncyclopediaGrid& grid, int row, int column, int& lastColumn);

// The printed report of the grid in its current order; `item` is the Report box's selected item
// (-1 for typed text).
Report EncyclopediaReport(const EncyclopediaGrid& grid, int item);

}  // namespace huddle
