// Threshold tests that draw only when the draw can change their answer: the same answer as the
// test on a fresh draw for every value of it, no draw when the answer is settled, and the same
// chance of every outcome over many seeded draws.

#include "common/settled_tests.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/dice.h"

namespace huddle {
namespace {

using RollPred = std::function<bool(int32_t)>;
using UniformPred = std::function<bool(double)>;

// For every value d(n) can show, RollTest answers as the test on that value; it draws only when
// the values disagree, and then exactly once.
TEST(SettledTests, ARollTestAnswersAsItsDrawAndDrawsOnlyWhenOpen) {
  struct Case {
    const char* name;
    int32_t n;
    RollPred pred;
    bool open;
  } cases[] = {
      {"x >= d(5), x = 0: never", 5, [](int32_t a) { return 0 >= a; }, false},
      {"x >= d(5), x = 1", 5, [](int32_t a) { return 1 >= a; }, true},
      {"x >= d(5), x = 4", 5, [](int32_t a) { return 4 >= a; }, true},
      {"x >= d(5), x = 5: always", 5, [](int32_t a) { return 5 >= a; }, false},
      {"Y <= d(15), Y = 70: never", 15, [](int32_t a) { return 70 <= a; }, false},
      {"Y <= d(15), Y = 15", 15, [](int32_t a) { return 15 <= a; }, true},
      {"carries >= Q(2 + d(3)) + 1, Q = 2, carries = 7", 3, [](int32_t a) { return 7 >= 2 * (2 + a) + 1; },
       true},
      {"carries >= Q(2 + d(3)) + 1, Q = 2, carries = 11: always", 3,
       [](int32_t a) { return 11 >= 2 * (2 + a) + 1; }, false},
      {"rate >= 10 + d(10), rate = 10.99: never", 10, [](int32_t a) { return 10.99 >= 10 + a; }, false},
      {"rate >= 10 + d(10), rate = 11", 10, [](int32_t a) { return 11.0 >= 10 + a; }, true},
      {"rd <= 38 - d(7), rd = 32", 7, [](int32_t a) { return 32 <= 38 - a; }, true},
      {"rd <= 38 - d(7), rd = 31: always", 7, [](int32_t a) { return 31 <= 38 - a; }, false},
      {"d(1) == 1: one value", 1, [](int32_t a) { return a == 1; }, false},
      {"d(0) == 1: one value", 0, [](int32_t a) { return a == 1; }, false},
      {"d(2) == 1", 2, [](int32_t a) { return a == 1; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t values = std::max(c.n, 1);
    for (int32_t v = 1; v <= values; ++v) {
      ScriptedDice dice;
      if (c.n >= 1) dice.PushRoll(v, c.n);
      EXPECT_EQ(RollTest(dice, c.n, c.pred), c.pred(v)) << "value " << v;
      EXPECT_EQ(dice.Remaining(), c.open || c.n < 1 ? 0u : 1u) << "value " << v;
    }
    // Whether some value passes, and whether all do, without a draw.
    bool some = false, all = true;
    for (int32_t v = 1; v <= values; ++v) {
      some = some || c.pred(v);
      all = all && c.pred(v);
    }
    EXPECT_EQ(RollCanPass(c.n, c.pred), some);
    EXPECT_EQ(RollMustPass(c.n, c.pred), all);
  }
}

// The same for a test on Uniform(): its range is 0 up to the largest value below 1 it returns.
TEST(SettledTests, AUniformTestAnswersAsItsDrawAndDrawsOnlyWhenOpen) {
  struct Case {
    const char* name;
    UniformPred pred;
    bool open;
  } cases[] = {
      {"a1 > u, a1 = 0: never", [](double u) { return 0.0 > u; }, false},
      {"a1 > u, a1 = 0.5", [](double u) { return 0.5 > u; }, true},
      {"a1 > u, a1 = 1: always", [](double u) { return 1.0 > u; }, false},
      {"2 + 2u > avg, avg = 1.9: always", [](double u) { return 2 + 2 * u > 1.9; }, false},
      {"2 + 2u > avg, avg = 2", [](double u) { return 2 + 2 * u > 2.0; }, true},
      {"2 + 2u > avg, avg = 4: never", [](double u) { return 2 + 2 * u > 4.0; }, false},
      {"ypc < 6 + 3u, ypc = 8.999", [](double u) { return 8.999 < 6 + 3 * u; }, true},
      {"rate < 0.2u, rate = 0", [](double u) { return 0.0 < 0.2 * u; }, true},
      {"rate < 0.2u, rate = 0.2: never", [](double u) { return 0.2 < 0.2 * u; }, false},
  };
  const std::array<double, 7> draws = {0.0, 0x1.0p-53, 0.25, 0.5, 0.75, 0.999, kLargestUniform};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const double u : draws) {
      ScriptedDice dice{u};
      EXPECT_EQ(UniformTest(dice, c.pred), c.pred(u)) << "draw " << u;
      EXPECT_EQ(dice.Remaining(), c.open ? 0u : 1u) << "draw " << u;
    }
    EXPECT_EQ(UniformCanPass(c.pred), c.pred(0.0) || c.pred(kLargestUniform));
  }
}

// Pearson's statistic of two samples over the same outcomes: each outcome's count in one sample
// against the count the pooled chances give it.
double TwoSampleChiSquare(const std::map<std::string, int>& a, const std::map<std::string, int>& b,
                          int* degrees) {
  std::map<std::string, std::pair<int, int>> both;
  for (const auto& [k, v] : a) both[k].first = v;
  for (const auto& [k, v] : b) both[k].second = v;
  double chi = 0;
  *degrees = static_cast<int>(both.size()) - 1;
  for (const auto& [k, counts] : both) {
    const double expected = (counts.first + counts.second) / 2.0;
    chi += std::pow(counts.first - expected, 2) / expected + std::pow(counts.second - expected, 2) / expected;
  }
  return chi;
}

// The chi-square critical value at a one-in-a-thousand level for `degrees` (Wilson-Hilferty).
double CriticalChiSquare(int degrees) {
  const double k = degrees, z = 3.090;  // upper 0.1 % point of the normal
  return k * std::pow(1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k)), 3);
}

