/*
 * Tests the play animation without a window. PlayVideo has a builder fill a VideoPlay with
 * keyframes, then moves the scene frame by frame and tells a VideoStage what to show, wait for and
 * sound; here the stage only records these calls. The first and middle tests check the scales,
 * frame counts and whole animations, the later ones call the functions for ball targets and the
 * carried ball directly. Scripted or fixed dice make each spread predictable, so places can be
 * given as exact sums in twips.
 */
#include "display/video_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/dice.h"
#include "league/setup.h"
#include "model/game.h"
#include "model/lineups.h"
#include "support/fixed_dice.h"

namespace huddle {
namespace {

// Keeps what the animation asked of the window.
class RecordingStage : public VideoStage {
 public:
  // Keeps a reference to the game because a sound's code has to be read at the moment it is
  // played. The driver sets the line sounds to 0 at the end, so looking them up afterwards would
  // find nothing.
  explicit RecordingStage(const Game& game) : game_(game) {}
  // Stores a copy of the scene, as the driver goes on changing its own. Entry i of markerRepaints
  // belongs to entry i of scenes.
  void Show(const VideoScene& scene, bool markers) override {
    scenes.push_back(scene);
    markerRepaints.push_back(markers);
  }
  void Pause(double seconds) override { pauses.push_back(seconds); }
  // A line outside 0 to 100 is recorded with code -1 instead of being read past the array.
  void PlayLineSound(int line) override {
    sounds.push_back({line, line >= 0 && line < 101 ? game_.LineSound[static_cast<size_t>(line)] : -1});
  }
  struct Sound {
    int line;
    int code;
  };
  std::vector<VideoScene> scenes;
  std::vector<bool> markerRepaints;
  std::vector<double> pauses;
  std::vector<Sound> sounds;

 private:
  const Game& game_;
};

class VideoDriverTest : public ::testing::Test {
 protected:
  VideoDriverTest() {
    // Keyframes from 2 on start without targets. They need a marker value of their own, since 0 is
    // a real coordinate: the scrimmage line in x and the middle in y.
    for (auto* t : {&game->OffenseKeyX, &game->OffenseKeyY, &game->DefenseKeyX, &game->DefenseKeyY})
      for (size_t k = 2; k <= Game::kKeyframes; ++k) (*t)[k].fill(Game::kNoKeyframe);
    game->OffenseSide = 1;
    game->DefenseSide = 2;
    game->YardsToGoal = 60;
    game->PlayPhase = "OFFENSE";
    game->FumbleOutcome = "N";
    game->Touchdown = "N";
    setup.FieldView = 1;
    setup.VideoSpeed = 40;
    setup.PbpSoundEffects = 1;
    setup.WhistleSound = 1;
    sizes.ImageWidth = 12000;  // 100 twips a yard
    sizes.ImageHeight = 4000;
    sizes.WindowHeight = 10800;  // 100 twips a lateral unit
    sizes.MarkerHeight = 255;
    sizes.GoalPostHeight = 1000;
    sizes.FieldPictureHeight = 4000;
    for (size_t s = 1; s <= 11; ++s) {
      // Spreads the markers over different spots so that a mix-up of slots shows. Slot 7 of the
      // offence, for example, starts at 4300, 1850.
      scene.Offense[s] = {5000.0 - 100 * s, 1500.0 + 50 * s};
      scene.Defense[s] = {5400.0 + 100 * s, 1500.0 + 50 * s};
    }
    scene.Ball = {4900, 1800};
    scene.BallWidth = 240;
    scene.BallHeight = 150;
  }

  // The context is made anew for each run, so a test may change the builders or the setup in
  // between. The scene is moved in place: afterwards it holds the end of the play, and a second
  // run starts from there.
  VideoPlay Play(Dice& dice) {
    VideoContext c{*game, setup, *lineups, 35, builders};
    return PlayVideo(c, sizes, scene, stage, dice);
  }
  // Counts only waits of exactly one frame's length, which leaves out the two closing pauses. That
  // works at speed 40; at speed 100 a frame lasts 0.25 s and could not be told from the last
  // pause.
  int FramePauses() const {
    int n = 0;
    for (double p : stage.pauses)
      if (p == VideoFrameSeconds(setup.VideoSpeed)) ++n;
    return n;
  }

