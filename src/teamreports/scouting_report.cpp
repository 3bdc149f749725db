/*
 * Counts the logged plays that pass four filters and sets the shares out as text in three columns.
 * Each grid function walks the log once, counting into arrays indexed by the field's own value,
 * then writes labels and figures to fixed rows; the two sides differ in fields and layout but
 * share the filters and the number format. ScoutReport counts nothing itself: it prints a finished
 * grid row by row. Nothing is kept between calls.
 */
#include "teamreports/scouting_report.h"

#include <algorithm>
#include <span>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "model/tables.h"

namespace huddle {
namespace {

constexpr int kGridRows = 99;

// A filter position selects the entries whose field equals it; 0 or a position outside 1..last
// selects all.
bool Passes(int position, int last, uint8_t field) {
  // With last 4, position 3 takes just the entries whose field is 3, while 0 and 5 take them all.
  // An entry whose field is 0 is therefore found only with the filter off.
  if (position < 1 || position > last) return true;
  return field == position;
}

// All four filters must agree. The formation limit differs by side, so a formation filter of 13
// selects that formation on defence but every formation on offence.
template <class Play>
bool PassesFilters(const Play& play, const ScoutFilters& f, int formations) {
  return Passes(f.Down, 4, play.Down) && Passes(f.ToGo, 5, play.ToGoBand) &&
         Passes(f.Zone, 3, play.FieldZone) && Passes(f.Formation, formations, play.Formation);
}

// "##0.0" right-aligned in 5 characters, cut to the last 5.
std::string Figure(double value) {
  return LastChars(RightAlign(FormatNumber(value, "##0.0"), 5), 5);
}

// The divisor must not be 0: callers return early on a zero total or raise the divisor to 1. A
// count of 1 out of 3 gives " 33.3".
std::string Percent(int count, int of) {
  return Figure(static_cast<double>(count) * 100.0 / of);
}

std::string FormationCell(const std::string& name, int count, int total) {
  return FixedText(name, 16) + Percent(count, total);
}

template <class Play>
std::span<const Play> LoggedPlays(const ScoutLog<Play>& log) {
  // Logged plays start at index 1, so a length of 3 yields entries 1, 2 and 3. The span only
  // points into the log, which must outlive it.
  return std::span<const Play>(log.Entries).subspan(1, static_cast<size_t>(ScoutLogLength(log)));
}

using Counts = std::array<int, 256>;

}  // namespace

std::vector<ScoutRow> ScoutOffenseGrid(const ScoutOffenseLog& log, const ScoutFilters& filters,
                                       const Tables& tables) {
  const auto plays = LoggedPlays(log);
  if (plays.empty()) return {};
  int total = 0, runs = 0;
  // Each array has a counter for every value of a byte, so a byte without a row of its own still
  // lands in range; its play counts in the total.
  Counts formations{}, kinds{}, routes{}, directions{};
  for (const ScoutOffensePlay& play : plays) {
    if (!PassesFilters(play, filters, 12)) continue;
    ++total;
    ++formations[play.Formation];
    ++kinds[play.Play];
    ++routes[play.Route];
    // Kinds 1 to 10 are runs; any other value, 0 included, becomes a pass, because passes are
    // found by subtraction below. Directions are counted for runs alone, to match their divisor.
    if (play.Play >= 1 && play.Play <= 10) {
      ++runs;
      ++directions[play.Direction];
    }
  }
  // Stops before the total is used as a divisor. The single row tells this case apart from an
  // empty log, which gives no rows.
  if (total == 0) return {ScoutRow{kNoMatchingPlays, "", ""}};
  const int passes = total - runs;
  // The floor of 1 covers filters that leave no runs or no passes. With 10 plays, all passes, the
  // Draw row works out as 0 * 100 / 1 and shows 0.0.
  const int runDivisor = std::max(runs, 1), passDivisor = std::max(passes, 1);

  std::vector<ScoutRow> grid(kGridRows);
  grid[0][0] = "Formation";
  for (int f = 1; f <= 12; ++f)
    grid[f][0] = FormationCell(tables.OffenseFormationNames[f], formations[f], total);
  grid[16][0] = "Total Plays: " + std::to_string(total);

  grid[0][1] = "     Rushing " + Percent(runs, total);
  // Label and kind are paired because the row does not always equal the kind: Misc is kind 9 but
  // sits in row 8. Kinds 8 and 10 count as runs without a row, so the shares need not add up to
  // 100.
  constexpr std::array<std::pair<const char*, int>, 8> kRuns = {{{"        Draw ", 1},
                                                                 {"        Dive ", 2},
                                                                 {"        Trap ", 3},
                                                                 {"  Off Tackle ", 4},
                                                                 {"       Sweep ", 5},
                                                                 {"       Pitch ", 6},
                                                                 {"       Trick ", 7},
                                                                 {"        Misc ", 9}}};
  for (size_t i = 0; i < kRuns.size(); ++i)
    grid[i + 1][1] = kRuns[i].first + Percent(kinds[kRuns[i].second], runDivisor);
  grid[10][1] = "   Direction";
  constexpr std::array<const char*, 3> kDirections = {"      Inside ", "        Left ", "       Right "};
  for (size_t d = 0; d < kDirections.size(); ++d)
    grid[11 + d][1] = kDirections[d] + Percent(directions[d], runDivisor);

  grid[0][2] = "    Passing " + Percent(passes, total);
  constexpr std::array<std::pair<const char*, int>, 7> kPasses = {{{"     Screen ", 21},
                                                                   {"      Short ", 22},
                                                                   {"     Medium ", 23},
                                                                   {"       Long ", 24},
                                                                   {"       Bomb ", 25},
                                                                   {"      Trick ", 26},
                                                                   {"       Misc ", 29}}};
  for (size_t i = 0; i < kPasses.size(); ++i)
    grid[i + 1][2] = kPasses[i].first + Percent(kinds[kPasses[i].second], passDivisor);
  grid[9][2] = "     Patern ";
  constexpr std::array<std::pair<const char*, int>, 8> kRoutes = {{{"      Hitch ", 1},
                                                                   {"      Slant ", 2},
                                                                   {"        Out ", 3},
                                                                   {"      Cross ", 4},
                                                                   {"       Flat ", 5},
                                                                   {"   Straight ", 6},
                                                                   {"        Fly ", 7},
                                                                   {"       Misc ", 9}}};
  for (size_t i = 0; i < kRoutes.size(); ++i)
    grid[i + 10][2] = kRoutes[i].first + Percent(routes[kRoutes[i].second], passDivisor);
  return grid;
}

std::vector<ScoutRow> ScoutDefenseGrid(const ScoutDefenseLog& log, const ScoutFilters& filters,
                                       const Tables& tables) {
  const auto plays = LoggedPlays(log);
  if (plays.empty()) return {};
  int total = 0, blitzers = 0, blitzPlays = 0, keyed = 0, doubled = 0, aggressive = 0, conservative = 0;
  Counts formations{}, calls{}, coverages{};
  for (const ScoutDefensePlay& play : plays) {
    if (!PassesFilters(play, filters, 15)) continue;
    ++total;
    ++formations[play.Formation];
    ++calls[play.Call];
    ++coverages[play.Coverage];
    // Adds up blitzing players, while the next line counts plays that had any. Plays with 0, 2, 0
    // and 3 blitzers give 5 over 2 plays: a Blitz% of 50.0 and an average of 2.5, not 1.3.
    blitzers += play.Blitzers;
    if (play.Blitzers != 0) ++blitzPlays;
    if (play.ReceiverFocus == 1) ++keyed;
    if (play.ReceiverFocus == 2) ++doubled;
    if (play.Style == 1) ++aggressive;
    if (play.Style == 2) ++conservative;
  }
  if (total == 0) return {ScoutRow{kNoMatchingPlays, "", ""}};

  std::vector<ScoutRow> grid(kGridRows);
  grid[0][0] = "Formation";
  for (int f = 1; f <= 15; ++f)
    grid[f][0] = FormationCell(tables.DefenseFormationNames[f], formations[f], total);
  grid[17][0] = "Total Plays: " + std::to_string(total);

  constexpr std::array<const char*, 5> kCalls = {"        Basic ", "          Run ", "         Pass ",
                                                 "      Prevent ", "     Goalline "};
  // Calls are numbered from 1 but labels from 0, hence c + 1 for the counter; the row happens to
  // be the same number here, whereas coverages start at row 8.
  for (size_t c = 0; c < kCalls.size(); ++c) grid[c + 1][1] = kCalls[c] + Percent(calls[c + 1], total);
  grid[7][1] = "     Coverage ";
  constexpr std::array<const char*, 6> kCoverages = {"  Zone-Normal ", "   Zone-Short ", "    Zone-Deep ",
                                                     "   Man-Normal ", "    Man-Tight ", "    Man-Loose "};
  for (size_t c = 0; c < kCoverages.size(); ++c)
    grid[c + 8][1] = kCoverages[c] + Percent(coverages[c + 1], total);

  grid[1][2] = "        Blitz% " + Percent(blitzPlays, total);
  // Without a blitz the cell stays empty, which also avoids a divisor of 0.
  if (blitzPlays > 0) grid[2][2] = "  Ave Blitzers " + Figure(static_cast<double>(blitzers) / blitzPlays);
  grid[3][2] = "        Keyed% " + Percent(keyed, total);
  grid[4][2] = "      Doubled% " + Percent(doubled, total);
  grid[5][2] = "   Aggressive% " + Percent(aggressive, total);
  grid[6][2] = " Conservative% " + Percent(conservative, total);
  return grid;
}

// The filter texts are printed as passed, so the caller must hand over those the grid was built
// with. An empty grid leaves just the title and filter lines.
Report ScoutReport(const std::string& city, bool offense, const ScoutFilterTexts& filters,
                   const std::vector<ScoutRow>& grid) {
  ReportText text;
  text.Put(city + " Scouting Report: " + (offense ? "Offense" : "Defense")).EndLine();
  text.EndLine();
  text.Put("Down: " + filters.Down + "     " + "To Go: " + filters.ToGo + "     " +
           "Yards To Goal: " + filters.Zone + "     " + "Formation: " + filters.Formation + "     ")
      .EndLine();
  text.EndLine();
  // Columns 1 and 2 start at print columns 30 and 60; an empty cell adds no blanks.
  for (const ScoutRow& row : grid) {
    text.Put(row[0]);
    if (!row[1].empty()) text.Tab(30).Put(row[1]);
    if (!row[2].empty()) text.Tab(60).Put(row[2]);
    text.EndLine();
  }
  return Report{kScoutReportKind, text.Lines()};
}

}  // namespace huddle
