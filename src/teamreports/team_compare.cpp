#include "teamreports/team_compare.h"

#include <algorithm>
#include <cmath>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/report_text.h"

namespace huddle {

TeamCompareData LoadTeamDataCompare(const std::filesystem::path& leagueFolder, const CityNameList& cities,
                                    const std::array<uint8_t, kTeamLocations + 1>& selected) {
  TeamCompareData data;
  const RecordFile teams(leagueFolder, kTeamsFileName, kTeamRecordLength);
  for (int location = 1; location <= kTeamLocations; ++location) {
    const auto at = static_cast<size_t>(location);
    if (RTrim(cities[at]).empty() || selected[at] == 0) continue;
    auto team = teams.Read<TeamRecord>(location);
    const int games = team.Won + team.Lost + team.Tied;
    if (games == 0) continue;
    ++data.TeamCount;
    data.CompareTeams.push_back(std::move(team));
    data.CompareGames.push_back(games);
    data.CompareOrder.push_back(data.TeamCount);
  }
  return data;
}

CompareTotals SideTotals(const TeamRecord& t, int games, bool offense) {
  CompareTotals s;
  s.G = games;
  if (offense) {
    s.RA = t.OwnRushAttempts, s.RY = t.OwnRushYards, s.RT = t.OwnRushTouchdowns;
    s.PA = t.OwnPassAttempts, s.PC = t.OwnCompletions, s.PY = t.OwnPassYards;
    s.SK = t.OwnTimesSacked, s.SY = t.OwnSackYards, s.IN = t.OwnInterceptionsThrown;
    s.PT = t.OwnPassTouchdowns, s.PTS = t.OwnPoints, s.FD = t.OwnFirstDowns;
    s.FU = t.OwnFumbles, s.PEN = t.OwnPenalties;
  } else {
    s.RA = t.OppRushAttempts, s.RY = t.OppRushYards, s.RT = t.OppRushTouchdowns;
    s.PA = t.OppPassAttempts, s.PC = t.OppCompletions, s.PY = t.OppPassYards;
    s.SK = t.OppTimesSacked, s.SY = t.OppSackYards, s.IN = t.OppInterceptionsThrown;
    s.PT = t.OppPassTouchdowns, s.PTS = t.OppPoints, s.FD = t.OppFirstDowns;
    s.FU = t.OppFumbles, s.PEN = t.OppPenalties;
  }
  return s;
}

double TeamPassRate(double attempts, double completions, double interceptions, double touchdowns,
                    double yards) {
  if (attempts == 0) return 0;
  const double a = std::clamp((completions / attempts * 100 - 30) / 47.5 * 2.375, 0.0, 2.375);
  const double b = std::min(touchdowns / attempts * 100 * 0.2, 2.375);
  const double c = std::max(9.5 - interceptions / attempts * 100, 0.0) / 9.5 * 2.375;
  const double d = std::clamp((yards / attempts - 3) / 9.5 * 2.375, 0.0, 2.375);
  const double rating = std::floor((a + b + c + d) * 16.666 * 10 + 0.5) / 10;
  return std::max(rating, 0.0);
}

double CompareRatio(double value, double divisor) {
  return divisor == 0 ? 0 : value / divisor;
}

namespace {

std::string Whole(double value) {
  return std::to_string(static_cast<long long>(value));
}

}  // namespace

std::vector<CompareGridRow> CompareGridRows(const TeamCompareData& data, bool offense) {
  std::vector<CompareGridRow> rows;
  rows.push_back({offense ? "Offense" : "Defense", "     Run", "  Yards", "     Ave", "       TD", "    Pass",
                  "   Comp", "Comp%", "  Yards", "     Ave", "       Int", "     Int%", "       TD",
                  "     TD%", "   Rate", "  Run/G", " Pass/G", "  Tot/G", "    Play"});
  const int count = std::min(data.TeamCount, kTeamLocations);
  for (int i = 1; i <= count; ++i) {
    const auto& team = data.CompareTeams[static_cast<size_t>(i)];
    const auto s = SideTotals(team, data.CompareGames[static_cast<size_t>(i)], offense);
    const double np = s.NetPass();
    CompareGridRow row;
    row[0] = team.City;
    row[1] = Whole(s.RA);
    row[2] = Whole(s.RY);
    row[3] = FormatNumber(CompareRatio(s.RY, s.RA), "#0.0");
    row[4] = Whole(s.RT);
    row[5] = Whole(s.PA);
    row[6] = Whole(s.PC);
    row[7] = FormatNumber(CompareRatio(s.PC * 100, s.PA), "#0.0");
    row[8] = Whole(np);
    row[9] = FormatNumber(CompareRatio(np, s.PA), "#0.0");
    row[10] = Whole(s.IN);
    row[11] = FormatNumber(CompareRatio(s.IN * 100, s.PA), "#0.0");
    row[12] = Whole(s.PT);
    row[13] = FormatNumber(CompareRatio(s.PT * 100, s.PA), "#0.0");
    row[14] = FormatNumber(TeamPassRate(s.PA, s.PC, s.IN, s.PT, s.PY), "##0.0");
    if (s.G >= 1) {
      row[15] = FormatNumber(s.RY / s.G, "##0.0");
      row[16] = FormatNumber(np / s.G, "##0.0");
      row[17] = FormatNumber(s.NetYards() / s.G, "##0.0");
      row[18] = FormatNumber(s.Plays() < 1 ? 0 : s.NetYards() / s.Plays(), "#0.0");
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> RankByYardsPerPlay(TeamCompareData& data, bool offense) {
  const int count = std::min(data.TeamCount, kTeamLocations);
  const auto perPlay = [&](int t) {
    const auto s = SideTotals(data.CompareTeams[static_cast<size_t>(t)],
                              data.CompareGames[static_cast<size_t>(t)], offense);
    return CompareRatio(s.NetYards(), s.Plays());
  };
  const auto key = [&](int t) {
    const double ypp = perPlay(t);
    if (offense) return ypp;
    return ypp == 0 ? 0.0 : 100 - ypp;
  };
  // Insertion: each entry moves up in front of the first entry above it with a smaller key.
  auto& order = data.CompareOrder;
  for (int k = 2; k <= count; ++k) {
    const int moving = order[static_cast<size_t>(k)];
    const double own = key(moving);
    for (int j = 1; j < k; ++j) {
      if (key(order[static_cast<size_t>(j)]) < own) {
        std::rotate(order.begin() + j, order.begin() + k, order.begin() + k + 1);
        break;
      }
    }
  }
  std::vector<std::string> lines;
  for (int k = 1; k <= count; ++k) {
    const int t = order[static_cast<size_t>(k)];
    const auto& team = data.CompareTeams[static_cast<size_t>(t)];
    const auto s = SideTotals(team, data.CompareGames[static_cast<size_t>(t)], offense);
    const double ypp = CompareRatio(s.NetYards(), s.Plays());
    if (ypp <= 0) continue;
    lines.push_back(RightAlign(std::to_string(k), 3) + " " + FixedText(team.City, 15) +
                    RightAlign(FormatNumber(CompareRatio(s.RY, s.G), "##0.0"), 7) +
                    RightAlign(FormatNumber(CompareRatio(s.NetPass(), s.G), "##0.0"), 7) +
                    RightAlign(FormatNumber(CompareRatio(s.NetYards(), s.G), "##0.0"), 7) +
                    RightAlign(FormatNumber(ypp, "#0.0"), 6));
  }
  return lines;
}

}  // namespace huddle
