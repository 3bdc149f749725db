#pragma once
// The custom leaders report: for every chosen category a block of plain lines with the category's
// main list in one, two or three columns and its secondary lists side by side.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "season/report_output.h"
#include "stats/leaders/leader_tables.h"

namespace huddle {

struct Session;
struct SetupRecord;

inline constexpr const char* kLeadersReportKind = "LEADERS";

// How many lines a block asks for: main lines (5 x (choice + 1), 999 above choice 9 "All") and
// lines of each secondary list (5 x choice, 0 for "None", 999 above choice 10 "All").
struct LeaderReportCounts {
  int Primary = 5;
  int Secondary = 0;
};
LeaderReportCounts LeaderCountsOf(const SetupRecord& setup);

// The block of one category: builds its main list (sorting the category's list) and, when
// secondary lines are asked for and the category has players, its secondary lists.
std::vector<std::string> PrintLeagueLeaders(LeaderTables& tables, LeaderCategory category,
                                            const LeaderReportCounts& counts, const std::string& leagueName);

// The blocks of every checked category (`checks` in the window's tab order) one after the other.
Report ViewCommandRoutine(LeaderTables& tables, const std::array<uint8_t, 12>& checks,
                          const LeaderReportCounts& counts, const std::string& leagueName);

// The tables as the leaders window loads them: its conference choice clears the report's division
// flags, so the stored team choice alone decides; then the rushing list is built once, as the
// window shows it first.
LeaderTables LoadLeadersAsWindow(Session& session);

// The report of all twelve categories with the stored choices and counts, as the league web site
// takes it for its leaders page. Writes no file.
Report LeadersReportForWebsite(Session& session);

}  // namespace huddle
