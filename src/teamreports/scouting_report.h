#pragma once

// The scouting report: how a team has called its plays, tallied from its two scouting logs under
// four filters (down, distance to go, field zone, formation), laid out as the three columns of the
// scouting window's grids and as the text of its View/Print.

#include <array>
#include <string>
#include <vector>

#include "model/scout_log.h"
#include "season/report_output.h"

namespace huddle {

struct Tables;

// List positions of the four filters; 0 ("Any") and a position outside the field's range select
// every entry.
struct ScoutFilters {
  int Down = 0;       // 1..4
  int ToGo = 0;       // distance band 1..5
  int Zone = 0;       // field zone 1..3
  int Formation = 0;  // 1..12 on offence, 1..15 on defence
};

// The fixed entries of the first three filter lists, position 0 first.
inline constexpr std::array<const char*, 5> kScoutDownEntries = {"Any", "1st", "2nd", "3rd", "4th"};
inline constexpr std::array<const char*, 6> kScoutToGoEntries = {
    "Any", "0 to 1 yards", "2 to 4 yards", "5 to 8 yards", "9 to 11 yards", "12+ yards"};
inline constexpr std::array<const char*, 4> kScoutZoneEntries = {
    "Any", "To Opponents 30", "Inside Opponents 30", "Inside Opponents 10"};
inline constexpr const char* kNoMatchingPlays = "No Matching Plays";
inline constexpr const char* kScoutReportKind = "TENDENCIES";

// One grid row: the texts of columns 0..2.
using ScoutRow = std::array<std::string, 3>;

// The grid of a side: no rows when the log holds no plays, one row "No Matching Plays" when no
// play passes the filters, else 99 rows.
std::vector<ScoutRow> ScoutOffenseGrid(const ScoutOffenseLog& log, const ScoutFilters& filters,
                                       const Tables& tables);
std::vector<ScoutRow> ScoutDefenseGrid(const ScoutDefenseLog& log, const ScoutFilters& filters,
                                       const Tables& tables);

// The texts of the four filter lists of a tab, as its View/Print names them.
struct ScoutFilterTexts {
  std::string Down, ToGo, Zone, Formation;
};

// The View/Print report of the grid in front: title, filter line, then one line per grid row with
// columns 1 and 2 at print columns 30 and 60. `city` is the team's city, trimmed.
Report ScoutReport(const std::string& city, bool offense, const ScoutFilterTexts& filters,
                   const std::vector<ScoutRow>& grid);

}  // namespace huddle
