/*
 * Checks who may be swapped into a lineup slot, how the offered rows and the player panel are
 * worded, and what a swap writes. The fit rule is tested on bare code strings; the other tests
 * fill the fixture's tables and slots with players and pass them to the quick-sub functions with a
 * slot built by At. A lineup is held twice, by slot and by player, and the swap tests check that
 * both sides stay in step.
 */
#include "coach/quick_sub.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lineup_fixture.h"

namespace huddle {
namespace {

using test::LineupFixture;

constexpr int kSide = 1;
constexpr int kTeam = 9;  // LineupFixture's team

// Side and team are fixed here, so a test varies just the unit, the formation and the slot.
QuickSubSlot At(bool offense, int formation, int slot) {
  return QuickSubSlot{kSide, offense, formation, slot, kTeam};
}

bool Lists(const std::vector<int>& candidates, int p) {
  return std::find(candidates.begin(), candidates.end(), p) != candidates.end();
}

// The flag chooses which set of codes applies: "HB" fits an offensive RB slot but not a defensive
// one, and "LB" fits no offensive slot that wants "OLB".
TEST(QuickSubFits, OwnFitRule) {
  struct Case {
    bool offense;
    const char* wanted;
    const char* code;
    bool fits;
  };
  // The rule is not a plain match on the parts of a code. "DE-LB" fits DE and LB slots but neither
  // OLB nor ILB, while plain "LB" fits both of those; "C-G" and "OL" fit none of the line slots
  // tried here.
  const Case cases[] = {
      {true, "QB", "QB-RB", true},  {true, "RB", "QB-RB", true},    {true, "C", "C-G", false},
      {true, "G", "C-G", false},    {true, "T", "OL", false},       {true, "G", "OL", false},
      {true, "RB", "HB", true},     {true, "TE", "HB", true},       {true, "WR", "HB", false},
      {true, "TE", "TE-WR", true},  {true, "WR", "TE-WR", true},    {false, "DE", "DE-LB", true},
      {false, "LB", "DE-LB", true}, {false, "OLB", "DE-LB", false}, {false, "ILB", "DE-LB", false},
      {false, "ILB", "LB", true},   {false, "OLB", "LB", true},     {false, "CB", "DB", true},
      {false, "S", "DB", true},     {false, "DE", "DL", true},      {false, "DT", "DL", true},
      {false, "LB", "DL", false},   {false, "RB", "HB", false},     {true, "OLB", "LB", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QuickSubFits(c.offense, c.wanted, c.code), c.fits) << c.wanted << " <- " << c.code;
}

class QuickSubTest : public ::testing::Test, public LineupFixture {
 protected:
  // Writes both directions of the lineup: slot to player and player to slot. Setting one alone
  // would give the code under test a lineup that contradicts itself.
  void Place(int formation, int slot, int p) {
    L().OffenseLineup[kSide][formation][slot] = static_cast<uint8_t>(p);
    L().OffensePlatoonSlot[kSide][formation][p] = static_cast<uint8_t>(slot);
  }
};

// Slot 6 wants a quarterback, slot 1 a back and slots 7 to 11 linemen. The "QB-RB" player is
// offered for both of the first two.
TEST_F(QuickSubTest, CandidatesByPositionAndSlot) {
  AddPlayer(kSide, 1, "QB-RB");
  AddPlayer(kSide, 2, "C-G");
  AddPlayer(kSide, 3, "OL");
  AddPlayer(kSide, 4, "G");
  AddPlayer(kSide, 5, "G");
  Place(1, 8, 4);  // guard in slot 8
  Place(1, 9, 5);  // a guard playing centre in slot 9
  const auto quarterback = QuickSubCandidates(*tables, *slots, At(true, 1, 6));
  const auto back = QuickSubCandidates(*tables, *slots, At(true, 1, 1));
  EXPECT_TRUE(Lists(quarterback, 1));
  EXPECT_TRUE(Lists(back, 1));
  for (int slot = 7; slot <= 11; ++slot) {
    const auto line = QuickSubCandidates(*tables, *slots, At(true, 1, slot));
    EXPECT_FALSE(Lists(line, 2)) << slot;
    EXPECT_FALSE(Lists(line, 3)) << slot;
  }
  // Players 4 and 5 are both guards, but 5 already holds slot 9 of this formation, so just 4, the
  // man in the slot itself, is listed.
  const auto guard = QuickSubCandidates(*tables, *slots, At(true, 1, 8));
  EXPECT_EQ(guard, std::vector<int>{4});
  EXPECT_EQ(QuickSubRow(*slots, At(true, 1, 8), 4, 4), "G   0/0 *");
}

TEST_F(QuickSubTest, DefensiveFitByFormation) {
  AddPlayer(kSide, 1, "", "DE-LB");
  // 4-3 Basic: slot 1 "DE", slot 5 "OLB", slot 6 "ILB"; 5-2 Basic: slot 6 "LB".
  EXPECT_TRUE(Lists(QuickSubCandidates(*tables, *slots, At(false, 1, 1)), 1));
  EXPECT_FALSE(Lists(QuickSubCandidates(*tables, *slots, At(false, 1, 5)), 1));
  EXPECT_FALSE(Lists(QuickSubCandidates(*tables, *slots, At(false, 1, 6)), 1));
  // The position table is indexed by slot and then formation, the reverse of the lineup arrays.
  ASSERT_EQ(tables->DefenseSlotPositions[6][3], "LB");
  EXPECT_TRUE(Lists(QuickSubCandidates(*tables, *slots, At(false, 3, 6)), 1));
}

// Players 1 to 4 each fail for a different reason, so a lost check shows up as that player's
// number in the list. Player 4 is on team 12 while the slot asks for team 9.
TEST_F(QuickSubTest, UnavailablePlayersAreNotOffered) {
  for (int p = 1; p <= 5; ++p) AddPlayer(kSide, p, "WR");
  slots->SlotPlayers[kSide][1].Injury = 2;
  L().PlayAnyway[kSide][1] = 1;  // kept in the lineup, still injured
  L().Sidelined[kSide][2] = 1;
  slots->SlotPlayers[kSide][3].Inactive = 99;
  slots->SlotPlayers[kSide][4].Team = 12;
  EXPECT_EQ(QuickSubCandidates(*tables, *slots, At(true, 1, 3)), std::vector<int>{5});
}

TEST_F(QuickSubTest, RowsShowRatings) {
  AddPlayer(kSide, 1, "T", "DE");
  AddPlayer(kSide, 2, "RB", "S");
  slots->SlotLastNames[kSide][1] = "Stone";
  slots->SlotLastNames[kSide][2] = "Quick";
  Ratings(kSide, 1).RunBlock = 12;
  Ratings(kSide, 1).PassBlock = 7;
  Ratings(kSide, 1).RunDefense = 3;
  Ratings(kSide, 1).PassRush = 4;
  Ratings(kSide, 1).PassDefense = 0;
  Ratings(kSide, 1).TotalDefense = 7;
  // Blocking ratings only when a lineman is replaced.
  EXPECT_EQ(QuickSubRow(*slots, At(true, 1, 7), 1, 1), "T  Stone 10+/7 *");
  // The slot decides whether blocking ratings appear, not the player's code: this back gets them
  // in slot 7, and the tackle loses them in slot 1. The star needs the row's player to equal the
  // last argument; otherwise two blanks take its place.
  EXPECT_EQ(QuickSubRow(*slots, At(true, 1, 7), 2, 1), "RB  Quick 0/0  ");
  EXPECT_EQ(QuickSubRow(*slots, At(true, 1, 1), 1, 2), "T  Stone  ");
  // Run defence, pass rush and pass defence come first, then the total. Its last digit stays in
  // one column, so 7 follows five blanks and 10 follows four, with the plus sign beyond.
  EXPECT_EQ(QuickSubRow(*slots, At(false, 1, 1), 1, 2), "DE  Stone  3/4/0     7  ");
  Ratings(kSide, 1).TotalDefense = 11;
  EXPECT_EQ(QuickSubRow(*slots, At(false, 1, 1), 1, 1), "DE  Stone  3/4/0    10+ *");
}

TEST_F(QuickSubTest, SubstitutionInThisFormation) {
  AddPlayer(kSide, 1, "RB");
  AddPlayer(kSide, 2, "RB");
  Place(1, 2, 1);
  Place(2, 2, 1);
  // With false as the last argument the swap stays in formation 1. The replaced player's own entry
  // goes back to 0, meaning he holds no slot there.
  QuickSubstitute(*tables, *slots, At(true, 1, 2), 2, false);
  EXPECT_EQ(L().OffenseLineup[kSide][1][2], 2);
  EXPECT_EQ(L().OffensePlatoonSlot[kSide][1][2], 2);
  EXPECT_EQ(L().OffensePlatoonSlot[kSide][1][1], 0);
  EXPECT_EQ(L().OffenseLineup[kSide][2][2], 1);  // other formations untouched
}

TEST_F(QuickSubTest, GlobalSubstitutionReachesFormationsWantingTheSamePosition) {
  AddPlayer(kSide, 1, "RB");
  AddPlayer(kSide, 2, "RB");
  AddPlayer(kSide, 3, "WR");
  const int proBasic2 = 2, fourWide = 6, fullhouse = 11;
  // The expectations below rest on these table entries. Slot 2 wants a receiver in formation 6, so
  // it is passed over; in formation 11 it wants a back, but player 2 is already in slot 1 there
  // and must not appear twice.
  ASSERT_EQ(tables->OffenseSlotPositions[2][fourWide], "WR");
  ASSERT_EQ(tables->OffenseSlotPositions[2][fullhouse], "RB");
  Place(1, 2, 1);
  Place(proBasic2, 2, 1);
  Place(fourWide, 2, 3);
  Place(fullhouse, 2, 1);
  Place(fullhouse, 1, 2);  // the new player already plays in the fullhouse
  QuickSubstitute(*tables, *slots, At(true, 1, 2), 2, true);
  EXPECT_EQ(L().OffenseLineup[kSide][1][2], 2);
  EXPECT_EQ(L().OffenseLineup[kSide][proBasic2][2], 2);
  EXPECT_EQ(L().OffensePlatoonSlot[kSide][proBasic2][2], 2);
  EXPECT_EQ(L().OffensePlatoonSlot[kSide][proBasic2][1], 0);
  EXPECT_EQ(L().OffenseLineup[kSide][fourWide][2], 3);
  EXPECT_EQ(L().OffenseLineup[kSide][fullhouse][2], 1);
  EXPECT_EQ(L().OffenseLineup[kSide][fullhouse][1], 2);
}

TEST_F(QuickSubTest, PanelOfOffensiveAndDefensivePlayers) {
  AddPlayer(kSide, 1, "RB", "LB");
  slots->SlotPlayers[kSide][1].RushingStyle = "I";
  slots->SlotPlayers[kSide][1].ShortYardage = 4;
  StatLine& real = slots->SlotStats[kRealStats][kSide][1];
  real.RushAttempts = 200;
  real.RushYards = 900;
  real.RushTouchdowns = 7;
  StatLine& today = slots->SlotStats[kGameStats][kSide][1];
  today.Tackles = 6;
  const auto offense = QuickSubPanel(*slots, At(true, 1, 1), 1);
  // Stops the test before the fixed indexes below could run past the end.
  ASSERT_GE(offense.size(), 10u);
  EXPECT_EQ(offense[0].text, "  Inside Runner");
  EXPECT_EQ(offense[1].text, "  Short: 4    Breakaway: 0");
  // The average is yards over attempts, 900 / 200 = 4.5; with no receptions the line below shows
  // 0.0.
  EXPECT_EQ(offense[5].text, "  Rushing: 200-900-7    4.5");
  EXPECT_EQ(offense[6].text, "  Receiving: 0-0-0    0.0");
  const auto tag = std::find_if(offense.begin(), offense.end(), [](const PanelLine& l) { return l.bold; });
  ASSERT_NE(tag, offense.end());
  EXPECT_EQ(tag->text, "       Today");
  EXPECT_EQ((tag - 1)->text, std::string(40, '-'));

  real.RushAttempts = 0;  // no runner style without carries
  EXPECT_EQ(QuickSubPanel(*slots, At(true, 1, 1), 1)[0].text, "  Short: 4    Breakaway: 0");

  // The tackles were set in the game statistics alone, so the 6 shows that this line reads today's
  // figures.
  const auto defense = QuickSubPanel(*slots, At(false, 1, 5), 1);
  EXPECT_TRUE(defense[0].bold);
  EXPECT_EQ(defense.back().text, "   Deflections: 0");
  EXPECT_EQ(defense[6].text, "   Tackles: 6");
}

}  // namespace
}  // namespace huddle
