/*
 * Replays a play on the horizontal field by joining the animation driver to the game window's
 * widgets. PlayVideoChalkboard reads the starting scene from the field's horizontal display and
 * passes it to PlayVideo together with a FieldStage, which writes each frame back into that same
 * display. The stage holds references to the session, parts and dice, so it lives only as long as
 * the call.
 */
#include "display/ui/video_chalkboard.h"

#include <cmath>

#include "common/session.h"
#include "common/ui/sound_player.h"
#include "common/ui/waiter.h"
#include "display/ui/field_widget.h"
#include "display/video_builders.h"
#include "display/video_driver.h"
#include "narration/narration_show.h"

namespace huddle {
namespace {

// The values hold blue in the high byte and red in the low one, so 0x0000FF is red and 0x00FFFF is
// yellow. Black falls through to 0.
int32_t BorderColour(VideoBallBorder border) {
  switch (border) {
    case VideoBallBorder::White:
      return 0xFFFFFF;
    case VideoBallBorder::Red:
      return 0x0000FF;
    case VideoBallBorder::Yellow:
      return 0x00FFFF;
    case VideoBallBorder::Black:
      break;
  }
  return 0;
}

int32_t Twips(double value) {
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  return static_cast<int32_t>(std::lround(value));
}

// The field widget as the animation's stage: every frame is copied into its horizontal view and
// painted at once (the waits between frames serve no input).
class FieldStage : public VideoStage {
 public:
  FieldStage(Session& session, const ChalkboardParts& parts, Dice& dice)
      : session_(session), parts_(parts), dice_(dice) {}

  void Show(const VideoScene& scene, bool /*markers*/) override {
    if (parts_.field == nullptr) return;
    HorizontalField& h = parts_.field->display().horizontal;
    for (size_t s = 1; s <= static_cast<size_t>(kVideoSlots); ++s) {
      h.Offense[s].Left = Twips(scene.Offense[s].Left);
      h.Offense[s].Top = Twips(scene.Offense[s].Top);
      h.Defense[s].Left = Twips(scene.Defense[s].Left);
      h.Defense[s].Top = Twips(scene.Defense[s].Top);
    }
    h.BallLeft = Twips(scene.Ball.Left);
    h.BallTop = Twips(scene.Ball.Top);
    h.BallDrawWidth = Twips(scene.BallWidth);
    h.BallDrawHeight = Twips(scene.BallHeight);
    h.BallBorderColor = BorderColour(scene.Border);
    // Markers move every frame, so the whole field is painted, not only the ball.
    parts_.field->MarkDirty();
    parts_.field->repaint();
  }

  void Pause(double seconds) override {
    if (parts_.waiter != nullptr) parts_.waiter->Pause(seconds);
  }

  void PlayLineSound(int line) override {
    // The sound is picked before the player is checked, so whatever it draws from the dice is
    // drawn with or without a sound player.
    const ShowSound sound = LineSoundOf(session_, line, dice_);
    if (sound.File.empty() || parts_.sound == nullptr) return;
    parts_.sound->Play(sound.File);
    // The wait follows only a sound that was handed to the player; a silent line returns earlier
    // and adds no delay.
    if (sound.WaitAfter > 0) Pause(sound.WaitAfter);
  }

 private:
  Session& session_;
  const ChalkboardParts& parts_;
  Dice& dice_;
};

VideoScene SceneOf(const HorizontalField& h) {
  VideoScene scene;
  for (size_t s = 1; s <= static_cast<size_t>(kVideoSlots); ++s) {
    scene.Offense[s] = {static_cast<double>(h.Offense[s].Left), static_cast<double>(h.Offense[s].Top)};
    scene.Defense[s] = {static_cast<double>(h.Defense[s].Left), static_cast<double>(h.Defense[s].Top)};
  }
  scene.Ball = {static_cast<double>(h.BallLeft), static_cast<double>(h.BallTop)};
  // A stored size of 0 or less means no frame has set one, so the standard ball size is used. The
  // border is not read back and keeps the scene's default.
  scene.BallWidth = h.BallDrawWidth > 0 ? h.BallDrawWidth : kFieldBallWidth;
  scene.BallHeight = h.BallDrawHeight > 0 ? h.BallDrawHeight : kFieldBallHeight;
  return scene;
}

}  // namespace

VideoSizes ChalkboardSizes(const FieldWidget& field) {
  const FieldSizes s = field.Sizes();
  VideoSizes v;
  v.ImageWidth = s.Horizontal.FieldWidth;
  v.ImageHeight = s.Horizontal.ImageHeight;
  v.WindowHeight = s.Horizontal.WindowHeight;
  v.MarkerHeight = kFieldMarkerSize;
  v.GoalPostHeight = kFieldGoalPostHeight;
  v.FieldPictureHeight = s.Horizontal.ImageHeight;
  return v;
}

void PlayVideoChalkboard(Session& session, const ChalkboardParts& parts, Dice& dice) {
  VideoContext context = PlayVideoContext(session);
  PlayVideoChalkboard(session, parts, context, dice);
}

void PlayVideoChalkboard(Session& session, const ChalkboardParts& parts, VideoContext& context, Dice& dice) {
  // Done before the field is checked, so the insets are hidden and the scoreboard repainted even
  // when there is no field.
  for (QWidget* inset : parts.insetLineups)
    if (inset != nullptr) inset->hide();
  if (parts.scoreboard != nullptr) parts.scoreboard->repaint();

  FieldStage stage(session, parts, dice);
  if (parts.field == nullptr) {
    // Without a field PlayVideo is not called, so the play is marked as shown here.
    session.game.ShowingPlay = 1;
    return;
  }
  VideoScene scene = SceneOf(parts.field->display().horizontal);
  const VideoSizes sizes = ChalkboardSizes(*parts.field);
  PlayVideo(context, sizes, scene, stage, dice);
  // PlayVideo has run whatever the view; only the closing refresh depends on FieldView being 1.
  if (session.setup.ProgramSetup.FieldView != 1) return;
  // Calling an empty std::function throws, hence the test.
  if (parts.refreshScoreboard) parts.refreshScoreboard();
  parts.field->MarkDirty();
}

}  // namespace huddle
