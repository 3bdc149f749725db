/*
 * Checks the league comparison: loading team records, the grid, the rankings and the chart report.
 * The fixture keeps records in memory, and Load writes them to a temporary folder and reads them
 * back into a TeamCompareData. Grids and rankings work on that data, while BuildCompareCharts and
 * BuildQuickLeagueReport read the folder again, so they need an earlier Load. A ranking rearranges
 * CompareOrder in the data and starts from the order it finds there, so the sequence of rankings
 * decides how ties come out.
 */
#include "teamreports/team_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "league/player_value.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// One line of passing figures with both expected ratings; player is -1 where PasserRating is not
// compared.
struct RateCase {
  double att, cmp, td, ints, yds, team, player;
};

TEST(TeamPassRate, UsesItsOwnFactorAndBounds) {
  // In the second case 2 of 10 gives (0.2 - 0.3) x 5 = -0.5, counted as 0; with 0.5 for yards and
  // 2.375 for no interceptions that is 2.875 / 6 x 100 = 47.9. In the third, four parts of 2.375
  // make 158.3.
  const RateCase cases[] = {
      {20, 10, 0, 0, 120, 68.7, 68.8},  // the factor makes the team rating a tenth lower
      {10, 2, 0, 0, 50, 47.9, -1},      // a negative completion part counts as 0
      {10, 10, 2, 0, 150, 158.3, -1},   // every part at its top
      {0, 0, 0, 0, 0, 0.0, -1},
  };
  for (const auto& c : cases) {
    // The two functions order their arguments differently: this one takes interceptions,
    // touchdowns, yards, and PasserRating yards, touchdowns, interceptions. Both take plain
    // numbers, so a swap would compile.
    EXPECT_DOUBLE_EQ(TeamPassRate(c.att, c.cmp, c.ints, c.td, c.yds), c.team) << c.att << " " << c.yds;
    if (c.player >= 0) {
      // The formula gives 68.75 where the case says 68.8, so the tolerance accepts the exact and
      // the rounded value.
      EXPECT_NEAR(PasserRating(c.att, c.cmp, c.yds, c.td, c.ints), c.player, 0.051);
    }
  }
}

class TeamCompareLeague : public ::testing::Test {
 protected:
  // 28 locations with cities; the last two have no games. Team t runs t times for 10 t yards and
  // throws 10 passes for 100 yards, except where a test changes it.
  void SetUp() override {
    selected.fill(1);
    for (int t = 1; t <= 28; ++t) {
      cities[static_cast<size_t>(t)] = "City" + std::to_string(t);
      TeamRecord r;
      r.City = FixedText(cities[static_cast<size_t>(t)], 15);
      // Two games for each team, the divisor of the per-game figures. Locations 27 and 28 keep
      // none and are dropped on loading.
      if (t <= 26) r.Won = 1, r.Lost = 1;
      r.OwnRushAttempts = static_cast<int16_t>(t);
      r.OwnRushYards = static_cast<int16_t>(10 * t);
      r.OwnPassAttempts = 10, r.OwnCompletions = 5, r.OwnPassYards = 100;
      teams[static_cast<size_t>(t)] = r;
    }
  }
  // A change to teams reaches the reports only through the next call, which writes the 28 records
  // again. Some tests call it just for that and ignore the result.
  TeamCompareData Load() {
    const RecordFile file(dir.Path(), kTeamsFileName, kTeamRecordLength);
    for (int t = 1; t <= 28; ++t) file.Write(t, teams[static_cast<size_t>(t)]);
    return LoadTeamDataCompare(dir.Path(), cities, selected);
  }
  test::TempDir dir;
  CityNameList cities{};
  std::array<uint8_t, kTeamLocations + 1> selected{};
  std::array<TeamRecord, 29> teams{};
};

