// The developer's rating set-up procedures.

#include "season/rating_setup.h"

#include <gtest/gtest.h>

#include "league/league_list.h"
#include "model/roster_file.h"
#include "support/demo_league_copy.h"
#include "support/fixed_dice.h"

namespace huddle {
namespace {

// An empty string stands for no position on that side of the ball, so a test sets just the side it
// is about and leaves every other field at its default.
PlayerRecord Player(const char* offense, const char* defense) {
  PlayerRecord p;
  p.OffensePosition = offense;
  p.DefensePosition = defense;
  return p;
}

TEST(SetUsageRatings, DurabilityComesFromTheGamesPlayed) {
  // The rating has a floor: 0, 2 and 7 games all end at 2, while 10, 12 and 16 games climb through
  // 4, 5 and 6.
  const struct { int games, durability; } cases[] = {{12, 5}, {16, 6}, {2, 2}, {0, 2}, {7, 2}, {10, 4}};
  for (const auto& c : cases) {
    PlayerRecord p = Player("WR", "");
    StatLine l;
    l.Games = static_cast<uint8_t>(c.games);
    // A fixed draw of 0.0 makes every die land on its lowest face and 0.99 on its highest, so d2
    // gives 1 or 2 and d100 gives 1 or 100. Expected values in these tests can therefore be worked
    // out by hand.
    test::FixedDice dice(0.0);
    SetUsageRatingsOf(p, l, PlayerRatings{}, dice);
    EXPECT_EQ(p.Durability, c.durability) << c.games;
  }
}

TEST(SetUsageRatings, ClearsTheDefensiveCountsOfTheRealSeason) {
  PlayerRecord p = Player("", "DE");
  StatLine l;
  // Zero games is the edge case here: the call raises the count to 1 in the stat line itself.
  l.Games = 0;
  l.Tackles = 40;
  l.Stuffs = 3;
  l.StuffYards = 9;
  l.PassesDefended = 2;
  l.Sacks = 8;
  l.Interceptions = 2;
  test::FixedDice dice(0.0);
  // The stat line is passed by reference and rewritten, so the checks below read the caller's own
  // copy after the call. Interceptions are the one defensive count here that survives.
  SetUsageRatingsOf(p, l, PlayerRatings{}, dice);
  EXPECT_EQ(l.Games, 1);
  EXPECT_EQ(l.Tackles + l.Stuffs + l.StuffYards + l.PassesDefended + l.Sacks, 0);
  EXPECT_EQ(l.Interceptions, 2);
}

TEST(SetUsageRatings, ASafetyOfThreeCoversAndBarelyDefendsTheRun) {
  PlayerRecord p = Player("", "S");
  StatLine l;
  l.Games = 16;
  // Both ends of the dice range must give the same three ratings, which shows that this split does
  // not depend on the draw.
  for (double u : {0.0, 0.99}) {
    test::FixedDice dice(u);
    SetUsageRatingsOf(p, l, PlayerRatings{}, dice);
    EXPECT_EQ(p.BasePassDefense, 3);
    EXPECT_EQ(p.BaseRunDefense, 1);
    EXPECT_EQ(p.BasePassRush, 0);
  }
}

TEST(SetUsageRatings, LinemenBlockByTheirPlaceInTheFirstLineupsAndTheirGames) {
  // Block starts at 3, or at 5 for a man in the first offensive lineup. A place in the first
  // defensive lineup and a full 16 games add one each, 4 games take one off, and the result never
  // drops below 3.
  const struct {
    bool firstOffense, firstDefense;
    int games, block;
  } cases[] = {
      {false, false, 10, 3},  // 3
      {true, false, 10, 5},   // 5
      {true, true, 16, 7},    // 5 + 1 + 1
      {false, false, 4, 3},   // 3 - 1, raised to 3
      {true, false, 4, 4},    // 5 - 1
  };
  for (const auto& c : cases) {
    PlayerRecord p = Player("G", "");
    StatLine l;
    l.Games = static_cast<uint8_t>(c.games);
    PlayerRatings r;
    // Index 1 is the first lineup. The lineup counts as held when the slot is not zero, so 5 and 2
    // are just examples of a filled slot.
    r.OffenseSlots[1] = c.firstOffense ? 5 : 0;
    r.DefenseSlots[1] = c.firstDefense ? 2 : 0;
    test::FixedDice dice(0.0);
    SetUsageRatingsOf(p, l, r, dice);
    EXPECT_EQ(p.BaseRunBlock, c.block) << c.firstOffense << c.firstDefense << c.games;
    EXPECT_EQ(p.BasePassBlock, c.block);
  }
}

TEST(SetUsageRatings, DefenceValueSplitsByPosition) {
  // A starter in the first defensive lineup with 4 interceptions: W = 3 + 2 = 5.
  PlayerRatings starter;
  starter.DefenseSlots[1] = 4;
  StatLine l;
  l.Games = 16;
  l.Interceptions = 4;
  // Whatever goes to rush and pass is taken from W = 5, and run defence keeps the rest: the end
  // with d2 = 2 has 5 - 2 = 3, the outside linebacker 5 - 2 - 2 = 1. A cornerback puts all 5 into
  // pass defence, and a kicker gets nothing at all.
  const struct {
    const char* position;
    double u;
    int rush, pass, run;
  } cases[] = {
      {"DT", 0.0, 1, 0, 4},   {"CB", 0.0, 0, 5, 0}, {"DE", 0.0, 1, 0, 4},  // d2 = 1; 5 >= 5 + 1 fails
      {"DE", 0.99, 2, 0, 3},                                               // d2 = 2; 5 >= 5 + 2 fails
      {"ILB", 0.0, 1, 1, 3},   // both 5 >= 3 + 1: rush 1, pass d2 = 1
      {"OLB", 0.99, 2, 2, 1},  // both 5 >= 3 + 2: d2 = 2 each
      {"K", 0.0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    PlayerRecord p = Player("", c.position);
    // Each case needs a fresh copy, because the call changes the stat line it is given.
    StatLine line = l;
    test::FixedDice dice(c.u);
    SetUsageRatingsOf(p, line, starter, dice);
    EXPECT_EQ(p.BasePassRush, c.rush) << c.position << c.u;
    EXPECT_EQ(p.BasePassDefense, c.pass) << c.position << c.u;
    EXPECT_EQ(p.BaseRunDefense, c.run) << c.position << c.u;
  }
}

TEST(SetRunningRatings, BacksAndEndsBlockByTheirCarries) {
  // More carries mean less blocking, down to 0 for the back with 250. The stored column shows that
  // HB is rewritten as RB while the other codes stay as they are.
  const struct {
    const char* position;
    int attempts;
    double u;
    int run, pass;
    const char* stored;
  } cases[] = {
      {"TE", 0, 0.99, 4, 3, "TE"},  {"HB", 50, 0.99, 3, 3, "RB"}, {"QB-RB", 150, 0.5, 1, 1, "QB-RB"},
      {"RB", 250, 0.5, 0, 0, "RB"}, {"QB", 10, 0.5, 0, 0, "QB"},
  };
  for (const auto& c : cases) {
    PlayerRecord p = Player(c.position, "");
    // Starting from 9 proves that the ratings are replaced: the expected zeros could not be told
    // from untouched defaults otherwise.
    p.BaseRunBlock = p.BasePassBlock = 9;
    StatLine l;
    l.RushAttempts = static_cast<int16_t>(c.attempts);
    test::FixedDice dice(c.u);
    SetRunningRatingsOf(p, l, 2000, dice);
    EXPECT_EQ(p.BaseRunBlock, c.run) << c.position;
    EXPECT_EQ(p.BasePassBlock, c.pass) << c.position;
    EXPECT_EQ(Trim(p.OffensePosition), c.stored);
  }
}

TEST(SetRunningRatings, RunnersFromTheirAverageLongsAndTouchdowns) {
  // The averages noted beside the cases divide by one carry more than the player had: 240 / (39 +
  // 1) = 6.0, and 900 / (300 + 1) = 2.99, which puts that back just under 3 although 900 / 300 is
  // exactly 3.
  const struct {
    const char* position;
    int attempts, yards, touchdowns, longest;
    double u;
    int shortYardage, breakaway;
    const char* style;
  } cases[] = {
      {"QB", 39, 240, 0, 20, 0.0, 2, 3, "O"},  // 6.0 a carry
      {"QB", 39, 40, 0, 10, 0.0, 1, 1, "O"},   // 1.0 a carry
      {"WR", 5, 50, 0, 20, 0.0, 1, 3, "O"},
      {"RB", 300, 1500, 12, 60, 0.0, 3, 5, "B"},  // low draws: both long-run bands pass
      {"RB", 300, 900, 17, 60, 0.0, 3, 4, "B"},   // 2.99 a carry: breakaway held at 4, short yardage 3
      {"RB", 50, 150, 2, 20, 0.99, 3, 3, "B"},    // d100 = 100 is not below the carries
  };
  for (const auto& c : cases) {
    PlayerRecord p = Player(c.position, "");
    StatLine l;
    l.RushAttempts = static_cast<int16_t>(c.attempts);
    l.RushYards = static_cast<int16_t>(c.yards);
    l.RushTouchdowns = static_cast<uint8_t>(c.touchdowns);
    l.RushLong = static_cast<int16_t>(c.longest);
    test::FixedDice dice(c.u);
    SetRunningRatingsOf(p, l, 2000, dice);
    EXPECT_EQ(p.ShortYardage, c.shortYardage) << c.position << " " << c.yards;
    EXPECT_EQ(p.Breakaway, c.breakaway) << c.position << " " << c.yards;
    EXPECT_EQ(p.RushingStyle, c.style);
  }
}

TEST(SetRunningRatings, SplitsOnlyHighDefenceTotals) {
  // Presets the three defence ratings that the usage step would have left behind, since the
  // running step only redistributes their total.
  auto defender = [](const char* position, int run, int pass, int rush) {
    PlayerRecord p = Player("", position);
    p.BaseRunDefense = static_cast<uint8_t>(run);
    p.BasePassDefense = static_cast<uint8_t>(pass);
    p.BasePassRush = static_cast<uint8_t>(rush);
    return p;
  };
  test::FixedDice low(0.0);
  PlayerRecord end = defender("DE", 6, 0, 2);  // total 8
  // A total of 8 is left alone; the tackle below, at 9, is already split. The stat line can be a
  // temporary here because this step does not write counts back.
  SetRunningRatingsOf(end, StatLine{}, 2000, low);
  EXPECT_EQ(end.BaseRunDefense, 6);
  EXPECT_EQ(end.BasePassRush, 2);

  PlayerRecord tackle = defender("DT", 9, 0, 0);  // 1950 and before: 1 + d2
  SetRunningRatingsOf(tackle, StatLine{}, 1950, low);
  EXPECT_EQ(tackle.BasePassRush, 2);
  EXPECT_EQ(tackle.BaseRunDefense, 7);

  test::FixedDice high(0.99);
  PlayerRecord modernEnd = defender("DE", 8, 0, 4);  // total 12 counts as 10; 1 + 2 + 3 held at 4
  SetRunningRatingsOf(modernEnd, StatLine{}, 2000, high);
  EXPECT_EQ(modernEnd.BasePassRush, 4);
  EXPECT_EQ(modernEnd.BaseRunDefense, 6);

  // The corner's whole total moves into coverage: 2 + 7 = 9, leaving no run defence.
  PlayerRecord corner = defender("CB", 2, 7, 0);
  SetRunningRatingsOf(corner, StatLine{}, 2000, high);
  EXPECT_EQ(corner.BasePassDefense, 9);
  EXPECT_EQ(corner.BaseRunDefense, 0);

  PlayerRecord safety = defender("S", 3, 7, 0);  // rush d2 - 1 = 1, run 1 + d2 = 3, pass the rest
  SetRunningRatingsOf(safety, StatLine{}, 2000, high);
  EXPECT_EQ(safety.BasePassRush, 1);
  EXPECT_EQ(safety.BaseRunDefense, 3);
  EXPECT_EQ(safety.BasePassDefense, 6);
}

TEST(RepairLowRatings, ActivityStepsCountTheBandsInOrder) {
  const struct {
    int count, step;
  } cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {30, 2}, {31, 3}, {50, 3}, {51, 4}, {400, 4}};
  // Each limit is the first count of its band, so 10 is still step 1 and 11 is step 2. Zero has a
  // step of its own below the first band.
  for (const auto& c : cases) EXPECT_EQ(ActivityStep(c.count, 11, 31, 51), c.step) << c.count;
}

TEST(RepairLowRatings, RaisesWeakLinemenAndDefenders) {
  test::FixedDice low(0.0);
  PlayerRecord guard = Player("G", "");
  guard.BaseRunBlock = 4;
  guard.BasePassBlock = 4;
  // A weak lineman's pair is set anew and not topped up, so a low draw can leave pass block lower
  // than before, here 3 after 4. The tackle with 5 and 5 further down is strong enough to be kept.
  RepairLowRatingsOf(guard, StatLine{}, low);
  EXPECT_EQ(guard.BaseRunBlock, 4);  // 3 + d4
  EXPECT_EQ(guard.BasePassBlock, 3);

  PlayerRecord pair = Player("C-G", "");
  RepairLowRatingsOf(pair, StatLine{}, low);
  EXPECT_EQ(pair.BaseRunBlock, 6);  // 5 + d3 for a longer code

  PlayerRecord strong = Player("T", "");
  strong.BaseRunBlock = 5;
  strong.BasePassBlock = 5;
  RepairLowRatingsOf(strong, StatLine{}, low);
  EXPECT_EQ(strong.BaseRunBlock, 5);

  StatLine busy;
  busy.RushAttempts = 25;
  busy.Interceptions = 1;
  PlayerRecord end = Player("", "DE");
  RepairLowRatingsOf(end, busy, low);
  EXPECT_EQ(end.BasePassRush, 1);
  EXPECT_EQ(end.BasePassDefense, 1);
  // The carries add 3 here, though limits of 11, 31 and 51 would put 25 in step 2, so do not read
  // those limits into this sum.
  EXPECT_EQ(end.BaseRunDefense, 2 + 1 + 3 + 1);  // d3, the step of 25 carries, the interception

  StatLine quiet;
  quiet.Receptions = 4;  // 12 of activity
  PlayerRecord back = Player("", "CB");
  RepairLowRatingsOf(back, quiet, low);
  EXPECT_EQ(back.BaseRunDefense, 1);
  EXPECT_EQ(back.BasePassDefense, 1 + 1 + 2);
}

class RatingSetupLeague : public test::DemoLeagueCopy {};

TEST_F(RatingSetupLeague, PlaceholderCitiesNameTheFirst85Locations) {
  SetPlaceholderCityNames(s);
  // Reading into a fresh League checks what reached the disk, not what the session holds in
  // memory.
  League onDisk;
  LoadCityNames(s.setup.LeagueFolder, onDisk);
  EXPECT_EQ(onDisk.CityNames[1], "Team1");
  EXPECT_EQ(onDisk.CityNames[85], "Team85");
  EXPECT_EQ(onDisk.CityNames[86], s.league.CityNames[86]);
}

TEST_F(RatingSetupLeague, UsageRatingsAreSavedForEveryTeam) {
  SetUsageRatings(s);
  for (int team : teams) {
    const Roster roster = ReadRosterFile(s.setup.LeagueFolder, team, RosterLayout::kCurrent);
    for (int p = 1; p <= kRosterPlayers; ++p) {
      const PlayerRecords& r = roster.Players[static_cast<size_t>(p)];
      // Empty slots hold no player, so the durability floor cannot be expected of them.
      if (IsEmptyPlayerSlot(r.Player)) continue;
      // No dice are fixed here, so the check is on the floor of 2, which holds for any number of
      // games.
      EXPECT_GE(r.Player.Durability, 2) << team << " " << p;
      EXPECT_EQ(r.RealStats.Tackles, 0) << team << " " << p;
    }
  }
}

}  // namespace
}  // namespace huddle
