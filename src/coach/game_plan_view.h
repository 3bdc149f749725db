#pragma once

// The coaching meaning of a GamePlan, as the coaches and the editor read it.
//
// The record keeps every table as raw bytes, and a league file may hold any byte there (nothing
// validates the tables on load). Every reading goes through GamePlanView, which keeps each value
// inside the range of its kind so that no byte of a plan can index outside a table:
//   - a formation outside its range reads as the plan's base formation of that side (and a base
//     formation outside its range reads as formation 1);
//   - percentages and weights read at most 100, option levels at most 4, adjust codes at most 6
//     (field position) or 8 (time and score), the goal-line limit within 1..99.
// The stored byte itself is left as it is. A selector outside its range (down 1..4, band 1..5,
// zone 1..3, ...) is a caller's mistake and throws std::out_of_range.

#include <array>
#include <cstdint>
#include <string_view>

#include "model/game_plan.h"

namespace huddle {

// Items of the run-type weights.
enum PlanRunType : int { kPlanDraw = 1, kPlanInside, kPlanOutside, kPlanTrickRun };
// Items of the pass-type weights.
enum PlanPassType : int { kPlanScreen = 1, kPlanShort, kPlanMedium, kPlanLong, kPlanBomb, kPlanTrickPass };
// Items of the defensive call weights.
enum PlanDefenseCall : int { kCallBasic = 1, kCallRun, kCallPass, kCallPrevent, kCallGoalLine };

// Marks a plan whose two base formations have been set (the letter "M").
inline constexpr uint8_t kBaseFormationsMarker = 'M';

class GamePlanView {
 public:
  explicit GamePlanView(const GamePlan& plan) : plan_(plan) {}

  int PlanKindMarker() const { return plan_.PlanKindStamp; }
  bool BaseFormationsSet() const { return plan_.PlanFormatMarker == kBaseFormationsMarker; }
  int BasicOffenseFormation() const;  // 1..12
  int BasicDefenseFormation() const;  // 1..15

  // Offence, by down 1..4 and to-go band 1..5.
  int OffFormationPref(int down, int band, int zone) const;    // field zone 1..3 -> formation 1..12
  int OffRunPercent(int down, int band) const;                 // 0..100
  int OffRunTypeWeight(int down, int band, int type) const;    // PlanRunType -> 0..100
  int OffPassTypeWeight(int down, int band, int type) const;   // PlanPassType -> 0..100
  // Every item's weight of one cell at once, indexed by item (entry 0 reads 0): the calls weigh
  // all items of their cell, and the cell is checked once.
  std::array<int, kPlanTrickRun + 1> OffRunTypeWeights(int down, int band) const;
  std::array<int, kPlanTrickPass + 1> OffPassTypeWeights(int down, int band) const;
  int OffFieldPositionAdjust(int entry) const;                 // entry 0..10 -> code 0..6
  int OffSpecialAdjust(int timeBand, int scoreBand) const;     // time 0..7, score 0..10 -> code 0..8
  int OffSpecialFormation(int timeBand, int scoreBand) const;  // 0 no change, or 1..12
  int ShotgunLevel() const { return Level(plan_.ShotgunLevel); }
  int PlayActionLevel() const { return Level(plan_.PlayActionLevel); }
  int RunCounterLevel() const { return Level(plan_.RunCounterLevel); }
  int RunWeakLevel() const { return Level(plan_.RunWeakLevel); }

