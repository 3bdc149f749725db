/*
 * Scores a team's players for five offensive groups and turns the order into rank bytes, which the
 * rest of the code reads and edits. ComputerDepth clears the old ranks, collects candidates by
 * position, then sorts and ranks each chart in turn. The grid and manual placement reach the same
 * bytes through DepthRank, which maps a group number to a record member. Rank and grid row mirror
 * each other as 11 minus the other, and rank 0 means off the chart.
 */
#include "coach/depth_chart.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "common/fixed_text.h"
#include "common/rounding.h"
#include "model/roster_file.h"

namespace huddle {
namespace {

// `player` is the 1-based roster number, so it still indexes the slot's arrays after sorting has
// moved the entry.
struct Entry {
  int player;
  double score;
};

// Highest score first. An exchange sort whose demoted entry is rounded to a whole number: the
// ranks depend on this exact order of comparisons, ties included (equal scores never swap).
void SortChart(std::vector<Entry>& chart) {
  for (size_t a = 0; a < chart.size(); ++a) {
    for (size_t b = a; b < chart.size(); ++b) {
      if (chart[b].score > chart[a].score) {
        std::swap(chart[a], chart[b]);
        // Rounding can change later comparisons: 5.6, 5.8, 5.9 becomes 5.9, 6, 6 after the first
        // pass, so the 5.6 player stays ahead of the 5.8 one.
        chart[b].score = RoundHalfEven(chart[b].score);
      }
    }
  }
}

void Rank(const std::vector<Entry>& chart, SlotPlayerArray<DepthChartRecord>& depths,
          uint8_t DepthChartRecord::*group) {
  // The first entry gets 10 and the tenth gets 1. Later entries are not written, so they keep the
  // 0 left by ClearDepthCharts.
  for (size_t i = 0; i < chart.size() && i < 10; ++i) {
    depths[chart[i].player].*group = static_cast<uint8_t>(10 - i);
  }
}

}  // namespace

void ClearDepthCharts(TeamSlots& slots, int slot) {
  auto& depths = slots.SlotDepthCharts[slot];
  for (int p = 1; p <= kRosterPlayers; ++p) {
    depths[p].QuarterbackDepth = 0;
    depths[p].RunningBackDepth = 0;
    depths[p].BlockingBackDepth = 0;
    depths[p].WideReceiverDepth = 0;
    depths[p].TightEndDepth = 0;
  }
}

void ComputerDepth(TeamSlots& slots, int slot, int team) {
  // Must come first, because Rank writes only the players it places and older ranks would
  // otherwise remain.
  ClearDepthCharts(slots, slot);

  std::vector<Entry> quarterbacks, runningBacks, blockingBacks, receivers, tightEnds;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const auto& player = slots.SlotPlayers[slot][p];
    if (player.Team != team) continue;
    const auto& real = slots.SlotStats[kRealStats][slot][p];
    const auto& ratings = slots.SlotRatings[slot][p];
    std::string_view position = Trim(player.OffensePosition);

    // The position tests are independent, so one player can enter several charts: an "HB" is
    // scored as running back, blocking back and tight end.
    if (IsOneOf(position, {"QB", "QB-RB"})) quarterbacks.push_back({p, double(real.PassAttempts)});
    if (IsOneOf(position, {"RB", "HB", "RB-WR"})) {
      // Adding 1.0 avoids dividing by zero games and keeps the fraction. With 100 rushes in 9
      // games and Receiving 3, runner is 10 + 6 = 16.
      double runner = real.RushAttempts / (real.Games + 1.0) + ratings.Receiving * 2.0;
      // The factor of 1000 lets run blocking outweigh the runner part: RunBlock 2 turns 16 into
      // 2016.
      double blocker = runner + ratings.RunBlock * 1000.0;
      if (position == "HB" && real.RushAttempts <= 1) blocker /= 2;
      // Backs with few games behind them count for less.
      double games = real.Games <= 2 ? 0.4 : real.Games <= 4 ? 0.8 : 1.0;
      runningBacks.push_back({p, runner * games});
      blockingBacks.push_back({p, blocker * games});
    }
    if (IsOneOf(position, {"WR", "TE-WR", "RB-WR"})) receivers.push_back({p, ratings.Receiving * 10.0});
    if (IsOneOf(position, {"TE", "TE-WR", "HB"})) {
      tightEnds.push_back({p, ratings.Receiving * 20.0 + ratings.RunBlock * 4.0});
    }
  }

