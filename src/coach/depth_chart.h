#pragma once

// The computer coach's depth charts: five offensive groups (quarterback, running back, blocking
// back, wide receiver, tight end), each ranking up to ten players 10 (first choice) down to 1.
// The ranks live in each player's DepthChartRecord and steer the lineup autofill.

#include <array>
#include <string>
#include <string_view>

#include "model/team_slots.h"

namespace huddle {

// Rebuilds all five charts of the team in `slot` from its players' real-life statistics and
// ratings. Only players whose team byte is `team` (the team's location) are ranked; injured and
// inactive players are not left out. Nothing is saved.
void ComputerDepth(TeamSlots& slots, int slot, int team);

// Sets the five ranks of all 75 players of `slot` to 0, whatever team they belong to.
void ClearDepthCharts(TeamSlots& slots, int slot);

// The depth-chart window's grid: rank rows 1..10 under a heading row 0, the five groups in columns
// 1..5 (quarterback, running back, blocking back, wide receiver, tight end).
inline constexpr int kDepthGroups = 5;
inline constexpr int kDepthRanks = 10;
using DepthChartGrid = std::array<std::array<std::string, kDepthGroups + 1>, kDepthRanks + 1>;

// The rank byte of group 1..5 of a player's record.
uint8_t& DepthRank(DepthChartRecord& depth, int group);
uint8_t DepthRank(const DepthChartRecord& depth, int group);

// Whether an offensive position code (blanks removed) belongs on the chart of group 1..5 without
// asking: quarterbacks "QB", "QB-RB"; both backs "RB", "QB-RB", "RB-WR", "HB"; receivers "WR",
// "RB-WR", "TE-WR"; tight ends "TE", "TE-WR", "HB".
bool DepthGroupFits(int group, std::string_view offensivePosition);

// The chart as the window shows it: headings in row 0, rank numbers in column 0, and each ranked
// player of team `team` (trimmed full name) in row 11 - rank of his group's column. Players of
// another team and ranks outside 1..10 are not shown.
DepthChartGrid DepthChartCells(const TeamSlots& slots, int slot, int team);

// Puts `player` into the rank of `row` (1 first .. 10 tenth) of `group`: whoever of the 75 holds
// that rank there leaves the chart, and the player gives up his former rank in that group.
void PlaceOnDepthChart(TeamSlots& slots, int slot, int player, int group, int row);

// The window's player-list item: trimmed full name, three blanks, and the offensive position, or
// the defensive one when that is blank, or the special one.
std::string DepthListItem(const PlayerRecord& player);

}  // namespace huddle
