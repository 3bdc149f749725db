/*
 * Runs the schedule generator on leagues of different shapes and checks properties of the result
 * instead of exact games, since the pairings depend on dice. LeagueOf builds a league by naming
 * cities, Schedule2002 fills its schedule, and Count walks the games once to gather a Tally that
 * the tests examine. Seeds are fixed so a failure can be repeated. The divisional round-robin
 * tables involve no dice and are therefore compared in full, game by game.
 */
#include "season/schedule_generator.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "league/divisions.h"
#include "league/league.h"

namespace huddle {
namespace {

// A league whose divisions hold the given numbers of teams (division d's first locations).
std::unique_ptr<League> LeagueOf(const std::vector<std::pair<int, int>>& divisions) {
  auto league = std::make_unique<League>();
  for (const auto& [division, teams] : divisions) {
    const int first = DivisionFirstLocation(division);
    // A city name is what makes a location a team here, so naming the first locations of a
    // division sets its size.
    for (int t = 0; t < teams; ++t) league->CityNames[static_cast<size_t>(first + t)] = "City" + std::to_string(first + t);
  }
  return league;
}

// 32 teams, four in each of eight divisions.
std::unique_ptr<League> ThirtyTwoTeams() {
  return LeagueOf({{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}});
}

struct Tally {
  std::map<int, int> games, divisional;
  std::map<std::pair<int, int>, int> homeAway;  // (home, visitor) inside a division
  // Set once some team is found in two games of the same week, and never cleared again.
  bool twicePerWeek = false;
  // The start values lie outside the weeks used, so the first game replaces both. With no games
  // they stay at 99 and 0.
  int minWeek = 99, maxWeek = 0;
};

Tally Count(const League& league) {
  Tally t;
  // Holds each (week, team) pair seen so far. Inserting a pair that is already present reports
  // false, which exposes a team booked twice in one week.
  std::set<std::pair<int, int>> busy;
  for (int i = 1; i <= league.ScheduleCount; ++i) {
    const ScheduledGame& g = league.Schedule[static_cast<size_t>(i)];
    ++t.games[g.SkedHome];
    ++t.games[g.SkedVisitor];
    if (DivisionOfLocation(g.SkedHome) == DivisionOfLocation(g.SkedVisitor)) {
      ++t.divisional[g.SkedHome];
      ++t.divisional[g.SkedVisitor];
      ++t.homeAway[{g.SkedHome, g.SkedVisitor}];
    }
    t.twicePerWeek |= !busy.insert({g.SkedWeek, g.SkedHome}).second;
    t.twicePerWeek |= !busy.insert({g.SkedWeek, g.SkedVisitor}).second;
    // The explicit int is needed because the stored week and the tally have different types, and
    // std::min cannot deduce one from both.
    t.minWeek = std::min<int>(t.minWeek, g.SkedWeek);
    t.maxWeek = std::max<int>(t.maxWeek, g.SkedWeek);
  }
  return t;
}

TEST(Schedule2002, DefaultsGiveEveryTeamSixteenGamesAndTwoRoundsInItsDivision) {
  auto league = ThirtyTwoTeams();
  RandomDice dice(7);
  int index = 0;
  const ScheduleResult r = Schedule2002(*league, dice, ScheduleSettings{}, index);
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(r.message, "Schedule complete");
  // 32 teams with 16 games each, two teams to a game: 32 * 16 / 2 = 256.
  EXPECT_EQ(league->ScheduleCount, 256);
  EXPECT_EQ(index, 256);
  const Tally t = Count(*league);
  EXPECT_FALSE(t.twicePerWeek);
  EXPECT_GE(t.minWeek, 1);
  EXPECT_LE(t.maxWeek, 17);
  EXPECT_EQ(t.games.size(), 32U);
  for (const auto& [team, games] : t.games) {
    EXPECT_EQ(games, 16) << team;
    // Three division rivals met twice each make 6 of the 16 games.
    EXPECT_EQ(t.divisional.at(team), 6) << team;
  }
  // Each divisional pair meets once at each home.
  for (const auto& [pair, count] : t.homeAway) {
    // Pairs are ordered (home, visitor), so a count of one here plus one for the reversed pair
    // means exactly two meetings, one at each home.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(t.homeAway.count({pair.second, pair.first}), 1U);
  }
  for (int i = 1; i <= league->ScheduleCount; ++i) {
    const ScheduledGame& g = league->Schedule[static_cast<size_t>(i)];
    EXPECT_EQ(g.SkedStatus, "U");
    EXPECT_EQ(g.SkedHomeCoach, "C");
    EXPECT_EQ(g.SkedVisitorCoach, "C");
  }
}

TEST(Schedule2002, TheDivisionSettingDecidesTheDivisionalGames) {
  struct Case {
    int divisionOpp;
    int perTeam;
  };
  // The setting is the number of divisional rounds. With three rivals per team, one round gives 3
  // games, none gives 0 and two give 6.
  for (const Case c : {Case{1, 3}, Case{0, 0}, Case{2, 6}}) {
    auto league = ThirtyTwoTeams();
    RandomDice dice(11);
    int index = 0;
    Schedule2002(*league, dice, ScheduleSettings{16, 17, c.divisionOpp}, index);
    const Tally t = Count(*league);
    for (const auto& [team, games] : t.games) {
      // A team without divisional games has no entry in the map, and at() would throw for it, so
      // the count is tested first.
      EXPECT_EQ(t.divisional.count(team) ? t.divisional.at(team) : 0, c.perTeam) << "D " << c.divisionOpp;
    }
  }
}

TEST(Schedule2002, ABigDivisionPlaysOnlyOtherDivisions) {
  // Twelve teams in division 7, eight in division 1.
  auto league = LeagueOf({{7, 12}, {1, 8}});
  RandomDice dice(3);
  int index = 0;
  Schedule2002(*league, dice, ScheduleSettings{8, 17, 2}, index);
  for (int i = 1; i <= league->ScheduleCount; ++i) {
    const ScheduledGame& g = league->Schedule[static_cast<size_t>(i)];
    // Twelve teams are more than the round-robin tables cover (they stop at eight), so no two
    // teams of division 7 may meet at all.
    EXPECT_FALSE(DivisionOfLocation(g.SkedHome) == 7 && DivisionOfLocation(g.SkedVisitor) == 7);
  }
  // Without this check an empty schedule would pass the loop above.
  EXPECT_GT(league->ScheduleCount, 0);
}

TEST(Schedule2002, AnOddLeagueRunsEveryTryAndNamesTheWholeGamesMissing) {
  // 31 teams and 15 games each: 232.5 games can never be reached, so every try runs and the last
  // one stands. A last try of 232 games is half a game short: "missing 0 Games". Seeds are tried
  // until one ends there, so the case does not hang on what one seed draws.
  bool halfShort = false;
  // At least two seeds are run; after that the loop ends as soon as one has ended at 232 games,
  // with 30 as the limit.
  for (uint64_t seed = 1; seed <= 30 && (!halfShort || seed <= 2); ++seed) {
    auto league = LeagueOf({{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 3}});
    RandomDice dice(seed);
    int index = 0;
    const ScheduleResult r = Schedule2002(*league, dice, ScheduleSettings{15, 17, 2}, index);
    EXPECT_EQ(r.tries, 100) << "seed " << seed;
    EXPECT_FALSE(r.complete) << "seed " << seed;
    // The cast drops the fraction: 230 games leave 2.5, reported as 2, and 232 leave 0.5, reported
    // as 0.
    const int missing = static_cast<int>(232.5 - league->ScheduleCount);
    EXPECT_EQ(r.message, "Schedule is missing " + std::to_string(missing) + " Games") << "seed " << seed;
    if (league->ScheduleCount == 232) {
      halfShort = true;
      EXPECT_EQ(r.message, "Schedule is missing 0 Games") << "seed " << seed;
    }
  }
  EXPECT_TRUE(halfShort) << "no seed ended half a game short";
}

TEST(Schedule2002, TooFewWeeksForTheDivisionalRoundsAreRefused) {
  struct Case {
    int weeks, divisionOpp;
    bool generated;
  };
  // One round in a division of four takes three weeks, so two rounds need 6 and one needs 3.
  // Without divisional rounds even zero weeks are accepted.
  for (const Case c : {Case{5, 2, false}, Case{6, 2, true}, Case{2, 1, false}, Case{3, 1, true}, Case{0, 0, true}}) {
    auto league = ThirtyTwoTeams();
    // A nonzero count serves as a marker: a refusal must return before the old schedule is
    // cleared, and the count still being 1 shows that.
    league->ScheduleCount = 1;
    RandomDice dice(1);
    int index = 0;
    const ScheduleResult r = Schedule2002(*league, dice, ScheduleSettings{16, c.weeks, c.divisionOpp}, index);
    EXPECT_EQ(r.generated, c.generated) << c.weeks << "/" << c.divisionOpp;
    if (!c.generated) {
      EXPECT_EQ(r.message, "The divisional games need at least " + std::to_string(c.divisionOpp == 2 ? 6 : 3) + " weeks!");
      EXPECT_EQ(league->ScheduleCount, 1) << "the schedule stays as it was";
    }
  }
}

TEST(Schedule2002, LimitsAndBoxes) {
  // Above 20 games and 25 weeks read as 20 and 25; letters read as 0.
  auto league = ThirtyTwoTeams();
  RandomDice dice(9);
  int index = 0;
  Schedule2002(*league, dice, ScheduleSettings{40, 90, 2}, index);
  const Tally t = Count(*league);
  EXPECT_LE(t.maxWeek, 25);
  for (const auto& [team, games] : t.games) EXPECT_LE(games, 20);
  EXPECT_EQ(ScheduleBoxValue("16"), 16);
  // Leading blanks are skipped and reading stops at the first character that is not a digit, so "
  // 12ab" gives 12.
  EXPECT_EQ(ScheduleBoxValue(" 12ab"), 12);
  EXPECT_EQ(ScheduleBoxValue("x"), 0);
  EXPECT_EQ(ScheduleBoxValue(""), 0);
}

// The round-robin tables, both rounds, as "week:home-visitor".
TEST(DivisionalTable, RoundRobinsOfTwoToEightTeams) {
  // An even number n of teams needs n - 1 weeks per round; an odd number needs n, because one team
  // rests each week. The second round repeats the first with home and visitor swapped: with four
  // teams "1:1-2" returns three weeks later as "4:2-1". One team, or nine, gives an empty table.
  const std::map<int, std::string> expected = {
      {1, ""},
      {2, "1:1-2 2:2-1"},
      {3, "1:1-2 2:1-3 3:2-3 4:2-1 5:3-1 6:3-2"},
      {4, "1:1-2 1:3-4 2:1-3 2:2-4 3:1-4 3:2-3 4:2-1 4:4-3 5:3-1 5:4-2 6:4-1 6:3-2"},
      {5, "1:1-2 1:3-4 2:1-5 2:2-3 3:1-4 3:2-5 4:1-3 4:4-5 5:2-4 5:3-5 "
          "6:2-1 6:4-3 7:5-1 7:3-2 8:4-1 8:5-2 9:3-1 9:5-4 10:4-2 10:5-3"},
      {6, "1:1-2 1:3-4 1:5-6 2:1-6 2:2-4 2:3-5 3:1-4 3:2-5 3:3-6 4:1-3 4:2-6 4:4-5 5:1-5 5:2-3 5:4-6 "
          "6:2-1 6:4-3 6:6-5 7:6-1 7:4-2 7:5-3 8:4-1 8:5-2 8:6-3 9:3-1 9:6-2 9:5-4 10:5-1 10:3-2 10:6-4"},
      {7, "1:1-2 1:3-4 1:5-6 2:1-3 2:2-5 2:4-7 3:1-4 3:2-3 3:6-7 4:2-7 4:3-6 4:4-5 5:1-5 5:2-6 5:3-7 "
          "6:1-7 6:3-5 6:4-6 7:1-6 7:2-4 7:5-7 "
          "8:2-1 8:4-3 8:6-5 9:3-1 9:5-2 9:7-4 10:4-1 10:3-2 10:7-6 11:7-2 11:6-3 11:5-4 12:5-1 12:6-2 "
          "12:7-3 13:7-1 13:5-3 13:6-4 14:6-1 14:4-2 14:7-5"},
      {8, "1:1-2 1:3-4 1:5-6 1:7-8 2:1-3 2:2-5 2:4-7 2:6-8 3:1-4 3:2-3 3:5-8 3:6-7 4:1-8 4:2-7 4:3-6 "
          "4:4-5 5:1-5 5:2-6 5:3-7 5:4-8 6:1-7 6:2-8 6:3-5 6:4-6 7:1-6 7:2-4 7:3-8 7:5-7 "
          "8:2-1 8:4-3 8:6-5 8:8-7 9:3-1 9:5-2 9:7-4 9:8-6 10:4-1 10:3-2 10:8-5 10:7-6 11:8-1 11:7-2 "
          "11:6-3 11:5-4 12:5-1 12:6-2 12:7-3 12:8-4 13:7-1 13:8-2 13:5-3 13:6-4 14:6-1 14:4-2 14:8-3 "
          "14:7-5"},
      {9, ""},
  };
  for (const auto& [n, text] : expected) {
    std::string got;
    // The games are joined in the order returned, so the comparison fixes their sequence as well
    // as their content.
    for (const DivisionalGame& g : DivisionalTable(n, 2)) {
      if (!got.empty()) got += ' ';
      got += std::to_string(g.week) + ":" + std::to_string(g.home) + "-" + std::to_string(g.visitor);
    }
    EXPECT_EQ(got, text) << n << " teams";
  }
  // One round stops after the first.
  EXPECT_EQ(DivisionalTable(4, 1).size(), 6U);
  EXPECT_TRUE(DivisionalTable(4, 0).empty());
}

}  // namespace
}  // namespace huddle
