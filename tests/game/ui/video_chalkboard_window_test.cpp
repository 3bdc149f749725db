// A human game started from the main menu with the horizontal field and the video chalkboard on:
// the opening kickoff and the first scrimmage play are animated in the game window before their
// lines are shown.

#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <vector>

#include "app/main_window.h"
#include "common/ui/sound_player.h"
#include "common/ui/waiter.h"
#include "display/ui/field_widget.h"
#include "display/video_driver.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "support/counting_waiter.h"
#include "support/demo_league_copy.h"
#include "support/human_game.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using test::CountingWaiter;

class VideoChalkboardGame : public test::DemoLeagueCopy {};

TEST_F(VideoChalkboardGame, TheOpeningKickoffIsAnimatedOnTheHorizontalField) {
  MainWindow main(s);
  RecordingSoundPlayer* sound = nullptr;
  GAMEFORM* form = test::StartHumanGame(s, main, 7, &sound);
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(s.game.PlayPhase, "KICKOFF");
  SetupRecord& setup = s.setup.ProgramSetup;
  setup.FieldView = 1;
  setup.ShowVideoChalkboard = 1;
  setup.VideoSpeed = 20;
  setup.PbpSoundEffects = 1;
  setup.WhistleSound = 1;
  GameWindowHooks* hooks = GameWindowHooksOf(*form);
  ASSERT_NE(hooks->fieldView, nullptr);
  FieldWidget& field = *hooks->fieldView;
  field.SetupMarkers();
  field.DrawDefense();

  auto owned = std::make_unique<CountingWaiter>();
  CountingWaiter& waiter = *owned;
  hooks->SetWaiter(std::move(owned));
  const double frame = VideoFrameSeconds(setup.VideoSpeed);
  int frames = 0;
  int showingPlay = 0;
  int whiteBorders = 0;
  bool saved = false;
  waiter.onPause = [&](int) {
    if (waiter.pauses.back() != frame) return;
    ++frames;
    if (field.display().horizontal.BallBorderColor == 0xFFFFFF) ++whiteBorders;
    // Well into the kick's flight (3 frames before the play, 15 for keyframe 2, 60 for the kick).
    if (frames == 3 + 15 + 30 && !saved) {
      showingPlay = s.game.ShowingPlay;
      saved = !test::SaveScreenshot(*form, "video_chalkboard_kickoff").empty();
    }
  };

  {
    const test::NoQuestionExpected unanswered("the opening kickoff");
    form->findChild<QPushButton*>("SpecialCommand1")->click();  // "Kick Deep"
  }
  EXPECT_TRUE(saved);
  EXPECT_EQ(showingPlay, 1);
  EXPECT_GE(frames, 3 + 15 + 60);
  EXPECT_GT(whiteBorders, 0) << "the kicked ball flies with a white border";
  // The kickoff closes with the whistle (code 8) at the line after its last keyframe.
  bool whistle = false;
  for (const std::string& name : sound->played)
    whistle = whistle || name.find("Whistle") != std::string::npos;
  EXPECT_TRUE(whistle);
  for (uint8_t code : s.game.LineSound) EXPECT_EQ(code, 0);

  // The computer's first scrimmage play against the human defence: its paths are built and run.
  ASSERT_EQ(s.game.PlayPhase, "DEFENSE");
  frames = 0;
  saved = false;
  waiter.onPause = [&](int) {
    if (waiter.pauses.back() != frame) return;
    ++frames;
    if (frames == 3 + 15 + 8 && !saved)
      saved = !test::SaveScreenshot(*form, "video_chalkboard_scrimmage").empty();
  };
  const int32_t filmed = s.game.FilmPlayCount;
  {
    const test::NoQuestionExpected unanswered("the computer's first scrimmage play");
    form->findChild<QPushButton*>("DefenseComputerCommand")->click();
  }
  ASSERT_GT(s.game.FilmPlayCount, filmed);
  EXPECT_TRUE(saved);
  EXPECT_GE(frames, 3 + 2 * 15) << "at least two keyframes of a run or a pass";
}

}  // namespace
}  // namespace huddle