// One situation of a try that keys, doubles or picks: the figures its tests read.
struct Figures {
  int32_t carries;
  int32_t quarter;
  double rate;
  double average;
  bool carrier;
};

// The shapes the coaches use, the old way: every draw made in its written order, then the tests
// read. Its outcome names which tests passed and ends with a draw made after them all, which must
// keep its own chances however many draws came before.
std::string OldTry(Dice& dice, const Figures& f) {
  std::string out;
  bool key = false;
  if (int32_t a = dice.RollDice(3); f.carries >= f.quarter * (2 + a) + 1) key = true;
  if (int32_t a = dice.RollDice(10); f.rate >= 10 + a) key = true;
  {
    const double r1 = dice.Uniform(), r2 = dice.Uniform();
    if (f.rate >= 3 + 5 * r1 && f.average > 4 + 1.5 * r2) key = true;
  }
  if (dice.RollDice(3) == 1) {
    if (int32_t a = dice.RollDice(2); f.carries >= f.quarter * (2 + a) + 1) key = true;
    if (int32_t a = dice.RollDice(7); f.rate >= 7 + a) key = true;
  }
  {
    const int32_t a = dice.RollDice(2), b = dice.RollDice(5), e = dice.RollDice(3);
    if (a == 1 && f.carrier && f.rate >= 5 + b && f.carries >= 3 + e) key = true;
  }
  out += key ? "K" : "-";
  int marks = 0;
  if (int32_t a = dice.RollDice(5); f.rate >= 2 + a) ++marks;
  {
    const int32_t a = dice.RollDice(3), b = dice.RollDice(50), e = dice.RollDice(5);
    if ((f.carries >= 2 + a || f.average * 10 >= 100 + b) && f.rate >= 5 + e) ++marks;
  }
  out += std::to_string(marks);
  out += std::to_string(dice.RollDice(6));
  return out;
}

