/*
 * Turns the season totals of the active league into the text lines of two panels, and places such
 * lines on rows and columns. RebuildNews drives the work: it loads the league, reads its teams,
 * and stores the results of BuildMainMenuStandings and BuildLeaders in the session's news. Both
 * builders order teams by insertion, where a tie leaves the lower location first. The layout
 * functions only place finished lines, so a repaint needs no file access.
 */
#include "season/news.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/session.h"
#include "league/divisions.h"
#include "league/league_load.h"
#include "league/program_settings.h"

namespace huddle {

namespace {

constexpr int kLeaderRanks = 10;
// The words end at columns 24, 31, 38, 45, 50 and 56 once AddSide has put 21 characters before
// them. The number widths in its rows (5, 7, 7, 7, 5, 6 after 19 characters) end at the same
// columns, so change both together.
constexpr const char* kLeaderColumns = "Pts    Run   Pass  Total   To  Play";

std::string Whole(int value, size_t width) {
  return RightAlign(std::to_string(value), width);
}

std::string Tenth(double value, size_t width) {
  return RightAlign(FormatNumber(value, "##0.0"), width);
}

// One side's season figures per game, as the leaders panel ranks and shows them.
struct SideFigures {
  int location = 0;
  double points = 0;
  double rushing = 0;
  double passing = 0;
  double total = 0;
  // A season total, unlike the figures around it, which are per game or per play.
  int turnovers = 0;
  double perPlay = 0;
  double Key(int sort) const {
    switch (sort) {
      case 0:
        return perPlay;
      case 1:
        return total;
      default:
        return points;
    }
  }
};

// `games` must be above zero, since it divides without a check; BuildLeaders skips teams that have
// not played. Sacks count as plays and their yards are taken off. In one game, 30 rushes for 120
// yards, 28 passes for 210 and 2 sacks for 15 give 315 yards on 60 plays: 5.25 per play, with 195
// passing.
SideFigures Figures(int location, int games, int points, int rushAttempts, int rushYards, int passAttempts,
                    int passYards, int sacks, int sackYards, int turnovers) {
  SideFigures f;
  f.location = location;
  const int plays = rushAttempts + passAttempts + sacks;
  const int yards = rushYards + passYards - sackYards;
  f.perPlay = plays > 0 ? static_cast<double>(yards) / plays : 0.0;
  f.total = static_cast<double>(yards) / games;
  f.points = static_cast<double>(points) / games;
  f.rushing = static_cast<double>(rushYards) / games;
  f.passing = static_cast<double>(passYards - sackYards) / games;
  f.turnovers = turnovers;
  return f;
}

// Stable insertion: each team goes after every earlier one that ranks before or with it.
std::vector<SideFigures> Ranked(std::vector<SideFigures> teams, int sort, bool highestFirst) {
  // An unknown sort value returns the teams as they came, which is location order. It also means
  // that Key's default case stands only for 2, points.
  if (sort < 0 || sort > 2) return teams;
  std::vector<SideFigures> ranked;
  for (const SideFigures& team : teams) {
    auto at = ranked.begin();
    while (at != ranked.end() &&
           (highestFirst ? at->Key(sort) >= team.Key(sort) : at->Key(sort) <= team.Key(sort)))
      ++at;
    ranked.insert(at, team);
  }
  return ranked;
}

// Adds 11 lines however few teams there are, which keeps the second side at a fixed place in the
// panel. `name` must not exceed 17 characters, or the padding length would wrap around.
void AddSide(std::vector<std::string>& lines, const char* name, const LeagueTeams& league,
             const std::vector<SideFigures>& ranked, double passingLimit) {
  lines.push_back(std::string("    ") + name + std::string(17 - std::string(name).size(), ' ') + kLeaderColumns);
  for (int rank = 1; rank <= kLeaderRanks; ++rank) {
    const auto r = static_cast<size_t>(rank - 1);
    // A ranked team without positive yards leaves its line blank but still uses up its rank, so
    // the next team is not moved up.
    if (r >= ranked.size() || !(ranked[r].total > 0)) {
      lines.emplace_back();
      continue;
    }
    const SideFigures& f = ranked[r];
    std::string line = Whole(rank, 3) + " " + FixedText(league.Cities[static_cast<size_t>(f.location)], 15);
    line += Tenth(f.points, 5);
    // These limits keep the numbers within their columns and affect only the text, because the
    // ranking is already done.
    line += Tenth(std::min(f.rushing, 399.0), 7);
    line += Tenth(std::clamp(f.passing, 0.0, passingLimit), 7);
    line += Tenth(std::clamp(f.total, 0.0, 999.0), 7);
    line += Whole(f.turnovers, 5);
    line += Tenth(f.perPlay, 6);
    lines.push_back(std::move(line));
  }
}

}  // namespace

// With 10 wins, 4 losses and 2 ties, rules after 1971 give 1000 x 11 / 16 + 10 = 697.5; earlier
// rules give 1000 x 10 / 14 + 10, about 724.3. The added wins separate equal percentages: 4-4
// gives 504 and 2-2 gives 502.
double StandingKey(int won, int lost, int tied, int rulesYear) {
  const bool tiesCount = rulesYear > 1971;
  const int games = tiesCount ? won + lost + tied : won + lost;
  // Avoids a division by zero and ranks such a team just above one with losses and no wins or
  // ties, whose key is 0. Up to 1971 a team with nothing but ties lands here too.
  if (games == 0) return 0.001;
  const double wins = tiesCount ? won + tied / 2.0 : won;
  return 1000.0 * wins / games + won;
}

std::vector<int> OrderByKeyDescending(const std::vector<double>& key) {
  std::vector<int> order;
  for (int location = 1; location < static_cast<int>(key.size()); ++location) {
    auto at = order.begin();
    while (at != order.end() && key[static_cast<size_t>(*at)] >= key[static_cast<size_t>(location)]) ++at;
    order.insert(at, location);
  }
  return order;
}

std::vector<std::string> BuildMainMenuStandings(const RulesRecord& rules, const DivisionNameList& divisions,
                                                const LeagueTeams& league) {
  // Real keys are never negative, so locations without a team sink to the end of the order.
  std::vector<double> key(kTeamLocations + 1, -99.0);
  for (int location = 1; location <= kTeamLocations; ++location) {
    if (!league.IsTeam(location)) continue;
    const TeamRecord& t = league.Teams[static_cast<size_t>(location)];
    key[static_cast<size_t>(location)] = StandingKey(t.Won, t.Lost, t.Tied, rules.RulesYear);
  }
  const std::vector<int> order = OrderByKeyDescending(key);

  ReportText out;
  for (int division : kStandingsDivisionOrder) {
    bool headed = false;
    // Scanning the league-wide order once per division keeps its teams sorted without a second
    // sort. The heading waits for the first team found, so a division without teams adds no lines.
    for (int location : order) {
      if (!league.IsTeam(location) || DivisionOfLocation(location) != division) continue;
      if (!headed) {
        out.EndLine();
        out.Put(" " + divisions[static_cast<size_t>(division)].substr(0, 10)).Tab(14).Put(" W  L  T Pts Opp");
        out.EndLine();
        headed = true;
      }
      const TeamRecord& t = league.Teams[static_cast<size_t>(location)];
      out.Put(league.Cities[static_cast<size_t>(location)].substr(0, 12)).Tab(13);
      out.Put(Whole(t.Won, 3) + Whole(t.Lost, 3) + Whole(t.Tied, 3) + Whole(t.OwnPoints, 4) + Whole(t.OppPoints, 4));
      out.EndLine();
    }
  }
  return out.Lines();
}

std::vector<std::string> BuildLeaders(const LeagueTeams& league, int leadersSort) {
  std::vector<SideFigures> offences;
  std::vector<SideFigures> defences;
  for (int location = 1; location <= kTeamLocations; ++location) {
    if (!league.IsTeam(location)) continue;
    const TeamRecord& t = league.Teams[static_cast<size_t>(location)];
    const int games = t.Won + t.Lost + t.Tied;
    if (games <= 0) continue;
    SideFigures offence = Figures(location, games, t.OwnPoints, t.OwnRushAttempts, t.OwnRushYards,
                                  t.OwnPassAttempts, t.OwnPassYards, t.OwnTimesSacked, t.OwnSackYards,
                                  t.OwnTurnovers);
    // Capped before ranking: when sorting by yards per game, offences above 999 tie and stay in
    // location order. A defence's total is limited only when it is shown.
    offence.total = std::min(offence.total, 999.0);
    offences.push_back(offence);
    // Built from what opponents did against the team, so lower is better and the ranking below
    // runs lowest first.
    defences.push_back(Figures(location, games, t.OppPoints, t.OppRushAttempts, t.OppRushYards,
                               t.OppPassAttempts, t.OppPassYards, t.OppTimesSacked, t.OppSackYards,
                               t.OppTurnovers));
  }
  std::vector<std::string> lines;
  AddSide(lines, "Offense", league, Ranked(offences, leadersSort, true), 799.0);
  lines.emplace_back();
  AddSide(lines, "Defense", league, Ranked(defences, leadersSort, false), 399.0);
  return lines;
}

void RebuildNews(Session& session) {
  NewsPanels& news = session.news;
  // Emptied first, so an early return or a failed load never leaves another league's lines on
  // show.
  news = {};
  std::error_code ec;
  if (!std::filesystem::is_directory(session.setup.LeagueFolder, ec)) {
    // The league folder is gone: the program folder stands in until the user picks another.
    Setup& setup = session.setup;
    setup.LeagueFolder = setup.ProgramFolder;
    setup.ProgramSetup.LeagueFolderPath = FixedText(setup.ProgramFolder.string(), 250);
    setup.ProgramSetup.LeagueFolderState = 1;
    try {
      // If saving fails, the fallback folder still holds in memory for this session.
      SaveSetup(setup);
    } catch (const std::exception&) {
    }
    return;
  }
  // A damaged file gives empty or partial panels, never a message.
  try {
    // Must run first: the calls below take the rules, the division names and the league itself
    // from session.league.
    LoadLeague(session, {.CityNamesOnly = true});
    const LeagueTeams league = ReadLeagueTeams(session.setup.LeagueFolder, session.league);
    news.NewsStandingsLines =
        BuildMainMenuStandings(session.league.LeagueRules, session.league.DivisionNames, league);
    news.NewsLeaderLines = BuildLeaders(league, session.setup.ProgramSetup.NewsLeaderSort);
  } catch (const std::exception&) {
  }
}

std::vector<NewsPlacement> StandingsPanelLayout(const std::vector<std::string>& lines) {
  std::vector<NewsPlacement> placed{{1, 1, " "}};
  int column = 1;
  int row = 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    if (column == 1 && number > 20 && Trim(lines[i]).empty()) {
      column = kNewsSecondColumn;
      row = 2;
    }
    placed.push_back({row++, column, lines[i]});
  }
  return placed;
}

std::vector<NewsPlacement> LeadersPanelLayout(const std::vector<std::string>& lines) {
  std::vector<NewsPlacement> placed{{1, 1, " "}, {2, 1, " "}};
  // Index 0 goes to row 3, below the two blank rows, so the 23 lines of BuildLeaders end on row
  // 25.
  for (size_t i = 0; i < lines.size(); ++i) placed.push_back({static_cast<int>(i) + 3, 1, lines[i]});
  return placed;
}

}  // namespace huddle