TEST_F(TeamCompareLeague, LoadsTeamsWithGamesInLocationOrder) {
  // Location 3 is unselected and 5 has no city; with the two that have no games, 28 - 4 = 24
  // remain. Teams are numbered without holes, so location 4 becomes team 3.
  selected[3] = 0;
  cities[5] = "";
  const auto data = Load();
  ASSERT_EQ(data.TeamCount, 24);
  EXPECT_EQ(data.CompareTeams[3].City.substr(0, 5), "City4");
  // Games are won plus lost, here 1 + 1.
  EXPECT_EQ(data.CompareGames[1], 2);
  const auto rows = CompareGridRows(data, true);
  // Row 0 is the heading, so a team's row has the same number as the team.
  ASSERT_EQ(rows.size(), 25U);
  EXPECT_EQ(rows[0][0], "Offense");
  EXPECT_EQ(rows[0][10], "       Int");
  EXPECT_EQ(rows[1][2], "10");
  EXPECT_EQ(rows[1][3], "10.0");
  EXPECT_EQ(rows[1][7], "50.0");
  EXPECT_EQ(rows[1][15], "5.0");
  EXPECT_EQ(rows[1][18], "10.0");  // 110 net yards in 11 plays
}

TEST_F(TeamCompareLeague, TeamWithoutPassesShowsZeroRatios) {
  teams[2].OwnPassAttempts = 0, teams[2].OwnCompletions = 0, teams[2].OwnPassYards = 0;
  const auto rows = CompareGridRows(Load(), true);
  // These ratios have no passes to divide by and must print 0.0. Row 2 is still location 2, as
  // nothing before it is dropped.
  for (const int column : {7, 9, 11, 13, 14}) EXPECT_EQ(rows[2][static_cast<size_t>(column)], "0.0");
  const auto defence = CompareGridRows(Load(), false);
  EXPECT_EQ(defence[0][0], "Defense");
  EXPECT_EQ(defence[1][18], "0.0");  // no plays against
}

TEST_F(TeamCompareLeague, YardsPerPlayRankingIsStableAndSkipsTeamsWithoutGain) {
  // Every team gains 10 yards a run; give team 4 more per pass so it leads, team 1 a loss.
  teams[4].OwnPassYards = 300;
  teams[1].OwnRushYards = -200, teams[1].OwnPassYards = 0;
  auto data = Load();
  // Besides returning the lines, the call rearranges CompareOrder, whose entries count from 1 and
  // hold team numbers.
  const auto lines = RankByYardsPerPlay(data, true);
  EXPECT_EQ(data.CompareOrder[1], 4);
  EXPECT_EQ(data.CompareOrder[26], 1);  // net yards below 0: ranked last, no line
  ASSERT_EQ(lines.size(), 25U);
  // Per game: 40 / 2 rushing, 300 / 2 passing; 340 yards in 14 plays.
  EXPECT_EQ(lines[0],
            "  1 City4          "
            "   20.0"
            "  150.0"
            "  170.0"
            "  24.3");
  // Every other team gains exactly 10 yards a play: location order kept.
  EXPECT_EQ(data.CompareOrder[2], 2);
  EXPECT_EQ(data.CompareOrder[3], 3);
  EXPECT_EQ(data.CompareOrder[4], 5);
  EXPECT_EQ(data.CompareOrder[25], 26);
  EXPECT_EQ(lines.back().substr(0, 3), " 25");
  // Ranking again from the order left behind changes nothing.
  auto again = data;
  const auto second = RankByYardsPerPlay(again, true);
  EXPECT_EQ(again.CompareOrder, data.CompareOrder);
  EXPECT_EQ(second, lines);
}

