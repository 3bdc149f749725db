/*
 * Checks the passer rating, the salary formula and the run and catch adjustments. The salary and
 * adjustment functions work in place on TeamSlots and get season averages through an EraLookup
 * called with league and year, so tests can supply neutral averages or record what was asked for.
 * Expected salaries are built from the same parts as the formula: a value by position, a
 * durability factor and a floor of 250.
 */
#include "league/player_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/fixed_text.h"

namespace huddle {
namespace {

constexpr int kSlot = 1;
constexpr size_t kP = 3;

// A season with round averages: every era factor of the salary is 1.
EraValues PlainEra() {
  EraValues e;
  e.GamesPerTeam = 16;
  e.RushAverage = 4;
  e.CompletionPct = 58;
  e.YardsPerCompletion = 12;
  e.InterceptionPct = 3;
  e.SackRate = 6.5;
  e.PassAttempts = 500;
  e.CatchBenchmark = 60;
  return e;
}

// Ignores league and year, so the result depends only on the player's own numbers.
EraLookup Plain() {
  return [](int, int) { return PlainEra(); };
}

TEST(ComputePasserRating, Lines) {
  struct Case {
    const char* name;
    int att, comp, yards, td, ints;
    double expected;
  };
  // The rating adds four parts, each held between 0 and 2.375, then divides by 6 and multiplies by
  // 100; four full parts give 158.3. For 325 of 500, 4000 yards, 30 touchdowns and 10
  // interceptions the parts are 1.75 + 1.25 + 1.2 + 1.875 = 6.075, which gives 101.25 and rounds
  // up to 101.3.
  const Case cases[] = {
      {"no attempts", 0, 0, 0, 0, 0, 0.0},
      {"a perfect line", 20, 16, 260, 3, 0, 158.3},
      {"far beyond perfect is still perfect", 10, 10, 400, 10, 0, 158.3},
      {"a half rounds up", 500, 325, 4000, 30, 10, 101.3},
      {"every part at its floor", 10, 1, 0, 0, 5, 0.0},
      {"an ordinary season, another half", 400, 240, 2800, 18, 12, 83.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StatLine s;
    s.PassAttempts = static_cast<int16_t>(c.att);
    s.Completions = static_cast<int16_t>(c.comp);
    s.PassYards = static_cast<int16_t>(c.yards);
    s.PassTouchdowns = static_cast<uint8_t>(c.td);
    s.PassInterceptions = static_cast<uint8_t>(c.ints);
    EXPECT_DOUBLE_EQ(ComputePasserRating(s), c.expected);
  }
}

struct SalaryFixture {
  std::unique_ptr<TeamSlots> slots = std::make_unique<TeamSlots>();
  // Positions are padded to 5 as in the stored record. Statistics stay at zero until a test sets
  // them.
  SalaryFixture(const char* offense, const char* defense = "", const char* special = "") {
    Player().OffensePosition = FixedText(offense, 5);
    Player().DefensePosition = FixedText(defense, 5);
    Player().SpecialPosition = FixedText(special, 5);
    Player().League = 1;
    Player().Durability = 3;
    Line().BaseYear = 140;
  }
  PlayerRecord& Player() { return slots->SlotPlayers[kSlot][kP]; }
  StatLine& Line() { return slots->SlotStats[kRealStats][kSlot][kP]; }
  PlayerRatings& Ratings() { return slots->SlotRatings[kSlot][kP]; }
  // The result is written into the player record, so it is read back from there.
  int Salary(const EraLookup& era = Plain()) {
    ComputePlayerSalary(*slots, kSlot, static_cast<int>(kP), era);
    return Player().Salary;
  }
};

// v before the durability factor, at durability 3 (factor 8 / 8.5).
int AtDurability3(double v) {
  // The floor of 250 is applied after the durability factor and before the fraction is cut: 1000
  // becomes 941, and anything below 265.625 ends at 250.
  return static_cast<int>(std::floor(std::max(v * 8 / 8.5, 250.0)));
}

TEST(ComputePlayerSalary, QuarterbackWeightsByAttempts) {
  struct Case {
    int attempts;
    double weight;
  };
  // 150 attempts earn a weight of only 150 / 7, about 21.4, against 62 at 450 and 67 at 520.
  for (const Case c : {Case{450, 62}, Case{150, 150.0 / 7}, Case{520, 67}}) {
    SCOPED_TRACE(c.attempts);
    SalaryFixture f("QB");
    f.Line().PassAttempts = static_cast<int16_t>(c.attempts);
    f.Line().Completions = static_cast<int16_t>(c.attempts * 6 / 10);
    f.Line().PassYards = static_cast<int16_t>(c.attempts * 7);
    f.Line().PassTouchdowns = 20;
    f.Line().PassInterceptions = 10;
    // Taken from the tested function itself, so this test fixes the weights and leaves the rating
    // to its own test.
    const double rating = ComputePasserRating(f.Line());
    // P = 696 / (58 x 12) = 1.
    EXPECT_EQ(f.Salary(), AtDurability3(rating * c.weight + c.attempts / 3.0));
    EXPECT_EQ(f.slots->SlotDepthCharts[kSlot][kP].SalaryMarker, 1);
  }
}

TEST(ComputePlayerSalary, RunningBackBonusByCarries) {
  struct Case {
    int carries;
    int yards;
    double bonus;
  };
  // The divisor is carries + 1. For 300 carries and 1500 yards, 15000 / 301 - 30 is about 19.8,
  // times 115 about 2281 on top of the 3000 for yards. At 100 carries there is no bonus, however
  // good the average.
  const Case cases[] = {
      {300, 1500, 115.0 * (10.0 * 1500 / 301 - 30)},
      {200, 1000, 55.0 * (10.0 * 1000 / 201 - 30)},
      {200, 500, 55.0 * (10.0 * 500 / 201 - 30)},  // below 3 yards a carry: negative
      {100, 600, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.carries);
    SalaryFixture f("RB");
    f.Line().RushAttempts = static_cast<int16_t>(c.carries);
    f.Line().RushYards = static_cast<int16_t>(c.yards);
    f.Ratings().RunBlock = 1;
    EXPECT_EQ(f.Salary(), AtDurability3(2.0 * c.yards + c.bonus));
  }
}

TEST(ComputePlayerSalary, FloorAndDurability) {
  SalaryFixture nobody("WR");
  // No statistics and no ratings still yield the minimum.
  EXPECT_EQ(nobody.Salary(), 250);

  // A lineman's grade 6.5 rounds to the even 6: 355 x 3 + 375 x 1.
  for (int durability : {3, 4}) {
    SalaryFixture f("G");
    f.Player().Durability = static_cast<uint8_t>(durability);
    f.Ratings().RunBlock = 6;
    f.Ratings().PassBlock = 7;
    const double v = 355.0 * 3 + 375.0 * 1;
    // The value 1440 gives 1355 at durability 3 and 1524 at durability 4; the fraction is dropped,
    // not rounded.
    EXPECT_EQ(f.Salary(), static_cast<int>(std::floor(v * (durability + 5) / 8.5)));
  }
}

TEST(ComputePlayerSalary, LeagueOutsideTheTableAndMissingAveragesReadSafely) {
  SalaryFixture f("RB");
  f.Player().League = 7;
  f.Line().BaseYear = 0;  // season 1850: read as 2006
  f.Line().RushAttempts = 100;
  f.Line().RushYards = 600;
  int seenLeague = 0;
  int seenYear = 0;
  // Records the arguments, since the corrected league and year are visible only in this call.
  EraLookup era = [&](int league, int year) {
    seenLeague = league;
    seenYear = year;
    return EraValues{};  // every average missing
  };
  f.Ratings().RunBlock = 1;
  // Averages of zero must neither cause a division by zero nor scale the value: the 1200 for yards
  // remains, 1129 after durability.
  EXPECT_EQ(f.Salary(era), AtDurability3(2.0 * 600));
  EXPECT_EQ(seenLeague, 1);
  EXPECT_EQ(seenYear, 2006);
}

TEST(ComputePlayerSalary, NothingForSlotOrPlayerZero) {
  SalaryFixture f("RB");
  ComputePlayerSalary(*f.slots, 0, 3, Plain());
  ComputePlayerSalary(*f.slots, 1, 0, Plain());
  // Index 0 is not a real slot or player. The salary stays at 0 and does not even get the floor of
  // 250.
  EXPECT_EQ(f.Player().Salary, 0);
}

TEST(ComputePlayerAdjustments, KeyedAndDoubled) {
  struct Case {
    const char* name;
    const char* position;
    int games, carries, receptions, yards;
    uint8_t receiving;
    double run;
    int32_t catchAdjust;
  };
  // The receiving rating decides whether catches count: 79 for 960 yards gives -7 at rating 13 but
  // -25 at rating 0. The last case has carries but no games, so a per-game average must not divide
  // by zero; the back gets the same -3 as one without carries.
  const Case cases[] = {
      {"a busy back reaches his ceiling", "RB", 16, 400, 0, 0, 5, -0.5, -22},
      {"a back without carries", "RB", 16, 0, 0, 0, 5, -3.0, -22},
      {"a receiver without carries", "WR", 16, 0, 80, 0, 5, -5.0, -22},
      {"a quarterback", "QB", 16, 80, 0, 0, 0, -2.5, -25},
      {"a good receiver: 12 yards a catch", "WR", 16, 0, 79, 960, 13, -5.0, -7},
      {"a player without receiving", "TE", 16, 0, 79, 960, 0, -5.0, -25},
      {"no games", "RB", 0, 50, 0, 0, 1, -3.0, -25},
  };
  auto slots = std::make_unique<TeamSlots>();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    slots->SlotPlayers[2][i + 1].OffensePosition = FixedText(c.position, 5);
    auto& line = slots->SlotStats[kRealStats][2][i + 1];
    line.Games = static_cast<uint8_t>(c.games);
    line.RushAttempts = static_cast<int16_t>(c.carries);
    line.Receptions = static_cast<uint8_t>(c.receptions);
    line.ReceivingYards = static_cast<int16_t>(c.yards);
    line.BaseYear = 140;
    slots->SlotRatings[2][i + 1].Receiving = c.receiving;
  }
  // A leftover value in the other slot shows that one call covers both slots and overwrites empty
  // entries too.
  slots->SlotRunAdjust[1][1] = 99;
  ComputePlayerAdjustments(*slots, Plain());
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_DOUBLE_EQ(slots->SlotRunAdjust[2][i + 1], cases[i].run);
    EXPECT_EQ(slots->SlotCatchAdjust[2][i + 1], cases[i].catchAdjust);
  }
  // An empty roster entry has no position, carries or receiving.
  EXPECT_DOUBLE_EQ(slots->SlotRunAdjust[1][1], -5.0);
  EXPECT_EQ(slots->SlotCatchAdjust[1][1], -25);
}

}  // namespace
}  // namespace huddle
