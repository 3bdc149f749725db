// The computer general manager's pick: position resolution, team needs, the agents' weighing and
// the choice test, and the move of an agent onto a roster.

#include "offseason/draft_pick.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/session.h"
#include "league/agents.h"
#include "league/era_table.h"
#include "league/team_load.h"
#include "league/vocabulary.h"
#include "model/coach_records.h"
#include "model/roster_file.h"
#include "support/fixed_dice.h"
#include "support/folder_contents.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

using test::FixedDice;

// ---- Position resolution ----------------------------------------------------------------

struct ResolutionCase {
  // Passed on as written, so a case can include trailing blanks.
  const char* code;
  std::map<std::string, int> outcomes;  // result -> draws of the enumeration that give it
};

// Every combination of the draws a code makes, each equally likely.
std::map<std::string, int> EnumerateResolution(std::string_view code) {
  // Scripts one combination at a time and counts the results. "OL" takes a three-way and then a
  // two-way roll, giving 6 combinations; the other codes enumerated take a single two-way roll,
  // giving 2.
  std::map<std::string, int> seen;
  // Trimmed first, so that the blank-padded "OL   " of a stored record is scripted with two rolls
  // as well.
  const bool line = RTrim(code) == "OL";
  for (int first = 1; first <= (line ? 3 : 2); ++first) {
    for (int second = 1; second <= (line ? 2 : 1); ++second) {
      ScriptedDice dice;
      dice.PushRoll(first, line ? 3 : 2);
      if (line) dice.PushRoll(second, 2);
      seen[std::string(ResolvePosition(code, dice))]++;
      // A leftover roll would mean that the code drew less often than assumed, which would make
      // the counted odds wrong.
      EXPECT_EQ(dice.Remaining(), 0u) << code;
    }
  }
  return seen;
}

// The counts are exact odds rather than samples: for "OL", 3 of 6 combinations give G, 1 gives T
// and 2 give C.
TEST(ResolvePosition, DualCodesByExactEnumeration) {
  const ResolutionCase cases[] = {
      {"OL", {{"G", 3}, {"T", 1}, {"C", 2}}},  // G 1/2, T 1/6, C 1/3
      {"OL   ", {{"G", 3}, {"T", 1}, {"C", 2}}},
      {"LB", {{"OLB", 1}, {"ILB", 1}}},
      {"QB-WR", {{"QB", 1}, {"WR", 1}}},
      {"QB-RB", {{"QB", 1}, {"RB", 1}}},
      {"RB-WR", {{"WR", 1}, {"RB", 1}}},
      {"TE-WR", {{"TE", 1}, {"WR", 1}}},
      {"C-G", {{"C", 1}, {"G", 1}}},
      {"C-T", {{"C", 1}, {"T", 1}}},
      {"G-T", {{"G", 1}, {"T", 1}}},
      {"DL", {{"DE", 1}, {"DT", 1}}},
      {"DE-LB", {{"DE", 1}, {"OLB", 1}}},
      {"DB", {{"CB", 1}, {"S", 1}}},
  };
  for (const auto& c : cases) EXPECT_EQ(EnumerateResolution(c.code), c.outcomes) << c.code;
}

// "RB-WR" runs the other way round from "QB-RB" or "C-G": here a roll of 1 gives the first code
// named, while for those it gives the second.
TEST(ResolvePosition, AlternativeOnOneAndPlainCodesDrawNothing) {
  ScriptedDice one;
  one.PushRoll(1, 2);
  EXPECT_EQ(ResolvePosition("RB-WR", one), "RB");
  ScriptedDice two;
  two.PushRoll(2, 2);
  EXPECT_EQ(ResolvePosition("RB-WR", two), "WR");

  ScriptedDice none;  // any draw would throw
  // "K-P" and "C-G-T" look like dual codes but come back whole, as does the empty code.
  for (const char* code : {"QB", "K-P", "RET", "", "C-G-T", "HB", "OLB"}) {
    EXPECT_EQ(ResolvePosition(code, none), RTrim(code)) << code;
  }
}

// ---- Choice test and age factor -----------------------------------------------------------

// Over a midpoint grid of (u1, u2) and both parities of Best (an exact half rounds to the even
// neighbour), the share of draws in which the value beats Best, as a count out of 128.
int ChoiceWins(int above) {
  // Two values of best times 8 x 8 pairs of draws makes the 128 trials.
  int wins = 0;
  for (int best : {10, 11}) {
    for (int i = 0; i < 8; ++i) {
      for (int j = 0; j < 8; ++j) {
        // The draws are the centres of eight equal steps, from 0.0625 to 0.9375, so neither end of
        // the range is hit.
        ScriptedDice dice{(i + 0.5) / 8, (j + 0.5) / 8};
        if (BeatsBest(best + above, best, dice)) ++wins;
      }
    }
  }
  return wins;
}

// On this grid a lead of 2 or more wins every trial, a lead of 1 wins 112 of 128 (7/8), a tie wins
// 16 (1/8), and a lower value wins none. A later equal agent can thus still replace the best one,
// though seldom.
TEST(ChoiceTest, WinsByMarginOverBest) {
  const struct {
    int above;
    int wins;  // of 128
  } cases[] = {{3, 128}, {2, 128}, {1, 112}, {0, 16}, {-1, 0}, {-2, 0}};
  for (const auto& c : cases) EXPECT_EQ(ChoiceWins(c.above), c.wins) << "above " << c.above;
}

