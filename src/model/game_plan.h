#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace huddle {

// The plan's situation selectors:
//   down 1..4; to-go band 1..5 (0-1, 2-4, 5-8, 9-11, 12+ yards); field zone 1..3 (30+ yards to the
//   goal line, 10-29, 9 or fewer); field position 0..5 (91-99, 50-90, 20-49, 10-19, 2-9, 1 yards to
//   the goal); time band 0..7 (first half, its last 3 minutes, third quarter, fourth quarter, its
//   last 6, 3 and 1 minutes, overtime); score band 0..10 (tied, trailing by 1-3, 4-7, 8-14, 15-21,
//   22+, leading by the same steps), always the margin of the plan's own team.

// Cell of a table by item, to-go band and down (20 bytes per item).
constexpr size_t ItemBandDownCell(int item, int band, int down) {
  return static_cast<size_t>((item - 1) * 20 + (band - 1) * 4 + (down - 1));
}
// Cell of a table by to-go band and down.
constexpr size_t BandDownCell(int band, int down) {
  return static_cast<size_t>((band - 1) * 4 + (down - 1));
}
// Cell of a table by time band and score band (the time band varies fastest).
constexpr size_t TimeScoreCell(int timeBand, int scoreBand) {
  return static_cast<size_t>(timeBand + 8 * scoreBand);
}

// Option levels: 0 never, 1 below average, 2 average, 3 above average, 4 often.
// Adjust codes: 0 no change, 1..3 run (or guess run) 10/20/30% more, 4..6 pass 10/20/30% more,
// 7 must run, 8 must pass (7 and 8 only in the special time-and-score tables).

// Byte order of DefenseOptionLevels.
enum DefenseOption : size_t {
  kBlitz1 = 0,
  kBlitz2,
  kBlitz3,
  kKeyRunners,
  kDoubleReceivers,
  kVaryDepth,
  kManCoverage,
  kLineSlant,
  kAggressive,
  kConservative,
};

inline constexpr int16_t kPlanStampProCollege = 44;  // plan made for a team of kind "P" or "C"
inline constexpr int16_t kPlanStampDraft = 55;       // plan made for a team of kind "D"
inline constexpr uint8_t kPlanMarkerSet = 77;

// A team's computer-coach game plan in "FbGameplan" (901 bytes at the start of a 10000-byte slot).
struct GamePlan {
  int16_t PlanKindStamp = 0;
  uint8_t PlanFormatMarker = 0;  // 77 once the two base formations are set
  uint8_t BaseOffenseFormation = 0;
  uint8_t BaseDefenseFormation = 0;
  std::array<uint8_t, 60> OffenseFormationPlan{};     // ItemBandDownCell, item = field zone 1..3
  std::array<uint8_t, 20> RunPercent{};               // BandDownCell, per cent 0..100
  std::array<uint8_t, 80> RunTypeWeights{};           // items draw, inside, outside, trick
  std::array<uint8_t, 40> RunTypeSpare{};             // room for two more run items
  std::array<uint8_t, 120> PassTypeWeights{};         // items screen, short, medium, long, bomb, trick
  std::array<uint8_t, 11> FieldPositionRunAdjust{};   // by field position 0..5; 6..10 spare
  std::array<uint8_t, 88> SpecialRunAdjust{};         // TimeScoreCell
  std::array<uint8_t, 88> SpecialOffenseFormation{};  // TimeScoreCell, 0 = no change
  uint8_t ShotgunLevel = 0;
  uint8_t PlayActionLevel = 0;
  uint8_t RunCounterLevel = 0;
  uint8_t RunWeakLevel = 0;
  std::array<uint8_t, 100> DefenseCallWeights{};   // items basic, run, pass, prevent, goal line
  std::array<uint8_t, 60> DefenseFormationPlan{};  // three alternative formations per cell
  std::array<uint8_t, 11> FieldPositionGuessAdjust{};
  std::array<uint8_t, 88> SpecialGuessAdjust{};
  std::array<uint8_t, 88> SpecialDefenseFormation{};
  std::array<uint8_t, 10> DefenseOptionLevels{};    // DefenseOption order
  std::array<uint8_t, 3> DefenseVsWideReceivers{};  // against 3, 4 and 5 wide receivers
  uint8_t GoalLineInside = 0;
  uint8_t TeamFontMarker = 0;
  std::string TeamFont;
  uint8_t PlanTeamLocation = 0;
  std::array<uint8_t, 2> Reserved899{};

  template <class Io>
  void Fields(Io& io) {
    io(PlanKindStamp);
    io(PlanFormatMarker);
    io(BaseOffenseFormation);
    io(BaseDefenseFormation);
    io(OffenseFormationPlan);
    io(RunPercent);
    io(RunTypeWeights);
    io(RunTypeSpare);
    io(PassTypeWeights);
    io(FieldPositionRunAdjust);
    io(SpecialRunAdjust);
    io(SpecialOffenseFormation);
    io(ShotgunLevel);
    io(PlayActionLevel);
    io(RunCounterLevel);
    io(RunWeakLevel);
    io(DefenseCallWeights);
    io(DefenseFormationPlan);
    io(FieldPositionGuessAdjust);
    io(SpecialGuessAdjust);
    io(SpecialDefenseFormation);
    io(DefenseOptionLevels);
    io(DefenseVsWideReceivers);
    io(GoalLineInside);
    io(TeamFontMarker);
    io.Text(TeamFont, 20);
    io(PlanTeamLocation);
    io(Reserved899);
  }
};

inline constexpr const char* kGamePlanFileName = "FbGameplan";
inline constexpr size_t kGamePlanSlotLength = 10000;

// Record `team` of "FbGameplan"; a plan whose font was never set gets "Arial".
GamePlan LoadGamePlan(const std::filesystem::path& leagueFolder, int team);
// Writes the plan as record `team`, then marks it with the location it was saved under (the file
// holds the mark from the next save on).
void SaveGamePlan(const std::filesystem::path& leagueFolder, int team, GamePlan& plan);

}  // namespace huddle