// The same tests through the helpers, as the coaches now write them.
std::string NewTry(Dice& dice, const Figures& f) {
  std::string out;
  const auto carriesAtLeast = [&](int base) {
    return [&, base](int32_t a) { return f.carries >= f.quarter * (base + a) + 1; };
  };
  const auto rateAtLeast = [&](int base) { return [&, base](int32_t a) { return f.rate >= base + a; }; };
  const auto heavy = [&](double u) { return f.rate >= 3 + 5 * u; };
  const auto longRuns = [&](double u) { return f.average > 4 + 1.5 * u; };
  bool key = RollTest(dice, 3, carriesAtLeast(2)) || RollTest(dice, 10, rateAtLeast(10)) ||
             (UniformCanPass(longRuns) && UniformTest(dice, heavy) && UniformTest(dice, longRuns));
  if (!key && (RollCanPass(2, carriesAtLeast(2)) || RollCanPass(7, rateAtLeast(7)))) {
    key =
        dice.RollDice(3) == 1 && (RollTest(dice, 2, carriesAtLeast(2)) || RollTest(dice, 7, rateAtLeast(7)));
  }
  const auto busy = [&](int32_t e) { return f.carries >= 3 + e; };
  if (!key && f.carrier && RollCanPass(5, rateAtLeast(5)) && RollCanPass(3, busy)) {
    key = dice.RollDice(2) == 1 && RollTest(dice, 5, rateAtLeast(5)) && RollTest(dice, 3, busy);
  }
  out += key ? "K" : "-";
  int marks = 0;
  if (RollTest(dice, 5, rateAtLeast(2))) ++marks;
  {
    const auto catches = [&](int32_t a) { return f.carries >= 2 + a; };
    const auto yards = [&](int32_t b) { return f.average * 10 >= 100 + b; };
    const auto targets = rateAtLeast(5);
    if ((RollCanPass(3, catches) || RollCanPass(50, yards)) && RollCanPass(5, targets) &&
        (RollTest(dice, 3, catches) || RollTest(dice, 50, yards)) && RollTest(dice, 5, targets)) {
      ++marks;
    }
  }
  out += std::to_string(marks);
  out += std::to_string(dice.RollDice(6));
  return out;
}

// Over many seeded tries, in situations where some tests are settled and some open, the old way
// and the helpers give every outcome the same chance (and the closing draw its own six chances).
TEST(SettledTests, TheHelpersKeepTheChancesOfTheOldDraws) {
  const Figures situations[] = {
      {0, 1, 0.0, 0.0, false},    // nothing can pass: the new way draws only the last die
      {7, 2, 6.0, 4.5, true},     // most tests open
      {11, 1, 12.0, 6.0, false},  // the first test always passes
      {4, 1, 5.5, 3.9, true},
  };
  constexpr int kTries = 60000;
  for (const Figures& f : situations) {
    SCOPED_TRACE(::testing::Message() << "carries " << f.carries << " rate " << f.rate);
    std::map<std::string, int> oldWay, newWay;
    RandomDice oldDice(11), newDice(12);
    for (int i = 0; i < kTries; ++i) {
      ++oldWay[OldTry(oldDice, f)];
      ++newWay[NewTry(newDice, f)];
    }
    int degrees = 0;
    const double chi = TwoSampleChiSquare(oldWay, newWay, &degrees);
    ASSERT_GE(degrees, 5);  // at least the closing die's six faces
    EXPECT_LT(chi, CriticalChiSquare(degrees)) << degrees << " degrees of freedom";
  }
}

}  // namespace
}  // namespace huddle
