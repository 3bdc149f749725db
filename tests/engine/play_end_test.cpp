#include "engine/play_end.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/snap_fixture.h"

namespace huddle::test {
namespace {

// ---- Out of bounds --------------------------------------------------------------------------

TEST(CheckOutOfBounds, ShareOfSeededEightYardPlays) {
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
      g.YardsGained = 8;
      CheckOutOfBounds(*f.session);
      out += g.OutOfBounds == "Y" ? 1 : 0;
    }
    EXPECT_NEAR(out / double(kPlays), c.share, 0.01);
  }
}

TEST(CheckOutOfBounds, ScriptedRules) {
  struct Case {
    std::string name;
    std::function<void(Game&)> set;
    std::vector<std::pair<int32_t, int32_t>> rolls;
    std::string out;
    std::string fumble = "N";
  };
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
         g.PlayCall = "TRAP";
         g.YardsGained = 45;
       },
       {{50, 100}, {14, 20}, {1, 4}, {10, 10}, {3, 3}, {2, 3}, {3, 3}},
       "N"},
      {"staying in bounds",
       [](Game& g) {
         g.PlayCall = "SWEEP";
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
    g.PlayCall = "OFFTACKLE";
    c.set(g);
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    CheckOutOfBounds(*f.session);
    EXPECT_EQ(g.OutOfBounds, c.out);
    EXPECT_EQ(g.FumbleOutcome, c.fumble);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

// ---- Injuries, fights and fatigue -----------------------------------------------------------

TEST(InjuryOdds, ByFrequencySeasonAndPlayoffs) {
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
         f.game().GameType = "L";
         f.slots().SlotTeams[2].Won = 2;
       },
       {{2, 5}},
       13},
      {"late in a league season",
       [](SnapFixture& f) {
         f.game().GameType = "L";
         f.slots().SlotTeams[2].Won = 8;
         f.slots().SlotTeams[2].Lost = 4;
       },
       {{5, 5}, {2, 6}},
       19},
      {"mid-season",
       [](SnapFixture& f) {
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
    g.MeasurementResult = "";
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    CheckCloseSpot(*f.session);
    EXPECT_EQ(g.PbpLineCount, 3);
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
    g.MeasurementResult = "";
    g.PbpLineCount = 0;
    g.PbpLines.assign(1, "");
    CheckCloseSpot(*f.session);
    good += g.MeasurementResult == "GOOD" ? 1 : 0;
  }
  EXPECT_NEAR(good / double(kPlays), 0.8, 0.01);
}

// A first-quarter run in an exhibition with injuries on and game fatigue off.
void QuietRun(SnapFixture& f) {
  f.rules().InjuryFrequency = 3;
  f.rules().InjuriesOn = 1;
  f.game().GameType = "E";
  f.game().YardsGained = 4;
}

TEST(CheckInjuriesFightsFatigue, NoChecksOnThesePlays) {
  struct Case {
    std::string name;
    std::function<void(Game&)> set;
    std::vector<std::pair<int32_t, int32_t>> rolls;  // the skip list's RollDice(2) when it is reached
  };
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
         g.QuarterClock = 179;
       },
       {{2, 2}}},
      {"last three minutes of the game",
       [](Game& g) {
         g.Quarter = 4;
         g.QuarterClock = 100;
       },
       {{2, 2}}},
      {"the drive just ended", [](Game& g) { g.DriveEnded = "Y"; }, {{2, 2}}},
      {"a kneel", [](Game& g) { g.PlayCall = "QBKNEEL"; }, {{2, 2}}},
      {"a try", [](Game& g) { g.PlayPhase = "EXTRAPOINT"; }, {{2, 2}}},
      {"a playoff game half the time", [](Game& g) { g.PlayoffGame = "Y"; }, {{1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    QuietRun(f);
    Game& g = f.game();
    g.GameClock = 500;
    c.set(g);
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    CheckInjuriesFightsFatigue(*f.session);
    EXPECT_EQ(f.dice->Remaining(), 0u);
    EXPECT_EQ(g.GameClock, 500);  // untouched when the checks do not run
  }
}

TEST(CheckInjuriesFightsFatigue, NoFatigueCheckWithGameFatigueOff) {
  for (int quarter : {1, 4}) {
    SCOPED_TRACE(quarter);
    SnapFixture f;
    QuietRun(f);
    Game& g = f.game();
    g.Quarter = quarter;
    g.QuarterClock = 400;
    g.DrivePlays = 12;
    f.Rolls({{2, 2}, {2, 16}, {2, 1200}});
    CheckInjuriesFightsFatigue(*f.session);
    EXPECT_EQ(g.FatigueCheck, 0);
    EXPECT_EQ(g.PlayerSidelined, "N");
    EXPECT_EQ(g.GameClock, quarter == 4 ? 400 : 900);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(CheckInjuriesFightsFatigue, AFightLateInTheGame) {
  SnapFixture f;
  QuietRun(f);
  Game& g = f.game();
  g.Quarter = 3;
  f.ScriptThenRandom();
  f.Rolls({{2, 2}, {2, 16}, {1, 1200}});
  CheckInjuriesFightsFatigue(*f.session);
  ASSERT_GE(g.PbpLineCount, 3);
  EXPECT_TRUE(IsOneOf(g.PbpLines[2],
                      {"fists are flying", "some pushing and shoving", "there is a fight on the field"}));
}

TEST(CheckInjuriesFightsFatigue, ARunnerWithManyCarriesRests) {
  SnapFixture f;
  QuietRun(f);
  f.rules().GameFatigue = 1;
  Game& g = f.game();
  g.BallCarrier = 1;
  g.Quarter = 2;
  g.QuarterClock = 600;
  g.DrivePlays = 2;
  g.YardsGained = 12;
  f.slots().SlotStats[kGameStats][1][1].RushAttempts = 14;
  f.ScriptThenRandom();
  f.Rolls({{2, 2}, {2, 16}, {2, 1200}});
  // Triggered by his carries (14 of at least 12); none of the six; then the workload rule:
  // RollDice(3) = 1 and 14 at least RollDice(3) + 10.
  f.Rolls({{5, 5}, {3, 3}, {150, 150}, {20, 20}});
  f.Rolls({{20, 20}, {3, 3}, {2, 3}, {2, 3}, {20, 20}, {2, 3}, {3, 3}, {4, 4}, {4, 4}, {2, 15}, {2, 10}});
  f.Rolls({{1, 3}, {3, 3}, {2, 2}});
  CheckInjuriesFightsFatigue(*f.session);
  EXPECT_EQ(g.FatigueCheck, 1);
  EXPECT_EQ(g.GameClock, 900);
}

}  // namespace
}  // namespace huddle::test
