/*
 * Checks the arithmetic that gives a club its season and spreads it over the players. A ClubSeason
 * holds fractional figures: DrawSeason varies one around a norm, and SeasonRounder turns one into
 * whole totals without letting the league's sum drift. BringOffenceToSeason takes such whole
 * totals and rewrites the players' lines in place to match them. Apportion and LinePassBlocking
 * are tested by tables of small cases, the roster functions on a club of five players.
 */
#include "demo_league/club_season.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace huddle::demo {
namespace {

TEST(Apportion, SharesInProportionWithinCaps) {
  struct Case {
    std::string name;
    std::vector<double> weights;
    int total;
    std::vector<int> caps;
    std::vector<int> want;
  };
  // Weights 1 and 2 share 4 as 1.33 and 2.67; the whole parts give 1 and 2, and the unit left over
  // goes to the larger remainder, hence 1 and 3. A negative weight counts as none. With caps of 3
  // and 2 only 5 of the 10 can be placed, and the result stays short instead of breaking a cap.
  const std::vector<Case> cases = {
      {"exact shares", {100, 300}, 8, {99, 99}, {2, 6}},
      {"largest remainder takes the unit", {1, 2}, 4, {99, 99}, {1, 3}},
      {"ties go to the earlier", {1, 1}, 3, {99, 99}, {2, 1}},
      {"no weight, no share", {0, 5, -2}, 10, {99, 99, 99}, {0, 10, 0}},
      {"a cap hands the rest on", {9, 1}, 10, {5, 99}, {5, 5}},
      {"caps that cannot hold the total keep it short", {1, 1}, 10, {3, 2}, {3, 2}},
      {"a cap of 0 takes nothing", {5, 5}, 4, {0, 99}, {0, 4}},
      {"nobody carries the figure", {0, 0}, 7, {99, 99}, {0, 0}},
      {"a total of 0", {3, 4}, 0, {99, 99}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Apportion(c.weights, c.total, c.caps), c.want);
  }
}

TEST(SeasonRounder, WholeClubTotalsAddUpToTheLeaguesSum) {
  ClubSeason norm{};
  norm[kDefenseInterceptions] = 14.5;
  norm[kTimesSacked] = 34.58;
  // One rounder has to serve all clubs, since what it gives a club depends on those before.
  // Rounded alone, 34.58 would be 35 each time and 1120 in all, 13 too many.
  SeasonRounder rounder;
  std::vector<int> interceptions;
  int sacks = 0;
  for (int club = 0; club < 32; ++club) {
    const auto totals = rounder.Next(norm);
    interceptions.push_back(totals[kDefenseInterceptions]);
    sacks += totals[kTimesSacked];
  }
  // The running sums are 14.5, 29, 43.5 and 58. Rounded with halves going to the even number they
  // are 14, 29, 44 and 58, and each club gets the step from one to the next.
  EXPECT_EQ((std::vector<int>{interceptions.begin(), interceptions.begin() + 4}), (std::vector<int>{14, 15, 15, 14}));
  EXPECT_EQ(std::accumulate(interceptions.begin(), interceptions.end(), 0), 464);
  EXPECT_EQ(sacks, 1107);  // 32 x 34.58 = 1106.56
}

// A season drawn around the norm stays within a tenth of it, figure by figure, and the kicking and
// return volumes stay the norm's.
TEST(DrawSeason, EachFigureWithinATenthOfTheNorm) {
  ClubSeason norm{};
  // With every figure at 100 a tenth is 10, and each rate of one figure to another is 1.
  for (size_t f = 0; f < kClubFigures; ++f) norm[f] = 100;
  RandomDice dice(3);
  for (int club = 0; club < 50; ++club) {
    const ClubSeason s = DrawSeason(norm, dice);
    SCOPED_TRACE(club);
    EXPECT_NEAR(s[kPassAttempts], 100, 10);
    // Measured against the attempts drawn, not the norm: 110 attempts at a rate of 1.1 are 121
    // completions, which is within bounds here though more than a tenth above 100.
    EXPECT_NEAR(s[kCompletions] / s[kPassAttempts], 1, 0.1);
    EXPECT_NEAR(s[kPassYards] / s[kCompletions], 1, 0.1);
    EXPECT_NEAR(s[kRushYards] / s[kRushAttempts], 1, 0.1);
    // The norm has every kick made, so a rate drawn above 1 must not give more goals than
    // attempts.
    EXPECT_LE(s[kFieldGoalsMade], s[kFieldGoalAttempts]);
    EXPECT_EQ(s[kFieldGoalAttempts], 100);
    EXPECT_EQ(s[kPunts], 100);
    EXPECT_EQ(s[kKickReturns], 100);
    EXPECT_EQ(s[kPuntReturns], 100);
    EXPECT_EQ(s[kPuntReturnsAllowed], 100);
    EXPECT_EQ(s[kPuntReturnYardsAllowed], 100);
    EXPECT_EQ(s[kBasePassBlocking], 100);
  }
}

// A club of three passers, a punter and a kicker, brought to a season's totals.
Roster SmallClub() {
  // Players count from 1: the passers are 1 to 3, the punter is 4 and the kicker 5. The passers'
  // attempts add up to 450.
  Roster roster;
  auto passer = [&roster](int p, int attempts, int completions, int interceptions, int sacked) {
    StatLine& l = roster.Players[static_cast<size_t>(p)].RealStats;
    l.PassAttempts = static_cast<int16_t>(attempts);
    l.Completions = static_cast<int16_t>(completions);
    l.PassYards = static_cast<int16_t>(11 * completions);
    l.PassInterceptions = static_cast<uint8_t>(interceptions);
    l.TimesSacked = static_cast<uint8_t>(sacked);
  };
  // A rookie's few passes round his interceptions and sacks down to none.
  passer(1, 400, 240, 18, 20);
  passer(2, 40, 22, 0, 0);
  passer(3, 10, 5, 0, 1);
  StatLine& punter = roster.Players[4].RealStats;
  punter.Punts = 90;
  punter.PuntYards = 90 * 42;
  punter.PuntReturnsAllowed = 45;
  punter.PuntReturnYardsAllowed = 45 * 10;
  StatLine& kicker = roster.Players[5].RealStats;
  kicker.FieldGoalAttempts = 30;
  kicker.FieldGoalsMade = 24;
  return roster;
}

// Totals that differ from SmallClub's own sums, so the lines have to change. Figures not named
// here stay 0.
std::array<int, kClubFigures> SmallSeason() {
  std::array<int, kClubFigures> t{};
  t[kPassAttempts] = 540;
  t[kCompletions] = 330;
  t[kPassYards] = 3700;
  t[kInterceptionsThrown] = 18;
  t[kTimesSacked] = 36;
  t[kPunts] = 80;
  t[kPuntYards] = 80 * 43;
  t[kPuntReturnsAllowed] = 38;
  t[kPuntReturnYardsAllowed] = 346;
  t[kFieldGoalAttempts] = 27;
  t[kFieldGoalsMade] = 22;
  return t;
}

// Every passer throws interceptions and is sacked at the club's rates, backups too: the starter
// who throws the club's passes in its games is the club.
TEST(BringOffenceToSeason, PassersThrowAtTheClubsRates) {
  Roster roster = SmallClub();
  BringOffenceToSeason(roster, SmallSeason());
  int attempts = 0, interceptions = 0, sacked = 0;
  for (int p = 1; p <= 3; ++p) {
    const StatLine& l = roster.Players[static_cast<size_t>(p)].RealStats;
    attempts += l.PassAttempts;
    interceptions += l.PassInterceptions;
    sacked += l.TimesSacked;
  }
  EXPECT_EQ(attempts, 540);
  EXPECT_EQ(interceptions, 18);
  EXPECT_EQ(sacked, 36);
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    const StatLine& l = roster.Players[static_cast<size_t>(p)].RealStats;
    // The rate is the club's, not the passer's own: player 2 starts with no interceptions, but his
    // 40 attempts become 48 and call for 48 x 18 / 540 = 1.6. The margin of 1 leaves room for
    // rounding to whole numbers that still add up to 18.
    EXPECT_NEAR(l.PassInterceptions, l.PassAttempts * 18.0 / 540, 1);
    EXPECT_NEAR(l.TimesSacked, l.PassAttempts * 36.0 / 540, 1);
  }
  // The starter keeps his share of the passes.
  EXPECT_EQ(roster.Players[1].RealStats.PassAttempts, 480);
}

