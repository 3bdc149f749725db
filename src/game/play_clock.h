#pragma once

// The play clock of a human call, the timeouts a human side calls from the game window, and the
// offence's pace caption. The window owns the timer and the label; the rules live here.
//
// The clock is set for every call by StartPlayClock (the between-play driver's hook) and counts
// once a second (TickPlayClock) while its label shows. At zero the offence is charged a delay of
// game and the play runs; the defence's call is committed as the defence box holds it.

#include <cstdint>
#include <functional>
#include <string>

namespace huddle {

struct Game;
struct PlayEngine;
struct Session;

// PlayClockSeconds while the clock is not running.
inline constexpr int32_t kPlayClockStopped = 999;

// The label: ":" and the seconds, two digits (":35", ":09"); ":00" below zero.
std::string PlayClockText(int32_t seconds);

// The label after StartPlayClock: hidden, or shown with its text.
struct PlayClockLabel {
  bool Shown = false;
  std::string Text;
};

// Sets the clock for the call PlayPhase awaits. `coverShown`: the cover over the call area is up
// (the peer is calling), and the label only hides. The clock is used when the preference says so
// (the joining computer keeps its value), and always in a two-computer game whose rules make it
// compulsory; it does not run in quick play, after a player was taken off the field or injured
// on the play, at a quarter clock of 720, or in a phase other than "OFFENSE" and "DEFENSE" (then
// PlayClockSeconds is kPlayClockStopped). The offence's clock is set only when its count is used
// up or above the full time: an offence box opened again for the same call keeps the time used.
PlayClockLabel StartPlayClock(Session& session, bool coverShown);

// What the window does after a tick.
enum class PlayClockExpiry { None, OffenseDelay, DefenseCall };
struct PlayClockTick {
  bool Counted = false;      // the count went down by one
  bool TextChanged = false;  // the label takes Text
  std::string Text;
  bool HideQuickSub = false;  // fewer than 5 seconds left
  PlayClockExpiry Expiry = PlayClockExpiry::None;
};

// One second of the clock. `labelShown`: the label is showing (a paused clock has it hidden).
// Counts only while a game is in progress, the penalty window is closed, the clock is on and the
// local side may call.
PlayClockTick TickPlayClock(Game& game, bool labelShown);

// The offence's clock ran out: delay of game (CallOption 1, PlayCall and DefenseCall "DELAY", the
// phase "DEFENSE") and the play runs at once.
void ChargeDelayOfGame(Session& session, const PlayEngine& engine);
// The defence's clock ran out: the defence box's call is committed as it stands.
void CommitDefenseAsItStands(Session& session, const PlayEngine& engine);

// A timeout asked for by either "Timeout" button.
enum class TimeoutStep {
  Refused,     // not a scrimmage call, or not this computer's side in a two-computer game
  BackToBack,  // the side called one since the last play
  NoneLeft,    // no timeouts left in the half
  Ask,         // ask Text under Title; Yes goes to TakeTimeout
};
struct TimeoutRequest {
  TimeoutStep Step = TimeoutStep::Refused;
  int Side = 0;  // the side charged: the one whose call is due
  std::string Text;
  std::string Title;
};
TimeoutRequest RequestTimeout(const Session& session);

// Yes to the timeout of `side`: one timeout fewer, no hurry-up, the clock stopped, and a fresh
// offence call; on the joining computer `sendTimeout` then tells the host.
void TakeTimeout(Session& session, int side, const PlayEngine& engine,
                 const std::function<void()>& sendTimeout);

// The offence's pace caption and its colour (0xBBGGRR): 0 "Normal Pace" black, 1 "Hurry Up!" red,
// 2 "Slow Pace" blue.
struct PaceCaption {
  std::string Text;
  uint32_t Color = 0;
};
PaceCaption PaceCaptionOf(int32_t pace);
// A click on the pace caption: the offence's pace steps 0 → 1 → 2 → 0 (PaceSide becomes the
// offence); returns the new pace.
int32_t StepOffensePace(Game& game);

}  // namespace huddle
