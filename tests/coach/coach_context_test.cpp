#include "coach/coach_context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "common/rounding.h"

namespace huddle {
namespace {

using namespace std::string_view_literals;

// The calls test the rules' padded texts against a code from the front; the answer must be the
// trimmed text's compare for every way a field can be padded, cut or filled.
TEST(CoachContext, TrimmedIsAnswersAsTheTrimmedTextsCompare) {
  const std::string_view codes[] = {"C", "P", "GOALLINE", "ENDLINE", "WR"};
  const std::string_view texts[] = {"",
                                    " ",
                                    "C",
                                    "C                   ",
                                    "   C  ",
                                    "CC",
                                    "C C",
                                    "c",
                                    "P",
                                    "GOALLINE",
                                    "GOALLINE            ",
                                    "GOALLINES",
                                    "GOALLIN",
                                    " GOALLINE",
                                    "GOAL LINE",
                                    "GOALLINE X",
                                    "ENDLINE             ",
                                    "ENDLINE\t",
                                    "WR",
                                    "WR ",
                                    "WRX",
                                    "WR\0"sv};
  for (const std::string_view code : codes) {
    for (const std::string_view text : texts) {
      EXPECT_EQ(coach::TrimmedIs(text, code), Trim(text) == code)
          << "'" << std::string(text) << "' against '" << std::string(code) << "'";
    }
  }
  // An empty code stands for a blank field.
  for (const std::string_view text : texts) EXPECT_EQ(coach::TrimmedIs(text, ""), Trim(text).empty());
}

// A season's catches count a tenth each in the pass target's weight, rounded in whole numbers:
// the same whole number as rounding the division, at every half (n ending in 5, odd and even
// tens, either sign) and between, to the ends of the range.
TEST(CoachContext, RoundTenthIsTheRoundedDivision) {
  for (int32_t n = -2000; n <= 2000; ++n) ASSERT_EQ(coach::RoundTenth(n), RoundHalfEven(n / 10.0)) << n;
  for (const int32_t n : {INT32_MIN, INT32_MIN + 5, -2147483645, -1000005, -999995, 999995, 1000005,
                          2147483645, INT32_MAX - 5, INT32_MAX}) {
    EXPECT_EQ(coach::RoundTenth(n), RoundHalfEven(n / 10.0)) << n;
  }
}

// The play mix's running sums and the weights' products are rounded by the double arithmetic's
// own rounding (as RoundHalfEven is within its range): it must round as the library's round does,
// halves to the even neighbour, at halves of either parity and sign, just either side of them,
// between them, and out to the ends of the 32-bit range.
TEST(CoachContext, RoundSmallRoundsHalfToEven) {
  const auto reference = [](double x) {
    const double r = std::fabs(x - std::trunc(x)) == 0.5 ? 2.0 * std::round(x / 2.0) : std::round(x);
    return static_cast<int32_t>(r);
  };
  for (int32_t n = -2000; n <= 2000; ++n) {
    for (const double part : {0.0, 0.25, 0.5, 0.75}) {
      const double x = n + part;
      ASSERT_EQ(coach::RoundSmall(x), reference(x)) << x;
      ASSERT_EQ(coach::RoundSmall(std::nextafter(x, 1e300)), reference(std::nextafter(x, 1e300))) << x;
      ASSERT_EQ(coach::RoundSmall(std::nextafter(x, -1e300)), reference(std::nextafter(x, -1e300))) << x;
    }
  }
  for (const double x : {0.1, 0.7, 2.675, 1e-300, -1e-300, 1234567.5, 1234568.5, -1234567.5, 2147483646.5,
                         2147483647.25, -2147483647.5, -2147483647.75, 1073741823.5, 1073741824.5}) {
    EXPECT_EQ(coach::RoundSmall(x), reference(x)) << x;
  }
}

// The pass target's cover factor takes the floor the same way (as VbInt does within its range):
// it must be the library's floor at whole numbers, halves and just either side of them, of either
// sign, out to the ends of the range.
TEST(CoachContext, FloorSmallIsTheFloor) {
  const auto reference = [](double x) { return static_cast<int32_t>(std::floor(x)); };
  for (int32_t n = -2000; n <= 2000; ++n) {
    for (const double part : {0.0, 0.25, 0.5, 0.75}) {
      for (const double x : {n + part, std::nextafter(n + part, 1e300), std::nextafter(n + part, -1e300)}) {
        ASSERT_EQ(coach::FloorSmall(x), reference(x)) << x;
      }
    }
  }
  for (const double x : {0.1, -0.1, 1e-300, -1e-300, -0.5, 2147483647.75, -2147483647.75, -2147483647.0,
                         1073741823.5, -1073741824.5}) {
    EXPECT_EQ(coach::FloorSmall(x), reference(x)) << x;
  }
}

// The carrier choice's weights are scaled by the factors of its rules; the quick split of the
// product must round as RoundHalfEven does: at halves of either parity and sign, between them,
// from 0, and for products beyond the split's range.
TEST(CoachContext, ScaleRoundsAsTheProductRoundedHalfToEven) {
  const double factors[] = {0.01, 0.02, 0.03, 0.05, 0.1, 0.2, 0.25, 0.3, 0.5, 0.7, 0.75, 0.8,     0.9,  1,
                            1.02, 1.3,  1.5,  1.6,  1.7, 2,   2.5,  3,   5,   10,  100,  1.0 / 3, -0.5, -1.5,
                            // the usage levels' level / 3, and no factor at all
                            0,    2.0 / 3, 4.0 / 3, 5.0 / 3};
  for (const double f : factors) {
    for (int32_t w = -3000; w <= 3000; ++w) {
      int32_t scaled = w;
      coach::Scale(scaled, f);
      ASSERT_EQ(scaled, RoundHalfEven(w * f)) << w << " x " << f;
    }
  }
  const struct {
    int32_t w;
    double f;
  } edges[] = {
      {(1 << 30) - 1, 1}, {1 << 29, 2},     {(1 << 30) + 1, 0.5}, {-(1 << 30), 1}, {(1 << 29) + 1, 1.5},
      {INT32_MAX, 0.5},   {INT32_MIN, 0.5}, {INT32_MAX, 0.25},    {3, 0.5},        {5, 0.5},
      {-3, 0.5},          {-5, 0.5},        {2147483, 500.0005}};
  for (const auto& e : edges) {
    int32_t scaled = e.w;
    coach::Scale(scaled, e.f);
    EXPECT_EQ(scaled, RoundHalfEven(e.w * e.f)) << e.w << " x " << e.f;
  }
}

// A whole factor scales by one multiplication: the same as the product rounded, and as the
// general routine, up to the ends of the 32-bit range.
TEST(CoachContext, ScaleByAWholeFactorIsTheProduct) {
  for (const int k : {0, 1, 2, 3, 5, 10, 100, -1, -3}) {
    for (int32_t w = -3000; w <= 3000; ++w) {
      int32_t whole = w, general = w;
      coach::Scale(whole, k);
      coach::Scale(general, static_cast<double>(k));
      ASSERT_EQ(whole, RoundHalfEven(w * static_cast<double>(k))) << w << " x " << k;
      ASSERT_EQ(whole, general) << w << " x " << k;
    }
  }
  const struct {
    int32_t w;
    int k;
  } edges[] = {{(1 << 30) - 1, 2}, {1 << 30, 1}, {INT32_MAX / 2, 2}, {INT32_MIN / 2, 2}, {INT32_MAX, 1},
               {INT32_MIN, 1},      {-(1 << 30), 2}, {21474836, 100}, {-21474836, 100}, {1 << 29, 3}};
  for (const auto& e : edges) {
    int32_t scaled = e.w;
    coach::Scale(scaled, e.k);
    EXPECT_EQ(scaled, RoundHalfEven(e.w * static_cast<double>(e.k))) << e.w << " x " << e.k;
  }
}

// A factor of a power of two below is rounded on whole numbers: the same as the product rounded
// and as the general routine, at halves and quarters of either parity and sign, and at the ends
// of the 32-bit range where the product still fits it.
TEST(CoachContext, ScaleByABinaryFractionIsTheProductRounded) {
  const coach::BinaryFraction fractions[] = {coach::kHalf,        coach::kQuarter, coach::kThreeQuarters,
                                             coach::kThreeHalves, {5, 3},          {-1, 1}};
  for (const auto f : fractions) {
    for (int32_t w = -3000; w <= 3000; ++w) {
      int32_t exact = w, general = w;
      coach::Scale(exact, f);
      coach::Scale(general, f.Value());
      ASSERT_EQ(exact, RoundHalfEven(w * f.Value())) << w << " x " << f.num << "/2^" << f.shift;
      ASSERT_EQ(exact, general) << w << " x " << f.num << "/2^" << f.shift;
    }
    for (const int32_t w : {INT32_MAX, INT32_MAX - 1, INT32_MIN, INT32_MIN + 1, (1 << 30) + 1, -(1 << 30) - 1,
                            1431655764, -1431655764, 1431655765, -1431655765}) {
      if (std::fabs(w * f.Value()) >= 0x1p31 - 0.5) continue;  // its rounding leaves the range
      int32_t exact = w, general = w;
      coach::Scale(exact, f);
      coach::Scale(general, f.Value());
      EXPECT_EQ(exact, general) << w << " x " << f.num << "/2^" << f.shift;
    }
  }
}

}  // namespace
}  // namespace huddle
