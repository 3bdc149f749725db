/*
 * Checks where the horizontal view puts the ball, goal posts, first-down line and player markers
 * in scrimmage, punt and kickoff phases. Draw runs the offence and then the defence on the same
 * game and field, and state carries over from one call to the next. The tests read spots in yards
 * and marker texts from the game, and positions in twips from `field`. Negative depths lie back
 * from the line of scrimmage on a unit's own side, negative laterals to the left.
 */
#include "display/horizontal_field.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/presnap_fixture.h"
#include "league/rules_record.h"
#include "league/setup.h"
#include "model/game_hooks.h"

namespace huddle {
namespace {

// Pro Basic 1 against the 4-3 (or the 3-4 when asked), side 1 on offence at its own 35, on a
// field 12000 twips wide.
class HorizontalFieldTest : public ::testing::Test, public test::PresnapFixture {
 protected:
  HorizontalFieldTest() {
    StandardOffense();
    StandardDefense();
    // Index 0 is a filler so that the positions line up with slots 1 to 11. The list goes into
    // formation 2.
    const char* threeFour[] = {"", "DE", "DT", "DE", "OLB", "ILB", "ILB", "OLB", "CB", "CB", "S", "S"};
    for (int s = 1; s <= 11; ++s) Defense(2, s, s, threeFour[s]);
    Field();
    game->PlayPhase = "OFFENSE";
    game->YardsToGoal = 65;
    game->YardsToGo = 10;
    game->GameUnderway = "Y";
    rules.GoalpostLocation = "GOALLINE";
    rules.KickoffLine = 35;
    size.FieldWidth = 12000;
    size.ImageHeight = 4000;
    size.BallWidth = 120;
    size.GoalPostWidth = 100;
    size.ChartMarkerHeight = 300;
  }

  void Draw() {
    // Built anew from the fixture's current objects; what drawing writes to the game, such as
    // YardsToGoal at a kickoff, is visible to the test.
    const HorizontalFieldContext c{*game, *slots, *tables, rules, setup, hooks};
    DrawHorizontalOffense(c, size, field);
    DrawHorizontalDefense(c, size, field);
  }
  int OffenseDepth(int slot) const { return game->OffenseKeyX[0][static_cast<size_t>(slot)]; }
  int OffenseLateral(int slot) const { return game->OffenseKeyY[0][static_cast<size_t>(slot)]; }
  int DefenseDepth(int slot) const { return game->DefenseKeyX[0][static_cast<size_t>(slot)]; }
  int DefenseLateral(int slot) const { return game->DefenseKeyY[0][static_cast<size_t>(slot)]; }