  // Defence.
  int DefCallWeight(int down, int band, int call) const;       // PlanDefenseCall -> 0..100
  std::array<int, kCallGoalLine + 1> DefCallWeights(int down, int band) const;  // as OffRunTypeWeights
  int DefFormationPref(int down, int band, int choice) const;  // choice 1..3 -> formation 1..15
  int DefFieldPositionAdjust(int entry) const;                 // code 0..6
  int DefSpecialAdjust(int timeBand, int scoreBand) const;     // code 0..8
  int DefSpecialFormation(int timeBand, int scoreBand) const;  // 0 no change, or 1..15
  int DefenseOptionLevel(DefenseOption option) const { return Level(plan_.DefenseOptionLevels.at(option)); }
  int Blitz1Level() const { return DefenseOptionLevel(kBlitz1); }
  int Blitz2Level() const { return DefenseOptionLevel(kBlitz2); }
  int Blitz3Level() const { return DefenseOptionLevel(kBlitz3); }
  int KeyRunnersLevel() const { return DefenseOptionLevel(kKeyRunners); }
  int DoubleReceiversLevel() const { return DefenseOptionLevel(kDoubleReceivers); }
  int VaryDepthLevel() const { return DefenseOptionLevel(kVaryDepth); }
  int ManCoverageLevel() const { return DefenseOptionLevel(kManCoverage); }
  int LineSlantLevel() const { return DefenseOptionLevel(kLineSlant); }
  int AggressiveLevel() const { return DefenseOptionLevel(kAggressive); }
  int ConservativeLevel() const { return DefenseOptionLevel(kConservative); }
  int DefFormationVsWr(int receivers) const;  // receivers 3..5 -> 0 no change, or 1..15
  int GoalLineInside() const;                 // 1..99 yards

  std::string_view TeamFont() const { return plan_.TeamFont; }
  int TeamNumber() const { return plan_.PlanTeamLocation; }

