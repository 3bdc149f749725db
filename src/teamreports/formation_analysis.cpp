/*
 * Builds a table of teams for one side of the ball, orders it by a figure and writes it out as
 * grid text. Filling the table loads the selected teams into slot 1 one after another, rebuilds
 * the lineups and works out the figures of all formations at once, so showing another formation
 * needs only a new ranking or grid, not a reload. Values[i] belongs to column i + 1 of the side's
 * column table, and ranking and grid both lean on that offset. Side must be set before teams are
 * added, because it picks the figures that are stored.
 */
#include "teamreports/formation_analysis.h"

#include <utility>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "league/player_value.h"
#include "league/team_load.h"
#include "model/lineups.h"
#include "model/team_slots.h"
#include "stats/leaders/report_scope.h"

namespace huddle {
namespace {

// The headings between the city and the stars follow the order of Values in
// OffenseFormationFigures: nine columns here, seven figures there. A column added in one place
// needs its figure in the other.
const std::vector<AnalysisColumn> kOffenseColumns = {
    {1200, "Offense", false}, {450, "Run", false},  {450, "Pass", false},
    {650, "Passing", true},   {500, "Rush", false}, {500, "Ave", true},
    {500, "Rec", false},      {500, "Ave", true},   {3800, "Star Offensive Linemen", false}};
const std::vector<AnalysisColumn> kDefenseColumns = {
    {1200, "Defense", false}, {500, "Tot", false},
    {500, "Run", false},      {500, "Pass", false},
    {500, "Rush", false},     {500, "Int", false},
    {500, "Sk", false},       {8500, "Star Defensive Players", false}};

// The three trailing blanks part one star from the next, since the callers just append the
// entries.
std::string StarEntry(const TeamSlots& slots, int slot, int player, int rating) {
  return std::string(RTrim(slots.SlotPlayers[slot][static_cast<size_t>(player)].ShortName)) + "(" +
         std::to_string(rating) + ")   ";
}

}  // namespace

const std::vector<AnalysisColumn>& AnalysisColumns(AnalysisSide side) {
  return side == AnalysisSide::Offense ? kOffenseColumns : kDefenseColumns;
}

int AnalysisFormations(AnalysisSide side) {
  return side == AnalysisSide::Offense ? kOffenseFormations : kDefenseFormations;
}

FormationFigures OffenseFormationFigures(const TeamSlots& slots, int slot, int formation) {
  const auto& lineup = slots.lineups.OffenseLineup[slot][formation];
  const auto& stats = slots.SlotStats[kRealStats][slot];
  int64_t run = 0, pass = 0, rushes = 0, rushYards = 0, receptions = 0, receivingYards = 0;
  std::string stars;
  for (int s = 1; s <= kFormationSlots; ++s) {
    const int p = lineup[s];
    // 0 marks an unfilled spot; it is skipped so that roster entry 0 adds nothing to the sums.
    if (p == 0) continue;
    const PlayerRatings& r = slots.SlotRatings[slot][static_cast<size_t>(p)];
    const StatLine& line = stats[static_cast<size_t>(p)];
    run += r.RunBlock;
    // Run blocking counts for every filled slot, pass blocking only from slot 7 up.
    if (s >= 7) pass += r.PassBlock;
    rushes += line.RushAttempts;
    rushYards += line.RushYards;
    receptions += line.Receptions;
    receivingYards += line.ReceivingYards;
    // The mean rounds half to even, so run 8 and pass 9 give 8.5, then 8, and no star, while 8 and
    // 10 give 9 and a star.
    const int star = RoundHalfEven((r.RunBlock + r.PassBlock) / 2.0);
    if (star > 8) stars += StarEntry(slots, slot, p, star);
  }
  const int quarterback = lineup[kQuarterbackSlot];
  const double passing =
      quarterback == 0 ? 0.0 : ComputePasserRating(stats[static_cast<size_t>(quarterback)]);
  // The averages divide by one more than the count, which keeps a formation without rushes or
  // receptions from dividing by zero: 100 yards on 19 rushes come out as 5.0.
  return {{static_cast<double>(run), static_cast<double>(pass), passing, static_cast<double>(rushes),
           static_cast<double>(rushYards) / static_cast<double>(rushes + 1), static_cast<double>(receptions),
           static_cast<double>(receivingYards) / static_cast<double>(receptions + 1)},
          stars};
}

FormationFigures DefenseFormationFigures(const TeamSlots& slots, int slot, int formation) {
  const auto& lineup = slots.lineups.DefenseLineup[slot][formation];
  int64_t overall = 0, run = 0, pass = 0, rush = 0, interceptions = 0, sacks = 0;
  std::string stars;
  for (int s = 1; s <= kFormationSlots; ++s) {
    const int p = lineup[s];
    if (p == 0) continue;
    const PlayerRatings& r = slots.SlotRatings[slot][static_cast<size_t>(p)];
    const StatLine& line = slots.SlotStats[kRealStats][slot][static_cast<size_t>(p)];
    overall += r.TotalDefense;
    run += r.RunDefense;
    pass += r.PassDefense;
    rush += r.PassRush;
    interceptions += line.Interceptions;
    sacks += line.Sacks;
    if (r.TotalDefense > 8) stars += StarEntry(slots, slot, p, r.TotalDefense);
  }
  return {{static_cast<double>(overall), static_cast<double>(run), static_cast<double>(pass),
           static_cast<double>(rush), static_cast<double>(interceptions), static_cast<double>(sacks)},
          stars};
}

void AddAnalysisTeam(FormationAnalysis& analysis, const TeamSlots& slots, int location,
                     const std::string& city) {
  // The blank entry at index 0 lets a formation number index Formations directly.
  AnalysisTeam team{location, city, {FormationFigures{}}};
  for (int f = 1; f <= AnalysisFormations(analysis.Side); ++f)
    team.Formations.push_back(analysis.Side == AnalysisSide::Offense ? OffenseFormationFigures(slots, 1, f)
                                                                     : DefenseFormationFigures(slots, 1, f));
  analysis.Teams.push_back(std::move(team));
}

void ComputeFormationAnalysis(Session& session, FormationAnalysis& analysis,
                              const std::function<bool(int, int)>& progress) {
  analysis.Teams.clear();
  analysis.Formation = 1;
  session.game.OffenseFormation = 1;
  session.game.DefenseFormation = 1;
  std::vector<int> scope;
  const auto& cities = session.league.CityNames;
  for (int t = 1; t <= 192; ++t) {
    if (session.reportScope.TeamSelected[static_cast<size_t>(t)] != 1) continue;
    if (static_cast<size_t>(t) >= cities.size() || RTrim(cities[static_cast<size_t>(t)]).empty()) continue;
    scope.push_back(t);
  }
  for (size_t n = 0; n < scope.size(); ++n) {
    // For three teams the calls are (0, 3), (1, 3) and (2, 3); a false answer keeps the rows added
    // so far.
    if (progress && !progress(static_cast<int>(n), static_cast<int>(scope.size()))) break;
    const int t = scope[n];
    session.game.TeamSlot = 1;
    LoadTeam(session, TeamTransfer{.CurrentTeam = t, .TeamSlot = 1});
    BuildFormationLineups(session.slots, 1);
    AddAnalysisTeam(analysis, session.slots, t, cities[static_cast<size_t>(t)]);
  }
  // With no team in scope this is the only call, and its total is 0.
  if (progress) progress(static_cast<int>(scope.size()), static_cast<int>(scope.size()));
}

void RankAnalysis(FormationAnalysis& analysis, int column) {
  const int stars = static_cast<int>(AnalysisColumns(analysis.Side).size()) - 1;
  // Offence has nine columns, so stars is 8 and columns 1 to 7 rank; column - 1 below then stays
  // within Values.
  if (column < 1 || column >= stars) return;
  const auto figure = [&](size_t row) {
    return analysis.Teams[row]
        .Formations[static_cast<size_t>(analysis.Formation)]
        .Values[static_cast<size_t>(column - 1)];
  };
  // Position k holds the largest figure met so far, because the figures are read anew after each
  // exchange. Ties can change places: rows A 1, B 1, C 2 become C, B, A.
  for (size_t k = 0; k < analysis.Teams.size(); ++k)
    for (size_t i = k; i < analysis.Teams.size(); ++i)
      if (figure(i) > figure(k)) std::swap(analysis.Teams[i], analysis.Teams[k]);
}

std::vector<std::vector<std::string>> AnalysisGrid(const FormationAnalysis& analysis) {
  const auto& columns = AnalysisColumns(analysis.Side);
  std::vector<std::vector<std::string>> grid;
  std::vector<std::string>& headings = grid.emplace_back();
  for (const AnalysisColumn& c : columns) headings.emplace_back(c.Heading);
  for (const AnalysisTeam& team : analysis.Teams) {
    const FormationFigures& f = team.Formations[static_cast<size_t>(analysis.Formation)];
    std::vector<std::string>& row = grid.emplace_back();
    row.push_back(team.City);
    // The index i + 1 skips the city column, so the Real flag is that of the figure's own heading.
    for (size_t i = 0; i < f.Values.size(); ++i)
      row.push_back(columns[i + 1].Real ? FormatNumber(f.Values[i], "##0.0")
                                        : FormatNumber(f.Values[i], "##0"));
    row.push_back(f.Stars);
  }
  return grid;
}

}  // namespace huddle
