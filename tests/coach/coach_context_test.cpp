#include "coach/coach_context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/dice.h"

namespace huddle {
namespace {

// The coaches' floor takes a quicker way inside +-2^30 and hands everything else to VbInt: it
// must give what VbInt gives on both sides of that edge, at whole numbers, just off them, at
// -0, and for values no whole number of 32 bits holds.
TEST(CoachFloor, GivesWhatVbIntGives) {
  const double edge = 0x1.0p30;
  const double values[] = {0.0,
                           -0.0,
                           0.5,
                           -0.5,
                           0.9999999999999999,
                           -0.9999999999999999,
                           1.0,
                           -1.0,
                           2.5,
                           -2.5,
                           -3.0000000000000004,
                           123.456,
                           -123.456,
                           std::nextafter(edge, 0.0),
                           -std::nextafter(edge, 0.0),
                           std::nextafter(edge, 0.0) - 0.5,
                           -std::nextafter(edge, 0.0) + 0.5,
                           edge,
                           -edge,
                           edge + 0.5,
                           -edge - 0.5,
                           2147483647.0,
                           -2147483648.0,
                           -2147483647.5};
  for (const double x : values) EXPECT_EQ(coach::Floor(x), VbInt(x)) << x;
}

// A weight's floor over the range the coaches' weights take, at fractions a quarter apart and
// at random reals: no value where the two differ.
TEST(CoachFloor, AgreesWithVbIntOverTheWeightsRange) {
  for (int quarter = -40000; quarter <= 40000; ++quarter) {
    const double x = quarter / 4.0;
    ASSERT_EQ(coach::Floor(x), VbInt(x)) << x;
  }
  RandomDice dice(5);
  for (int k = 0; k < 200000; ++k) {
    const double x = (dice.Uniform() - 0.5) * 2.0e6;
    ASSERT_EQ(coach::Floor(x), VbInt(x)) << x;
  }
}

}  // namespace
}  // namespace huddle
