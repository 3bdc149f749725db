/*
 * Checks the keyframe videos built for punts, kickoffs and place kicks, and the bending of a run
 * onto the sideline. The fixture sets up one Game. A kick test fills in its outcome fields, builds
 * a new VideoPlay with scripted, fixed or seeded dice, then reads positions, ball holder and
 * keyframe count back from it. The punt and kickoff builders also write into the Game (carrier
 * slot, kickoff yards), so a test that builds twice must reset the fields it depends on. The
 * sideline tests need no Game and fill a bare VideoPlay by hand.
 */
#include "display/video_kicks.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "model/game.h"
#include "support/fixed_dice.h"

namespace huddle {
namespace {

// Rolls scripted in order, then every further draw a 1 (a dice is neither copied nor moved: the
// script is written into the test's own).
void Script(ScriptedDice& dice, std::initializer_list<std::pair<int, int>> rolls) {
  for (const auto& [value, n] : rolls) dice.PushRoll(value, n);
  // The padding lets a script list just the leading draws that a test cares about; the builder's
  // later draws come out of these.
  for (int i = 0; i < 2000; ++i) dice.Push(0.0);
}

class VideoKicksTest : public ::testing::Test {
 protected:
  // Keyframes from 2 up are marked empty, so a target found there was put there by a builder. The
  // member initializer of game runs before this body, which makes the dereference valid.
  VideoKicksTest() {
    for (auto* t : {&game->OffenseKeyX, &game->OffenseKeyY, &game->DefenseKeyX, &game->DefenseKeyY})
      for (size_t k = 2; k <= Game::kKeyframes; ++k) (*t)[k].fill(Game::kNoKeyframe);
    // Row 0 holds the formation the builders start from. Offensive y runs from -15 in slot 1 to 15
    // in slot 11 and the defence mirrors it, so slot 6 stands at y 0 on both sides; the defensive
    // x of -6 in slot 6 is used by the kickoff return test.
    for (int s = 1; s <= 11; ++s) {
      game->OffenseKeyY[0][static_cast<size_t>(s)] = static_cast<int16_t>(3 * s - 18);
      game->DefenseKeyY[0][static_cast<size_t>(s)] = static_cast<int16_t>(18 - 3 * s);
      game->DefenseKeyX[0][static_cast<size_t>(s)] = static_cast<int16_t>(-s);
    }
    game->OffenseSide = 1;
    game->DefenseSide = 2;
    game->FumbleOutcome = "N";
    game->Touchdown = "N";
  }

  // Each call starts a new VideoPlay, so keyframes from an earlier build can't leak in, but
  // changes the builder made to game stay for the next call.
  VideoPlay Punt(Dice& dice) {
    VideoPlay play = StartVideoPlay(*game);
    BuildPuntVideo(*game, play, dice);
    return play;
  }
  // The spot goes in as an argument of its own, apart from game->KickoffYardLine, so a test can
  // make the two differ.
  VideoPlay Kickoff(Dice& dice, int spot = 35) {
    VideoPlay play = StartVideoPlay(*game);
    BuildKickoffVideo(*game, spot, play, dice);
    return play;
  }

