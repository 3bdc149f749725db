/*
 * Reads the teams that have played, turns their season records into offence or defence totals, and
 * lays these out as grid rows, rankings and a printed charts report. LoadTeamDataCompare builds
 * the team data, SideTotals picks the side, and the grid and the rankings derive their figures
 * from those totals. The two ranking functions reorder CompareOrder inside the data they are
 * given, so each ranking starts from the order the one before it left, and ties depend on the
 * order of calls. BuildCompareCharts loads its own data and runs the rankings in a fixed sequence;
 * BuildQuickLeagueReport appends its result for both sides to the standings.
 */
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
    // Both tests come before the read, so a location without a city or a selection flag costs no
    // file access.
    if (RTrim(cities[at]).empty() || selected[at] == 0) continue;
    auto team = teams.Read<TeamRecord>(location);
    const int games = team.Won + team.Lost + team.Tied;
    // Leaving out teams without a game also protects the later divisions by games, such as those
    // in StatisticValue, which do not test for zero.
    if (games == 0) continue;
    // The vectors already hold an unused entry 0, so the count goes up first: if location 5 is the
    // first team kept, it becomes number 1 and sits at index 1 of CompareTeams and CompareGames.
    ++data.TeamCount;
    data.CompareTeams.push_back(std::move(team));
    data.CompareGames.push_back(games);
    data.CompareOrder.push_back(data.TeamCount);
  }
  return data;
}

// Both sides fill the same fields, so the later formulas serve either one. For the defence they
// hold what the opponents did: SK is then the sacks the team made and IN the passes it
// intercepted. The figures become doubles here, which keeps later quotients fractional.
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
  // Only the lower limit is needed here: no interceptions give exactly 2.375, and a rate above 9.5
  // per 100 attempts would turn the part negative.
  const double c = std::max(9.5 - interceptions / attempts * 100, 0.0) / 9.5 * 2.375;
  const double d = std::clamp((yards / attempts - 3) / 9.5 * 2.375, 0.0, 2.375);
  const double rating = std::floor((a + b + c + d) * 16.666 * 10 + 0.5) / 10;
  return std::max(rating, 0.0);
}

// The zero test also keeps infinities and not-a-number values out of the ranking keys, where a
// comparison with not-a-number is false both ways and would upset the order.
double CompareRatio(double value, double divisor) {
  return divisor == 0 ? 0 : value / divisor;
}