  RulesRecord rules;
  SetupRecord setup;
  QuietHooks hooks;
  HorizontalFieldSize size;
  HorizontalField field;
};

TEST_F(HorizontalFieldTest, GoalPostsStandAgainstTheGoalLinesOrTheEndsOfThePicture) {
  Draw();
  // A yard is 12000 / 120 = 100 twips, so the goal lines lie at 1000 and 11000. The posts stand on
  // the outer side of them: the left one's right edge touches its goal line.
  EXPECT_EQ(field.GoalPostLeft + size.GoalPostWidth, 1000);  // left goal line at 10 of 120 yards
  EXPECT_EQ(field.GoalPostRight, 11000);
  rules.GoalpostLocation = "ENDLINE";
  Draw();
  EXPECT_EQ(field.GoalPostLeft, 0);
  EXPECT_EQ(field.GoalPostRight + size.GoalPostWidth, 12000);
  EXPECT_TRUE(field.GoalPostsShown);
}

TEST_F(HorizontalFieldTest, FirstDownLineOnlyShortOfTheGoalLineInScrimmageAndPuntReturnPhases) {
  struct Case {
    const char* phase;
    int toGo, toGoal;
    bool shown;
  };
  // The line shows only if the yards to go are fewer than the yards to the goal: 10 of 65 passes,
  // while 10 of 10 would fall on the goal line. PUNTDEFENSE and KICKOFF fail at 10 of 65 on their
  // phase alone.
  const Case cases[] = {
      {"OFFENSE", 10, 65, true},  {"DEFENSE", 10, 65, true},   {"PUNTRETURN", 10, 65, true},
      {"OFFENSE", 10, 10, false}, {"OFFENSE", 12, 10, false},  {"PUNTDEFENSE", 10, 65, false},
      {"KICKOFF", 10, 65, false}, {"EXTRAPOINT", 2, 2, false}, {"FIELDGOALRETURN", 5, 20, false}};
  for (const Case& k : cases) {
    game->PlayPhase = k.phase;
    game->YardsToGo = k.toGo;
    game->YardsToGoal = k.toGoal;
    Draw();
    EXPECT_EQ(field.FirstDownLineShown, k.shown) << k.phase << " " << k.toGo << "/" << k.toGoal;
  }
  // Side 1 attacks to the right: the line lies 10 yards right of the ball's line.
  game->PlayPhase = "OFFENSE";
  game->YardsToGo = 10;
  game->YardsToGoal = 65;
  Draw();
  // The 55 yards are 10 of end zone, 35 to the ball and 10 to go; 5522.9 less 2 rounds to 5521.
  // The ball's right edge is at 45 yards, 4500 twips, and its width of 120 comes off for the left
  // edge.
  EXPECT_EQ(field.FirstDownLineX, 5521);  // 55 / 120 x 12050 - 2, rounded
  EXPECT_EQ(field.BallLeft, 4500 - 120);  // right edge on the own 35
}

TEST_F(HorizontalFieldTest, UniformNumbersReplaceTheTextUpTo99) {
  struct Case {
    int number;
    bool shown;
    const char* text;
  };
  const Case cases[] = {
      {0, true, "00"}, {7, true, " 7"}, {99, true, "99"}, {120, true, "W"}, {7, false, "W"}};
  for (const Case& k : cases) EXPECT_EQ(MarkerTextOrUniform("W", k.number, k.shown), k.text) << k.number;

  setup.ShowUniformNumbers = 1;
  OffensePlayer(3).UniformNumber = 0;
  OffensePlayer(4).UniformNumber = 7;
  OffensePlayer(5).UniformNumber = 120;
  Draw();
  EXPECT_EQ(game->OffenseMarkerText[3], "00");
  EXPECT_EQ(game->OffenseMarkerText[4], " 7");
  EXPECT_EQ(game->OffenseMarkerText[5], "T");
}

TEST_F(HorizontalFieldTest, ScrimmageTextsShowPositionsAndBlockingCappedAt10) {
  OffenseRatings(7).RunBlock = 12;
  OffenseRatings(7).PassBlock = 12;
  OffenseRatings(8).RunBlock = 7;
  OffenseRatings(8).PassBlock = 6;
  DefenseRatings(1).TotalDefense = 14;
  DefenseRatings(2).TotalDefense = 6;
  Draw();
  EXPECT_EQ(game->OffenseMarkerText[1], "R");
  EXPECT_EQ(game->OffenseMarkerText[3], "W");
  EXPECT_EQ(game->OffenseMarkerText[6], " Q");
  EXPECT_EQ(game->OffenseMarkerText[7], "10");
  EXPECT_EQ(game->OffenseMarkerText[8], " 6");
  EXPECT_EQ(game->DefenseMarkerText[1], "10");
  EXPECT_EQ(game->DefenseMarkerText[2], " 6");
}

TEST_F(HorizontalFieldTest, PunterAndPuntReturnerDepthsFollowTheFieldPosition) {
  struct Case {
    int toGoal, punter, returner;
  };
  // The punter backs up to the end line's edge inside his own 6; the returner stays on his own 10.
  const Case cases[] = {{99, -10, -43}, {95, -14, -43}, {94, -15, -43}, {50, -15, -43},
                        {43, -15, -43}, {42, -15, -32}, {30, -15, -20}};
  // With the ball on his own 1 (99 to goal) the punter stands 10 back, nine yards deep in the end
  // zone, and he reaches his full 15 at 94. The returner's depth is 42 - 10 = 32 at 42 yards out
  // and 30 - 10 = 20 at 30; in the cases farther out it is a fixed 43.
  for (const char* phase : {"PUNTDEFENSE", "PUNTRETURN"}) {
    for (const Case& k : cases) {
      game->PlayPhase = phase;
      game->YardsToGoal = k.toGoal;
      Draw();
      EXPECT_EQ(OffenseDepth(6), k.punter) << phase << " " << k.toGoal;
      EXPECT_EQ(DefenseDepth(1), k.returner) << phase << " " << k.toGoal;
    }
  }
  EXPECT_EQ(game->OffenseMarkerText[6], " P");
  EXPECT_EQ(game->DefenseMarkerText[1], " R");
  EXPECT_EQ(OffenseLateral(5), -OffenseLateral(1));
}

TEST_F(HorizontalFieldTest, KickoffReturnUnitStandsByTheKickoffLine) {
  struct Case {
    int kickoffYardLine, front, deep;
  };
  const Case cases[] = {{30, 30, -25}, {35, 21, -34}};
  for (const Case& k : cases) {
    game->PlayPhase = "KICKOFF";
    game->KickoffYardLine = k.kickoffYardLine;
    game->YardsToGoal = 20;
    Draw();
    // The 20 set above is replaced: 100 less the 35 of KickoffLine is 65, and it comes out the
    // same for both values of KickoffYardLine.
    EXPECT_EQ(game->YardsToGoal, 65);
    for (int s = 7; s <= 11; ++s) EXPECT_EQ(OffenseDepth(s), k.front) << k.kickoffYardLine << " slot " << s;
    EXPECT_EQ(OffenseDepth(1), k.deep) << k.kickoffYardLine;
  }
  EXPECT_EQ(game->OffenseMarkerText[1], " O");
  // The kicking unit: a V behind the ball, the kicker 7 back.
  EXPECT_EQ(DefenseDepth(6), -7);
  EXPECT_EQ(DefenseDepth(5), -4);
  EXPECT_EQ(DefenseLateral(11), 15);
  EXPECT_EQ(game->DefenseMarkerText[6], " K");
}

TEST_F(HorizontalFieldTest, BackfieldPlacesWithSplitBacksAndIFormation) {
  game->SplitWideBackFlag = {0, 1, 1};
  game->SplitWideBackSlot = {0, 1, 2};
  Draw();
  EXPECT_EQ(OffenseLateral(1), -11);
  EXPECT_EQ(OffenseLateral(2), 11);
  EXPECT_EQ(OffenseDepth(1), -3);

  game->SplitWideBackFlag = {0, 1, 0};
  Draw();
  EXPECT_EQ(OffenseLateral(1), -11);
  EXPECT_EQ(OffenseLateral(2), 0);

  game->SplitWideBackFlag = {};
  game->SpecialFormation = 1;
  Draw();
  EXPECT_EQ(OffenseLateral(1), 0);
  EXPECT_EQ(OffenseDepth(1), -11);
  EXPECT_EQ(OffenseDepth(2), -7);
  // Receivers: the first one off the line, the last on it; the tight end to the strong side.
  EXPECT_EQ(OffenseLateral(3), -14);
  EXPECT_EQ(OffenseDepth(3), -1);
  EXPECT_EQ(OffenseLateral(4), 14);
  EXPECT_EQ(OffenseDepth(4), 0);
  EXPECT_EQ(OffenseLateral(5), -9);
}

TEST_F(HorizontalFieldTest, DefensiveLaterals) {
  game->DefenseFormation = 2;  // 3-4
  Draw();
  EXPECT_EQ(DefenseLateral(4), -8);
  EXPECT_EQ(DefenseLateral(5), -3);
  EXPECT_EQ(DefenseLateral(6), 3);
  EXPECT_EQ(DefenseLateral(7), 8);
  EXPECT_EQ(DefenseDepth(4), -5);

  // An unknown formation number is replaced by 1 in the game itself, not just for drawing, and
  // slot 5 then stands at -7 instead of the -3 it had in the 3-4.
  game->DefenseFormation = 99;  // drawn as formation 1
  Draw();
  EXPECT_EQ(game->DefenseFormation, 1);
  EXPECT_EQ(DefenseLateral(5), -7);
}

TEST_F(HorizontalFieldTest, OutSpreadMovesACornerAt14To17) {
  Draw();
  int corner = 0;
  for (int s = 8; s <= 9; ++s)
    if (DefenseLateral(s) == 14) corner = s;
  // The test looks up which of slots 8 and 9 stands at 14. If neither did, slot 0 would be read
  // below, so it stops here.
  ASSERT_NE(corner, 0);
  game->PassSpread = "OUT";
  Draw();
  EXPECT_EQ(DefenseLateral(corner), 17);
  // Spots are worked out afresh on each Draw: IN gives 14 - 3 = 11, not 3 less than the 17 of the
  // previous call.
  game->PassSpread = "IN";
  Draw();
  EXPECT_EQ(DefenseLateral(corner), 11);
}

TEST_F(HorizontalFieldTest, DeepDefendersArePulledUpNearTheGoalLine) {
  struct Case {
    int toGoal, safetyDepth;
  };
  // At the 1 the end line is only 11 yards off, so the safety comes up from 11 to 9; at the 2 he
  // stands 11 back, as at the 10. The defender in slot 8 stays at 4 throughout.
  const Case cases[] = {{1, -9}, {2, -11}, {10, -11}};
  for (const Case& k : cases) {
    game->YardsToGoal = k.toGoal;
    game->YardsToGo = k.toGoal;
    Draw();
    EXPECT_EQ(DefenseDepth(10), k.safetyDepth) << k.toGoal;
    EXPECT_EQ(DefenseDepth(8), -4) << k.toGoal;
  }
}

TEST_F(HorizontalFieldTest, LaterKeyframesAreMarkedEmptyAndKeyframe1IsLeft) {
  game->OffenseKeyX[1][3] = 5;
  game->DefenseKeyY[1][4] = 6;
  Draw();
  EXPECT_EQ(game->OffenseKeyX[1][3], 5);
  EXPECT_EQ(game->DefenseKeyY[1][4], 6);
  for (size_t k = 2; k <= Game::kKeyframes; ++k) {
    EXPECT_EQ(game->OffenseKeyX[k][11], Game::kNoKeyframe);
    EXPECT_EQ(game->OffenseKeyY[k][1], Game::kNoKeyframe);
    EXPECT_EQ(game->DefenseKeyX[k][11], Game::kNoKeyframe);
    EXPECT_EQ(game->DefenseKeyY[k][1], Game::kNoKeyframe);
  }
}

TEST_F(HorizontalFieldTest, MarkersStandOnTheirSpotsInTwips) {
  Draw();
  // Side 1: depth 0 lies 50 twips behind the ball's back edge less 50; the centre on it.
  const double base = field.BallLeft - size.BallWidth / 2.0 - 50;
  EXPECT_EQ(field.Offense[9].Left, base);
  EXPECT_EQ(field.Offense[7].Left, base - 50);
  EXPECT_EQ(field.Offense[6].Left, base - 300 - 50);  // the quarterback 3 yards back
  EXPECT_EQ(field.Offense[7].Top, 1238);  // 2000 - 127.5 - 35 - 600 (6 yards to the left), halves to even
  EXPECT_EQ(field.Offense[7].Text, game->OffenseMarkerText[7]);
  EXPECT_TRUE(field.Offense[1].Shown);
}

TEST_F(HorizontalFieldTest, AnEmptyScrimmageSlotLeavesEveryMarkerAsItWas) {
  Draw();
  const HorizontalField before = field;
  const Game::KeyframeTable keyX = game->OffenseKeyX;
  const auto texts = game->OffenseMarkerText;
  // A 0 in the line-up means an empty slot. The changed shotgun option and field position would
  // move markers if any were placed, which gives the unchanged tables their meaning.
  slots->lineups.OffenseLineup[1][1][4] = 0;
  game->ShotgunOption = "Y";
  game->YardsToGoal = 40;
  const HorizontalFieldContext c{*game, *slots, *tables, rules, setup, hooks};
  DrawHorizontalOffense(c, size, field);
  EXPECT_EQ(game->OffenseKeyX[0], keyX[0]);
  EXPECT_EQ(game->OffenseMarkerText, texts);
  for (int s = 1; s <= 11; ++s) {
    EXPECT_EQ(field.Offense[s].Left, before.Offense[s].Left);
    EXPECT_EQ(field.Offense[s].Top, before.Offense[s].Top);
    EXPECT_EQ(field.Offense[s].Text, before.Offense[s].Text);
  }
  EXPECT_NE(field.BallLeft, before.BallLeft);  // the ball was already moved
}

TEST_F(HorizontalFieldTest, QuickPlayPlacesNothing) {
  game->QuickPlayMode = "Y";
  // A normal draw would overwrite this later keyframe with kNoKeyframe; the 3 staying put shows
  // that Quick Play leaves the tables untouched.
  game->OffenseKeyX[2][1] = 3;
  Draw();
  EXPECT_EQ(game->OffenseKeyX[2][1], 3);
  EXPECT_FALSE(field.DownMarkerShown);
  EXPECT_EQ(field.Offense[1].Text, "");
}

}  // namespace
}  // namespace huddle
