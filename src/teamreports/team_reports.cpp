/*
 * Turns a tab number or a set of checked sections into report lines by placing the refusal rules
 * in front of the sheet writers. Both entry points go through Refusal and then TabLines, so a tab
 * and the matching section of the combined report share one writer. They stop differently: a tab
 * gives either one refusal line or one report, while the combined report keeps what it has written
 * and ends at the first refusal. The writers work on the Session, whose report kind has to be in
 * force before TabLines runs.
 */
#include "teamreports/team_reports.h"

#include "boxscore/box_score.h"
#include "common/report_text.h"
#include "common/session.h"
#include "teamreports/roster_sheets.h"
#include "teamreports/situation_analyses.h"
#include "teamreports/team_analysis_reports.h"
#include "teamreports/team_stats_sheet.h"

namespace huddle {

// The position in this list is the tab number, so the rows must stay in the order of the Tab
// enumeration below; a row moved alone would pair its caption and refusal flags with another tab's
// writer. Player Stats leaves the real-life flag off, so set 1 gets through there even with no
// games played.
const std::array<TeamReportTab, kTeamReportTabs> kTeamReportTabList = {{
    {"Player Stats", "TEAMREPORT", false, true},
    {"Team Stats", "TEAMREPORT", true, true},
    {"Roster", kRosterSheetKind, false, false},
    {"Salaries", kSalarySheetKind, false, false},
    {"QB Analysis", kQbAnalysisKind, true, true},
    {"Run Analysis", kRunAnalysisKind, true, true},
    {"Rec Analysis", kRecAnalysisKind, true, true},
    {"Blocking", kBlockingReportKind, true, true},
    {"Penalties", kPenaltyReportKind, true, true},
    {"Offense Analysis", kOffenseAnalysisKind, false, false},
    {"Formation Analysis", kFormationAnalysisKind, false, false},
    {"Offensive Depth", kOffenseDepthKind, false, false},
    {"Defensive Depth", kDefenseDepthKind, false, false},
}};

// The index here is also the index into TeamReportChoices::Sections and into kSteps of
// BuildReport, so the three have to change together. Rec stands before Run, the other way round
// from the tabs, and Blocking and Penalties have no section.
const std::array<TeamReportSection, kTeamReportSections> kTeamReportSectionList = {{
    {"Check2", "Team Stats"},
    {"Check1", "Player Stats"},
    {"Check4", "Roster"},
    {"SALARYCheck", "Salaries"},
    {"QBANALYSIScheck", "QB Analysis"},
    {"RECANALYSISCheck", "Rec Analysis"},
    {"RUNANALYSISCheck", "Run Analysis"},
    {"OffenseAnalysisCheck", "Offense Analysis"},
    {"FormationAnalysisCheck", "Formation Analysis"},
    {"OffenseDepthCheck", "Offensive Depth"},
    {"DefenseDepthCheck", "Defensive Depth"},
}};

namespace {

enum Tab : int {
  kPlayerStatsTab,
  kTeamStatsTab,
  kRosterTab,
  kSalariesTab,
  kQbTab,
  kRunTab,
  kRecTab,
  kBlockingTab,
  kPenaltiesTab,
  kOffenseAnalysisTab,
  kFormationAnalysisTab,
  kOffenseDepthTab,
  kDefenseDepthTab,
};

// The player statistics sheet of set `statSet`, as the window and the combined report write it.
std::vector<std::string> PlayerStatsSheet(Session& session, int slot, int team, int statSet) {
  // The slot's long reception starts from zero for each printing and not from what an earlier
  // sheet left there.
  session.game.TeamLongReception[static_cast<size_t>(slot)] = 0;
  ReportText out;
  PrintTeamStatSheet(session, out, slot, team, statSet);
  return out.Lines();
}

// The lines of the report behind tab `tab`.
std::vector<std::string> TabLines(Session& session, int tab, int slot, int team, int statSet,
                                  const std::vector<std::string>& gameEntries) {
  TeamSlots& slots = session.slots;
  switch (tab) {
    case kPlayerStatsTab:
      return PlayerStatsSheet(session, slot, team, statSet);
    case kTeamStatsTab:
      return PrintTeamStats(slots, slot, gameEntries);
    case kRosterTab:
      return RosterPrint(slots, slot, team);
    case kSalariesTab:
      return SALARYREPORT(slots, slot, team);
    case kQbTab:
      return QBANALYSISREPORT(slots, slot, team);
    case kRunTab:
      return RunAnalysisReport(slots, slot, team);
    case kRecTab:
      return RecANALYSISREPORT(slots, slot, team);
    case kBlockingTab:
    case kPenaltiesTab: {
      // Both reports take their players from the lists built for the same slot and statistics set,
      // so these are made first and one of them is passed on.
      const StatSheetLists lists = BuildStatSheetLists(session, slot, team, statSet);
      return tab == kBlockingTab ? BlockingReport(slots, slot, statSet, lists.BlockingPlayers)
                                 : PenaltyReport(slots, slot, statSet, lists.PenalizedPlayers);
    }
    case kOffenseAnalysisTab:
      return OffenseAnalysisReport(slots, slot, team);
    case kFormationAnalysisTab:
      return FormationAnalysisReport(slots, session.tables, slot);
    case kOffenseDepthTab:
      return OffenseDepthReport(slots, session.tables, slot);
    case kDefenseDepthTab:
      return DefenseDepthReport(slots, session.tables, slot);
    default:
      return {};
  }
}

// The refusal of a report that needs the league season, or nothing.
const char* Refusal(bool realRefused, bool noGamesRefused, int statSet, int gamesPlayed) {
  // The first test applies to set 1 and the second to set 2, so at most one can hold. For QB
  // Analysis with no games played, set 1 gives the real-life line and set 2 the no-games line.
  if (realRefused && statSet == 1) return kRealRefusal;
  if (noGamesRefused && statSet == 2 && gamesPlayed == 0) return kNoGamesRefusal;
  return nullptr;
}

}  // namespace

Report TeamReportTabReport(Session& session, int tab, int slot, int team, int statSet,
                           const std::vector<std::string>& gameEntries) {
  Report report;
  // A number outside 0 to 12 gives a report without lines; the test has to come before the table
  // lookup.
  if (tab < 0 || tab >= kTeamReportTabs) return report;
  const TeamReportTab& entry = kTeamReportTabList[static_cast<size_t>(tab)];
  report.kind = entry.kind;
  // The kind is already set at this point, so a refused report still carries the kind of its tab.
  if (team == 0) {
    report.lines = {kNoTeamRefusal};
    return report;
  }
  const int games = session.slots.GamesPlayed[static_cast<size_t>(slot)];
  if (const char* refusal = Refusal(entry.realRefused, entry.noGamesRefused, statSet, games)) {
    report.lines = {refusal};
    return report;
  }
  // The player statistics sheet titles itself by the kind in force.
  session.reports.ReportKind = entry.kind;
  report.lines = TabLines(session, tab, slot, team, statSet, gameEntries);
  report.lines.emplace_back();
  return report;
}

std::vector<std::string> BuildReport(Session& session, const TeamReportChoices& choices, int slot, int team,
                                     const std::vector<std::string>& gameEntries, std::string& kind) {
  // The two flags are passed to Refusal. They are kept apart from those in kTeamReportTabList, so
  // a changed refusal rule has to be entered in both tables.
  struct Step {
    int tab;
    const char* kind;  // nullptr: the kind stays
    bool realStops;
    bool noGamesStops;
  };
  // In kTeamReportSectionList order.
  static constexpr std::array<Step, kTeamReportSections> kSteps = {{
      {kTeamStatsTab, "TEAMSTATS", true, true},
      {kPlayerStatsTab, "TEAMREPORT", false, true},
      {kRosterTab, kRosterSheetKind, false, false},
      {kSalariesTab, kSalarySheetKind, false, false},
      {kQbTab, kQbAnalysisKind, true, true},
      {kRecTab, kRecAnalysisKind, true, true},
      {kRunTab, kRunAnalysisKind, true, true},
      {kOffenseAnalysisTab, nullptr, false, false},
      {kFormationAnalysisTab, nullptr, false, false},
      {kOffenseDepthTab, nullptr, false, false},
      {kDefenseDepthTab, nullptr, false, false},
  }};
  const int games = session.slots.GamesPlayed[static_cast<size_t>(slot)];
  std::vector<std::string> lines;
  for (size_t k = 0; k < kSteps.size(); ++k) {
    if (!choices.Sections[k]) continue;
    const Step& step = kSteps[k];
    if (const char* refusal = Refusal(step.realStops, step.noGamesStops, choices.StatSet, games)) {
      lines.emplace_back(refusal);
      // Later checked sections are dropped as well. With set 1 and Player Stats, Roster, QB
      // Analysis and Offense Analysis checked, the first two are written, the refusal line
      // follows, and Offense Analysis does not appear.
      break;
    }
    // A step without a kind runs under the one in force: after Roster, Offense Analysis keeps the
    // roster kind, and as the first checked section it keeps whatever the caller passed in.
    if (step.kind != nullptr) kind = step.kind;
    session.reports.ReportKind = kind;
    const auto section = TabLines(session, step.tab, slot, team, choices.StatSet, gameEntries);
    lines.insert(lines.end(), section.begin(), section.end());
    lines.emplace_back();
  }
  return lines;
}

}  // namespace huddle
