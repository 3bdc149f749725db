#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/dice.h"
#include "common/rounding.h"

namespace huddle {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double x;
    int32_t expected;
  };
  for (auto [x, expected] : std::array<Case, 9>{{{12.5, 12},
                                                   {13.5, 14},
                                                   {-2.5, -2},
                                                   {-3.5, -4},
                                                   {0.5, 0},
                                                   {1.5, 2},
                                                   {2.4999, 2},
                                                   {2.5001, 3},
                                                   {-0.6, -1}}}) {
    EXPECT_EQ(RoundHalfEven(x), expected) << x;
  }
}

// The rounding is built on trunc; it must give what the plain round-based form gives, over
// every quarter of a wide range, the neighbours of every half, and the far ends of the range.
TEST(Rounding, SameAsTheRoundBasedForm) {
  const auto reference = [](double x) {
    double r = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
    return static_cast<int32_t>(r);
  };
  std::vector<double> values;
  for (int quarter = -40000; quarter <= 40000; ++quarter) values.push_back(quarter / 4.0);
  for (int half = -201; half <= 201; half += 2) {
    const double x = half / 2.0;
    values.push_back(std::nextafter(x, -1e9));
    values.push_back(std::nextafter(x, 1e9));
  }
  for (double x : {2147483646.5, 2147483647.0, -2147483647.5, -2147483648.0, 1e-300, -1e-300, 0.0, -0.0,
                   0.49999999999999994, -0.49999999999999994}) {
    values.push_back(x);
  }
  RandomDice dice(3);
  for (int i = 0; i < 100000; ++i) values.push_back((dice.Uniform() - 0.5) * 2e6);
  for (double x : values) ASSERT_EQ(RoundHalfEven(x), reference(x)) << x;
}

TEST(Rounding, VbIntIsTheFloor) {
  EXPECT_EQ(VbInt(-0.5), -1);
  EXPECT_EQ(VbInt(-1.0), -1);
  EXPECT_EQ(VbInt(2.999), 2);
  EXPECT_EQ(VbInt(0.0), 0);
  // Built on the truncating conversion: the same as std::floor wherever the floor fits the result,
  // at every quarter of a wide range, next to every whole number, and at the far ends.
  std::vector<double> values;
  for (int quarter = -40000; quarter <= 40000; ++quarter) values.push_back(quarter / 4.0);
  for (int whole = -100; whole <= 100; ++whole) {
    values.push_back(std::nextafter(whole, -1e9));
    values.push_back(std::nextafter(whole, 1e9));
  }
  for (double x : {2147483647.9, 2147483647.0, -2147483647.5, -2147483648.0, 1e-300, -1e-300, -0.0,
                   -0.49999999999999994, -1e-17, 0.9999999999999999, -0.9999999999999999,
                   -3.0000000000000004, 123.456, -123.456}) {
    values.push_back(x);
  }
  RandomDice dice(5);
  for (int i = 0; i < 100000; ++i) values.push_back((dice.Uniform() - 0.5) * 2e6);
  for (double x : values) ASSERT_EQ(VbInt(x), static_cast<int32_t>(std::floor(x))) << x;
}

TEST(Dice, RollDiceStaysWithinOneToN) {
  RandomDice dice(7);
  std::array<int, 8> seen{};
  for (int i = 0; i < 60000; ++i) {
    int v = dice.RollDice(6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    ++seen[v];
  }
  for (int v = 1; v <= 6; ++v) EXPECT_GT(seen[v], 9000) << v;
}

TEST(Dice, EdgeDrawsAndSmallN) {
  ScriptedDice dice{0.0, 0.9999999999, 0.5, 0.7};
  EXPECT_EQ(dice.RollDice(6), 1);
  EXPECT_EQ(dice.RollDice(6), 6);
  EXPECT_EQ(dice.RollDice(1), 1);
  EXPECT_EQ(dice.RollDice(0), 1);  // draws nothing
  EXPECT_EQ(dice.Remaining(), 1u);
}

TEST(Dice, ScriptedRollsAndExhaustion) {
  ScriptedDice dice;
  dice.PushRoll(2, 2);
  dice.PushRoll(17, 32000);
  EXPECT_EQ(dice.RollDice(2), 2);
  EXPECT_EQ(dice.RollDice(32000), 17);
  EXPECT_THROW(dice.Uniform(), ScriptExhausted);
}

// RollDice on the generator is Int(Uniform * n + 1) of the same stream: a twin of the same seed
// that draws reals instead gives the same numbers.
TEST(Dice, RollDiceIsTheUniformDrawScaled) {
  RandomDice rolls(11), reals(11);
  for (int i = 0; i < 20000; ++i) {
    const int32_t n = 1 + i % 1000;
    ASSERT_EQ(rolls.RollDice(n), std::min(VbInt(reals.Uniform() * n + 1), n)) << i;
  }
}

TEST(Dice, SameSeedSameSequence) {
  RandomDice a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Uniform(), b.Uniform());
  a.Reseed(5);
  b.Reseed(5);
  EXPECT_EQ(a.RollDice(1000), b.RollDice(1000));
}

}  // namespace
}  // namespace huddle