namespace {

// The cast cuts toward zero and does not round.
std::string Whole(double value) {
  return std::to_string(static_cast<long long>(value));
}

// Stable insertion of the ranking: each entry moves in front of the first entry above it that
// ranks after it; equal keys never pass each other.
template <class Key>
void InsertionRank(std::vector<int>& order, int count, bool largestFirst, Key key) {
  // Entry 0 of the order is the unused filler, so the ranking begins at 1. With the largest first
  // and keys 5, 7, 7, the first 7 moves ahead of the 5, then the second 7 passes the 5 but stops
  // behind the equal 7.
  for (int k = 2; k <= count; ++k) {
    const double own = key(order[static_cast<size_t>(k)]);
    for (int j = 1; j < k; ++j) {
      const double other = key(order[static_cast<size_t>(j)]);
      if (largestFirst ? other < own : other > own) {
        // The rotation puts entry k at place j and shifts entries j to k-1 down by one, keeping
        // their order. The scan must end here, because the entry now at k is a different one from
        // the one whose key was taken.
        std::rotate(order.begin() + j, order.begin() + k, order.begin() + k + 1);
        break;
      }
    }
  }
}

constexpr int kStatisticCount = 28;
// A statistic is known by its position: these names, the count flags below, and the index cases of
// StatisticValue, OffenseKey and DefenseLargestFirst must change together.
constexpr std::array<const char*, kStatisticCount> kStatisticNames = {"Net Yards",
                                                                      "Net Yards/Game",
                                                                      "Points",
                                                                      "Points/Game",
                                                                      "Rushing Attempts",
                                                                      "Rushing Yards",
                                                                      "Rushing Yards/Game",
                                                                      "Rushing Touchdowns",
                                                                      "Rushing Average",
                                                                      "Rushing Touchdown%",
                                                                      "Pass Attempts",
                                                                      "Pass Completions",
                                                                      "Passing Yards",
                                                                      "Pass Yards/Game",
                                                                      "Passing Int's",
                                                                      "Passing TD's",
                                                                      "Yards/Pass Attempt",
                                                                      "Yards/Completion",
                                                                      "Passing Comp%",
                                                                      "Passing Int%",
                                                                      "Passing TD%",
                                                                      "Times Sacked",
                                                                      "Sack%",
                                                                      "Passing Rating",
                                                                      "First Downs",
                                                                      "Fumbles",
                                                                      "Penalties",
                                                                      "Turnovers"};
// Whether a statistic's value is a count ("###0") rather than a rate ("##0.0").
constexpr std::array<bool, kStatisticCount> kStatisticIsCount = {
    true, false, true,  false, true,  true,  false, true, false, false, true, true, true, false,
    true, true,  false, false, false, false, false, true, false, false, true, true, true, true};

double StatisticValue(const CompareTotals& s, int index) {
  switch (index) {
    case 0:
      return s.NetYards();
    case 1:
      return s.NetYards() / s.G;
    case 2:
      return s.PTS;
    case 3:
      return s.PTS / s.G;
    case 4:
      return s.RA;
    case 5:
      return s.RY;
    case 6:
      return s.RY / s.G;
    case 7:
      return s.RT;
    case 8:
      return CompareRatio(s.RY, s.RA);
    case 9:
      return CompareRatio(s.RT * 100, s.RA);
    case 10:
      return s.PA;
    case 11:
      return s.PC;
    case 12:
      return s.NetPass();
    case 13:
      return s.NetPass() / s.G;
    case 14:
      return s.IN;
    case 15:
      return s.PT;
    case 16:
      // Yards per attempt and per completion use the full passing yards, while cases 12 and 13
      // take off the yards lost to sacks.
      return CompareRatio(s.PY, s.PA);
    case 17:
      return CompareRatio(s.PY, s.PC);
    case 18:
      return CompareRatio(s.PC * 100, s.PA);
    case 19:
      return CompareRatio(s.IN * 100, s.PA);
    case 20:
      return CompareRatio(s.PT * 100, s.PA);
    case 21:
      return s.SK;
    case 22:
      // Sacks are not part of the pass attempts, so they are added to the divisor: 3 sacks and 27
      // attempts give 10 percent.
      return CompareRatio(s.SK * 100, s.SK + s.PA);
    case 23:
      return TeamPassRate(s.PA, s.PC, s.IN, s.PT, s.PY);
    case 24:
      return s.FD;
    case 25:
      return s.FU;
    case 26:
      return s.PEN;
    case 27:
      return s.FU + s.IN;
    default:
      return 0;
  }
}

// The offence always ranks from the largest key: statistics where less is better are turned round,
// and a rate without a divisor keeps the key 0 so that it ranks last.
double OffenseKey(const CompareTotals& s, int index, double value) {
  switch (index) {
    case 14:
    case 21:
    case 25:
      // Subtracting from a constant only reverses the order: 9 interceptions give 91 and 12 give
      // 88, so the team with 9 ranks ahead. The key is used for ranking and is not printed.
      return 100 - value;
    case 26:
      return 1000 - value;
    case 19:
      // Without this test a team with no attempts would have a rate of 0, turned round to 100, and
      // would rank first.
      return s.PA == 0 ? 0 : 100 - value;
    case 22:
      return s.SK + s.PA == 0 ? 0 : 100 - value;
    default:
      return value;
  }
}

// These are the statistics where a high figure for the opponents is good for the defence:
// interceptions, interception rate, sacks, sack rate, fumbles and turnovers. With the rest, the
// defence that allowed least comes first.
bool DefenseLargestFirst(int index) {
  return index == 14 || index == 19 || index == 21 || index == 22 || index == 25 || index == 27;
}

}  // namespace

