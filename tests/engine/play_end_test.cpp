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

}  // namespace
}  // namespace huddle::test
