/*
 * Checks what the engine settles once a play is over: whether it ended out of bounds, whether the
 * spot is measured, and whether injuries, fights or fatigue follow. Scripted tests push dice
 * results as {value, sides} pairs in the order the engine draws them, then require that none
 * remain, so a change in the number or order of draws shows up as well as a wrong result. Sampling
 * tests swap in a seeded RandomDice and compare frequencies. The rest chance is checked from two
 * sides: hand-counted fractions, and RestsWithEveryDraw, a plain step-by-step model whose
 * frequency must match the fraction that RestChance computes without dice.
 */
#include "engine/play_end.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/coin_toss.h"
#include "engine/snap_fixture.h"

namespace huddle::test {
namespace {

// ---- Out of bounds --------------------------------------------------------------------------

TEST(CheckOutOfBounds, ShareOfSeededEightYardPlays) {
  // An empty route marks a running play, which gets no pass result; each named route is tested as
  // a completed catch.
  struct Case {
    std::string call, route;
    double share;
  };
  for (const Case& c : std::vector<Case>{{"SHORT", "OUT", 0.84},
                                         {"SHORT", "FLY", 0.24},
                                         {"MEDIUM", "FLAT", 0.24},
                                         {"DIVE", "", 0.0},
                                         {"SWEEP", "", 0.17}}) {
    SCOPED_TRACE(c.call + " " + c.route);
    SnapFixture f;
    f.session->dice = std::make_unique<RandomDice>(99);
    Game& g = f.game();
    g.PlayCall = c.call;
    g.PassRoute = c.route;
    g.PassResult = c.route.empty() ? "" : "C";
    constexpr int kPlays = 100000;
    int out = 0;
    for (int i = 0; i < kPlays; ++i) {
      // Set again for each play so that every sample starts from the same gain. OutOfBounds is not
      // reset, so the count relies on the call writing it afresh each time.
      g.YardsGained = 8;
      CheckOutOfBounds(*f.session);
      out += g.OutOfBounds == "Y" ? 1 : 0;
    }
    // With 100,000 plays the standard error is at most about 0.00135 (at a share of 0.24), so 0.01
    // leaves a margin of some seven errors around the rounded shares.
    EXPECT_NEAR(out / double(kPlays), c.share, 0.01);
  }
}

TEST(CheckOutOfBounds, ScriptedRules) {
  // The fumble field is what FumbleOutcome must hold after the call, not what the case sets up; it
  // stays N unless a case says otherwise.
  struct Case {
    std::string name;
    std::function<void(Game&)> set;
    std::vector<std::pair<int32_t, int32_t>> rolls;
    std::string out;
    std::string fumble = "N";
  };
  // The two cases that use this directly differ only in the first draw, R, and so pin the limit:
  // 84 is out and 85 is in, which agrees with the 0.84 share sampled above.
  const auto outRoute = [](Game& g) {
    g.PlayCall = "SHORT";
    g.PassRoute = "OUT";
    g.PassResult = "C";
    g.YardsGained = 8;
  };
  const std::vector<Case> cases = {
      {"an out caught at R = 84",
       outRoute,
       {{84, 100}, {2, 2}, {20, 20}, {2, 4}, {10, 10}, {3, 3}, {3, 3}},
       "Y"},
      {"an out caught at R = 85",
       outRoute,
       {{85, 100}, {2, 2}, {20, 20}, {2, 4}, {10, 10}, {3, 3}, {3, 3}},
       "N"},
      {"heading out on an out route",
       [&](Game& g) {
         // R = 90 is past the 84 that still takes a plain out route out, so the Y has to come from
         // the heading-out flag and the 1 on RollDice(2).
         outRoute(g);
         g.HeadOutOfBounds = "Y";
       },
       {{90, 100}, {1, 2}, {20, 20}, {2, 4}, {10, 10}, {3, 3}, {3, 3}},
       "Y"},
      {"a long run pushed out",
       [](Game& g) { g.YardsGained = 45; },
       {{50, 100}, {14, 20}, {1, 4}, {10, 10}, {3, 3}, {3, 3}},
       "Y"},
      {"a trap stays in two times in three",
       [](Game& g) {
         // A trap has one RollDice(3) more than the long run above. The other draws are the same,
         // so the 2 on that extra die is what keeps the play in bounds.
         g.PlayCall = "TRAP";
         g.YardsGained = 45;
       },
       {{50, 100}, {14, 20}, {1, 4}, {10, 10}, {3, 3}, {2, 3}, {3, 3}},
       "N"},
      {"staying in bounds",
       [](Game& g) {
         g.PlayCall = "SWEEP";
         // R = 1 is the lowest draw, the end of the range where plays go out, so the N rests on
         // this option and the closing 1 on RollDice(3).
         g.StayInBoundsOption = "Y";
       },
       {{1, 100}, {2, 2}, {20, 20}, {2, 4}, {10, 10}, {3, 3}, {1, 3}},
       "N"},
      {"a fumble is never out of bounds",
       [](Game& g) {
         g.PlayCall = "SWEEP";
         g.FumbleOutcome = "Y";
       },
       {{1, 100}, {2, 2}, {20, 20}, {2, 4}, {10, 10}, {3, 3}, {3, 3}},
       "N",
       "Y"},
      {"a touchdown clears the fumble too",
       [](Game& g) {
         // Draws and fumble match the case above. Only the touchdown differs, and it must turn
         // FumbleOutcome from Y back to N.
         g.PlayCall = "SWEEP";
         g.FumbleOutcome = "Y";
         g.Touchdown = "Y";
       },
       {{1, 100}, {2, 2}, {20, 20}, {2, 4}, {10, 10}, {3, 3}, {3, 3}},
       "N"},
      {"a gain to the goal line",
       [](Game& g) {
         g.PlayCall = "SWEEP";
         g.YardsGained = 60;
       },
       {{1, 100}, {2, 2}, {20, 20}, {1, 4}, {10, 10}, {3, 3}, {3, 3}},
       "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    Game& g = f.game();
    // Set before the case's own changes so that a case can replace it; the long run keeps this
    // call and changes only the gain.
    g.PlayCall = "OFFTACKLE";
    c.set(g);
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    CheckOutOfBounds(*f.session);
    EXPECT_EQ(g.OutOfBounds, c.out);
    EXPECT_EQ(g.FumbleOutcome, c.fumble);
    // A leftover roll would mean the engine skipped a draw that the case expects, even if the
    // outcome happened to be right.
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

// ---- Injuries, fights and fatigue -----------------------------------------------------------

TEST(InjuryOdds, ByFrequencySeasonAndPlayoffs) {
  // The odds are the sides of the die that later decides the injury, so a larger number means
  // fewer injuries: 8 is twice as likely as 16, and 48 a third as likely.
  struct Case {
    std::string name;
    std::function<void(SnapFixture&)> set;
    std::vector<std::pair<int32_t, int32_t>> rolls;
    int32_t odds;
  };
  const std::vector<Case> cases = {
      {"normal frequency in an exhibition", [](SnapFixture&) {}, {}, 16},
      {"very high frequency", [](SnapFixture& f) { f.rules().InjuryFrequency = 1; }, {}, 8},
      {"early in a league season",
       [](SnapFixture& f) {
         // Two games played against a 2 on RollDice(5) settles the season as early, so no
         // RollDice(6) follows and the odds tighten from 16 to 13.
         f.game().GameType = "L";
         f.slots().SlotTeams[2].Won = 2;
       },
       {{2, 5}},
       13},
      {"late in a league season",
       [](SnapFixture& f) {
         // Wins and losses both count as games played, here 12. The RollDice(5) does not make it
         // early, and the RollDice(6) then makes it late, which eases the odds to 19.
         f.game().GameType = "L";
         f.slots().SlotTeams[2].Won = 8;
         f.slots().SlotTeams[2].Lost = 4;
       },
       {{5, 5}, {2, 6}},
       19},
      {"mid-season",
       [](SnapFixture& f) {
         // Eight games with a 5 on the first die is not early, and with a 1 on the second not late
         // either, so both draws are spent and the odds stay at 16.
         f.game().GameType = "L";
         f.slots().SlotTeams[2].Won = 8;
       },
       {{5, 5}, {1, 6}},
       16},
      {"a playoff game", [](SnapFixture& f) { f.game().PlayoffGame = "Y"; }, {}, 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    // The baseline that gives 16 without a draw. It is set before the case runs because some cases
    // replace the frequency or the game type.
    f.rules().InjuryFrequency = 3;
    f.game().GameType = "E";
    c.set(f);
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    EXPECT_EQ(InjuryOdds(*f.session), c.odds);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

// ---- Close spot -----------------------------------------------------------------------------

TEST(CheckCloseSpot, MeasurementLines) {
  // The draws run in a fixed order: RollDice(10) picks the first line, RollDice(3) the second,
  // RollDice(10) the result. A 2 on the result is short, while 3, 7 and 10 are first downs. Only a
  // first down goes on to a RollDice(3) for its phrase: 1 and 2 are followed by a RollDice(2), and
  // 3 takes the built-in phrase with no further draw.
  struct Case {
    std::string name;
    std::vector<std::pair<int32_t, int32_t>> rolls;
    std::vector<std::string> lines;
    std::string measurement;
  };
  const std::vector<Case> cases = {
      {"short by the phrase of slot 159",
       {{1, 10}, {3, 3}, {2, 10}},
       {"near the first down ", "they'll need to measure it", "it's just short"},
       ""},
      {"the sticks come out, first down",
       {{4, 10}, {2, 3}, {3, 10}, {1, 3}, {1, 2}},
       {"close to a first down", "here come the sticks", "first down!"},
       "GOOD"},
      {"he got it",
       {{10, 10}, {3, 3}, {10, 10}, {2, 3}, {2, 2}},
       {"close to the first down marker", "they'll need to measure it", "he got it"},
       "GOOD"},
      {"the built-in first-down phrase",
       {{5, 10}, {3, 3}, {7, 10}, {3, 3}},
       {"close to the first down marker", "they'll need to measure it", "they made it!"},
       "GOOD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    Game& g = f.game();
    g.YardsGained = 10;
    // Starts empty so that the short case can show that a failed measurement leaves no GOOD
    // behind.
    g.MeasurementResult = "";
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    CheckCloseSpot(*f.session);
    EXPECT_EQ(g.PbpLineCount, 3);
    // Text lines count from 1; element 0 is not a line, so the three lines sit at 1 to 3. The
    // comparison is exact, including the trailing space in the first phrase of slot 159.
    EXPECT_EQ(std::vector<std::string>(g.PbpLines.begin() + 1, g.PbpLines.begin() + 4), c.lines);
    EXPECT_EQ(g.MeasurementResult, c.measurement);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(CheckCloseSpot, OnlyOnAGainOfExactlyTheDistance) {
  const std::vector<std::pair<std::string, std::function<void(Game&)>>> cases = {
      {"a yard short", [](Game& g) { g.YardsGained = 9; }},
      {"a pre-snap flag", [](Game& g) { g.PreSnapFoul = "Y"; }},
      {"a two-point try", [](Game& g) { g.TryCall = "TRYTWO"; }},
      {"a fumble kept by the offence", [](Game& g) { g.FumbleOutcome = "O"; }},
      {"a touchdown", [](Game& g) { g.Touchdown = "Y"; }},
      {"a gain to the goal line", [](Game& g) { g.YardsToGoal = 10; }},
      {"an incomplete pass", [](Game& g) { g.PassResult = "X"; }},
      {"an interception", [](Game& g) { g.PassResult = "I"; }},
  };
  for (const auto& [name, set] : cases) {
    SCOPED_TRACE(name);
    SnapFixture f;
    Game& g = f.game();
    // Each case starts from the gain that would be measured and then changes one fact, so that
    // fact alone is what stops the measurement.
    g.YardsGained = 10;
    g.MeasurementResult = "";
    set(g);
    CheckCloseSpot(*f.session);
    EXPECT_EQ(g.PbpLineCount, 0);
    EXPECT_EQ(g.MeasurementResult, "");
  }
}

TEST(CheckCloseSpot, EightInTenMeasuredAFirstDown) {
  SnapFixture f;
  f.session->dice = std::make_unique<RandomDice>(5);
  Game& g = f.game();
  constexpr int kPlays = 20000;
  int good = 0;
  for (int i = 0; i < kPlays; ++i) {
    g.YardsGained = 10;
    // The same game is used for all plays, so a GOOD left from one play would be counted again for
    // the next if this were not cleared.
    g.MeasurementResult = "";
    g.PbpLineCount = 0;
    // Leaves only the unused element 0, matching a line count of zero, so that each play writes
    // its three lines from the start.
    g.PbpLines.assign(1, "");
    CheckCloseSpot(*f.session);
    good += g.MeasurementResult == "GOOD" ? 1 : 0;
  }
  // The standard error for 20,000 plays at 0.8 is about 0.0028, so the tolerance is roughly three
  // and a half errors.
  EXPECT_NEAR(good / double(kPlays), 0.8, 0.01);
}

// A first-quarter run in an exhibition with injuries on and game fatigue off.
void QuietRun(SnapFixture& f) {
  // Frequency 3 in an exhibition gives odds of 16, as InjuryOdds shows above. That is why the
  // tests below script the injury draw as a 2 on RollDice(16), which misses.
  f.rules().InjuryFrequency = 3;
  f.rules().InjuriesOn = 1;
  f.game().GameType = "E";
  f.game().YardsGained = 4;
}

TEST(CheckInjuriesFightsFatigue, NoChecksOnThesePlays) {
  struct Case {
    std::string name;
    std::function<void(Game&)> set;
    std::vector<std::pair<int32_t, int32_t>>
        rolls;  // the playoff rest's RollDice(2), drawn only where it decides
  };
  // Only the playoff rest needs a die. A kneel in a playoff game scripts none, because the kneel
  // has already ruled the checks out before that draw could matter.
  const std::vector<Case> cases = {
      {"fourth down", [](Game& g) { g.Down = 4; }, {}},
      {"a touchdown", [](Game& g) { g.Touchdown = "Y"; }, {}},
      {"a safety", [](Game& g) { g.Safety = "Y"; }, {}},
      {"a flag", [](Game& g) { g.PenaltyOnPlay = "Y"; }, {}},
      {"an interception", [](Game& g) { g.PassResult = "I"; }, {}},
      {"a fumble", [](Game& g) { g.FumbleOutcome = "D"; }, {}},
      {"last three minutes of the half",
       [](Game& g) {
         g.Quarter = 2;
         // One second inside the limit: three minutes are 180 seconds.
         g.QuarterClock = 179;
       },
       {}},
      {"last three minutes of the game",
       [](Game& g) {
         g.Quarter = 4;
         g.QuarterClock = 100;
       },
       {}},
      {"the drive just ended", [](Game& g) { g.DriveEnded = "Y"; }, {}},
      {"a kneel", [](Game& g) { g.PlayCall = "QBKNEEL"; }, {}},
      {"a kneel in a playoff game", [](Game& g) { g.PlayCall = "QBKNEEL", g.PlayoffGame = "Y"; }, {}},
      {"a try", [](Game& g) { g.PlayPhase = "EXTRAPOINT"; }, {}},
      {"a try for two", [](Game& g) { g.PlayPhase = "EXTRAPOINTDEFENSE"; }, {}},
      {"a field goal", [](Game& g) { g.PlayPhase = "FIELDGOAL"; }, {}},
      {"a field goal's return", [](Game& g) { g.PlayPhase = "FIELDGOALRETURN"; }, {}},
      {"a playoff game half the time", [](Game& g) { g.PlayoffGame = "Y"; }, {{1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    QuietRun(f);
    Game& g = f.game();
    // A marker value. When the checks do run they set the game clock, as the tests below show with
    // 900 and 400, so an unchanged 500 proves they were passed over.
    g.GameClock = 500;
    c.set(g);
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    CheckInjuriesFightsFatigue(*f.session);
    EXPECT_EQ(f.dice->Remaining(), 0u);
    EXPECT_EQ(g.GameClock, 500);  // untouched when the checks do not run
  }
}

// The injury's odds and hit are drawn only with injuries on, the fight's RollDice(1200) only in
// the second half; the fatigue rules draw nothing when game fatigue is off.
TEST(CheckInjuriesFightsFatigue, DrawsOnlyWhatCanDecide) {
  struct Case {
    std::string name;
    int quarter;
    bool injuries;
    std::vector<std::pair<int32_t, int32_t>> rolls;
  };
  // Every scripted value is a 2, which misses both the injury and the fight, so each case shows
  // only which dice are thrown.
  const std::vector<Case> cases = {
      {"first quarter", 1, true, {{2, 16}}},
      {"fourth quarter", 4, true, {{2, 16}, {2, 1200}}},
      {"third quarter without injuries", 3, false, {{2, 1200}}},
      {"second quarter without injuries", 2, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    QuietRun(f);
    f.rules().InjuriesOn = c.injuries ? 1 : 0;
    Game& g = f.game();
    g.Quarter = c.quarter;
    g.QuarterClock = 400;
    // Long enough to meet the drive trigger of the fatigue rules, which asks for at most 5 + 3 = 8
    // plays. It would bring fatigue draws into play if game fatigue were on.
    g.DrivePlays = 12;
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    CheckInjuriesFightsFatigue(*f.session);
    EXPECT_EQ(g.FatigueCheck, 0);
    EXPECT_EQ(g.PlayerSidelined, "N");
    // In the fourth quarter the game clock takes the quarter clock's value; in the earlier
    // quarters it must read 900.
    EXPECT_EQ(g.GameClock, c.quarter == 4 ? 400 : 900);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(CheckInjuriesFightsFatigue, AFightLateInTheGame) {
  SnapFixture f;
  QuietRun(f);
  Game& g = f.game();
  g.Quarter = 3;
  // Only the draws that decide the fight are fixed: the injury misses with a 2 and the fight hits
  // with a 1. Whatever the fight draws after that is random.
  f.ScriptThenRandom();
  f.Rolls({{2, 16}, {1, 1200}});
  CheckInjuriesFightsFatigue(*f.session);
  ASSERT_GE(g.PbpLineCount, 3);
  // The wording comes from a random draw, so each of the three phrases is accepted.
  EXPECT_TRUE(IsOneOf(g.PbpLines[2],
                      {"fists are flying", "some pushing and shoving", "there is a fight on the field"}));
}

// A back with 14 carries in the second quarter, on the second play of a drive: his carries trigger
// the rules; of the six ways to tire only "late" can hit (quarter at least RollDice(4): 2 in 4,
// then one in 15), and the workload rule rests him one time in three (14 at least RollDice(3) +
// 10 always). Rested: 1 - (29/30)(2/3) = 32/90, decided by one draw.
TEST(CheckInjuriesFightsFatigue, ARunnerWithManyCarriesRestsByOneDraw) {
  // The two draws straddle 32/90 = 0.3556, so a chance off by even a thousandth would change one
  // of the outcomes.
  for (const auto& [draw, rests] : std::vector<std::pair<double, bool>>{{0.355, true}, {0.356, false}}) {
    SCOPED_TRACE(draw);
    SnapFixture f;
    QuietRun(f);
    f.rules().GameFatigue = 1;
    Game& g = f.game();
    g.BallCarrier = 1;
    g.Quarter = 2;
    g.QuarterClock = 600;
    g.DrivePlays = 2;
    // At least 10 yards, so the rule that keeps a back in on the first two plays of a drive does
    // not overturn a rest, and the "late" way still counts.
    g.YardsGained = 12;
    // The last index is the player and has to match BallCarrier, or the carries would be credited
    // to somebody else and the trigger would not fire.
    f.slots().SlotStats[kGameStats][1][1].RushAttempts = 14;
    f.ScriptThenRandom();
    f.Roll(2, 16);
    // Pushed as a raw fraction after the injury roll, since the whole rest decision takes a single
    // draw between 0 and 1.
    f.dice->Push(draw);
    CheckInjuriesFightsFatigue(*f.session);
    EXPECT_EQ(g.FatigueCheck, rests ? 1 : 0);
    EXPECT_EQ(g.GameClock, 900);
  }
}

// ---- The chance to rest ----------------------------------------------------------------------

// The fatigue rules as they are written, every draw made in its order: the four triggers, the
// six ways to tire, the rules that overturn them and the late game and playoffs.
bool RestsWithEveryDraw(const Game& g, int32_t carries, Dice& dice) {
  // Every draw goes into a local before it is used, so short-circuiting in the long conditions
  // below cannot skip one. RestChance has to agree with these rules; a change to either needs the
  // same change in the other.
  auto roll = [&](int32_t n) { return RollDice(dice, n); };
  const bool run = g.PlayKind == 1;
  // The ranges are 4 to 8 plays for the drive, 2 to 4 for the quarter, 630 to 779 seconds for the
  // clock and 41 to 60 yards for the long pass.
  const int32_t drive = roll(5) + 3;
  const int32_t quarter = roll(3) + 1;
  const int32_t clock = 780 - roll(150);
  const int32_t bigPass = roll(20) + 40;
  // One trigger is enough. The quarter trigger cannot hit in the first quarter, as its draw is at
  // least 2, and the carries limit grows with the quarter: 7, 12, then 17.
  const bool triggered =
      (g.GameClock > 300 && g.DrivePlays >= drive) || (g.Quarter >= quarter && g.QuarterClock < clock) ||
      (g.Quarter < 4 && run && carries >= g.Quarter * 5 + 2) || (!run && g.YardsGained > bigPass);
  if (!triggered) return false;
  const int32_t hot = roll(20) + 80;
  const int32_t hotQuarter = roll(3) + 1;
  const bool hotThird = roll(3) == 1;
  const bool longThird = roll(3) == 1;
  const int32_t longGain = roll(20) + 50;
  const bool driveThird = roll(3) == 1;
  const int32_t longDrive = roll(3) + 3;
  const int32_t driveQuarter = roll(4);
  const int32_t lateQuarter = roll(4);
  const bool late = roll(15) == 1;
  const bool bomb = roll(10) == 1;
  // Any one of the six ways rests the player for now. The rules after it run in order and the last
  // one to apply wins, so they cannot be rearranged freely.
  bool rest = (g.GameTemperature > hot && g.Quarter >= hotQuarter && hotThird && g.DrivePlays > 3) ||
              ((g.YardsGained > 30 || g.PassDepth > 30) && longThird) || g.YardsGained > longGain ||
              (driveThird && g.DrivePlays >= longDrive && g.Quarter >= driveQuarter) ||
              (g.Quarter >= lateQuarter && late) || (g.PlayCall == "BOMB" && bomb);
  if (run) {
    // Comes before the workload rule, so a back with many carries can still be rested on a short
    // run early in a drive.
    if (g.DrivePlays < 3 && g.YardsGained < 10) rest = false;
    const bool workload = roll(3) == 1;
    const int32_t extra = roll(3);
    static constexpr int32_t kAllowance[] = {0, 5, 10, 16};
    // The quarter test stands before the table lookup and keeps the index within 1 to 3. In the
    // first quarter the limit is 5 plus 1 to 3, so 8 carries always pass and 5 never do.
    if (workload && g.Quarter >= 1 && g.Quarter <= 3 && carries >= extra + kAllowance[g.Quarter]) rest = true;
  } else {
    if (g.PassDepth < 30 && g.DrivePlays < 3) rest = false;
    // Comes after the short-pass rule, so a 10-yard throw taken 60 yards on the first play of a
    // drive still rests the player.
    if (g.YardsGained > 50) rest = true;
  }
  const bool playoffPass = roll(2) == 1;
  // Last of all, so nothing can bring back a rest that the late game or the playoff draw has
  // cancelled.
  if ((g.Quarter == 4 && g.QuarterClock < 300) || g.Quarter > 4 || (g.PlayoffGame == "Y" && playoffPass)) {
    rest = false;
  }
  return rest;
}

struct RestCase {
  const char* name;
  std::function<void(Game&)> set;
  int32_t carries = 0;
};

// Plays of each kind, with quarters, drives, heat, gains and carries that bring in every rule.
std::vector<RestCase> RestCases() {
  // The cases capture these helpers by value because the returned functions outlive this call. The
  // order of the list matters too: CountsEveryRulesDraws matches its expected chances by position.
  auto run = [](Game& g) { g.PlayKind = 1; };
  auto pass = [](Game& g) { g.PlayKind = 2; };
  return {
      {"first-quarter run early in a drive",
       [=](Game& g) { run(g), g.Quarter = 1, g.DrivePlays = 2, g.YardsGained = 4; }, 3},
      {"third-quarter run late in a long drive on a hot day",
       [=](Game& g) {
         // At 95 degrees the heat rule's limit, 81 to 100, is beaten on 14 of its 20 draws, so
         // heat counts here without being certain.
         run(g), g.Quarter = 3, g.QuarterClock = 200, g.DrivePlays = 7, g.YardsGained = 12,
                 g.GameTemperature = 95;
       },
       9},
      {"second-quarter pass of 45 yards",
       [=](Game& g) {
         pass(g), g.Quarter = 2, g.QuarterClock = 500, g.DrivePlays = 4, g.YardsGained = 45, g.PassDepth = 35;
       }},
      {"a bomb of 60 yards on the first play of a drive",
       [=](Game& g) {
         // Of the triggers, the quarter misses only when its draw gives 4, and the long pass only
         // when its limit is exactly 60.
         pass(g), g.Quarter = 3, g.QuarterClock = 500, g.DrivePlays = 1, g.YardsGained = 60, g.PassDepth = 50;
         g.PlayCall = "BOMB";
       }},
      {"a back past his carries",
       [=](Game& g) { run(g), g.Quarter = 2, g.QuarterClock = 600, g.DrivePlays = 2, g.YardsGained = 12; },
       14},
      {"a playoff run in the fourth quarter with time left",
       [=](Game& g) {
         // With 600 seconds left the late-game rule does not apply, so only the playoff draw can
         // cancel a rest. The 20 carries count for nothing, since both carry rules stop after the
         // third quarter.
         run(g), g.Quarter = 4, g.QuarterClock = 600, g.GameClock = 600, g.DrivePlays = 6, g.YardsGained = 8;
         g.PlayoffGame = "Y";
       },
       20},
      {"a long run late in the fourth quarter",
       [=](Game& g) {
         // A 70-yard gain would nearly always rest the back, so the expected 0 shows that the
         // late-game rule overrules it.
         run(g), g.Quarter = 4, g.QuarterClock = 200, g.GameClock = 200, g.DrivePlays = 9, g.YardsGained = 70;
       },
       20},
      {"a short pass early in a drive",
       [=](Game& g) {
         pass(g), g.Quarter = 3, g.QuarterClock = 300, g.DrivePlays = 2, g.PassDepth = 10, g.YardsGained = 8;
       }},
  };
}

// Hand-counted chances.
TEST(RestChance, CountsEveryRulesDraws) {
  const std::vector<RestCase> cases = RestCases();
  const double expected[] = {
      0,          // no trigger can hit: too few plays in the drive, too early, no long pass
      -1,         // (left to the sampling test)
      -1,         //
      59.0 / 60,  // rested by a gain over 50 once triggered: all triggers miss 1 in 3 x 1 in 20
      32.0 / 90,  // see ARunnerWithManyCarriesRestsByOneDraw
      -1,         //
      0,          // the late fourth quarter keeps everybody in
      0,          // a short pass early in a drive: the six are overturned, no long gain
  };
  for (size_t k = 0; k < cases.size(); ++k) {
    if (expected[k] < 0) continue;
    Game g;
    // Set before the case, because the fourth-quarter cases put in their own clock. Above 300 it
    // lets the drive trigger apply.
    g.GameClock = 900;
    cases[k].set(g);
    const FatigueChance chance = RestChance(g, cases[k].carries);
    // The chance is a fraction computed without dice, so the tolerance only has to cover rounding
    // in the division.
    EXPECT_NEAR(static_cast<double>(chance.rest) / static_cast<double>(chance.of), expected[k], 1e-12)
        << cases[k].name;
  }
}

// Over the table of plays, the rules with every draw rest a player as often as the chance says
// (within four standard errors of 200,000 plays each).
TEST(RestChance, IsTheChanceOfTheRulesWithEveryDraw) {
  constexpr int kPlays = 200'000;
  // One stream serves all cases in turn, so adding or reordering cases changes the samples of
  // those that follow.
  RandomDice dice(424242);
  for (const RestCase& c : RestCases()) {
    Game g;
    g.GameClock = 900;
    c.set(g);
    const FatigueChance chance = RestChance(g, c.carries);
    const double p = static_cast<double>(chance.rest) / static_cast<double>(chance.of);
    int rested = 0;
    for (int i = 0; i < kPlays; ++i) rested += RestsWithEveryDraw(g, c.carries, dice) ? 1 : 0;
    // A chance of 0 or 1 has no spread, so z would divide by zero; here the count has to match
    // exactly.
    if (p == 0 || p == 1) {
      EXPECT_EQ(rested, p == 0 ? 0 : kPlays) << c.name;
      continue;
    }
    // The distance from the expected count in standard deviations. For 32/90 the deviation is
    // about 214 plays, so the count may stray by some 856 from 71,111.
    const double z = (rested - kPlays * p) / std::sqrt(kPlays * p * (1 - p));
    EXPECT_LT(std::abs(z), 4.0) << c.name << ": chance " << p << ", rested " << rested;
  }
}

}  // namespace
}  // namespace huddle::test
