#include "season/news.h"

#include <gtest/gtest.h>

#include "common/fixed_text.h"

namespace huddle {
namespace {

struct NewsLeague {
  LeagueTeams teams;
  RulesRecord rules;
  DivisionNameList divisions;

  NewsLeague() {
    rules.RulesYear = 1990;
    for (int d = 1; d <= kDivisions; ++d) divisions[static_cast<size_t>(d)] = "Division " + std::to_string(d);
  }
  TeamRecord& Team(int location, const std::string& city, int w = 0, int l = 0, int t = 0) {
    teams.Cities[static_cast<size_t>(location)] = city;
    TeamRecord& team = teams.Teams[static_cast<size_t>(location)];
    team.Won = static_cast<uint8_t>(w);
    team.Lost = static_cast<uint8_t>(l);
    team.Tied = static_cast<uint8_t>(t);
    return team;
  }
  std::vector<std::string> Standings() const { return BuildMainMenuStandings(rules, divisions, teams); }
};

TEST(NewsStandings, KeysFollowTheSeasonsCountingRule) {
  struct Case {
    int w, l, t, year;
    double key;
  } cases[] = {
      {10, 3, 1, 1971, 1000.0 * 10 / 13 + 10},  // ties are no games: G 13, about 779.2
      {10, 3, 1, 1972, 760.0},                  // G 14, ties half a win
      {0, 0, 0, 1990, 0.001},
      {0, 0, 3, 1971, 0.001},  // only ties up to 1971: no games
      {0, 3, 0, 1990, 0.0},
      {1, 0, 0, 1990, 1001.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(StandingKey(c.w, c.l, c.t, c.year), c.key, 1e-9) << c.w << c.l << c.t << c.year;
  EXPECT_NEAR(StandingKey(10, 3, 1, 1971), 779.2, 0.05);
}

TEST(NewsStandings, OneDivisionInKeyOrderWithItsHeading) {
  NewsLeague league;
  league.divisions[1] = "Eastern Division";
  league.Team(1, "Lost All", 0, 3).OwnPoints = 30;
  league.Team(2, "Not Yet");
  league.Team(3, "Winner One", 1, 0).OwnPoints = 24;
  league.Team(4, "A Very Long City Name", 1, 0);
  league.teams.Teams[3].OppPoints = 17;
  const std::vector<std::string> lines = league.Standings();
  // Every other division is free: neither heading nor blank line.
  ASSERT_EQ(lines.size(), 6U);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], " Eastern Di   W  L  T Pts Opp");
  EXPECT_EQ(lines[1].find(" W  L"), 13U);  // from column 14
  EXPECT_EQ(lines[2], "Winner One    1  0  0  24  17");
  EXPECT_EQ(lines[3], "A Very Long   1  0  0   0   0");  // equal keys: location order
  EXPECT_EQ(lines[4].substr(0, 12), "Not Yet     ");      // 0.001: above a team without a win
  EXPECT_EQ(lines[5].substr(0, 12), "Lost All    ");
}

TEST(NewsStandings, DivisionsInStandingsOrder) {
  NewsLeague league;
  league.Team(9, "Second Conf");   // division 4
  league.Team(49, "Seventh");      // division 7
  league.Team(1, "First");         // division 1
  const std::vector<std::string> lines = league.Standings();
  ASSERT_EQ(lines.size(), 9U);
  EXPECT_EQ(Trim(lines[1]).substr(0, 10), "Division 1");
  EXPECT_EQ(Trim(lines[4]).substr(0, 10), "Division 7");
  EXPECT_EQ(Trim(lines[7]).substr(0, 10), "Division 4");
}

// A team with one game's figures of each side: offence and defence.
TeamRecord& Played(NewsLeague& league, int location, const std::string& city, int points, int passYards,
                   int oppPoints, int oppPassYards) {
  TeamRecord& t = league.Team(location, city, 1, 0, 0);
  t.OwnPoints = static_cast<int16_t>(points);
  t.OwnRushAttempts = 30;
  t.OwnRushYards = 120;
  t.OwnPassAttempts = 30;
  t.OwnPassYards = static_cast<int16_t>(passYards);
  t.OppPoints = static_cast<int16_t>(oppPoints);
  t.OppRushAttempts = 25;
  t.OppRushYards = 100;
  t.OppPassAttempts = 35;
  t.OppPassYards = static_cast<int16_t>(oppPassYards);
  return t;
}

TEST(NewsLeaders, HeadingsRanksAndShownLimits) {
  NewsLeague league;
  TeamRecord& big = Played(league, 1, "Airborne", 35, 820, 10, 420);
  big.OwnTimesSacked = 2;
  big.OwnSackYards = 0;
  big.OwnTurnovers = 3;
  const std::vector<std::string> lines = BuildLeaders(league.teams, 0);
  ASSERT_EQ(lines.size(), 23U);
  EXPECT_EQ(lines[0], "    Offense          Pts    Run   Pass  Total   To  Play");
  EXPECT_EQ(lines[12], "    Defense          Pts    Run   Pass  Total   To  Play");
  EXPECT_EQ(lines[11], "");
  // 820 passing yards a game show as 799.0, 940 total as 940.0, 15.2 yards a play.
  EXPECT_EQ(lines[1], "  1 Airborne        35.0  120.0  799.0  940.0    3  15.2");
  // A defence allowing 420 passing yards a game shows 399.0.
  EXPECT_EQ(lines[13], "  1 Airborne        10.0  100.0  399.0  520.0    0   8.7");
  for (int rank = 2; rank <= 10; ++rank) EXPECT_EQ(lines[static_cast<size_t>(rank)], "") << rank;
}

TEST(NewsLeaders, TeamsWithoutGamesOrYardsGiveNoLine) {
  NewsLeague league;
  league.Team(1, "Idle");
  league.Team(2, "Scoreless", 0, 1);  // a game, but no yards: an empty rank
  const std::vector<std::string> lines = BuildLeaders(league.teams, 1);
  ASSERT_EQ(lines.size(), 23U);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[13], "");
}

TEST(NewsLeaders, TheSortSettingChoosesTheKey) {
  NewsLeague league;
  // Per play, per game and points rank the three differently.
  Played(league, 1, "PerPlay", 10, 300, 30, 200).OwnRushAttempts = 5;  // few plays, many yards each
  Played(league, 2, "PerGame", 20, 500, 20, 100);
  Played(league, 3, "Points", 40, 100, 10, 400);
  auto first = [&](int sort, size_t line) {
    return std::string(Trim(BuildLeaders(league.teams, sort)[line].substr(4, 15)));
  };
  struct Case {
    int sort;
    const char* offence;
    const char* defence;
  } cases[] = {
      {0, "PerPlay", "PerGame"},  // defences: fewest yards a play allowed
      {1, "PerGame", "PerGame"},
      {2, "Points", "Points"},    // fewest points allowed
      {7, "PerPlay", "PerPlay"},  // any other value: location order
  };
  for (const Case& c : cases) {
    EXPECT_EQ(first(c.sort, 1), c.offence) << c.sort;
    EXPECT_EQ(first(c.sort, 13), c.defence) << c.sort;
  }
}

TEST(NewsLayout, TheSecondStandingsColumnStartsAtTheFirstBlankAfterLine20) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 24; ++i) lines.push_back(i == 5 || i == 21 || i == 23 ? "" : "line " + std::to_string(i));
  const std::vector<NewsPlacement> placed = StandingsPanelLayout(lines);
  ASSERT_EQ(placed.size(), 25U);
  EXPECT_EQ(placed[0].Row, 1);
  EXPECT_EQ(placed[0].Text, " ");
  EXPECT_EQ(placed[5].Column, 1);   // the blank line 5 stays in the first column
  EXPECT_EQ(placed[20].Column, 1);  // line 20
  EXPECT_EQ(placed[20].Row, 21);
  EXPECT_EQ(placed[21].Column, kNewsSecondColumn);  // blank line 21: the second column, one row down
  EXPECT_EQ(placed[21].Row, 2);
  EXPECT_EQ(placed[24].Column, kNewsSecondColumn);
  EXPECT_EQ(placed[24].Row, 5);

  lines.resize(20);
  for (const NewsPlacement& p : StandingsPanelLayout(lines)) EXPECT_EQ(p.Column, 1);

  const std::vector<NewsPlacement> leaders = LeadersPanelLayout({"a", "b"});
  ASSERT_EQ(leaders.size(), 4U);
  EXPECT_EQ(leaders[2].Row, 3);
  EXPECT_EQ(leaders[2].Text, "a");
}

}  // namespace
}  // namespace huddle
