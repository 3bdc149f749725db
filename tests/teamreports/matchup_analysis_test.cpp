/*
 * Sets up an offence on side 1 and a defence on side 2, asks MatchupGridTexts for the man, zone
 * and run grids of a formation pair, and checks the cells as well as the working arrays left in
 * MatchupState. Ratings and unit figures must be in place before Grids runs, since the texts are
 * made during that call. The scale of rating words has a test of its own.
 */
#include "teamreports/matchup_analysis.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

TEST(MatchupRatingWordTest, ClampedAndRoundedHalfToEven) {
  struct Case {
    double x;
    const char* word;
  };
  // Whole steps from 0 to 10 carry the words. 4.5 goes to the even 4 and 5.5 to the even 6, so
  // they land two words apart; 14 is held at 10 and -3 at 0.
  const Case cases[] = {
      {5, "Average"},     {4.5, "Below Average"}, {5.5, "Above Average"}, {2.5, "Poor"},
      {7, "Good"},        {10, "Excellent+"},     {14, "Excellent+"},     {0, "Very Poor-"},
      {-3, "Very Poor-"}, {9.4, "Excellent"},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchupRatingWord(c.x), c.word) << c.x;
}

// Offence (side 1): slots 1..5 are WR, WR, TE, RB, RB in every formation, players 1..5.
// Defence (side 2): four linemen, three linebackers, corners in slots 8 and 9, safeties in 10
// and 11 (players 21..31), or, with `fiveBacks`, two linebackers and five backs.
class MatchupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* offense[] = {"", "WR", "WR", "TE", "RB", "RB"};
    for (int f = 1; f <= 15; ++f) {
      // The position tables are indexed by slot, then formation; the lineups below by side,
      // formation, slot.
      for (int s = 1; s <= 5; ++s) tables.OffenseSlotPositions[s][f] = offense[s];
      tables.FormationReceivers[f] = 3;
      Defense(f, false);
    }
    for (int f = 1; f <= 12; ++f)
      for (int s = 1; s <= 5; ++s) slots->lineups.OffenseLineup[1][f][s] = static_cast<uint8_t>(s);
    for (int f = 1; f <= 15; ++f)
      for (int s = 1; s <= 11; ++s) slots->lineups.DefenseLineup[2][f][s] = static_cast<uint8_t>(20 + s);
    for (int p = 1; p <= 5; ++p) slots->SlotPlayers[1][p].ShortName = "Rec" + std::to_string(p) + "      ";
    for (int p = 21; p <= 31; ++p) slots->SlotPlayers[2][p].ShortName = "Def" + std::to_string(p);
    Receiving(1, 8);
    Receiving(2, 1);
    Covering(28, 8);  // first corner
    Covering(29, 0);  // second corner
  }
  void Defense(int f, bool fiveBacks) {
    // Entry 0 is a filler, so that slots count from 1. The three counts below have to agree with
    // the positions and add up to eleven: 4 + 3 + 4 or 4 + 2 + 5. With five backs the corners
    // stand in slots 7 and 8 and player 31, in slot 11, is the extra back.
    const char* four[] = {"", "DE", "DT", "DT", "DE", "OLB", "ILB", "OLB", "CB", "CB", "S", "S"};
    const char* five[] = {"", "DE", "DT", "DT", "DE", "OLB", "OLB", "CB", "CB", "S", "S", "DB"};
    for (int s = 1; s <= 11; ++s) tables.DefenseSlotPositions[s][f] = fiveBacks ? five[s] : four[s];
    tables.FormationLinemen[f] = 4;
    tables.FormationLinebackers[f] = fiveBacks ? 2 : 3;
    tables.FormationDefensiveBacks[f] = fiveBacks ? 5 : 4;
  }
  void Receiving(int p, int r) { slots->SlotRatings[1][p].Receiving = static_cast<uint8_t>(r); }
  void Covering(int p, int r) { slots->SlotRatings[2][p].PassDefense = static_cast<uint8_t>(r); }
  // The state is a fixture member, so a test can read receivers, defenders and cover map after the
  // call, and a second call works on the same state.
  MatchupGrids Grids(int offenseFormation, int defenseFormation, int swap = 0) {
    state.TempOffenseFormation = offenseFormation;
    state.TempDefenseFormation = defenseFormation;
    return MatchupGridTexts(*slots, tables, swap, state);
  }
  UnitRatings& Units() { return slots->lineups.Units; }

  Tables tables;
  std::unique_ptr<TeamSlots> slots = std::make_unique<TeamSlots>();
  MatchupState state;
};