  std::unique_ptr<Game> game = std::make_unique<Game>();
};

// ---- Punts ------------------------------------------------------------------------------------

TEST_F(VideoKicksTest, PuntEndsAtTheKeyframeOfItsOutcome) {
  struct Case {
    const char* outcome;
    int lastKeyframe;
    int holderAt4;  // defensive slot holding the ball at keyframe 4
  };
  // The count can be lower than the keyframe of the holder checked: a touchback stops at 3 and
  // still has a holder entry at 4. A 0 skips that check for the block, where the draws choose the
  // man with the ball.
  const Case cases[] = {{"FC", 4, 1}, {"TB", 3, 1}, {"BK", 3, 0}, {"OB", 5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    game->PuntOutcome = c.outcome;
    game->KickDistance = 44;
    game->YardsToGoal = 60;
    test::FixedDice dice(0.5);
    const VideoPlay play = Punt(dice);
    EXPECT_EQ(play.KeyframeCount, c.lastKeyframe);
    EXPECT_EQ(play.KeyBallInAir.At(3), 1);
    if (c.holderAt4 > 0) {
      EXPECT_EQ(play.KeyBallHolder.At(4), c.holderAt4);
    }
  }
}

TEST_F(VideoKicksTest, PuntOutOfBoundsLandsTwoBeyondASideline) {
  game->PuntOutcome = "OB";
  game->KickDistance = 40;
  for (int half : {1, 2}) {
    SCOPED_TRACE(half);
    // Middle spread 0, no sideline call, then the out-of-bounds side.
    ScriptedDice dice;
    // The two equal nine-sided rolls cancel out, the 2 of 4 misses the one-in-4 sideline chance,
    // and the last roll picks the side: 1 gives 24, 2 gives -24.
    Script(dice, {{5, 9}, {5, 9}, {2, 4}, {half, 2}});
    const VideoPlay play = Punt(dice);
    EXPECT_EQ(play.PuntLandingY, half == 1 ? 24 : -24);
    EXPECT_EQ(play.KeyframeCount, 5);
  }
}

TEST_F(VideoKicksTest, PuntLandingSpotByCall) {
  struct Case {
    const char* call;
    std::vector<std::pair<int, int>> rolls;
    int landing;
  };
  // In the first row the landing is the difference of the nine-sided rolls, 7 - 2 = 5. Rows two
  // and four go to the sideline and fit 12 plus the five-sided roll: 12 + 3 = 15 and 12 + 5 = 17.
  // In row three a 1 on the two-sided roll brings in a further six-sided draw, and the ball lands
  // at 4.
  const std::vector<Case> cases = {
      {"PUNT", {{7, 9}, {2, 9}, {2, 4}}, 5},
      {"PUNT", {{7, 9}, {2, 9}, {1, 4}, {3, 5}, {2, 2}}, 15},
      {"PUNT", {{7, 9}, {2, 9}, {1, 4}, {3, 5}, {1, 2}, {4, 6}}, 4},
      {"PUNTSIDELINE", {{7, 9}, {2, 9}, {5, 5}, {2, 2}}, 17},  // no one-in-4 draw
  };
  game->PuntOutcome = "FC";
  game->KickDistance = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.landing);
    game->PlayCall = c.call;
    ScriptedDice dice;
    // Script takes an initializer_list, which a vector can't be converted to, so the same queueing
    // is written out here.
    for (const auto& [v, n] : c.rolls) dice.PushRoll(v, n);
    for (int i = 0; i < 500; ++i) dice.Push(0.0);
    EXPECT_EQ(Punt(dice).PuntLandingY, c.landing);
  }
}

TEST_F(VideoKicksTest, PuntReturnRunsFiveYardsAKeyframeIntoTheGunnersTackle) {
  game->PuntOutcome = "RET";
  game->KickDistance = 45;
  game->ReturnYards = 12;
  // Starts at a slot other than the returner's 1, so that the check further down proves the
  // builder overwrote it.
  game->BallCarrierSlot = 6;
  test::FixedDice dice(0.3);
  const VideoPlay play = Punt(dice);
  // The counts here and in the next test fit 3 + ReturnYards / 5 rounded down + 1: 12 yards give 3
  // + 2 + 1 = 6, 60 give 16 and 3 give 4.
  ASSERT_EQ(play.KeyframeCount, 6);
  EXPECT_EQ(play.YardsPerKeyframe, 5);
  EXPECT_EQ(play.DefenseKeyX.At(3, 1), 45);
  EXPECT_EQ(play.DefenseKeyX.At(4, 1), 40);
  EXPECT_EQ(play.DefenseKeyX.At(5, 1), 35);
  EXPECT_EQ(play.DefenseKeyX.At(6, 1), 35);  // KickDistance - ReturnYards + 2
  EXPECT_EQ(play.DefenseKeyY.At(3, 1), play.PuntLandingY);
  for (int k = 4; k <= 6; ++k) EXPECT_EQ(play.KeyBallHolder.At(k), 1) << k;
  EXPECT_EQ(game->BallCarrierSlot, 1);
  EXPECT_EQ(play.BallCarrierSlot, 1);
  EXPECT_EQ(play.MainDefenderMarker, 2);
  // The gunner in offensive slot 2 must finish on the returner's exact spot, in x here and in y on
  // the next line.
  EXPECT_EQ(play.OffenseKeyX.At(6, 2), 35);
  EXPECT_EQ(play.OffenseKeyY.At(6, 2), play.DefenseKeyY.At(6, 1));
  EXPECT_EQ(play.FumbleKeyframe, 0);
}

TEST_F(VideoKicksTest, PuntReturnTouchdownOrFumbleChangesTheEnd) {
  game->PuntOutcome = "RET";
  game->KickDistance = 50;
  game->ReturnYards = 60;
  game->Touchdown = "Y";
  test::FixedDice dice(0.5);
  VideoPlay play = Punt(dice);
  EXPECT_EQ(play.KeyframeCount, 16);
  EXPECT_EQ(play.OffenseKeyX.At(16, 2), kNoTarget);  // nobody catches him
  // The same end formula as for a tackled return, 50 - 60 + 2 = -8, which carries him past the
  // goal line at 0.
  EXPECT_EQ(play.DefenseKeyX.At(16, 1), -8);

  // The touchdown flag has to be cleared, since game is shared with the build above.
  game->Touchdown = "N";
  game->ReturnYards = 3;
  game->FumbleOutcome = "O";
  play = Punt(dice);
  EXPECT_EQ(play.KeyframeCount, 4);
  EXPECT_EQ(play.FumbleKeyframe, 4);
}

TEST_F(VideoKicksTest, BlockedPuntGoesToTheBlockerBehindTheLine) {
  game->PuntOutcome = "BK";
  game->KickDistance = 0;
  // Blocker 2 + 3 = 5; landing draws; returner 20 + 2; rusher 6 + 4 = 10 at -3 - 1; blocker -5 - 2.
  ScriptedDice dice;
  // The blocker is drawn ahead of the three landing rolls, unlike in the other punts. Order
  // matters: one more draw early in the builder would shift all the values after it.
  Script(dice, {{3, 5}, {5, 9}, {5, 9}, {2, 4}, {2, 5}, {4, 5}, {1, 4}, {2, 3}});
  const VideoPlay play = Punt(dice);
  EXPECT_EQ(play.KeyframeCount, 3);
  EXPECT_EQ(play.PuntLandingY, 0);
  EXPECT_EQ(play.DefenseKeyX.At(3, 1), 22);
  // The blocker's entries at keyframe 4 lie one past KeyframeCount, so they are filled in although
  // the count stops at 3.
  EXPECT_EQ(play.KeyBallHolder.At(4), 5);
  EXPECT_EQ(play.DefenseKeyX.At(3, 5), -7);
  EXPECT_EQ(play.DefenseKeyX.At(4, 5), -15);
  EXPECT_EQ(play.DefenseKeyY.At(4, 5), 0);
  EXPECT_EQ(play.DefenseKeyX.At(3, 10), -4);  // the rush keeps its x; only its y follows a man
  // The coverage stays near the line on a block.
  for (int s : {1, 3, 5, 7}) EXPECT_LE(play.OffenseKeyX.At(3, s), 8) << s;
}

TEST_F(VideoKicksTest, PuntTouchbackPutsTheReturnerInHisEndZone) {
  game->PuntOutcome = "TB";
  game->KickDistance = 50;
  game->YardsToGoal = 45;
  test::FixedDice dice(0.9);
  const VideoPlay play = Punt(dice);
  EXPECT_EQ(play.DefenseKeyX.At(3, 1), 50);
  // Coverage lanes stay inside the numbers and the punter stays home.
  for (int s = 1; s <= 11; ++s) {
    // The punter has no target at keyframe 3, so the lane limits below can't be applied to him.
    if (s == 6) {
      EXPECT_EQ(play.OffenseKeyX.At(3, s), kNoTarget);
      continue;
    }
    EXPECT_LE(std::abs(play.OffenseKeyY.At(2, s)), 15) << s;
    EXPECT_LE(std::abs(play.OffenseKeyY.At(3, s)), 11) << s;
  }
}

// ---- Kickoffs ---------------------------------------------------------------------------------

TEST_F(VideoKicksTest, KickoffOutOfBoundsMovesTheKickToWhereItLeftTheField) {
  // G is 100 - (spot + penalty). From 35 with no penalty that is 65, less 1 and 1 = 63; with a
  // penalty of -5 it is 70, giving 68. KickoffYardLine stays at 35 throughout, so the varying
  // results come from the spot argument.
  struct Case {
    int spot, penalty, kickoffYards;
  };
  // The lowest draws: G - 1 - 1.
  const Case cases[] = {{35, 0, 63}, {30, 0, 68}, {40, 0, 58}, {35, -5, 68}, {25, 0, 73}};
  game->KickoffOutOfBounds = "Y";
  game->KickoffYardLine = 35;
  game->YardsGained = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot * 100 + c.penalty);
    game->KickoffPenaltyYards = c.penalty;
    ScriptedDice dice;
    Script(dice, {{5, 9}, {5, 9}, {2, 4}, {1, 10}, {1, 5}, {1, 2}});
    const VideoPlay play = Kickoff(dice, c.spot);
    EXPECT_EQ(game->KickoffYards, c.kickoffYards);
    EXPECT_EQ(play.KickoffLandingY, 22);
    EXPECT_EQ(play.OffenseKeyY.At(3, 1), 21);
  }
}