  std::unique_ptr<Game> game = std::make_unique<Game>();
  std::unique_ptr<Lineups> lineups = std::make_unique<Lineups>();
  SetupRecord setup;
  VideoSizes sizes;
  VideoScene scene;
  VideoBuilders builders;
  // Has to come after game, which it refers to from its construction on.
  RecordingStage stage{*game};
};

// ---- Scales, lines and frames ----------------------------------------------------------------

TEST(VideoScalesTest, YardsLateralUnitsAndTheMiddleLine) {
  VideoSizes sizes;
  sizes.ImageWidth = 14400;
  sizes.ImageHeight = 5000;
  sizes.WindowHeight = 8640;
  sizes.MarkerHeight = 255;
  // The image is 120 yards long, so 14400 / 120 = 120 twips a yard, and the window 108 lateral
  // units high, so 8640 / 108 = 80. Middle is the top of a marker centred on the image: half of
  // 5000 less half of 255.
  const VideoScales s = ComputeVideoScales(sizes);
  EXPECT_DOUBLE_EQ(s.Yard, 120);
  EXPECT_DOUBLE_EQ(s.Lateral, 80);
  EXPECT_EQ(s.Sideline, 22);
  EXPECT_DOUBLE_EQ(s.Middle, 2500 - 127.5);
  EXPECT_DOUBLE_EQ(VideoFrameSeconds(100), 0.25);
  EXPECT_DOUBLE_EQ(VideoEndPauseSeconds(0), 0.015);
}

// Side 1 plays to the right, so its line is 110 - 60 = 50 yards from the left edge less the ball's
// width, 4760. Side 2 plays to the left, with its line at 10 + 60 = 70 yards, 7000. On kickoffs
// and their returns the offence markers take the other side's line, while the defence markers keep
// their own.
TEST(VideoScalesTest, ScrimmageLineBySideAndTheMirroredKickoffMarkers) {
  struct Case {
    int side;
    const char* phase;
    bool offenseMarker;
    double left;
  };
  // W = 100, YardsToGoal 60, ball 240 wide.
  const Case cases[] = {
      {1, "OFFENSE", true, 100 * 50 - 240},  {2, "OFFENSE", true, 100 * 70},
      {1, "KICKOFF", true, 100 * 70},        {2, "KICKRETURN", true, 100 * 50 - 240},
      {1, "KICKOFF", false, 100 * 50 - 240}, {2, "KICKOFF", false, 100 * 70},
  };
  auto game = std::make_unique<Game>();
  game->YardsToGoal = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + c.phase + (c.offenseMarker ? " offence" : " defence"));
    game->OffenseSide = c.side;
    game->PlayPhase = c.phase;
    EXPECT_DOUBLE_EQ(VideoScrimmageLine(*game, 100, 240, c.offenseMarker), c.left);
  }
}

