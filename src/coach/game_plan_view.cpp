#include "coach/game_plan_view.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace huddle {
namespace {

constexpr int kOffenseFormations = 12;
constexpr int kDefenseFormations = 15;

[[noreturn, gnu::cold, gnu::noinline]] void OutOfRange(int value, int first, int last, const char* what) {
  throw std::out_of_range(std::string("game plan: ") + what + " " + std::to_string(value) + " outside " +
                          std::to_string(first) + ".." + std::to_string(last));
}

// The coaches read the plan thousands of times a game: the range test stays inline and the
// message is built out of line, only when a selector is out of range.
inline void Check(int value, int first, int last, const char* what) {
  if (value < first || value > last) [[unlikely]] OutOfRange(value, first, last, what);
}

void CheckCell(int down, int band) {
  Check(down, 1, 4, "down");
  Check(band, 1, 5, "to-go band");
}

void CheckTimeScore(int timeBand, int scoreBand) {
  Check(timeBand, 0, 7, "time band");
  Check(scoreBand, 0, 10, "score band");
}

int AtMost(uint8_t stored, int last) {
  return stored > last ? last : stored;
}

int Formation(uint8_t stored, int last, int base) {
  return stored >= 1 && stored <= last ? stored : base;
}

// A "no change" byte (0) stays 0; any other byte is a formation.
int FormationOrNoChange(uint8_t stored, int last, int base) {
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

}  // namespace

int GamePlanView::BasicOffenseFormation() const {
  return Formation(plan_.BaseOffenseFormation, kOffenseFormations, 1);
}

int GamePlanView::BasicDefenseFormation() const {
  return Formation(plan_.BaseDefenseFormation, kDefenseFormations, 1);
}

int GamePlanView::OffFormationPref(int down, int band, int zone) const {
  CheckCell(down, band);
  Check(zone, 1, 3, "field zone");
  return Formation(plan_.OffenseFormationPlan[ItemBandDownCell(zone, band, down)], kOffenseFormations,
                   BasicOffenseFormation());
}

int GamePlanView::OffRunPercent(int down, int band) const {
  CheckCell(down, band);
  return AtMost(plan_.RunPercent[BandDownCell(band, down)], 100);
}

int GamePlanView::OffRunTypeWeight(int down, int band, int type) const {
  CheckCell(down, band);
  Check(type, kPlanDraw, kPlanTrickRun, "run type");
  return AtMost(plan_.RunTypeWeights[ItemBandDownCell(type, band, down)], 100);
}

int GamePlanView::OffPassTypeWeight(int down, int band, int type) const {
  CheckCell(down, band);
  Check(type, kPlanScreen, kPlanTrickPass, "pass type");
  return AtMost(plan_.PassTypeWeights[ItemBandDownCell(type, band, down)], 100);
}

std::array<int, kPlanTrickRun + 1> GamePlanView::OffRunTypeWeights(int down, int band) const {
  return CellWeights<kPlanTrickRun + 1>(plan_.RunTypeWeights, down, band);
}

std::array<int, kPlanTrickPass + 1> GamePlanView::OffPassTypeWeights(int down, int band) const {
  return CellWeights<kPlanTrickPass + 1>(plan_.PassTypeWeights, down, band);
}

int GamePlanView::OffFieldPositionAdjust(int entry) const {
  Check(entry, 0, 10, "field position");
  return AtMost(plan_.FieldPositionRunAdjust[entry], 6);
}

int GamePlanView::OffSpecialAdjust(int timeBand, int scoreBand) const {
  CheckTimeScore(timeBand, scoreBand);
  return AtMost(plan_.SpecialRunAdjust[TimeScoreCell(timeBand, scoreBand)], 8);
}

int GamePlanView::OffSpecialFormation(int timeBand, int scoreBand) const {
  CheckTimeScore(timeBand, scoreBand);
  return FormationOrNoChange(plan_.SpecialOffenseFormation[TimeScoreCell(timeBand, scoreBand)],
                             kOffenseFormations, BasicOffenseFormation());
}

int GamePlanView::DefCallWeight(int down, int band, int call) const {
  CheckCell(down, band);
  Check(call, kCallBasic, kCallGoalLine, "defensive call");
  return AtMost(plan_.DefenseCallWeights[ItemBandDownCell(call, band, down)], 100);
}

std::array<int, kCallGoalLine + 1> GamePlanView::DefCallWeights(int down, int band) const {
  return CellWeights<kCallGoalLine + 1>(plan_.DefenseCallWeights, down, band);
}

int GamePlanView::DefFormationPref(int down, int band, int choice) const {
  CheckCell(down, band);
  Check(choice, 1, 3, "formation choice");
  return Formation(plan_.DefenseFormationPlan[ItemBandDownCell(choice, band, down)], kDefenseFormations,
                   BasicDefenseFormation());
}

int GamePlanView::DefFieldPositionAdjust(int entry) const {
  Check(entry, 0, 10, "field position");
  return AtMost(plan_.FieldPositionGuessAdjust[entry], 6);
}

int GamePlanView::DefSpecialAdjust(int timeBand, int scoreBand) const {
  CheckTimeScore(timeBand, scoreBand);
  return AtMost(plan_.SpecialGuessAdjust[TimeScoreCell(timeBand, scoreBand)], 8);
}

int GamePlanView::DefSpecialFormation(int timeBand, int scoreBand) const {
  CheckTimeScore(timeBand, scoreBand);
  return FormationOrNoChange(plan_.SpecialDefenseFormation[TimeScoreCell(timeBand, scoreBand)],
                             kDefenseFormations, BasicDefenseFormation());
}

int GamePlanView::DefFormationVsWr(int receivers) const {
  Check(receivers, 3, 5, "receivers");
  return FormationOrNoChange(plan_.DefenseVsWideReceivers[receivers - 3], kDefenseFormations,
                             BasicDefenseFormation());
}

int GamePlanView::GoalLineInside() const {
  int stored = plan_.GoalLineInside;
  return stored < 1 ? 1 : stored > 99 ? 99 : stored;
}

}  // namespace huddle
