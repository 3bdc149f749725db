/*
 * Builds the statistics check report from teams held in memory and looks for exact lines in it.
 * CheckFixture stores each team in a map, and its loader hands them to BuildStatisticsCheck one at
 * a time through a shared slot. Tests must therefore enter players, games and engine counters
 * before calling Build. Most figures come in pairs, real life first and the league season second,
 * and the expected values can be worked out by hand from the entries.
 */
#include "season/stat_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace huddle {
namespace {

// Two teams kept in memory; the loader copies the asked one into slot 1.
struct CheckFixture {
  League league;
  EngineTallies tallies;
  std::map<int, TeamSlots> teams;
  TeamSlots slots;

  CheckFixture() {
    for (int location : {1, 2}) {
      league.CityNames[static_cast<size_t>(location)] = location == 1 ? "Alpha" : "Beta";
      // Two teams with 16 real games each give the divisor 32 for real-life figures per game.
      teams[location].RealSeasonGames[1] = 16;
    }
  }
  TeamLoader Loader() {
    return [this](int location) -> const TeamSlots& {
      // Each call overwrites the same slot, so a returned reference shows the team asked for last.
      // The lambda also holds the fixture's address and must not outlive it.
      slots = teams[location];
      return slots;
    };
  }
  // A player of team 1 at roster index `p`; lines 1 (real life) and 2 (league season) returned.
  std::pair<StatLine&, StatLine&> Player(int p, const std::string& name, const std::string& offence,
                                         const std::string& defence = "", int team = 1) {
    // Players are stored with team 1 whatever `team` says; that argument only sets the team number
    // written in the record.
    TeamSlots& t = teams[1];
    PlayerRecord& player = t.SlotPlayers[1][static_cast<size_t>(p)];
    player.Team = static_cast<uint8_t>(team);
    player.FullName = name;
    player.OffensePosition = offence;
    player.DefensePosition = defence;
    // These are references into the stored team, so values assigned through them are what the
    // loader later copies.
    return {t.SlotStats[kRealStats][1][static_cast<size_t>(p)],
            t.SlotStats[kSeasonStats][1][static_cast<size_t>(p)]};
  }
  void Carries(int p, const std::string& name, int realAttempts, int realYards, int realLong, int attempts,
               int yards) {
    auto [real, season] = Player(p, name, "RB");
    real.RushAttempts = static_cast<int16_t>(realAttempts);
    real.RushYards = static_cast<int16_t>(realYards);
    real.RushLong = static_cast<int16_t>(realLong);
    season.RushAttempts = static_cast<int16_t>(attempts);
    season.RushYards = static_cast<int16_t>(yards);
  }
  void Played(int games, int unplayed) {
    // Played games come first and unplayed ones after them, starting at slot 1.
    league.ScheduleCount = games + unplayed;
    for (int g = 1; g <= league.ScheduleCount; ++g)
      league.Schedule[static_cast<size_t>(g)].SkedStatus = g <= games ? "P" : "U";
  }
  std::vector<std::string> Build() { return BuildStatisticsCheck(league, tallies, Loader()).lines; }
};

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool HasPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
  // rfind with start position 0 can match only at the beginning, which makes this a test for a
  // prefix.
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

TEST(StatisticsCheck, SumsBandsAndLongRunBuckets) {
  CheckFixture f;
  // Two played games mean four team games, the divisor for league figures: 31 / 4 = 7.75, shown as
  // 7.8. The unplayed game does not count.
  f.Played(2, 1);
  // The bucket is the longest run rounded to the nearest ten: 84 goes to 8 and 85 to 9. The
  // averages are 180 / 45 = 4.00 and 50 / 10 = 5.00.
  f.Carries(1, "Back,One", 45, 180, 84, 10, 50);      // the 30-99 band, bucket 8
  f.Carries(2, "Back,Two", 320, 1400, 85, 20, 60);    // the 300+ band, bucket 9
  f.Carries(3, "          ", 900, 9000, 90, 90, 90);  // blank name: counts nowhere
  f.Carries(4, "Visitor,Al", 900, 9000, 90, 90, 90);
  // Set after Carries, which has just written team 1 into the record.
  f.teams[1].SlotPlayers[1][4].Team = 2;  // a roster entry naming another team counts nowhere
  {
    auto [real, season] = f.Player(5, "Wide,Out", "WR");
    real.RushAttempts = 2;
    real.RushYards = 10;
    real.RushLong = 4;  // bucket 0: summed, never written
    season.RushAttempts = 1;
    season.RushYards = 3;
  }
  {
    // A double position splits the tackles evenly: 3 becomes 1.5 and 5 becomes 2.5 under each
    // label, with the DE half going to the DT line.
    auto [real, season] = f.Player(6, "Edge,Hybrid", "", "DE-LB");
    real.Tackles = 3;
    season.Tackles = 5;
  }
  const auto lines = f.Build();

  // The receiver's carries are part of the total: 45 + 320 + 2 = 367 and 10 + 20 + 1 = 31.
  EXPECT_TRUE(Has(lines, "Rush Att:367 31"));
  EXPECT_TRUE(Has(lines, "Plays/Game:11.5 7.8"));  // 367 / 32 real games, 31 / 4 league games
  EXPECT_TRUE(Has(lines, "RB 50-99 Rush Ave:4.00 5.00"));
  EXPECT_TRUE(Has(lines, "RB 300 Rush Ave:4.38 3.00"));
  EXPECT_FALSE(HasPrefix(lines, "RB 200 Rush Ave:"));
  EXPECT_TRUE(Has(lines, "80 Ave:4.00 5.00"));
  EXPECT_TRUE(Has(lines, "90 Ave:4.38 3.00"));
  EXPECT_FALSE(HasPrefix(lines, "0 Ave:"));
  // The real long runs of 84 and 85 both reach 50. No long run was entered for the league season,
  // hence 0.
  EXPECT_TRUE(Has(lines, "Runs 50+            0    Real 50+ 2 "));
  EXPECT_TRUE(Has(lines, "DT Tackles:1.5 2.5"));
  EXPECT_TRUE(Has(lines, "LB Tackles:1.5 2.5"));
  EXPECT_TRUE(Has(lines, "WR Rush Ave:5.00 3.00"));
}

TEST(StatisticsCheck, EmptyLeagueStillCompletesAndLeavesOutTheSituations) {
  CheckFixture f;
  const auto lines = f.Build();
  // Zero divisors give zero in the line's format; the lines whose error is ignored keep their label.
  EXPECT_TRUE(Has(lines, "Plays/Game:.0 .0"));
  EXPECT_TRUE(Has(lines, "Pass Comp%:0.0 0.0"));
  EXPECT_TRUE(Has(lines, "QB Rush Ave:0.00 0.00"));
  EXPECT_TRUE(Has(lines, "KR ave:"));
  EXPECT_TRUE(Has(lines, "Int ave:"));
  EXPECT_TRUE(Has(lines, "5 Ave:"));
  // With no carries by receivers this line is left out completely, unlike the lines above that
  // keep a bare label.
  EXPECT_FALSE(HasPrefix(lines, "WR Rush Ave:"));
  EXPECT_TRUE(Has(lines, "Average Defensive Back (Man only): 0.0"));
  EXPECT_FALSE(HasPrefix(lines, "Passing      1st Down:"));
  EXPECT_EQ(lines.back(), "");
}

TEST(StatisticsCheck, EngineCountersInTheirOrder) {
  CheckFixture f;
  // Index 1 is printed as "<10", index 2 as "<20" and index 3 as "20+", so the report shows them
  // in reverse order.
  f.tallies.RushTouchdownTally = {0, 4, 2, 1};
  f.tallies.FourthDownPassTally = 3;
  f.tallies.InjuryTally = 2;
  f.tallies.GameEndingInjuryTally = 1;
  f.tallies.InjuryGamesOutTally = 5;
  // Both the completion figure and the yards are divided by all 10 plays, not the 8 attempts: 6 /
  // 10 gives 60.0 and 45 / 10 gives 4.5.
  f.tallies.DepthPlaysTally[2] = 10;
  f.tallies.DepthAttemptsTally[2] = 8;
  f.tallies.DepthCompletionsTally[2] = 6;
  f.tallies.DepthYardsTally[2] = 45;
  // The figures by down do use attempts: 3 / 4 gives 75.0 for passing, and 22 / 5 gives 4.4 for
  // rushing.
  f.tallies.PassDownAttemptsTally[1] = 4;
  f.tallies.PassDownCompletionsTally[1] = 3;
  f.tallies.RushDownAttemptsTally[1] = 5;
  f.tallies.RushDownYardsTally[1] = 22;
  // The average deduction is 3 / 2 = 1.5.
  f.tallies.RunKeyedTally = 2;
  f.tallies.KeyDeductionTally = 3;
  const auto lines = f.Build();

  const std::vector<std::string> expected{
      "Rushing TDs: 20+:1   <20:2   <10:4",
      "4th Down Pass: 3 ",
      "Injuries: 2   With Game Ending: 1  Games Out: 5 ",
      "ORIGINAL CALL Results include dumpoff,sack and run scramble",
      "Short       Tot10      Att8  Comp6   C Ave60.0    I Ave0.0       /Play4.5",
      "Passing      1st Down:75.0",
      "Rushing       1st Down:5-22  4.4",
      "Ave Deduction 1.5",
      "Deep Depth  0 ",
  };
  auto at = lines.begin();
  for (const std::string& line : expected) {
    // Each search starts where the previous line was found, so other lines may lie between but the
    // order must hold. The assertion stops at the first miss, since every later search would start
    // at the end and fail too.
    at = std::find(at, lines.end(), line);
    ASSERT_NE(at, lines.end()) << line;
  }
}

}  // namespace
}  // namespace huddle