TEST_F(TeamCompareLeague, DefenceRanksFewestYardsFirstAndUnfacedLast) {
  for (int t = 1; t <= 26; ++t) {
    teams[static_cast<size_t>(t)].OppRushAttempts = 10;
    // Team t allows (100 - t) / 10 yards a play: 7.4 for team 26, 9.9 for team 1.
    teams[static_cast<size_t>(t)].OppRushYards = static_cast<int16_t>(100 - t);
  }
  teams[3].OppRushAttempts = 0, teams[3].OppRushYards = 0;
  auto data = Load();
  const auto lines = RankByYardsPerPlay(data, false);
  EXPECT_EQ(data.CompareOrder[1], 26);
  // With no plays against it a team's 0.0 would look like the best defence, so it is put last and
  // gets no line.
  EXPECT_EQ(data.CompareOrder[26], 3);
  EXPECT_EQ(lines.size(), 25U);
}

// Index of a statistic by its name on the side.
int Statistic(const std::string& name, bool offense) {
  // An unknown name gives the size of the list, one past the last valid index.
  const auto names = CompareStatisticNames(offense);
  return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

TEST_F(TeamCompareLeague, RankingsByStatistic) {
  teams[7].OwnPoints = 30;                            // most points
  teams[9].OwnPoints = 10, teams[10].OwnPoints = 10;  // tie below it
  for (int t = 1; t <= 26; ++t) teams[static_cast<size_t>(t)].OwnTimesSacked = 2;
  teams[12].OwnTimesSacked = 0;                                 // never sacked
  teams[13].OwnPassAttempts = 0, teams[13].OwnCompletions = 0;  // no attempts
  teams[14].OwnCompletions = 0;                                 // attempts, no completion
  teams[15].OppRushAttempts = 0;                                // defence faced no rush
  for (int t = 1; t <= 26; ++t) {
    if (t != 15)
      teams[static_cast<size_t>(t)].OppRushAttempts = 10, teams[static_cast<size_t>(t)].OppRushYards = 40;
  }
  teams[16].OwnRushYards = 12345;
  teams[16].City = FixedText("Fourteen Chars", 15);
  teams[17].OwnPassAttempts = 10, teams[17].OwnCompletions = 10, teams[17].OwnPassYards = 150,
  teams[17].OwnPassTouchdowns = 2;
  auto data = Load();
  // The data is captured by reference, so each call starts from the order the previous one left.
  // Moving a call within this test can change the ties that follow.
  const auto rank = [&](const std::string& name, bool offense) {
    return RankByStatistic(data, offense, Statistic(name, offense));
  };
  const auto lineOf = [](const std::vector<std::string>& lines, const std::string& city) {
    for (const auto& l : lines)
      if (l.find(city) != std::string::npos) return l;
    return std::string();
  };

  auto lines = rank("Points", true);
  // A line has 4 columns for the rank, 13 for the city, then 5 for a whole number or 6 for a
  // decimal one.
  EXPECT_EQ(lines[0], "  1 City7           30");
  EXPECT_EQ(lines[1].substr(4, 6), "City9 ");
  EXPECT_EQ(lines[2].substr(4, 6), "City10");
  // Rushing yards put 16 first and 10 before 9; points again keep that order among equals.
  rank("Rushing Yards", true);
  EXPECT_EQ(rank("Points", true), rank("Points", true));
  // Teams 10 and 9 tie on 10 points, and the rushing ranking had put 100 yards before 90. Team 16,
  // first by rushing yards, now leads the teams on 0 points.
  EXPECT_EQ((std::vector<int>(data.CompareOrder.begin() + 1, data.CompareOrder.begin() + 5)),
            (std::vector<int>{7, 10, 9, 16}));

  lines = rank("Sack%", true);
  // Fewer sacks rank higher for the offence, so the rate of 0.0 leads.
  EXPECT_EQ(lines[0], "  1 City12          0.0");
  lines = rank("Passing Int%", true);
  // No interceptions are set, so the rate is 0.0 for everyone; team 13 is last because it has no
  // attempts.
  EXPECT_EQ(lines.back().substr(4, 6), "City13");
  lines = rank("Rushing Average", false);
  // Here a defence that faced no rush does lead, ahead of the others' 40 / 10 = 4.0, unlike in the
  // yards per play ranking.
  EXPECT_EQ(lines[0], "  1 City15          0.0");
  // 100 passing yards without a completion have nothing to be divided by and print as 0.0.
  EXPECT_EQ(lineOf(rank("Yards/Completion", true), "City14 ").substr(17), "   0.0");
  lines = rank("Rushing Yards", true);
  // The city comes from the team record, not from the cities list. It loses its last letter at 13
  // characters, and the five digits follow without a blank.
  EXPECT_EQ(lines[0], "  1 Fourteen Char12345");
  lines = rank("Passing Rating", true);
  EXPECT_EQ(lines[0], "  1 City17        158.3");
  EXPECT_EQ(CompareStatisticNames(false)[21], "Sacks");
  EXPECT_EQ(CompareStatisticNames(true)[21], "Times Sacked");

  // Nothing selected: order kept, every value 0.0.
  const auto before = data.CompareOrder;
  lines = RankByStatistic(data, true, -1);
  EXPECT_EQ(data.CompareOrder, before);
  EXPECT_EQ(lines[0].substr(17), "   0.0");
}

TEST_F(TeamCompareLeague, ChartsReportLayout) {
  auto data = Load();
  CompareChartsRequest request;
  // The caller supplies the finished grid rows; the charts below them are worked out from the
  // records in the folder.
  request.Grid = CompareGridRows(data, true);
  auto lines = BuildCompareCharts(dir.Path(), cities, "  Test League  ", request);
  // Title, empty, 27 grid lines, 2 totals, empty, then 9 x (heading + 5 + closing + empty).
  ASSERT_EQ(lines.size(), 1 + 1 + 27 + 2 + 1 + 9 * 8U);
  EXPECT_EQ(lines[0], "Test League Offense");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].size(), 108U);
  EXPECT_EQ(lines[2].substr(0, 20), "Offense          Run");  // "     Run" cut to its last 5
  EXPECT_EQ(lines[3].substr(0, 15), "City1          ");
  EXPECT_EQ(lines[31], "");
  // Headings from columns 1, 28 and 57, the last name padded to 25.
  EXPECT_EQ(lines[32], FixedText("     Net Yards", 27) + FixedText("     Net Yards/Game", 29) +
                           FixedText("     Points", 30));
  EXPECT_EQ(lines[38], std::string(58, ' '));
  EXPECT_EQ(lines[39], "");
  // Totals: 351 rushes (1 + ... + 26) for 3510 yards, 260 passes for 2600.
  EXPECT_EQ(lines[29].substr(15, 5), "  351");
  EXPECT_EQ(lines[30].substr(21, 5), " 3510");

  request.Secondary = "40";  // cut to the 26 teams with yards per play
  lines = BuildCompareCharts(dir.Path(), cities, "L", request);
  // The 32 lines before the charts are unchanged; each group now has 26 teams plus its heading,
  // closing and empty line.
  EXPECT_EQ(lines.size(), 32 + 9 * (26 + 3U));

  request.Offense = false, request.WriteGrid = false, request.Secondary = "";
  lines = BuildCompareCharts(dir.Path(), cities, "L", request);
  // Without grid and charts the title and two empty lines remain. The offence grid still in the
  // request is not printed.
  EXPECT_EQ(lines, (std::vector<std::string>{"L Defense", "", ""}));

  for (auto& t : teams) t.Won = 0, t.Lost = 0;
  // Called to rewrite the files, since the charts take the records from the folder. No team has a
  // game in them now.
  Load();
  lines = BuildCompareCharts(dir.Path(), cities, "L", request);
  EXPECT_EQ(lines, (std::vector<std::string>{"L Defense", "", "No games played."}));
}