TEST_F(VideoKicksTest, KickoffOutOfBoundsFromThe35AlwaysLandsBetween50And63) {
  game->KickoffOutOfBounds = "Y";
  game->KickoffYardLine = 35;
  game->KickoffFielder = 2;
  game->OffenseSide = 2;
  game->DefenseSide = 1;
  // With G = 65 the ten- and five-sided draws take off 2 to 15 yards, which gives the range 63
  // down to 50. Fixed seeds make a failure repeatable.
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    RandomDice dice(seed);
    // The builder replaces this value, so it is put back to an in-play distance before each build.
    game->KickoffYards = 70;
    const VideoPlay play = Kickoff(dice);
    ASSERT_GE(game->KickoffYards, 50);
    ASSERT_LE(game->KickoffYards, 63);
    ASSERT_EQ(std::abs(play.KickoffLandingY), 22);
    ASSERT_LE(std::abs(play.OffenseKeyY.At(3, 2)), 22);  // the fielder stays on the field
  }
}

TEST_F(VideoKicksTest, KickoffReturnRunsFiveYardsAKeyframeIntoTheMainTackler) {
  game->KickoffYardLine = 35;
  game->KickoffYards = 65;
  game->KickoffFielder = 1;
  game->YardsGained = 23;
  game->OffenseSide = 2;
  game->DefenseSide = 1;
  test::FixedDice dice(0.5);  // RollDice(10) = 6: every tackler drawn as the kicker becomes 11
  const VideoPlay play = Kickoff(dice);
  // Kickoff counts fit 3 + YardsGained / 5 rounded down, without the extra keyframe of a punt
  // return: 23 yards give 3 + 4 = 7.
  ASSERT_EQ(play.KeyframeCount, 7);
  EXPECT_EQ(play.KeyBallInAir.At(3), 1);
  EXPECT_EQ(play.KeyBallHolder.At(3), 6);
  for (int k = 4; k <= 7; ++k) EXPECT_EQ(play.KeyBallHolder.At(k), 1) << k;
  EXPECT_EQ(play.OffenseKeyX.At(3, 1), 0);  // (100 - 65 - 35) / 99
  EXPECT_EQ(play.OffenseKeyX.At(4, 1), 5);
  EXPECT_EQ(play.OffenseKeyX.At(6, 1), 20);
  EXPECT_EQ(play.OffenseKeyX.At(7, 1), 23);
  EXPECT_EQ(game->BallCarrierSlot, 1);
  EXPECT_EQ(play.MainDefenderMarker, 11);
  EXPECT_EQ(play.DefenseKeyX.At(7, 11), 24);
  for (int k = 5; k <= 7; ++k) EXPECT_EQ(play.DefenseKeyY.At(k, 11), play.OffenseKeyY.At(k, 1)) << k;
  for (int k = 4; k <= 7; ++k) EXPECT_LE(std::abs(play.OffenseKeyY.At(k, 1)), 20) << k;
  // The kicker: his formation x (7 yards deep, stored as -6 here) + 65 - 35 + 9.
  game->YardsToGoal = 65;
  const VideoPlay again = Kickoff(dice);
  // The sum is 45; the y of 0 below is slot 6's own formation value, 18 - 3 * 6.
  EXPECT_EQ(again.DefenseKeyX.At(2, 6), 6 + 65 - 35 + 9);
  EXPECT_EQ(again.DefenseKeyY.At(2, 6), 0);
}