// Up to four tests run in order, each with its own roll R(3): age at least 35 + R, at least 30 +
// R, at most 20 + R, at most 23 + R. The first that holds sets the factor and ends the rolling. At
// age 27 none can hold, since 23 + 3 is 26.
TEST(AgeFactor, DrawsInOrderOnlyAsFarAsNeeded) {
  const struct {
    int age;
    std::vector<int> rolls;  // RollDice(3) results, all of them consumed
    PickValues expected;     // from P 100, S 50, K 15
  } cases[] = {
      {36, {1}, {90, 45, 14}},     // 36 >= 35 + 1: x0.9 (13.5 -> 14)
      {36, {2, 3}, {95, 48, 14}},  // x0.95 (47.5 -> 48, 14.25 -> 14)
      {36, {3, 1}, {95, 48, 14}},        {40, {3}, {90, 45, 14}},
      {31, {1, 1}, {95, 48, 14}},         // 31 >= 30 + 1
      {31, {1, 2, 1, 1}, {100, 50, 15}},  // not old, not young
      {19, {1, 1, 1}, {110, 55, 16}},     // x1.1 (16.5 -> 16)
      {23, {1, 1, 3}, {110, 55, 16}},     // 23 <= 20 + 3
      {23, {1, 1, 2, 1}, {105, 52, 16}},  // 23 <= 23 + 1: x1.05 (52.5 -> 52, 15.75 -> 16)
      {27, {1, 1, 1, 3}, {100, 50, 15}}, {27, {1, 1, 1, 1}, {100, 50, 15}},
  };
  for (const auto& c : cases) {
    ScriptedDice dice;
    for (int r : c.rolls) dice.PushRoll(r, 3);
    PickValues v{100, 50, 15};
    ApplyAgeFactor(v, c.age, dice);
    // Checks the number of rolls as well as the values: an extra roll would shift the later draws
    // of a whole pick.
    EXPECT_EQ(dice.Remaining(), 0u) << "age " << c.age;
    EXPECT_EQ(v.P, c.expected.P) << "age " << c.age;
    EXPECT_EQ(v.S, c.expected.S) << "age " << c.age;
    EXPECT_EQ(v.K, c.expected.K) << "age " << c.age;
  }
}

// ---- Team needs ---------------------------------------------------------------------------

constexpr int kTeam = 7;
// Differs from kTeam on purpose of the check: code that confuses the slot index with the team byte
// reads the wrong row.
constexpr int kSlot = 2;

// One player as a test describes him. The codes are written unpadded and MakeTeam pads them to the
// five characters of the record; an empty code means no position on that side.
struct RosterSpec {
  const char* offense;
  const char* defense;
  const char* special;
  std::function<void(StatLine&, PlayerRatings&)> real;  // optional
};

// Fills slot 2 with the players given, team byte kTeam; one player of another team is ignored.
TeamSlots MakeTeam(const std::vector<RosterSpec>& players) {
  // Players go in from index 1, as p is raised before use. The stranger takes the next index, so
  // the list given must leave one place free.
  TeamSlots slots;
  size_t p = 0;
  for (const auto& spec : players) {
    ++p;
    PlayerRecord& pl = slots.SlotPlayers[kSlot][p];
    pl.Team = kTeam;
    pl.ShortName = FixedText("P" + std::to_string(p), 10);
    pl.OffensePosition = FixedText(spec.offense, 5);
    pl.DefensePosition = FixedText(spec.defense, 5);
    pl.SpecialPosition = FixedText(spec.special, 5);
    // A nonzero durability enters some quality figures; the expected values below include it as 4
    // / 2 = 2.
    pl.Durability = 4;
    if (spec.real) spec.real(slots.SlotStats[kRealStats][kSlot][p], slots.SlotRatings[kSlot][p]);
  }
  // A quarterback with 600 attempts would visibly lower the quarterback need if the team byte were
  // not checked.
  PlayerRecord& stranger = slots.SlotPlayers[kSlot][++p];
  stranger.Team = kTeam + 1;
  stranger.OffensePosition = FixedText("QB", 5);
  slots.SlotStats[kRealStats][kSlot][p].PassAttempts = 600;
  return slots;
}

// The copies share no state, but each carries the same function for filling in statistics.
std::vector<RosterSpec> Repeat(int n, RosterSpec spec) {
  return std::vector<RosterSpec>(static_cast<size_t>(n), spec);
}

