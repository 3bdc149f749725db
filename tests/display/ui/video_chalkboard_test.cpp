/*
 * Runs whole plays on a real FieldWidget and checks what the chart then holds. Draw lays out the
 * markers for one view, and PlayVideoChalkboard then animates them through the widgets, the waiter
 * and the refresh callback collected in the parts. A callback on a chosen pause catches the chart
 * in mid-flight, where its figures and pixels are compared with places worked out by hand from the
 * video scales.
 */
#include "display/ui/video_chalkboard.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cmath>
#include <functional>
#include <vector>

#include "common/ui/waiter.h"
#include "display/field_session_fixture.h"
#include "display/ui/field_widget.h"
#include "display/video_builders.h"
#include "display/video_driver.h"
#include "support/counting_waiter.h"
#include "support/fixed_dice.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using test::CountingWaiter;

class VideoChalkboardTest : public ::testing::Test, public test::FieldSessionFixture {
 protected:
  VideoChalkboardTest() {
    session.slots.SlotTeamMisc[1].RoadBackColor = 0x2020C0;  // red
    session.slots.SlotTeamMisc[1].RoadForeColor = 0xFFFFFF;
    session.slots.SlotTeamMisc[2].HomeBackColor = 0xC05010;  // blue
    session.slots.SlotTeamMisc[2].HomeForeColor = 0x00FFFF;
    session.game.GameUnderway = "Y";
    session.league.LeagueRules.GoalpostLocation = "GOALLINE";
    session.setup.ProgramSetup.VideoSpeed = 40;
    window.resize(1024, 768);
    field.resize(1024, 287);
    parts.field = &field;
    parts.scoreboard = &scoreboard;
    parts.insetLineups = {&inset1, &inset2};
    parts.waiter = &waiter;
    parts.refreshScoreboard = [this] { ++refreshes; };
  }
  // FieldView is set before the markers are laid out, so the set-up and both draws work for the
  // view under test: 1 gives the horizontal chart, 0 the vertical one.
  void Draw(int view) {
    session.setup.ProgramSetup.FieldView = static_cast<uint8_t>(view);
    field.SetupMarkers();
    field.DrawOffense();
    field.DrawDefense();
  }
  QPoint Pixels(double leftTwips, double topTwips) const {
    return {field.TwipsToPixels(std::lround(leftTwips)), field.TwipsToPixels(std::lround(topTwips))};
  }

  Session& session = *sessionStore;
  // Declared before the widgets that take it as parent. Members are destroyed in reverse order, so
  // the children are gone before the window and Qt does not delete them a second time.
  QWidget window;
  FieldWidget field{session, &window};
  QWidget scoreboard{&window};
  QWidget inset1{&window};
  QWidget inset2{&window};
  CountingWaiter waiter;
  ChalkboardParts parts;
  int refreshes = 0;
};