TEST_F(VideoKicksTest, KickoffTouchdownRunsIntoTheEndZoneUntackled) {
  game->KickoffYardLine = 35;
  game->KickoffYards = 70;
  game->KickoffFielder = 3;
  game->YardsGained = 100;
  game->Touchdown = "Y";
  test::FixedDice dice(0.1);
  const VideoPlay play = Kickoff(dice);
  ASSERT_EQ(play.KeyframeCount, 23);
  EXPECT_EQ(play.OffenseKeyX.At(23, 3), 104);
  // The draws decide who the main tackler is, so his slot is looked up through the marker.
  EXPECT_EQ(play.DefenseKeyX.At(23, play.MainDefenderMarker), kNoTarget);
}

TEST_F(VideoKicksTest, OnsideKickKeepsTheChasersOutAndTheLineOnTheBall) {
  game->PlayCall = "KICKONSIDE";
  game->KickoffYardLine = 35;
  game->KickoffYards = 0;  // (100 - 0 - 35) / 99 rounds to 1
  game->KickoffFielder = 2;
  game->YardsGained = 0;
  test::FixedDice dice(0.2);
  const VideoPlay play = Kickoff(dice);
  EXPECT_EQ(play.PursuitMarker, 0);
  EXPECT_EQ(play.AssistMarker, 0);
  EXPECT_EQ(play.KeyframeCount, 3);
  EXPECT_EQ(play.OffenseKeyX.At(3, 2), 0);  // no return: he ends where he fell on it
  for (int s = 4; s <= 11; ++s) EXPECT_EQ(play.OffenseKeyX.At(3, s), 1) << s;
}

