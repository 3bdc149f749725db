/*
 * Checks where the vertical chart puts its markers, texts, yard rows and end zone.
 * DrawVerticalOffense and DrawVerticalDefense both write into the fixture's one VerticalField, and
 * the defence reads the places the offence left there, so the offence is drawn first whenever
 * coverage matters. Tests change the game, the lineups or the size and draw again; settings from
 * earlier steps stay in force within a test. Tops grow downward, from the defence's deep backs to
 * the offence's backfield.
 */
#include "display/vertical_field.h"

#include <gtest/gtest.h>

#include "common/dice.h"
#include "common/rounding.h"
#include "engine/presnap_fixture.h"
#include "model/game_hooks.h"

namespace huddle {
namespace {

// Pro Basic 1 (two backs, two receivers, a tight end) against the 4-3 on a chart of the design
// size (no scaling) in the design window: markers are 1640 x 310. Side 1 has the ball.
class VerticalFieldTest : public ::testing::Test, public test::PresnapFixture {
 protected:
  VerticalFieldTest() {
    StandardOffense();
    StandardDefense();
    const char* dime[] = {"", "DE", "DT", "DE", "OLB", "OLB", "CB", "CB", "S", "S", "CB", "CB"};
    for (int s = 1; s <= 11; ++s) Defense(7, s, s, dime[s]);
    // Slots count from 1, so entry 0 is blank. The tests rely on this order: slot 1 is a lineman,
    // 5 a linebacker, 8 and 9 the corners, 10 and 11 the safeties.
    const char* fourThree[] = {"", "DE", "DE", "DT", "DT", "OLB", "ILB", "OLB", "CB", "CB", "S", "S"};
    for (int s = 1; s <= 11; ++s) DefensePlayer(s).DefensePosition = fourThree[s];
    Field();
    for (int p = 1; p <= 11; ++p) {
      slots->SlotLastNames[1][p] = "Off" + std::to_string(p);
      slots->SlotLastNames[2][p] = "Def" + std::to_string(p);
      // The short names end in blanks, while the expected texts such as "D4-K" have none, so the
      // drawing has to trim them.
      slots->SlotShortNames[1][p] = "O" + std::to_string(p) + "   ";
      slots->SlotShortNames[2][p] = "D" + std::to_string(p) + "   ";
    }
    slots->SlotTeamMisc[1].RoadBackColor = 0x0000FF;
    slots->SlotTeamMisc[1].RoadForeColor = 0xFFFFFF;
    slots->SlotTeamMisc[2].HomeBackColor = 0x00FF00;
    slots->SlotTeamMisc[2].HomeForeColor = 0x000000;
    game->PlayPhase = "OFFENSE";
    game->YardsToGoal = 65;
    game->YardsToGo = 10;
    game->GameType = "L";
    size.FieldWidth = 10318;
    size.FieldHeight = 3596;
    size.WindowWidth = 14400;
    size.WindowHeight = 11220;
    for (int r = 0; r <= 12; ++r) size.RowHeights[static_cast<size_t>(r)] = 130 + 270 * r;
    size.EndZoneHeight = 2700;
    size.EndZoneLabelHeight = 1600;
    // Far to the right of the 10318 wide field, so the inset holds no marker back until a test
    // lowers this value.
    size.InsetLeft = 30000;
  }

  // The pass depth the pre-snap set-up draws does not matter here.
  VerticalFieldContext Context() { return {*game, *slots, *tables, anyDice, hooks}; }
  void DrawOffense() { DrawVerticalOffense(Context(), size, field); }
  void DrawDefense() { DrawVerticalDefense(Context(), size, field); }
  void Draw() {
    DrawOffense();
    DrawDefense();
  }
  // The defender roster index `defender` covers offensive slot `slot`'s player.
  void Cover(int slot, int defender) {
    // CoverageDefender is indexed by the offensive player's roster index, not by his slot, hence
    // the detour through the lineup. Entries add up from call to call; tests that need a fresh
    // coverage fill the array with 0 first.
    game->CoverageDefender[slots->lineups.OffenseLineup[1][1][static_cast<size_t>(slot)]] = defender;
  }
  const ChartMarker& O(int s) const { return field.Offense[static_cast<size_t>(s)]; }
  const ChartMarker& D(int s) const { return field.Defense[static_cast<size_t>(s)]; }

