#include "engine/run_formulas.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula_fixture.h"
#include "league/vocabulary.h"

namespace huddle {
namespace {

using test::Draw;
using test::FormulaFixture;
using test::MakeFixture;

constexpr int kBack = 1;         // the carrier: a back in slot 1 of formation 1
constexpr int kQuarterback = 6;  // the player in slot 6

// A 2006 game at midfield: players 1..11 of the offence stand in slots 1..11 of formation 1
// (RB RB WR WR TE QB T G C G T), the pre-snap sums are neutral, and both eras average 4 yards.
std::unique_ptr<FormulaFixture> RunFixture() {
  auto f = MakeFixture();
  BuildVocabulary(f->tables);
  for (int year : {2006, 2007}) {
    f->tables.EraRushAverage(1, year) = 4.0;
    f->tables.EraRushAttempts(1, year) = 480;
    f->tables.EraPassAttempts(1, year) = 520;
    f->tables.EraSackRate(1, year) = 6;
  }
  Game& g = f->game;
  g.DefenseEraRushAverage = 4.0;
  g.OnFieldRunDefense = 41;
  g.OnFieldRunBlocking = 41;
  g.OnFieldDefenseTotal = 66;
  g.OffenseFormation = 1;
  g.DefenseFormation = 1;
  g.YardsToGoal = 50;
  g.YardsToGo = 10;
  g.Down = 1;
  g.PlayCall = "DIVE";
  g.BallCarrier = kBack;
  g.BallCarrierSlot = 1;
  g.PlayPhase = "OFFENSE";
  const char* positions[] = {"", "RB", "RB", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
  for (int s = 1; s <= 11; ++s) {
    f->slots.lineups.OffenseLineup[1][1][static_cast<size_t>(s)] = static_cast<uint8_t>(s);
    f->Player(1, s).OffensePosition = positions[s];
    f->Player(1, s).RushingStyle = "B";
    f->Player(1, s).Breakaway = 3;
    f->Player(1, s).ShortYardage = 3;
  }
  StatLine& real = f->Real(1, kBack);
  real.Games = 16;
  real.RushAttempts = 200;
  real.RushYards = 900;
  real.RushLong = 40;
  return f;
}

void Constant(FormulaFixture& f, double value, int count = 600) {
  for (int i = 0; i < count; ++i) f.dice.Push(value);
}

std::optional<int32_t> RunPlay(FormulaFixture& f, double average = 4.5, double longFigure = 40) {
  FormulaContext c = f.Context();
  return RunYardageFormula(c, average, longFigure);
}

// The expected average of an estimate. Its one possible draw is the breakaway chance's era roll
// (a season up to RollDice(5) + 1970), rolled only for a season from 1972 to 1975: before them
// every roll gives the bonus, after them none does.
bool EraRolled(int32_t season) {
  return season > 1971 && season <= 1975;
}
double EstimatedAverage(FormulaFixture& f, double average = 4.5) {
  f.game.EstimateMode = 1;
  if (EraRolled(f.slots.SlotTeams[static_cast<size_t>(f.game.OffenseSide)].SeasonYear)) f.Script({{3, 5}});
  EXPECT_FALSE(RunPlay(f, average).has_value());
  return f.game.RunFormulaYards;
}

// ---- Run share ---------------------------------------------------------------------------------

TEST(RunSharePercent, ShareOfRushesClampedAndRounded) {
  struct Case {
    int year;
    int32_t rushes, passes;
    double sackRate;
    int32_t expected;
  };
  const std::vector<Case> cases = {
      {2006, 480, 520, 0, 48},   // 48.0
      {2006, 485, 515, 0, 49},   // 48.5 rounds up
      {2006, 500, 500, 10, 48},  // 500 / 1050
      {2006, 100, 900, 0, 25},   // below the floor
      {2006, 950, 50, 0, 90},    // above the ceiling
      {1919, 480, 520, 0, 48},   // outside 1920..2100 reads 2006
      {2006, 0, 0, 0, 25},       // an empty row counts as the lowest share
  };
  for (const Case& c : cases) {
    auto f = MakeFixture();
    f->tables.EraRushAttempts(1, 2006) = c.rushes;
    f->tables.EraPassAttempts(1, 2006) = c.passes;
    f->tables.EraSackRate(1, 2006) = c.sackRate;
    EXPECT_EQ(RunSharePercent(f->tables, c.year), c.expected) << c.year << " " << c.rushes;
  }
}

// ---- Estimates ---------------------------------------------------------------------------------

TEST(RunYardageFormula, EstimateDrawsOnlyTheEraRollAndLeavesTheGame) {
  auto f = RunFixture();
  f->game.PlayCall = "DOUBLEREV";
  f->game.BallCarrierSlot = 3;
  f->game.PlayListCount = 4;
  f->game.TrickPlaysUsed[1] = 1;
  for (int i = 0; i < 10; ++i) EstimatedAverage(*f);
  EXPECT_EQ(f->dice.Remaining(), 0u);
  EXPECT_EQ(f->game.TrickPlaysUsed[1], 1);
  EXPECT_EQ(f->game.PlayHistoryCount, 0);
  EXPECT_EQ(f->game.PlayCall, "DOUBLEREV");
  EXPECT_EQ(f->game.Touchdown, "N");
  ASSERT_GE(f->game.PlayListDetail.size(), 6u);
  EXPECT_EQ(f->game.PlayListDetail[5], "");
  EXPECT_EQ(f->game.EraYear, 2006);
  EXPECT_EQ(f->game.RunSharePct, 47);  // 480 / (480 + 520 + 5.2 x 6)
}

TEST(RunYardageFormula, AKeyedOverusedCarrierDrawsForHisLongFigureInBothModes) {
  auto f = RunFixture();
  f->game.EstimateMode = 1;
  f->game.KeyedPlayer = kBack;
  f->slots.RushingOveruse[1][kBack] = 1;
  f->Script({{9, 10}});
  EXPECT_FALSE(RunPlay(*f).has_value());
  EXPECT_EQ(f->dice.Remaining(), 0u);
}

// The era roll of the breakaway chance is made exactly where a roll can decide the bonus.
TEST(RunYardageFormula, TheBreakawayEraRollIsMadeOnlyWhereARollDecides) {
  for (int32_t season : {1960, 1971, 1972, 1975, 1976, 2006}) {
    auto f = RunFixture();
    f->slots.SlotTeams[static_cast<size_t>(f->game.OffenseSide)].SeasonYear = season;
    f->game.EstimateMode = 1;
    if (EraRolled(season)) f->Script({{3, 5}});
    EXPECT_FALSE(RunPlay(*f).has_value()) << season;
    EXPECT_EQ(f->dice.Remaining(), 0u) << season;
  }
}

TEST(RunYardageFormula, SecondTrickOfTheGameIsCutWhenItIsRun) {
  // A real trick counts itself first, so it matches an estimate made with the count it leaves.
  auto real = RunFixture();
  real->game.PlayCall = "DOUBLEREV";
  real->game.BallCarrierSlot = 3;
  real->game.BallCarrier = 3;
  real->game.RunDirection = "R";
  real->game.TrickPlaysUsed[1] = 1;
  Constant(*real, 0.5);
  RunPlay(*real, 8);
  EXPECT_EQ(real->game.TrickPlaysUsed[1], 2);

  auto estimate = RunFixture();
  estimate->game.PlayCall = "DOUBLEREV";
  estimate->game.BallCarrierSlot = 3;
  estimate->game.BallCarrier = 3;
  estimate->game.RunDirection = "R";
  estimate->game.TrickPlaysUsed[1] = 2;
  EXPECT_DOUBLE_EQ(EstimatedAverage(*estimate, 8), real->game.RunFormulaYards);

  estimate->game.TrickPlaysUsed[1] = 0;
  const double first = EstimatedAverage(*estimate, 8);
  // Cut to 3 before the reverse's own boost: 3 x 1.5 + 1 + 2.5 at most, and less than a first trick.
  EXPECT_LT(real->game.RunFormulaYards, first);
}

TEST(RunYardageFormula, BlockingPairsByCallAndDirection) {
  // The offence's left blocking share counts for a sweep without a direction, not for a stretch.
  struct Case {
    const char* call;
    const char* direction;
    double perPoint;
  };
  const std::vector<Case> cases = {
      {"SWEEP", "", 0.03},   {"STRETCH", "", 0},       {"STRETCH", "L", 0.025}, {"STRETCH", "R", 0},
      {"PITCH", "L", 0.035}, {"OFFTACKLE", "", 0.025}, {"DIVE", "", 0},         {"SWEEP", "X", 0},
  };
  for (const Case& c : cases) {
    auto f = RunFixture();
    f->game.PlayCall = c.call;
    f->game.RunDirection = c.direction;
    const double base = EstimatedAverage(*f);
    f->slots.lineups.Units.RunBlockingLeft[1][1] = 10;
    EXPECT_NEAR(EstimatedAverage(*f) - base, 10 * c.perPoint, 1e-9) << c.call << " " << c.direction;
  }
}

// Each of the six players in the backfield and split out (slots 1..6) who neither carries nor
// catches costs the run half a yard; his code is read as the files pad it.
TEST(RunYardageFormula, EveryBackfieldPlayerWhoCannotHandleTheBallCostsHalfAYard) {
  struct Case {
    const char* code;
    double change;
  };
  const std::vector<Case> cases = {
      {"WR", 0},    {"WR   ", 0},  {"HB", 0},     {"QB", 0},    {"TE-WR", 0}, {"RB-WR", 0},
      {"QB-RB", 0}, {"QB-WR", 0},  {" TE  ", 0},  {"T", -0.5},  {"T    ", -0.5}, {"OL   ", -0.5},
      {"TE-W", -0.5}, {"WR-TE", -0.5}, {"wr", -0.5}, {"", -0.5}, {"K    ", -0.5}, {"ALL", -0.5},
  };
  auto base = RunFixture();
  const double plain = EstimatedAverage(*base);
  for (const Case& c : cases) {
    auto f = RunFixture();
    f->Player(1, 4).OffensePosition = c.code;  // the second wide receiver
    EXPECT_NEAR(EstimatedAverage(*f) - plain, c.change, 1e-9) << "'" << c.code << "'";
  }
}

TEST(RunYardageFormula, LineSlantAgainstTheCall) {
  struct Case {
    const char* call;
    const char* direction;
    const char* slant;
    const char* counter;
    double change;
  };
  const std::vector<Case> cases = {
      {"PITCH", "", "LEFT", "N", 0},       {"PITCH", "L", "LEFT", "N", 2.75},
      {"PITCH", "R", "LEFT", "N", -2.5},   {"PITCH", "", "OUTSIDE", "N", -2},
      {"DIVE", "", "RIGHT", "N", 1},       {"DIVE", "L", "RIGHT", "N", 1},
      {"TRAP", "", "LEFT", "Y", 0.5},      {"TRAP", "R", "RIGHT", "N", 1.5},
      {"OFFTACKLE", "", "INSIDE", "N", 0}, {"SWEEP", "", "INSIDE", "N", 1.75},
  };
  for (const Case& c : cases) {
    auto f = RunFixture();
    f->game.PlayCall = c.call;
    f->game.RunDirection = c.direction;
    f->game.CounterOption = c.counter;
    const double normal = EstimatedAverage(*f, 6);
    f->game.DefenseLineSlant = c.slant;
    // The floor of a back moves with a slant; the average stays well above it here.
    EXPECT_NEAR(EstimatedAverage(*f, 6) - normal, c.change, 1e-9) << c.call << c.direction << c.slant;
  }
}

TEST(RunYardageFormula, GameEraRecentresOnItsDecade) {
  auto f = RunFixture();
  f->rules.GameEra = 2;
  f->tables.EraRushAverage(1, 1935) = 3.5;
  const double low = EstimatedAverage(*f);
  f->tables.EraRushAverage(1, 1935) = 4.5;
  EXPECT_NEAR(EstimatedAverage(*f) - low, 1.0, 1e-9);
}

TEST(RunYardageFormula, UsageCapsOfACarrierWithoutGames) {
  // No real games: 0 carries a game, so the low-usage caps hold the average to 0.85 and 0.7 of
  // the target before the later steps.
  auto f = RunFixture();
  f->Real(1, kBack).Games = 0;
  const double rested = EstimatedAverage(*f, 9);
  f->slots.RushingOveruse[1][kBack] = 2;
  const double level2 = EstimatedAverage(*f, 9);
  f->slots.RushingOveruse[1][kBack] = 3;
  const double level3 = EstimatedAverage(*f, 9);
  EXPECT_GT(rested, level2);
  EXPECT_NEAR(level2 - level3, (0.85 - 0.7) * 4.0, 1e-9);
}

// ---- The estimate column -----------------------------------------------------------------------

TEST(RunYardageFormula, KneelShowsNoGainAndAnAverageOfMinusOne) {
  auto f = RunFixture();
  f->game.PlayCall = "QBKNEEL";
  f->game.BallCarrier = kQuarterback;
  f->game.BallCarrierSlot = 6;
  EstimatedAverage(*f);
  EXPECT_EQ(f->game.GainChance, 0);
  EXPECT_DOUBLE_EQ(f->game.RunFormulaYards, -1);
  EXPECT_EQ(f->game.ResultColumnText, "  0%   0%  -1.0    -1");
  f->game.PlayPhase = "DEFENSE";
  EstimatedAverage(*f);
  EXPECT_EQ(f->game.ResultColumnText, " 0% -1.0");
}

TEST(RunYardageFormula, ColumnOnlyForRunsTheSlotCanMake) {
  const std::string dashes(28, '-');
  struct Case {
    const char* call;
    int slot;
    int splitWide;  // 1: the carrier is split wide by option 1
    const char* phase;
    int preplay;
    const char* inGame;
    bool shown;
    bool empty;
  };
  const std::vector<Case> cases = {
      {"DIVE", 1, 0, "OFFENSE", 1, "N", true, false},
      {"DIVE", 1, 1, "OFFENSE", 1, "N", false, false},  // a back split wide
      {"REVERSE", 1, 0, "OFFENSE", 1, "N", false, false},
      {"REVERSE", 3, 0, "OFFENSE", 1, "N", true, false},
      {"DELAYDRAW", 5, 0, "OFFENSE", 1, "N", true, false},
      {"SWEEP", 5, 0, "OFFENSE", 1, "N", false, false},
      {"QBSNEAK", 6, 0, "OFFENSE", 1, "N", true, false},
      {"FAKERUN", 9, 0, "OFFENSE", 1, "N", true, false},
      {"REVERSE", 1, 0, "DEFENSE", 1, "N", true, false},  // every run while the defence calls
      {"DIVE", 1, 0, "OFFENSE", 0, "Y", true, true},      // no pre-play analysis in a game
      {"REVERSE", 1, 0, "OFFENSE", 0, "Y", false, false},
      {"DIVE", 1, 0, "OFFENSE", 0, "N", true, false},  // the analysis board always shows it
  };
  for (const Case& c : cases) {
    auto f = RunFixture();
    f->game.PlayCall = c.call;
    f->game.BallCarrier = c.slot;
    f->game.BallCarrierSlot = c.slot;
    f->game.PlayPhase = c.phase;
    f->rules.PrePlayAnalysis = static_cast<uint8_t>(c.preplay);
    f->game.GameInProgress = c.inGame;
    if (c.splitWide == 1) {
      f->game.SplitWideBackFlag[1] = 1;
      f->game.SplitWideBackPlayer[1] = c.slot;
    }
    EstimatedAverage(*f);
    const std::string& text = f->game.ResultColumnText;
    if (!c.shown) {
      EXPECT_EQ(text, dashes) << c.call << " slot " << c.slot;
    } else if (c.empty) {
      EXPECT_EQ(text, "") << c.call;
    } else {
      EXPECT_NE(text, dashes) << c.call << " slot " << c.slot;
      EXPECT_FALSE(text.empty()) << c.call;
    }
  }
}

TEST(RunYardageFormula, LongFigureNearTheGoalLineShowsATouchdown) {
  // At the 5 a long run of 80 is cut to 6: the column ends in "TD".
  auto f = RunFixture();
  f->game.YardsToGoal = 5;
  f->game.YardsToGo = 5;
  f->game.EstimateMode = 1;
  f->Script({{3, 5}});
  RunPlay(*f, 4.5, 80);
  EXPECT_EQ(f->game.ResultColumnText.substr(f->game.ResultColumnText.size() - 2), "TD");
}

// ---- The drawn yards ---------------------------------------------------------------------------

TEST(RunYardageFormula, TakingASafetyAlwaysEndsInTheEndZone) {
  for (double u : {0.02, 0.5, 0.97}) {
    auto f = RunFixture();
    f->game.PlayCall = "TAKESAFETY";
    f->game.BallCarrier = kQuarterback;
    f->game.BallCarrierSlot = 6;
    f->game.YardsToGoal = 95;
    Constant(*f, u);
    const auto yards = RunPlay(*f);
    ASSERT_TRUE(yards.has_value());
    if (f->game.PlayCall == "TAKESAFETY") {
      EXPECT_EQ(*yards, -5) << u;
      EXPECT_EQ(f->game.Safety, "Y");
      EXPECT_EQ(f->game.Touchdown, "N");
      EXPECT_EQ(f->game.TempInteger, -5);
    }
  }
}

TEST(RunYardageFormula, KneelNeverGains) {
  for (double u : {0.02, 0.3, 0.6, 0.97}) {
    auto f = RunFixture();
    f->game.PlayCall = "QBKNEEL";
    f->game.BallCarrier = kQuarterback;
    f->game.BallCarrierSlot = 6;
    Constant(*f, u);
    const auto yards = RunPlay(*f);
    ASSERT_TRUE(yards.has_value());
    EXPECT_TRUE(*yards == 0 || *yards == -1) << u << " gave " << *yards;
  }
}

TEST(RunYardageFormula, LossNearTheOwnGoalLineStopsAtTheOneNineTimesInTen) {
  // A bad snap loses 5 x U yards from the 2: the 9 in 10 case puts the ball at the 1, the tenth
  // leaves it in the end zone for a safety.
  struct Case {
    double u;
    int32_t yards;
    const char* safety;
  };
  for (const Case& c : std::vector<Case>{{0.6, -1, "N"}, {0.95, -2, "Y"}}) {
    auto f = RunFixture();
    f->game.PlayCall = "BADSNAP";
    f->game.YardsToGoal = 98;
    Constant(*f, c.u);
    const auto yards = RunPlay(*f, 4.5, 20);
    ASSERT_TRUE(yards.has_value());
    EXPECT_EQ(*yards, c.yards) << c.u;
    EXPECT_EQ(f->game.Safety, c.safety);
  }
}

TEST(RunYardageFormula, RealRunRecordsTheHistoryAndTheTallies) {
  auto f = RunFixture();
  Constant(*f, 0.5);
  const auto yards = RunPlay(*f);
  ASSERT_TRUE(yards.has_value());
  ASSERT_GE(f->game.PlayHistoryGainPct.size(), 2u);
  EXPECT_EQ(f->game.PlayHistoryGainPct[1], f->game.GainChance);
  EXPECT_DOUBLE_EQ(f->game.PlayHistoryRunAverage[1], f->game.RunFormulaYards);
  EXPECT_EQ(f->tallies.RushDownAttemptsTally[1], 1);
  EXPECT_EQ(f->tallies.RushDownYardsTally[1], *yards);
  EXPECT_EQ(f->tallies.RunVsBasicTally, 1);
  EXPECT_EQ(f->game.TempInteger, *yards);
}

TEST(RunYardageFormula, EveryDrawOneTurnsTheRunIntoALinemansRun) {
  // With every roll 1 the busted-play and lineman's-run draws both hit; the lineman's run is last.
  auto f = RunFixture();
  Constant(*f, 0.0001);
  RunPlay(*f);
  EXPECT_EQ(f->game.PlayCall, "BUSTEDL");
  EXPECT_EQ(f->game.CallAtSnap, "BUSTEDL");
  EXPECT_EQ(f->game.SlotIndex, 7);
  EXPECT_EQ(f->game.BallCarrier, 7);
}

TEST(RunYardageFormula, ConditionsDecidedByTheirFirstPartStillDrawTheRest) {
  // Each row runs one play twice, differing only in the first part of one condition. The draws
  // that condition names are made either way, so the script the first run used up is exactly
  // what the second run needs.
  struct Case {
    const char* what;
    const char* call;
    int carrier;
    const char* offenseFirst;
    const char* slantFirst;
    const char* offenseThen;
    const char* slantThen;
  };
  const std::vector<Case> cases = {
      {"computer offence resting its regulars", "DIVE", kBack, "C", "", "H", ""},
      {"inside slant against a sneak", "QBSNEAK", kQuarterback, "C", "INSIDE", "C", ""},
      {"outside slant against a sneak", "QBSNEAK", kQuarterback, "C", "LEFT", "C", ""},
  };
  for (const Case& c : cases) {
    auto play = [&c](const char* offense, const char* slant) {
      auto f = RunFixture();
      f->game.PlayCall = c.call;
      f->game.BallCarrier = c.carrier;
      f->game.BallCarrierSlot = c.carrier;
      f->game.SideController[1] = offense;
      f->game.DefenseLineSlant = slant;
      return f;
    };
    auto first = play(c.offenseFirst, c.slantFirst);
    Constant(*first, 0.5);
    ASSERT_TRUE(RunPlay(*first).has_value()) << c.what;
    const int used = 600 - static_cast<int>(first->dice.Remaining());
    auto then = play(c.offenseThen, c.slantThen);
    Constant(*then, 0.5, used);
    EXPECT_NO_THROW(RunPlay(*then)) << c.what;
    EXPECT_EQ(then->dice.Remaining(), 0u) << c.what;
  }
}

// Every call the formula tells apart, plus one it does not know, each run by the player whose
// slot makes it, on a fixed cycle of draws. The figures were taken from the formula that compared
// the call's text at every branch; reading the call once must reach the same branches.
TEST(RunYardageFormula, EveryCallTakesItsOwnBranches) {
  struct Case {
    const char* call;
    int carrier;
    // Yards, average, gain/breakaway/first-down chances, draws made and column, once against a
    // pass defence and once with every switch set that a call-dependent branch also reads.
    const char* expected;
  };
  constexpr int kEnd = 3;  // a receiver: slot 3
  const std::vector<Case> cases = {
      {"DIVE", kBack,
       "4 5.6640 99/13/32 15 [ 99%  32%   5.7    40] | 1 0.2160 67/0/2 21 [ 67%   2%   0.2     4]"},
      {"TRAP", kBack,
       "4 5.6640 97/15/36 15 [ 97%  36%   5.7    40+] | 1 0.2160 64/0/2 21 [ 64%   2%   0.2     4]"},
      {"OFFTACKLE", kBack,
       "4 5.6640 95/14/33 15 [ 95%  33%   5.7    40] | 1 0.0160 62/0/0 21 [ 62%   0%   0.0     4]"},
      {"STRETCH", kBack,
       "4 5.7640 93/15/36 15 [ 93%  36%   5.8    40+] | 1 0.0160 60/0/1 21 [ 60%   1%   0.0     4]"},
      {"SWEEP", kBack,
       "14 5.4640 91/16/35 17 [ 91%  35%   5.5    40+] | 1 0.1160 58/0/3 21 [ 58%   3%   0.1     4]"},
      {"FAKEREVERSE", kBack,
       "14 5.7640 91/18/39 17 [ 91%  39%   5.8    40+] | 1 -0.0840 53/0/3 21 [ 53%   3%  -0.1     4]"},
      {"PITCH", kBack,
       "15 5.5640 87/18/38 20 [ 87%  38%   5.6    40+] | 1 0.0160 54/0/3 21 [ 54%   3%   0.0     4]"},
      {"QBPITCH", kBack,
       "14 5.7640 96/18/39 17 [----------------------------] | 1 0.3160 56/0/3 21 [----------------------------]"},
      {"QUICK", kBack,
       "15 5.7640 78/18/41 20 [ 78%  41%   5.8    40+] | 1 -0.2840 44/0/3 21 [ 44%   3%  -0.3     4]"},
      {"DRAW", kBack,
       "14 5.5640 92/16/36 17 [ 92%  36%   5.6    40+] | 1 0.6160 60/0/3 21 [ 60%   3%   0.6     4]"},
      {"DELAYDRAW", kEnd,
       "15 5.0640 70/18/41 20 [ 70%  41%   5.1    40+] | 4 0.1160 40/0/7 21 [ 40%   7%   0.1     4]"},
      {"DIRECTSNAP", kBack,
       "5 5.5640 80/15/36 18 [ 80%  36%   5.6    40+] | 1 0.1160 60/0/3 21 [ 60%   3%   0.1     4]"},
      {"BOOTLEG", kQuarterback,
       "9 9.2496 80/15/54 18 [ 80%  54%   9.2    40+] | 4 2.8224 54/0/8 21 [ 54%   8%   2.8     4]"},
      {"REVERSE", kEnd,
       "15 10.7460 80/22/68 20 [ 80%  68%  10.7    40+] | 4 4.4740 60/0/14 21 [ 60%  14%   4.5     4]"},
      {"ENDAROUND", kEnd,
       "15 10.7460 80/20/66 20 [ 80%  66%  10.7    40+] | 4 4.4740 64/0/14 21 [ 64%  14%   4.5     4]"},
      {"DOUBLEREV", kEnd,
       "15 10.7460 66/26/64 20 [ 66%  64%  10.7    40+] | 4 4.4740 50/0/16 25 [ 50%  16%   4.5     4]"},
      {"SCRAMBLE", kQuarterback,
       "7 9.9496 99/15/56 15 [----------------------------] | 3 3.5224 90/0/9 15 [----------------------------]"},
      {"QBSNEAK", kQuarterback,
       "1 1.2860 87/0/2 23 [ 87%   2%   1.3    40-] | 1 0.0456 70/0/0 29 [ 70%   0%   0.0     4]"},
      {"OVERTOP", kBack,
       "1 1.0000 99/0/4 22 [ 99%   4%   1.0     2] | 1 -0.2000 86/0/0 28 [ 86%   0%  -0.2     2]"},
      {"QBKNEEL", kQuarterback,
       "-1 -1.0000 0/0/0 14 [  0%   0%  -1.0    -1] | -1 -1.0000 0/0/0 20 [  0%   0%  -1.0    -1]"},
      {"TAKESAFETY", kQuarterback,
       "-50 -50.0000 0/0/0 14 [  0%   0%  -50.0    -50] | -92 -92.0000 0/0/0 20 [  0%   0%  -92.0    -92]"},
      {"QBOPTION", kQuarterback,
       "7 9.2496 95/15/54 15 [ 95%  54%   9.2    40+] | 3 2.8224 64/0/8 21 [ 64%   8%   2.8     4]"},
      {"FAKERUN", kBack,
       "4 5.7640 99/15/36 15 [ 99%  36%   5.8    40+] | 1 -0.2000 58/0/1 21 [ 58%   1%  -0.2     4]"},
      {"FAKERUN-HOLDER", kBack,
       "1 1.8500 84/15/8 15 [ 84%   8%   1.9    40+] | 1 -0.2000 58/0/1 21 [ 58%   1%  -0.2     4]"},
      {"FAKERUN-KICKER", kBack,
       "1 1.8500 84/15/8 15 [ 84%   8%   1.9    40+] | 1 -0.2000 58/0/1 21 [ 58%   1%  -0.2     4]"},
      {"BADSNAP", kBack,
       "-2 5.7640 99/15/36 16 [----------------------------] | -4 0.3160 61/0/3 22 [----------------------------]"},
      {"BADSNAP-HOLDERRUN", kBack,
       "-5 5.7640 99/15/36 19 [----------------------------] | 0 0.3160 61/0/3 25 [----------------------------]"},
      {"BADSNAP-KICKERRUN", kBack,
       "-5 5.7640 99/15/36 19 [----------------------------] | 0 0.3160 61/0/3 25 [----------------------------]"},
      {"FUMBLEPUNT", kBack,
       "-14 5.7640 99/15/36 23 [----------------------------] | -19 0.3160 61/0/3 29 [----------------------------]"},
      {"SCRAMBLE-PITCH", kQuarterback,
       "3 9.2496 95/15/54 18 [----------------------------] | -3 2.8224 64/0/8 24 [----------------------------]"},
      {"WRONGWAY", kBack,
       "-50 5.7640 99/15/36 15 [----------------------------] | -92 0.3160 61/0/3 21 [----------------------------]"},
      {"HALFBACKPASS", kBack,
       "4 5.7640 99/15/36 15 [----------------------------] | 1 0.3160 61/0/3 21 [----------------------------]"},
  };
  auto play = [](const Case& c, bool switches) {
    auto f = RunFixture();
    Game& g = f->game;
    g.PlayCall = c.call;
    g.BallCarrier = c.carrier;
    g.BallCarrierSlot = c.carrier;
    g.DefenseCall = switches ? "RUN" : "PASS";
    if (switches) {
      g.HeadOutOfBounds = "Y";
      g.ShotgunOption = "Y";
      g.CounterOption = "Y";
      g.PuntWatchFakes = "Y";
      g.YardsToGoal = 8;
      g.YardsToGo = 8;
      g.Down = 3;
    }
    for (int i = 0; i < 120; ++i) {
      for (double d : {0.15, 0.62, 0.91, 0.33, 0.78}) f->dice.Push(d);
    }
    const std::optional<int32_t> yards = RunPlay(*f);
    if (!yards) return std::string("no play");
    return fmt::format("{} {:.4f} {}/{}/{} {} [{}]", *yards, g.RunFormulaYards, g.GainChance, g.BreakawayChance,
                       g.FirstDownChance, 600 - f->dice.Remaining(), std::string(g.ResultColumnText));
  };
  for (const Case& c : cases) {
    EXPECT_EQ(play(c, false) + " | " + play(c, true), c.expected) << c.call;
  }
}

}  // namespace
}  // namespace huddle
