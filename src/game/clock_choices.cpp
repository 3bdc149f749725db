/*
 * Works out what the clock and pace windows show, which answers they accept and what the peer is
 * told. Activating the clock window resets the shared ClockChoice to "N"; the answer must be
 * stored there before ExitClock, which builds the peer's message from it. Exit and cancel return
 * that message for the caller to send, along with whether the window closes.
 */
#include "game/clock_choices.h"

#include <fmt/core.h>

#include "common/fixed_text.h"
#include "game/clock_exchange.h"
#include "game/question_seat.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

std::string City(const TeamSlots& slots, int32_t side) {
  return std::string(RTrim(slots.SlotTeams[static_cast<size_t>(side)].City));
}

// The side is checked before it indexes the controllers, so an invalid side counts as not human.
bool Human(const Game& g, int32_t side) {
  return IsSide(side) && g.SideController[static_cast<size_t>(side)] != "C";
}

// Any seat but the host's is encoded as the client, so callers rule out the local seat first.
ClockExit SendFor(const Game& g, bool cancel) {
  ClockDecision d;
  d.role = SeatOf(g) == NetSeat::kHost ? NetRole::kHost : NetRole::kClient;
  d.hasBall = SeatSide(g) == g.OffenseSide;
  d.cancel = cancel;
  d.choice = g.ClockChoice;
  return {ClockDecisionMessage(d), true};
}

void Close(Game& g) {
  g.ClockWindowOpen = 0;
}

}  // namespace

// A negative distance drops the space before the number, its minus sign taking that place: 1 and
// 10 gives "1st  and 10", 1 and -3 gives "1st  and-3". A down outside 1..4 is shown as a bare
// number.
std::string ClockDownText(int32_t down, int32_t yardsToGo) {
  static constexpr std::array<const char*, 5> kDowns{"", "1st", "2nd", "3rd", "4th"};
  const std::string downText =
      down >= 1 && down <= 4 ? kDowns[static_cast<size_t>(down)] : std::to_string(down);
  return fmt::format("{}  and{}{}", downText, yardsToGo < 0 ? "" : " ", yardsToGo);
}

std::string ClockQuarterText(int32_t quarter) {
  return fmt::format("Quarter:{}", quarter);
}

// A clock below zero shows as 0:00; 65 seconds gives " 1:05".
std::string ClockTimeText(int32_t quarterClock) {
  const int32_t seconds = std::max(quarterClock, 0);
  return fmt::format(" {}:{:02}", seconds / 60, seconds % 60);
}

ClockWindowView ActivateClockWindow(Game& g, const TeamSlots& slots) {
  g.ClockWindowShown = 1;
  g.ClockChoice = "N";
  g.ClockWindowOpen = 1;
  g.TwoMinuteWarningClock = g.QuarterClock;
  ClockWindowView v;
  v.MarkerShown = g.NetHostSide > 0;
  v.DownText = ClockDownText(g.Down, g.YardsToGo);
  v.QuarterText = ClockQuarterText(g.Quarter);
  v.ClockText = ClockTimeText(g.QuarterClock);
  for (int32_t side = 1; side <= 2; ++side) {
    const size_t s = static_cast<size_t>(side);
    v.TimeoutCaption[s] = fmt::format("Timeout:{}({} left)", City(slots, side), g.TimeoutsLeft[s]);
    // A timeout needs a human coach, one left to spend, and a seat that may answer for that side.
    v.TimeoutEnabled[s] = Human(g, side) && g.TimeoutsLeft[s] > 0 && SeatMayAnswer(g, side);
  }
  v.OffenceEnabled = Human(g, g.OffenseSide) && SeatMayAnswer(g, g.OffenseSide);
  return v;
}

bool SpikeRefused(const Game& g) {
  return g.Down == 4;
}

bool HostWaitsForClient(const Game& g) {
  return SeatOf(g) == NetSeat::kHost && g.NetHostSide == g.DefenseSide && g.ClientClockReady != "Y";
}

bool OffersRunDown(const Game& g, int32_t side) {
  return side == g.OffenseSide && g.QuarterClock < 30 && g.QuarterClock > 3;
}

std::string TimeoutChoice(int32_t side, bool runDown) {
  if (side == 1) return runDown ? "8" : "1";
  return runDown ? "9" : "2";
}

// On one computer the exit keeps its defaults: nothing to send, and the window closes.
ClockExit ExitClock(Game& g) {
  ClockExit exit;
  if (SeatOf(g) != NetSeat::kLocal) exit = SendFor(g, false);
  Close(g);
  return exit;
}

ClockExit CancelClock(Game& g) {
  switch (SeatOf(g)) {
    case NetSeat::kHost: {
      ClockExit exit = SendFor(g, true);
      // The defending host hands the decision to the client's offence and stays open.
      exit.Close = SeatSide(g) == g.OffenseSide;
      if (exit.Close) Close(g);
      return exit;
    }
    case NetSeat::kClient: {
      ClockExit exit = SendFor(g, true);
      // A client on defence sends CLOCKENABLED and blanks the phase; with the ball it sends its
      // current choice and the phase stays.
      if (SeatSide(g) != g.OffenseSide) g.PlayPhase.clear();
      Close(g);
      return exit;
    }
    case NetSeat::kLocal:
      break;
  }
  // A local cancel drops whatever was chosen, then leaves by the normal exit.
  g.ClockChoice = "N";
  return ExitClock(g);
}

PaceView ActivatePace(Game& g, const TeamSlots& slots) {
  g.PaceWindowOpen = 1;
  PaceView v;
  for (int32_t side = 1; side <= 2; ++side) {
    const size_t s = static_cast<size_t>(side);
    v.FrameCaption[s] = City(slots, side);
    v.FrameEnabled[s] = side == g.PaceSide && Human(g, side);
    // In a two-computer game this replaces the test above: the seat's own side is enabled,
    // whatever PaceSide says.
    if (SeatOf(g) != NetSeat::kLocal) v.FrameEnabled[s] = side == SeatSide(g);
    // A stored pace outside 0..2 is shown as entry 0; the game's value is left alone.
    v.PaceEntry[s] = g.OffensePace[s] >= 0 && g.OffensePace[s] <= 2 ? g.OffensePace[s] : 0;
    v.ShowClock[s] = g.ShowClockChoice[s] == "Y";
  }
  return v;
}

bool ChoosePace(Game& g, int32_t listSide, int32_t entry) {
  // Checked before the write, so a refused click leaves the pace as it was and the index stays
  // within the sides.
  if (!IsSide(listSide) || listSide != g.PaceSide || entry < 0 || entry > 2) return false;
  g.OffensePace[static_cast<size_t>(listSide)] = entry;
  return true;
}

}  // namespace huddle