TEST_F(MatchupTest, BestReceiverMeetsBestDefender) {
  struct Case {
    int receiving, covering;
    std::string text, word;
  };
  // The word is that of receiving - covering + 5: 9 - 4 + 5 = 10 and 4 - 9 + 5 = 0. Even at 4,
  // player 1 outranks the other wide out's 1 and stays in the first pairing, grid row 2.
  const Case cases[] = {
      {8, 8, "Rec1 (8) vs Def28 (8)", "Average"},
      {9, 4, "Rec1 (9) vs Def28 (4)", "Excellent+"},
      {4, 9, "Rec1 (4) vs Def28 (9)", "Very Poor-"},
      {8, 11, "Rec1 (8) vs Def28 (10+)", "Poor"},  // the word of 8 - 11 + 5
  };
  for (const Case& c : cases) {
    Receiving(1, c.receiving);
    Covering(28, c.covering);
    const MatchupGrids g = Grids(1, 1);
    ASSERT_EQ(g.Man.size(), 7u);
    EXPECT_EQ(g.Man[2][0], c.text);
    EXPECT_EQ(g.Man[2][1], c.word) << c.text;
  }
}

TEST_F(MatchupTest, ReceiversRankedWideOutsThenTightEndsThenBacks) {
  Receiving(4, 9);  // a back with the best hands still comes after the tight end
  Grids(1, 1);
  // Position decides before rating: wide out 2, rated 1, still precedes the tight end and the back
  // rated 9.
  EXPECT_EQ(state.TempReceivers[1], 1);
  EXPECT_EQ(state.TempReceivers[2], 2);
  EXPECT_EQ(state.TempReceivers[3], 3);
  EXPECT_EQ(state.TempReceivers[4], 4);
  EXPECT_EQ(state.TempCoverMap[1], 28);
  EXPECT_EQ(state.TempCoverMap[2], 29);
}

TEST_F(MatchupTest, SwapCornersOnlyInTheFirstSevenFormations) {
  Grids(1, 3, 1);
  EXPECT_EQ(state.TempCoverMap[1], 29);
  EXPECT_EQ(state.TempCoverMap[2], 28);
  // The ends of the range in which the swap argument has no effect. The map has to be written anew
  // here, as the state still holds the swapped pair from formation 3.
  for (int f : {8, 15}) {
    Grids(1, f, 1);
    EXPECT_EQ(state.TempCoverMap[1], 28) << f;
    EXPECT_EQ(state.TempCoverMap[2], 29) << f;
  }
}

TEST_F(MatchupTest, FifthBackIsACandidateAtAFlatValueBeyondTheCount) {
  Defense(4, true);  // 3 receivers - 5 backs + 12 = 10 defenders considered; the fifth back is slot 11
  Covering(31, 9);   // his rating does not count
  Covering(30, 50);  // a safety rated 50 is worth 250, below the flat 400
  Grids(1, 4);
  EXPECT_EQ(state.TempDefenders[3], 31);
  EXPECT_EQ(state.TempDefenderValues[3], 400);
  EXPECT_EQ(state.TempCoverMap[3], 31);
}