// Taking the first list by value lets it be extended and returned while the caller's list stays
// unchanged.
std::vector<RosterSpec> operator+(std::vector<RosterSpec> a, const std::vector<RosterSpec>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The two quarterbacks make 400 attempts together. The need must be exactly 0 for 25 different
// seeds, so no draw may add to it.
TEST(TeamNeed, TwoBusyQuarterbacksInThirtyLeaveNoQuarterbackNeed) {
  auto qb = RosterSpec{"QB", "", "", [](StatLine& s, PlayerRatings&) { s.PassAttempts = 200; }};
  TeamSlots slots = MakeTeam(Repeat(2, qb) + Repeat(28, {"", "S", "", {}}));
  for (uint64_t seed = 1; seed <= 25; ++seed) {
    RandomDice dice(seed);
    EXPECT_EQ(TeamNeed(slots, kSlot, kTeam, dice)["QB"], 0.0) << "seed " << seed;
  }
}

// Thirty-five receivers and one punter make 36 players. The missing kicker must reach 999 whatever
// the draws, while the one punter is enough to keep the punting need below that.
TEST(TeamNeed, NoKickerInThirtySixMakesKickerNeedPressing) {
  TeamSlots slots = MakeTeam(Repeat(35, {"WR", "", "", {}}) + Repeat(1, {"", "", "P", {}}));
  for (uint64_t seed = 1; seed <= 25; ++seed) {
    RandomDice dice(seed);
    PositionNeed need = TeamNeed(slots, kSlot, kTeam, dice);
    EXPECT_EQ(need["K"], 999.0) << "seed " << seed;
    EXPECT_LT(need["P"], 999.0) << "seed " << seed;
  }
}

TEST(TeamNeed, StartValuesOfAnEmptyTeam) {
  // No player: only the two kicking draws change anything; every rule's test fails or finds
  // nothing to change.
  FixedDice dice(0.5);
  // The team is empty except for the stranger of another team, so a quarterback need still at 2.4
  // also proves that he is passed over.
  PositionNeed need = TeamNeed(MakeTeam({}), kSlot, kTeam, dice);
  const std::map<std::string, double> expected = {
      {"QB", 2.4}, {"RB", 2.4}, {"WR", 2.4}, {"TE", 2.2},  {"C", 2},     {"G", 2},
      {"T", 2},    {"DT", 2.2}, {"DE", 2.2}, {"ILB", 2.2}, {"OLB", 2.2}, {"CB", 2.3},
      {"S", 2.3},  {"K", 1.3},  {"P", 1.3},  {"KR", 1.4},  {"PR", 1.4}};
  for (const auto& [code, value] : expected) EXPECT_DOUBLE_EQ(need[code], value) << code;
}

// A "RET" player is measured as a punt or a kick returner by his statistics, and his quality
// lowers that one need. A large enough sum of returns sets the need to 0 whatever the quality.
TEST(TeamNeed, ReturnersLowerTheirRoleAndCountOnlyInTheReturnSums) {
  auto returner = [](int puntReturns, int kickReturns) {
    // The counts are captured by value because the function is called later, inside MakeTeam, when
    // the parameters are gone.
    return RosterSpec{"", "", "RET", [=](StatLine& s, PlayerRatings&) {
                        s.PuntReturns = static_cast<int16_t>(puntReturns);
                        s.PuntReturnYards = static_cast<int16_t>(10 * puntReturns);
                        s.KickReturns = static_cast<uint8_t>(kickReturns);
                        s.KickReturnYards = static_cast<int16_t>(20 * kickReturns);
                      }};
  };
  // Alone on the team (every draw 0.5): the kicking needs stay 1.3 and nothing counts a kicker.
  {
    FixedDice dice(0.5);
    PositionNeed need = TeamNeed(MakeTeam({returner(20, 0)}), kSlot, kTeam, dice);
    // Q = 6 x 200 / 21 + 200 / 100, then + u.
    EXPECT_DOUBLE_EQ(need["PR"], 1.4 - (6.0 * 200 / 21 + 2 + 0.5) / 80);
    // He has no kick returns, so this need keeps its start value.
    EXPECT_DOUBLE_EQ(need["KR"], 1.4);
    EXPECT_DOUBLE_EQ(need["K"], 1.3);
    EXPECT_DOUBLE_EQ(need["P"], 1.3);
  }
  {
    // 35 punt returns: PrSum over 30 clears the punt-return need.
    FixedDice dice(0.5);
    EXPECT_EQ(TeamNeed(MakeTeam({returner(35, 0)}), kSlot, kTeam, dice)["PR"], 0.0);
  }
  {
    // 10 punt returns and 40 kick returns: a kick returner; KrSum over 30 on a small team clears
    // the kick-return need.
    FixedDice dice(0.5);
    // With 40 kick returns against 10 punt returns he counts on the kick side, and his punt
    // returns lower nothing.
    PositionNeed need = TeamNeed(MakeTeam({returner(10, 40)}), kSlot, kTeam, dice);
    EXPECT_EQ(need["KR"], 0.0);
    EXPECT_DOUBLE_EQ(need["PR"], 1.4);
  }
}

// A dual code is resolved by a roll for the quality step, but the count of players goes by the
// stored code. Two "C-G" men therefore lower one need gradually, while two plain "C" men clear it
// to 0.
TEST(TeamNeed, DualLinemanLowersOneNeedButCountsInNeither) {
  auto lineman = [](const char* code) {
    return RosterSpec{code, "", "", [](StatLine&, PlayerRatings& r) {
                        r.RunBlock = 6;
                        r.PassBlock = 6;
                      }};
  };
  // This is (6.06 + 6) / 2 x 10 + 2 = 62.3 for each man. Two of them lower the center need to 2 -
  // 1.246 = 0.754; as guards they count half, giving 2 - 0.623 = 1.377.
  const double q = (6 * 1.01 + 6) / 2 * 10 + 4 / 2.0;  // durability 4
  const struct {
    double u;  // RollDice(2) = 2 keeps "C", 1 takes "G"
    const char* code;
    double c;
    double g;
  } cases[] = {
      {0.5, "C-G", 2 - 2 * q / 100, 2},
      {0.2, "C-G", 2, 2 - 2 * q / 100 * 0.5},
      {0.5, "C", 0, 2},  // two stored centers are counted: over one clears the need
  };
  for (const auto& c : cases) {
    FixedDice dice(c.u);
    PositionNeed need = TeamNeed(MakeTeam(Repeat(2, lineman(c.code))), kSlot, kTeam, dice);
    EXPECT_DOUBLE_EQ(need["C"], c.c) << c.code << " u " << c.u;
    EXPECT_DOUBLE_EQ(need["G"], c.g) << c.code << " u " << c.u;
  }
}

// Each case puts one player on an otherwise empty team, so the drop from the start value is that
// player's quality times the factor of his position. The expectations are left as unreduced sums
// to show which statistic adds what.
TEST(TeamNeed, QualityOfEachPositionLowersItsNeed) {
  // One player per case; every draw 0.5 (R(2) = 2 keeps a dual code's first result).
  const struct {
    RosterSpec player;
    const char* position;
    double expected;
  } cases[] = {
      {{"QB", "", "",
        [](StatLine& s, PlayerRatings&) {
          // The 97.1 expected below is the usual passer rating: 60 percent completions, 8 yards an
          // attempt, 6 percent touchdowns and 2 percent interceptions give (1.5 + 1.25 + 1.2 +
          // 1.875) / 6 x 100 = 97.08, rounded to one decimal. The need becomes 2.4 - 0.65 x 0.971
          // = 1.769.
          s.PassAttempts = 150;  // factor 0.65
          s.Completions = 90;
          s.PassYards = 1200;
          s.PassTouchdowns = 9;
          s.PassInterceptions = 3;
        }},
       "QB",
       2.4 - 0.65 * 97.1 / 100},
      {{"RB", "", "",
        [](StatLine& s, PlayerRatings& r) {
          s.Games = 4;  // counts as 8
          // The average divides by attempts plus one, so 99 attempts and 400 yards give exactly 4
          // and the average's term drops out. The rest adds up to 66, and at half weight the need
          // becomes 2.4 - 0.33 = 2.07.
          s.RushAttempts = 99;
          s.RushYards = 400;
          s.RushTouchdowns = 3;
          s.Fumbles = 1;
          s.ReceivingYards = 80;
          r.RunBlock = 2;
        }},
       "RB",
       2.4 - (400 / 8.0 + (400 / 100.0 - 4) * 15 + 3 - 2 + (80 / 8.0) / 2 + 20 - 10) / 100 * 0.5},
      {{"WR", "", "",
        [](StatLine& s, PlayerRatings&) {
          s.Games = 16;
          s.ReceivingYards = 2000;  // quality capped at 100
          s.Receptions = 100;
        }},
       "WR",
       2.4 - 0.5},
      {{"TE", "", "",
        [](StatLine& s, PlayerRatings& r) {
          // Ten games give 30 yards a game. The quality is 36 + 2 + 3 + 50 = 91, so the need
          // becomes 2.2 - 0.91 = 1.29.
          s.Games = 10;
          s.ReceivingYards = 300;
          s.Receptions = 30;
          s.ReceivingTouchdowns = 2;
          r.RunBlock = 5;
        }},
       "TE",
       2.2 - (1.2 * 30 + 2 + 3 + 50) / 100},
      {{"TE-WR", "", "", [](StatLine& s, PlayerRatings&) { s.Receptions = 10; }}, "TE", 2.2 - 1.0 / 100},
      {{"", "DE", "",
        [](StatLine& s, PlayerRatings& r) {
          // The rating supplies nearly all of the quality: 70 of 72.12, with sacks and
          // interceptions adding just 0.12. At half weight the need falls from 2.2 to about 1.839.
          r.TotalDefense = 7;
          s.Sacks = 10;
          s.Interceptions = 1;
        }},
       "DE",
       2.2 - (70 + 2 + 1 / 50.0 + 10 / 100.0) / 100 * 0.5},
      {{"", "DB", "", [](StatLine&, PlayerRatings& r) { r.TotalDefense = 7; }},
       "CB",
       2.3 - (700 + 2) / 100.0 * 0.5},
      {{"", "", "K",
        [](StatLine& s, PlayerRatings&) {
          // Both rates divide by attempts plus one, here 11 and 20, so a short perfect record does
          // not count as perfect. The sum of 71.43 is then scaled by 10 / 20 for the few attempts,
          // leaving a need of about 0.705.
          s.FieldGoalAttempts = 10;
          s.FieldGoalsMade = 9;
          s.ExtraPointAttempts = 19;
          s.ExtraPointsMade = 19;
          s.FieldGoalLong = 54;
        }},
       "K",
       1.3 - ((9 / 11.0 * 65 + 19 / 20.0 * 15 + 4) * 10 / 20) / 60},
      {{"", "", "K-P",
        [](StatLine& s, PlayerRatings&) {
          // He is stored as "K-P" but has punts alone, and is measured as a punter: 440 / 12 x 1.3
          // = 47.67, scaled by 11 / 20 to 26.22, which leaves a need of about 0.863.
          s.Punts = 11;
          s.PuntYards = 440;
        }},
       "P",
       1.3 - (440 / 12.0 * 1.3 * 11 / 20) / 60},
      {{"", "", "KR",
        [](StatLine& s, PlayerRatings&) {
          s.KickReturns = 30;
          s.KickReturnYards = 900;  // capped at 60 before the draw
        }},
       "KR",
       1.4 - 60.5 / 80},
  };
  for (const auto& c : cases) {
    FixedDice dice(0.5);
    PositionNeed need = TeamNeed(MakeTeam({c.player}), kSlot, kTeam, dice);
    // A small tolerance is needed because the expected sums may be added in another order than the
    // code uses, which changes the last bits.
    EXPECT_NEAR(need[c.position], c.expected, 1e-9)
        << c.player.offense << c.player.defense << c.player.special;
  }
}

// One quarterback and 44 tackles leave nearly every position empty, so the rules for large rosters
// replace the start values altogether. Several rules touch the same position, and the later one
// decides.
TEST(TeamNeed, OverrideRulesOfAFullRoster) {
  // 45 players, every draw 0.5: no back or receiver but one, no kicker, no punter.
  TeamSlots slots =
      MakeTeam(Repeat(1, {"QB", "", "", [](StatLine& s, PlayerRatings&) { s.PassAttempts = 250; }}) +
               Repeat(44, {"", "DT", "", {}}));
  // A draw of 0.5 makes R(10) = 6 and R(20) = 11, which gives the 205, 135 and 110 expected below.
  FixedDice dice(0.5);
  PositionNeed need = TeamNeed(slots, kSlot, kTeam, dice);
  // Rule 9's second branch (45 > 29 + 8) sets RB and WR last: 199 + R(10) = 205.
  EXPECT_EQ(need["RB"], 205);
  // Without the later rule this would be 110 like the other thin positions, so the 205 also fixes
  // the order of the rules.
  EXPECT_EQ(need["WR"], 205);
  // Rule 8 (45 > 33): QB 129 + R(10) = 135 as QbAtt < 300; kickers 999.
  EXPECT_EQ(need["QB"], 135);
  EXPECT_EQ(need["K"], 999);
  EXPECT_EQ(need["P"], 999);
  // Rule 7: 44 tackles clear DT; rule 5 (45 > 36) makes thin positions 99 + R(20) = 110.
  EXPECT_EQ(need["DT"], 0);
  EXPECT_EQ(need["C"], 110);
  EXPECT_EQ(need["OLB"], 110);
  // Rule 4 (45 > 22): return needs 99 + R(20).
  EXPECT_EQ(need["KR"], 110);
  EXPECT_EQ(need["PR"], 110);
}

// ---- Weighing the agents ------------------------------------------------------------------

League PoolOf(const std::vector<PlayerRecord>& agents, const std::vector<PickValues>& values) {
  // Builds a pool in memory. The players, statistics and three value lists run in parallel with
  // index 0 unused, so agent n comes from element n - 1 of the arguments. There must be at least
  // as many values as agents.
  League league;
  const size_t n1 = agents.size() + 1;
  league.AgentPlayers.assign(n1, PlayerRecord{});
  league.AgentStatLines.assign(n1, {});
  league.AgentPrimaryValue.assign(n1, 0);
  league.AgentSecondaryValue.assign(n1, 0);
  league.AgentSpecialValue.assign(n1, 0);
  for (size_t n = 1; n < n1; ++n) {
    league.AgentPlayers[n] = agents[n - 1];
    league.AgentPrimaryValue[n] = values[n - 1].P;
    league.AgentSecondaryValue[n] = values[n - 1].S;
    league.AgentSpecialValue[n] = values[n - 1].K;
  }
  league.AgentCount = static_cast<int32_t>(agents.size());
  // Set by hand because the pool does not come from LoadAgents.
  league.AgentsLoaded = true;
  return league;
}

// The team byte kFreeAgentTeam marks the agent as still available; a drafted one has 0 there.
PlayerRecord AgentRecord(const char* offense, const char* defense, const char* special, int age) {
  PlayerRecord p;
  p.Team = kFreeAgentTeam;
  p.OffensePosition = FixedText(offense, 5);
  p.DefensePosition = FixedText(defense, 5);
  p.SpecialPosition = FixedText(special, 5);
  p.Age = static_cast<uint8_t>(age);
  return p;
}

// A need of 0 wipes out the value of 400, and the floor for a value below 1 then gives 1, 2 or 3.
// Two hundred seeds are enough to see all three, so an unneeded player stays possible but weak.
TEST(WeighAgent, NoNeedLeavesAQuarterbackOneToThree) {
  League league = PoolOf({AgentRecord("QB", "", "", 27)}, {{400, 0, 0}});
  PositionNeed need;
  need["QB"] = 0;
  std::map<int32_t, int> seen;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    RandomDice dice(seed);
    seen[WeighAgent(league, 1, need, dice).P]++;
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen.count(1) && seen.count(2) && seen.count(3));
}