// Rows follow the numbering of CompareTeams, not CompareOrder, so a ranking made before does not
// change the grid. The heading texts matter beyond display, because BuildCompareCharts takes its
// column widths from them.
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
    // This average uses net passing yards, like the yards column before it, so it can be lower
    // than the statistic "Yards/Pass Attempt".
    row[9] = FormatNumber(CompareRatio(np, s.PA), "#0.0");
    row[10] = Whole(s.IN);
    row[11] = FormatNumber(CompareRatio(s.IN * 100, s.PA), "#0.0");
    row[12] = Whole(s.PT);
    row[13] = FormatNumber(CompareRatio(s.PT * 100, s.PA), "#0.0");
    row[14] = FormatNumber(TeamPassRate(s.PA, s.PC, s.IN, s.PT, s.PY), "##0.0");
    // With no games the last four cells stay empty instead of showing a quotient.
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
    // Fewer yards allowed must give the larger key: 4.8 yards per play becomes 95.2 and ranks
    // ahead of 5.5, which becomes 94.5. A defence with 0 keeps the key 0, or it would get 100 and
    // lead the list.
    return ypp == 0 ? 0.0 : 100 - ypp;
  };
  InsertionRank(data.CompareOrder, count, true, key);
  std::vector<std::string> lines;
  for (int k = 1; k <= count; ++k) {
    const int t = data.CompareOrder[static_cast<size_t>(k)];
    const auto& team = data.CompareTeams[static_cast<size_t>(t)];
    const auto s = SideTotals(team, data.CompareGames[static_cast<size_t>(t)], offense);
    const double ypp = CompareRatio(s.NetYards(), s.Plays());
    // A skipped team still uses up its rank number, so printed ranks can have gaps.
    // BuildCompareCharts takes the number of lines left as the upper limit for its list length.
    if (ypp <= 0) continue;
    lines.push_back(RightAlign(std::to_string(k), 3) + " " + FixedText(team.City, 15) +
                    RightAlign(FormatNumber(CompareRatio(s.RY, s.G), "##0.0"), 7) +
                    RightAlign(FormatNumber(CompareRatio(s.NetPass(), s.G), "##0.0"), 7) +
                    RightAlign(FormatNumber(CompareRatio(s.NetYards(), s.G), "##0.0"), 7) +
                    RightAlign(FormatNumber(ypp, "#0.0"), 6));
  }
  return lines;
}

std::vector<std::string> CompareStatisticNames(bool offense) {
  std::vector<std::string> names(kStatisticNames.begin(), kStatisticNames.end());
  // On the defence side index 21 counts how often the opponents were sacked, hence the different
  // name.
  if (!offense) names[21] = "Sacks";
  return names;
}

std::vector<std::string> RankByStatistic(TeamCompareData& data, bool offense, int index) {
  const int count = std::min(data.TeamCount, kTeamLocations);
  // The index is checked once here, before it is used to read the flag table; when it is out of
  // range no ranking takes place.
  const bool chosen = index >= 0 && index < kStatisticCount;
  const auto totals = [&](int t) {
    return SideTotals(data.CompareTeams[static_cast<size_t>(t)], data.CompareGames[static_cast<size_t>(t)],
                      offense);
  };
  if (chosen) {
    const auto key = [&](int t) {
      const auto s = totals(t);
      const double value = StatisticValue(s, index);
      return offense ? OffenseKey(s, index, value) : value;
    };
    InsertionRank(data.CompareOrder, count, offense || DefenseLargestFirst(index), key);
  }
  const bool isCount = chosen && kStatisticIsCount[static_cast<size_t>(index)];
  std::vector<std::string> lines;
  for (int k = 1; k <= count; ++k) {
    const int t = data.CompareOrder[static_cast<size_t>(k)];
    // The line shows the plain statistic, not the ranking key: an offence with 12 interceptions
    // ranks by 88 but prints 12.
    const double value = chosen ? StatisticValue(totals(t), index) : 0;
    lines.push_back(
        RightAlign(std::to_string(k), 3) + " " +
        FixedText(data.CompareTeams[static_cast<size_t>(t)].City, 13) +
        (isCount ? RightAlign(FormatNumber(value, "###0"), 5) : RightAlign(FormatNumber(value, "##0.0"), 6)));
  }
  return lines;
}

