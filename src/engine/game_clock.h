#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace huddle {

struct Session;

// Runs the game clock once after every resolved play, after the statistics and the new down and
// distance and before the end-of-period check: decides whether the clock stops, lets computer
// coaches call timeouts or spike the ball, offers a human coach the clock-management window late
// in a half, runs the play's own time and the time between plays off QuarterClock, spends
// timeouts and keeps the derived clocks, the drive and possession times, the play log's and the
// film's clock and the clock display. It never ends a period: it leaves the clock at 0, or at 1
// where a touchdown or a foul in the offence's favour keeps the period alive. In a college or
// high-school overtime it only freezes the clock at 5:00.
void RunOffClock(Session& session);

// How much the offence's era stretches or shrinks the time between plays (0.8..1.2; 1 for a
// season outside 1920..2050), so that games of a season have the number of plays of their era.
// Draws as the clock does at its start.
double ClockPaceFactor(Session& session);

// Seconds left in regulation: the quarters still to come and the current one; from the fourth
// quarter on just the quarter's clock. Inline, as the zoom test below: the driver asks both after
// every call.
inline int32_t RegulationSecondsLeft(int32_t quarter, int32_t quarterClock, int32_t quarterMinutes) {
  if (quarter >= 4) return quarterClock;
  return quarterMinutes * 60 * (4 - quarter) + quarterClock;
}

// The seconds of a threshold text other than "N": nothing for a text that is no number.
std::optional<int32_t> ParsedZoomThresholdSeconds(std::string_view threshold);

// The seconds of GameClock a zoom runs down to: nothing for "N" or a text that is no number.
// "N" (no zoom, by far the most usual) is answered before any parse.
inline std::optional<int32_t> ZoomThresholdSeconds(std::string_view threshold) {
  if (threshold == "N") return std::nullopt;
  return ParsedZoomThresholdSeconds(threshold);
}

// The play log's clock column after the clock ran: the clock text right-aligned in 5 (" 2:05").
std::string LoggedClockText(int32_t seconds);

// A clock of `seconds` (below 0 reads 0) as "m:ss", minutes unpadded, right-aligned in `width`
// characters (a longer text is kept whole).
std::string RightAlignedClock(int32_t seconds, size_t width);
// The same text appended to `out`: the play log's clock and the scoring stamp are rewritten after
// every play in the strings that hold them.
void AppendRightAlignedClock(std::string& out, int32_t seconds, size_t width);

}  // namespace huddle
