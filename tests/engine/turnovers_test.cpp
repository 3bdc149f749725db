/*
 * Checks the turnover formulas (fumble chance, fumble return, interception return and sack loss)
 * against scripted dice. A test builds a fresh fixture, sets a base situation, applies one row's
 * change, scripts the rolls in the order the formula asks for them, and compares the result with a
 * figure worked out by hand. Many tests also require that no scripted roll is left over, so the
 * number and order of draws is part of what they pin down. Changing when a formula draws therefore
 * breaks rows even if its results still look right.
 */
#include "engine/turnovers.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <cstdint>
#include <string>
#include <vector>

#include "formula_fixture.h"

namespace huddle {
namespace {

using test::Draw;
using test::FormulaFixture;
using test::MakeFixture;

// ---- Fumble chance -------------------------------------------------------------------------

constexpr int kCarrier = 25;

// A runner with 2 real fumbles in 200 carries gaining 3 yards on an off-tackle run at midfield.
void SetUpRun(FormulaFixture& f) {
  f.game.BallCarrier = kCarrier;
  f.game.PlayKind = 1;
  f.game.PlayCall = "OFFTACKLE";
  f.game.YardsGained = 3;
  f.game.YardsToGoal = 50;
  // The 2 fumbles in 200 carries are given twice: here in the carrier's real-life line, which
  // other lines are compared with, and as the defaults of Touches, which go to the formula as
  // arguments. Keep the two in step, or the expected figures no longer describe one player.
  f.Real(1, kCarrier).Fumbles = 2;
  f.Real(1, kCarrier).RushAttempts = 200;
}

struct Touches {
  // The formula writes its working figure back into fumbles, so a Touches serves for one call
  // only. A second call with the same object would start from the figure of the first instead of
  // from 2.
  double fumbles = 2, rush = 200, receptions = 0, puntReturns = 0, kickReturns = 0, sacked = 0;
};

// After the call t.fumbles holds the figure F, no longer the count passed in. Callers that need
// the figure read it from there.
std::string Fumble(FormulaFixture& f, Touches& t) {
  FormulaContext ctx = f.Context();
  return FumbleChance(ctx, t.fumbles, t.rush, t.receptions, t.puntReturns, t.kickReturns, t.sacked);
}

// Before the run's factors: 10 x 2 x 0.75 = 15, then 1.15 for a ball carried loosely.
constexpr double kLoose = 15 * 1.15;
// F divided by this, times 100, is the chance in percent. It belongs to the default 200 rushes:
// the quiet run's 17.25 x 0.97 = 16.7325 gives about 0.836 percent.
constexpr double kDivisor = 2001;

struct FactorCase {
  const char* name;
  // Runs after SetUpRun, so a row states only what differs from the base run and may overwrite any
  // part of it.
  std::function<void(FormulaFixture&)> setUp;
  double figure;  // F before the draw
};

TEST(FumbleChance, FactorsOfTheFumbleFigure) {
  // Fills the first slots of side 2's formation 1 with players 50 and up, all with the same
  // real-life line. The team factor is a sum over 11: 4 forced fumbles each for 9 men make 36,
  // past the limit of 35, so the 9 recoveries decide and the factor is 9 / 11. The inner lambda
  // captures by value because the parameters are gone by the time it runs.
  const auto defenders = [](int forced, int recovered, int count) {
    return [=](FormulaFixture& f) {
      for (int slot = 1; slot <= count; ++slot) {
        const int player = 49 + slot;
        f.slots.lineups.DefenseLineup[2][1][slot] = static_cast<uint8_t>(player);
        f.Real(2, player).ForcedFumbles = static_cast<uint8_t>(forced);
        f.Real(2, player).FumblesRecovered = static_cast<uint8_t>(recovered);
      }
    };
  };
  // Sets 10 real kick returns against a given number in the league: 30 lands in the major level
  // and 15 in the mild one. The expected figures carry no 0.97, unlike the run with nobody keyed,
  // since the play is a kickoff return. Touches keeps its 200 rushes, so the base of 15 still
  // holds.
  const auto kickoffReturn = [](int leagueReturns) {
    return [=](FormulaFixture& f) {
      f.game.PlayKind = 5;
      f.rules.SpecialTeamsUsagePenalties = 1;
      f.Real(1, kCarrier).KickReturns = 10;
      f.Season(1, kCarrier).KickReturns = static_cast<uint8_t>(leagueReturns);
    };
  };
  // The place of each added 1 in the expected figures fixes the order of the steps. The aggressive
  // defence adds it before the loose-carry factor, (22.5 + 1) x 1.15 x 0.97 = 26.21, while the
  // pitch for a loss adds it late, (16.7325 x 1.2 + 1) x 1.3 = 27.40. Reordering the formula's
  // factors would shift these rows and leave the purely multiplied ones unchanged.
  for (const FactorCase& c : std::vector<FactorCase>{
           {"nobody keyed", [](FormulaFixture&) {}, kLoose * 0.97},
           {"keyed on the carrier", [](FormulaFixture& f) { f.game.KeyedPlayer = kCarrier; },
            kLoose * 1.5 + 1},
           {"keyed on another", [](FormulaFixture& f) { f.game.KeyedPlayer = 3; }, kLoose * 0.65},
           {"protecting the ball", [](FormulaFixture& f) { f.game.ProtectBall = "Y"; }, 15 * 0.33 * 0.97},
           {"aggressive defence", [](FormulaFixture& f) { f.game.DefenseStyle = "AGGRESSIVE"; },
            (1.5 * 15 + 1) * 1.15 * 0.97},
           {"conservative defence", [](FormulaFixture& f) { f.game.DefenseStyle = "CONSERVATIVE"; },
            7.5 * 1.15 * 0.97},
           {"wet field", [](FormulaFixture& f) { f.game.FieldCondition = 3; },
            20.0 * 4 / 7 * 0.75 * 1.15 * 0.97},
           {"hurt carrier", [](FormulaFixture& f) { f.Real(1, kCarrier).GameInjury = 4; },
            kLoose * 1.3 * 0.97},
           {"sidelined carrier", [](FormulaFixture& f) { f.slots.lineups.Sidelined[1][kCarrier] = 1; },
            kLoose * 1.3 * 0.97},
           {"visitor with home field on", [](FormulaFixture& f) { f.rules.HomefieldAdvantage = 1; },
            kLoose * 1.1 * 0.97},
           {"visitor in a playoff game",
            [](FormulaFixture& f) {
              f.rules.HomefieldAdvantage = 1;
              // The playoff factor of 1.2 comes on top of the visitor's 1.1, so home field has to
              // be switched on here as well.
              f.game.PlayoffGame = "Y";
            },
            kLoose * 1.1 * 1.2 * 0.97},
           {"home side late in the season",
            [](FormulaFixture& f) {
              f.rules.HomefieldAdvantage = 1;
              f.game.OffenseSide = 2;
              f.game.DefenseSide = 1;
              f.slots.GamesPlayed[2] = 16;
              // The offence is now side 2, so the carrier's line is copied across. Without it the
              // formula would look at an empty real-life line for player 25 and the base figure
              // would no longer be comparable.
              f.Real(2, kCarrier) = f.Real(1, kCarrier);
            },
            kLoose * 0.9 * 0.8 * 0.97},
           {"1985 Chicago defence",
            [](FormulaFixture& f) {
              f.slots.SlotTeams[2].SeasonYear = 1985;
              // The name is padded with blanks here and must still match. The 1984 row shows that
              // the city alone is not enough without the year.
              f.slots.SlotTeams[2].City = "Chicago        ";
            },
            kLoose * 1.5 * 0.97},
           {"1984 Chicago defence",
            [](FormulaFixture& f) {
              f.slots.SlotTeams[2].SeasonYear = 1984;
              f.slots.SlotTeams[2].City = "Chicago";
            },
            kLoose * 0.97},
           {"pitch for a loss",
            [](FormulaFixture& f) {
              f.game.PlayCall = "PITCH";
              f.game.YardsGained = -2;
            },
            (kLoose * 0.97 * 1.2 + 1) * 1.3},
           {"sweep into the slant",
            [](FormulaFixture& f) {
              f.game.PlayCall = "SWEEP";
              f.game.DefenseLineSlant = "LEFT";
              // Slant and direction agree, left and left, and the figure is halved. The slant is
              // spelled out while the direction is a single letter.
              f.game.RunDirection = "L";
            },
            kLoose * 0.97 * 0.5},
           {"dive into an inside slant",
            [](FormulaFixture& f) {
              f.game.PlayCall = "DIVE";
              f.game.DefenseLineSlant = "INSIDE";
            },
            kLoose * 0.97 * 0.9 * 1.2},
           {"trap against an outside slant",
            [](FormulaFixture& f) {
              f.game.PlayCall = "TRAP";
              f.game.DefenseLineSlant = "RIGHT";
            },
            kLoose * 0.97 * 0.7},
           {"three blitzers", [](FormulaFixture& f) { f.game.BlitzerCount = 3; }, kLoose * 0.97 * 1.25 + 1},
           {"man coverage", [](FormulaFixture& f) { f.game.CoverageType = "MAN"; }, kLoose * 0.97 * 1.02},
           {"challenges in the league", [](FormulaFixture& f) { f.rules.ChallengesPerTeam = 2; },
            kLoose * 0.97 * 1.07},
           // 11 defenders with 2 forced fumbles each: 22 / 11 is held at 1.5.
           {"ball-stripping defence", defenders(2, 0, 11), kLoose * 1.5 * 0.97},
           {"forced fumbles above 25 do not count", defenders(30, 0, 11), kLoose * 0.97},
           {"few forced, few recovered: 7 / 11 held at 0.8", defenders(0, 1, 7), kLoose * 0.8 * 0.97},
           {"recoveries above 20 do not count", defenders(0, 21, 11), kLoose * 0.97},
           {"25 forced and 20 recovered still count", defenders(25, 20, 1), kLoose * 1.5 * 0.97},
           {"20 recovered alone: 20 / 11 held at 1.2", defenders(0, 20, 1), kLoose * 1.2 * 0.97},
           {"forced above 35 leave it to the recoveries", defenders(4, 1, 9), kLoose * 9 / 11 * 0.97},
           {"fumbled twice this game",
            [](FormulaFixture& f) {
              f.game.GameInProgress = "Y";
              // The divisor doubles with each fumble in the game: 2 fumbles divide by 4, the 3 of
              // the next row by 8.
              f.ThisGame(1, kCarrier).Fumbles = 2;
            },
            kLoose * 0.97 / 4},
           {"fumbled three times this game",
            [](FormulaFixture& f) {
              f.game.GameInProgress = "Y";
              f.ThisGame(1, kCarrier).Fumbles = 3;
            },
            kLoose * 0.97 / 8},
           {"more fumbles this season than his real ones",
            [](FormulaFixture& f) {
              f.game.GameInProgress = "Y";
              // 5 fumbles in the league season against 2 real ones puts him over his real total,
              // which halves the figure.
              f.Season(1, kCarrier).Fumbles = 5;
            },
            kLoose * 0.97 / 2},
           {"overused runner", [&](FormulaFixture& f) { f.slots.RushingOveruse[1][kCarrier] = 2; },
            (2 + 15) * 1.2 * 1.15 * 0.97},
           // The heavy-use levels of a kick returner: major (F + 2) x 1.2, mild (F + 4) x 1.6.
           {"overused kick returner, major", kickoffReturn(30), (15 + 2) * 1.2 * 1.15},
           {"overused kick returner, mild", kickoffReturn(15), (15 + 4) * 1.6 * 1.15},
       }) {
    auto f = MakeFixture();
    SetUpRun(*f);
    c.setUp(*f);
    // A roll of 3000 out of 3000 would fumble only at a chance near 100 percent, so every row ends
    // in "N" and the figure can be compared without a fumble's after-effects. The second draw is
    // made although no lateral was called.
    f->Script({{3000, 3000}, {10, 10}});  // the draw and the return lateral's one in ten
    Touches t;
    FormulaContext ctx = f->Context();
    EXPECT_EQ(FumbleChance(ctx, t.fumbles, t.rush, t.receptions, t.puntReturns, t.kickReturns, t.sacked), "N")
        << c.name;
    // Reads the figure the formula left in its fumbles argument. The next check goes through the
    // percentage stored in the game, so both outputs must agree on the same F.
    EXPECT_NEAR(t.fumbles, c.figure, 1e-9) << c.name;
    EXPECT_NEAR(f->game.FumbleChancePct, 100 * c.figure / kDivisor, 1e-9) << c.name;
    EXPECT_EQ(f->dice.Remaining(), 0u) << c.name;
  }
}

TEST(FumbleChance, TheDrawAgainstTheChance) {
  // 3000 x 16.73 / 2001 = 25.09 rounds to 25: a roll of 25 or less fumbles.
  struct Case {
    int32_t roll;
    const char* result;
  };
  // 25 and 26 sit on either side of the threshold and so pin both the rounding and the "or less".
  // The roll of 1 covers the lowest end.
  for (const Case& c : std::vector<Case>{{25, "Y"}, {26, "N"}, {1, "Y"}}) {
    auto f = MakeFixture();
    SetUpRun(*f);
    f->Script({{static_cast<double>(c.roll), 3000}, {10, 10}});
    Touches t;
    EXPECT_EQ(Fumble(*f, t), c.result) << c.roll;
    // The redraw flag follows the result: it is raised by a fumble and stays "N" when the ball is
    // held. The history entry in the next check is the same for all three rolls, since it records
    // the chance and not the outcome.
    EXPECT_EQ(f->game.FieldRedrawNeeded, std::string(c.result) == "Y" ? "Y" : "N") << c.roll;
    EXPECT_NEAR(f->game.PlayHistoryFumblePct[1], 100 * kLoose * 0.97 / kDivisor, 1e-9);
  }
}

TEST(FumbleChance, CarrierWithoutRealFumblesKeepsAFigureOfOne) {
  // On a dead ball the history keeps the chance before the play's factors.
  struct Case {
    double touches;
    double percent;
  };
  // The two rows lie on either side of a step in the divisor: one more touch moves it from 241 to
  // 351, far more than a single carry would. With no real fumbles the figure is 1 instead of 0, so
  // the chance never vanishes.
  for (const Case& c : std::vector<Case>{{24, 100.0 / 241}, {25, 100.0 / 351}}) {
    auto f = MakeFixture();
    SetUpRun(*f);
    // The touchdown makes the ball dead, so no dice are scripted. The percentage is still written
    // to the history before the formula gives up.
    f->game.Touchdown = "Y";
    Touches t;
    t.fumbles = 0;
    t.rush = c.touches;
    EXPECT_EQ(Fumble(*f, t), "N");
    EXPECT_NEAR(f->game.PlayHistoryFumblePct[1], c.percent, 1e-12) << c.touches;
  }
}

struct OverrideCase {
  const char* name;
  std::function<void(FormulaFixture&)> setUp;
  // Rolls in the order they are asked for. An empty list marks a play that is settled without any
  // roll.
  std::vector<Draw> draws;
  const char* result;
};

TEST(FumbleChance, CallsAndSituationsThatDecide) {
  // The returned lambda keeps only the pointer to the name. That is enough because the names
  // passed in are string literals, which live as long as the program.
  const auto call = [](const char* name) { return [name](FormulaFixture& f) { f.game.PlayCall = name; }; };
  const auto incomplete = [](const char* name) {
    return [name](FormulaFixture& f) {
      f.game.PlayKind = 2;
      f.game.PassResult = "X";
      f.game.PlayCall = name;
    };
  };
  // The rolls are set against the expected result, so that only the call can explain it: a kneel
  // holds on to the ball with a roll of 1, which would fumble on a plain run, and a bad snap loses
  // it with 3000. The fumbled punt has two separate chances of 1 in 3, one before and one after
  // the lateral's roll, and both are drawn even when the first has already succeeded.
  for (const OverrideCase& c : std::vector<OverrideCase>{
           {"a kneel never fumbles", call("QBKNEEL"), {{1, 3000}, {10, 10}}, "N"},
           {"a bad snap always does", call("BADSNAP"), {{3000, 3000}, {10, 10}}, "Y"},
           {"taking a safety never does", call("TAKESAFETY"), {{1, 3000}, {10, 10}}, "N"},
           {"incomplete pass: no draw", incomplete("SHORT"), {}, "N"},
           {"incomplete pass, bad snap", incomplete("BADSNAP"), {}, "Y"},
           {"fumbled punt 1 time in 3", call("FUMBLEPUNT"), {{3000, 3000}, {1, 3}, {10, 10}, {2, 3}}, "Y"},
           {"fumbled punt, second chance", call("FUMBLEPUNT"), {{3000, 3000}, {2, 3}, {10, 10}, {1, 3}}, "Y"},
           {"fumbled punt held", call("FUMBLEPUNT"), {{3000, 3000}, {2, 3}, {10, 10}, {2, 3}}, "N"},
           {"hook and ladder",
            [](FormulaFixture& f) {
              f.game.PlayKind = 2;
              f.game.PassResult = "C";
              f.game.PlayCall = "MEDIUM";
              f.game.PassRoute = "LADDER";
              f.game.YardsGained = 8;
            },
            {{3000, 3000}, {1, 7}, {1, 5}, {10, 10}},
            "Y"},
           {"lateral on a return",
            [](FormulaFixture& f) {
              f.game.PlayKind = 5;
              // With this flag set, a 1 in 10 on the lateral's draw loses the ball. The dive row
              // further down rolls the same 1 without the flag and keeps it.
              f.game.ReturnLateral = 1;
            },
            {{3000, 3000}, {1, 10}},
            "Y"},
           {"a safety ends the play",
            [](FormulaFixture& f) { f.game.Safety = "Y"; },
            {{1, 3000}, {10, 10}},
            "N"},
           {"blocked punt", [](FormulaFixture& f) { f.game.PuntOutcome = "BK"; }, {{1, 3000}, {10, 10}}, "N"},
           {"the return lateral's chance is drawn on every play", call("DIVE"), {{3000, 3000}, {1, 10}}, "N"},
           {"run into the end zone is dead", [](FormulaFixture& f) { f.game.YardsGained = 50; }, {}, "N"},
       }) {
    auto f = MakeFixture();
    SetUpRun(*f);
    c.setUp(*f);
    f->Script(c.draws);
    Touches t;
    EXPECT_EQ(Fumble(*f, t), c.result) << c.name;
    EXPECT_EQ(f->dice.Remaining(), 0u) << c.name;
  }
}

// A formation slot naming a player past the defence's lines is refused, as a look-up of his
// line refuses him.
TEST(FumbleChance, ADefenderOutsideTheSidesLinesIsRefused) {
  auto f = MakeFixture();
  SetUpRun(*f);
  // 200 still fits a one-byte slot, so the number reaches the formula unchanged and is not wrapped
  // into a valid player.
  f->slots.lineups.DefenseLineup[2][1][5] = 200;
  Touches t;
  EXPECT_THROW(Fumble(*f, t), std::out_of_range);
}

// The figure of a fumble check of the run's carrier (before the draw) in the driver's quiet run
// `run` (0: none).
double FumbleFigure(FormulaFixture& f, uint64_t run) {
  f.Script({{3000, 3000}, {10, 10}});
  Touches t;
  FormulaContext ctx = f.Context();
  // Zero means no run, so nothing is kept and the sums are worked out afresh. Any other number
  // lets calls with the same number share the kept sums.
  ctx.quietRun = run;
  FumbleChance(ctx, t.fumbles, t.rush, t.receptions, t.puntReturns, t.kickReturns, t.sacked);
  EXPECT_EQ(f.dice.Remaining(), 0u);
  return t.fumbles;
}

// Within a quiet run of the driver the sums of a defending row's real-life lines are kept by side,
// formation and row; the game changes no real-life line within a run, but it changes the rows,
// the formation and the sides. Each change, made within the run or between two runs, must give
// the figure a check outside any run gives (and move it, but for rows only met again).
TEST(FumbleChance, KeptDefenderSumsFollowEveryChange) {
  // Side 2's defenders 50..59 with one forced fumble each and 60 with none (ten: a factor of
  // 10 / 11), players 61..64 with 3..6; the same row on side 1, whose players force none.
  const auto fill = [](FormulaFixture& f) {
    // Both sides get the same row of player numbers, but forced fumbles are written only to side
    // 2's lines. Sums kept by row alone, without the side, would therefore give a wrong figure
    // once the sides change.
    for (int side : {1, 2}) {
      for (int slot = 1; slot <= kFormationSlots; ++slot) {
        f.slots.lineups.DefenseLineup[side][1][static_cast<size_t>(slot)] = static_cast<uint8_t>(49 + slot);
        f.Real(2, 49 + slot).ForcedFumbles = slot < kFormationSlots ? 1 : 0;
      }
    }
    // With 9 forced by the others in the row, players 61 to 64 bring the sum to 12, 13, 14 and 15.
    // All of these stay below the cap of 1.5, so each row gives a figure of its own and a mix-up
    // between rows shows.
    for (int p = 61; p <= 64; ++p) f.Real(2, p).ForcedFumbles = static_cast<uint8_t>(p - 58);
  };
  // Player 52 is the one fill puts in slot 3, so slot3(52) brings back the first row, and slot3(0)
  // empties the slot.
  const auto slot3 = [](int p) {
    return [p](FormulaFixture& f) { f.slots.lineups.DefenseLineup[2][1][3] = static_cast<uint8_t>(p); };
  };
  const auto formation = [](int df) { return [df](FormulaFixture& f) { f.game.DefenseFormation = df; }; };
  struct Step {
    std::function<void(FormulaFixture&)> change;
    bool nextRun = false;  // made between two runs: the game never makes it within one
    // False where the change leaves the figure as it was, for instance a row prepared in a
    // formation not yet in use. It only drops the check that the figure moved; the comparison with
    // a fresh calculation is still made.
    bool moves = true;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"a defender leaves his slot", {{slot3(0)}}},
      {"another defender takes a slot", {{slot3(61)}}},
      {"a defender out and back", {{slot3(0)}, {slot3(52)}}},
      {"the defence in another formation",
       {{[](FormulaFixture& f) {
          // The row is copied first and then altered in one slot, so the two formations differ by
          // a single player: 61 in place of 50, or 12 forced fumbles instead of 10.
          f.slots.lineups.DefenseLineup[2][2] = f.slots.lineups.DefenseLineup[2][1];
          f.slots.lineups.DefenseLineup[2][2][1] = 61;
          f.game.DefenseFormation = 2;
        }}}},
      {"another formation with the same row",  // a formation's sums are its row's
       {{[](FormulaFixture& f) {
          f.slots.lineups.DefenseLineup[2][2] = f.slots.lineups.DefenseLineup[2][1];
          f.game.DefenseFormation = 2;
        },
         false, false}}},
      {"the sides change, the same row on the other side",  // side 1's defenders force none
       {{[](FormulaFixture& f) {
          // The carrier's line moves with the offence to side 2, so the defenders' row remains the
          // reason for the change in the figure.
          f.Real(2, kCarrier) = f.Real(1, kCarrier);
          f.game.OffenseSide = 2;
          f.game.DefenseSide = 1;
        }}}},
      {"more rows than are kept, then the first again",
       {{slot3(61)}, {slot3(62)}, {slot3(63)}, {slot3(64)}, {slot3(52)}}},
      {"rows in turn in two formations",
       {{[](FormulaFixture& f) {
          // Only prepares formation 2, with two defenders fewer, while formation 1 is still on the
          // field. The steps after it switch back and forth, so sums kept for one formation must
          // not be handed to the other.
          f.slots.lineups.DefenseLineup[2][2] = f.slots.lineups.DefenseLineup[2][1];
          f.slots.lineups.DefenseLineup[2][2][1] = 0;
          f.slots.lineups.DefenseLineup[2][2][2] = 0;
        },
         false, false},
        {formation(2)},
        {formation(1)},
        {formation(2)}}},
      {"a defender's forced fumbles, in the next run",
       {{[](FormulaFixture& f) { f.Real(2, 50).ForcedFumbles = 6; }, true}}},
      {"a defender's forced fumbles above what counts, in the next run",
       {{[](FormulaFixture& f) { f.Real(2, 50).ForcedFumbles = 26; }, true}}},
      {"fumbles recovered, in the next runs",
       {{[](FormulaFixture& f) {
          // Clears all eleven defenders' forced fumbles so that recoveries decide: 11 / 11 gives a
          // factor of 1. The next step raises one man to 3, which makes 13 / 11 or about 1.18,
          // still under the 1.2 at which recoveries are held, so the figure moves again.
          for (int p = 50; p <= 60; ++p) {
            f.Real(2, p).ForcedFumbles = 0;
            f.Real(2, p).FumblesRecovered = 1;
          }
        },
         true},  // none forced, eleven recovered
        {[](FormulaFixture& f) { f.Real(2, 51).FumblesRecovered = 3; }, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto f = MakeFixture();
    SetUpRun(*f);
    fill(*f);
    uint64_t run = 1;
    double before = FumbleFigure(*f, run);
    // The second call in the same run meets a row already summed, and the kept sums must give
    // exactly the first figure.
    EXPECT_DOUBLE_EQ(FumbleFigure(*f, run), before);  // the row met again in the run
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("after step " + std::to_string(i + 1));
      const Step& step = c.steps[i];
      step.change(*f);
      // A change to a real-life line needs a new run number before the next check. Kept sums hold
      // for one run only, and under the old number they would still describe the line before the
      // change.
      if (step.nextRun) ++run;
      const double kept = FumbleFigure(*f, run);
      // The run-less call is the reference: it sees the same fixture but uses no kept sums, so a
      // stale sum shows up as a difference.
      EXPECT_DOUBLE_EQ(kept, FumbleFigure(*f, 0));
      if (step.moves) {
        EXPECT_NE(kept, before) << "the change must move the figure to show anything";
      }
      // Each step is measured against the one before it and not against the start, so a step that
      // returns to an earlier row still counts as a move.
      before = kept;
    }
  }
}

TEST(FumbleChance, PitchFumbledBehindTheLine) {
  auto f = MakeFixture();
  SetUpRun(*f);
  f->game.PlayCall = "PITCH";
  f->game.YardsGained = -2;
  // The 1 in 3 is asked for between the fumble roll and the lateral's roll, and here it marks the
  // pitch as the cause. The pitch row of the factor test, where the ball is held, scripts no such
  // draw.
  f->Script({{1, 3000}, {1, 3}, {10, 10}});
  Touches t;
  EXPECT_EQ(Fumble(*f, t), "Y");
  EXPECT_EQ(f->game.PitchFumbled, "Y");
}

// ---- Fumble returns ------------------------------------------------------------------------

constexpr int kRecoverer = 55;

// A linebacker of the defence recovers at midfield in the first quarter.
void SetUpRecovery(FormulaFixture& f) {
  f.game.PlayKind = 1;
  // "D" and side 2 belong together: the defence recovers and side 2 is defending. The offence rows
  // change both at once to "O" and side 1.
  f.game.FumbleOutcome = "D";
  f.game.FumbleRecoverySide = 2;
  f.game.FumbleRecoverer = kRecoverer;
  f.Player(2, kRecoverer).DefensePosition = "LB   ";
}

struct RecoveryCase {
  const char* name;
  std::function<void(FormulaFixture&)> setUp;
  std::vector<Draw> draws;
  int32_t expected;
};

TEST(FumbleReturnYardage, ReturnsByCaseAndDraw) {
  const auto none = [](FormulaFixture&) {};
  const auto lineman = [](int touchdowns) {
    return [=](FormulaFixture& f) {
      f.Player(2, kRecoverer).DefensePosition = "DE";
      // Real and league touchdowns are set to the same number, so the lineman is not owed a
      // touchdown and the owed-touchdown rule has nothing to give him.
      f.Real(2, kRecoverer).FumbleTouchdowns = static_cast<uint8_t>(touchdowns);
      f.Season(2, kRecoverer).FumbleTouchdowns = static_cast<uint8_t>(touchdowns);
    };
  };
  const auto offence = [](int rushAttempts) {
    return [=](FormulaFixture& f) {
      f.game.FumbleOutcome = "O";
      f.game.FumbleRecoverySide = 1;
      // Both offence rows use identical rolls, and only this number separates them: 100 rushes
      // give 12 yards, none gives 0.
      f.Real(1, kRecoverer).RushAttempts = static_cast<int16_t>(rushAttempts);
    };
  };
  // The rows that end in 0 still use up all the rolls of the full return, so the clock cancels a
  // finished return and does not skip its draws. In the second, fourth and fifth quarters 29
  // seconds cancel it, in the third they do not; in the first, 18 cancel it and 19 do not.
  const auto clock = [](int quarter, int seconds) {
    return [=](FormulaFixture& f) {
      f.game.Quarter = quarter;
      f.game.QuarterClock = seconds;
    };
  };
  const auto college = [](FormulaFixture& f) {
    f.rules.LeagueKind = "C";
    f.league.RulesText.RulesTextYear = 1965;
  };
  // The long return: 81..100, a non-lineman goes all the way 4 times in 10.
  // Every return then draws the blowout rule and the owed-touchdown rule.
  const std::vector<Draw> allTheWay = {{90, 100}, {0.25}, {4, 10}, {10, 10}, {2, 2}};
  for (const RecoveryCase& c : std::vector<RecoveryCase>{
           {"fallen on", none, {{65, 100}, {2, 2}}, 0},
           {"short return", none, {{70, 100}, {0.5}, {2, 4}, {3, 3}, {2, 2}}, 3},
           {"defence picks it up running", none, {{70, 100}, {0.5}, {1, 4}, {0.25}, {3, 3}, {2, 2}}, 10},
           {"loose pitch",
            [](FormulaFixture& f) { f.game.PitchFumbled = "Y"; },
            {{70, 100}, {0.5}, {2, 4}, {1, 3}, {0.305}, {2, 2}},
            30},
           {"all the way", none, allTheWay, 100},
           {"open field", none, {{90, 100}, {0.25}, {5, 10}, {10, 10}, {2, 2}}, 25},
           {"lineman caught from behind",
            lineman(0),
            {{90, 100}, {0.5}, {10, 20}, {1, 7}, {0.1}, {2, 100}, {1, 2}, {2, 2}, {10, 10}, {2, 2}},
            10},
           {"lineman: a touchdown record's draws made after the rare one",
            lineman(0),
            {{90, 100}, {0.5}, {10, 20}, {2, 7}, {1, 100}, {1, 2}, {1, 2}, {10, 10}, {2, 2}},
            100},
           {"lineman who has scored before",
            lineman(2),
            {{90, 100}, {0.5}, {10, 20}, {2, 7}, {2, 100}, {1, 2}, {2, 2}, {10, 10}, {2, 2}},
            100},
           {"blowout",
            [](FormulaFixture& f) {
              // Scores are indexed by side and entry 0 belongs to neither, so the recovering side
              // leads 24 to 3. The roll of 3 in 10 then sets off one more draw, whose 7 replaces
              // the 100 yards already won.
              f.game.Score = {0, 3, 24};
            },
            {{90, 100}, {0.25}, {4, 10}, {3, 10}, {7, 10}, {2, 2}},
            7},
           {"a scorer not yet at his real touchdowns",
            [](FormulaFixture& f) { f.Real(2, kRecoverer).FumbleTouchdowns = 1; },
            {{50, 100}, {1, 2}},
            100},
           {"offence recovers",
            offence(100),
            {{90, 100}, {0.5}, {5, 10}, {10, 10}, {1, 2}, {0.5}, {0.5}},
            12},
           {"offensive recoverer who never carries",
            offence(0),
            {{90, 100}, {0.5}, {5, 10}, {10, 10}, {1, 2}, {0.5}, {0.5}},
            0},
           {"on a kick", [](FormulaFixture& f) { f.game.PlayKind = 3; }, allTheWay, 0},
           {"after an interception", [](FormulaFixture& f) { f.game.PassResult = "I"; }, allTheWay, 0},
           {"old college rules", college, allTheWay, 0},
           {"last 18 seconds of a quarter", clock(1, 18), allTheWay, 0},
           {"19 seconds left", clock(1, 19), allTheWay, 100},
           {"end of the half", clock(2, 29), allTheWay, 0},
           {"end of the third quarter", clock(3, 29), allTheWay, 100},
           {"end of the game", clock(4, 29), allTheWay, 0},
           {"end of overtime", clock(5, 29), allTheWay, 0},
           {"30 seconds left", clock(4, 30), allTheWay, 100},
       }) {
    auto f = MakeFixture();
    SetUpRecovery(*f);
    c.setUp(*f);
    f->Script(c.draws);
    FormulaContext ctx = f->Context();
    EXPECT_EQ(FumbleReturnYardage(ctx), c.expected) << c.name;
    EXPECT_EQ(f->dice.Remaining(), 0u) << c.name;
  }
}

TEST(FumbleReturnYardage, CollegeRulesFrom1970Advance) {
  auto f = MakeFixture();
  SetUpRecovery(*f);
  f->rules.LeagueKind = "C";
  f->Script({{90, 100}, {0.25}, {4, 10}, {10, 10}, {2, 2}});
  // The rolls are those of the full return above, which a rules year of 1965 turns into 0, so the
  // year alone makes the difference.
  f->league.RulesText.RulesTextYear = 1970;
  FormulaContext ctx = f->Context();
  EXPECT_EQ(FumbleReturnYardage(ctx), 100);
}

// ---- Interception returns ------------------------------------------------------------------

constexpr int kInterceptor = 45;

// A safety of 5 real interceptions for 50 yards (long 30, no touchdowns) picks a pass off 10
// yards downfield with the offence at the defence's 40: 70 yards to the goal line.
void SetUpInterception(FormulaFixture& f) {
  f.game.Interceptor = kInterceptor;
  f.game.YardsToGoal = 40;
  // The room for a return is 100 - 40 + 10 = 70 yards, the most a return can bring from here and
  // the value that scores.
  f.game.InterceptionDepth = 10;
  f.game.PlayCall = "MEDIUM";
  StatLine& real = f.Real(2, kInterceptor);
  real.Interceptions = 5;
  real.InterceptionYards = 50;
  real.InterceptionLong = 30;
}

// Through step 8 without any change: a = 2 x 10 + 3 = 23, N = 7, T = 1.
const std::vector<Draw> kPlainStart = {{3, 3}, {3, 3}, {9, 10}, {10, 10}, {5, 10}, {4, 10}};
// Steps 10 to 13 without any change: not held, not stopped, no blowout, not in the end zone.
const std::vector<Draw> kPlainEnd = {{20, 20}, {10, 10}, {10, 10}, {5, 5}};
// Takes the first list by value and appends to that copy, so the shared opening rolls stay
// unchanged for the next row.
std::vector<Draw> Then(std::vector<Draw> first, const std::vector<Draw>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

struct InterceptionCase {
  const char* name;
  std::function<void(FormulaFixture&)> setUp;
  std::vector<Draw> draws;
  double expected;
  // Expected state of the touchdown flag after the call, "Y" in the rows that cover all 70 yards.
  const char* touchdown;
};

TEST(InterceptionReturnYardage, ReturnsByCaseAndDraw) {
  const auto none = [](FormulaFixture&) {};
  // q = 1.2 x (7 x 23 - 30) / 6 = 26.2; 0.5 q + 0.25 q = 19.65.
  const std::vector<Draw> ordinaryRun = Then(kPlainStart, {{5, 7}, {6, 10}, {0.5}, {0.25}, {2, 5}});
  // The 19.65 yards are rounded to the 20 the rows expect.
  const std::vector<Draw> ordinary = Then(ordinaryRun, kPlainEnd);
  // After the same opening, a roll of 1 in 7 takes the long return where 5 takes the ordinary one.
  // Near the end, 8 in 10 lets him score, while the 7 of the next row stops him and draws how far
  // short he falls: 70 - 3 = 67.
  const std::vector<Draw> longReturn =
      Then(kPlainStart, {{1, 7}, {3, 10}, {5, 10}, {2, 2}, {20, 20}, {8, 10}, {10, 10}, {5, 5}});
  const auto clock = [](int quarter, int seconds) {
    return [=](FormulaFixture& f) {
      f.game.Quarter = quarter;
      f.game.QuarterClock = seconds;
    };
  };
  // A depth of 45 with 40 yards to the goal line puts the catch 5 yards into the end zone. The
  // last roll then counts: 4 in 5 downs the ball for 0, 5 in 5 brings it out.
  const auto endZone = [](FormulaFixture& f) { f.game.InterceptionDepth = 45; };
  for (const InterceptionCase& c : std::vector<InterceptionCase>{
           {"ordinary return", none, ordinary, 20, "N"},
           {"long return reaches the goal line", none, longReturn, 70, "Y"},
           {"stopped short of the goal line", none,
            Then(kPlainStart,
                 {{1, 7}, {3, 10}, {5, 10}, {2, 2}, {20, 20}, {7, 10}, {3, 10}, {10, 10}, {5, 5}}),
            67, "N"},
           {"end of the half", clock(2, 25), longReturn, 0, "N"},
           {"end of the game", clock(4, 29), longReturn, 0, "N"},
           {"end of overtime", clock(5, 10), longReturn, 0, "N"},
           {"end of the third quarter", clock(3, 25), longReturn, 70, "Y"},
           {"caught in the end zone and downed", endZone,
            Then(ordinaryRun, {{20, 20}, {10, 10}, {10, 10}, {4, 5}}), 0, "N"},
           {"caught in the end zone and run out", endZone, ordinary, 20, "N"},
           {"not in the end zone: the end zone's draw changes nothing", none,
            Then(ordinaryRun, {{20, 20}, {10, 10}, {10, 10}, {1, 5}}), 20, "N"},
           {"fake pass", [](FormulaFixture& f) { f.game.PlayCall = "FAKEPASS"; },
            Then({{3, 3}, {3, 3}, {9, 10}, {10, 10}, {5, 10}, {2, 5}, {4, 10}},
                 Then({{5, 7}, {1, 10}, {2, 5}}, kPlainEnd)),
            0, "N"},
           // Already at his real touchdowns and interceptions: weight 1 of N = 10, then 51 and 256;
           // q = 1.2 x (256 x 23 - 30) / 255.
           {"interceptor who has matched his season",
            [](FormulaFixture& f) {
              // The larger weights give q = 1.2 x 5858 / 255 = 27.57, and three quarters of that
              // is 20.68, rounded to 21. The other rows' weights would give 20 for the same two
              // fractions.
              f.Real(2, kInterceptor).InterceptionTouchdowns = 2;
              f.Season(2, kInterceptor).InterceptionTouchdowns = 2;
              f.Season(2, kInterceptor).Interceptions = 3;
            },
            Then({{3, 3},
                  {3, 3},
                  {7, 10},
                  {10, 10},
                  {5, 10},
                  {3, 10},
                  {2, 256},
                  {6, 10},
                  {0.5},
                  {0.25},
                  {2, 5}},
                 kPlainEnd),
            21, "N"},
       }) {
    auto f = MakeFixture();
    SetUpInterception(*f);
    c.setUp(*f);
    f->Script(c.draws);
    FormulaContext ctx = f->Context();
    // 50 yards on 5 interceptions, in agreement with SetUpInterception. It is the 10 in a = 2 x 10
    // + 3, so a change there has to be made here too.
    double average = 10;
    EXPECT_DOUBLE_EQ(InterceptionReturnYardage(ctx, average), c.expected) << c.name;
    EXPECT_EQ(f->game.Touchdown, c.touchdown) << c.name;
    EXPECT_EQ(f->dice.Remaining(), 0u) << c.name;
  }
}

// ---- Sacks ---------------------------------------------------------------------------------

struct SackCase {
  const char* name;
  const char* call;
  // Distance to the opponent's goal line, so 95 leaves 5 yards behind the passer and 99 leaves
  // one.
  int32_t toGoal;
  std::vector<Draw> draws;
  int32_t expected;
  const char* safety;
};

TEST(SackYardage, LossByCallAndField) {
  // The loss is the sum of two dice whose size depends on the call: 4 + 4 = 8 for a short pass, 7
  // + 7 = 14 for a long one. The bomb's 1 in 100 replaces them with two larger dice, 15 + 15 = 30.
  // From the 5, a sum of 7 goes past the goal line: the last roll decides between down at the 1
  // for 4 yards and a safety for 5. From the 1 there is no room to stop short, so even a roll of 1
  // is a safety.
  for (const SackCase& c : std::vector<SackCase>{
           {"short pass, least", "SHORT", 50, {{1, 4}, {1, 4}, {10, 10}}, -2, "N"},
           {"short pass, most", "SHORT", 50, {{4, 4}, {4, 4}, {10, 10}}, -8, "N"},
           {"long pass", "LONG", 50, {{7, 7}, {7, 7}, {2, 100}, {10, 10}}, -14, "N"},
           {"screen", "SCREEN", 50, {{1, 7}, {2, 7}, {2, 100}, {10, 10}}, -3, "N"},
           {"bomb, the rare big loss",
            "BOMB",
            50,
            {{1, 7}, {1, 7}, {1, 100}, {15, 15}, {15, 15}, {10, 10}},
            -30,
            "N"},
           {"any other call", "MEDIUM", 50, {{6, 6}, {6, 6}, {1, 10}}, -12, "N"},
           {"from the 5, down at the 1", "MEDIUM", 95, {{3, 6}, {4, 6}, {9, 10}}, -4, "N"},
           {"from the 5, a safety 1 time in 10", "MEDIUM", 95, {{3, 6}, {4, 6}, {10, 10}}, -5, "Y"},
           {"from the 1, always a safety", "SHORT", 99, {{1, 4}, {1, 4}, {1, 10}}, -1, "Y"},
           {"short of the goal line", "MEDIUM", 95, {{2, 6}, {2, 6}, {1, 10}}, -4, "N"},
       }) {
    auto f = MakeFixture();
    f->game.PlayCall = c.call;
    f->game.YardsToGoal = c.toGoal;
    f->Script(c.draws);
    FormulaContext ctx = f->Context();
    EXPECT_EQ(SackYardage(ctx), c.expected) << c.name;
    // Checked in every row, since the loss alone does not tell a safety from an ordinary sack. The
    // final roll in 10 is drawn even at midfield, where it has no effect.
    EXPECT_EQ(f->game.Safety, c.safety) << c.name;
    EXPECT_EQ(f->dice.Remaining(), 0u) << c.name;
  }
}

}  // namespace
}  // namespace huddle