TEST_F(VideoKicksTest, KickoffFumbleAndAFielderOffTheFormation) {
  game->KickoffYardLine = 35;
  game->KickoffYards = 60;
  game->KickoffFielder = 4;
  game->YardsGained = 10;
  game->FumbleOutcome = "D";
  test::FixedDice dice(0.7);
  VideoPlay play = Kickoff(dice);
  EXPECT_EQ(play.KeyframeCount, 5);
  EXPECT_EQ(play.FumbleKeyframe, 5);

  game->KickoffFielder = 12;  // no such slot: the builder stops, nothing beyond
  // The play is started outside the lambda so that it can still be inspected after the builder has
  // stopped partway.
  play = StartVideoPlay(*game);
  EXPECT_FALSE(RunVideoBuilder([&] { BuildKickoffVideo(*game, 35, play, dice); }));
  EXPECT_EQ(play.OffenseKeyX.At(3, 4), kNoTarget);
}

// ---- Place kicks and the sideline --------------------------------------------------------------

TEST_F(VideoKicksTest, PlaceKickHasFiveKeyframesWithTheHolderAndTheKickersStep) {
  for (const char* fumble : {"N", "Y"}) {
    SCOPED_TRACE(fumble);
    game->FumbleOutcome = fumble;
    VideoPlay play = StartVideoPlay(*game);
    // Keyframe 7 lies beyond the 5 that a place kick uses, so this shows the builder clears old
    // holders and doesn't just overwrite its own range.
    play.KeyBallHolder.Set(7, 3);  // left over from an earlier build
    BuildKickVideo(*game, play);
    EXPECT_EQ(play.KeyframeCount, 5);
    EXPECT_EQ(play.KeyBallInAir.At(3), 1);
    EXPECT_EQ(play.KeyBallInAir.At(2), 0);
    EXPECT_EQ(play.KeyBallHolder.At(7), 0);
    for (int k = 3; k <= 5; ++k) EXPECT_EQ(play.KeyBallHolder.At(k), 1);
    EXPECT_EQ(play.OffenseKeyX.At(2, 6), -5);
    EXPECT_EQ(play.OffenseKeyY.At(2, 6), 0);
    EXPECT_EQ(play.FumbleKeyframe, std::string(fumble) == "N" ? 0 : 5);
  }
}