  RandomDice anyDice{1};
  QuietHooks hooks;
  VerticalFieldSize size;
  VerticalField field;
};

TEST_F(VerticalFieldTest, YardRowsEndZoneAndHashMarksFollowTheBall) {
  struct Case {
    const char* phase;
    int toGoal;
    int endZoneTop, labelTop, firstHash, lastHash, yardLineTop;
    const char* number;
  };
  // The ball is on row 6, so row r lies YardsToGoal + r - 6 yards from the goal. With 3 to go the
  // goal line falls on row 3 and the 5 on row 8; with 98 to go the own goal line falls on row 8.
  // Hash marks include row 3 in the first case but stop at row 7 in the second.
  const int row3 = 130 + 270 * 3;
  const int row8 = 130 + 270 * 8;
  const Case cases[] = {
      // The goal line on row 3, the end zone above it with its name at its bottom.
      {"OFFENSE", 3, row3 - 2700, row3 - 1600 - 100, 3, 12, row8, "5"},
      // The own goal line on row 8, the end zone below with its name at its top.
      {"OFFENSE", 98, row8, row8, 0, 7, 130 + 270 * 3, "5"},
      // An extra point puts the label and hash marks as for the 2, whatever the ball's spot.
      {"EXTRAPOINTOFFENSE", 3, row3 - 2700, row3 - 1600 - 100, 4, 12, row8, "5"},
  };
  for (const Case& k : cases) {
    game->PlayPhase = k.phase;
    game->YardsToGoal = k.toGoal;
    DrawOffense();
    EXPECT_EQ(field.EndZoneTop, k.endZoneTop) << k.toGoal;
    EXPECT_EQ(field.EndZoneLabelTop, k.labelTop) << k.toGoal;
    EXPECT_TRUE(field.EndZoneLabelShown);
    for (int r = 0; r <= 12; ++r)
      EXPECT_EQ(field.HashShown[static_cast<size_t>(r)], r >= k.firstHash && r <= k.lastHash)
          << k.toGoal << " row " << r;
    EXPECT_TRUE(field.YardLines[1].Shown) << k.toGoal;
    EXPECT_EQ(field.YardLines[1].Top, k.yardLineTop) << k.toGoal;
    EXPECT_EQ(field.YardLines[1].Number, k.number) << k.toGoal;
    EXPECT_FALSE(field.YardLines[2].Shown) << k.toGoal;
  }
  // Away from both goals: no end zone, a line every five rows.
  game->PlayPhase = "OFFENSE";
  game->YardsToGoal = 52;
  DrawOffense();
  // Row 4 is 52 + 4 - 6 = 50 yards from the goal. Row 9 is 55 yards away, which is the own 45.
  EXPECT_EQ(field.YardLines[1].Number, "50");
  EXPECT_EQ(field.YardLines[1].Top, 130 + 270 * 4);
  EXPECT_EQ(field.YardLines[2].Number, "45");
  EXPECT_EQ(field.EndZoneTop, -99999);
}

// A lineman shows the mean of his run and pass blocking: 7 and 6 give 6.5, while 10 and 11 give
// 10.5, shown as "10+" like any rating above 10. Exactly 10 stays "10". Linemen have two blanks
// before the number, except before "10+".
TEST_F(VerticalFieldTest, OffensiveTextsShowNamesAndRatings) {
  OffenseRatings(7).RunBlock = 10;
  OffenseRatings(7).PassBlock = 11;
  OffenseRatings(8).RunBlock = 7;
  OffenseRatings(8).PassBlock = 6;
  OffenseRatings(9).RunBlock = 5;
  OffenseRatings(9).PassBlock = 5;
  OffenseRatings(3).Receiving = 13;
  OffenseRatings(4).Receiving = 10;
  DefenseRatings(1).TotalDefense = 11;
  DefenseRatings(2).TotalDefense = 4;
  Draw();
  EXPECT_EQ(O(7).Text, "Off7 10+");
  EXPECT_EQ(O(8).Text, "Off8  6.5");
  EXPECT_EQ(O(9).Text, "Off9  5");
  EXPECT_EQ(O(6).Text, "Off6 QB");
  EXPECT_EQ(O(3).Text, "Off3 10+");
  EXPECT_EQ(O(4).Text, "Off4 10");
  EXPECT_EQ(D(1).Text, "Def1 10+");
  EXPECT_EQ(D(2).Text, "Def2 4");
  EXPECT_EQ(field.PlayerCursor, 6);
}

// Each kind of overuse gives its letter and one star per unit. A kind without overuse still leaves
// its separating blank in the middle, so 2, 0, 1 becomes "r**  p*" with two blanks, but blanks at
// either end are dropped.
TEST_F(VerticalFieldTest, OveruseMarksGoBeforeTheTextOutsideExhibitions) {
  struct Case {
    int rushing, receiving, passing;
    const char* marks;
  };
  const Case cases[] = {{0, 0, 0, ""}, {2, 0, 1, "r**  p*"}, {1, 1, 1, "r* c* p*"}, {0, 3, 0, "c***"}};
  for (const Case& k : cases) EXPECT_EQ(OveruseMarks(k.rushing, k.receiving, k.passing), k.marks);

  slots->RushingOveruse[1][1] = 2;
  slots->PassingOveruse[1][1] = 1;
  slots->PassingOveruse[1][6] = 1;
  slots->RushingOveruse[1][7] = 3;  // linemen carry no marks
  DrawOffense();
  EXPECT_EQ(O(1).Text, "r**  p* Off1 0");
  EXPECT_EQ(O(6).Text, "p* Off6 QB");
  EXPECT_EQ(O(7).Text, "Off7  0");
  game->GameType = "E";
  DrawOffense();
  EXPECT_EQ(O(1).Text, "Off1 0");
}

// The two backs stand 1230 to either side of the centre's 4475, at 3245 and 5705. The
// quarterback's top is 2190, which lets his marker overlap the centre's by 20.
TEST_F(VerticalFieldTest, OffensivePlaces) {
  Draw();
  EXPECT_EQ(O(9).Left, 4475);
  EXPECT_EQ(O(9).Top, 1900);
  EXPECT_EQ(O(7).Top, 1940);
  EXPECT_EQ(O(6).Top, 1900 + 310 - 20);  // the quarterback under the centre
  EXPECT_EQ(O(1).Left, 3245);
  EXPECT_EQ(O(2).Left, 5705);
  EXPECT_EQ(O(1).Top, 3040);
  EXPECT_EQ(O(3).Left, 8925);
  EXPECT_EQ(O(3).Top, 2450);
  EXPECT_EQ(O(4).Left, 250);
  EXPECT_EQ(O(4).Top, 1940);  // on the line with one tight end
  EXPECT_EQ(O(5).Left, 8300);
  EXPECT_EQ(O(1).Width, 1640);
  EXPECT_EQ(O(1).Height, 310);
  EXPECT_EQ(O(1).BackColor, 0x0000FF);
  EXPECT_EQ(O(1).ForeColor, 0xFFFFFF);
  EXPECT_TRUE(O(11).Shown);

  game->ShotgunOption = "Y";
  game->SplitWideBackFlag = {0, 1, 1};
  game->SplitWideBackSlot = {0, 1, 2};
  DrawOffense();
  EXPECT_EQ(O(6).Top, 2400);
  EXPECT_EQ(O(1).Left, 1600);
  EXPECT_EQ(O(2).Left, 6800);
  EXPECT_EQ(O(1).Top, 2400);

  // A fullback in the I flagged split wide stays behind the centre.
  game->SplitWideBackFlag = {0, 1, 0};
  game->SpecialFormation = 1;
  DrawOffense();
  EXPECT_EQ(O(1).Left, 4475);
  EXPECT_EQ(O(1).Top, 3040);
  EXPECT_EQ(O(2).Left, 4475);
  EXPECT_EQ(O(2).Top, 2625);
}

// A lineup entry of 0 means no player. One gap in the line hides all eleven markers, and the full
// draw beforehand makes sure they were showing.
TEST_F(VerticalFieldTest, AnEmptyLineSlotHidesTheOffence) {
  Draw();
  slots->lineups.OffenseLineup[1][1][10] = 0;
  game->YardsToGoal = 3;
  DrawOffense();
  for (int s = 1; s <= 11; ++s) EXPECT_FALSE(O(s).Shown) << s;
  EXPECT_TRUE(field.HashShown[12]);  // the rows are drawn first
}

// The offence markers show side 2 here, because side 1, which has the ball, is receiving. Of the
// returners the first goes to slot 11, the deepest at top 50, and the second and third to slots 9
// and 10.
TEST_F(VerticalFieldTest, KickoffShowsTheKickingTeamAndTheReturnersDeep) {
  slots->lineups.KickoffKicker[2] = 4;
  slots->lineups.KickReturners[1] = {0, 1, 2, 3};
  game->PlayPhase = "KICKOFF";
  game->KickoffYardLine = 35;
  Draw();
  EXPECT_EQ(O(1).Text, "D4-K");
  EXPECT_EQ(O(2).Text, "Coverage");
  EXPECT_EQ(O(1).BackColor, 0x00FF00);  // the kicking side's home colours
  EXPECT_EQ(O(1).Left, 4475);
  EXPECT_EQ(O(1).Top, 1900 + 1000);
  EXPECT_EQ(field.EndZoneTop, -99999);
  EXPECT_EQ(D(1).Text, "Wedge");
  EXPECT_EQ(D(9).Text, "O2-KR");
  EXPECT_EQ(D(10).Text, "O3-KR");
  EXPECT_EQ(D(11).Text, "O1-KR");
  EXPECT_EQ(D(11).Left, 4475);
  EXPECT_EQ(D(11).Top, 50);
  EXPECT_EQ(D(1).BackColor, 0x0000FF);  // the receiving side's road colours
}

TEST_F(VerticalFieldTest, SpecialTeamUnitsOfThePlaceKickAndThePunt) {
  slots->lineups.FieldGoalKicker[1] = 3;
  slots->lineups.Holder[1] = 6;
  slots->lineups.LongSnapper[1] = 9;
  slots->lineups.Punter[1] = 5;
  slots->lineups.PuntReturner[2] = 10;
  slots->lineups.KickReturners[2] = {0, 11, 0, 0};
  // Old statistics texts, put in to see that drawing a kicking unit empties them.
  field.OffenseStats[1] = "3/20 yds";
  field.DefenseStats[1] = "1-tk";
  game->PlayPhase = "FIELDGOAL";
  Draw();
  EXPECT_EQ(O(1).Text, "O3-K");
  EXPECT_EQ(O(6).Text, "O6-H");
  EXPECT_EQ(O(9).Text, "O9-LS");
  EXPECT_EQ(O(7).Text, "Blocker");
  EXPECT_EQ(O(6).Left, 4475 + 250);
  EXPECT_EQ(O(2).Top, 1940 + 310 + 100);
  EXPECT_EQ(D(11).Text, "D11-KR");
  EXPECT_EQ(D(1).Text, "Defense");
  EXPECT_EQ(field.OffenseStats[1], "");
  EXPECT_EQ(field.DefenseStats[1], "");

  game->PlayPhase = "PUNTRETURN";
  Draw();
  EXPECT_EQ(O(1).Text, "O5-P");
  EXPECT_EQ(O(6).Top, 1900 + 2 * 310);
  EXPECT_EQ(D(11).Text, "D10-PR");
}

// Slot 8 moves from its usual 8850 to the receiver's 8925, so a corner takes over his man's exact
// left. A linebacker stops one marker width and 100 twips inside: 250 + 1640 + 100 = 1990.
TEST_F(VerticalFieldTest, CornersAndLinebackersLineUpOnTheirReceivers) {
  DrawOffense();
  Cover(3, 8);
  Cover(4, 9);
  DrawDefense();
  EXPECT_EQ(D(8).Left, 8925);
  EXPECT_EQ(D(9).Left, 250);
  EXPECT_EQ(D(8).Top, 1200);
  EXPECT_EQ(D(9).Top, 1200);

  // A linebacker stays inside his receiver.
  game->CoverageDefender.fill(0);
  Cover(4, 5);
  DrawDefense();
  EXPECT_EQ(D(5).Left, 250 + 1640 + 100);
  EXPECT_EQ(D(5).Top, 1200);

  // A lineman never leaves the line.
  game->CoverageDefender.fill(0);
  Cover(3, 1);
  DrawDefense();
  EXPECT_EQ(D(1).Left, 2405);
  EXPECT_EQ(D(1).Top, 1557);
}

// Both would stand at 250, 1200. Slot 10 keeps the spot and slot 9 goes up by a marker height and
// a gap of 20, to 870, so neither covers the other.
TEST_F(VerticalFieldTest, TwoBacksOnOneSpotTheLowerSlotMovesUp) {
  DrawOffense();
  game->CoverageDefender.fill(0);
  Cover(4, 10);  // the safety onto the receiver at 250, where the corner of slot 9 stands
  DrawDefense();
  EXPECT_EQ(D(10).Left, 250);
  EXPECT_EQ(D(10).Top, 1200);
  EXPECT_EQ(D(9).Left, 250);
  EXPECT_EQ(D(9).Top, 1200 - 310 - 20);
}

TEST_F(VerticalFieldTest, PassSpreadAndCoverageDepthMoveTheBacks) {
  DrawOffense();
  game->CoverageDefender.fill(0);
  // Changed after the offence is drawn, to show that the defence follows the design place and not
  // the marker itself, which stands at 8925. The man in coverage also ignores the 200 twip spread
  // that moves slots 8, 9 and 11.
  field.OffenseDesignLeft[3] = 5175;
  Cover(3, 10);
  game->PassSpread = "OUT";
  DrawDefense();
  EXPECT_EQ(D(8).Left, 8850 + 200);
  EXPECT_EQ(D(9).Left, 250 - 200);
  EXPECT_EQ(D(10).Left, 5175);
  EXPECT_EQ(D(11).Left, 3500 - 200);
  game->PassSpread = "IN";
  DrawDefense();
  EXPECT_EQ(D(8).Left, 8850 - 200);

  struct Case {
    const char* depth;
    int shift;
  };
  // Tight and short coverage bring the backs 80 twips down toward the line, deep and loose take
  // them 80 up: slot 5 goes from 820 to 900 or 740. Linemen stay at 1557.
  const Case cases[] = {{"TIGHT", 80}, {"SHORT", 80}, {"DEEP", -80}, {"LOOSE", -80}, {"NORMAL", 0}};
  game->PassSpread = "";
  for (const Case& k : cases) {
    game->CoverageDepth = k.depth;
    DrawDefense();
    EXPECT_EQ(D(5).Top, 820 + k.shift) << k.depth;
    EXPECT_EQ(D(11).Top, 274 + k.shift) << k.depth;
    EXPECT_EQ(D(1).Top, 1557) << k.depth;
  }
}

TEST_F(VerticalFieldTest, DefensiveFormationPlaces) {
  // Here slots 10 and 11 are level at 537, against 274 for slot 11 in formation 1.
  game->DefenseFormation = 7;  // dime: six backs
  Draw();
  EXPECT_EQ(D(10).Top, 537);
  EXPECT_EQ(D(11).Top, 537);
  EXPECT_EQ(D(6).Top, 1200);

  game->DefenseFormation = 0;  // drawn as formation 1
  Draw();
  // The correction is written back to the game, not just used for the drawing.
  EXPECT_EQ(game->DefenseFormation, 1);
  EXPECT_EQ(D(1).Left, 2405);
  EXPECT_EQ(D(5).Left, 2725);
  EXPECT_EQ(D(5).Top, 820);
  EXPECT_EQ(D(1).BackColor, 0x00FF00);
}

TEST_F(VerticalFieldTest, PlacesScaleToTheFieldAndKeepLeftOfTheInset) {
  Draw();
  // A copy made at design size, since the next Draw overwrites the field. Slot 3, for example,
  // goes from 8925 to 8925 x 1.4886, rounded to 13286.
  const VerticalField atDesign = field;
  size.FieldWidth = 15360;
  size.FieldHeight = 4300;
  Draw();
  const double sx = 15360 / 10318.18;
  const double sy = 4300 / 3596.859;
  for (int s = 1; s <= 11; ++s) {
    EXPECT_EQ(O(s).Left, RoundHalfEven(atDesign.Offense[static_cast<size_t>(s)].Left * sx)) << s;
    EXPECT_EQ(O(s).Top, RoundHalfEven(atDesign.Offense[static_cast<size_t>(s)].Top * sy)) << s;
    EXPECT_EQ(D(s).Left, RoundHalfEven(atDesign.Defense[static_cast<size_t>(s)].Left * sx)) << s;
    EXPECT_EQ(D(s).Top, RoundHalfEven(atDesign.Defense[static_cast<size_t>(s)].Top * sy)) << s;
  }

  size.FieldWidth = 10318;
  size.FieldHeight = 3596;
  size.InsetLeft = 10000;
  DrawOffense();
  Cover(3, 8);
  DrawDefense();
  // The right edge has to stay 75 twips clear of the inset, which gives 8285 instead of the usual
  // 8925. The corner is held to the same limit, so he remains on his receiver.
  EXPECT_EQ(O(3).Left, 10000 - 1640 - 75);  // a receiver
  EXPECT_EQ(D(8).Left, 10000 - 1640 - 75);  // his corner
  EXPECT_EQ(O(11).Left, 6975);              // the offensive line is not moved
}

}  // namespace
}  // namespace huddle