  auto& depths = slots.SlotDepthCharts[slot];
  // The pairs hold pointers, so each chart is sorted in place and ranked into its own member.
  for (auto [chart, group] : {std::pair{&quarterbacks, &DepthChartRecord::QuarterbackDepth},
                              std::pair{&runningBacks, &DepthChartRecord::RunningBackDepth},
                              std::pair{&blockingBacks, &DepthChartRecord::BlockingBackDepth},
                              std::pair{&receivers, &DepthChartRecord::WideReceiverDepth},
                              std::pair{&tightEnds, &DepthChartRecord::TightEndDepth}}) {
    SortChart(*chart);
    Rank(*chart, depths, group);
  }
}

namespace {

uint8_t DepthChartRecord::*RankMember(int group) {
  static constexpr std::array<uint8_t DepthChartRecord::*, kDepthGroups> kMembers{
      &DepthChartRecord::QuarterbackDepth, &DepthChartRecord::RunningBackDepth,
      &DepthChartRecord::BlockingBackDepth, &DepthChartRecord::WideReceiverDepth,
      &DepthChartRecord::TightEndDepth};
  // Group 0 or below wraps to a huge index, so `at` throws for it just as it does above 5.
  return kMembers.at(static_cast<size_t>(group - 1));
}

}  // namespace

uint8_t& DepthRank(DepthChartRecord& depth, int group) {
  return depth.*RankMember(group);
}

uint8_t DepthRank(const DepthChartRecord& depth, int group) {
  return depth.*RankMember(group);
}

bool DepthGroupFits(int group, std::string_view code) {
  // Row 0 is a filler so that `group` indexes directly. Shorter rows are padded with empty views,
  // which an empty code would match without the check below.
  static constexpr std::array<std::array<std::string_view, 4>, kDepthGroups + 1> kCodes{{
      {},
      {"QB", "QB-RB"},
      {"RB", "QB-RB", "RB-WR", "HB"},
      {"RB", "QB-RB", "RB-WR", "HB"},
      {"WR", "RB-WR", "TE-WR"},
      {"TE", "TE-WR", "HB"},
  }};
  if (group < 1 || group > kDepthGroups || code.empty()) return false;
  for (std::string_view fit : kCodes[static_cast<size_t>(group)])
    if (fit == code) return true;
  return false;
}

DepthChartGrid DepthChartCells(const TeamSlots& slots, int slot, int team) {
  DepthChartGrid grid;
  grid[0] = {"", "Quarterback", "Running Back", "Blocking Back", "Wide Receiver", "Tight End"};
  for (int row = 1; row <= kDepthRanks; ++row) grid[static_cast<size_t>(row)][0] = std::to_string(row);
  const auto s = static_cast<size_t>(slot);
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const auto pi = static_cast<size_t>(p);
    if (slots.SlotPlayers[s][pi].Team != team) continue;
    for (int group = 1; group <= kDepthGroups; ++group) {
      const int rank = DepthRank(slots.SlotDepthCharts[s][pi], group);
      // Rank 0 would otherwise land on row 11, one past the last row.
      if (rank < 1 || rank > kDepthRanks) continue;
      // Rank 10 goes to row 1 and rank 1 to row 10. If two players share a rank, the higher roster
      // number overwrites the other.
      grid[static_cast<size_t>(11 - rank)][static_cast<size_t>(group)] =
          std::string(Trim(slots.SlotPlayers[s][pi].FullName));
    }
  }
  return grid;
}

void PlaceOnDepthChart(TeamSlots& slots, int slot, int player, int group, int row) {
  if (player < 1 || player > kRosterPlayers || group < 1 || group > kDepthGroups || row < 1 ||
      row > kDepthRanks)
    return;
  const auto s = static_cast<size_t>(slot);
  const auto rank = static_cast<uint8_t>(11 - row);
  // Clearing comes before the assignment, so a player who already holds this rank gets it back.
  for (int p = 1; p <= kRosterPlayers; ++p) {
    uint8_t& held = DepthRank(slots.SlotDepthCharts[s][static_cast<size_t>(p)], group);
    if (held == rank) held = 0;
  }
  // Nobody else moves up: a player going from row 3 to row 1 changes from 8 to 10 and leaves row 3
  // empty.
  DepthRank(slots.SlotDepthCharts[s][static_cast<size_t>(player)], group) = rank;
}

std::string DepthListItem(const PlayerRecord& player) {
  std::string_view position = Trim(player.OffensePosition);
  if (position.empty()) position = Trim(player.DefensePosition);
  if (position.empty()) position = Trim(player.SpecialPosition);
  return std::string(Trim(player.FullName)) + "   " + std::string(position);
}

}  // namespace huddle
