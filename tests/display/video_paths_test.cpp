#include "display/video_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "display/horizontal_field.h"
#include "display/video_play.h"
#include "engine/presnap_fixture.h"
#include "league/rules_record.h"
#include "league/setup.h"
#include "model/game.h"
#include "model/game_hooks.h"

namespace huddle {
namespace {

// Pro Basic 1 (RB RB WR WR TE QB and the line, players 1..11 in slots 1..11) against the 4-3
// (DE DE DT DT OLB ILB OLB CB CB S S), side 1 on offence at its own 35. The field view places the
// formation into keyframe 0 as it does before every play.
class VideoPathsTest : public ::testing::Test, public test::PresnapFixture {
 protected:
  VideoPathsTest() {
    StandardOffense();
    StandardDefense();
    Field();
    game->PlayPhase = "OFFENSE";
    game->YardsToGoal = 65;
    game->YardsToGo = 10;
    game->PassResult = "";
    game->FumbleOutcome = "N";
    game->Touchdown = "N";
    for (int p = 1; p <= 11; ++p) DefenseRatings(p).PassRush = 5;
  }

  // Every draw the same: u near 0 makes every RollDice 1 (and every "one chance in n" happen),
  // u near 1 makes RollDice(n) = n.
  void Draws(double u) {
    while (dice.Remaining() > 0) (void)dice.Uniform();
    for (int i = 0; i < 20000; ++i) dice.Push(u);
  }
  static constexpr double kLow = 0.0;
  static constexpr double kHigh = 0.9999;

  VideoPathContext Context() { return VideoPathContext{*game, *slots, *tables}; }

  // Keyframe 0 from the field view, then a fresh model with the play's markers found.
  VideoPlay Start() {
    const HorizontalFieldContext c{*game, *slots, *tables, rules, setup, hooks};
    HorizontalFieldSize size;
    size.FieldWidth = 12000;
    size.ImageHeight = 4000;
    size.BallWidth = 120;
    size.GoalPostWidth = 100;
    size.ChartMarkerHeight = 300;
    DrawHorizontalOffense(c, size, field);
    DrawHorizontalDefense(c, size, field);
    VideoPlay play = StartVideoPlay(*game);
    IdentifyVideoMarkers(*game, slots->lineups, play);
    return play;
  }

  VideoPlay Run(const std::string& call, int carrier, int gain, double u = kHigh) {
    game->PlayKind = 1;
    game->PlayCall = call;
    game->BallCarrier = carrier;
    game->YardsGained = gain;
    Draws(u);
    VideoPlay play = Start();
    BuildRunVideo(Context(), play, dice);
    return play;
  }

  // A pass to player `target` (also the called receiver).
  void PassCall(const std::string& type, const std::string& route, int target, int depth, int gain,
                const std::string& result) {
    game->PlayKind = 2;
    game->PlayCall = type;
    game->CallAtSnap = type;
    game->PassRoute = route;
    game->PlayedRoute = route;
    game->BallCarrier = target;
    game->CalledBallCarrier = target;
    game->PassDepth = depth;
    game->YardsGained = gain;
    game->PassResult = result;
  }
  VideoPlay Pass(double u = kHigh) {
    Draws(u);
    VideoPlay play = Start();
    BuildPassVideo(Context(), play, dice);
    return play;
  }

  static std::vector<int> Xs(const VideoPlay& play, int slot, int from, int to) {
    std::vector<int> xs;
    for (int k = from; k <= to; ++k) xs.push_back(play.OffenseKeyX.At(k, slot));
    return xs;
  }

