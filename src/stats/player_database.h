#pragma once

// The player database: a browser over every player of the league at once. At each opening every
// rostered player of every team and every free agent is read afresh into a plain list of entries
// (nothing is stored but the window's choices); the grid shows the entries that pass the window's
// position group, team and report kind in that kind's columns, sorts by a clicked column and
// prints its top rows as a report.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "league/league_list.h"
#include "league/setup.h"
#include "season/report_output.h"
#include "stats/encyclopedia.h"

namespace huddle {

struct Session;

// One player: his record, both statistics lines, his ratings and the team text, the team's
// abbreviation as stored or " * " for a free agent. The encyclopedia's search result has the same
// shape, so both grids share their columns.
using DatabaseEntry = EncyclopediaEntry;

inline constexpr const char* kFreeAgentTeamText = " * ";
inline constexpr const char* kDatabaseReportKind = "DATABASE";

// ---- Loading -----------------------------------------------------------------------------------

// Every entry of the league folder: teams in location order (locations without a city skipped),
// within a team the roster places 1..75 whose team byte is the location, then the free agents of
// "AGENTS" (Int(length / 700 + 0.5) of them) whose team byte is 255, lineman blocking below 3
// raised to 3. Before that the rosters of locations 1, 9, 17, ..., 185 are checked: when one of them
// is not in the seven-records layout, every team with a city is loaded and saved again, with
// `converting` called before each. Team slot 1 is used as scratch for the check and the
// conversion. Every entry is kept, however large the league.
std::vector<DatabaseEntry> LoadDatabase(Session& session, const std::function<void(int)>& converting = {});

// ---- The window's lists ------------------------------------------------------------------------

inline constexpr int kRosterInfoReport = 13;
inline constexpr std::string_view kRosterInfoName = "Roster Info";
// The fourteen report kinds in list order: the encyclopedia's thirteen reports, then "Roster Info".
std::vector<std::string_view> DatabaseReports();

inline constexpr std::string_view kDatabasePositionGroups[] = {"All Players",
                                                               "Offensive Players",
                                                               "Offensive Linemen",
                                                               "Skill Players",
                                                               "QB",
                                                               "RB",
                                                               "WR",
                                                               "TE",
                                                               "G",
                                                               "T",
                                                               "C",
                                                               "Defensive Players",
                                                               "Defensive Linemen",
                                                               "Linebackers",
                                                               "Defensive Backs",
                                                               "DT",
                                                               "DE",
                                                               "ILB",
                                                               "OLB",
                                                               "CB",
                                                               "S",
                                                               "K",
                                                               "P",
                                                               "KR",
                                                               "PR",
                                                               "Long Snappers",
                                                               "Holders"};

inline constexpr std::string_view kDatabaseStatLines[] = {"Real Statistics", "Computer Statistics"};
inline constexpr std::string_view kDatabasePrintMax[] = {"All", "Top 10", "Top 20", "Top 50", "Top 100"};

// The report kind (0..13) or position group (0..26) a list text names, compared in upper case;
// -1 when it names none.
int DatabaseReportItem(std::string_view text);
int DatabasePositionGroupOf(std::string_view text);

// The "Minimum" list of a report kind: "No Minimum", then one entry per step ("50 Attempts").
std::vector<std::string> DatabaseMinimumList(int kind);

// The team list's locations in list order: every location with a city, by an exchange sort of
// the trimmed city names compared byte by byte (two cities of one name both stay). The list shows
// "All Teams", these cities, then "Free Agents Only".
std::vector<int> DatabaseTeamOrder(const CityNameList& cities);

// The team choice of a team-list position: kAllTeams, a location, or kFreeAgentsOnly.
inline constexpr int kAllTeams = 0;
inline constexpr int kFreeAgentsOnly = -1;
int DatabaseTeamChoice(const std::vector<int>& order, int position);

// ---- The grid ----------------------------------------------------------------------------------

// What the grid is built from: the window's choices when Refresh is pressed.
struct DatabaseChoices {
  std::string Report;    // the report kind's text as shown; "" when none is chosen
  std::string Position;  // the position group's text
  int Team = kAllTeams;  // DatabaseTeamChoice
  int Minimum = 0;       // "Minimum" list position; 0 and positions past the list keep everyone
  int StatSet = 0;       // 2 the league season; anything else the real-life season
  bool Positions = false;
  bool Age = false;
  bool Fumbles = false;
  bool FreeAgents = false;
  bool Value = false;
};

// Row 0 the headings (column 1 the report kind's text, columns 0 and 2 none); each row after it
// the row number, the 20-character name as stored, the team text, then the optional "Pos" and
// "Age", the kind's columns, the optional " Fmb" and value columns. Widths in twips.
struct DatabaseGrid {
  EncyclopediaGrid Cells;
  std::vector<int> Widths;
};

// The columns of report kind `kind` (0..13); none for any other.
std::vector<StatColumn> DatabaseColumnsOf(int kind);

// The grid of the entries that pass the position group, the kind's display rule, the team choice
// and the minimum, in entry order.
DatabaseGrid DisplayDatabaseGrid(const std::vector<DatabaseEntry>& entries, const DatabaseChoices& choices);

// The sort a click leaves behind: the column and its order (1 ascending, 2 descending), none at first.
struct DatabaseSort {
  int Column = -1;
  int Order = 0;
};

// A click on the grid at `row` (0 the heading row) and `column`. A heading click sorts the data rows
// by the column, descending when the same column was last sorted ascending, else ascending; a click
// on the first data row counts as a sorting click of that row alone. Every click renumbers column 0.
void ClickDatabaseGrid(EncyclopediaGrid& grid, int row, int column, DatabaseSort& sort);

// The printed grid: a heading line and the rows in grid order, at most 10, 20, 50 or 100 of them
// for "Print/Disk Max" positions 1..4 (all for any other). Cells and headings are cut to their
// last 5 characters, the last column to 12 when "Value" is checked.
Report DatabaseReport(const EncyclopediaGrid& grid, int printMax, bool valueChecked);

// ---- Stored choices ----------------------------------------------------------------------------

// The window's controls as its activation sets them from the settings: list positions (-1 none
// selected) and check boxes. A position past its list selects the list's first entry, a team
// position past the team list leaves "All Teams", a check byte other than 1 reads unchecked and
// a statistics line byte above 2 reads as 2.
struct DatabaseControls {
  int Position = 0;
  int Report = 0;
  int Minimum = 0;
  int PrintMax = 0;
  int StatLine = -1;
  int Team = 0;
  bool FreeAgents = false;
  bool Positions = false;
  bool Age = false;
  bool Fumbles = false;
  bool Value = false;
};
DatabaseControls StoredDatabaseControls(const SetupRecord& setup, int teamListEntries);

// The stored minimum of report kind `kind`, as a position in its "Minimum" list.
int StoredDatabaseMinimum(const SetupRecord& setup, int kind);

}  // namespace huddle