TEST_F(MatchupTest, ZoneWordsDependOnTheDefenceOnly) {
  Units().DefenseVsPass[2][1] = 30;
  Units().ShortZoneCoverage[2][1] = 4;
  Units().MediumZoneCoverage[2][1] = -7;
  Units().DeepZoneCoverage[2][1] = 20;
  // Belongs to offence formation 2 alone, which the second Grids call uses; equal zone grids show
  // that it does not reach them.
  Units().OffenseRunBlocking[1][2] = 50;
  const MatchupGrids first = Grids(1, 1);
  EXPECT_EQ(first.Zone, Grids(2, 1).Zone);
  // The words fit (34 - 30 - c) / 4 + 5, with c the coverage figure, 0 for the average: 6 for the
  // average, 5 for short, 7.75 and so 8 for medium, 1 for long.
  const std::vector<std::array<std::string, 2>> expected = {{"Zone", "Success"},
                                                            {"Average Zone", "Above Average"},
                                                            {"Short Zone", "Average"},
                                                            {"Medium Zone", "Very Good"},
                                                            {"Long Zone", "Very Poor"}};
  EXPECT_EQ(first.Zone, expected);
  EXPECT_EQ(first.Man[1][1], "Average");  // (30 - 30) / 4 + 5
}

TEST_F(MatchupTest, RunRowsAdjustmentAndWord) {
  struct Case {
    int blocking, middle, left, right;
    size_t row;
    const char* adj;
    const char* word;
  };
  // Base = run blocking + 28 - defence against the run (0 here).
  const Case cases[] = {
      {6, 1, 0, 0, 6, "0.0", "Average"},   // off tackle right: 34 + 0.5 x 1 = 34.5
      {14, 1, 0, 0, 6, "0.8", "Good"},     // 42.5
      {-4, 1, 0, 0, 6, "-1.0", "Poor"},    // 24.5: 2.5 rounds to 2
      {6, 0, 10, 0, 5, "0.0", "Average"},  // off tackle left weights the left share 0.05
      {6, 0, 0, 10, 6, "0.7", "Good"},     // 34 + 0.7 x 10 = 41
      {7, 0, 0, 0, 1, "0.1", "Average"},   // average run 35
      {7, 0, 10, 0, 9, "0.1", "Average"},  // pitch left 35 + 0.9
  };
  for (const Case& c : cases) {
    // Wipes the shares of the previous case, which would otherwise add to this one.
    Units() = {};
    Units().OffenseRunBlocking[1][1] = c.blocking;
    Units().RunBlockingMiddle[1][1] = static_cast<int16_t>(c.middle);
    Units().RunBlockingLeft[1][1] = c.left;
    Units().RunBlockingRight[1][1] = c.right;
    const MatchupGrids g = Grids(1, 1);
    ASSERT_EQ(g.Run.size(), 11u);
    // The expected cells fit a figure that loses its fraction, then 34: a tenth of the rest is the
    // adjustment, a quarter of it plus 5 the word. 42.5 gives 42, so 0.8 and 8 / 4 + 5 = 7, Good;
    // 35.9 gives 35, so 0.1 and not 0.2.
    EXPECT_EQ(g.Run[c.row][1], c.adj) << g.Run[c.row][0];
    EXPECT_EQ(g.Run[c.row][2], c.word) << g.Run[c.row][0];
  }
}

TEST_F(MatchupTest, DefenceSharesCountAgainstTheOffence) {
  Units().OffenseRunBlocking[1][1] = 6;
  Units().RunBlockingLeft[1][1] = 10;
  Units().RunDefenseLeft[2][1] = 10;  // the shares cancel: sweep left stays at the base
  // A negative defence figure raises the base: 6 + 28 + 1 = 35, shown as 0.1.
  Units().DefenseVsRun[2][1] = -1;
  const MatchupGrids g = Grids(1, 1);
  EXPECT_EQ(g.Run[7][0], "Sweep-L");
  EXPECT_EQ(g.Run[7][1], "0.1");
}

}  // namespace
}  // namespace huddle
