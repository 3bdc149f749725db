#pragma once
// The player usage window's rules: whether each player is active, his usage targets (rushing and
// receiving per game and season, passing per season), his current injury and contract status.
// Every change goes straight into the team slot's records. Texts are record bytes (Windows-1252).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/team_slots.h"

namespace huddle {

// The window's boxes.
enum class UsageBox {
  SeasonRushing,
  GameRushing,
  SeasonReceiving,
  GameReceiving,
  SeasonPassing,
  CurrentInjury,
  Contract
};
inline constexpr int kUsageBoxes = 7;

inline constexpr uint8_t kActiveMark = 0;
inline constexpr uint8_t kInactiveMark = 99;

// How many characters a box takes.
int UsageBoxLength(UsageBox box);
// The largest number a number box stores (its smallest is 0).
int32_t UsageBoxLast(UsageBox box);

// "<city> Player Usage".
std::string UsageCaption(const TeamRecord& team);

// What the window shows of one player.
struct UsageDisplay {
  std::string frame;  // "First Last"
  bool active = true;
  std::array<std::string, kUsageBoxes> boxes;  // in UsageBox order
};
UsageDisplay DisplayPlayerUsage(const TeamSlots& slots, int slot, int player);

// The box's text after a change: a number box stores the whole number the text begins with
// (halves to even; empty or not a number reads 0) when it lies in the box's range, and otherwise
// changes nothing; the contract box stores the text trimmed and cut or padded to 6 characters.
// True when the record changed or was written.
bool StoreUsageBox(TeamSlots& slots, int slot, int player, UsageBox box, std::string_view text);

// The inactive mark: 0 when active, 99 when not.
void SetPlayerActive(TeamSlots& slots, int slot, int player, bool active);

// Every roster place 1..75 of the slot made active.
void SetAllActive(TeamSlots& slots, int slot);

// The targets taken from the real-life line for every place whose team byte is `team`.
void SetAllToRealUsage(TeamSlots& slots, int slot, int team);

}  // namespace huddle
