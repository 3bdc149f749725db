/*
 * Builds three league-wide text reports: injuries, payroll against the salary cap, and the
 * coaches' addresses. Each one walks the teams through a shared helper that passes over locations
 * without a city name and has the caller's loader fill slot 1 before the visitor reads it. The
 * injury and directory reports write their lines during that walk, while the payroll report sums
 * all teams first, then sorts, then prints. Since slot 1 is refilled for the next team, a visitor
 * must take what it needs before it returns.
 */
#include "season/roster_reports.h"

#include <vector>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "league/vocabulary.h"

namespace huddle {

namespace {

// Visits the league's teams in location order, each loaded into slot 1.
void ForEachTeam(const League& league, const TeamLoader& load,
                 const std::function<void(int, const TeamSlots&)>& visit) {
  for (int location = 1; location <= kTeamLocations; ++location) {
    // A blank city name marks a location without a team; the test comes before the load, so the
    // loader is not called for it.
    if (RTrim(league.CityNames[static_cast<size_t>(location)]).empty()) continue;
    visit(location, load(location));
  }
}

// Money is kept in thousands: 85000 is shown as "85,000" with ",000" added, giving 85,000,000.
std::string Thousands(double value) {
  return FormatNumber(value, "#,###,##0") + ",000";
}

}  // namespace

Report BuildInjuries(const League& league, const Tables& tables, const TeamLoader& load) {
  ReportText out;
  out.Put("Injury Report").EndLine().EndLine();
  ForEachTeam(league, load, [&](int, const TeamSlots& slots) {
    const std::string team = ShownText(slots.SlotTeams[1].Abbreviation, 3);
    for (int p = 1; p <= kRosterPlayers; ++p) {
      const PlayerRecord& player = slots.SlotPlayers[1][static_cast<size_t>(p)];
      // The injury field counts the games still to miss, so 0 means there is nothing to report.
      if (player.Injury == 0) continue;
      out.Put(std::string(RTrim(ShownText(player.ShortName, 10))) + "-" + team + "(" +
              std::string(InjuryName(tables, player.InjuryKind)) + ")");
      out.Tab(28).Put(RightAlign(std::to_string(player.Injury), 2)).Put(" game(s)").EndLine();
    }
  });
  return {kInjuriesReportKind, out.Lines()};
}

std::optional<Report> BuildSalaryCap(const League& league, const TeamLoader& load) {
  const RulesRecord& rules = league.LeagueRules;
  if (rules.SalaryCapOn != 1) return std::nullopt;
  std::vector<int> locations(kTeamLocations);
  std::vector<int64_t> payroll(kTeamLocations, 0);
  // Both arrays start in location order with index = location - 1; after the sort only the pairing
  // of the two entries tells whose payroll it is.
  for (int i = 0; i < kTeamLocations; ++i) locations[static_cast<size_t>(i)] = i + 1;
  ForEachTeam(league, load, [&](int location, const TeamSlots& slots) {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      const PlayerRecord& player = slots.SlotPlayers[1][static_cast<size_t>(p)];
      // A salary counts only when the record names the loaded location as its team, so other
      // records in the slot add nothing.
      if (player.Team == location) payroll[static_cast<size_t>(location - 1)] += player.Salary;
    }
  });
  // The exchange sort of the listing, over all locations.
  for (size_t p = 0; p < locations.size(); ++p) {
    for (size_t q = p + 1; q < locations.size(); ++q) {
      // Payrolls 5, 9, 7 become 9, 5, 7 and then 9, 7, 5. The location must be swapped along with
      // its payroll.
      if (payroll[q] > payroll[p]) {
        std::swap(payroll[p], payroll[q]);
        std::swap(locations[p], locations[q]);
      }
    }
  }
  ReportText out;
  out.Put("League Salary Cap Report").EndLine().EndLine();
  for (size_t i = 0; i < locations.size(); ++i) {
    const std::string_view city = RTrim(league.CityNames[static_cast<size_t>(locations[i])]);
    // Locations without a team were sorted too, with a payroll of 0, and are dropped only here.
    if (city.empty()) continue;
    // The mark needs a payroll strictly above the cap; a team exactly at it gets blanks of the
    // same width, which keeps the cities aligned.
    out.Put(payroll[i] > rules.SalaryCap ? "* " : "  ").Put(city).Tab(18);
    out.Put(RightAlign(FormatNumber(static_cast<double>(payroll[i]), "#,###,##0"), 6)).Put(",000").EndLine();
  }
  out.EndLine().Put("Salary Cap:" + Thousands(rules.SalaryCap)).EndLine().EndLine();
  out.Put("* Over salary cap").EndLine();
  return Report{kSalaryReportKind, out.Lines()};
}

Report BuildDirectory(const League& league, const TeamLoader& load) {
  ReportText out;
  out.Put("League Directory").EndLine().EndLine().EndLine();
  ForEachTeam(league, load, [&](int, const TeamSlots& slots) {
    const TeamRecord& t = slots.SlotTeams[1];
    out.Put(ShownText(t.CoachName, 20)).EndLine();
    out.Put(ShownText(t.CoachAddress, 30)).EndLine();
    out.Put(std::string(RTrim(ShownText(t.CoachCity, 20))) + " " + ShownText(t.CoachState, 2) + " ");
    // With a zip the address ends with an empty line; without one its line ends after the state.
    if (!Trim(ShownText(t.CoachZip, 5)).empty()) out.Put(ShownText(t.CoachZip, 5)).EndLine();
    out.EndLine();
    out.Put("Email:" + ShownText(t.CoachEmail, 30)).EndLine();
    out.Put("Phone:");
    // Without a number the label's line is ended by the first line end below, leaving one empty
    // line before the next coach instead of two.
    if (ReadTypedNumber(t.CoachPhone) > 0) out.Put(ShownText(t.CoachPhone, 12)).EndLine();
    out.EndLine().EndLine();
  });
  return {kDirectoryReportKind, out.Lines()};
}

}  // namespace huddle
