/*
 * Moves usage values between the player records and the window's seven boxes. One table indexed by
 * UsageBox gives each box its length and upper limit, and a second maps the five target boxes to
 * their rating fields, so both must follow the enum's order. Reading formats all the boxes at
 * once, while storing takes one box at a time and checks it against the same limits. A slot other
 * than 1 or 2 throws, whereas a roster place outside 1..75 is quietly ignored or gives an empty
 * display.
 */
#include "teams/player_usage.h"

#include <stdexcept>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "league/team_completion.h"

namespace huddle {
namespace {

struct BoxRule {
  int length;
  int32_t last;  // range 0..last
};

// The upper limit need not follow from the length: season receiving takes three characters but
// stops at 199, so "200" fits the box and is still refused.
constexpr std::array<BoxRule, kUsageBoxes> kBoxes = {{
    {3, 999},  // season rushing
    {2, 99},   // game rushing
    {3, 199},  // season receiving
    {2, 99},   // game receiving
    {3, 999},  // season passing
    {2, 99},   // current injury
    {6, 0},    // contract: any text
}};

constexpr size_t kContractLength = 6;

// The target fields of the first five boxes, in UsageBox order.
constexpr std::array<int16_t PlayerRatings::*, 5> kTargets = {
    &PlayerRatings::RushTargetSeason,  &PlayerRatings::RushTargetGame,   &PlayerRatings::ReceiveTargetSeason,
    &PlayerRatings::ReceiveTargetGame, &PlayerRatings::PassTargetSeason,
};

// A contract of zero bytes (never typed) shows as empty: the text ends at its first zero byte.
std::string ContractShown(const std::string& contract) {
  // Without a zero byte find returns npos, and substr then keeps the whole text.
  return std::string(RTrim(std::string_view(contract).substr(0, contract.find('\0'))));
}

void CheckSlot(int slot) {
  if (slot < 1 || slot > kTeamSlots) throw std::invalid_argument("usage: slot must be 1 or 2");
}

bool IsPlayer(int slot, int player) {
  CheckSlot(slot);
  return player >= 1 && player <= kRosterPlayers;
}

}  // namespace

int UsageBoxLength(UsageBox box) {
  return kBoxes.at(static_cast<size_t>(box)).length;
}

int32_t UsageBoxLast(UsageBox box) {
  return kBoxes.at(static_cast<size_t>(box)).last;
}

std::string UsageCaption(const TeamRecord& team) {
  return std::string(RTrim(team.City)) + " Player Usage";
}

UsageDisplay DisplayPlayerUsage(const TeamSlots& slots, int slot, int player) {
  UsageDisplay shown;
  if (!IsPlayer(slot, player)) return shown;
  const auto s = static_cast<size_t>(slot);
  const auto p = static_cast<size_t>(player);
  const PlayerRecord& record = slots.SlotPlayers[s][p];
  const PlayerRatings& ratings = slots.SlotRatings[s][p];
  shown.frame = slots.SlotFirstNames[s][p] + " " + slots.SlotLastNames[s][p];
  shown.active = record.Inactive == kActiveMark;
  shown.boxes = {std::to_string(ratings.RushTargetSeason),
                 std::to_string(ratings.RushTargetGame),
                 std::to_string(ratings.ReceiveTargetSeason),
                 std::to_string(ratings.ReceiveTargetGame),
                 std::to_string(ratings.PassTargetSeason),
                 std::to_string(record.Injury),
                 ContractShown(ratings.Contract)};
  return shown;
}

bool StoreUsageBox(TeamSlots& slots, int slot, int player, UsageBox box, std::string_view text) {
  if (!IsPlayer(slot, player)) return false;
  const auto s = static_cast<size_t>(slot);
  const auto p = static_cast<size_t>(player);
  PlayerRatings& ratings = slots.SlotRatings[s][p];
  // The contract has to be handled before the number path, because its limit in kBoxes is 0 and
  // kTargets has no entry for it.
  if (box == UsageBox::Contract) {
    ratings.Contract = FixedText(Trim(text), kContractLength);
    return true;
  }
  const int32_t value = ReadTypedWhole(text);
  // These limits also keep the narrowing casts below lossless: 99 fits a uint8_t and 999 an
  // int16_t.
  if (value < 0 || value > kBoxes.at(static_cast<size_t>(box)).last) return false;
  if (box == UsageBox::CurrentInjury)
    slots.SlotPlayers[s][p].Injury = static_cast<uint8_t>(value);
  else
    ratings.*kTargets.at(static_cast<size_t>(box)) = static_cast<int16_t>(value);
  return true;
}

void SetPlayerActive(TeamSlots& slots, int slot, int player, bool active) {
  if (!IsPlayer(slot, player)) return;
  slots.SlotPlayers[static_cast<size_t>(slot)][static_cast<size_t>(player)].Inactive =
      active ? kActiveMark : kInactiveMark;
}

void SetAllActive(TeamSlots& slots, int slot) {
  for (int p = 1; p <= kRosterPlayers; ++p) SetPlayerActive(slots, slot, p, true);
}

void SetAllToRealUsage(TeamSlots& slots, int slot, int team) {
  // The arrays are indexed directly here, without going through IsPlayer, so the slot must be
  // checked first.
  CheckSlot(slot);
  const auto s = static_cast<size_t>(slot);
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    if (slots.SlotPlayers[s][p].Team != team) continue;
    SetUsageTargets(slots.SlotStats[kRealStats][s][p], slots.SlotRatings[s][p]);
  }
}

}  // namespace huddle
