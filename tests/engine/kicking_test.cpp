/*
 * Checks the kicking formulas, from kickoffs and their returns through punts, wind and punt
 * returns to snaps, field goals and extra points, against hand-worked numbers. Each test makes a
 * fixture, sets the players' real seasons and the game state, and, where a formula rolls dice,
 * loads a script of draws before calling it through a context taken from that fixture. A draw is
 * written as a roll and its number of sides, or as one fraction. Since a script is used up in
 * order, the order of the draws records the order in which a formula rolls, and an adjustment that
 * rolls once more or once less shifts what follows. Results are read from the return value, from
 * arguments that a formula rewrites, and from game fields it leaves behind.
 */
#include "engine/kicking.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "formula_fixture.h"

namespace huddle {
namespace {

using test::Draw;
using test::FormulaFixture;
using test::MakeFixture;

// ---- Kickoffs ------------------------------------------------------------------------------

struct KickoffCase {
  const char* name;
  double base;
  int kickingYear;
  const char* kickingKind;
  int receivingYear;
  // The kicking side's own yard line for the kickoff. Only one case uses 30 instead of 35, and
  // there a base of 55 comes out as 57.
  int kickoffLine;
  std::vector<Draw> draws;
  // The average after the era, level and kickoff-line adjustments but before the spread, the
  // early-era bonus and the long leg. Keeping it apart from the result shows which stage an amount
  // belongs to.
  double history;
  // The final distance. In the early-era case the history stays 55 while the spread adds 4 - 2 and
  // the bonus 10, which makes 67.
  double expected;
};

// The third draw picks the width of the spread: 2 in 100 uses 15-sided dice, 10 in 100 uses
// 9-sided ones and 50 in 100 uses 6-sided ones. The first spread die is added and the second taken
// off, so 15 and 1 turn 60 into 74, 9 and 1 turn it into 68, and equal rolls cancel. A long leg
// costs one more draw, whose roll is the gain: 75 + 4 = 79. The case with a base of 70 has the
// same 5 in 10 before it but no such extra draw.
TEST(KickoffDistance, AdjustmentsSpreadAndLongLeg) {
  for (const KickoffCase& c : std::vector<KickoffCase>{
           // A base of 40 is raised to 50 before a college kicker loses 6.
           {"college kicker from a base of 40",
            40,
            2006,
            "C",
            2003,
            35,
            {{1, 7}, {2, 3}, {50, 100}, {3, 6}, {3, 6}, {10, 10}, {10, 10}},
            44,
            44},
           {"receiving team after 2003 loses a yard",
            60,
            2006,
            "P",
            2006,
            35,
            {{1, 7}, {2, 3}, {50, 100}, {3, 6}, {3, 6}, {10, 10}, {10, 10}},
            59,
            59},
           {"short kickoff line against an older team",
            55,
            2006,
            "P",
            1999,
            30,
            {{7, 7}, {2, 3}, {50, 100}, {3, 6}, {3, 6}, {10, 10}, {10, 10}},
            57,
            57},
           {"early-era bonus",
            55,
            2006,
            "P",
            1925,
            35,
            {{1, 7}, {1, 3}, {50, 100}, {4, 6}, {2, 6}, {10, 10}, {10, 10}},
            55,
            67},
           {"no early-era bonus at the edge",
            55,
            2006,
            "P",
            1929,
            35,
            {{1, 7}, {1, 3}, {50, 100}, {3, 6}, {3, 6}, {10, 10}, {10, 10}},
            55,
            55},
           {"1965 kicker",
            60,
            1965,
            "P",
            2003,
            35,
            {{1, 7}, {2, 3}, {50, 100}, {3, 6}, {3, 6}, {10, 10}, {10, 10}},
            55,
            55},
           {"2007 pro kicker",
            60,
            2007,
            "P",
            2003,
            35,
            {{1, 7}, {2, 3}, {50, 100}, {3, 6}, {3, 6}, {10, 10}, {10, 10}},
            64,
            64},
           {"wide spread on 1..2",
            60,
            2006,
            "P",
            2003,
            35,
            {{1, 7}, {2, 3}, {2, 100}, {15, 15}, {1, 15}, {10, 10}, {10, 10}},
            60,
            74},
           {"middle spread on 3..10",
            60,
            2006,
            "P",
            2003,
            35,
            {{1, 7}, {2, 3}, {10, 100}, {9, 9}, {1, 9}, {10, 10}, {10, 10}},
            60,
            68},
           {"long leg of a modern pro",
            75,
            2006,
            "P",
            2003,
            35,
            {{1, 7}, {2, 3}, {50, 100}, {3, 6}, {3, 6}, {10, 10}, {5, 10}, {4, 10}},
            75,
            79},
           {"no long leg when the base is short",
            70,
            2006,
            "P",
            2003,
            35,
            {{1, 7}, {2, 3}, {50, 100}, {3, 6}, {3, 6}, {10, 10}, {5, 10}},
            70,
            70},
           {"no long leg for a college kicker",
            75,
            2006,
            "C",
            2003,
            35,
            {{1, 7}, {2, 3}, {50, 100}, {3, 6}, {3, 6}, {1, 10}, {1, 10}},
            69,
            69},
       }) {
    // A new fixture for each case keeps the history, the teams and any unused draws of one case
    // out of the next.
    auto f = MakeFixture();
    // Side 2 kicks off and side 1 receives, so the two years must go to opposite slots. Swapping
    // them would apply the kicker's era to the receivers.
    f->slots.SlotTeams[2].SeasonYear = static_cast<int16_t>(c.kickingYear);
    f->slots.SlotTeams[2].TeamKind = c.kickingKind;
    f->slots.SlotTeams[1].SeasonYear = static_cast<int16_t>(c.receivingYear);
    f->game.KickoffYardLine = c.kickoffLine;
    f->game.QuarterClock = 900;  // early in a quarter: the dice are not reseeded
    f->Script(c.draws);
    FormulaContext ctx = f->Context();
    // These are expectations and not assertions, so a failing case does not stop the loop, and the
    // name tells which row of the table failed.
    EXPECT_DOUBLE_EQ(KickoffDistance(ctx, c.base), c.expected) << c.name;
    EXPECT_EQ(f->game.PlayHistoryKind[1], 5) << c.name;
    EXPECT_DOUBLE_EQ(f->game.PlayHistoryKickAverage[1], c.history) << c.name;
    // Draws left over mean that the formula skipped a roll the case counts on, even if the
    // distance happens to agree.
    EXPECT_EQ(f->dice.Remaining(), 0u) << c.name;
    EXPECT_EQ(f->dice.Reseeds(), 0) << c.name;
  }
}

// ---- Kickoff returns -----------------------------------------------------------------------

constexpr int kReturner = 20;

// A returner of 40 real returns for 880 yards (22 a return), long 60, no touchdowns, fielding a
// deep kick at his own 5.
void SetUpReturner(FormulaFixture& f) {
  // The return formula takes no player argument, so the man is named through the game state. His
  // records sit on side 1 under the same number.
  f.game.BallCarrier = kReturner;
  f.game.PlayCall = "KICKDEEP";
  // This is also the length of a touchdown return: the cases that go the distance expect exactly
  // 95.
  f.game.YardsToGoal = 95;
  StatLine& real = f.Real(1, kReturner);
  real.KickReturns = 40;
  real.KickReturnYards = 880;
  real.KickReturnLong = 60;
  // The trailing blank is deliberate. The usage note expected further down reads ">Kick<", which
  // shows that the name is trimmed before use.
  f.slots.SlotShortNames[1][kReturner] = "Kick ";
}

// The average, returns, touchdowns and long are handed to the formula as arguments, while the
// set-up function changes the stored season. A case about touchdowns has to state them in both
// places, as the scorer cases do with 2 and 2.
struct ReturnCase {
  const char* name;
  std::function<void(FormulaFixture&)> setUp;
  double average;
  int32_t returns;
  int32_t touchdowns;
  double longReturn;
  std::vector<Draw> draws;
  // The return in whole yards, rounded from the working value: a squib average of 7.7 gives 8.
  double expected;
  double history;  // PlayHistoryKickReturn
};

// The draw out of 40 is the touchdown roll, with one side for each real return. With a weight of
// 2.2 a roll of 2 goes the distance and a roll of 3 does not. The ordinary return of a scorer then
// comes out below his recorded average, 21 against 25, while a man without touchdowns gets his 23
// in full. A deep kick adds 1 to the average passed in, so 22 is recorded as 23; a squib kick does
// not get that yard.
TEST(KickReturnYardage, ReturnsByCaseAndDraw) {
  const auto none = [](FormulaFixture&) {};
  const auto provenScorer = [](FormulaFixture& f) { f.Real(1, kReturner).KickReturnTouchdowns = 2; };
  // One touchdown earlier in the league season and one in this game add up to the 2 of his real
  // season. From then on the touchdown weight survives only on a 7 in the 7-sided draw: with a 6
  // the same touchdown roll of 1 gives an ordinary 25 yards.
  const auto matchedScorer = [](FormulaFixture& f) {
    f.Real(1, kReturner).KickReturnTouchdowns = 2;
    f.Season(1, kReturner).KickReturnTouchdowns = 1;
    f.ThisGame(1, kReturner).KickReturnTouchdowns = 1;
  };
  // The real record is cleared as well as the argument, since those cases also pass 0 as the long
  // return. That makes the formula build one from the average.
  const auto noLong = [](FormulaFixture& f) { f.Real(1, kReturner).KickReturnLong = 0; };
  const auto squib = [](FormulaFixture& f) { f.game.PlayCall = "KICKSQUIB"; };
  // The returning side is 28 points behind. A touchdown roll is then followed by a draw out of 10:
  // on a 3 the run is redrawn as 30 plus a 30-sided roll, here 30 + 15 = 45, and on a 10 the full
  // 95 yards stand.
  const auto blowout = [](FormulaFixture& f) {
    f.Real(1, kReturner).KickReturnTouchdowns = 2;
    f.game.Score = {0, 7, 35};
  };
  const auto prewar = [](FormulaFixture& f) {
    f.Real(1, kReturner) = StatLine{};
    // Base years count from 1850 here: 90 stands for 1940, the year whose era average is filled in
    // below, just as 85 marks the 1935 punter in the punt cases.
    f.Real(1, kReturner).BaseYear = 90;
    f.tables.EraKickReturnAverage(1, 1940) = test::kKickReturnEra;
  };
  for (const ReturnCase& c : std::vector<ReturnCase>{
           {"ordinary deep kick",
            none,
            22,
            40,
            0,
            60,
            {{10, 10}, {7, 7}, {5, 40}, {80, 100}, {0.5}, {0.5}, {10, 10}, {10, 10}},
            23,
            23},
           // 2 touchdowns in 40 returns: +2 to the average, weight 2 x 1.1.
           {"proven scorer goes the distance",
            provenScorer,
            22,
            40,
            2,
            60,
            {{10, 10}, {7, 7}, {2, 40}, {10, 10}, {10, 10}},
            95,
            25},
           {"proven scorer, ordinary return",
            provenScorer,
            22,
            40,
            2,
            60,
            {{10, 10}, {7, 7}, {3, 40}, {80, 100}, {0.5}, {0.5}, {10, 10}, {10, 10}},
            21,
            25},
           // Already as many touchdowns in the league and this game as in his real season.
           {"matched scorer loses his weight",
            matchedScorer,
            22,
            40,
            2,
            60,
            {{6, 10}, {6, 7}, {1, 40}, {80, 100}, {0.5}, {0.5}, {10, 10}, {10, 10}},
            25,
            25},
           {"matched scorer keeps it 1 time in 7",
            matchedScorer,
            22,
            40,
            2,
            60,
            {{6, 10}, {7, 7}, {1, 40}, {10, 10}, {10, 10}},
            95,
            25},
           // Without a long return one is made from the average: 1.5 x 16 = 22.5 caps a
           // touchdown at 25.5; 2.5 x 26 = 65 does not cap; 3 x 36 = 108 -> 105 grants a weight.
           {"long from a 15 average caps the run",
            noLong,
            15,
            40,
            1,
            0,
            {{10, 10}, {7, 7}, {1, 40}, {10, 10}, {10, 10}},
            26,
            16},
           {"long from a 25 average",
            noLong,
            25,
            40,
            1,
            0,
            {{10, 10}, {7, 7}, {1, 40}, {10, 10}, {10, 10}},
            95,
            26},
           {"long above 90 grants a touchdown weight",
            noLong,
            35,
            40,
            0,
            0,
            {{10, 10}, {7, 7}, {1, 40}, {10, 10}, {10, 10}},
            95,
            36},
           {"no weight without one",
            noLong,
            25,
            40,
            0,
            0,
            {{10, 10}, {7, 7}, {1, 40}, {80, 100}, {0.5}, {0.5}, {10, 10}, {10, 10}},
            26,
            26},
           // 0.35 x 22 = 7.7; the long is cut to it and the weight removed.
           {"squib kick",
            squib,
            22,
            40,
            0,
            60,
            {{4, 5}, {99, 100}, {10, 10}, {7, 7}, {5, 40}, {80, 100}, {0.5}, {0.5}, {10, 10}},
            8,
            7.7},
           {"squib kick of a small average is 7",
            squib,
            15,
            40,
            0,
            60,
            {{5, 5}, {100, 100}, {10, 10}, {7, 7}, {5, 40}, {80, 100}, {0.5}, {0.5}, {10, 10}},
            7,
            7},
           {"blowout redraws a long return",
            blowout,
            22,
            40,
            2,
            60,
            {{10, 10}, {7, 7}, {2, 40}, {3, 10}, {15, 30}, {10, 10}},
            45,
            25},
           {"blowout keeps it 1 time in 10",
            blowout,
            22,
            40,
            2,
            60,
            {{10, 10}, {7, 7}, {2, 40}, {10, 10}, {10, 10}},
            95,
            25},
           // Before 1944 and no real returns: 30 returns of 20, one touchdown or none.
           {"pre-war returner with a touchdown weight",
            prewar,
            10,
            0,
            0,
            0,
            {{10, 10}, {7, 7}, {2, 2}, {2, 30}, {80, 100}, {0.5}, {0.5}, {10, 10}, {10, 10}},
            17,
            11},
           {"pre-war returner without",
            prewar,
            10,
            0,
            0,
            0,
            {{10, 10}, {7, 7}, {1, 2}, {1, 30}, {80, 100}, {0.5}, {0.5}, {10, 10}, {10, 10}},
            20,
            11},
       }) {
    auto f = MakeFixture();
    SetUpReturner(*f);
    // Runs after the common set-up so that a case can overwrite single fields of it, and before
    // the context is taken and the formula called.
    c.setUp(*f);
    f->Script(c.draws);
    FormulaContext ctx = f->Context();
    // The arguments come from a constant case, so the formula cannot hand anything back through
    // them. Its adjusted average is visible only in the play history.
    EXPECT_DOUBLE_EQ(KickReturnYardage(ctx, c.average, c.returns, c.touchdowns, c.longReturn), c.expected)
        << c.name;
    EXPECT_NEAR(f->game.PlayHistoryKickReturn[1], c.history, 1e-9) << c.name;
    EXPECT_EQ(f->dice.Remaining(), 0u) << c.name;
    // None of these returners is overworked, so a note here would mean that the usage check had
    // fired and slowed the return.
    EXPECT_EQ(f->game.UsageNote, "") << c.name;
  }
}

// Usage is the returns of the league season and of this game together, divided by the real returns
// plus one. At a major overuse the average is cut to 0.4 of itself before the return is rolled.
// The script is longer than that of an ordinary return because the slowdown makes draws of its own
// ahead of the 80 in 100.
TEST(KickReturnYardage, OverusedReturnerIsSlowedAndNoted) {
  auto f = MakeFixture();
  SetUpReturner(*f);
  f->rules.SpecialTeamsUsagePenalties = 1;
  f->Real(1, kReturner).KickReturns = 10;
  // 220 yards in 10 returns keep the average at 22, so only the number of returns differs from the
  // usual returner.
  f->Real(1, kReturner).KickReturnYards = 220;
  f->Season(1, kReturner).KickReturns = 30;
  f->ThisGame(1, kReturner).KickReturns = 2;  // 32 / 11 = 2.9: major
  f->Script({{10, 10},
             {7, 7},
             {20, 50},
             {5, 5},
             {0.5},
             {10, 10},
             {5, 10},
             {80, 100},
             {0.5},
             {0.5},
             {10, 10},
             {10, 10}});
  FormulaContext ctx = f->Context();
  // (22 + 1) x 0.4 = 9.2.
  EXPECT_DOUBLE_EQ(KickReturnYardage(ctx, 22, 10, 0, 60), 9);
  EXPECT_NEAR(f->game.PlayHistoryKickReturn[1], 9.2, 1e-9);
  EXPECT_EQ(f->game.UsageNote, " return usage!>Kick<");
  EXPECT_EQ(f->dice.Remaining(), 0u);
}

// ---- Punts ---------------------------------------------------------------------------------

constexpr int kPunter = 40;

// Side 1 punts from 70 yards out, far enough that a typical punt of about 45 yards never meets the
// goal line. The 2100 yards in 50 punts match the 42 that the tests pass in as the average.
void SetUpPunter(FormulaFixture& f) {
  f.slots.lineups.Punter[1] = kPunter;
  f.Real(1, kPunter).Punts = 50;
  f.Real(1, kPunter).PuntYards = 2100;
  f.slots.SlotShortNames[1][kPunter] = "Boot";
  f.game.YardsToGoal = 70;
  f.game.PlayCall = "PUNTDEEP";
  f.game.PuntReturnCall = "RETURN";
}

struct PuntCase {
  const char* name;
  std::function<void(FormulaFixture&)> setUp;
  std::vector<Draw> draws;
  double expectedLength;  // the average left behind
  int32_t expected;
  // "Y" only when a punt left to roll comes back toward the kicker.
  const char* bouncedBack;
};

// The call moves the 44.6 of a deep punt: a sideline punt loses 6 yards, a pooch 12 and a quick
// kick 13. A punt left to roll gains 8 here, but a 1 in 15 sends it back by the next roll, 44.6 -
// 10 = 34.6. The result is the rounded length plus the spread, so an overused punter has 44.6 x
// 0.8 = 35.68, which rounds to 36 and ends at 38. The sum is cut at the goal line, which is why
// the boomer stops at 70.
TEST(PuntDistance, LengthByCallRollWindAndSpread) {
  const auto call = [](const char* name) { return [name](FormulaFixture& f) { f.game.PlayCall = name; }; };
  const auto none = [](FormulaFixture&) {};
  // The usual spread: r = 50, Int(p + 0.5), then -3 + 5.
  const std::vector<Draw> usual = {{50, 100}, {0.5}, {3, 7}, {5, 7}};
  // A deep punt's coffin-corner draws and its end-zone draws, none of them taking effect.
  const std::vector<Draw> deepEnd = {{10, 10}, {3, 3}, {5, 5}, {3, 3}};
  // Puts a case's own draws around the usual spread. The roll of a punt left alone is settled
  // before the spread and the goal-line draws come after it, so a draw on the wrong side would be
  // read as a different roll.
  const auto with = [&usual](std::vector<Draw> before, std::vector<Draw> after) {
    before.insert(before.end(), usual.begin(), usual.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  for (const PuntCase& c : std::vector<PuntCase>{
           // 42 + 1.6 + 1 = 44.6 -> 45 -> 47; not near the goal line.
           {"deep punt", none, with({}, deepEnd), 44.6, 47, "N"},
           {"sideline punt", call("PUNTSIDELINE"), with({}, {{2, 10}, {10, 10}, {7, 7}}), 38.6, 41, "N"},
           {"pooch punt", call("PUNTPOOCH"), with({}, {}), 32.6, 35, "N"},
           {"quick kick", call("PUNTQUICK"), with({}, {}), 31.6, 34, "N"},
           {"let it roll", [](FormulaFixture& f) { f.game.PuntReturnCall = "LETROLL"; },
            with({{2, 15}, {3, 5}}, deepEnd), 52.6, 55, "N"},
           {"let it roll bounces back", [](FormulaFixture& f) { f.game.PuntReturnCall = "LETROLL"; },
            with({{1, 15}, {10, 15}}, deepEnd), 34.6, 37, "Y"},
           // Quarter 1: the side that lost the toss has the wind.
           {"with the wind",
            [](FormulaFixture& f) {
              f.game.WindSpeed = 10;
              // Side 1 punts, so a toss won by side 2 gives the kicker the wind in quarter 1. Half
              // of the wind speed is then added, 44.6 + 5 = 49.6, and against the wind it is taken
              // off, which gives 39.6.
              f.game.TossWinner = 2;
            },
            with({}, deepEnd), 49.6, 52, "N"},
           {"against the wind", [](FormulaFixture& f) { f.game.WindSpeed = 10; }, with({}, deepEnd), 39.6, 42,
            "N"},
           {"after a safety", [](FormulaFixture& f) { f.game.Safety = "Y"; }, with({}, deepEnd), 57.6, 60,
            "N"},
           {"a 1935 punter kicks 38", [](FormulaFixture& f) { f.Real(1, kPunter).BaseYear = 85; },
            with({}, deepEnd), 38, 40, "N"},
           {"overused punter",
            [](FormulaFixture& f) {
              f.rules.SpecialTeamsUsagePenalties = 1;
              f.Real(1, kPunter).Punts = 10;
              // 30 league punts against 10 real ones is far past his real workload. The penalty
              // also needs the rule switched on above.
              f.Season(1, kPunter).Punts = 30;
            },
            with({}, deepEnd), 44.6 * 0.8, 38, "N"},
           // Shank: 45 - 5 - 20; the estimate then moves by -4 + 10.
           {"shank",
            none,
            {{2, 100}, {0.5}, {5, 21}, {1, 10}, {4, 15}, {10, 15}, {10, 10}, {3, 3}, {5, 5}, {3, 3}},
            50.6,
            20,
            "N"},
           {"boomer stops at the goal line",
            none,
            {{1, 100}, {0.5}, {61, 61}, {10, 10}, {3, 3}, {5, 5}, {3, 3}},
            44.6,
            70,
            "N"},
       }) {
    auto f = MakeFixture();
    SetUpPunter(*f);
    c.setUp(*f);
    f->Script(c.draws);
    FormulaContext ctx = f->Context();
    // Passed by reference: it goes in as the punter's average and comes back as the adjusted
    // length before the spread.
    double p = 42;
    EXPECT_EQ(PuntDistance(ctx, p), c.expected) << c.name;
    EXPECT_NEAR(p, c.expectedLength, 1e-9) << c.name;
    // The history is written before a shank is rolled. A shank then moves the estimate by -4 + 10
    // to 50.6, but the history still holds 44.6.
    EXPECT_NEAR(f->game.PlayHistoryPuntAverage[1], c.name == std::string("shank") ? 44.6 : c.expectedLength,
                1e-9)
        << c.name;
    EXPECT_EQ(f->game.PlayHistoryKind[1], 3) << c.name;
    // The distance is also left in this shared field, and both must agree.
    EXPECT_EQ(f->game.TempInteger, c.expected) << c.name;
    EXPECT_EQ(f->game.PuntBouncedBack, c.bouncedBack) << c.name;
    EXPECT_EQ(f->dice.Remaining(), 0u) << c.name;
  }
}

TEST(PuntDistance, OverusedPunterIsNoted) {
  auto f = MakeFixture();
  SetUpPunter(*f);
  f->rules.SpecialTeamsUsagePenalties = 1;
  f->Real(1, kPunter).Punts = 10;
  f->Season(1, kPunter).Punts = 30;
  f->Script({{50, 100}, {0.5}, {3, 7}, {5, 7}, {10, 10}, {3, 3}, {5, 5}, {3, 3}});
  FormulaContext ctx = f->Context();
  double p = 42;
  // The distance is ignored here, since the table above already covers it. The call is made for
  // the note it leaves.
  PuntDistance(ctx, p);
  EXPECT_EQ(f->game.UsageNote, " punt usage!>Boot<");
}

// Distances are capped at the yards to the goal line, and the last draws decide what happens close
// to it. A coffin corner that works puts the ball out short of the line by its last roll, 40 - 4 =
// 36, while a 7 in 7 spoils it and leaves 40. A kick of 39 + 20 = 59 is 19 yards too long for the
// attempt. A sideline punt out early loses 15 yards, from 41 to 26. A deep punt of 47 from the 50
// reaches the end zone on 2 in 3 and stays at 47 on 3 in 3.
TEST(PuntDistance, NearTheGoalLine) {
  struct Case {
    const char* name;
    const char* call;
    int32_t toGoal;
    std::vector<Draw> draws;
    int32_t expected;
  };
  for (const Case& c : std::vector<Case>{
           // 38.6 -> 39 - 1 + 7 = 45, five yards past the goal line from the 40.
           {"coffin corner",
            "PUNTSIDELINE",
            40,
            {{50, 100}, {0.5}, {1, 7}, {7, 7}, {2, 10}, {1, 10}, {6, 7}, {4, 12}},
            36},
           {"coffin corner missed 1 time in 7",
            "PUNTSIDELINE",
            40,
            {{50, 100}, {0.5}, {1, 7}, {7, 7}, {2, 10}, {1, 10}, {7, 7}},
            40},
           {"too far past for a coffin corner",
            "PUNTSIDELINE",
            40,
            {{5, 100}, {0.5}, {20, 20}, {2, 10}, {5, 10}, {7, 7}},
            40},
           {"sideline punt out early",
            "PUNTSIDELINE",
            70,
            {{50, 100}, {0.5}, {3, 7}, {5, 7}, {1, 10}, {10, 10}, {7, 7}},
            26},
           {"deep punt into the end zone",
            "PUNTDEEP",
            50,
            {{50, 100}, {0.5}, {3, 7}, {5, 7}, {10, 10}, {3, 3}, {5, 5}, {2, 3}},
            50},
           {"deep punt held short of it",
            "PUNTDEEP",
            50,
            {{50, 100}, {0.5}, {3, 7}, {5, 7}, {10, 10}, {3, 3}, {5, 5}, {3, 3}},
            47},
       }) {
    auto f = MakeFixture();
    SetUpPunter(*f);
    f->game.PlayCall = c.call;
    f->game.YardsToGoal = c.toGoal;
    f->Script(c.draws);
    FormulaContext ctx = f->Context();
    double p = 42;
    EXPECT_EQ(PuntDistance(ctx, p), c.expected) << c.name;
    EXPECT_EQ(f->dice.Remaining(), 0u) << c.name;
  }
}

// A plus means that the kicking side has the wind. The loser of the toss has it in quarters 1, 4
// and 5, the winner in quarters 2, 3 and 6, and in quarter 7 both sides get a minus. The plus
// therefore does not simply swap sides every quarter.
TEST(WindSign, ByQuarterAndTossWinner) {
  struct Case {
    int quarter;
    bool kickerWonToss;
    const char* sign;
  };
  for (const Case& c : std::vector<Case>{{1, false, "+"},
                                         {1, true, "-"},
                                         {2, true, "+"},
                                         {2, false, "-"},
                                         {3, true, "+"},
                                         {4, false, "+"},
                                         {5, false, "+"},
                                         {6, true, "+"},
                                         {6, false, "-"},
                                         {7, false, "-"},
                                         {7, true, "-"}}) {
    Game g;
    g.Quarter = c.quarter;
    // The side with the ball is the one that kicks, so the toss winner below is set relative to
    // side 1.
    g.OffenseSide = 1;
    g.TossWinner = c.kickerWonToss ? 1 : 2;
    SetWindSign(g);
    EXPECT_EQ(g.WindSign, c.sign) << "quarter " << c.quarter << " toss " << c.kickerWonToss;
  }
}

// ---- Punt returns --------------------------------------------------------------------------

constexpr int kPuntReturner = 30;

// 30 real punt returns for 270 yards, long 40; a 45-yard punt from the kicking side's 30.
void SetUpPuntReturner(FormulaFixture& f) {
  // The punt is returned by side 2, so the lineup entry and the real season both belong to that
  // side. On kickoff returns in this file the returner is on side 1.
  f.slots.lineups.PuntReturner[2] = kPuntReturner;
  StatLine& real = f.Real(2, kPuntReturner);
  real.PuntReturns = 30;
  real.PuntReturnYards = 270;
  real.PuntReturnLong = 40;
  f.game.YardsToGoal = 70;
  // 70 - 45 leaves the ball 25 yards from the returner's own goal line, so he has 75 yards to run.
  // That is the most a return can gain here, and what a touchdown gains.
  f.game.KickDistance = 45;
  f.game.PlayCall = "PUNTDEEP";
  f.game.PuntReturnCall = "RETURN";
}

struct PuntReturnCase {
  const char* name;
  std::function<void(FormulaFixture&)> setUp;
  std::vector<Draw> draws;
  double expected;
  const char* touchdown;
};

// The touchdown's share is taken out of the average first, and an ordinary return is rolled from
// what remains: 8.9 becomes 9. A punt of 19 yards uses up the same draws but gives 0. In the
// blowout the returning side is 21 points behind, so the touchdown roll is redrawn as 30 + 5 = 35
// yards and no touchdown is marked.
TEST(PuntReturnYardage, ReturnsByCaseAndDraw) {
  const auto none = [](FormulaFixture&) {};
  const auto scorer = [](FormulaFixture& f) { f.Real(2, kPuntReturner).PuntReturnTouchdowns = 1; };
  // f = (300 x 9 - 1 x 40) / 299 = 8.9; the long is redrawn as 15 (no league returns yet).
  const std::vector<Draw> ordinary = {{0.5},      {0.5},     {2, 2}, {10, 50}, {5, 20},
                                      {100, 300}, {50, 100}, {0.5},  {0.5},    {10, 10}};
  for (const PuntReturnCase& c : std::vector<PuntReturnCase>{
           {"ordinary return", none, ordinary, 9, "N"},
           {"a punt of 19 yards is not returned", [](FormulaFixture& f) { f.game.KickDistance = 19; },
            ordinary, 0, "N"},
           // Weight 11 x 1.5 = 16.5 rounds to 16: a roll of 16 scores, 99 yards cut to the 75 left.
           {"proven scorer goes the distance",
            scorer,
            {{0.5}, {0.5}, {50, 50}, {16, 300}, {10, 10}},
            75,
            "Y"},
           {"blowout redraws a long return",
            [](FormulaFixture& f) {
              f.Real(2, kPuntReturner).PuntReturnTouchdowns = 1;
              f.game.Score = {0, 28, 7};
            },
            {{0.5}, {0.5}, {50, 50}, {16, 300}, {3, 10}, {5, 30}},
            35,
            "N"},
           {"fair-catch call keeps the weight",
            [](FormulaFixture& f) { f.game.PuntReturnCall = "FAIRCATCH"; }, ordinary, 9, "N"},
       }) {
    auto f = MakeFixture();
    SetUpPuntReturner(*f);
    c.setUp(*f);
    f->Script(c.draws);
    FormulaContext ctx = f->Context();
    // All four are references that the formula fills or changes. Only the first carries a value
    // in, the returner's average of 270 / 30 = 9.
    double p = 9, returns = 0, weight = 0, longReturn = 0;
    EXPECT_DOUBLE_EQ(PuntReturnYardage(ctx, p, returns, weight, longReturn), c.expected) << c.name;
    EXPECT_EQ(f->game.Touchdown, c.touchdown) << c.name;
    // The common set-up does not name a ball carrier, so the formula has to take him from the
    // lineup.
    EXPECT_EQ(f->game.BallCarrier, kPuntReturner) << c.name;
    // The touchdown roll is made out of 300 although he has 30 real returns, so a weight of 1
    // stands for a chance of 1 in 300.
    EXPECT_EQ(returns, 300) << c.name;
    EXPECT_EQ(f->dice.Remaining(), 0u) << c.name;
  }
}

// The extra fraction at the head of the script belongs to the halving. The 20-sided draw of an
// ordinary return is absent because a long of 20 is not redrawn.
TEST(PuntReturnYardage, WatchingForFakesHalvesTheReturn) {
  auto f = MakeFixture();
  SetUpPuntReturner(*f);
  f->game.PuntWatchFakes = "Y";
  f->Script({{0.5}, {0.5}, {0.5}, {2, 2}, {10, 50}, {100, 300}, {50, 100}, {0.5}, {0.5}, {10, 10}});
  FormulaContext ctx = f->Context();
  double p = 9, returns = 0, weight = 0, longReturn = 0;
  // p 4.5; L 40 x 0.5 = 20 (not redrawn: not above 30); f = (1350 - 20) / 299 = 4.45.
  EXPECT_DOUBLE_EQ(PuntReturnYardage(ctx, p, returns, weight, longReturn), 4);
  // The formula replaces the plain return call, so code that reads the call after the return sees
  // the watch for fakes instead.
  EXPECT_EQ(f->game.PuntReturnCall, "WATCHFAKES");
  EXPECT_DOUBLE_EQ(p, 4.5);
  EXPECT_DOUBLE_EQ(longReturn, 20);
  EXPECT_DOUBLE_EQ(weight, 1);
  EXPECT_EQ(f->dice.Remaining(), 0u);
}

// ---- Place kicks ---------------------------------------------------------------------------

constexpr int kKicker = 5;
constexpr int kHolder = 6;
constexpr int kSnapper = 7;

// A 2006 kicker of 24 in 30 (long 50) with a trained holder and long snapper: N = 1.
void SetUpKicker(FormulaFixture& f) {
  // The three men are found through the lineup, and each has a part in the result: the kicker
  // through his real season, the holder and the snapper through the chance of a bad snap.
  f.slots.lineups.FieldGoalKicker[1] = kKicker;
  f.slots.lineups.Holder[1] = kHolder;
  f.slots.lineups.LongSnapper[1] = kSnapper;
  f.Real(1, kKicker).FieldGoalAttempts = 30;
  f.Real(1, kKicker).FieldGoalsMade = 24;
  f.Real(1, kKicker).FieldGoalLong = 50;
  f.slots.SlotShortNames[1][kKicker] = "Toe";
  PlayerRecord& holder = f.Player(1, kHolder);
  // Positions are stored padded with blanks, and the formulas have to trim them before comparing.
  holder.OffensePosition = "QB   ";
  holder.HolderSkill = 1;
  PlayerRecord& snapper = f.Player(1, kSnapper);
  snapper.OffensePosition = "C    ";
  snapper.LongSnapperSkill = 1;
  // The two blocking ratings count as a sum, 6 here. Lower sums, 2 and 0, go with the high point
  // totals in the snap cases.
  snapper.BaseRunBlock = 3;
  snapper.BasePassBlock = 3;
  f.game.FieldGoalDefense = "BLOCK";
  // With the posts on the end line a kick is 17 yards longer than the distance to the goal line,
  // so this is a 35-yard attempt.
  f.game.YardsToGoal = 18;
}

struct SnapCase {
  const char* name;
  int season;
  const char* holderOffense;
  const char* holderDefense;
  const char* holderSpecial;
  int holderSkill;
  const char* snapperOffense;
  int snapperSkill;
  int blocking;
  int32_t points;
  // 100 divided by the points and rounded to the nearest whole number: 100 / 11 = 9.09 gives 9 and
  // 100 / 13 = 7.69 gives 8.
  int32_t odds;
};

// The points grow with a worse pair, from 1 for a trained one to 13. After 2001 a pair without the
// skills costs a second point even at the right positions, while in 1990 the skills change nothing
// and the position of the holder decides.
TEST(BadSnapPoints, HolderAndSnapper) {
  for (const SnapCase& c : std::vector<SnapCase>{
           {"trained pair after 2001", 2006, "QB", "", "", 1, "C", 1, 6, 1, 100},
           {"untrained pair after 2001", 2006, "QB", "", "", 0, "C", 0, 6, 2, 50},
           {"skills count only after 2001", 1990, "QB", "", "", 1, "OL", 1, 6, 1, 100},
           {"punter holds", 1990, "", "", "P", 0, "C-G", 0, 6, 1, 100},
           {"receiver holds", 1990, "WR", "", "", 0, "C", 0, 6, 2, 50},
           {"defensive back holds", 1990, "", "CB", "", 0, "C", 0, 6, 2, 50},
           {"runner holds, end snaps", 1990, "RB", "", "", 0, "TE", 0, 2, 11, 9},
           {"worst pair after 2001", 2006, "RB", "LB", "", 0, "TE", 0, 0, 13, 8},
       }) {
    auto f = MakeFixture();
    SetUpKicker(*f);
    f->slots.SlotTeams[1].SeasonYear = static_cast<int16_t>(c.season);
    PlayerRecord& holder = f->Player(1, kHolder);
    holder.OffensePosition = c.holderOffense;
    holder.DefensePosition = c.holderDefense;
    holder.SpecialPosition = c.holderSpecial;
    holder.HolderSkill = static_cast<uint8_t>(c.holderSkill);
    PlayerRecord& snapper = f->Player(1, kSnapper);
    snapper.OffensePosition = std::string(c.snapperOffense) + "  ";
    snapper.LongSnapperSkill = static_cast<uint8_t>(c.snapperSkill);
    // Splits the sum over the two ratings. The second takes the remainder, so an odd sum would not
    // lose a point.
    snapper.BaseRunBlock = static_cast<uint8_t>(c.blocking / 2);
    snapper.BasePassBlock = static_cast<uint8_t>(c.blocking - c.blocking / 2);
    FormulaContext ctx = f->Context();
    EXPECT_EQ(BadSnapPoints(ctx), c.points) << c.name;
    EXPECT_EQ(f->game.BadSnapOdds, c.odds) << c.name;
    // The snapper is looked up last, so the shared player index and offensive position are left
    // describing him, while the defensive position below is still the holder's. Code that runs
    // afterwards must not take the two positions as one man's.
    EXPECT_EQ(f->game.PlayerIndex, kSnapper) << c.name;
    EXPECT_EQ(f->game.CurrentOffensePosition, c.snapperOffense) << c.name;
    EXPECT_EQ(f->game.CurrentDefensePosition, c.holderDefense) << c.name;
  }
}

struct FieldGoalCase {
  const char* name;
  std::function<void(FormulaFixture&)> setUp;
  double rate;
  std::vector<Draw> draws;
  double chance;
  const char* code;
  int32_t distance;
};

// The chance decides first on a roll out of 1000: 0.84872 makes 849 good and 850 a miss. Only a
// miss draws out of 20 for a block, and the snap is rolled last, where a roll equal to the
// bad-snap points already spoils a good kick. Each yard past 35 costs 0.015, and a kick beyond the
// man's long costs 0.2 more. From 54 that is 0.8 - 0.285 = 0.515, then 0.530 after the first 1.03,
// 0.330 after the deduction and about 0.340 at the end.
TEST(FieldGoalResult, ChanceAndKick) {
  const auto none = [](FormulaFixture&) {};
  const auto toGoal = [](int32_t y) { return [y](FormulaFixture& f) { f.game.YardsToGoal = y; }; };
  // A 1 in 1000 is good at every chance listed, so the cases that use these draws test only how
  // the chance and the distance are worked out.
  const std::vector<Draw> good = {{1, 1000}, {2, 100}};
  // From 35 yards: 0.8 x 1.03 x 1.03.
  const double at35 = 0.8 * 1.03 * 1.03;
  for (const FieldGoalCase& c : std::vector<FieldGoalCase>{
           {"good at the edge of the chance", none, 0.8, {{849, 1000}, {2, 100}}, at35, "G", 35},
           {"missed just past it", none, 0.8, {{850, 1000}, {2, 20}, {2, 100}}, at35, "M", 35},
           {"blocked 1 miss in 20", none, 0.8, {{850, 1000}, {1, 20}, {2, 100}}, at35, "BK", 35},
           {"bad snap 1 in 100 with a trained pair", none, 0.8, {{849, 1000}, {1, 100}}, at35, "F", 35},
           // Watching for fakes: 0.96 before the kick, and a kicker of 30 attempts from 35 is sure.
           {"no block when watching for fakes",
            [](FormulaFixture& f) { f.game.FieldGoalDefense = "WATCHFAKES"; },
            0.8,
            {{991, 1000}, {1, 20}, {2, 100}},
            0.99,
            "M",
            35},
           {"posts on the goal line",
            [](FormulaFixture& f) {
              // Posts on the goal line add 7 yards and not 17, so 28 yards to go makes the same
              // 35-yard kick and the same chance.
              f.rules.GoalpostLocation = "GOALLINE  ";
              f.game.YardsToGoal = 28;
            },
            0.8, good, at35, "G", 35},
           {"from 54 past his long", toGoal(37), 0.8, good, ((0.8 - 0.015 * 19) * 1.03 - 0.2) * 1.03, "G",
            54},
           {"from 65 loses 0.3 for length",
            [](FormulaFixture& f) {
              f.game.YardsToGoal = 48;
              // A long of 70 keeps the deduction for kicks beyond his long out of this case, which
              // leaves only the 0.3 for sheer length.
              f.Real(1, kKicker).FieldGoalLong = 70;
            },
            0.8, good, ((0.8 - 0.015 * 30) * 1.03 - 0.3) * 1.03, "G", 65},
           {"a 1965 kicker", [](FormulaFixture& f) { f.slots.SlotTeams[1].SeasonYear = 1965; }, 0.8, good,
            (0.8 * 1.03 - 0.13) * 1.03, "G", 35},
           {"short kick is at most 0.99", toGoal(8), 0.8, good, 0.99, "G", 25},
           {"against the wind", [](FormulaFixture& f) { f.game.WindSpeed = 15; }, 0.8, good,
            0.3 * 1.03 * 1.03, "G", 35},
           // A perfect rate from few attempts is not trusted.
           {"perfect in 3 attempts", [](FormulaFixture& f) { f.Real(1, kKicker).FieldGoalAttempts = 3; }, 1.0,
            good, at35, "G", 35},
           {"perfect in 7 attempts", [](FormulaFixture& f) { f.Real(1, kKicker).FieldGoalAttempts = 7; }, 1.0,
            good, 0.9 * 1.03 * 1.03, "G", 35},
           {"perfect in 12 attempts", [](FormulaFixture& f) { f.Real(1, kKicker).FieldGoalAttempts = 12; },
            1.0, good, 0.99, "G", 35},
       }) {
    auto f = MakeFixture();
    SetUpKicker(*f);
    c.setUp(*f);
    f->Script(c.draws);
    FormulaContext ctx = f->Context();
    // A copy, because the formula overwrites the rate with the final chance and the case is
    // constant.
    double rate = c.rate;
    double longest = f->Real(1, kKicker).FieldGoalLong;
    EXPECT_EQ(FieldGoalResult(ctx, rate, longest), c.code) << c.name;
    EXPECT_NEAR(rate, c.chance, 1e-9) << c.name;
    EXPECT_NEAR(f->game.FieldGoalChance, c.chance, 1e-9) << c.name;
    // Stored as a percentage. The tolerance is wider by the same factor of 100.
    EXPECT_NEAR(f->game.PlayHistoryFieldGoalPct[1], 100 * c.chance, 1e-7) << c.name;
    EXPECT_EQ(f->game.PlayHistoryKind[1], 4) << c.name;
    EXPECT_EQ(f->game.FieldGoalDistance, c.distance) << c.name;
    EXPECT_EQ(f->dice.Remaining(), 0u) << c.name;
  }
}

// A moderate overuse multiplies the rate by 0.7 before the two factors of 1.03, which ends near
// 0.594, and shortens his long from 50 to 45. The 35-yard kick is still inside that, so no
// deduction for length hides the effect.
TEST(FieldGoalResult, OverusedKickerWithAShortRealSeason) {
  auto f = MakeFixture();
  SetUpKicker(*f);
  f->rules.SpecialTeamsUsagePenalties = 1;
  f->Real(1, kKicker).FieldGoalAttempts = 10;
  f->Real(1, kKicker).FieldGoalsMade = 8;
  f->Season(1, kKicker).FieldGoalAttempts = 25;  // 25 / 11 = 2.27: moderate
  f->Script({{1, 1000}, {2, 100}});
  FormulaContext ctx = f->Context();
  double rate = 0.8;
  double longest = 50;
  EXPECT_EQ(FieldGoalResult(ctx, rate, longest), "G");
  EXPECT_NEAR(rate, 0.8 * 0.7 * 1.03 * 1.03, 1e-9);
  EXPECT_DOUBLE_EQ(longest, 45);
  EXPECT_EQ(f->game.UsageNote, " FG usage!!>Toe<");
}

// The scale compares the league's season length with the real one and stretches the usage limits
// accordingly. Once 16 of 16 games are played it counts two more, 18 / 16. A league season of 2
// games is raised to 4 and the scale does not drop below 1, although 4 / 16 would.
TEST(FieldGoalResult, UsageScaleOfTheKickingSide) {
  struct Case {
    int seasonGames;
    int realGames;
    int played;
    double scale;
    int seasonGamesAfter;
  };
  for (const Case& c : std::vector<Case>{{16, 16, 0, 1, 16},
                                         {16, 12, 3, 16.0 / 12, 16},
                                         {16, 8, 3, 1.6, 16},  // the real season is taken as 10 games
                                         {16, 16, 16, 18.0 / 16, 16},
                                         {2, 16, 5, 1, 4}}) {
    auto f = MakeFixture();
    SetUpKicker(*f);
    f->rules.SeasonGames = static_cast<uint8_t>(c.seasonGames);
    f->slots.RealSeasonGames[1] = c.realGames;
    f->slots.GamesPlayed[1] = c.played;
    f->Script({{1, 1000}, {2, 100}});
    FormulaContext ctx = f->Context();
    double rate = 0.8, longest = 50;
    // The kick itself does not matter here. The scale is worked out on the way to it, and the two
    // scripted draws only let the call finish.
    FieldGoalResult(ctx, rate, longest);
    EXPECT_DOUBLE_EQ(f->slots.UsageScale[1], c.scale) << c.seasonGames << "/" << c.realGames;
    // The raised season length is written back to the rules and so outlasts the call, whereas the
    // real season taken as 10 games stays stored as 8.
    EXPECT_EQ(f->rules.SeasonGames, c.seasonGamesAfter);
    EXPECT_EQ(f->slots.RealSeasonGames[1], c.realGames);
  }
}

// The adjusted rate is what the formula leaves in its argument after the limits and the cost of a
// poor snap, and the code is the outcome of the kick.
struct ExtraPointCase {
  const char* name;
  bool badPair;
  double rate;
  std::vector<Draw> draws;
  double adjusted;
  const char* code;
};

// All four dice are rolled whatever the outcome, for the kick, the sure kicker's second chance,
// the block and the snap, so a script has four draws even where some change nothing. A rate is
// held between 0.5 and 0.999. A snap is bad only on a roll below the points, so a trained pair
// with 1 point has no bad snaps here, while a field goal is already lost on a roll equal to them.
TEST(ExtraPointResult, RateAndKick) {
  for (const ExtraPointCase& c : std::vector<ExtraPointCase>{
           {"good", false, 0.95, {{950, 1000}, {10, 10}, {3, 3}, {1, 100}}, 0.95, "G"},
           {"good, the block's draw changes nothing",
            false,
            0.95,
            {{950, 1000}, {1, 10}, {1, 3}, {1, 100}},
            0.95,
            "G"},
           {"missed", false, 0.95, {{951, 1000}, {10, 10}, {2, 3}, {1, 100}}, 0.95, "M"},
           {"a sure kick's draw changes nothing for others",
            false,
            0.95,
            {{951, 1000}, {1, 10}, {2, 3}, {1, 100}},
            0.95,
            "M"},
           {"blocked 1 miss in 3", false, 0.95, {{951, 1000}, {10, 10}, {1, 3}, {1, 100}}, 0.95, "BK"},
           {"never below 0.5", false, 0.3, {{500, 1000}, {10, 10}, {3, 3}, {50, 100}}, 0.5, "G"},
           {"a sure kicker is good 8 times in 10 after a failed roll",
            false,
            1.0,
            {{1000, 1000}, {8, 10}, {3, 3}, {50, 100}},
            0.999,
            "G"},
           {"and misses otherwise", false, 1.0, {{1000, 1000}, {9, 10}, {2, 3}, {50, 100}}, 0.999, "M"},
           // N = 13: 0.98 - 0.12 is held at 0.98 - 0.05; a roll below N is a bad snap.
           {"bad snap", true, 0.98, {{1, 1000}, {10, 10}, {3, 3}, {12, 100}}, 0.93, "F"},
           {"no bad snap at N", true, 0.98, {{1, 1000}, {10, 10}, {3, 3}, {13, 100}}, 0.93, "G"},
       }) {
    auto f = MakeFixture();
    SetUpKicker(*f);
    // Turns the pair into the worst one of the snap cases, worth 13 points. It has to come after
    // the common set-up, which would otherwise restore the trained pair.
    if (c.badPair) {
      f->Player(1, kHolder).OffensePosition = "RB";
      f->Player(1, kHolder).DefensePosition = "LB";
      f->Player(1, kHolder).HolderSkill = 0;
      f->Player(1, kSnapper).OffensePosition = "TE";
      f->Player(1, kSnapper).LongSnapperSkill = 0;
      f->Player(1, kSnapper).BaseRunBlock = 0;
      f->Player(1, kSnapper).BasePassBlock = 0;
    }
    f->Script(c.draws);
    FormulaContext ctx = f->Context();
    double rate = c.rate;
    EXPECT_EQ(ExtraPointResult(ctx, rate), c.code) << c.name;
    EXPECT_NEAR(rate, c.adjusted, 1e-9) << c.name;
    // The outcome is returned and also left in the game state, and the two must match.
    EXPECT_EQ(f->game.DecisionCode, c.code) << c.name;
    EXPECT_EQ(f->dice.Remaining(), 0u) << c.name;
  }
}

}  // namespace
}  // namespace huddle