// The script fixes the order of draws: shares, age, position. In both shares the roll runs to a
// tenth of the value, 10 for 100 and 4 for 40. The needs are multiplied in last.
TEST(WeighAgent, StepsInOrder) {
  // A 27-year-old "QB-RB" who is also a cornerback and a punter.
  League league = PoolOf({AgentRecord("QB-RB", "CB", "P", 27)}, {{100, 40, 3000}});
  PositionNeed need;
  // The need is set for RB and not for QB, so the expected 156 also shows that the resolved code
  // is the one looked up.
  need["RB"] = 1.5;
  need["CB"] = 0.5;
  need["P"] = 2;
  ScriptedDice dice;
  dice.PushRoll(4, 10);                             // P + R(10)
  dice.PushRoll(2, 4);                              // S + R(4); K is not below 3000: no share
  for (int i = 0; i < 4; ++i) dice.PushRoll(1, 3);  // age: none of the four tests holds
  dice.PushRoll(1, 2);                              // "QB-RB" -> "RB"
  PickValues v = WeighAgent(league, 1, need, dice);
  EXPECT_EQ(dice.Remaining(), 0u);
  EXPECT_EQ(v.P, 156);   // 104 x 1.5
  EXPECT_EQ(v.S, 21);    // 42 x 0.5
  EXPECT_EQ(v.K, 6000);  // 3000 x 2
}

