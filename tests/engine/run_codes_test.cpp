// The run yardage against every defensive call, coverage depth, coverage and style it tells apart
// and codes it does not know, for a few calls. The rows were taken from the formula that compared
// the codes' texts at each step; it may classify them once, but a code read as another one moves
// its row.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/dice.h"
#include "engine/run_formulas.h"
#include "formula_fixture.h"
#include "league/vocabulary.h"

namespace huddle {
namespace {

// One defensive set-up as the engine stores it, in texts; CarryRow copies the four into the game
// unchanged.
struct Defence {
  const char* call;
  const char* depth;
  const char* coverage;
  const char* style;
};

// The order matters: each entry gets its own seed, so moving or inserting one shifts the draws and
// downs of those after it and the pinned rows with them.
constexpr Defence kDefences[] = {
    {"BASIC", "NORMAL", "MAN", ""},           {"PASS", "TIGHT", "ZONE", "AGGRESSIVE"},
    {"PREVENT", "SHORT", "", "CONSERVATIVE"}, {"RUN", "DEEP", "MAN", "NORMAL"},
    {"GOALLINE", "LOOSE", "ZONE", ""},        {"RUN-STUFF", "TIGHT", "MAN", "AGGRESSIVE"},
    {"", "DEEP", "ZONE", "CONSERVATIVE"},     {"ODD", "ODD", "ODD", "ODD"},
};

// A 2006 run at the 30 with players 1..11 of the offence in slots 1..11 of formation 1; the
// back in slot 1 carries.
std::string CarryRow(const char* call, bool estimate) {
  std::string row;
  int basic = 0, run = 0, pass = 0, prevent = 0, goalline = 0, tight = 0, loose = 0;
  // The seed runs from 21 to 28 over the eight defences and also picks the down: 21 % 4 + 1 = 2,
  // then 3, 4, 1 and round again. Each call starts from 21, so two rows can be compared defence by
  // defence.
  uint64_t seed = 21;
  for (const Defence& d : kDefences) {
    // A fresh fixture for each defence, since a run changes the game; the tallies are therefore
    // summed outside it.
    auto f = test::MakeFixture();
    BuildVocabulary(f->tables);
    for (int year : {2006, 2007}) {
      f->tables.EraRushAverage(1, year) = 4.0;
      f->tables.EraRushAttempts(1, year) = 480;
      f->tables.EraPassAttempts(1, year) = 520;
    }
    Game& g = f->game;
    g.DefenseEraRushAverage = 4.0;
    g.OnFieldRunDefense = 41;
    g.OnFieldRunBlocking = 41;
    g.OffenseFormation = 1;
    g.DefenseFormation = 1;
    g.YardsToGoal = 30;
    g.YardsToGo = 6;
    g.Down = static_cast<int>(seed % 4) + 1;
    g.PlayCall = call;
    g.BallCarrier = 1;
    g.BallCarrierSlot = 1;
    g.PlayPhase = "OFFENSE";
    g.GameInProgress = "Y";
    g.EstimateMode = estimate ? 1 : 0;
    g.DefenseCall = d.call;
    g.CoverageDepth = d.depth;
    g.CoverageType = d.coverage;
    g.DefenseStyle = d.style;
    // Slots count from 1, so the empty first entry only fills index 0.
    const char* positions[] = {"", "RB", "RB", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
    for (int s = 1; s <= 11; ++s) {
      f->slots.lineups.OffenseLineup[1][1][static_cast<size_t>(s)] = static_cast<uint8_t>(s);
      f->Player(1, s).OffensePosition = positions[s];
      f->Player(1, s).RushingStyle = "B";
      f->Player(1, s).Breakaway = 3;
    }
    StatLine& real = f->Real(1, 1);
    // 200 rushes for 900 yards are 4.5 a rush with a long run of 40, the same average and long
    // figure passed to the formula below.
    real.Games = 16;
    real.RushAttempts = 200;
    real.RushYards = 900;
    real.RushLong = 40;
    RandomDice dice(seed++);
    FormulaContext context(g, f->slots, f->tables, f->league, dice, &f->tallies);
    const std::optional<int32_t> yards = RunYardageFormula(context, 4.5, 40);
    // Each defence adds its yards, or a dash for an estimate, then average, chances and one
    // further draw. That draw shows where the dice stand: a branch that rolled once more or less
    // changes it even if the yards agree.
    row += fmt::format("{} {:.4f} {}/{}/{} {:.6f};", yards ? std::to_string(*yards) : "-", g.RunFormulaYards,
                       g.GainChance, g.BreakawayChance, g.FirstDownChance, dice.Uniform());
    const EngineTallies& t = f->tallies;
    basic += t.RunVsBasicTally;
    run += t.RunVsRunTally;
    pass += t.RunVsPassTally;
    prevent += t.RunVsPreventTally;
    goalline += t.RunVsGoallineTally;
    tight += t.ShortDepthTally;
    loose += t.DeepDepthTally;
  }
  // The tallies over all eight defences. In the real runs they read 1/2/1/1/1/3/3: the 2 fits RUN
  // and RUN-STUFF, the first 3 TIGHT twice and SHORT, the last 3 DEEP twice and LOOSE. That leaves
  // the empty call and ODD counted nowhere.
  return row + fmt::format(" {}/{}/{}/{}/{}/{}/{}", basic, run, pass, prevent, goalline, tight, loose);
}

TEST(RunYardageFormula, EveryDefenceKeepsItsPinnedOutcome) {
  struct Case {
    const char* call;
    bool estimate;
    const char* expected;
  };
  // The estimate rows have no yards and count no tallies. Both end on the same draws, 0.030962 for
  // seed 21, so the estimate's use of the dice does not depend on which of these two calls is
  // made.
  const std::vector<Case> cases = {
      {"DIVE", false,
       "15 4.6690 99/16/46 0.599761;0 6.6628 99/14/43 0.681731;5 6.1159 99/9/36 0.086563;2 2.5690 86/16/32 "
       "0.344114;0 2.6690 82/12/26 0.957779;1 5.5828 99/22/45 0.105629;5 5.1359 99/7/28 0.834069;4 4.6690 "
       "99/13/42 0.833974; 1/2/1/1/1/3/3"},
      {"SWEEP", false,
       "14 4.9690 89/19/52 0.143642;-2 6.4228 91/17/45 0.888666;5 5.8959 91/11/37 0.626457;0 2.8690 76/19/38 "
       "0.473497;-1 2.9690 72/16/36 0.055774;10 5.9428 87/28/58 0.390943;6 5.4659 91/9/32 0.834069;5 4.9690 "
       "89/16/49 0.959834; 1/2/1/1/1/3/3"},
      {"DRAW", false,
       "14 4.2690 87/19/47 0.143642;-2 9.7642 92/17/63 0.888666;3 4.2341 92/11/28 0.086563;0 2.4690 75/19/35 "
       "0.473497;-1 2.5690 71/16/33 0.055774;10 8.1442 89/28/68 0.390943;4 3.5181 92/9/23 0.834069;5 4.5690 "
       "89/16/46 0.959834; 1/2/1/1/1/3/3"},
      {"QBSNEAK", false,
       "1 1.8500 99/0/8 0.618689;1 1.8500 99/0/6 0.935219;1 1.8500 99/0/6 0.424688;1 1.3500 99/0/5 "
       "0.419951;1 1.3500 99/0/5 0.982308;1 1.8500 99/0/6 0.492683;1 1.8500 99/0/6 0.622334;1 1.8500 99/0/8 "
       "0.924309; 1/2/1/1/1/3/3"},
      {"REVERSE", false,
       "14 12.9169 80/26/80 0.143642;-5 15.2410 80/23/60 0.888666;1 6.7369 80/15/48 0.099846;0 7.9218 "
       "78/26/78 0.473497;-4 5.6846 74/22/65 0.055774;10 19.4461 78/30/63 0.390943;5 3.8965 80/12/29 "
       "0.329963;13 10.6535 80/22/80 0.547815; 1/2/1/1/1/3/3"},
      {"NOSUCHCALL", false,
       "15 4.7690 93/18/50 0.599761;0 6.7828 99/16/47 0.681731;5 6.2259 99/10/37 0.086563;0 2.6690 78/18/37 "
       "0.473497;-1 2.7690 75/14/31 0.055774;11 5.7028 92/26/52 0.898338;5 5.2459 99/8/31 0.834069;5 4.7690 "
       "93/15/46 0.833974; 1/2/1/1/1/3/3"},
      {"DIVE", true,
       "- 4.5690 99/16/45 0.030962;- 6.5428 99/14/42 0.992578;- 6.0059 99/9/35 0.427670;- 2.4690 86/16/31 "
       "0.856419;- 2.5690 82/12/26 0.891841;- 5.4628 99/22/45 0.235316;- 5.0259 99/7/28 0.299038;- 4.5690 "
       "99/13/41 0.207047; 0/0/0/0/0/0/0"},
      {"SWEEP", true,
       "- 4.8690 88/19/52 0.030962;- 6.3028 91/17/45 0.992578;- 5.7859 91/11/36 0.427670;- 2.7690 76/19/37 "
       "0.856419;- 2.8690 71/16/35 0.891841;- 5.8228 87/28/57 0.235316;- 5.3559 91/9/32 0.299038;- 4.8690 "
       "88/16/49 0.207047; 0/0/0/0/0/0/0"},
  };
  for (const Case& k : cases) {
    const std::string row = CarryRow(k.call, k.estimate);
    EXPECT_EQ(row, k.expected) << k.call << (k.estimate ? " estimate" : "");
  }
}

}  // namespace
}  // namespace huddle
