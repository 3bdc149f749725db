#pragma once

// The clock-management window's rules (CLOCKMANAGEMENT: a timeout for either side, and for the
// offence hurry-up, spike or slow-down, answered in ClockChoice) and the offensive pace window's
// (PACEFORM: each side's standing pace).

#include <array>
#include <cstdint>
#include <string>

namespace huddle {

struct Game;
struct TeamSlots;

// "1st  and 10", "Quarter:4", " 1:05".
std::string ClockDownText(int32_t down, int32_t yardsToGo);
std::string ClockQuarterText(int32_t quarter);
std::string ClockTimeText(int32_t quarterClock);

struct ClockWindowView {
  std::string DownText;
  std::string QuarterText;
  std::string ClockText;
  std::array<std::string, 3> TimeoutCaption{};  // by side 1..2
  std::array<bool, 3> TimeoutEnabled{};
  bool OffenceEnabled = false;  // Hurry Up, Spike Ball, Slow Down
  bool MarkerShown = false;     // only in a two-computer game
};

// The activation: ClockWindowShown, ClockChoice "N", ClockWindowOpen, TwoMinuteWarningClock.
ClockWindowView ActivateClockWindow(Game& game, const TeamSlots& slots);

inline constexpr const char* kClientClockWait = "Please wait for client to receive clock.";
inline constexpr const char* kRunDownQuestion = "Would you like to run the clock down to 3 seconds?";

// A spike is refused on fourth down ("It is 4th Down!").
bool SpikeRefused(const Game& game);
// The host that defends may not decide before the client's clock window is open.
bool HostWaitsForClient(const Game& game);
// A timeout of the side with the ball between 4 and 29 seconds before the end of the quarter
// offers to run the clock down to 3 seconds first.
bool OffersRunDown(const Game& game, int32_t side);
// The choice a timeout of `side` makes: "1"/"2", or "8"/"9" when the clock is run down first.
std::string TimeoutChoice(int32_t side, bool runDown);

// What the window's exit and cancel send to the peer (empty on one computer), and whether the
// window closes.
struct ClockExit {
  std::string Send;
  bool Close = true;
};
ClockExit ExitClock(Game& game);
ClockExit CancelClock(Game& game);

struct PaceView {
  std::array<std::string, 3> FrameCaption{};
  std::array<bool, 3> FrameEnabled{};
  std::array<int32_t, 3> PaceEntry{};  // 0 "Normal", 1 "Hurry Up", 2 "Slow"
  std::array<bool, 3> ShowClock{};
};
// The activation: PaceWindowOpen 1.
PaceView ActivatePace(Game& game, const TeamSlots& slots);
// A click in side `listSide`'s list: only PaceSide's list changes the pace. Returns whether it did.
bool ChoosePace(Game& game, int32_t listSide, int32_t entry);

}  // namespace huddle
