#pragma once

// The team comparison: every team that has played, its own season totals (offence) beside the
// totals of its opponents (defence), as the nineteen-column grid rows and the ranking by yards per
// play. Usable without a window: the comparison window, the quick league report and the league web
// site all start from LoadTeamDataCompare.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "league/league_list.h"
#include "model/team_record.h"
#include "season/report_output.h"

namespace huddle {

inline constexpr int kCompareGridColumns = 19;
inline constexpr size_t kCompareListLimit = 100;  // lines the window's ranking lists keep

// The compared teams, 1-based as the rankings number them (entry 0 unused).
struct TeamCompareData {
  int TeamCount = 0;
  std::vector<TeamRecord> CompareTeams{TeamRecord{}};
  std::vector<int> CompareGames{0};  // won + lost + tied
  std::vector<int> CompareOrder{0};  // the current ranking, a permutation of 1..TeamCount
};

// Every location with a city, a selection flag of 1 and at least one game, in location order,
// read from "TEAMS" of `leagueFolder`. A record beyond the end of the file reads blank and so has
// no games.
TeamCompareData LoadTeamDataCompare(const std::filesystem::path& leagueFolder, const CityNameList& cities,
                                    const std::array<uint8_t, kTeamLocations + 1>& selected);

// One side's season totals of a compared team.
struct CompareTotals {
  double RA = 0, RY = 0, RT = 0, PA = 0, PC = 0, PY = 0, SK = 0, SY = 0, IN = 0, PT = 0, PTS = 0, FD = 0,
         FU = 0, PEN = 0, G = 0;
  double NetPass() const { return PY - SY; }
  double NetYards() const { return RY + PY - SY; }
  double Plays() const { return RA + PA + SK; }
};
CompareTotals SideTotals(const TeamRecord& team, int games, bool offense);

// The team passer rating: the player formula with the factor 16.666 instead of 100/6, rounded
// down to a tenth after adding a half-tenth; 0 without attempts, never negative.
double TeamPassRate(double attempts, double completions, double interceptions, double touchdowns,
                    double yards);

// Quotient shown in a grid or list cell: 0 when the divisor is 0.
double CompareRatio(double value, double divisor);

using CompareGridRow = std::array<std::string, kCompareGridColumns>;

// The grid of a side: the heading row, then one row per compared team in location order.
std::vector<CompareGridRow> CompareGridRows(const TeamCompareData& data, bool offense);

// Ranks data.CompareOrder in place by the side's yards per play (stable, descending by key; on
// defence the key is 100 minus the yards per play, 0 when they are 0) and returns the list lines
// of the teams whose yards per play are above 0, the rank counting every team.
std::vector<std::string> RankByYardsPerPlay(TeamCompareData& data, bool offense);

// The 28 statistics a side is ranked by, in list order (index 21 differs between the sides).
std::vector<std::string> CompareStatisticNames(bool offense);

// Ranks data.CompareOrder in place by statistic `index` (0..27) of the side, stable, from the order
// the previous ranking left, and returns one line per team: rank in 3, a blank, 13 characters of
// the city, then the value ("###0" in 5 or "##0.0" in 6). An index outside 0..27 (nothing selected)
// keeps the order and shows 0.0 for every team.
std::vector<std::string> RankByStatistic(TeamCompareData& data, bool offense, int index);

// What the charts report is asked for: the side, whether its grid section is written (the grid's
// rows in their current order, heading row first), and the typed "Main Leader" and "Secondary"
// counts.
struct CompareChartsRequest {
  bool Offense = true;
  bool WriteGrid = true;
  std::vector<CompareGridRow> Grid;
  std::string MainLeader = "99";
  std::string Secondary = "5";
};

// The charts report of one side: the title, the grid with two lines of league totals, and nine
// groups of three rankings (the first N teams of statistics 0..26). The teams are read again from
// "TEAMS" (every location with a city and games), so the rankings start from location order.
std::vector<std::string> BuildCompareCharts(const std::filesystem::path& leagueFolder,
                                            const CityNameList& cities, const std::string& leagueName,
                                            const CompareChartsRequest& request);

inline constexpr const char* kTeamCompareReportKind = "TEAMCOMPARE";

// The quick league report: the standings and an empty line, the offence and the defence charts
// without their grid sections ("Main Leader" 10, "Secondary" empty), and an empty line.
Report BuildQuickLeagueReport(const Report& standings, const std::filesystem::path& leagueFolder,
                              const CityNameList& cities, const std::string& leagueName);

// Heading of the yards-per-play lists.
inline constexpr const char* kYardsPerPlayHeading = "  Run   Pass  Total  Play";

}  // namespace huddle