  RulesRecord rules;
  SetupRecord setup;
  QuietHooks hooks;
  HorizontalField field;
};

// ---- Runs -----------------------------------------------------------------------------------

TEST_F(VideoPathsTest, TheCarrierRunsThreeYardsAKeyframeToTheGain) {
  struct Case {
    const char* call;
    int carrier;  // slot and roster index
    int gain;
    int count;
    std::vector<int> xs;  // the carrier's x from keyframe 2 to the last
  };
  const Case cases[] = {
      {"DIVE", 1, 2, 4, {-3, -1, 2}},
      {"DIVE", 1, -5, 4, {-3, -8, -5}},          // held at the gain less 3, then the loss
      {"OFFTACKLE", 2, 7, 6, {-5, 0, 3, 4, 7}},  // at least 6 keyframes past 5 yards
      {"DRAW", 1, 0, 4, {-6, -3, 0}},
      // A sweep starts a keyframe later; the keyframe it skips keeps the last target.
      {"SWEEP", 1, 2, 5, {-5, -5, -1, 2}},
      {"REVERSE", 3, 9, 7, {-6, -6, -6, 0, 3, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.gain));
    const VideoPlay play = Run(c.call, c.carrier, c.gain);
    EXPECT_EQ(play.KeyframeCount, c.count);
    EXPECT_EQ(play.BallCarrierSlot, c.carrier);
    EXPECT_EQ(Xs(play, c.carrier, 2, c.count), c.xs);
    EXPECT_EQ(play.YardsPerKeyframe, 3);
  }
}

TEST_F(VideoPathsTest, ATouchdownRunEndsOneToFourYardsIntoTheEndZone) {
  game->YardsToGoal = 10;
  EXPECT_EQ(Run("DIVE", 1, 10, kLow).OffenseKeyX.At(6, 1), 11);
  EXPECT_EQ(Run("DIVE", 1, 10, kHigh).OffenseKeyX.At(6, 1), 14);
}

TEST_F(VideoPathsTest, TheSnapTakerHoldsTheBallThenTheCarrierToTheEnd) {
  const VideoPlay play = Run("DIVE", 2, 2);
  EXPECT_EQ(play.KeyBallHolder.At(1), 6);
  EXPECT_EQ(play.KeyBallHolder.At(2), 6);
  EXPECT_EQ(play.KeyBallHolder.At(3), 2);
  EXPECT_EQ(play.KeyBallHolder.At(4), 2);
  // The quarterback hands off on the carrier's lateral line.
  EXPECT_EQ(play.OffenseKeyY.At(2, 6), play.OffenseKeyY.At(2, 2));
}

TEST_F(VideoPathsTest, AKneelHasTwoKeyframesAndTheQuarterbackGoesDownAtTheGain) {
  const VideoPlay play = Run("QBKNEEL", 6, -1);
  EXPECT_EQ(play.KeyframeCount, 2);
  EXPECT_EQ(play.OffenseKeyX.At(2, 6), -1);
  EXPECT_EQ(play.OffenseKeyX.At(3, 6), -1);
}

TEST_F(VideoPathsTest, TossesFlyInTheThirdKeyframe) {
  for (const char* call : {"PITCH", "SWEEP", "FAKEREVERSE"}) {
    SCOPED_TRACE(call);
    game->RunDirection = "L";
    const VideoPlay play = Run(call, 1, 4);
    EXPECT_EQ(play.KeyBallInAir.At(3), 1);
    EXPECT_EQ(play.KeyBallInAir.At(2), 0);
  }
  EXPECT_EQ(Run("DIVE", 1, 4).KeyBallInAir.At(3), 0);
}

TEST_F(VideoPathsTest, ThePitchRunsOutByTenthsOfItsDrift) {
  // RollDice(3) = 3: the drift is -(6 + 3) to the left, 9 to the right; the carrier's lateral
  // goes 0.5, 0.7, 0.9 and all of it, each part taken toward minus infinity.
  struct Case {
    const char* direction;
    int drift;
    std::vector<int> ys;
  };
  const Case cases[] = {{"L", -9, {-5, -7, -9, -9}}, {"R", 9, {4, 6, 8, 9}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    game->RunDirection = c.direction;
    const VideoPlay play = Run("PITCH", 1, 2);
    EXPECT_EQ(play.SidelineDrift, c.drift);
    std::vector<int> ys;
    for (int k = 2; k <= 5; ++k) ys.push_back(play.OffenseKeyY.At(k, 1));
    EXPECT_EQ(ys, c.ys);
  }
}

TEST_F(VideoPathsTest, ARunOrCatchOutOfBoundsEndsOnTheSidelineOfItsDrift) {
  game->OutOfBounds = "Y";
  for (const char* direction : {"L", "R"}) {
    SCOPED_TRACE(direction);
    game->RunDirection = direction;
    const VideoPlay play = Run("PITCH", 1, 2);
    EXPECT_EQ(play.OffenseKeyY.At(play.KeyframeCount, 1), *direction == 'L' ? -22 : 22);
  }
  // A catch goes out on the target's own side: the receiver in slot 3 stands on the right.
  PassCall("MEDIUM", "HITCH", 3, 8, 20, "C");
  const VideoPlay play = Pass();
  EXPECT_EQ(play.SidelineDrift, 14);
  EXPECT_EQ(play.OffenseKeyY.At(play.KeyframeCount, 3), 22);
}

TEST_F(VideoPathsTest, AnEightyEightYardRunBuildsEveryKeyframe) {
  game->YardsToGoal = 95;
  game->PlayDefender = 10;  // the safety in slot 10 makes the tackle
  const VideoPlay play = Run("DIVE", 1, 88);
  ASSERT_EQ(play.KeyframeCount, 32);
  for (int k = 3; k <= 32; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(play.OffenseKeyX.At(k, 1), k == 32 ? 88 : std::min(3 * (k - 3), 85));
    EXPECT_NE(play.OffenseKeyY.At(k, 1), kNoTarget);
    EXPECT_EQ(play.KeyBallHolder.At(k), 1);
  }
  EXPECT_EQ(play.DefenseKeyX.At(32, 10), 88);
  EXPECT_EQ(play.DefenseKeyY.At(32, 10), play.OffenseKeyY.At(32, 1));
}

TEST_F(VideoPathsTest, AFumbleIsRunBackInKeyframesOfSevenYards) {
  struct Case {
    const char* outcome;
    int recoverer;
    int sign;  // the defence runs back toward the offence's goal
  };
  const Case cases[] = {{"D", 8, -1}, {"O", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    game->FumbleOutcome = c.outcome;
    game->FumbleRecoverer = c.recoverer;
    game->FumbleReturnYards = 15;
    VideoPlay play = Run("DIVE", 1, 4);
    const int k = play.KeyframeCount;
    EXPECT_EQ(play.FumbleKeyframe, k);
    ASSERT_EQ(play.RecovererMarker, c.recoverer);
    if (*c.outcome == 'D')
      BuildDefenseReturnVideo(Context(), play, dice);
    else
      BuildOffenseReturnVideo(Context(), play, dice);
    const VideoKeyTable& x = *c.outcome == 'D' ? play.DefenseKeyX : play.OffenseKeyX;
    const VideoKeyTable& y = *c.outcome == 'D' ? play.DefenseKeyY : play.OffenseKeyY;
    ASSERT_EQ(play.KeyframeCount, k + 3);
    EXPECT_EQ(x.At(k, c.recoverer), 4);
    EXPECT_EQ(x.At(k + 1, c.recoverer), 4 + 7 * c.sign);
    EXPECT_EQ(x.At(k + 2, c.recoverer), 4 + 14 * c.sign);
    EXPECT_EQ(x.At(k + 3, c.recoverer), 4 + 15 * c.sign + 3);  // 1 more, then stopped 3 on
    for (int at = k; at <= k + 3; ++at) {
      EXPECT_EQ(play.KeyBallHolder.At(at), c.recoverer) << at;
      EXPECT_NE(y.At(at, c.recoverer), kNoTarget) << at;
    }
  }
}

TEST_F(VideoPathsTest, TwoChasersTrailTheRecovererAndMeetHimAtTheEnd) {
  game->FumbleOutcome = "D";
  game->FumbleRecoverer = 8;
  game->FumbleReturnYards = 15;
  VideoPlay play = Run("DIVE", 1, 4);
  const int k = play.KeyframeCount;
  const int carrierY = play.OffenseKeyY.At(k, 1);
  while (dice.Remaining() > 0) (void)dice.Uniform();
  // The recoverer's laterals at K - 1 and K (2 - 2, then 3 - 1); the first chaser is offensive
  // slot 4; the second range's draw (7) gives way to the carrier, as no interception return
  // reaches 3 + RollDice(5).
  for (auto [value, n] : {std::pair{2, 3}, {2, 3}, {3, 3}, {1, 3}, {4, 11}, {7, 11}, {3, 3}, {5, 5}})
    dice.PushRoll(value, n);
  BuildDefenseReturnVideo(Context(), play, dice);
  EXPECT_EQ(dice.Remaining(), 0u);
  const int end = k + 3;
  ASSERT_EQ(play.KeyframeCount, end);
  EXPECT_EQ(play.DefenseKeyY.At(k, 8), carrierY + 2);
  for (int chaser : {4, 1}) {
    SCOPED_TRACE(chaser);
    // Half a step behind: between the recovery spot (4) and the first 7 yards back (-3).
    EXPECT_EQ(play.OffenseKeyX.At(k + 1, chaser), 0);
    EXPECT_EQ(play.OffenseKeyY.At(k + 1, chaser), carrierY + 2);
    EXPECT_EQ(play.OffenseKeyX.At(end, chaser), -8);
    EXPECT_EQ(play.OffenseKeyY.At(end, chaser), play.DefenseKeyY.At(end, 8));
  }
}

TEST_F(VideoPathsTest, AReturnWithoutItsRecovererStopsAndAddsNothing) {
  game->FumbleOutcome = "D";
  game->FumbleRecoverer = 0;  // nobody on the field
  game->FumbleReturnYards = 15;
  VideoPlay play = Run("DIVE", 1, 4);
  const int k = play.KeyframeCount;
  const int rows = play.DefenseKeyX.Rows();
  BuildDefenseReturnVideo(Context(), play, dice);
  EXPECT_EQ(play.KeyframeCount, k);
  EXPECT_EQ(play.KeyBallHolder.At(k), 1);  // still the carrier's
  EXPECT_EQ(play.DefenseKeyX.Rows(), rows);
}

// ---- Passes ---------------------------------------------------------------------------------

TEST_F(VideoPathsTest, AShortOutCompleteBuildsAThreeKeyframeRouteAndTheThrow) {
  PassCall("SHORT", "OUT", 3, 5, 5, "C");
  const VideoPlay play = Pass();
  EXPECT_EQ(play.BallCarrierSlot, 3);
  EXPECT_EQ(play.KeyframeCount, 4);
  EXPECT_EQ(play.KeyBallInAir.At(4), 1);
  EXPECT_EQ(play.KeyBallHolder.At(4), 3);
  EXPECT_EQ(play.KeyBallHolder.At(3), 6);
  // Depth 4 (a catch runs a yard short of the gain): d - 4, d - 2, d; out toward the sideline.
  EXPECT_EQ(Xs(play, 3, 2, 4), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(play.OffenseKeyY.At(2, 3), 14);
  EXPECT_EQ(play.OffenseKeyY.At(3, 3), 18);
  EXPECT_EQ(play.OffenseKeyY.At(4, 3), 21);
}

TEST_F(VideoPathsTest, RouteShapesSetTheirLengthsAndEnds) {
  struct Case {
    const char* type;
    const char* route;
    double u;  // a bomb's route is drawn again: a post one time in 3
    int depth;
    int length;
    int lastKeyframe;  // of the route
    int lastX;
  };
  const Case cases[] = {
      {"SHORT", "HITCH", kHigh, 6, 2, 3, 6},     {"SHORT", "SLANT", kHigh, 6, 3, 4, 6},
      {"SHORT", "CROSS", kHigh, 6, 3, 4, 6},     {"MEDIUM", "HITCH", kHigh, 10, 3, 4, 10},
      {"MEDIUM", "OUT", kHigh, 10, 4, 5, 10},    {"MEDIUM", "POST", kHigh, 10, 4, 5, 10},
      {"LONG", "OUT", kHigh, 20, 5, 6, 20},      {"LONG", "SLANT", kHigh, 20, 5, 7, 20},
      {"BOMB", "FLY", kHigh, 35, 6, 7, 35},      {"BOMB", "POST", kLow, 35, 6, 9, 35},
      {"SCREEN", "SCREEN", kHigh, -2, 4, 5, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.route);
    PassCall(c.type, c.route, 3, c.depth, 0, "X");
    Draws(c.u);
    VideoPlay play = Start();
    play.BallCarrierSlot = 3;
    play.CalledTargetSlot = 3;
    RouteKeys route;
    BuildRouteKeys(Context(), play, dice, route, 3);
    EXPECT_EQ(route.RouteLength, c.length);
    EXPECT_EQ(route.TargetRouteLength, c.length);
    EXPECT_EQ(route.RouteDepth, c.depth);
    EXPECT_EQ(play.OffenseKeyX.At(c.lastKeyframe, 3), c.lastX);
  }
}

TEST_F(VideoPathsTest, ACatchRunsOnInKeyframesOfTheRunAfterTheCatch) {
  PassCall("MEDIUM", "HITCH", 3, 8, 20, "C");
  const VideoPlay play = Pass();
  // The hitch takes 3 keyframes (the throw at 4); 12 yards after the catch add 2 keyframes of 6.
  ASSERT_EQ(play.KeyframeCount, 6);
  EXPECT_EQ(play.YardsPerKeyframe, 6);
  EXPECT_EQ(play.OffenseKeyX.At(5, 3), 19);
  EXPECT_EQ(play.OffenseKeyX.At(6, 3), 19);
  EXPECT_EQ(play.KeyBallHolder.At(5), 3);
  EXPECT_EQ(play.KeyBallHolder.At(6), 3);
}

TEST_F(VideoPathsTest, ABigSackTakesTheDeepDropAndShortensThePlay) {
  struct Case {
    double u;
    int drop;
  };
  for (const Case& c : {Case{kLow, -8}, Case{kHigh, -11}}) {
    SCOPED_TRACE(c.drop);
    PassCall("BOMB", "FLY", 3, 35, -9, "K");
    game->Tackler = 2;
    game->BallCarrierSlot = 3;
    const VideoPlay play = Pass(c.u);
    EXPECT_EQ(play.OffenseKeyX.At(2, 6), c.drop);
    EXPECT_EQ(play.KeyframeCount, 6);  // a 6-keyframe bomb makes 7, cut to 6
    EXPECT_EQ(play.OffenseKeyX.At(6, 6), -9);
    EXPECT_EQ(play.KeyBallInAir.At(7), 0);
    EXPECT_EQ(play.BallCarrierSlot, 6);
    EXPECT_EQ(game->BallCarrierSlot, 6);
  }
}

TEST_F(VideoPathsTest, AnInterceptionIsRunBackInKeyframesOfSevenYards) {
  PassCall("MEDIUM", "HITCH", 3, 12, 0, "I");
  game->Interceptor = 8;
  game->InterceptionDepth = 12;
  game->InterceptionReturnYards = 15;
  const VideoPlay play = Pass();
  ASSERT_EQ(play.InterceptorMarker, 8);
  // The hitch ends with the throw at keyframe 4, where the cornerback catches it at 12.
  ASSERT_EQ(play.KeyframeCount, 7);
  EXPECT_EQ(play.InterceptionKeyframe, 5);
  EXPECT_EQ(play.DefenseKeyX.At(4, 8), 12);
  EXPECT_EQ(play.DefenseKeyX.At(5, 8), 5);
  EXPECT_EQ(play.DefenseKeyX.At(6, 8), -2);
  EXPECT_EQ(play.DefenseKeyX.At(7, 8), -3 + 3);
  for (int k = 4; k <= 7; ++k) EXPECT_EQ(play.KeyBallHolder.At(k), 8) << k;
  // He closes on the catch from within 5, 10 and 15 yards of it.
  EXPECT_LE(std::abs(play.DefenseKeyX.At(3, 8) - 12), 5);
  EXPECT_LE(std::abs(play.DefenseKeyX.At(2, 8) - 12), 10);
}

TEST_F(VideoPathsTest, ATrickPassGoesBackToTheTrickPasserWhoThrowsItOn) {
  PassCall("WRPASS", "FLY", 3, 20, 20, "X");
  game->Passer = 4;  // the receiver in slot 4 throws
  const VideoPlay play = Pass();
  EXPECT_EQ(play.TrickPasserMarker, 4);
  ASSERT_EQ(play.KeyframeCount, 4);  // the target's fly takes 3 keyframes
  EXPECT_EQ(play.KeyBallInAir.At(3), 1);
  EXPECT_EQ(play.KeyBallInAir.At(4), 1);
  EXPECT_EQ(play.KeyBallHolder.At(2), 6);
  EXPECT_EQ(play.KeyBallHolder.At(3), 4);
  EXPECT_EQ(play.KeyBallHolder.At(4), 3);
  // He steps 6 yards back on his own line to take it; he runs no route.
  EXPECT_EQ(Xs(play, 4, 2, 4), (std::vector<int>{-6, -6, -6}));
  EXPECT_EQ(play.OffenseKeyY.At(3, 4), play.OffenseFormationY(4));
}

TEST_F(VideoPathsTest, APassToNobodyOnTheFieldStopsAtItsRoutes) {
  PassCall("SHORT", "OUT", 40, 5, 5, "C");  // roster index 40 is not in the lineup
  const VideoPlay play = Pass();
  EXPECT_EQ(play.KeyframeCount, 2);
  EXPECT_EQ(play.KeyBallInAir.At(3), 0);
}

TEST_F(VideoPathsTest, NoQuarterbackIsOnTheLeftHandedRolloutList) {
  EXPECT_FALSE(RollsOutLeftHanded("Player, 6"));
  EXPECT_FALSE(RollsOutLeftHanded(""));
  PassCall("SHORT", "HITCH", 3, 5, 5, "C");
  game->RolloutOption = "Y";
  const VideoPlay play = Pass(kLow);
  // r = 6 + 1: the passer rolls to the offence's right.
  EXPECT_GT(play.OffenseKeyY.At(2, 6), 0);
  EXPECT_GT(play.OffenseKeyY.At(3, 6), 0);
}

// ---- Defence --------------------------------------------------------------------------------

TEST_F(VideoPathsTest, ARunBuildsNoPassRushOrCoverage) {
  // The free safety (slot 10) covers the receiver in slot 3 man to man.
  auto build = [&](bool pass) {
    Draws(kHigh);
    VideoPlay play = Start();
    game->CoverageDefender[3] = 10;
    if (pass)
      BuildPassVideo(Context(), play, dice);
    else
      BuildRunVideo(Context(), play, dice);
    return play;
  };
  game->PlayKind = 1;
  game->PlayCall = "DIVE";
  game->BallCarrier = 1;
  game->YardsGained = 2;
  const VideoPlay run = build(false);
  // He starts 2 yards deeper than his set spot, and the end holds his ground while the dive
  // stays at the line.
  EXPECT_EQ(run.DefenseKeyX.At(2, 10), run.DefenseFormationX(10) + 2);
  EXPECT_EQ(run.DefenseKeyX.At(3, 1), run.DefenseKeyX.At(2, 1));
  EXPECT_EQ(run.DefenseKeyX.At(4, 1), run.DefenseKeyX.At(2, 1));

  // On a pass he runs with the receiver a few yards beyond him, and the end rushes.
  PassCall("SHORT", "HITCH", 3, 5, 5, "X");
  const VideoPlay pass = build(true);
  EXPECT_EQ(pass.DefenseKeyX.At(2, 10), pass.OffenseKeyX.At(2, 3) + 4);
  EXPECT_EQ(pass.DefenseKeyY.At(2, 10), pass.OffenseKeyY.At(2, 3));
  EXPECT_LT(pass.DefenseKeyX.At(4, 1), pass.DefenseKeyX.At(2, 1));
}

TEST_F(VideoPathsTest, IncompletionsAndInterceptionsRunNoChaser) {
  struct Case {
    const char* result;
    bool chasers;
  };
  const Case cases[] = {{"C", true}, {"X", false}, {"I", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    PassCall("SHORT", "HITCH", 3, 5, 5, c.result);
    game->PursuitDefender = 6;
    game->AssistTackler = 7;
    game->PlayDefender = 9;
    game->Interceptor = 9;
    game->InterceptionDepth = 5;
    const VideoPlay play = Pass();
    EXPECT_EQ(play.PursuitMarker != 0, c.chasers);
    EXPECT_EQ(play.AssistMarker != 0, c.chasers);
    EXPECT_EQ(play.MainDefenderMarker, 9);
  }
}

TEST_F(VideoPathsTest, ABlitzerEndsTheSecondKeyframeAYardIntoTheBackfield) {
  game->BlitzFlag[5] = 1;  // the outside linebacker in slot 5
  EXPECT_EQ(Run("DIVE", 1, 3).DefenseKeyX.At(2, 5), -1);
  PassCall("SHORT", "HITCH", 3, 5, 5, "C");
  EXPECT_EQ(Pass().DefenseKeyX.At(2, 5), -1);
  EXPECT_EQ(Pass(kLow).DefenseKeyX.At(2, 5), -1);
}

TEST_F(VideoPathsTest, CoverageDepthMovesTheBacksStartingSpots) {
  struct Case {
    const char* depth;
    int deeper;
  };
  const Case cases[] = {{"LOOSE", 4}, {"NORMAL", 2}, {"TIGHT", 0}, {"SHORT", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    game->CoverageDepth = c.depth;
    const VideoPlay play = Run("DIVE", 1, 2);
    for (int s = 5; s <= 11; ++s)
      EXPECT_EQ(play.DefenseKeyX.At(2, s), play.DefenseFormationX(s) + c.deeper) << s;
    // The line starts at the ball whatever the depth.
    EXPECT_EQ(play.DefenseKeyX.At(2, 1), 1);
  }
}

}  // namespace
}  // namespace huddle