 private:
  static int Level(uint8_t stored) { return stored > 4 ? 4 : stored; }
  const GamePlan& plan_;
};

// The coaches read the plan some twenty times a call: the readings are inline here, so that each
// call site keeps only its range tests and the byte it reads; the message of a selector out of
// range is built out of line, only then.
namespace game_plan_reading {

inline constexpr int kPlanOffenseFormations = 12;
inline constexpr int kPlanDefenseFormations = 15;

[[noreturn, gnu::cold, gnu::noinline]] void OutOfRange(int value, int first, int last, const char* what);

inline void Check(int value, int first, int last, const char* what) {
  if (value < first || value > last) [[unlikely]]
    OutOfRange(value, first, last, what);
}

inline void CheckCell(int down, int band) {
  Check(down, 1, 4, "down");
  Check(band, 1, 5, "to-go band");
}

inline void CheckTimeScore(int timeBand, int scoreBand) {
  Check(timeBand, 0, 7, "time band");
  Check(scoreBand, 0, 10, "score band");
}

inline int AtMost(uint8_t stored, int last) {
  return stored > last ? last : stored;
}

inline int Formation(uint8_t stored, int last, int base) {
  return stored >= 1 && stored <= last ? stored : base;
}

// A "no change" byte (0) stays 0; any other byte is a formation.
inline int FormationOrNoChange(uint8_t stored, int last, int base) {
  return stored == 0 ? 0 : Formation(stored, last, base);
}

// Items 1..N-1 of one cell of a weight table, each held to 100.
template <size_t N, size_t M>
std::array<int, N> CellWeights(const std::array<uint8_t, M>& table, int down, int band) {
  CheckCell(down, band);
  std::array<int, N> weights{};
  for (size_t item = 1; item < N; ++item)
    weights[item] = AtMost(table[ItemBandDownCell(static_cast<int>(item), band, down)], 100);
  return weights;
}

}  // namespace game_plan_reading

inline int GamePlanView::BasicOffenseFormation() const {
  using namespace game_plan_reading;
  return Formation(plan_.BaseOffenseFormation, kPlanOffenseFormations, 1);
}

inline int GamePlanView::BasicDefenseFormation() const {
  using namespace game_plan_reading;
  return Formation(plan_.BaseDefenseFormation, kPlanDefenseFormations, 1);
}

inline int GamePlanView::OffFormationPref(int down, int band, int zone) const {
  using namespace game_plan_reading;
  CheckCell(down, band);
  Check(zone, 1, 3, "field zone");
  return Formation(plan_.OffenseFormationPlan[ItemBandDownCell(zone, band, down)], kPlanOffenseFormations,
                   BasicOffenseFormation());
}

inline int GamePlanView::OffRunPercent(int down, int band) const {
  using namespace game_plan_reading;
  CheckCell(down, band);
  return AtMost(plan_.RunPercent[BandDownCell(band, down)], 100);
}

inline int GamePlanView::OffRunTypeWeight(int down, int band, int type) const {
  using namespace game_plan_reading;
  CheckCell(down, band);
  Check(type, kPlanDraw, kPlanTrickRun, "run type");
  return AtMost(plan_.RunTypeWeights[ItemBandDownCell(type, band, down)], 100);
}

inline int GamePlanView::OffPassTypeWeight(int down, int band, int type) const {
  using namespace game_plan_reading;
  CheckCell(down, band);
  Check(type, kPlanScreen, kPlanTrickPass, "pass type");
  return AtMost(plan_.PassTypeWeights[ItemBandDownCell(type, band, down)], 100);
}

inline std::array<int, kPlanTrickRun + 1> GamePlanView::OffRunTypeWeights(int down, int band) const {
  return game_plan_reading::CellWeights<kPlanTrickRun + 1>(plan_.RunTypeWeights, down, band);
}

inline std::array<int, kPlanTrickPass + 1> GamePlanView::OffPassTypeWeights(int down, int band) const {
  return game_plan_reading::CellWeights<kPlanTrickPass + 1>(plan_.PassTypeWeights, down, band);
}

inline int GamePlanView::OffFieldPositionAdjust(int entry) const {
  using namespace game_plan_reading;
  Check(entry, 0, 10, "field position");
  return AtMost(plan_.FieldPositionRunAdjust[static_cast<size_t>(entry)], 6);
}

inline int GamePlanView::OffSpecialAdjust(int timeBand, int scoreBand) const {
  using namespace game_plan_reading;
  CheckTimeScore(timeBand, scoreBand);
  return AtMost(plan_.SpecialRunAdjust[TimeScoreCell(timeBand, scoreBand)], 8);
}

inline int GamePlanView::OffSpecialFormation(int timeBand, int scoreBand) const {
  using namespace game_plan_reading;
  CheckTimeScore(timeBand, scoreBand);
  return FormationOrNoChange(plan_.SpecialOffenseFormation[TimeScoreCell(timeBand, scoreBand)],
                             kPlanOffenseFormations, BasicOffenseFormation());
}

inline int GamePlanView::DefCallWeight(int down, int band, int call) const {
  using namespace game_plan_reading;
  CheckCell(down, band);
  Check(call, kCallBasic, kCallGoalLine, "defensive call");
  return AtMost(plan_.DefenseCallWeights[ItemBandDownCell(call, band, down)], 100);
}

inline std::array<int, kCallGoalLine + 1> GamePlanView::DefCallWeights(int down, int band) const {
  return game_plan_reading::CellWeights<kCallGoalLine + 1>(plan_.DefenseCallWeights, down, band);
}

inline int GamePlanView::DefFormationPref(int down, int band, int choice) const {
  using namespace game_plan_reading;
  CheckCell(down, band);
  Check(choice, 1, 3, "formation choice");
  return Formation(plan_.DefenseFormationPlan[ItemBandDownCell(choice, band, down)], kPlanDefenseFormations,
                   BasicDefenseFormation());
}

inline int GamePlanView::DefFieldPositionAdjust(int entry) const {
  using namespace game_plan_reading;
  Check(entry, 0, 10, "field position");
  return AtMost(plan_.FieldPositionGuessAdjust[static_cast<size_t>(entry)], 6);
}

inline int GamePlanView::DefSpecialAdjust(int timeBand, int scoreBand) const {
  using namespace game_plan_reading;
  CheckTimeScore(timeBand, scoreBand);
  return AtMost(plan_.SpecialGuessAdjust[TimeScoreCell(timeBand, scoreBand)], 8);
}

inline int GamePlanView::DefSpecialFormation(int timeBand, int scoreBand) const {
  using namespace game_plan_reading;
  CheckTimeScore(timeBand, scoreBand);
  return FormationOrNoChange(plan_.SpecialDefenseFormation[TimeScoreCell(timeBand, scoreBand)],
                             kPlanDefenseFormations, BasicDefenseFormation());
}

inline int GamePlanView::DefFormationVsWr(int receivers) const {
  using namespace game_plan_reading;
  Check(receivers, 3, 5, "receivers");
  return FormationOrNoChange(plan_.DefenseVsWideReceivers[static_cast<size_t>(receivers - 3)],
                             kPlanDefenseFormations, BasicDefenseFormation());
}

inline int GamePlanView::GoalLineInside() const {
  const int stored = plan_.GoalLineInside;
  return stored < 1 ? 1 : stored > 99 ? 99 : stored;
}

}  // namespace huddle
