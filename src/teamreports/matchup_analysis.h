#pragma once

// The match-up analysis: how one offensive formation fares against one defensive formation, as
// rating words from "Very Poor-" to "Excellent+" for each receiver against his man-to-man
// defender, the pass game against zone coverage and ten kinds of run against the run defence.
// Read from the unit ratings and the players' ratings only.

#include <array>
#include <string>
#include <vector>

#include "model/lineups.h"

namespace huddle {

struct Session;
struct TeamSlots;
struct Tables;

inline constexpr std::array<const char*, 11> MatchupRatingWords = {
    "Very Poor-",    "Very Poor", "Poor",      "Fair",      "Below Average", "Average",
    "Above Average", "Good",      "Very Good", "Excellent", "Excellent+"};

// The word of a value: limited to 0..10, rounded half to even, looked up in MatchupRatingWords.
std::string MatchupRatingWord(double x);

// The pair of formations under study and the window's own coverage assignment.
struct MatchupState {
  int TempOffenseSide = 1;
  int TempDefenseSide = 2;
  int TempOffenseFormation = 1;        // 1..12
  int TempDefenseFormation = 1;        // 1..15
  std::array<int, 6> TempReceivers{};  // 1..5: roster indexes, best first after TempCover
  std::array<int, 6> TempReceiverValues{};
  std::array<int, 12> TempDefenders{};  // 1..11
  std::array<int, 12> TempDefenderValues{};
  PlayerValues<int> TempCoverMap{};  // by offensive roster index: the defender, 0 = none
};

// Assigns a man-to-man defender to each of the five receivers: receivers and the candidate
// defenders are ranked by position and rating, the best receiver meets the best defender.
// `cornerbackSwap` is the defence's "Swap Corners" (1 = on), which only formations 1..7 heed.
void TempCover(const TeamSlots& slots, const Tables& tables, int cornerbackSwap, MatchupState& state);

// The texts of the three grids, row 0 the headings.
struct MatchupGrids {
  std::vector<std::array<std::string, 2>> Man;   // rows 0..6
  std::vector<std::array<std::string, 2>> Zone;  // rows 0..4
  std::vector<std::array<std::string, 3>> Run;   // rows 0..10
};

// Fills the grids for the pair of formations in `state`, reading the unit ratings of the
// offensive side and of the other side. Runs TempCover first.
MatchupGrids MatchupGridTexts(const TeamSlots& slots, const Tables& tables, int cornerbackSwap,
                              MatchupState& state);

// The window's refill: the session's TeamSlot becomes its OffenseSide, that side's unit ratings
// are recomputed, then the grids are filled with the defence's "Swap Corners".
MatchupGrids DisplayData(Session& session, MatchupState& state);

// The grids' column widths in twips.
inline constexpr std::array<int, 2> kManGridWidths = {2800, 1400};
inline constexpr std::array<int, 2> kZoneGridWidths = {1400, 1400};
inline constexpr std::array<int, 3> kRunGridWidths = {1400, 400, 1400};

}  // namespace huddle
