/*
 * Prints the league leaders as text, one block per checked category, and joins the blocks into a
 * single report. A block has a title line, the column header, the main lines in one to three
 * columns and, when asked for, the secondary lists three abreast. The main list is built before
 * the secondary ones, and each build sorts the category's shared index list from the order the
 * last one left. The website report first goes through the same load and the same extra rushing
 * sort as LoadLeadersAsWindow, then prints all categories with the stored counts.
 */
#include "stats/leaders_report.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/session.h"
#include "stats/leaders/leader_lists.h"
#include "stats/leaders/report_scope.h"

namespace huddle {

namespace {

using C = LeaderCategory;

// How the main lines of a block are laid out and how the column header line is spaced.
struct BlockLayout {
  int Columns;                  // 1, 2 or 3 columns of main lines, filled column by column
  // Holds as many entries as there are columns, since the header is printed once for each gap.
  std::vector<int> HeaderGaps;  // blanks before each copy of the column header
  int HeaderTail = 0;           // blanks after the last copy
  int SecondColumn = 26;        // where the second cell of a secondary row starts
  bool BlankBeforeTables = false;
};

BlockLayout LayoutOf(LeaderCategory category) {
  switch (category) {
    case C::Rushing:
    case C::Receiving:
    case C::PuntReturns:
      return {2, {21, 22}};
    case C::KickReturns:
      return {2, {21, 22}, 0, 26, true};
    case C::Interceptions:
      return {2, {20, 21}};
    case C::Sacks:
    case C::Tackles:
      return {3, {20, 24, 24}, 10};
    case C::Fumbles:
      // Like sacks and tackles, except that the middle secondary cell starts one column earlier.
      return {3, {20, 24, 24}, 10, 25};
    case C::Passing:
    case C::Kicking:
    case C::Punting:
    case C::Scoring:
      return {1, {20}};
  }
  // Reached only by a value outside the enumerators, which gets the single-column layout.
  return {1, {20}};
}

// The report's own titles of the secondary figures, in the order of the figures.
std::vector<std::string> ReportTitles(LeaderCategory category) {
  // A title's position is the figure index passed to SecondaryLines, and the number of titles
  // decides how many lists are built. Reordering titles here would put them over the wrong
  // figures.
  switch (category) {
    case C::Rushing:
      return {"Rushing Attempts",    "Rushing Average",      "Rushing Long",
              "Rushing Touchdowns",  "Rushing Gains Of 10+", "Rushing First Downs",
              "Rushing First Down%", "Rushing Touchdown%",   "Yards/Game"};
    case C::Receiving:
      return {"Receiving Yards",
              "Receiving Average",
              "Receiving Long",
              "Receiving Touchdowns",
              "Receiving Gains Of 25+",
              "Receiving First Downs",
              "Receiving Drops",
              "Receiving Pass Attempts",
              "Receiving First Down%",
              "Receiving Touchdown%",
              "RAC Yards",
              "RAC Yards/Catch",
              "Yards/Game"};
    case C::Passing:
      return {"Pass Attempts", "Pass Completions", "Passing Yards",    "Interceptions",
              "Touchdowns",    "Yards/Attempt",    "Yards/Completion", "Completion%",
              "Interception%", "Touchdown%",       "Times Sacked",     "Sack%",
              "Yards/Game",    "Pass Gains 25+",   "Bad Passes"};
    case C::Interceptions:
      return {"Interception Yards", "Int Return Average", "Int Return Long", "Int Return Touchdowns",
              "Deflections"};
    case C::Sacks:
      return {"Sack Yards", "Hurries"};
    case C::Tackles:
      return {"Stuffs", "Stuff Yards", "Tackles/Game", "Forced Fumbles", "Safeties"};
    case C::KickReturns:
      return {"Kick Returns", "Kick Return Yards", "Kick Return Long", "Kick Return Touchdowns"};
    case C::PuntReturns:
      return {"Punt Returns", "Fair Catches", "Punt Return Yards", "Punt Return Long",
              "Punt Return Touchdowns"};
    case C::Fumbles:
      return {"Fumble Recoveries", "Recovery Touchdowns"};
    case C::Kicking:
      return {"Field Goal Attempts",  "Field Goals Made",  "Field Goal%",
              "Field Goals 40+",      "Field Goals 50+",   "Long Field Goals",
              "Extra Point Attempts", "Extra Points Made", "Extra Point%"};
    case C::Punting:
      return {"Punts",      "Punt Yards",    "Punts Inside 20", "Touchbacks",
              "Long Punts", "Punts Blocked", "Net Average"};
    case C::Scoring:
      return {"Field Goals", "Extra Points", "Two Point Conv"};
  }
  return {};
}

// Main line `place` (1-based) of the block, empty where the category has none.
std::string MainLine(const LeaderMainList& main, int place) {
  // Places count from 1 and the vector from 0; a place outside the list gives an empty string
  // instead of reading past the end.
  return place >= 1 && static_cast<size_t>(place) <= main.Lines.size()
             ? main.Lines[static_cast<size_t>(place - 1)]
             : std::string();
}

void PutMainLines(ReportText& out, const LeaderMainList& main, int columns, int n) {
  // Rounds up so that a partial row still prints. With n = 10 and 3 columns there are 4 rows: the
  // first holds places 1, 5 and 9, the last only 4 and 8. With n = 0 no row is printed.
  const int rows = (n + columns - 1) / columns;
  const char* gap = columns == 3 ? "    " : " ";
  for (int r = 1; r <= rows; ++r) {
    out.Put(MainLine(main, r));
    for (int c = 1; c < columns; ++c) {
      const int place = r + c * rows;
      // Tests against n, not the list's length, so ranks beyond the requested count stay out of
      // the later columns. The first column needs no test because the rows never outnumber n.
      if (place <= n) out.Put(gap).Put(MainLine(main, place));
    }
    out.EndLine();
  }
}

// The secondary lists in groups of three side by side, one blank line between groups.
void PutSecondaryTables(ReportText& out, LeaderTables& tables, LeaderCategory category,
                        const BlockLayout& layout, int m) {
  const std::vector<std::string> titles = ReportTitles(category);
  std::vector<std::vector<std::string>> cells;
  for (size_t s = 0; s < titles.size(); ++s) {
    // All lists are built before any is printed, because the output runs across three lists row by
    // row. They are built in figure order, which also settles ties, as each sort starts from the
    // one before.
    std::vector<std::string> lines = SecondaryLines(tables, category, static_cast<int>(s));
    // Cuts or pads every list to exactly m lines, so the row loop below can index each cell even
    // where a figure lists fewer players.
    lines.resize(static_cast<size_t>(m));
    cells.push_back(std::move(lines));
  }
  if (layout.BlankBeforeTables) out.EndLine();
  const std::array<int, 3> titleColumns = {6, 31, 56};
  // Cells start five columns left of their titles, or six for the middle one when a layout sets
  // 25.
  const std::array<int, 3> cellColumns = {1, layout.SecondColumn, 51};
  for (size_t first = 0; first < titles.size(); first += 3) {
    if (first > 0) out.EndLine();
    // The last group may be short: the 13 receiving figures make four groups of three and one of a
    // single list.
    const size_t size = std::min<size_t>(3, titles.size() - first);
    for (size_t k = 0; k < size; ++k) out.Tab(titleColumns[k]).Put(titles[first + k]);
    out.EndLine();
    for (size_t row = 0; row < static_cast<size_t>(m); ++row) {
      for (size_t k = 0; k < size; ++k) out.Tab(cellColumns[k]).Put(cells[first + k][row]);
      out.EndLine();
    }
  }
  for (int i = 0; i < 3; ++i) out.EndLine();
}

}  // namespace

LeaderReportCounts LeaderCountsOf(const SetupRecord& setup) {
  LeaderReportCounts counts;
  // Settings 0 to 9 give 5 to 50 lines in steps of five; anything higher gives 999, which the
  // list's length then limits.
  counts.Primary = setup.LeaderPrimaryTop > 9 ? 999 : 5 * (setup.LeaderPrimaryTop + 1);
  // Has no + 1, unlike the main count: 0 means no secondary tables, 1 means 5 lines and 10 means
  // 50.
  counts.Secondary = setup.LeaderSecondaryTop > 10 ? 999 : 5 * setup.LeaderSecondaryTop;
  return counts;
}

std::vector<std::string> PrintLeagueLeaders(LeaderTables& tables, LeaderCategory category,
                                            const LeaderReportCounts& counts, const std::string& leagueName) {
  // Has to run before the secondary tables: it sorts by the main key and copies the lines out, so
  // later sorts of the same list leave the printed ranking alone.
  const LeaderMainList main = BuildMainList(tables, category);
  const BlockLayout layout = LayoutOf(category);
  // Taken before the secondary sorts, one of which can shorten the fumbles list; n and m keep to
  // this length.
  const int listCount = static_cast<int>(tables.List(category).size());
  const int n = std::min(counts.Primary, listCount);
  const int m = std::min(counts.Secondary, listCount);

  ReportText out;
  out.Put("  League Leaders:").Put(Trim(leagueName)).Put(" ").Put(main.Keyword).EndLine();
  out.EndLine();
  for (const int gap : layout.HeaderGaps)
    out.Put(std::string(static_cast<size_t>(gap), ' ')).Put(main.Header);
  out.Put(std::string(static_cast<size_t>(layout.HeaderTail), ' ')).EndLine();
  PutMainLines(out, main, layout.Columns, n);
  out.EndLine();
  // An empty category or a secondary count of 0 ends the block after its header and main lines.
  if (m >= 1) PutSecondaryTables(out, tables, category, layout, m);
  return out.Lines();
}

Report ViewCommandRoutine(LeaderTables& tables, const std::array<uint8_t, 12>& checks,
                          const LeaderReportCounts& counts, const std::string& leagueName) {
  Report report{kLeadersReportKind, {}};
  // Blocks come out in category order, and only a check of exactly 1 selects one. A category's
  // sorts touch its own list alone, so skipping one leaves the others' order unchanged.
  for (int c = 0; c < kLeaderCategories; ++c) {
    if (checks[static_cast<size_t>(c)] != 1) continue;
    const std::vector<std::string> block =
        PrintLeagueLeaders(tables, static_cast<LeaderCategory>(c), counts, leagueName);
    report.lines.insert(report.lines.end(), block.begin(), block.end());
  }
  return report;
}

LeaderTables LoadLeadersAsWindow(Session& session) {
  // ApplyLeaderGroup only adds divisions, so flags left from an earlier choice would widen this
  // load if they were not cleared.
  session.reportScope.Divisions.fill(0);
  LeaderTables tables = LoadLeaders(session, StoredLeaderChoices(session));
  // Called for its sort alone; the returned lines are dropped. A later rushing list starts from
  // this order instead of the load order, which can change how equal keys fall.
  BuildMainList(tables, LeaderCategory::Rushing);
  return tables;
}

Report LeadersReportForWebsite(Session& session) {
  LeaderTables tables = LoadLeadersAsWindow(session);
  std::array<uint8_t, 12> all{};
  all.fill(1);
  return ViewCommandRoutine(tables, all, LeaderCountsOf(session.setup.ProgramSetup),
                            session.league.LeagueRules.LeagueName);
}

}  // namespace huddle
