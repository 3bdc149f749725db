#include "coach/fill_choice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "common/dice.h"

namespace huddle::coach {
namespace {

// The old way of choosing: every candidate that draws draws, in order, and the first highest total
// above 0 takes the slot. Returns the chance of each outcome (a candidate's index, -1 for none) by
// going through every combination of draws.
std::map<int, double> OldWayChances(const std::vector<FillScore>& scores) {
  std::map<int, double> chances;
  std::vector<int> draws(scores.size(), 1);
  double each = 1;
  for (const FillScore& sc : scores) each /= sc.roll > 0 ? sc.roll : 1;
  while (true) {
    int choice = -1, best = 0;
    for (size_t i = 0; i < scores.size(); ++i) {
      const int total = scores[i].value + (scores[i].roll > 0 ? draws[i] : 0);
      if (total > best) {
        best = total;
        choice = static_cast<int>(i);
      }
    }
    chances[choice] += each;
    size_t k = 0;
    while (k < scores.size() && (scores[k].roll <= 1 || draws[k] == scores[k].roll)) draws[k++] = 1;
    if (k == scores.size()) break;
    ++draws[k];
  }
  return chances;
}

FillFloor FloorOf(const std::vector<FillScore>& scores) {
  FillFloor floor;
  for (size_t i = 0; i < scores.size(); ++i) floor.Add(scores[i], static_cast<int>(i));
  return floor;
}

// The upper one-in-a-thousand point of the chi-square distribution (Wilson-Hilferty).
double ChoiceCriticalValue(int degrees) {
  const double k = degrees, z = 3.090;
  return k * std::pow(1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k)), 3);
}

struct ChoiceCase {
  const char* name;
  std::vector<FillScore> scores;  // {value, roll}, in candidate order
  int draws;                      // how many draws the choice makes
};

const ChoiceCase kChoiceCases[] = {
    {"every mismatch score draws: all can tie", {{0, 10}, {0, 10}, {0, 10}}, 3},
    {"a settled score of 5 between draws of 1..10", {{0, 10}, {5, 0}, {0, 10}}, 2},
    {"a drawing candidate's lowest rules out a later one that can only tie it: nobody draws", {{10, 10}, {1, 10}}, 0},
    {"the same pair the other way round: the earlier one can tie and take it", {{1, 10}, {10, 10}}, 2},
    {"a later settled score above an earlier highest rules it out", {{1, 10}, {12, 10}, {15, 0}}, 1},
    {"the one who cannot be beaten takes it without a draw", {{10003, 3}, {9000, 3}, {100, 10}, {10, 10}}, 0},
    {"two close quarterbacks draw, the far ones do not", {{12050, 3}, {12049, 3}, {10000, 10}, {12, 3}}, 2},
    {"a second quarterback who can only tie the first's lowest does not draw", {{12050, 3}, {12048, 3}, {12, 3}}, 0},
    {"equal settled scores: the first takes it, nobody draws", {{30, 0}, {30, 0}, {20, 10}}, 0},
    {"a drawing score that can only reach a settled score ahead of it", {{30, 0}, {20, 10}, {21, 10}}, 1},
    {"a drawing score ahead of a settled best that it can just tie takes the tie", {{5, 5}, {10, 0}}, 1},
    {"nothing above 0 possible: no choice, no draw", {{-5, 5}, {-10, 10}, {0, 0}}, 0},
    {"a total of 1 at best may take an empty slot; one of 0 at best never", {{-9, 10}, {-3, 3}}, 1},
    {"flipped scores below a settled one ahead", {{8990, 0}, {8989, 10}, {8980, 10}, {8995, 5}}, 2},
    {"a lone drawing candidate takes it without drawing", {{0, 5}}, 0},
};

// The quick choice gives every outcome the old way's chance: an outcome the old way never gives
// never comes, and the others' counts over many seeded slots fit the exact chances.
TEST(FillChoice, EveryOutcomeKeepsItsChance) {
  constexpr int kSlots = 20000;
  for (const ChoiceCase& c : kChoiceCases) {
    SCOPED_TRACE(c.name);
    const std::map<int, double> chances = OldWayChances(c.scores);
    const FillFloor floor = FloorOf(c.scores);
    RandomDice dice{20261215};
    std::map<int, int> counts;
    for (int n = 0; n < kSlots; ++n) ++counts[ChooseFilled(c.scores.data(), static_cast<int>(c.scores.size()), floor, dice)];
    for (const auto& [outcome, count] : counts) {
      EXPECT_TRUE(chances.count(outcome) == 1 && chances.at(outcome) > 0) << "outcome " << outcome << " never comes the old way";
    }
    double chi = 0;
    int outcomes = 0;
    for (const auto& [outcome, chance] : chances) {
      if (chance <= 0) continue;
      ++outcomes;
      const double expected = chance * kSlots;
      const double seen = counts.count(outcome) == 1 ? counts.at(outcome) : 0;
      chi += (seen - expected) * (seen - expected) / expected;
    }
    if (outcomes > 1) {
      EXPECT_LT(chi, ChoiceCriticalValue(outcomes - 1)) << outcomes - 1 << " degrees of freedom";
    } else {
      EXPECT_EQ(counts.size(), 1u);
    }
  }
}

// The draws left out are those no outcome reads: a scripted source given exactly the draws the
// case should make is used up and never asked for more, whatever the draws show.
TEST(FillChoice, DrawsOnlyWhereADrawCanChangeTheChoice) {
  for (const ChoiceCase& c : kChoiceCases) {
    SCOPED_TRACE(c.name);
    const FillFloor floor = FloorOf(c.scores);
    for (const double u : {0.0, 0.5, 0.999}) {
      ScriptedDice dice;
      for (int d = 0; d < c.draws; ++d) dice.Push(u);
      EXPECT_NO_THROW(ChooseFilled(c.scores.data(), static_cast<int>(c.scores.size()), floor, dice)) << "draw " << u;
      EXPECT_EQ(dice.Remaining(), 0u) << "draw " << u;
    }
  }
}

}  // namespace
}  // namespace huddle::coach