// Values of 0 get no share roll, so the script starts with the age. A side without a code then
// takes one draw and may stay 0, while a side with a code takes two and ends at 1 or more.
TEST(WeighAgent, EmptyCodesAndZeroValuesGetTheirFloors) {
  League league = PoolOf({AgentRecord("", "S", "", 27)}, {{0, 0, 0}});
  PositionNeed need;
  ScriptedDice dice;
  for (int i = 0; i < 4; ++i) dice.PushRoll(1, 3);  // age
  dice.Push(0.6);                                   // empty offence: round(0.6) = 1
  dice.Push(0.8);                                   // S below 1: round(0.8 + 0.9 + 1) = 3
  dice.Push(0.9);
  dice.Push(0.4);  // empty special: round(0.4) = 0
  PickValues v = WeighAgent(league, 1, need, dice);
  EXPECT_EQ(dice.Remaining(), 0u);
  EXPECT_EQ(v.P, 1);
  EXPECT_EQ(v.S, 3);
  EXPECT_EQ(v.K, 0);
}

// ---- A league on disk ---------------------------------------------------------------------

constexpr const char* kCity = "Houston";

// Stands for an empty roster place; WriteTeam uses it for the places without a player.
PlayerRecords BlankPlayer() {
  PlayerRecords r;
  ClearPlayerLines(r);
  return r;
}

