#include "model/unit_ratings.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "coach/lineup_fixture.h"
#include "model/lineups.h"

namespace huddle {
namespace {

class UnitRatingsTest : public ::testing::Test, public test::LineupFixture {
 protected:
  // Puts a new player p into an offensive slot of formation f of side 1.
  PlayerRatings& Block(int f, int slot, int p, const std::string& position, int runBlock, int passBlock) {
    AddPlayer(1, p, position);
    L().OffenseLineup[1][f][slot] = static_cast<uint8_t>(p);
    PlayerRatings& r = Ratings(1, p);
    r.RunBlock = static_cast<uint8_t>(runBlock);
    r.PassBlock = static_cast<uint8_t>(passBlock);
    return r;
  }
  // Puts a new player p into a defensive slot of formation f of side 2.
  PlayerRatings& Defend(int f, int slot, int p, const std::string& position, int runDefense, int passDefense,
                        int passRush) {
    AddPlayer(2, p, "", position);
    L().DefenseLineup[2][f][slot] = static_cast<uint8_t>(p);
    PlayerRatings& r = Ratings(2, p);
    r.RunDefense = static_cast<uint8_t>(runDefense);
    r.PassDefense = static_cast<uint8_t>(passDefense);
    r.PassRush = static_cast<uint8_t>(passRush);
    return r;
  }
  const UnitRatings& U() { return L().Units; }
};

TEST_F(UnitRatingsTest, TacklesShareTheirRunBlockingBetweenLeftRightAndMiddle) {
  Block(1, 7, 1, "T", 10, 6);
  ComputeUnitRatings(*slots, *tables, 1);
  EXPECT_EQ(U().RunBlockingLeft[1][1], 10);  // 10.1
  EXPECT_EQ(U().RunBlockingRight[1][1], -8);
  EXPECT_EQ(U().RunBlockingMiddle[1][1], -2);  // -2.1

  Block(1, 11, 2, "T", 10, 6);
  for (int slot : {8, 9, 10}) Block(1, slot, 2 + slot, slot == 9 ? "C" : "G", 0, 0);
  ComputeUnitRatings(*slots, *tables, 1);
  EXPECT_EQ(U().RunBlockingLeft[1][1], 2);
  EXPECT_EQ(U().RunBlockingRight[1][1], 2);
  EXPECT_EQ(U().RunBlockingMiddle[1][1], -4);
  EXPECT_EQ(U().OffenseRunBlocking[1][1], 20);
  EXPECT_EQ(U().OffensePassBlocking[1][1], 12);
}

TEST_F(UnitRatingsTest, GuardsAndCenterShares) {
  Block(2, 8, 1, "G", 4, 0);     // left 2, right -2
  Block(2, 9, 2, "OL", 5, 0);    // -1.5, -1.5, 3
  Block(2, 10, 3, "C-G", 6, 0);  // -3, 3
  ComputeUnitRatings(*slots, *tables, 1);
  // Left: 2, then 2 - 1.5 = 0.5 -> 0, then 0 - 3 = -3. Right: -2, -3.5 -> -4, -4 + 3 = -1.
  EXPECT_EQ(U().RunBlockingLeft[1][2], -3);
  EXPECT_EQ(U().RunBlockingRight[1][2], -1);
  EXPECT_EQ(U().RunBlockingMiddle[1][2], 3);
}

TEST_F(UnitRatingsTest, OutOfPositionAndHurtBlockersCountLess) {
  // A quarterback at center with a real-life injury mark: 0.7 x 0.7.
  Block(3, 9, 1, "QB", 100, 200);
  slots->SlotStats[kRealStats][1][1].GameInjury = 1;
  // A receiver in a back's slot: 0.7 of his run block, nothing of his pass block.
  Block(3, 1, 2, "WR", 10, 50);
  // A sidelined tight end in his own slot: 0.7.
  Block(3, 5, 3, "TE", 20, 50);
  L().Sidelined[1][3] = 1;
  // The quarterback counts nowhere.
  Block(3, 6, 4, "QB", 50, 50);
  ComputeUnitRatings(*slots, *tables, 1);
  EXPECT_EQ(U().OffenseRunBlocking[1][3], 49 + 7 + 14);
  EXPECT_EQ(U().OffensePassBlocking[1][3], 98);
  EXPECT_EQ(U().RunBlockingMiddle[1][3], 29);  // 0.6 x 49 = 29.4
}

TEST_F(UnitRatingsTest, EachFractionalAdditionRoundsTheRunningTotal) {
  struct Case {
    const char* what;
    int first, second;  // run block of two out-of-position backs (0.7 each), 0 = in position 2
    int total;
  };
  const Case cases[] = {
      {"3.5 then 3.5: 4, then 7.5 -> 8 (a sum at the end would give 7)", 5, 5, 8},
      {"2 then 3.5: 5.5 -> 6", 0, 5, 6},
      {"3.5 -> 4, then 0.7: 4.7 -> 5", 5, 1, 5},
  };
  for (const Case& c : cases) {
    test::LineupFixture fx;
    fx.AddPlayer(1, 1, c.first == 0 ? "RB" : "QB");
    fx.Ratings(1, 1).RunBlock = static_cast<uint8_t>(c.first == 0 ? 2 : c.first);
    fx.AddPlayer(1, 2, "QB");
    fx.Ratings(1, 2).RunBlock = static_cast<uint8_t>(c.second);
    fx.L().OffenseLineup[1][1][1] = 1;
    fx.L().OffenseLineup[1][1][2] = 2;
    ComputeUnitRatings(*fx.slots, *fx.tables, 1);
    EXPECT_EQ(fx.L().Units.OffenseRunBlocking[1][1], c.total) << c.what;
  }
  // Half to even: 2 + 2.5 gives 4 but 3 + 2.5 gives 6. In "4-3 Basic" a cornerback shades short
  // passes by 0.1 x his pass defence and an outside linebacker by 0.3 x his.
  struct Shading {
    int slot, passDefense;
  };
  const std::pair<Shading, int> halves[] = {{{8, 20}, 4}, {{5, 10}, 6}};
  for (const auto& [first, expected] : halves) {
    test::LineupFixture fx;
    fx.AddPlayer(2, 1, "", "CB");
    fx.Ratings(2, 1).PassDefense = static_cast<uint8_t>(first.passDefense);
    fx.L().DefenseLineup[2][1][first.slot] = 1;
    fx.AddPlayer(2, 2, "", "CB");
    fx.Ratings(2, 2).PassDefense = 25;
    fx.L().DefenseLineup[2][1][9] = 2;
    ComputeUnitRatings(*fx.slots, *fx.tables, 2);
    EXPECT_EQ(fx.L().Units.ShortZoneCoverage[2][1], expected) << "after " << first.slot;
  }
}

// The line's shares are added before the backs', and the order shows in the rounding: an
// out-of-position center's 3.5 rounds to 4 before a back's 0.7 (4.7 -> 5), where the back first
// would give 1 + 3.5 = 4.5 -> 4. The center put in his position then counts 5 in full.
TEST_F(UnitRatingsTest, TheLineIsAddedBeforeTheBacksAndARatedRowFollowsItsPlayers) {
  Block(1, 9, 1, "QB", 5, 0);
  Block(1, 1, 2, "QB", 1, 0);
  ComputeUnitRatings(*slots, *tables, 1);
  EXPECT_EQ(U().OffenseRunBlocking[1][1], 5);
  slots->SlotPlayers[1][1].OffensePosition = FixedText("C", 5);
  ComputeUnitRatings(*slots, *tables, 1);
  EXPECT_EQ(U().OffenseRunBlocking[1][1], 6);  // 5 + 0.7 = 5.7
}

TEST_F(UnitRatingsTest, DefensiveSumsAndOutOfPosition) {
  Defend(1, 1, 1, "DE", 10, 2, 8);                    // in position
  Defend(1, 8, 2, "DT", 5, 10, 3);                    // a tackle at cornerback: 0.7 of each
  slots->SlotStats[kRealStats][2][1].GameInjury = 4;  // injuries do not count on defence
  L().Sidelined[2][1] = 1;
  ComputeUnitRatings(*slots, *tables, 2);
  EXPECT_EQ(U().DefenseVsRun[2][1], 10 + 4);  // 3.5 -> 14 (13.5 to even)
  EXPECT_EQ(U().DefenseVsPass[2][1], 2 + 7);
  EXPECT_EQ(U().DefensePassRush[2][1], 8 + 2);  // 10 + 2.1 -> 10
  EXPECT_EQ(U().DefenseTotal[2][1], 14 + 9 + 10);
}

TEST_F(UnitRatingsTest, FourThreeBasicCoverageShading) {
  for (int slot = 1; slot <= 11; ++slot) {
    const std::string wanted(tables->DefenseSlotPositions[slot][1]);
    Defend(1, slot, slot, wanted, 0, 10, 0);
  }
  ComputeUnitRatings(*slots, *tables, 2);
  EXPECT_EQ(U().ShortZoneCoverage[2][1], 5);
  EXPECT_EQ(U().MediumZoneCoverage[2][1], 7);
  EXPECT_EQ(U().DeepZoneCoverage[2][1], -10);  // -14, clamped
  EXPECT_EQ(U().DefenseVsPass[2][1], 110);
}

TEST_F(UnitRatingsTest, ZoneShadingFollowsTheSlotNotThePlayer) {
  // A tackle standing in a safety's slot shades like a safety, with his full pass defence.
  Defend(1, 10, 1, "DT", 0, 10, 0);
  // A "DB" slot ("3-3 Nickel" slot 11) shades nothing.
  Defend(4, 11, 2, "DB", 0, 10, 0);
  ComputeUnitRatings(*slots, *tables, 2);
  EXPECT_EQ(U().DeepZoneCoverage[2][1], 8);
  EXPECT_EQ(U().MediumZoneCoverage[2][1], -1);
  EXPECT_EQ(U().ShortZoneCoverage[2][1], -3);
  EXPECT_EQ(U().DefenseVsPass[2][1], 7);
  EXPECT_EQ(U().ShortZoneCoverage[2][4], 0);
  EXPECT_EQ(U().MediumZoneCoverage[2][4], 0);
  EXPECT_EQ(U().DeepZoneCoverage[2][4], 0);
}

TEST_F(UnitRatingsTest, FrontSharesBySlotAndNumberOfLinemen) {
  struct Case {
    const char* what;
    int formation, slot;
    int left, right, middle;  // for run defence 10 in position
  };
  const Case cases[] = {
      {"left end", 1, 1, -10, 15, -5},
      {"right end", 1, 2, 15, -10, -5},
      {"tackle of a 4-man front", 1, 3, -15, 5, 10},
      {"tackle of a 3-man front", 2, 3, -5, -5, 10},
      {"tackle of a 5-man front", 3, 3, -5, -5, 10},
      {"tackle of a 6-man front", 12, 3, 0, 0, 0},
      {"second tackle of a 4-man front", 1, 4, 5, -15, 10},
      {"outside linebacker in slot 4 of 3-4 Basic", 2, 4, -10, 15, -5},
      {"linebacker in slot 4 of 3-2 Dime", 7, 4, 0, 0, 0},
      {"second tackle of a 5-man front", 3, 4, 0, 0, 0},
      {"outside linebacker in slot 5 of 4-3 Basic", 1, 5, 5, -15, 10},
      {"linebacker in slot 5 of 4-2 Nickel", 5, 5, 0, 0, 0},
      {"end lineman of a 5-man front", 3, 5, 0, 0, 0},
      {"outside linebacker in slot 7 of 4-3 Basic", 1, 7, 0, 0, 0},
      {"4-3 Blowout is a 4-man front", 14, 3, -15, 5, 10},
  };
  for (const Case& c : cases) {
    test::LineupFixture fx;
    const std::string wanted(fx.tables->DefenseSlotPositions[c.slot][c.formation]);
    fx.AddPlayer(2, 1, "", wanted);
    fx.Ratings(2, 1).RunDefense = 10;
    fx.L().DefenseLineup[2][c.formation][c.slot] = 1;
    ComputeUnitRatings(*fx.slots, *fx.tables, 2);
    const UnitRatings& u = fx.L().Units;
    EXPECT_EQ(u.RunDefenseLeft[2][c.formation], c.left) << c.what;
    EXPECT_EQ(u.RunDefenseRight[2][c.formation], c.right) << c.what;
    EXPECT_EQ(u.RunDefenseMiddle[2][c.formation], c.middle) << c.what;
    EXPECT_EQ(u.DefenseVsRun[2][c.formation], 10) << c.what;
  }
  // Out of position the share is taken of 0.7 x run defence: an end at tackle in "4-3 Basic"
  // slot 3 adds -1.5 x 7 = -10.5 -> -10 (to even) to the left.
  test::LineupFixture fx;
  fx.AddPlayer(2, 1, "", "DE");
  fx.Ratings(2, 1).RunDefense = 10;
  fx.L().DefenseLineup[2][1][3] = 1;
  ComputeUnitRatings(*fx.slots, *fx.tables, 2);
  EXPECT_EQ(fx.L().Units.RunDefenseLeft[2][1], -10);
  EXPECT_EQ(fx.L().Units.RunDefenseRight[2][1], 4);  // 3.5 -> 4
}

TEST_F(UnitRatingsTest, ARecomputationOverwritesOnlyItsSide) {
  L().Units.OffenseRunBlocking[1][12] = 99;
  L().Units.DeepZoneCoverage[1][15] = 5;
  L().Units.DefenseTotal[2][15] = 77;
  ComputeUnitRatings(*slots, *tables, 1);
  EXPECT_EQ(U().OffenseRunBlocking[1][12], 0);
  EXPECT_EQ(U().DeepZoneCoverage[1][15], 0);
  EXPECT_EQ(U().DefenseTotal[2][15], 77);
}

// Every position code, known or not, counts in full in the slots whose wanted code it fits and 0.7
// elsewhere, as the position checks say: one slot of each wanted code of the tables, offence and
// defence, with one player of each code alone in it.
TEST_F(UnitRatingsTest, EveryPositionCodeCountsInFullWhereItFits) {
  const std::vector<std::string> codes = {"QB", "QB-RB", "QB-WR", "RB", "RB-WR", "HB", "WR", "TE-WR",
                                          "TE", "T", "G-T", "C-T", "OL", "G", "C-G", "C", "DE",
                                          "DE-LB", "DL", "DT", "ILB", "LB", "LB-S", "OLB", "CB", "DB",
                                          "S", "K", "P", "QB-TE", "", "qb", "OLBX"};
  std::map<std::string, std::pair<int, int>> offenseSlots, defenseSlots;
  for (int f = 1; f <= kOffenseFormations; ++f) {
    for (int slot = 1; slot <= kFormationSlots; ++slot) {
      if (slot == 6) continue;  // the quarterback counts nowhere
      offenseSlots.try_emplace(std::string(tables->OffenseSlotPositions[static_cast<size_t>(slot)][static_cast<size_t>(f)]),
                               f, slot);
    }
  }
  for (int f = 1; f <= kDefenseFormations; ++f) {
    for (int slot = 1; slot <= kFormationSlots; ++slot) {
      defenseSlots.try_emplace(std::string(tables->DefenseSlotPositions[static_cast<size_t>(slot)][static_cast<size_t>(f)]),
                               f, slot);
    }
  }
  ASSERT_GE(offenseSlots.size(), 6u);
  ASSERT_GE(defenseSlots.size(), 6u);
  for (const std::string& code : codes) {
    for (const auto& [wanted, at] : offenseSlots) {
      SCOPED_TRACE("offence: " + code + " in a slot for " + wanted);
      const auto [f, slot] = at;
      Block(f, slot, 1, code, 10, 10);
      ComputeUnitRatings(*slots, *tables, 1);
      EXPECT_EQ(U().OffenseRunBlocking[1][static_cast<size_t>(f)], CheckOffensePosition(*tables, f, slot, code) ? 10 : 7);
      L().OffenseLineup[1][static_cast<size_t>(f)][static_cast<size_t>(slot)] = 0;
    }
    for (const auto& [wanted, at] : defenseSlots) {
      SCOPED_TRACE("defence: " + code + " in a slot for " + wanted);
      const auto [f, slot] = at;
      Defend(f, slot, 1, code, 10, 0, 0);
      ComputeUnitRatings(*slots, *tables, 2);
      EXPECT_EQ(U().DefenseVsRun[2][static_cast<size_t>(f)], CheckDefensePosition(*tables, f, slot, code) ? 10 : 7);
      L().DefenseLineup[2][static_cast<size_t>(f)][static_cast<size_t>(slot)] = 0;
    }
  }
}

// Every figure of one side, offence then defence, formation by formation.
std::vector<int> FiguresOf(const UnitRatings& u, int side) {
  std::vector<int> all;
  for (const auto* figure : {&u.OffenseRunBlocking, &u.OffensePassBlocking, &u.RunBlockingLeft, &u.RunBlockingRight}) {
    for (int f = 1; f <= kOffenseFormations; ++f) all.push_back((*figure)[side][f]);
  }
  for (int f = 1; f <= kOffenseFormations; ++f) all.push_back(u.RunBlockingMiddle[side][f]);
  for (const auto* figure : {&u.DefenseVsRun, &u.DefenseVsPass, &u.DefensePassRush, &u.DefenseTotal,
                             &u.RunDefenseLeft, &u.RunDefenseRight, &u.RunDefenseMiddle, &u.ShortZoneCoverage,
                             &u.MediumZoneCoverage, &u.DeepZoneCoverage}) {
    for (int f = 1; f <= kDefenseFormations; ++f) all.push_back((*figure)[side][f]);
  }
  return all;
}

// Side 1 with formation 1 of each unit filled, every player in his own position: blockers 1..11,
// defenders 21..31, each rated differently.
void FillFirstFormations(test::LineupFixture& x) {
  for (int slot = 1; slot <= kFormationSlots; ++slot) {
    x.AddPlayer(1, slot, std::string(x.tables->OffenseSlotPositions[static_cast<size_t>(slot)][1]));
    x.Ratings(1, slot).RunBlock = static_cast<uint8_t>(4 + slot);
    x.Ratings(1, slot).PassBlock = static_cast<uint8_t>(3 + slot);
    x.L().OffenseLineup[1][1][static_cast<size_t>(slot)] = static_cast<uint8_t>(slot);
    const int d = 20 + slot;
    x.AddPlayer(1, d, "", std::string(x.tables->DefenseSlotPositions[static_cast<size_t>(slot)][1]));
    x.Ratings(1, d).RunDefense = static_cast<uint8_t>(5 + slot);
    x.Ratings(1, d).PassDefense = static_cast<uint8_t>(2 + slot);
    x.Ratings(1, d).PassRush = static_cast<uint8_t>(1 + slot);
    x.L().DefenseLineup[1][1][static_cast<size_t>(slot)] = static_cast<uint8_t>(d);
  }
}

// Side 1's figures as a rating with nothing kept gives them, the kept record left as it was.
std::vector<int> FiguresAfresh(test::LineupFixture& x) {
  const UnitRatings kept = x.L().Units;
  x.L().Units = UnitRatings{};
  ComputeUnitRatings(*x.slots, *x.tables, 1);
  std::vector<int> fresh = FiguresOf(x.L().Units, 1);
  x.L().Units = kept;
  return fresh;
}

// A recomputation gives back a formation's figures unworked only while everything they are made
// of is as it was: each input changed in turn, after a first rating, gives the figures a fresh
// rating of the same slots gives. Outside the driver's quiet runs, and across two of them (the
// second must not trust what the first found); a change the game itself makes in a run (a
// lineup, a sideline mark) is followed within the run too.
TEST(UnitRatingsRecomputeTest, EachInputChangedIsRatedAfresh) {
  struct Case {
    const char* change;
    std::function<void(test::LineupFixture&)> apply;
    bool changesFigures = true;
    // Done to the fixture (formation 1 of each unit filled) before the first rating.
    std::function<void(test::LineupFixture&)> prepare = nullptr;
    bool gameChanges = false;  // the game itself may make the change within a quiet run
  };
  // A player in the last slot of the last formation of each unit only, rated 20 in everything.
  auto lastSlots = [](test::LineupFixture& x) {
    x.AddPlayer(1, 60, std::string(x.tables->OffenseSlotPositions[kFormationSlots][kOffenseFormations]));
    x.AddPlayer(1, 61, "", std::string(x.tables->DefenseSlotPositions[kFormationSlots][kDefenseFormations]));
    for (int p : {60, 61}) {
      PlayerRatings& r = x.Ratings(1, p);
      r.RunBlock = r.PassBlock = r.RunDefense = r.PassDefense = r.PassRush = 20;
    }
    x.L().OffenseLineup[1][kOffenseFormations][kFormationSlots] = 60;
    x.L().DefenseLineup[1][kDefenseFormations][kFormationSlots] = 61;
  };
  const std::vector<Case> cases = {
      {"a blocker leaves his slot", [](test::LineupFixture& x) { x.L().OffenseLineup[1][1][8] = 0; }, true, nullptr, true},
      {"another blocker takes a slot",
       [](test::LineupFixture& x) {
         x.AddPlayer(1, 40, "T");
         x.Ratings(1, 40).RunBlock = 30;
         x.L().OffenseLineup[1][1][7] = 40;
       }},
      {"a lineman's run blocking", [](test::LineupFixture& x) { x.Ratings(1, 9).RunBlock = 40; }},
      {"a lineman's pass blocking", [](test::LineupFixture& x) { x.Ratings(1, 9).PassBlock = 40; }},
      {"a back's run blocking", [](test::LineupFixture& x) { x.Ratings(1, 1).RunBlock = 40; }},
      {"a blocker's position",
       [](test::LineupFixture& x) { x.slots->SlotPlayers[1][10].OffensePosition = FixedText("WR", 5); }},
      {"a blocker's injury", [](test::LineupFixture& x) { x.slots->SlotStats[kRealStats][1][10].GameInjury = 2; }},
      {"a blocker sidelined", [](test::LineupFixture& x) { x.L().Sidelined[1][10] = 1; }, true, nullptr, true},
      {"a sidelined blocker back",
       [](test::LineupFixture& x) { x.L().Sidelined[1][10] = 0; }, true,
       [](test::LineupFixture& x) { x.L().Sidelined[1][10] = 1; }, true},
      {"a hurt blocker sidelined as well",  // still counts once as hurt
       [](test::LineupFixture& x) { x.L().Sidelined[1][10] = 1; }, false,
       [](test::LineupFixture& x) { x.slots->SlotStats[kRealStats][1][10].GameInjury = 2; }, true},
      {"the code a line slot wants", [](test::LineupFixture& x) { x.tables->OffenseSlotPositions[9][1] = "WR"; }},
      {"the code a line slot wants, another of one letter",
       [](test::LineupFixture& x) { x.tables->OffenseSlotPositions[9][1] = "T"; }},
      {"a blocker's position longer than any code",
       [](test::LineupFixture& x) { x.slots->SlotPlayers[1][10].OffensePosition = "GUARD-TACKLE"; }},
      // A code of the files' width is kept by its bytes, any other by the slots it fits.
      {"a back's position, another of the files' width but for its last letter",
       [](test::LineupFixture& x) { x.slots->SlotPlayers[1][1].OffensePosition = "QB-RX"; }, true,
       [](test::LineupFixture& x) { x.slots->SlotPlayers[1][1].OffensePosition = "QB-RB"; }},
      {"a blocker's position unpadded, another unpadded",
       [](test::LineupFixture& x) { x.slots->SlotPlayers[1][7].OffensePosition = "C"; }, true,
       [](test::LineupFixture& x) { x.slots->SlotPlayers[1][7].OffensePosition = "T"; }},
      {"a defender's position, another of the files' width but for its last letter",
       [](test::LineupFixture& x) { x.slots->SlotPlayers[1][21].DefensePosition = "DE-LT"; }, true,
       [](test::LineupFixture& x) { x.slots->SlotPlayers[1][21].DefensePosition = "DE-LB"; }},
      {"a defender's position unpadded, another unpadded",
       [](test::LineupFixture& x) { x.slots->SlotPlayers[1][21].DefensePosition = "CB"; }, true,
       [](test::LineupFixture& x) { x.slots->SlotPlayers[1][21].DefensePosition = "DE"; }},
      {"a defender's position, another of the same length",
       [](test::LineupFixture& x) { x.slots->SlotPlayers[1][21].DefensePosition = FixedText("DT", 5); }},
      {"a defender leaves his slot", [](test::LineupFixture& x) { x.L().DefenseLineup[1][1][3] = 0; }, true, nullptr, true},
      {"a defender's run defence", [](test::LineupFixture& x) { x.Ratings(1, 21).RunDefense = 40; }},
      {"a defender's pass defence", [](test::LineupFixture& x) { x.Ratings(1, 29).PassDefense = 40; }},
      {"a defender's pass rush", [](test::LineupFixture& x) { x.Ratings(1, 22).PassRush = 40; }},
      {"a defender's position",
       [](test::LineupFixture& x) { x.slots->SlotPlayers[1][21].DefensePosition = FixedText("CB", 5); }},
      {"the code a defensive slot wants", [](test::LineupFixture& x) { x.tables->DefenseSlotPositions[9][1] = "S"; }},
      {"the formation's number of linemen", [](test::LineupFixture& x) { x.tables->FormationLinemen[1] = 3; }},
      {"the code a line slot wants, one longer than any code",
       [](test::LineupFixture& x) { x.tables->OffenseSlotPositions[9][1] = "CNTR"; }, true,
       // A quarterback at center: out of position, until the slot wants a code no check knows.
       [](test::LineupFixture& x) { x.slots->SlotPlayers[1][9].OffensePosition = "QB"; }},
      {"the code a defensive slot wants, one longer than any code",
       [](test::LineupFixture& x) { x.tables->DefenseSlotPositions[1][1] = "DEND"; }},
      {"a blocker enters the last formation", [](test::LineupFixture& x) { x.L().OffenseLineup[1][12][7] = 9; }, true, nullptr, true},
      {"a defender enters the last front", [](test::LineupFixture& x) { x.L().DefenseLineup[1][15][1] = 21; }, true, nullptr, true},
      {"the run blocking of a blocker only in the last formation",
       [](test::LineupFixture& x) { x.Ratings(1, 60).RunBlock = 40; }, true, lastSlots},
      {"the injury of a blocker only in the last formation",
       [](test::LineupFixture& x) { x.slots->SlotStats[kRealStats][1][60].GameInjury = 1; }, true, lastSlots},
      {"the position of a blocker only in the last formation",
       [](test::LineupFixture& x) { x.slots->SlotPlayers[1][60].OffensePosition = "QB"; }, true, lastSlots},
      {"the pass rush of a defender only in the last front",
       [](test::LineupFixture& x) { x.Ratings(1, 61).PassRush = 40; }, true, lastSlots},
      {"the position of a defender only in the last front",
       [](test::LineupFixture& x) { x.slots->SlotPlayers[1][61].DefensePosition = "QB"; }, true, lastSlots},
      {"the code the last slot of the last formation wants",
       [](test::LineupFixture& x) { x.tables->OffenseSlotPositions[kFormationSlots][kOffenseFormations] = "QB"; },
       true, lastSlots},
      {"the code the last slot of the last front wants",
       [](test::LineupFixture& x) { x.tables->DefenseSlotPositions[kFormationSlots][kDefenseFormations] = "QB"; },
       true, lastSlots},
      {"the last front's number of linemen",
       [](test::LineupFixture& x) {
         // Slot 3 of a front counts to the left by its number of linemen.
         x.L().DefenseLineup[1][kDefenseFormations][3] = 61;
         x.tables->DefenseSlotPositions[3][kDefenseFormations] = "DE";
         x.slots->SlotPlayers[1][61].DefensePosition = "DE";
         ComputeUnitRatings(*x.slots, *x.tables, 1);
         x.tables->FormationLinemen[kDefenseFormations] = x.tables->FormationLinemen[kDefenseFormations] == 4 ? 3 : 4;
       },
       true, lastSlots},
      {"its figures written over",
       [](test::LineupFixture& x) {
         x.L().Units.OffenseRunBlocking[1][1] = 999;
         x.L().Units.DeepZoneCoverage[1][1] = 9;
       },
       false},
  };
  // The quiet runs of the rating before the change and of the one after (0: none).
  struct Runs {
    uint64_t before, after;
  };
  for (const Case& c : cases) {
    std::vector<Runs> runs = {{0, 0}, {1, 2}};
    if (c.gameChanges) runs.push_back({3, 3});
    for (const Runs& r : runs) {
      SCOPED_TRACE(testing::Message() << c.change << ", runs " << r.before << " then " << r.after);
      test::LineupFixture x;
      FillFirstFormations(x);
      if (c.prepare) c.prepare(x);
      ComputeUnitRatings(*x.slots, *x.tables, 1, r.before);
      ComputeUnitRatings(*x.slots, *x.tables, 1, r.before);  // the record now stood earlier in the run
      const std::vector<int> before = FiguresOf(x.L().Units, 1);

      c.apply(x);
      ComputeUnitRatings(*x.slots, *x.tables, 1, r.after);
      const std::vector<int> expected = FiguresAfresh(x);
      EXPECT_EQ(FiguresOf(x.L().Units, 1), expected);
      if (c.changesFigures) {
        EXPECT_NE(expected, before) << "the change must move a figure to show anything";
      } else {
        EXPECT_EQ(expected, before);
      }
    }
  }
}

// The offence's five figures of formation f when it is the only formation filled: no other
// formation's line is there to be met.
std::vector<int> OffenseFiguresAlone(test::LineupFixture& x, int f) {
  const UnitRatings kept = x.L().Units;
  const auto rows = x.L().OffenseLineup[1];
  for (int g = 1; g <= kOffenseFormations; ++g) {
    if (g != f) x.L().OffenseLineup[1][static_cast<size_t>(g)].fill(0);
  }
  x.L().Units = UnitRatings{};
  ComputeUnitRatings(*x.slots, *x.tables, 1);
  const UnitRatings& u = x.L().Units;
  const size_t at = static_cast<size_t>(f);
  std::vector<int> alone = {u.OffenseRunBlocking[1][at], u.OffensePassBlocking[1][at], u.RunBlockingLeft[1][at],
                            u.RunBlockingRight[1][at], u.RunBlockingMiddle[1][at]};
  x.L().OffenseLineup[1] = rows;
  x.L().Units = kept;
  return alone;
}

// The same line standing in every formation counts in each by the codes that formation's line
// slots want: each formation's figures are the ones it gets rated alone, in the first rating and
// after the codes change.
TEST(UnitRatingsRecomputeTest, ALineInManyFormationsCountsByEachFormationsCodes) {
  struct Case {
    const char* what;
    std::function<void(Tables&)> codes;
  };
  const std::vector<Case> cases = {
      {"every line wanting what it wants", [](Tables&) {}},
      {"a center's slot wanting a receiver in one formation", [](Tables& t) { t.OffenseSlotPositions[9][2] = "WR"; }},
      {"the tackles' slots wanting guards in one formation",
       [](Tables& t) {
         t.OffenseSlotPositions[7][3] = "G";
         t.OffenseSlotPositions[11][3] = "G";
       }},
      {"a guard's slot wanting a code no check knows", [](Tables& t) { t.OffenseSlotPositions[8][12] = "CNTR"; }},
      {"only the first formation's line wanting another code", [](Tables& t) { t.OffenseSlotPositions[10][1] = "QB"; }},
      {"two formations apart wanting the same other code",
       [](Tables& t) {
         t.OffenseSlotPositions[9][4] = "TE";
         t.OffenseSlotPositions[9][9] = "TE";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::LineupFixture x;
    FillFirstFormations(x);
    // Formation 1's linemen in every formation, and a back of his own in each, so that no two rows
    // are the same.
    for (int f = 2; f <= kOffenseFormations; ++f) {
      for (size_t slot = 7; slot <= kFormationSlots; ++slot) {
        x.L().OffenseLineup[1][static_cast<size_t>(f)][slot] = x.L().OffenseLineup[1][1][slot];
      }
      x.AddPlayer(1, 40 + f, "RB");
      x.Ratings(1, 40 + f).RunBlock = static_cast<uint8_t>(f);
      x.L().OffenseLineup[1][static_cast<size_t>(f)][1] = static_cast<uint8_t>(40 + f);
    }
    for (bool changed : {false, true}) {
      SCOPED_TRACE(changed ? "after the change" : "before the change");
      if (changed) c.codes(*x.tables);
      ComputeUnitRatings(*x.slots, *x.tables, 1);
      for (int f = 1; f <= kOffenseFormations; ++f) {
        const UnitRatings& u = x.L().Units;
        const size_t at = static_cast<size_t>(f);
        const std::vector<int> figures = {u.OffenseRunBlocking[1][at], u.OffensePassBlocking[1][at],
                                          u.RunBlockingLeft[1][at], u.RunBlockingRight[1][at],
                                          u.RunBlockingMiddle[1][at]};
        EXPECT_EQ(figures, OffenseFiguresAlone(x, f)) << "formation " << f;
      }
    }
  }
}

// One change to side 1, each followed in the tests below by a rating that must give what a fresh
// rating gives; a case is a run of them.
using Step = std::function<void(test::LineupFixture&)>;
struct StepsCase {
  const char* what;
  std::vector<Step> steps;
};
// Player p put at center in side 1's first formation, or at right end in its first front.
Step Center(int p) {
  return [p](test::LineupFixture& x) { x.L().OffenseLineup[1][1][9] = static_cast<uint8_t>(p); };
}
Step RightEnd(int p) {
  return [p](test::LineupFixture& x) { x.L().DefenseLineup[1][1][2] = static_cast<uint8_t>(p); };
}

// A formation's figures are kept by its lineup row, so a row met again is given its old figures:
// they must be the ones its players, their ratings and positions and the tables give now, whatever
// changed while the row was out of the lineup. Each case is a run of steps, each step followed by
// a rating that must give what a fresh rating gives.
TEST(UnitRatingsRecomputeTest, ARowMetAgainIsRatedFromTheInputsOfNow) {
  const std::vector<StepsCase> cases = {
      {"a center rested and back", {Center(40), Center(9)}},
      {"his run blocking changed while he rested",
       {Center(40), [](test::LineupFixture& x) { x.Ratings(1, 9).RunBlock = 40; }, Center(9)}},
      {"his pass blocking changed while he rested",
       {Center(40), [](test::LineupFixture& x) { x.Ratings(1, 9).PassBlock = 40; }, Center(9)}},
      {"his position changed while he rested",
       {Center(40), [](test::LineupFixture& x) { x.slots->SlotPlayers[1][9].OffensePosition = FixedText("QB", 5); },
        Center(9)}},
      {"a real-life injury while he rested",
       {Center(40), [](test::LineupFixture& x) { x.slots->SlotStats[kRealStats][1][9].GameInjury = 3; }, Center(9)}},
      {"sidelined while he rested",
       {Center(40), [](test::LineupFixture& x) { x.L().Sidelined[1][9] = 1; }, Center(9)}},
      {"the substitute's run blocking changed between his turns",
       {Center(40), Center(9), [](test::LineupFixture& x) { x.Ratings(1, 40).RunBlock = 2; }, Center(40)}},
      {"the code the slot wants changed while the row was out",
       {Center(40), [](test::LineupFixture& x) { x.tables->OffenseSlotPositions[9][1] = "T"; }, Center(9)}},
      {"more rows than a formation keeps, then the first again",
       {Center(40), Center(41), Center(42), Center(43), Center(44), Center(45), Center(9), Center(42), Center(40)}},
      {"a rating changed after many rows, then an old row",
       {Center(40), Center(41), Center(42), Center(43), Center(44),
        [](test::LineupFixture& x) { x.Ratings(1, 41).RunBlock = 1; }, Center(41), Center(9)}},
      {"a defensive end rested and his pass rush changed",
       {RightEnd(50), [](test::LineupFixture& x) { x.Ratings(1, 22).PassRush = 40; }, RightEnd(22)}},
      {"the front's number of linemen changed while the row was out",
       {RightEnd(50), [](test::LineupFixture& x) { x.tables->FormationLinemen[1] = 3; }, RightEnd(22)}},
      {"the row's figures written over, then the row again",
       {Center(40),
        [](test::LineupFixture& x) {
          x.L().Units.OffenseRunBlocking[1][1] = 999;
          x.L().Units.DefenseVsRun[1][1] = 999;
        },
        Center(40)}},
  };
  for (const StepsCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::LineupFixture x;
    FillFirstFormations(x);
    for (int p = 40; p <= 45; ++p) {
      x.AddPlayer(1, p, p % 2 == 0 ? "C" : "G");
      x.Ratings(1, p).RunBlock = static_cast<uint8_t>(p - 30);
      x.Ratings(1, p).PassBlock = static_cast<uint8_t>(p - 35);
    }
    x.AddPlayer(1, 50, "", "DT");
    x.Ratings(1, 50).RunDefense = x.Ratings(1, 50).PassRush = 30;
    ComputeUnitRatings(*x.slots, *x.tables, 1);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("after step " + std::to_string(i + 1));
      c.steps[i](x);
      ComputeUnitRatings(*x.slots, *x.tables, 1);
      EXPECT_EQ(FiguresOf(x.L().Units, 1), FiguresAfresh(x));
    }
  }
}

// Within one quiet run of the driver the game changes no rating, code or table, but it sidelines
// players and brings them back: each mark changed must be followed, whichever player it is (to the
// last entry a slot may hold), whether he is in a row yet or not, and however often it changes
// between two ratings. Each step is followed by a rating of the same run that must give what a
// fresh rating gives.
TEST(UnitRatingsRecomputeTest, WithinAQuietRunEverySidelineMarkIsFollowed) {
  constexpr int kLast = kSlotPlayerEntries - 1;
  const auto sideline = [](int p, uint8_t mark) {
    return [p, mark](test::LineupFixture& x) { x.L().Sidelined[1][static_cast<size_t>(p)] = mark; };
  };
  const std::vector<StepsCase> cases = {
      {"the center sidelined and back", {sideline(9, 1), sideline(9, 0)}},
      {"a player of the last entry at center, sidelined and back",
       {Center(kLast), sideline(kLast, 1), sideline(kLast, 0)}},
      {"a player sidelined before he is in a row, put at center, then back",
       {sideline(40, 1), Center(40), sideline(40, 0)}},
      {"a player in no row sidelined between the center's marks",
       {sideline(9, 1), sideline(41, 1), sideline(9, 0)}},
      {"a mark that is not a sideline mark, then one, then not",
       {sideline(9, 2), sideline(9, 1), sideline(9, 2)}},
      {"sidelined and back between two ratings, then sidelined",
       {[](test::LineupFixture& x) {
          x.L().Sidelined[1][9] = 1;
          x.L().Sidelined[1][9] = 0;
        },
        sideline(9, 1)}},
  };
  constexpr uint64_t kRun = 7;
  for (const StepsCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::LineupFixture x;
    FillFirstFormations(x);
    for (int p : {40, 41, kLast}) {
      x.AddPlayer(1, p, "C");
      x.Ratings(1, p).RunBlock = static_cast<uint8_t>(p % 50 + 3);
      x.Ratings(1, p).PassBlock = static_cast<uint8_t>(p % 50 + 1);
    }
    ComputeUnitRatings(*x.slots, *x.tables, 1, kRun);
    ComputeUnitRatings(*x.slots, *x.tables, 1, kRun);  // the record now stood earlier in the run
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("after step " + std::to_string(i + 1));
      c.steps[i](x);
      ComputeUnitRatings(*x.slots, *x.tables, 1, kRun);
      EXPECT_EQ(FiguresOf(x.L().Units, 1), FiguresAfresh(x));
    }
  }
}

// Every figure of one unit of side 1 written over, as someone else's write would leave it.
void OverwriteOffenseFigures(test::LineupFixture& x) {
  UnitRatings& u = x.L().Units;
  for (auto* figure : {&u.OffenseRunBlocking, &u.OffensePassBlocking, &u.RunBlockingLeft, &u.RunBlockingRight}) {
    (*figure)[1].fill(999);
  }
  u.RunBlockingMiddle[1].fill(999);
}
void OverwriteDefenseFigures(test::LineupFixture& x) {
  UnitRatings& u = x.L().Units;
  for (auto* figure : {&u.DefenseVsRun, &u.DefenseVsPass, &u.DefensePassRush, &u.DefenseTotal, &u.RunDefenseLeft,
                       &u.RunDefenseRight, &u.RunDefenseMiddle, &u.ShortZoneCoverage, &u.MediumZoneCoverage,
                       &u.DeepZoneCoverage}) {
    (*figure)[1].fill(999);
  }
}

// A unit whose rows are all as it last rated them gets the figures it wrote then, at once: that
// must hold only while every row of the unit (to the last slot of its last formation) and every
// other input stands, and must write back every figure of the unit, whichever unit changed. Each
// step is followed by a rating that must give what a fresh rating gives.
TEST(UnitRatingsRecomputeTest, AUnitWhoseRowsStandWritesBackWhatTheyWereGiven) {
  const auto lastOffenseSlot = [](int p) {
    return [p](test::LineupFixture& x) {
      x.L().OffenseLineup[1][kOffenseFormations][kFormationSlots] = static_cast<uint8_t>(p);
    };
  };
  const auto lastDefenseSlot = [](int p) {
    return [p](test::LineupFixture& x) {
      x.L().DefenseLineup[1][kDefenseFormations][kFormationSlots] = static_cast<uint8_t>(p);
    };
  };
  const std::vector<StepsCase> cases = {
      {"the last slot of the last formation filled and emptied", {lastOffenseSlot(40), lastOffenseSlot(0)}},
      {"the last slot of the last front filled and emptied", {lastDefenseSlot(50), lastDefenseSlot(0)}},
      {"the defence written over, then the offence changed",
       {OverwriteDefenseFigures, Center(40), OverwriteDefenseFigures, Center(9)}},
      {"the offence written over, then the defence changed",
       {OverwriteOffenseFigures, RightEnd(50), OverwriteOffenseFigures, RightEnd(22)}},
      {"both written over with every row standing", {[](test::LineupFixture& x) {
         OverwriteOffenseFigures(x);
         OverwriteDefenseFigures(x);
       }}},
      {"a defender's pass rush changed with every row standing, then a row out and back",
       {[](test::LineupFixture& x) { x.Ratings(1, 22).PassRush = 40; }, RightEnd(50), RightEnd(22)}},
      {"a lineman sidelined and back with every row standing",
       {[](test::LineupFixture& x) { x.L().Sidelined[1][9] = 1; },
        [](test::LineupFixture& x) { x.L().Sidelined[1][9] = 0; }}},
      {"the code a front slot wants changed with every row standing",
       {[](test::LineupFixture& x) { x.tables->DefenseSlotPositions[2][1] = "CB"; }}},
  };
  for (const StepsCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::LineupFixture x;
    FillFirstFormations(x);
    x.AddPlayer(1, 40, "T");
    x.Ratings(1, 40).RunBlock = 17;
    x.Ratings(1, 40).PassBlock = 13;
    x.AddPlayer(1, 50, "", "DT");
    x.Ratings(1, 50).RunDefense = x.Ratings(1, 50).PassDefense = x.Ratings(1, 50).PassRush = 30;
    ComputeUnitRatings(*x.slots, *x.tables, 1);
    ComputeUnitRatings(*x.slots, *x.tables, 1);  // every row now as last rated
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("after step " + std::to_string(i + 1));
      c.steps[i](x);
      ComputeUnitRatings(*x.slots, *x.tables, 1);
      EXPECT_EQ(FiguresOf(x.L().Units, 1), FiguresAfresh(x));
    }
  }
}

// The same over a long run of random changes of the kinds a game and its coaches make: players
// moved in and out of slots, rows put back as they were some calls before, ratings, positions,
// injuries and sideline marks changed, and in some runs the codes the slots want and the fronts'
// numbers of linemen too. After every call the figures are a fresh rating's.
struct RandomRun {
  const char* what;
  unsigned seed;
  int highestPlayer;  // players 1..highestPlayer take the slots
  bool tablesChange;
  // The driver's quiet run every call belongs to (0: none); within one, only what the game itself
  // changes is changed (the rows and the sideline marks).
  uint64_t quietRun = 0;
};

void ExpectFreshOverRandomChanges(const RandomRun& run) {
  test::LineupFixture x;
  FillFirstFormations(x);
  const std::vector<std::string> offense = {"QB", "RB", "WR", "TE", "T", "G", "C", "C-G", "OL", "HB"};
  const std::vector<std::string> defense = {"DE", "DT", "DL", "ILB", "OLB", "LB", "CB", "S", "DB", "DE-LB"};
  // Codes a slot may want: those the checks know, one they do not, and texts longer than any code.
  const std::vector<std::string> offenseWanted = {"QB", "RB", "WR", "TE", "T", "G", "C", "", "OL", "CNTR"};
  const std::vector<std::string> defenseWanted = {"DE", "DT", "DL", "ILB", "OLB", "LB",
                                                  "CB", "S",  "DB", "",    "E",   "LNBK"};
  for (int p = 32; p <= run.highestPlayer; ++p) {
    x.AddPlayer(1, p, offense[static_cast<size_t>(p) % offense.size()],
                defense[static_cast<size_t>(p) % defense.size()]);
    PlayerRatings& r = x.Ratings(1, p);
    r.RunBlock = r.PassBlock = r.RunDefense = r.PassDefense = r.PassRush = static_cast<uint8_t>(p - 25);
  }
  std::mt19937 rng(run.seed);
  const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int highest = run.highestPlayer;
  const auto player = [&] { return pick(0, 3) == 0 ? 0 : pick(1, highest); };  // an empty slot now and then
  const auto anyPlayer = [&] { return static_cast<size_t>(pick(1, highest)); };
  struct Rows {
    std::array<FormationSlots, kOffenseFormations + 1> offense;
    std::array<FormationSlots, kDefenseFormations + 1> defense;
  };
  std::vector<Rows> earlier;
  constexpr std::array<int, 6> kGameChanges = {0, 1, 2, 3, 4, 8};
  for (int step = 0; step < 600; ++step) {
    Lineups& l = x.L();
    const int kind = run.quietRun != 0 ? kGameChanges[static_cast<size_t>(pick(0, 5))]
                                       : pick(0, run.tablesChange ? 11 : 8);
    switch (kind) {
      case 0:
      case 1:
        l.OffenseLineup[1][static_cast<size_t>(pick(1, kOffenseFormations))]
                       [static_cast<size_t>(pick(1, 11))] = static_cast<uint8_t>(player());
        break;
      case 2:
      case 3:
        l.DefenseLineup[1][static_cast<size_t>(pick(1, kDefenseFormations))]
                       [static_cast<size_t>(pick(1, 11))] = static_cast<uint8_t>(player());
        break;
      case 4:  // the rows of some calls before
        if (!earlier.empty()) {
          const Rows& back = earlier[static_cast<size_t>(pick(0, static_cast<int>(earlier.size()) - 1))];
          l.OffenseLineup[1] = back.offense;
          l.DefenseLineup[1] = back.defense;
        }
        break;
      case 5: {
        PlayerRatings& r = x.Ratings(1, static_cast<int>(anyPlayer()));
        uint8_t* rating[] = {&r.RunBlock, &r.PassBlock, &r.RunDefense, &r.PassDefense, &r.PassRush};
        *rating[pick(0, 4)] = static_cast<uint8_t>(pick(0, 60));
        break;
      }
      case 6: {
        PlayerRecord& r = x.slots->SlotPlayers[1][anyPlayer()];
        if (pick(0, 1) == 0) {
          r.OffensePosition = FixedText(offense[static_cast<size_t>(pick(0, 9))], 5);
        } else {
          r.DefensePosition = FixedText(defense[static_cast<size_t>(pick(0, 9))], 5);
        }
        break;
      }
      case 7:
        x.slots->SlotStats[kRealStats][1][anyPlayer()].GameInjury = static_cast<uint8_t>(pick(0, 1));
        break;
      case 8:
        l.Sidelined[1][anyPlayer()] = static_cast<uint8_t>(pick(0, 1));
        break;
      case 9:
        x.tables->OffenseSlotPositions[static_cast<size_t>(pick(1, 11))]
                                      [static_cast<size_t>(pick(1, kOffenseFormations))] =
            offenseWanted[static_cast<size_t>(pick(0, 9))];
        break;
      case 10:
        x.tables->DefenseSlotPositions[static_cast<size_t>(pick(1, 11))]
                                      [static_cast<size_t>(pick(1, kDefenseFormations))] =
            defenseWanted[static_cast<size_t>(pick(0, 11))];
        break;
      default:
        x.tables->FormationLinemen[static_cast<size_t>(pick(1, kDefenseFormations))] = pick(3, 5);
        break;
    }
    if (step % 5 == 0) earlier.push_back({l.OffenseLineup[1], l.DefenseLineup[1]});
    ComputeUnitRatings(*x.slots, *x.tables, 1, run.quietRun);
    ASSERT_EQ(FiguresOf(x.L().Units, 1), FiguresAfresh(x)) << "after step " << step;
  }
}

TEST(UnitRatingsRecomputeTest, KeptFiguresAreAFreshRatingsOverALongRunOfChanges) {
  const std::vector<RandomRun> runs = {
      {"players, ratings, positions, injuries and sideline marks", 90, 45, false},
      // The record lists its players by number, up to the last entry a slot may hold.
      {"and the slots' codes and the fronts, players numbered up to the last entry", 91,
       kSlotPlayerEntries - 1, true},
      {"the same, another run", 92, kSlotPlayerEntries - 1, true},
      {"within one quiet run: rows and sideline marks, players numbered up to the last entry", 93,
       kSlotPlayerEntries - 1, false, 5},
  };
  for (const RandomRun& run : runs) {
    SCOPED_TRACE(run.what);
    ExpectFreshOverRandomChanges(run);
  }
}

}  // namespace
}  // namespace huddle
