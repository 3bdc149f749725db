#pragma once
// The roster window's depth charts: the ten lines of one group's chart (line n holds the player
// ranked 11 - n), a player entered on a line by the coach, and the computer's charts or empty
// charts behind their questions. Ranks live in the players' DepthChartRecords (10 first choice
// .. 1; 0 off the chart).

#include <array>
#include <string>

#include "coach/depth_chart.h"
#include "model/team_slots.h"

namespace huddle {

class Messages;

// The five groups in the order of the window's tabs.
enum class DepthGroup { Quarterback = 0, RunningBack, BlockingBack, WideReceiver, TightEnd };
inline constexpr int kDepthLines = kDepthRanks;

// The field of a player's DepthChartRecord that holds his rank in a group.
uint8_t DepthChartRecord::*DepthRankField(DepthGroup group);

// One group's chart as the window shows it.
struct DepthChartView {
  std::string title;                               // "Quarterback", "Running Back", ...
  std::array<std::string, kDepthLines + 1> names;  // lines 1..10: full name trimmed (record bytes)
};

// The chart of `group` for the players of the slot whose team byte is `team`. Of two players with
// the same rank the later roster index is shown.
DepthChartView DisplayDepthChart(const TeamSlots& slots, int slot, int team, DepthGroup group);

// A click on the chart: `row` 0 is the title row and lines are 1..10; `column` 0 holds the line
// numbers. Puts `player` (0 for none chosen) on the clicked line after the position check; every
// place of the slot ranked on that line leaves it, and a player already on the chart moves.
// True when the chart changed.
bool EnterDepthPlayer(Messages& messages, TeamSlots& slots, int slot, DepthGroup group, int row, int column,
                      int player);

// Whether an offensive position code (surrounding blanks removed) belongs on a group's chart: the
// coach's DepthGroupFits for the group's column.
bool DepthPositionFits(DepthGroup group, std::string_view position);

// "Generate Default Depth Charts?" and then the computer's charts of the team; "Clear Depth
// Charts?" and then every rank of the slot 0. True when the answer was not No.
bool ComputerDepthAsked(Messages& messages, TeamSlots& slots, int slot, int team);
bool ClearDepthAsked(Messages& messages, TeamSlots& slots, int slot);

}  // namespace huddle