// A plain player whose number p goes into his names alone, so that records can be told apart. The
// place he takes is decided by his position in the list given to WriteTeam.
PlayerRecords RosterPlayer(int team, int p, const char* offense, const char* defense = "") {
  PlayerRecords r = BlankPlayer();
  PlayerRecord& pl = r.Player;
  pl.League = 1;
  pl.Team = static_cast<uint8_t>(team);
  pl.Durability = 3;
  pl.RushingStyle = "O";
  pl.Breakaway = 2;
  pl.ShortYardage = 2;
  pl.FullName = FixedText("Player" + std::to_string(p) + ",Al", 20);
  pl.ShortName = FixedText("Player" + std::to_string(p), 10);
  pl.Age = 26;
  pl.OffensePosition = FixedText(offense, 5);
  pl.DefensePosition = FixedText(defense, 5);
  pl.SpecialPosition = FixedText("", 5);
  r.RealStats.BaseYear = 157;
  r.RealStats.Games = 16;
  return r;
}

// An agent whose every byte the draft resets is set, so a missed reset shows.
PlayerRecords MarkedAgent() {
  PlayerRecords r = RosterPlayer(kFreeAgentTeam, 99, "WR", "CB");
  PlayerRecord& p = r.Player;
  // A name of his own lets a test prove from the roster bytes that this agent, and not another,
  // was moved.
  p.FullName = FixedText("Newman,Rookie", 20);
  p.ShortName = FixedText("Newman", 10);
  p.Inactive = 99;
  p.KickoffKickerFlag = 1;
  p.LongSnapperFlag = 1;
  p.HolderFlag = 1;
  p.KickReturnerNumber = 2;
  p.PuntReturnerFlag = 1;
  p.PunterFlag = 1;
  p.PlaceKickerFlag = 1;
  // The usages are reset to 3 and not to 0, so the marks here avoid 3.
  p.RunnerUsage = 1;
  p.ReceiverUsage = 2;
  p.PasserUsage = 5;
  r.SeasonStats.SpareCount1 = 7;
  r.SeasonStats.SpareCount2 = 8;
  r.SeasonStats.SpareCount3 = 9;
  r.DepthChart.QuarterbackDepth = 5;
  r.DepthChart.RunningBackDepth = 5;
  r.DepthChart.BlockingBackDepth = 5;
  r.DepthChart.WideReceiverDepth = 5;
  r.DepthChart.TightEndDepth = 5;
  r.Ratings.OffenseSlots.fill(3);
  r.Ratings.DefenseSlots.fill(4);
  r.Ratings.ConvertedMarker = 32033;
  return r;
}

using ::huddle::test::FileBytes;

// A small league in a temporary folder. WriteTeam and WriteAgents put real files there,
// PutPlayerOnTeam or FindFreeAgent works on the session, and the tests then compare file bytes,
// the pool in memory and the selection.
class DraftLeague : public ::testing::Test {
 protected:
  DraftLeague() {
    s->setup.LeagueFolder = dir / "league";
    s->setup.ProgramFolder = dir / "program";
    fs::create_directories(s->setup.LeagueFolder);
    fs::create_directories(s->setup.ProgramFolder);
    LoadEraTable(s->tables, s->setup.ProgramFolder);
    BuildVocabulary(s->tables);
    s->league.LeagueRules.SeasonGames = 16;
    // The refusal message for a full roster takes its city from this list.
    s->league.CityNames[kTeam] = kCity;
  }

  // Writes team kTeam with `players` in slots 1.. (nullopt for an empty slot), its coach flag set.
  void WriteTeam(const std::vector<std::optional<PlayerRecords>>& players) {
    // Fills slot 1 of the session itself before saving, so the slot still holds this team when a
    // test begins.
    TeamSlots& slots = s->slots;
    TeamRecord& t = slots.SlotTeams[1];
    t = TeamRecord{};
    t.City = FixedText(kCity, 15);
    t.TeamKind = "D";
    t.Abbreviation = "HOU";
    t.SeasonYear = 2007;
    slots.SlotCoaches[1] = CoachRecord{};
    // Starts at 1 so that a test can tell whether placing a player cleared it.
    slots.SlotCoaches[1].CoachFlag = 1;
    for (size_t p = 1; p <= kRosterPlayers; ++p) {
      // Places past the end of the list are written as blank players, so they are free as well.
      PutInSlot(slots, 1, p, p <= players.size() && players[p - 1] ? *players[p - 1] : BlankPlayer());
    }
    TeamTransfer transfer;
    transfer.CurrentTeam = kTeam;
    SaveTeam(*s, transfer);
  }

  // Appending before loading makes the pool in memory agree with the file. On a fresh folder the
  // first agent in the list becomes number 1.
  void WriteAgents(const std::vector<PlayerRecords>& agents) {
    AppendAgents(s->setup, s->league, agents);
    LoadAgents(s->setup, s->league, *s->dice);
  }

  fs::path RosterPath() const { return s->setup.LeagueFolder / RosterFileName(kTeam); }
  fs::path AgentsPath() const { return s->setup.LeagueFolder / kAgentsFileName; }

  // Byte `offset` of record k (1..7) of player p in a file of seven records per player.
  static uint8_t Byte(const std::vector<uint8_t>& file, int p, int k, int offset) {
    // Players and records count from 1, bytes from 0. Player 3, record 1 starts at (21 - 7 + 0) x
    // 100 = 1400. A position past the end throws instead of reading stray memory.
    return file.at(static_cast<size_t>((7 * p - 7 + k - 1) * 100 + offset));
  }

  // Declared before the session, so the folder is destroyed after it.
  test::TempDir dir;
  std::unique_ptr<Session> s = std::make_unique<Session>(11);
};

// The codes go round by p modulo 7, so player 1 is a back and player 7 the first quarterback.
std::vector<std::optional<PlayerRecords>> Players(int n) {
  std::vector<std::optional<PlayerRecords>> players;
  const char* codes[] = {"QB", "RB", "WR", "TE", "C", "G", "T"};
  for (int p = 1; p <= n; ++p) players.push_back(RosterPlayer(kTeam, p, codes[p % 7]));
  return players;
}