TEST_F(VideoChalkboardTest, MidFlightFrameOfAPassShowsTheBallAndTheReceiverWhereComputed) {
  Draw(1);
  Game& g = session.game;
  g.PlayKind = 2;
  g.PlayCall = "SHORT";
  g.PassResult = "C";
  g.FumbleOutcome = "N";
  g.Touchdown = "N";
  g.ShotgunOption = "N";
  g.LineSound[5] = 3;
  VideoContext context = PlayVideoContext(session);
  // The quarterback drops 5 yards; receiver 2 runs to 5 yards out and 10 units to his left, then
  // catches the ball at 8 yards and 12 units.
  context.builders.Pass = [](VideoPlay& p, Dice&) {
    p.KeyframeCount = 3;
    p.BallCarrierSlot = 2;
    p.OffenseKeyX.Set(2, 6, -5);
    p.OffenseKeyY.Set(2, 6, 0);
    p.KeyBallHolder.Set(2, 6);
    p.OffenseKeyX.Set(2, 2, 5);
    p.OffenseKeyY.Set(2, 2, -10);
    p.OffenseKeyX.Set(3, 2, 8);
    p.OffenseKeyY.Set(3, 2, -12);
    p.KeyBallInAir.Set(3, 1);
  };

  // Three frames before the play, 15 for keyframe 2; frame f of the throw is shown when frame
  // f + 1 waits.
  constexpr int kFlightFrame = 8;
  QImage frame;
  HorizontalField shown;
  int showingPlay = 0;
  waiter.onPause = [&](int n) {
    // The wanted pause is 3 + 15 + 8 + 1 = 27. The picture is taken inside the callback because
    // the chart shows the end of the play once PlayVideoChalkboard has returned.
    if (n != 3 + 15 + kFlightFrame + 1) return;
    frame = field.Render();
    shown = field.display().horizontal;
    showingPlay = g.ShowingPlay;
    EXPECT_FALSE(test::SaveScreenshot(field, "video_chalkboard_pass_in_flight").empty());
  };
  const VideoSizes sizes = ChalkboardSizes(field);
  const VideoScales sc = ComputeVideoScales(sizes);
  test::FixedDice dice(0.5);  // no drift
  PlayVideoChalkboard(session, parts, context, dice);
  ASSERT_FALSE(frame.isNull());
  EXPECT_EQ(showingPlay, 1);

  const double w = sc.Yard;
  const double l = sc.Lateral;
  const double m = sc.Middle;
  // Side 1's line lies 110 - 65 = 45 yards from the left edge, less the width of the ball. The
  // ball shrinks between the keyframes, so each needs its own line.
  const double lineResting = w * (110 - 65) - kFieldBallWidth;  // keyframe 2: the resting ball
  const double lineFlying = w * (110 - 65) - kVideoBallWidth;   // later: the smaller ball
  const VideoSpot quarterback{lineResting - 5 * w, m};
  const VideoSpot ballAtThrow{quarterback.Left + 160, quarterback.Top + 40};
  // The path is measured from a point 160 right of and 40 below the ball, but the ball moves from
  // where it lies. After all 15 frames it would stop that far short of the target.
  const VideoSpot start{ballAtThrow.Left + 160, ballAtThrow.Top + 40};
  // The throw is aimed 1.5 yards past the receiver's 8, hence 9.5.
  const VideoSpot target{lineFlying + w * 9.5 + 120, m - 12 * l + 50};
  const double share = kFlightFrame / 15.0;
  const VideoSpot ball{ballAtThrow.Left + (target.Left - start.Left) * share,
                       ballAtThrow.Top + (target.Top - start.Top) * share};
  const VideoSpot from{lineResting + 5 * w, m - 10 * l};
  const VideoSpot to{lineFlying + 8 * w, m - 12 * l};
  const VideoSpot receiver{from.Left + (to.Left - from.Left) * share, from.Top + (to.Top - from.Top) * share};

  EXPECT_NEAR(shown.BallLeft, ball.Left, 1);
  EXPECT_NEAR(shown.BallTop, ball.Top, 1);
  EXPECT_EQ(shown.BallBorderColor, 0xFFFFFF) << "white in flight";
  EXPECT_NEAR(shown.Offense[2].Left, receiver.Left, 1);
  EXPECT_NEAR(shown.Offense[2].Top, receiver.Top, 1);

  const QPoint ballCentre = Pixels(ball.Left + kVideoBallWidth / 2, ball.Top + kVideoBallHeight / 2);
  EXPECT_EQ(frame.pixelColor(ballCentre), QColor(120, 66, 18));
  // Its lower right corner: the defender facing him covers the upper left one.
  const QPoint receiverFill =
      Pixels(receiver.Left + kFieldMarkerSize, receiver.Top + kFieldMarkerSize) - QPoint(2, 2);
  // The team colour 0x2020C0 keeps red in its low byte, so in QColor's order it reads 0xC0, 0x20,
  // 0x20.
  EXPECT_EQ(frame.pixelColor(receiverFill), QColor(0xC0, 0x20, 0x20));

  // The end: pauses, the refresh, the lines' sounds gone, the inset lineups hidden.
  ASSERT_GE(waiter.pauses.size(), 2u);
  EXPECT_DOUBLE_EQ(waiter.pauses.back(), 0.25);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(g.LineSound[5], 0);
  EXPECT_TRUE(inset1.isHidden());
  EXPECT_TRUE(inset2.isHidden());
  EXPECT_EQ(field.display().horizontal.BallBorderColor, 0);
}

TEST_F(VideoChalkboardTest, VerticalViewOnlyMarksThePlayAndHidesTheInsets) {
  Draw(0);
  // Shown beforehand so that the check below proves the call hid it. isHidden looks at the
  // widget's own state, so the window need not be on screen.
  inset1.show();
  session.game.PlayKind = 1;
  session.game.LineSound[2] = 4;
  const VerticalField before = field.display().vertical;
  test::FixedDice dice(0.5);
  PlayVideoChalkboard(session, parts, dice);
  EXPECT_EQ(session.game.ShowingPlay, 1);
  EXPECT_TRUE(inset1.isHidden());
  EXPECT_TRUE(waiter.pauses.empty());
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(session.game.LineSound[2], 4);
  for (size_t s = 1; s <= 11; ++s) EXPECT_EQ(field.display().vertical.Offense[s].Top, before.Offense[s].Top);
}

}  // namespace
}  // namespace huddle