TEST(RunToSidelineTest, BendsTheLastThreeKeyframesOntoTheSideline) {
  struct Case {
    int drift;
    int before2, before1, last;  // the carrier's y at K - 2, K - 1, K
    int after2, after1, afterLast;
  };
  // The drift's sign picks the side, with 0 going right. K - 2 is pulled out to at least 16 and K
  // - 1 to at least 19, spots already wider are kept up to 22, and K becomes 22 whatever it held.
  // An unset K - 1 ends on the sideline at 22, not at 19.
  const Case cases[] = {
      {5, 3, 8, 10, 16, 19, 22},         // pulled out toward the right
      {-1, 3, 8, 10, -16, -19, -22},     // toward the left
      {0, 18, 21, 10, 18, 21, 22},       // already near: kept
      {-4, -17, -30, 0, -17, -22, -22},  // beyond the sideline: held on it
      {-4, 0, kNoTarget, 0, -16, -22, -22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drift * 1000 + c.before1);
    VideoPlay play;
    play.KeyframeCount = 6;
    play.SidelineDrift = c.drift;
    play.OffenseKeyY.Set(4, 7, c.before2);
    play.OffenseKeyY.Set(5, 7, c.before1);
    play.OffenseKeyY.Set(6, 7, c.last);
    RunToSideline(play, 7);
    EXPECT_EQ(play.OffenseKeyY.At(4, 7), c.after2);
    EXPECT_EQ(play.OffenseKeyY.At(5, 7), c.after1);
    EXPECT_EQ(play.OffenseKeyY.At(6, 7), c.afterLast);
  }
}

TEST(RunToSidelineTest, TooFewKeyframesOrNoCarrierStop) {
  VideoPlay play;
  play.KeyframeCount = 1;
  play.BallCarrierSlot = 6;
  EXPECT_FALSE(RunVideoBuilder([&] { RunToSideline(play); }));
  // The last keyframe is written before the missing earlier one stops the run, and the slot comes
  // from BallCarrierSlot when none is passed.
  EXPECT_EQ(play.OffenseKeyY.At(1, 6), 22);
  play.KeyframeCount = 5;
  // An explicit slot 0 stops it even though BallCarrierSlot is still 6, so there is no fallback to
  // the play's carrier.
  EXPECT_FALSE(RunVideoBuilder([&] { RunToSideline(play, 0); }));
}

}  // namespace
}  // namespace huddle
