#pragma once

// Small helpers shared by the box-score texts.

#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "model/team_slots.h"

namespace huddle::box {

inline constexpr int kRosterSlots = 75;

inline const StatLine& Line(const TeamSlots& slots, int set, int side, int player) {
  return slots.SlotStats[static_cast<size_t>(set)][static_cast<size_t>(side)][static_cast<size_t>(player)];
}

inline bool OnTeam(const TeamSlots& slots, int side, int player, int team) {
  return slots.SlotPlayers[static_cast<size_t>(side)][static_cast<size_t>(player)].Team == team;
}

// A whole number as digits, without blanks.
inline std::string N(long long value) {
  return std::to_string(value);
}

// `part` / `whole`, 0 when `whole` is 0.
inline double Ratio(double part, double whole) {
  return whole != 0 ? part / whole : 0.0;
}

// A figure with a picture pattern, right-aligned in `width` (a longer text is written whole).
inline std::string Fig(double value, std::string_view pattern, size_t width) {
  return RightAlign(FormatNumber(value, pattern), width);
}

// A whole number right-aligned in `width`, a longer one cut to its last characters.
inline std::string Cut(long long value, size_t width) {
  return LastChars(RightAlign(std::to_string(value), width), width);
}

// A text right-aligned in `width`, cut to its last characters when longer.
inline std::string CutText(std::string_view text, size_t width) {
  return LastChars(RightAlign(text, width), width);
}

// The first `n` characters of the player's short name, padded to `n`.
inline std::string ShortName(const TeamSlots& slots, int side, int player, size_t n) {
  return FixedText(slots.SlotPlayers[static_cast<size_t>(side)][static_cast<size_t>(player)].ShortName, n);
}

inline std::string LastName(const TeamSlots& slots, int side, int player) {
  return slots.SlotLastNames[static_cast<size_t>(side)][static_cast<size_t>(player)];
}

}  // namespace huddle::box