// The punter's punts are returned as the league returns them, within his punts.
TEST(BringOffenceToSeason, ThePuntersPuntsReturnedAsTheLeagues) {
  Roster roster = SmallClub();
  BringOffenceToSeason(roster, SmallSeason());
  const StatLine& punter = roster.Players[4].RealStats;
  EXPECT_EQ(punter.Punts, 80);
  EXPECT_EQ(punter.PuntReturnsAllowed, 38);
  EXPECT_EQ(punter.PuntReturnYardsAllowed, 346);
  // The returns belong to the one player who punts; none may be spread over the others.
  for (int p = 1; p <= kRosterPlayers; ++p) {
    if (p == 4) continue;
    EXPECT_EQ(roster.Players[static_cast<size_t>(p)].RealStats.PuntReturnsAllowed, 0) << p;
  }
}

// The kicker and punter kicked the whole season, as durable as a real roster makes a player who
// played all of it; nobody else changes.
TEST(SpecialistsPlayTheSeason, KickerAndPunterPlayEveryGame) {
  Roster roster = SmallClub();
  // Everyone starts at values unlike those of a full season, so both the change in players 4 and 5
  // and the lack of one in the passers can be seen.
  for (int p = 1; p <= 5; ++p) {
    roster.Players[static_cast<size_t>(p)].RealStats.Games = 13;
    roster.Players[static_cast<size_t>(p)].Player.Durability = 4;
  }
  SpecialistsPlayTheSeason(roster, 16);
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(p);
    const bool specialist = p >= 4;
    EXPECT_EQ(roster.Players[static_cast<size_t>(p)].RealStats.Games, specialist ? 16 : 13);
    EXPECT_EQ(roster.Players[static_cast<size_t>(p)].Player.Durability, specialist ? 5 : 4);
  }
}