TEST(VideoFramesTest, FramesPerKeyframeFollowTheCallAndTheKick) {
  struct Case {
    const char* name;
    int kind;
    const char* call;
    const char* route;
    const char* punt;
    int kickoffYards;
    bool inAir;
    double frames;
  };
  // 15 frames is the plain case, and the call, route or kick stretches or shortens it. Punts do so
  // only while the ball is in the air, whereas an out route or a short kickoff gets 22.5 either
  // way. The result may be a fraction, so it is compared as a double.
  const Case cases[] = {
      {"ground keyframe", 1, "RUN", "", "", 0, false, 15},
      {"short pass", 2, "SHORT", "", "", 0, true, 15},
      {"quick", 2, "SHORT", "QUICK", "", 0, true, 9},
      {"slant", 2, "SHORT", "SLANT", "", 0, true, 18},
      {"cross", 2, "SHORT", "CROSS", "", 0, true, 18},
      {"long", 2, "LONG", "", "", 0, true, 30},
      {"flea flicker", 2, "FLEAFLKR", "", "", 0, true, 30},
      {"bomb", 2, "BOMB", "", "", 0, true, 45},
      {"screen", 2, "SCREEN", "", "", 0, true, 22.5},
      {"out route thrown", 2, "SHORT", "OUT", "", 0, true, 22.5},
      {"out route on the ground", 2, "SHORT", "OUT", "", 0, false, 22.5},
      {"punt", 3, "PUNT", "", "RET", 0, true, 60},
      {"blocked punt", 3, "PUNT", "", "BK", 0, true, 15},
      {"punt keyframe on the ground", 3, "PUNT", "", "RET", 0, false, 15},
      {"extra point", 6, "EXTRAPOINT", "", "", 0, true, 15},
      {"field goal from the 33", 4, "FIELDGOAL", "", "", 0, true, 75},
      {"kickoff", 5, "KICKOFF", "", "", 65, true, 60},
      {"short kickoff in the air", 5, "KICKONSIDE", "", "", 12, true, 22.5},
      {"short kickoff on the ground", 5, "KICKONSIDE", "", "", 12, false, 22.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto game = std::make_unique<Game>();
    game->PlayKind = c.kind;
    game->PlayCall = c.call;
    game->PassRoute = c.route;
    game->PuntOutcome = c.punt;
    game->KickoffYards = c.kickoffYards;
    game->YardsToGoal = 33;
    VideoPlay play;
    // The flag goes on keyframe 3, the one asked about below. Left unset, it makes the same call a
    // keyframe on the ground.
    if (c.inAir) play.KeyBallInAir.Set(3, 1);
    EXPECT_DOUBLE_EQ(VideoFramesPerKeyframe(*game, play, 3), c.frames);
  }
}

// ---- Whole animations --------------------------------------------------------------------------

TEST_F(VideoDriverTest, FieldGoalFromThe33FliesSeventyFiveFrames) {
  game->PlayKind = 4;
  game->PlayCall = "FIELDGOAL";
  game->YardsToGoal = 33;
  game->FieldGoalOutcome = "G";
  test::FixedDice dice(0.5);
  const VideoPlay play = Play(dice);
  EXPECT_EQ(play.KeyframeCount, 5);
  // Three frames before, the snapped ball's ten, then 15 + 75 + 15 + 15 for keyframes 2..5.
  EXPECT_EQ(FramePauses(), 3 + 10 + 15 + 75 + 15 + 15);
  ASSERT_GE(stage.pauses.size(), 2u);
  // The animation closes with two pauses: one that depends on the speed, 0.135 s at 40, then a
  // fixed quarter of a second.
  EXPECT_DOUBLE_EQ(stage.pauses[stage.pauses.size() - 2], 0.135);
  EXPECT_DOUBLE_EQ(stage.pauses.back(), 0.25);
  EXPECT_GT(scene.Ball.Left, 100 * 110.0);  // flying through the posts at the right end
}

TEST_F(VideoDriverTest, SpeedZeroWaitsNoFrameAndEndsWithTheShortPause) {
  setup.VideoSpeed = 0;
  game->PlayKind = 6;
  game->PlayCall = "EXTRAPOINT";
  game->PlayPhase = "EXTRAPOINT";
  game->TryCall = "M";
  test::FixedDice dice(0.3);
  Play(dice);
  ASSERT_GE(stage.pauses.size(), 2u);
  // The last two pauses are the closing ones and are checked separately. Writing i + 2 on the left
  // avoids subtracting from an unsigned size.
  for (size_t i = 0; i + 2 < stage.pauses.size(); ++i) EXPECT_EQ(stage.pauses[i], 0) << i;
  EXPECT_DOUBLE_EQ(stage.pauses[stage.pauses.size() - 2], 0.015);
  EXPECT_DOUBLE_EQ(stage.pauses.back(), 0.25);
}

TEST_F(VideoDriverTest, KeyframeWithoutTargetsOnlyDriftsTheMarkersWithinTheirReach) {
  game->PlayKind = 1;
  game->PlayCall = "RUN";
  builders.Run = [](VideoPlay& p, Dice&) { p.KeyframeCount = 2; };
  // The line-2 sound code, then every spread at its widest: the high draw first.
  ScriptedDice dice{0.0};
  for (int i = 0; i < 200; ++i) {
    dice.Push(0.9999);
    dice.Push(0.0);
  }
  const VideoScene before = scene;
  Play(dice);
  for (size_t s = 1; s <= 11; ++s) {
    SCOPED_TRACE(s);
    // Offence markers drift by two spreads on each axis, 59 and 29 across and 39 and 29 down. The
    // defence has one on each axis.
    EXPECT_NEAR(scene.Offense[s].Left - before.Offense[s].Left, 59 + 29, 1e-9);
    EXPECT_NEAR(scene.Offense[s].Top - before.Offense[s].Top, 39 + 29, 1e-9);
    EXPECT_NEAR(scene.Defense[s].Left - before.Defense[s].Left, 49, 1e-9);
    EXPECT_NEAR(scene.Defense[s].Top - before.Defense[s].Top, 29, 1e-9);
  }
}

// Slot 7 should end 4 yards past the line at 4760, so at 5160, and 3 lateral units above the
// middle, at 1572.5. The line is still reckoned with the 240 wide resting ball, although the ball
// has its smaller width by the end.
TEST_F(VideoDriverTest, MarkersReachTheirTargetsAndTheCarriedBallRidesWithTheHolder) {
  game->PlayKind = 1;
  game->PlayCall = "RUN";
  game->BallCarrierSlot = 7;
  builders.Run = [](VideoPlay& p, Dice&) {
    p.KeyframeCount = 2;
    p.OffenseKeyX.Set(2, 7, 4);
    p.OffenseKeyY.Set(2, 7, -3);
    p.DefenseKeyX.Set(2, 9, 2);
    p.DefenseKeyY.Set(2, 9, 5);
    p.KeyBallHolder.Set(2, 7);
  };
  test::FixedDice dice(0.5);  // every spread 0
  Play(dice);
  // W = 100, L = 100, line of scrimmage 100 x (110 - 60) - ball width 240, middle 2000 - 127.5.
  EXPECT_NEAR(scene.Offense[7].Left, 5000 - 240 + 400, 1e-6);
  EXPECT_NEAR(scene.Offense[7].Top, 1872.5 - 300, 1e-6);
  EXPECT_NEAR(scene.Defense[9].Left, 5000 - 240 + 200, 1e-6);
  EXPECT_NEAR(scene.Defense[9].Top, 1872.5 + 500, 1e-6);
  EXPECT_NEAR(scene.Ball.Left, scene.Offense[7].Left + 160, 1e-6);
  EXPECT_NEAR(scene.Ball.Top, scene.Offense[7].Top + 40, 1e-6);
  EXPECT_EQ(scene.BallWidth, kVideoBallWidth);
  // All markers are repainted on frames 5, 10 and 15 and at the end.
  int repaints = 0;
  for (bool m : stage.markerRepaints) repaints += m ? 1 : 0;
  EXPECT_EQ(repaints, 3 + 1);
}

TEST_F(VideoDriverTest, ClosingSoundGoesToTheLineAfterTheLastKeyframe) {
  struct Case {
    const char* name;
    int offenseSide;
    int kind;
    std::string touchdown;
    std::string passResult;
    int yards;
    int whistleSetting;
    std::vector<int> codes;  // played at KeyframeCount + 1
  };
  const std::vector<Case> cases = {
      {"home touchdown run", 2, 1, "Y", "", 12, 1, {6}},
      {"long home touchdown", 2, 1, "Y", "", 60, 1, {7}},
      {"visitors' touchdown run", 1, 1, "Y", "", 12, 1, {8}},
      {"home defence sacks", 1, 2, "N", "K", -7, 1, {6}},
      {"home defence intercepts", 1, 2, "N", "I", 0, 1, {6}},
      {"home offence intercepted", 2, 2, "N", "I", 0, 1, {8}},
      {"whistle switched off", 1, 1, "N", "", 3, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->OffenseSide = c.offenseSide;
    game->DefenseSide = 3 - c.offenseSide;
    game->PlayKind = c.kind;
    game->PlayCall = c.kind == 1 ? "RUN" : "SHORT";
    game->Touchdown = c.touchdown;
    game->PassResult = c.passResult;
    game->YardsGained = c.yards;
    setup.WhistleSound = static_cast<uint8_t>(c.whistleSetting);
    // Runs and passes use different builders, so both get the same one and the table can mix the
    // two kinds.
    builders.Run = builders.Pass = [](VideoPlay& p, Dice&) { p.KeyframeCount = 3; };
    // The stage is shared by the cases, so sounds of the previous one would be counted again.
    stage.sounds.clear();
    test::FixedDice dice(0.0);  // RollDice(20) = 1: a gain above 21 would cheer
    Play(dice);
    std::vector<int> closing;
    for (const auto& s : stage.sounds)
      if (s.line == 4) closing.push_back(s.code);
    EXPECT_EQ(closing, c.codes);
    // Keyframes 2 and 3 played their lines; line 2 carries a tackle or block code.
    ASSERT_GE(stage.sounds.size(), 2u);
    EXPECT_EQ(stage.sounds[0].line, 2);
    EXPECT_TRUE(stage.sounds[0].code == 1 || stage.sounds[0].code == 2);
    for (uint8_t code : game->LineSound) EXPECT_EQ(code, 0);  // the lines' sounds are gone
  }
}

// The cheer replaces the whistle and does not join it. It depends on who gains: a good field goal
// cheers when side 2 kicks, a blocked punt when side 2 defends.
TEST(VideoClosingSoundsTest, KicksWhistleExceptTheHomeCrowdsMoments) {
  struct Case {
    const char* name;
    int kind, offenseSide;
    const char* punt;
    const char* fieldGoal;
    bool whistle, cheer;
  };
  const Case cases[] = {
      {"kickoff", 5, 2, "", " ", true, false},
      {"home field goal good", 4, 2, "", "G", false, true},
      {"visitors' field goal good", 4, 1, "", "G", true, false},
      {"home field goal missed", 4, 2, "", "M", true, false},
      {"punt blocked by the home side", 3, 1, "BK", " ", false, true},
      {"home punt blocked", 3, 2, "BK", " ", true, false},
      {"extra point", 6, 2, "", " ", true, false},
  };
  SetupRecord setup;
  setup.PbpSoundEffects = 1;
  setup.WhistleSound = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto game = std::make_unique<Game>();
    game->PlayKind = c.kind;
    game->OffenseSide = c.offenseSide;
    game->DefenseSide = 3 - c.offenseSide;
    game->PuntOutcome = c.punt;
    game->FieldGoalOutcome = c.fieldGoal;
    test::FixedDice dice(0.5);
    const VideoClosingSound s = VideoClosingSounds(*game, setup, dice);
    EXPECT_EQ(s.Whistle, c.whistle);
    EXPECT_EQ(s.Cheer, c.cheer);
  }
  auto game = std::make_unique<Game>();
  game->PlayKind = 5;
  // This setting outranks the whistle's own, which is still 1 here, so nothing is sounded.
  setup.PbpSoundEffects = 0;
  test::FixedDice dice(0.5);
  const VideoClosingSound silent = VideoClosingSounds(*game, setup, dice);
  EXPECT_FALSE(silent.Whistle || silent.Cheer);
}

// The carrier is moved to left 0 even though his keyframe has no target. Slot 7 is checked as
// well, to see that the others stay on the field.
TEST_F(VideoDriverTest, LeapPutsTheScorerAtTheLeftEdge) {
  game->PlayKind = 1;
  game->PlayCall = "RUN";
  game->BallCarrierSlot = 8;
  game->LeapIntoStands = 1;
  builders.Run = [](VideoPlay& p, Dice&) { p.KeyframeCount = 2; };
  test::FixedDice dice(0.5);
  Play(dice);
  EXPECT_EQ(scene.Offense[8].Left, 0);
  EXPECT_NE(scene.Offense[7].Left, 0);
}

// FieldView 0 ends the call before anything is built, drawn or waited for. The line sounds are
// kept too, unlike after a full animation, which clears them.
TEST_F(VideoDriverTest, VerticalViewOnlyMarksThePlayAsShown) {
  setup.FieldView = 0;
  game->PlayKind = 1;
  game->LineSound[3] = 5;
  bool built = false;
  builders.Run = [&](VideoPlay&, Dice&) { built = true; };
  ScriptedDice dice;  // no draw at all
  const VideoScene before = scene;
  Play(dice);
  EXPECT_EQ(game->ShowingPlay, 1);
  EXPECT_FALSE(built);
  EXPECT_TRUE(stage.scenes.empty());
  EXPECT_TRUE(stage.pauses.empty());
  EXPECT_EQ(scene.Ball.Left, before.Ball.Left);
  EXPECT_EQ(game->LineSound[3], 5);
}

TEST_F(VideoDriverTest, DroppedAndDeflectedPassesEndBehindWhereTheyStopped) {
  struct Case {
    int side;
    const char* dropped;
    const char* deflected;
    double back;
  };
  // A dropped ball ends 5 yards back and a deflected one 10, at 100 twips a yard. Back means
  // against the direction of play: to the left for side 1 and to the right for side 2.
  const Case cases[] = {{1, "Y", "N", -500}, {2, "Y", "N", 500}, {1, "N", "Y", -1000}, {2, "N", "Y", 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + c.dropped);
    game->OffenseSide = c.side;
    game->DefenseSide = 3 - c.side;
    game->PlayKind = 2;
    game->PlayCall = "SHORT";
    game->PassResult = "C";
    game->PassDropped = c.dropped;
    game->PassDeflected = c.deflected;
    // Keyframes are animated from 2 on, so a count of 1 leaves only the snap and the closing move
    // of the ball.
    builders.Pass = [](VideoPlay& p, Dice&) { p.KeyframeCount = 1; };
    stage.scenes.clear();
    test::FixedDice dice(0.5);
    Play(dice);
    ASSERT_GE(stage.scenes.size(), 3u);
    // The scene before the move, the moved ball, then the reprint at the end.
    const VideoScene& moved = stage.scenes[stage.scenes.size() - 2];
    const VideoScene& before = stage.scenes[stage.scenes.size() - 3];
    // Compares two neighbouring scenes and not fixed places, because the scene is carried over
    // from case to case.
    EXPECT_DOUBLE_EQ(moved.Ball.Left - before.Ball.Left, c.back);
  }
}

TEST_F(VideoDriverTest, SnapPutsTheBallWithTheReceiverAndAnimatesLongSnaps) {
  struct Case {
    int kind;
    const char* shotgun;
    int receiver;
    int snapFrames;
  };
  // The plain run needs no frames for its snap. The shotgun, the punt and the field goal send the
  // ball back over 10 frames, with a white border while it flies.
  const Case cases[] = {{1, "N", 6, 0}, {2, "Y", 6, 10}, {3, "N", 6, 10}, {4, "N", 1, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    game->PlayKind = c.kind;
    game->ShotgunOption = c.shotgun;
    game->PuntOutcome = c.kind == 3 ? "FC" : "";
    builders.Run = builders.Pass = [](VideoPlay& p, Dice&) { p.KeyframeCount = 1; };
    stage.scenes.clear();
    stage.pauses.clear();
    setup.VideoSpeed = 40;
    const VideoScene before = scene;
    test::FixedDice dice(0.5);
    Play(dice);
    // Only runs and passes have the one-keyframe builder. The kicks go on with their own
    // keyframes, which add frames and move the ball away from the snap.
    if (c.kind <= 2) {
      EXPECT_EQ(FramePauses(), 3 + c.snapFrames);
      EXPECT_DOUBLE_EQ(scene.Ball.Left, before.Offense[6].Left + 183);
    }
    int white = 0;
    for (const VideoScene& s : stage.scenes) white += s.Border == VideoBallBorder::White ? 1 : 0;
    EXPECT_GE(white, c.snapFrames);
    // Puts the markers back, so that each case starts from the same formation.
    scene = before;
  }
}

// ---- Ball targets and the carried ball ------------------------------------------------------------

class VideoBallTest : public VideoDriverTest {
 protected:
  // The base constructor has already filled in sizes and the scene. The ball is given its flying
  // width of 180, so side 1's line in these tests is 5000 - 180 = 4820.
  VideoBallTest() {
    geo.sizes = sizes;
    geo.scales = ComputeVideoScales(sizes);
    geo.RestRight = 5000;
    scene.BallWidth = 180;
  }
  // Works out a single flight, by default for keyframe 3, without running an animation. The call
  // can also write missing targets into play, which some tests rely on.
  VideoBallFlight Target(Dice& dice, int k = 3) { return VideoBallTarget(*game, play, geo, scene, k, dice); }
  VideoGeometry geo;
  VideoPlay play;
};

TEST_F(VideoBallTest, PassesFlyToTheReceiverOrTheInterceptor) {
  game->PlayKind = 2;
  game->PassResult = "C";
  play.BallCarrierSlot = 2;
  play.OffenseKeyX.Set(3, 2, 10);
  play.OffenseKeyY.Set(3, 2, -4);
  test::FixedDice dice(0.5);
  VideoBallFlight f = Target(dice);
  const double line = 100 * 50 - 180;
  // The ball is aimed 1.5 yards beyond the receiver's 10: 4820 + 1150 + 120 = 6090.
  EXPECT_DOUBLE_EQ(f.Target.Left, line + 100 * 11.5 + 120);
  EXPECT_DOUBLE_EQ(f.Target.Top, 1872.5 - 400 + 50);
  EXPECT_DOUBLE_EQ(f.Start.Left, scene.Ball.Left + 160);

  game->PlayKind = 1;  // a pitch: 120 twips lower for the offence's right
  f = Target(dice);
  EXPECT_DOUBLE_EQ(f.Target.Top, 1872.5 - 400 + 50 + 120);

  game->PlayKind = 2;
  // An interception changes whose target counts: the ball now flies to defence marker 10, and the
  // receiver's keyframe is ignored.
  game->PassResult = "I";
  play.InterceptorMarker = 10;
  play.DefenseKeyX.Set(3, 10, 12);
  play.DefenseKeyY.Set(3, 10, 6);
  f = Target(dice);
  EXPECT_DOUBLE_EQ(f.Target.Left, line + 100 * 13.5 + 120);
  EXPECT_DOUBLE_EQ(f.Target.Top, 1872.5 + 600 + 50);

  play.InterceptorMarker = 0;  // not found: the step is skipped
  EXPECT_THROW(Target(dice), VideoPathError);
}

// The rolls are scripted in the order they are drawn: the size of the miss, then its direction. A
// 2 sends the ball beyond the receiver, while a 1 asks for a third roll that is weighed against
// PassDepth.
TEST_F(VideoBallTest, IncompletionsMissBeyondOrShortAndDeflectionsGoBack) {
  game->PlayKind = 2;
  game->PassResult = "X";
  game->PassDepth = 45;
  play.BallCarrierSlot = 3;
  play.OffenseKeyY.Set(3, 3, 0);
  play.OffenseKeyX.Set(0, 3, -1);
  // No x target: he is given his formation x.
  ScriptedDice beyond;
  beyond.PushRoll(100, 300);
  beyond.PushRoll(2, 7);
  VideoBallFlight f = Target(beyond);
  // The formation x is written into the keyframe itself, so the later calls in this test find a
  // target there.
  EXPECT_EQ(play.OffenseKeyX.At(3, 3), -1);
  // He stands at -1, and the 1.5 yards of lead make that half a yard: 4820 + 50 + 120 = 4990.
  const double onHim = 100 * 50 - 180 + 50 + 120;
  EXPECT_DOUBLE_EQ(f.Target.Left, onHim + 400);

  ScriptedDice shortOf;
  shortOf.PushRoll(100, 300);
  shortOf.PushRoll(1, 7);
  shortOf.PushRoll(5, 10);  // 35 < 45: short
  f = Target(shortOf);
  EXPECT_DOUBLE_EQ(f.Target.Left, onHim - 400);

  game->PassDropped = "Y";  // a drop misses nothing
  // An empty script, because a dropped pass should fly straight to the receiver without a roll.
  ScriptedDice none;
  EXPECT_DOUBLE_EQ(Target(none).Target.Left, onHim);

  game->PassDropped = "N";
  game->PassDeflected = "Y";
  ScriptedDice deflected;
  deflected.PushRoll(1, 300);
  deflected.PushRoll(3, 7);
  f = Target(deflected);
  // A deflected ball does not go to the receiver at all but back to RestRight, set to 5000 by the
  // fixture, plus 60.
  EXPECT_DOUBLE_EQ(f.Target.Left, 5000 + 60);
  EXPECT_DOUBLE_EQ(f.Target.Top, 1872.5 + 50);
}

TEST_F(VideoBallTest, PlaceKicksGoThroughTheOpeningWideOrDropWhenBlocked) {
  game->PlayKind = 4;
  game->FieldGoalOutcome = "G";
  // The opening's half is 500; good kicks stay within 475 of the middle 2000.
  for (double u : {0.0, 0.9999}) {
    test::FixedDice dice(u);
    const VideoBallFlight f = Target(dice);
    EXPECT_DOUBLE_EQ(f.Target.Left, 100 * 125);
    EXPECT_DOUBLE_EQ(f.Target.Top, 2000 + 50);
  }
  // One high and one low roll give the widest good kick, 475 - 1 = 474 from the middle and so
  // still inside the post at 500.
  ScriptedDice edge{0.9999, 0.0};
  EXPECT_DOUBLE_EQ(Target(edge).Target.Top, 2000 + 474 + 50);
  game->FieldGoalOutcome = "M";
  ScriptedDice high;
  // The first roll picks the upper side, the second adds 10 twips to the 35 by which a miss clears
  // the post, giving a top of 1505.
  high.PushRoll(2, 2);
  high.PushRoll(10, 100);
  EXPECT_DOUBLE_EQ(Target(high).Target.Top, 2000 - 500 - 35 - 10 + 50);

  game->OffenseSide = 2;
  game->PlayPhase = "EXTRAPOINT";
  game->PlayKind = 6;
  game->TryCall = "BK";
  ScriptedDice blocked;
  const VideoBallFlight f = Target(blocked);
  EXPECT_DOUBLE_EQ(f.Target.Top, 2050);
  EXPECT_DOUBLE_EQ(f.Target.Left, 100 * 70 + 200);  // two yards behind the line, toward the kicker
}

// Besides the flight, Target sets where defence marker 1, the returner, goes. The touchback adds 3
// + 2 yards to the flight, so the ball ends at 4900 + 6050 + 60 = 11010, while the returner waits
// at 50 - 4 - 3 = 43.
TEST_F(VideoBallTest, PuntsAndKickoffsLandOnTheirSpotsAndTheReturnerGoesThere) {
  game->PlayKind = 3;
  game->PuntOutcome = "TB";
  game->KickDistance = 40;
  game->YardsToGoal = 50;
  play.PuntLandingY = 8;
  ScriptedDice dice;
  dice.PushRoll(2, 5);  // 3 + 2 yards deeper
  dice.PushRoll(4, 5);  // the returner stands 4 + 3 short of the goal
  const VideoBallFlight f = Target(dice);
  EXPECT_DOUBLE_EQ(f.Target.Left, scene.Ball.Left + 100 * (1.5 + 54 + 5) + 60);
  EXPECT_DOUBLE_EQ(f.Target.Top, 1872.5 + 800 + 120 + 50);
  EXPECT_EQ(play.DefenseKeyY.At(3, 1), 8 - 2 + 3);
  EXPECT_EQ(play.DefenseKeyX.At(3, 1), 50 - 4 - 3);

  game->PuntOutcome = "OB";
  play.PuntLandingY = -24;
  ScriptedDice none;
  (void)Target(none);
  EXPECT_EQ(play.DefenseKeyY.At(3, 1), -22);

  game->PlayKind = 5;
  game->OffenseSide = 2;  // the home side receives; the visitor kicks
  game->DefenseSide = 1;
  game->KickoffYards = 65;
  play.KickoffLandingY = 10;
  const VideoBallFlight k = Target(none);
  // Two of the 65 yards are taken off: 4900 + 6450 + 145 = 11495. A positive landing y takes this
  // kick up the chart, whereas it took the punt above down.
  EXPECT_DOUBLE_EQ(k.Target.Left, scene.Ball.Left + 100 * (1.5 + 63) + 145);
  EXPECT_DOUBLE_EQ(k.Target.Top, 1872.5 - 1000 - 120 + 50);
}

TEST_F(VideoBallTest, CarriedBallOffsetsByHolderAndTurnover) {
  struct Case {
    const char* name;
    int kind, offenseSide;
    const char* passResult;
    const char* fumble;
    int interceptionKeyframe, fumbleKeyframe;
    const char* puntOutcome;
    bool carried, onDefense;
    double offset;
  };
  // The ball sits 160 right of a side 1 holder and 120 left of a side 2 holder. When the defence
  // gets it, the offset shifts by 260 to the other side, and by 520 when it also recovers a fumble
  // after intercepting. A turnover counts from its own keyframe on, so one in keyframe 4 does not
  // yet matter in keyframe 3.
  const Case cases[] = {
      {"run, visitors", 1, 1, "", "N", 0, 0, "", true, false, 160},
      {"run, home", 1, 2, "", "N", 0, 0, "", true, false, -120},
      {"interception, home defence", 2, 1, "I", "N", 3, 0, "", true, true, 160 - 260},
      {"interception, visiting defence", 2, 2, "I", "N", 3, 0, "", true, true, -120 + 260},
      {"interception then a defence recovery", 2, 2, "I", "D", 3, 3, "", true, true, -120 + 520},
      {"before the interception", 2, 1, "I", "N", 4, 0, "", true, false, 160},
      {"fumble kept by the home offence", 1, 2, "", "O", 0, 3, "", true, false, -360},
      {"fumble to the home defence", 1, 1, "", "D", 0, 2, "", true, true, 160 - 260},
      {"punt returned to the home side", 3, 1, "", "N", 0, 0, "RET", true, true, 160 - 270},
      {"punt out of bounds", 3, 1, "", "N", 0, 0, "OB", false, false, 0},
      {"field goal", 4, 1, "", "N", 0, 0, "", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->PlayKind = c.kind;
    game->OffenseSide = c.offenseSide;
    game->DefenseSide = 3 - c.offenseSide;
    game->PassResult = c.passResult;
    game->FumbleOutcome = c.fumble;
    game->PuntOutcome = c.puntOutcome;
    VideoPlay p;
    p.KeyframeCount = 4;
    p.InterceptionKeyframe = c.interceptionKeyframe;
    p.FumbleKeyframe = c.fumbleKeyframe;
    // The same number 4 stands for either team's marker; the turnovers decide which one is meant.
    p.KeyBallHolder.Set(3, 4);
    VideoSpot ball;
    ASSERT_EQ(VideoCarriedBall(*game, p, scene, 3, ball), c.carried);
    // Without a carrier there is no place to compare.
    if (!c.carried) continue;
    const VideoSpot& holder = c.onDefense ? scene.Defense[4] : scene.Offense[4];
    EXPECT_DOUBLE_EQ(ball.Left, holder.Left + c.offset);
    EXPECT_DOUBLE_EQ(ball.Top, holder.Top + 40);
  }
}

// A faulty step is dropped and the animation carries on to its end. The builder sets its good
// values before the write that stops it, so those remain, and the count of 4 proves it. More than
// 33 frames means the play went on past the failed throw of keyframe 3.
TEST_F(VideoDriverTest, MissingMarkersAndBadIndexesAreSkipped) {
  game->PlayKind = 2;
  game->PlayCall = "SHORT";
  game->PassResult = "I";
  game->BallCarrierSlot = 0;
  builders.Pass = [](VideoPlay& p, Dice&) {
    p.KeyframeCount = 4;
    p.KeyBallInAir.Set(3, 1);
    p.KeyBallHolder.Set(4, 12);  // no such marker
    p.InterceptionKeyframe = 3;
    p.OffenseKeyX.Set(4, 0, 1);  // stops the builder
  };
  RandomDice dice(7);
  const VideoPlay play = Play(dice);
  EXPECT_EQ(play.KeyframeCount, 4);
  EXPECT_EQ(play.InterceptorMarker, 0);
  EXPECT_GT(FramePauses(), 3 + 15 + 15);
  EXPECT_DOUBLE_EQ(stage.pauses.back(), 0.25);
}

}  // namespace
}  // namespace huddle