TEST_F(TeamCompareLeague, QuickLeagueReportFollowsTheStandings) {
  Load();
  const Report standings{"STANDINGS", {"Standings", "line"}};
  const auto report = BuildQuickLeagueReport(standings, dir.Path(), cities, "Test League");
  EXPECT_EQ(report.kind, "TEAMCOMPARE");
  // Both sides come without grid and charts, as in the "L Defense" case above. An empty line
  // follows the standings, and another closes the report.
  EXPECT_EQ(report.lines, (std::vector<std::string>{"Standings", "line", "", "Test League Offense", "", "",
                                                    "Test League Defense", "", "", ""}));
}

// Both sides' charts of the 28-team fixture with every figure varied, against golden files.
TEST_F(TeamCompareLeague, ChartsMatchTheGoldenFiles) {
  for (int t = 1; t <= 26; ++t) {
    auto& r = teams[static_cast<size_t>(t)];
    // Gives a + (b x t) mod m, so values stay between a and a + m - 1 and are the same on each
    // run. Team 7 gets 380 + 161 mod 150 = 391 rushes. Changing a factor here would call for new
    // golden files.
    const auto v = [t](int a, int b, int m) { return static_cast<int16_t>(a + (b * t) % m); };
    // Lost is worked out from the Won just assigned, so each team has 16 games; team 1 gets 5 and
    // 11.
    r.Won = static_cast<uint8_t>(4 + t % 9), r.Lost = static_cast<uint8_t>(16 - r.Won);
    r.OwnRushAttempts = v(380, 23, 150), r.OwnRushYards = v(1500, 137, 900);
    r.OwnPassAttempts = v(300, 37, 120), r.OwnCompletions = v(160, 29, 70),
    r.OwnPassYards = v(1900, 211, 900);
    r.OwnTimesSacked = v(10, 7, 25), r.OwnSackYards = v(60, 41, 150), r.OwnInterceptionsThrown = v(5, 5, 12);
    r.OwnPassTouchdowns = v(8, 3, 15), r.OwnRushTouchdowns = v(4, 5, 11), r.OwnPoints = v(150, 61, 200);
    r.OwnFirstDowns = v(150, 13, 80), r.OwnFumbles = v(5, 3, 13), r.OwnPenalties = v(40, 17, 60);
    r.OppRushAttempts = v(220, 19, 90), r.OppRushYards = v(800, 97, 700), r.OppRushTouchdowns = v(3, 7, 12);
    r.OppPassAttempts = v(280, 23, 140), r.OppCompletions = v(150, 31, 80),
    r.OppPassYards = v(1700, 173, 1100);
    r.OppTimesSacked = v(12, 11, 30), r.OppSackYards = v(70, 53, 180), r.OppInterceptionsThrown = v(6, 7, 14);
    r.OppPassTouchdowns = v(7, 5, 14), r.OppPoints = v(140, 71, 220), r.OppFirstDowns = v(140, 11, 90);
    r.OppFumbles = v(4, 5, 12), r.OppPenalties = v(45, 13, 50);
  }
  // Team 4 has 150 + 244 mod 200 = 194 points, and team 9 gives up its own 299 for the same
  // number.
  teams[9].OwnPoints = teams[4].OwnPoints;  // a tie, kept in the previous ranking's order
  const auto data = Load();
  for (const bool offense : {true, false}) {
    CompareChartsRequest request;
    request.Offense = offense;
    // The grid has to be made for the side named in Offense, since the two are passed separately.
    request.Grid = CompareGridRows(data, offense);
    std::string text;
    for (const auto& line : BuildCompareCharts(dir.Path(), cities, "Fixture League", request))
      text += line + "\n";
    const char* folder = std::getenv("HUDDLE_TEST_DATA");
    ASSERT_NE(folder, nullptr);
    const auto file = std::filesystem::path(folder) / "teamreports" /
                      (offense ? "compare_charts_offense.txt" : "compare_charts_defense.txt");
    // Read in binary so that line ends are compared as stored.
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "golden file missing: " << file;
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(text, golden.str()) << file;
  }
}

}  // namespace
}  // namespace huddle
