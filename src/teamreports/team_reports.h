#pragma once

// The team reports: thirteen tabs over one team, each refused or written by its writer, and the
// combined report of the checked sections for one team or all.

#include <array>
#include <string>
#include <vector>

#include "season/report_output.h"
#include "teamreports/team_report_choices.h"

namespace huddle {

struct Session;

inline constexpr int kTeamReportTabs = 13;

inline constexpr const char* kRealRefusal = "Real life data is not available for this report.";
inline constexpr const char* kNoGamesRefusal = "No games played.";
inline constexpr const char* kNoTeamRefusal = "No team is selected.";

// The tabs in their order: caption, report kind, whether "Real" refuses it, whether no games
// refuses it.
struct TeamReportTab {
  const char* caption;
  const char* kind;
  bool realRefused;
  bool noGamesRefused;
};
extern const std::array<TeamReportTab, kTeamReportTabs> kTeamReportTabList;

// The sections of the combined report in the order they are written; `box` is the check box's
// object name and caption.
struct TeamReportSection {
  const char* box;
  const char* caption;
};
extern const std::array<TeamReportSection, kTeamReportSections> kTeamReportSectionList;

// Tab `tab` of the team in slot `slot` (location `team`, 0 when none is chosen) with statistics
// set `statSet`: the refusal line or the report, then one empty line; "No team is selected." for
// no team. `gameEntries` are the team's game list entries.
Report TeamReportTabReport(Session& session, int tab, int slot, int team, int statSet,
                           const std::vector<std::string>& gameEntries);

// The combined report's lines for the team in slot `slot`: the checked sections in their order,
// each followed by an empty line, stopping at a section refused by "Real" or by no games. `kind`
// receives the kind of the last section that sets one.
std::vector<std::string> BuildReport(Session& session, const TeamReportChoices& choices, int slot, int team,
                                     const std::vector<std::string>& gameEntries, std::string& kind);

}  // namespace huddle
