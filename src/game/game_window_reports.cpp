/*
 * Builds the injury and usage reports as lines of text from the two team slots. InjuryReport reads
 * the player records directly, while UsageReport takes its cells from the roster grid and lays
 * them out in fixed columns.
 */
#include "game/game_window_reports.h"

#include <string_view>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/session.h"
#include "teams/roster_grid.h"

namespace huddle {
namespace {

std::string City(const Session& session, int side) {
  return std::string(Trim(session.slots.SlotTeams[static_cast<size_t>(side)].City));
}

}  // namespace

// Refuses only while the first quarter's clock still shows its full length, so reports open once
// any time has run off.
bool GameReportsAvailable(const Game& g, const RulesRecord& rules) {
  return !(g.Quarter == 1 && g.QuarterClock == rules.QuarterMinutes * 60);
}

Report InjuryReport(const Session& session) {
  Report report;
  report.lines.push_back(City(session, 1) + " @ " + City(session, 2) + " Injury Report");
  const TeamSlots& slots = session.slots;
  for (size_t side = 1; side <= 2; ++side) {
    const std::string abbreviation(Trim(slots.SlotTeams[side].Abbreviation));
    for (size_t p = 1; p <= static_cast<size_t>(kRosterPlayers); ++p) {
      const std::string name = std::string(Trim(slots.SlotFirstNames[side][p])) + " " +
                               std::string(Trim(slots.SlotLastNames[side][p])) + " (" + abbreviation + ")";
      // The two tests are independent: a player with games to miss who is also marked Sidelined
      // gets two lines.
      const int games = slots.SlotPlayers[side][p].Injury;
      if (games > 0)
        report.lines.push_back(name + (games == 1 ? "1 game" : std::to_string(games) + " games"));
      if (slots.lineups.Sidelined[side][p] == 1) report.lines.push_back(name + " shaken up");
    }
  }
  return report;
}

Report UsageReport(Session& session, int side) {
  Report report{"USAGE", {}};
  // Any other side returns the titled report without lines, before the number is used as an index.
  if (side != 1 && side != 2) return report;
  const auto s = static_cast<size_t>(side);
  report.lines.push_back(City(session, side) + " Usage Report");
  const RosterGrid grid =
      DisplayRosterGrid(session.slots, side, session.game.GameTeams[s], kUsageView,
                        {session.league.LeagueRules, session.slots.lineups.Sidelined[s], kGridDesignWidth});
  // A row with fewer cells than the layout asks for gives blanks instead of reading past its end.
  auto cell = [](const std::vector<std::string>& cells, size_t c) {
    return c < cells.size() ? cells[c] : "";
  };
  ReportText out;
  auto line = [&](const std::vector<std::string>& cells) {
    out.Tab(7).Put(cell(cells, 3)).Tab(21).Put(cell(cells, 4)).Tab(53).Put(cell(cells, 5));
    out.Tab(85).Put(cell(cells, 6)).Put(cell(cells, 7)).EndLine();
  };
  // Titles pass through the same layout as the rows, which keeps headings above their columns.
  // Cell 7 has no tab of its own and follows cell 6 directly.
  line(grid.titles);
  for (const RosterGridRow& row : grid.rows) line(row.cells);
  for (std::string& text : out.Lines()) report.lines.push_back(std::move(text));
  return report;
}

}  // namespace huddle