// Follows one pick through every place it must reach: the roster file, the coach flag, the agents
// file, the pool in memory and the selection.
TEST_F(DraftLeague, NewPlayerOfAnotherTeamGetsEveryResetByte) {
  auto players = Players(5);
  // The places after 5 are free too, so a result of 3 shows that the lowest free one is taken.
  players[2].reset();  // slot 3 is free
  WriteTeam(players);
  // The chosen agent is the second, so a wrong record position in the agents file would touch the
  // first one.
  WriteAgents({RosterPlayer(kFreeAgentTeam, 90, "QB"), MarkedAgent()});

  DraftSelection d;
  d.DraftingTeam = kTeam;
  d.SelectedPlayer = 2;
  d.CurrentTeam = 3;  // another team is the current one
  PlacementResult result = PutPlayerOnTeam(*s, d);
  ASSERT_TRUE(result.Placed) << result.Message;
  EXPECT_EQ(result.RosterSlot, 3);
  EXPECT_EQ(d.CurrentTeam, kTeam);

  const auto roster = FileBytes(RosterPath());
  const int p = 3;
  EXPECT_EQ(Byte(roster, p, 1, 2), kTeam);
  EXPECT_EQ(std::string(roster.begin() + (7 * p - 7) * 100 + 30, roster.begin() + (7 * p - 7) * 100 + 40),
            FixedText("Newman", 10));
  // These eight bytes answer to the inactive mark and the special-team flags that MarkedAgent
  // sets.
  for (int offset : {6, 43, 47, 48, 79, 80, 81, 82}) EXPECT_EQ(Byte(roster, p, 1, offset), 0) << offset;
  for (int offset : {91, 92, 93}) EXPECT_EQ(Byte(roster, p, 1, offset), 3) << offset;
  for (int offset = 92; offset <= 97; ++offset) EXPECT_EQ(Byte(roster, p, 3, offset), 0) << offset;
  for (int offset = 0; offset <= 4; ++offset) EXPECT_EQ(Byte(roster, p, 7, offset), 0) << offset;
  // The 27 bytes cover the offense slots, the defense slots and the converted marker.
  for (int offset = 59; offset <= 85; ++offset) EXPECT_EQ(Byte(roster, p, 6, offset), 0) << offset;
  // The players already there keep their places.
  EXPECT_EQ(Byte(roster, 2, 1, 2), kTeam);
  EXPECT_EQ(Byte(roster, 4, 1, 2), kTeam);

  // Another team was current, so the drafting team had to be brought in and its flag was cleared.
  EXPECT_EQ(LoadCoachRecord(s->setup.LeagueFolder, kTeam).CoachFlag, 0);

  // The pool holds the roster copy with team byte 0, and its length is unchanged.
  const auto agents = FileBytes(AgentsPath());
  // Two agents take 14 records of 100 bytes, but the last record ends after its 95 bytes of data:
  // 1400 - 5 = 1395.
  EXPECT_EQ(agents.size(), 2 * 700u - 5);
  for (int k = 1; k <= 7; ++k) {
    // Records 4 and 7 hold fewer data bytes than the 100 they are spaced by, so the comparison
    // stops at the data. Reading 100 bytes of the last record would also run past the end of the
    // agents file.
    const size_t length = k == 4 ? 99 : k == 7 ? 95 : 100;
    std::vector<uint8_t> inPool(agents.begin() + (7 + k - 1) * 100,
                                agents.begin() + (7 + k - 1) * 100 + length);
    std::vector<uint8_t> onRoster(roster.begin() + (7 * p - 7 + k - 1) * 100,
                                  roster.begin() + (7 * p - 7 + k - 1) * 100 + length);
    // The team byte is the one intended difference: 7 on the roster, 0 in the pool.
    if (k == 1) onRoster[2] = 0;
    EXPECT_EQ(inPool, onRoster) << "record " << k;
  }
  // The pool in memory must follow the file, or the same agent could be offered again. The agent
  // not chosen stays free.
  EXPECT_EQ(s->league.AgentPlayers[2].Team, 0);
  EXPECT_EQ(s->league.AgentPlayers[1].Team, kFreeAgentTeam);
}

// The counterpart of the previous test: the drafting team is already the current one, so its flag
// stays 1. With four players on the roster the agent lands in place 5.
TEST_F(DraftLeague, CurrentTeamKeepsItsCoachByte) {
  WriteTeam(Players(4));
  WriteAgents({MarkedAgent()});
  DraftSelection d;
  d.DraftingTeam = kTeam;
  d.SelectedPlayer = 1;
  d.CurrentTeam = kTeam;
  ASSERT_TRUE(PutPlayerOnTeam(*s, d).Placed);
  EXPECT_EQ(LoadCoachRecord(s->setup.LeagueFolder, kTeam).CoachFlag, 1);
  EXPECT_EQ(Byte(FileBytes(RosterPath()), 5, 1, 2), kTeam);
}

// The cell starts without an owner and the pick fills it in, in the session's current draft.
TEST_F(DraftLeague, RoundByRoundPickTakesTheDraftingTeamAsOwner) {
  WriteTeam(Players(4));
  WriteAgents({MarkedAgent()});
  DraftSelection d;
  d.DraftingTeam = kTeam;
  d.SelectedPlayer = 1;
  d.DraftPick = 12;
  d.DraftRound = 3;
  d.RoundByRound = true;
  ASSERT_TRUE(PutPlayerOnTeam(*s, d).Placed);
  EXPECT_EQ(s->league.CurrentDraft.PickOwner(12, 3), kTeam);
}