TEST(LinePassBlocking, BringsTheElevenToTheTarget) {
  struct Case {
    std::string name;
    std::vector<int> linemen;
    int others, target;
    std::vector<int> want;
  };
  // The target is for the linemen and `others` together, and the points move one at a time. In the
  // second row 28 + 5 is 4 short of 37: the 4 rises to 5, then as the first of two 5s to 6, the
  // other 5 to 6, and the first of the 6s to 7. The limits of 3 and 10 come before the target, so
  // 10, 10, 10 stops at 30 of 40.
  const std::vector<Case> cases = {
      {"at the target", {6, 6, 6, 6, 6}, 8, 38, {6, 6, 6, 6, 6}},
      {"the weakest rise first", {4, 7, 5, 6, 6}, 5, 37, {7, 7, 6, 6, 6}},
      {"ties: the first", {5, 5, 5, 5, 5}, 5, 32, {6, 6, 5, 5, 5}},
      {"the strongest come down first", {9, 7, 8, 6, 6}, 5, 38, {7, 7, 7, 6, 6}},
      {"none above 10", {10, 10, 9}, 0, 40, {10, 10, 10}},
      {"none below 3", {3, 4}, 0, 2, {3, 3}},
      {"no linemen", {}, 30, 37, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LinePassBlocking(c.linemen, c.others, c.target), c.want);
  }
}

}  // namespace
}  // namespace huddle::demo