namespace {

// Width of a grid column in the report, from its heading.
size_t ChartColumnWidth(std::string_view heading) {
  // Trimming and upper case let the padded grid headings match, so "       TD" gives 3. Changing a
  // width moves every column after it and breaks the fixed tabs of the two totals lines in
  // BuildCompareCharts.
  const std::string h = UpperCase(Trim(heading));
  if (h == "TD") return 3;
  if (h == "INT") return 4;
  if (IsOneOf(h, {"YARDS", "RATE", "COMP%", "RUN/G", "TOT/G"})) return 6;
  if (h == "PASS/G") return 7;
  return 5;
}

// A typed count: its leading number, within 0..limit.
int TypedCount(const std::string& text, int limit) {
  // std::clamp needs a lower bound no greater than the upper one, so a negative limit is raised to
  // 0 first.
  return std::clamp(ReadTypedWhole(text), 0, std::max(limit, 0));
}

std::string Field5(const std::string& text) {
  // Pads short text on the left and drops leading characters from long text, so the result keeps
  // its right edge.
  return LastChars(RightAlign(text, 5), 5);
}

std::string WholeWithSign(double value) {
  const auto whole = static_cast<long long>(value);
  // A number that is not negative gets a blank in the place of the sign. Field5 drops that blank
  // again when five digits need the room.
  return (whole < 0 ? "" : " ") + std::to_string(whole);
}

}  // namespace