// The free place must be found before anything is written: the roster file, the agents file, the
// pool and the draft cell all stay as they were.
TEST_F(DraftLeague, FullRosterRefusesAndWritesNothing) {
  WriteTeam(Players(kRosterPlayers));
  WriteAgents({MarkedAgent()});
  const auto roster = FileBytes(RosterPath());
  const auto agents = FileBytes(AgentsPath());

  DraftSelection d;
  d.DraftingTeam = kTeam;
  d.SelectedPlayer = 1;
  d.DraftPick = 4;
  d.DraftRound = 1;
  d.RoundByRound = true;
  PlacementResult result = PutPlayerOnTeam(*s, d);
  EXPECT_FALSE(result.Placed);
  EXPECT_EQ(result.Message, "Houston has no free roster slot.");
  EXPECT_EQ(FileBytes(RosterPath()), roster);
  EXPECT_EQ(FileBytes(AgentsPath()), agents);
  EXPECT_EQ(s->league.AgentPlayers[1].Team, kFreeAgentTeam);
  EXPECT_EQ(s->league.CurrentDraft.PickOwner(4, 1), 0);
}

// SelectedPlayer keeps its initial value, meaning nobody. This is no error, so the message stays
// empty, and the current team is not switched either.
TEST_F(DraftLeague, NoSelectedAgentDoesNothing) {
  WriteTeam(Players(4));
  const auto roster = FileBytes(RosterPath());
  DraftSelection d;
  d.DraftingTeam = kTeam;
  PlacementResult result = PutPlayerOnTeam(*s, d);
  EXPECT_FALSE(result.Placed);
  EXPECT_TRUE(result.Message.empty());
  EXPECT_EQ(FileBytes(RosterPath()), roster);
  EXPECT_EQ(d.CurrentTeam, 0);
}

TEST_F(DraftLeague, ComputerPicksTheBestValueAndSkipsTakenAgents) {
  WriteTeam(Players(20));
  PlayerRecords weak = RosterPlayer(kFreeAgentTeam, 80, "", "S");
  PlayerRecords strong = RosterPlayer(kFreeAgentTeam, 81, "", "S");
  // The rating is all that matters in telling the agents apart, as their positions and ages are
  // equal.
  strong.Ratings.TotalDefense = 9;
  // The strong agent stands in the middle, so neither taking the first nor taking the last would
  // pass.
  WriteAgents({weak, strong, weak});
  // The strong agent is 2; once he is taken nobody can beat the weak ones by much.
  DraftSelection d;
  d.DraftingTeam = kTeam;
  EXPECT_EQ(FindFreeAgent(*s, d), 2);
  EXPECT_EQ(d.SuggestedAgent, 2);
  // The same mark PutPlayerOnTeam leaves on a drafted agent.
  s->league.AgentPlayers[2].Team = 0;
  FindFreeAgent(*s, d);
  EXPECT_NE(d.SuggestedAgent, 2);
  EXPECT_NE(d.SuggestedAgent, 0);
}

TEST_F(DraftLeague, EmptyPoolSuggestsNobody) {
  WriteTeam(Players(20));
  DraftSelection d;
  d.DraftingTeam = kTeam;
  // A suggestion left from an earlier search must be wiped, not kept, when there is nobody to
  // suggest.
  d.SuggestedAgent = 5;
  EXPECT_EQ(FindFreeAgent(*s, d), 0);
  EXPECT_EQ(d.SuggestedAgent, 0);
}

// Both agents reach 63 x 2.4 = 151, so the second faces an exact tie and the two draws of his last
// test decide. The scripted order also fixes how many draws a search makes: 13 for the team and 13
// for each agent.
TEST_F(DraftLeague, EqualBestValuesLaterAgentReplacesOnlyOnALowDraw) {
  // An empty roster file (no players): 2 kicking draws and 11 rule draws, all without effect.
  // Two identical agents, each: P + R(6), four age draws, floors of S and K, then the tests K, S, P.
  League& league = s->league;
  league = PoolOf({AgentRecord("WR", "", "", 27), AgentRecord("WR", "", "", 27)}, {{60, 0, 0}, {60, 0, 0}});
  const struct {
    double u1, u2;  // the second agent's P test
    int expected;
  } cases[] = {{0.05, 0.9, 2}, {0.1, 0.7, 2}, {0.3, 0.6, 1}, {0.5, 0.5, 1}, {0.9, 0.1, 1}};
  for (const auto& c : cases) {
    auto dice = std::make_unique<ScriptedDice>();
    for (int i = 0; i < 13; ++i) dice->Push(0.5);
    for (int agent = 1; agent <= 2; ++agent) {
      dice->PushRoll(3, 6);                                 // 63
      for (int i = 0; i < 4; ++i) dice->PushRoll(2, 3);     // no age factor
      dice->Push(0.2);                                      // S empty: 0
      dice->Push(0.2);                                      // K empty: 0
      // For the first agent these are ties of 0 against 0, which draws of 0.5 lose; for the second
      // it is 0 against 151.
      for (double u : {0.5, 0.5, 0.5, 0.5}) dice->Push(u);  // K, S: 0 never beats
      if (agent == 1) {
        dice->Push(0.5);  // 63 x 2.4 = 151 beats 0
        dice->Push(0.5);
      } else {
        dice->Push(c.u1);
        dice->Push(c.u2);
      }
    }
    // Each case gets a new script, as the draws of the last one are used up.
    s->dice = std::move(dice);
    DraftSelection d;
    // Without a roster file the team counts as empty, so the receiver need stays at its start
    // value of 2.4.
    d.DraftingTeam = kTeam + 1;  // no roster file
    EXPECT_EQ(FindFreeAgent(*s, d), c.expected) << c.u1 << " " << c.u2;
    // The cast holds because this loop put a ScriptedDice into the session. Nothing left over
    // confirms the number of draws.
    EXPECT_EQ(static_cast<ScriptedDice&>(*s->dice).Remaining(), 0u);
  }
}

}  // namespace
}  // namespace huddle
