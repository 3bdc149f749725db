#include <gtest/gtest.h>

#include <array>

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

TEST(Rounding, VbIntIsTheFloor) {
  EXPECT_EQ(VbInt(-0.5), -1);
  EXPECT_EQ(VbInt(-1.0), -1);
  EXPECT_EQ(VbInt(2.999), 2);
  EXPECT_EQ(VbInt(0.0), 0);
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

TEST(Dice, SameSeedSameSequence) {
  RandomDice a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Uniform(), b.Uniform());
  a.Reseed(5);
  b.Reseed(5);
  EXPECT_EQ(a.RollDice(1000), b.RollDice(1000));
}

}  // namespace
}  // namespace huddle
