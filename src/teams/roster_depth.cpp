/*
 * Shows and edits one position group's depth chart from the ranks kept with each player; the chart
 * itself is not stored as a list. The DepthGroup value picks the title and the rank field, and
 * plus one it is the column number the coach's chart functions expect. Display rebuilds the lines
 * by scanning the roster, while a change is handed to those coach functions once the checks and
 * questions here are passed. Each function that takes a slot throws when it is not 1 or 2.
 */
#include "teams/roster_depth.h"

#include <stdexcept>

#include "coach/depth_chart.h"
#include "common/fixed_text.h"
#include "common/messages.h"

namespace huddle {
namespace {

constexpr std::array<const char*, kDepthGroups> kGroupTitles = {
    "Quarterback", "Running Back", "Blocking Back", "Wide Receiver", "Tight End",
};

// The enum value is the index, so the entries must stay in DepthGroup order.
constexpr std::array<uint8_t DepthChartRecord::*, kDepthGroups> kRanks = {
    &DepthChartRecord::QuarterbackDepth,  &DepthChartRecord::RunningBackDepth,
    &DepthChartRecord::BlockingBackDepth, &DepthChartRecord::WideReceiverDepth,
    &DepthChartRecord::TightEndDepth,
};

// The group's column 1..5 in the coach's depth chart.
int GroupColumn(DepthGroup group) { return static_cast<int>(group) + 1; }

void CheckSlot(int slot) {
  if (slot < 1 || slot > kTeamSlots) throw std::invalid_argument("depth chart: slot must be 1 or 2");
}

}  // namespace

uint8_t DepthChartRecord::*DepthRankField(DepthGroup group) {
  return kRanks.at(static_cast<size_t>(group));
}

DepthChartView DisplayDepthChart(const TeamSlots& slots, int slot, int team, DepthGroup group) {
  CheckSlot(slot);
  DepthChartView view;
  view.title = kGroupTitles.at(static_cast<size_t>(group));
  const auto s = static_cast<size_t>(slot);
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    if (slots.SlotPlayers[s][p].Team != team) continue;
    const int rank = slots.SlotDepthCharts[s][p].*DepthRankField(group);
    if (rank < 1 || rank > kDepthLines) continue;
    view.names[static_cast<size_t>(kDepthLines + 1 - rank)] =
        std::string(Trim(slots.SlotPlayers[s][p].FullName));
  }
  return view;
}

bool DepthPositionFits(DepthGroup group, std::string_view position) {
  return DepthGroupFits(GroupColumn(group), position);
}

bool EnterDepthPlayer(Messages& messages, TeamSlots& slots, int slot, DepthGroup group, int row, int column,
                      int player) {
  CheckSlot(slot);
  // Tested before the row, so a click with no player chosen shows the message even on the title
  // row, which is otherwise ignored silently.
  if (player < 1 || player > kRosterPlayers) {
    messages.Show("You must highlight a player to enter!", "You must highlight a player to enter!");
    return false;
  }
  if (row < 1 || row > kDepthLines || column < 1) return false;
  const auto s = static_cast<size_t>(slot);
  const PlayerRecord& record = slots.SlotPlayers[s][static_cast<size_t>(player)];
  // A position that does not fit only needs a yes; answering no leaves the ranks as they were.
  if (!DepthPositionFits(group, Trim(record.OffensePosition))) {
    const std::string question = "Use " + Cp1252ToUtf8(Trim(record.FullName)) + " out of position?";
    if (!messages.AskYesNo(question, question)) return false;
  }
  // The line's rank is taken from every place, also a player of another team still in the slot.
  PlaceOnDepthChart(slots, slot, player, GroupColumn(group), row);
  return true;
}

bool ComputerDepthAsked(Messages& messages, TeamSlots& slots, int slot, int team) {
  CheckSlot(slot);
  const std::string question = "Generate Default Depth Charts?";
  if (!messages.AskYesNo(question, question, true, MessageIcon::Critical)) return false;
  ComputerDepth(slots, slot, team);
  return true;
}

bool ClearDepthAsked(Messages& messages, TeamSlots& slots, int slot) {
  CheckSlot(slot);
  const std::string question = "Clear Depth Charts?";
  if (!messages.AskYesNo(question, question, true, MessageIcon::Critical)) return false;
  ClearDepthCharts(slots, slot);
  return true;
}

}  // namespace huddle