std::vector<std::string> BuildCompareCharts(const std::filesystem::path& leagueFolder,
                                            const CityNameList& cities, const std::string& leagueName,
                                            const CompareChartsRequest& request) {
  std::array<uint8_t, kTeamLocations + 1> all{};
  all.fill(1);
  auto data = LoadTeamDataCompare(leagueFolder, cities, all);
  const bool offense = request.Offense;
  // The ranking needed for counting runs on a copy. On the data itself it would change
  // CompareOrder, and ties in the first chart would follow yards per play instead of location
  // order.
  auto counting = data;
  const int listed = static_cast<int>(RankByYardsPerPlay(counting, offense).size());
  // Lists can be no longer than the number of teams with more than 0 yards per play, and never
  // longer than 99 lines.
  const int limit = std::min({kTeamLocations, listed, static_cast<int>(kCompareListLimit) - 1});
  TypedCount(request.MainLeader, limit);  // read and limited, but no list takes its length
  const int n = TypedCount(request.Secondary, limit);

  ReportText out;
  out.Put(std::string(Trim(leagueName)) + " " + (offense ? "Offense" : "Defense")).EndLine();
  out.EndLine();
  if (data.TeamCount == 0) {
    out.Put("No games played.").EndLine();
    return out.Lines();
  }
  if (request.WriteGrid && !request.Grid.empty()) {
    const auto& heading = request.Grid.front();
    for (const auto& row : request.Grid) {
      out.Put(row[0]).Tab(16);
      for (size_t c = 1; c < row.size(); ++c) {
        const size_t width = ChartColumnWidth(heading[c]);
        // Cells are cut from the left to the column width, which also removes spare blanks from
        // the headings: "     Ave" in a width of 5 becomes "  Ave".
        out.Put(LastChars(RightAlign(row[c], width), width));
      }
      out.EndLine();
    }
    // The grid has no columns for plays or games, so these come from the loaded teams, while the
    // other totals are added up from the grid's cells. Each team adds its own games, so two teams
    // that met once count as 2 and the averages are per team.
    double plays = 0, games = 0;
    for (int t = 1; t <= data.TeamCount; ++t) {
      const auto s = SideTotals(data.CompareTeams[static_cast<size_t>(t)],
                                data.CompareGames[static_cast<size_t>(t)], offense);
      plays += s.Plays();
      games += s.G;
    }
    std::array<long long, kCompareGridColumns> sum{};
    for (size_t r = 1; r < request.Grid.size(); ++r) {
      // Only the count columns are added up. Averages and percentages cannot be summed, so they
      // are worked out again from these totals. Row 0 is the heading and is left out.
      for (const size_t c : {1, 2, 4, 5, 6, 8, 10, 12}) {
        sum[c] = static_cast<long long>(static_cast<double>(sum[c]) + ReadTypedNumber(request.Grid[r][c]));
      }
    }
    const double ra = static_cast<double>(sum[1]), ry = static_cast<double>(sum[2]),
                 rt = static_cast<double>(sum[4]), pa = static_cast<double>(sum[5]),
                 pc = static_cast<double>(sum[6]), np = static_cast<double>(sum[8]),
                 in = static_cast<double>(sum[10]), pt = static_cast<double>(sum[12]);
    const auto tenth = [](double v) { return FormatNumber(v, "#0.0"); };
    const auto perGame = [](double v) { return FormatNumber(v, "##0.0"); };
    // Each tab is the right edge of a grid column less five, so a total ends where its column
    // ends: the yards column ends at 16 + 5 + 6 = 27, which puts its total at 22. The totals
    // alternate between two lines because columns as narrow as 3 leave no room for five characters
    // side by side.
    out.Tab(16).Put(Field5(WholeWithSign(ra)));
    out.Tab(27).Put(Field5(tenth(CompareRatio(ry, ra))));
    out.Tab(35).Put(Field5(WholeWithSign(pa)));
    out.Tab(46).Put(Field5(tenth(CompareRatio(pc * 100, pa))));
    out.Tab(57).Put(Field5(tenth(CompareRatio(np, pa))));
    out.Tab(66).Put(Field5(tenth(CompareRatio(in * 100, pa))));
    out.Tab(74).Put(Field5(tenth(CompareRatio(pt * 100, pa))));
    out.Tab(86).Put(Field5(perGame(CompareRatio(ry, games))));
    out.Tab(99).Put(Field5(perGame(CompareRatio(ry + np, games)))).EndLine();
    out.Tab(22).Put(Field5(WholeWithSign(ry)));
    out.Tab(30).Put(Field5(WholeWithSign(rt)));
    out.Tab(40).Put(Field5(WholeWithSign(pc)));
    out.Tab(52).Put(Field5(WholeWithSign(np)));
    out.Tab(61).Put(Field5(WholeWithSign(in)));
    out.Tab(69).Put(Field5(WholeWithSign(pt)));
    out.Tab(80).Put(Field5(perGame(TeamPassRate(pa, pc, in, pt, np))));
    out.Tab(93).Put(Field5(perGame(CompareRatio(np, games))));
    out.Tab(104).Put(Field5(tenth(CompareRatio(np + ry, plays)))).EndLine();
  }
  out.EndLine();
  if (n == 0) return out.Lines();

  // Column i holds the first n lines of the ranking by statistic i; row n stays empty.
  std::array<std::vector<std::string>, kStatisticCount> chart;
  for (int i = 0; i < kStatisticCount; ++i) {
    // The rankings run on the same data in turn, so teams equal in statistic i keep the order they
    // had in statistic i - 1. Running them in another order could change how ties print.
    auto lines = RankByStatistic(data, offense, i);
    // There are at least n lines, as n is limited by the teams listed above. With exactly n the
    // resize adds the empty row; with more it keeps one ranked line too many, which the next step
    // clears.
    lines.resize(static_cast<size_t>(n) + 1);
    lines[static_cast<size_t>(n)].clear();
    chart[static_cast<size_t>(i)] = std::move(lines);
  }
  const auto names = CompareStatisticNames(offense);
  // The last group starts at 24 and shows statistics 24 to 26; the bound stops a group starting at
  // 27 from reading past the end of names and chart.
  for (size_t i = 0; i + 2 < kStatisticCount; i += 3) {
    out.Put("     " + names[i]).Tab(28).Put("     " + names[i + 1]);
    out.Tab(57).Put("     " + FixedText(names[i + 2], 25)).EndLine();
    // The loop includes row n, so a line without entries follows each group before the empty line
    // below.
    for (size_t j = 0; j <= static_cast<size_t>(n); ++j) {
      out.Put("  " + chart[i][j]).Tab(30).Put(chart[i + 1][j]).Tab(59).Put(chart[i + 2][j]);
      out.EndLine();
    }
    out.EndLine();
  }
  return out.Lines();
}

Report BuildQuickLeagueReport(const Report& standings, const std::filesystem::path& leagueFolder,
                              const CityNameList& cities, const std::string& leagueName) {
  Report report{kTeamCompareReportKind, standings.lines};
  report.lines.emplace_back();
  // Each side loads the teams anew inside BuildCompareCharts, so the defence rankings do not start
  // from the order the offence rankings left.
  for (const bool offense : {true, false}) {
    const CompareChartsRequest request{offense, false, {}, "10", ""};
    const auto charts = BuildCompareCharts(leagueFolder, cities, leagueName, request);
    report.lines.insert(report.lines.end(), charts.begin(), charts.end());
  }
  report.lines.emplace_back();
  return report;
}

}  // namespace huddle
