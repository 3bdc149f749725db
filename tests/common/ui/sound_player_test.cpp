#include "common/ui/sound_player.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>

#include "common/ui/waiter.h"
#include "support/temp_dir.h"
#include "support/wav_bytes.h"

namespace huddle {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(sounds);
    test::WriteBytes(sounds / "fight.WAV", test::PcmWav(0.2));
    test::WriteBytes(dir / "outside.wav", test::PcmWav(0.2));
  }
  test::TempDir dir;
  std::filesystem::path sounds = dir / "Sounds";
};

// With an audio output the sound plays for its length; without one (the test machines) nothing
// plays. Either way the call comes back at once and the waiter ends with the sound.
TEST_F(SoundPlayerTest, PlaysARealSoundFoundWithoutRegardToCase) {
  QtSoundPlayer player(sounds);
  EventLoopWaiter waiter;
  const auto start = Clock::now();
  const double seconds = player.Play("Fight.wav");
  EXPECT_TRUE(seconds == 0 || std::abs(seconds - 0.2) < 1e-9) << seconds;
  if (seconds > 0) waiter.PauseUntil([&player] { return !player.IsPlaying(); }, seconds + 0.5);
  EXPECT_LT(SecondsSince(start), 1.0);
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SoundPlayerTest, NamesThatFindNoSoundPlayNothing) {
  QtSoundPlayer player(sounds);
  for (const char* name : {"missing.wav", "../outside.wav", "", "Sounds/fight.WAV"}) {
    EXPECT_EQ(player.Play(name), 0) << name;
    EXPECT_FALSE(player.IsPlaying()) << name;
  }
  // A file that is not a sound.
  test::WriteBytes(sounds / "text.wav", "not a sound at all");
  EXPECT_EQ(player.Play("text.wav"), 0);
}

TEST(WaiterTest, PausesOnTheClockAndEndsEarlyWhenDone) {
  EventLoopWaiter waiter;
  auto start = Clock::now();
  waiter.Pause(0.1);
  EXPECT_GE(SecondsSince(start), 0.1);
  start = Clock::now();
  waiter.Pause(0);
  waiter.Pause(-3);
  EXPECT_LT(SecondsSince(start), 0.05);
  start = Clock::now();
  int asked = 0;
  waiter.PauseUntil([&asked] { return ++asked == 3; }, 30);
  EXPECT_EQ(asked, 3);
  EXPECT_LT(SecondsSince(start), 5.0);
}

TEST(WaiterTest, TimersRunWhileWaitingAndWhilePausing) {
  EventLoopWaiter waiter;
  int fired = 0;
  QTimer::singleShot(0, [&fired] { ++fired; });
  waiter.WaitSeconds(0.05);
  EXPECT_EQ(fired, 1);
  // A pause keeps the program's own events (timers, repaints) going; only input is held back.
  QTimer::singleShot(0, [&fired] { ++fired; });
  waiter.Pause(0.05);
  EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace huddle
