/*
 * Pins the number rules the game computes with: Int is the floor, Round goes half to even, and the
 * sized fields stop at their ends. Hand-picked values come first; then Int and Round are compared
 * with a reference made of std::floor and std::nearbyint passed through Saturated, over special
 * doubles and a seeded, repeatable run of generated ones.
 */
#include "platform/core/arith.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace qf {
namespace {

TEST(Arith, RoundGoesHalfToEvenOnTheDoubleResult) {
  struct Case {
    double x;
    long long want;
  };
  // In exact decimals the last four products are halves. 20495 * 1.1 would be 22544.5 and go to
  // the even 22544, but the double lies just above the half and gives 22545; 45 * 0.7 lies just
  // below 31.5 and gives 31, not 32.
  const Case cases[] = {
      {29.5, 30},
      {28.5, 28},
      {110.5, 110},
      {0.5, 0},
      {1.5, 2},
      {-0.5, 0},
      {-1.5, -2},
      {176.8, 177},
      // Products whose doubles differ from exact decimals.
      {20495 * 1.1, 22545},
      {350 * 1.35, 473},
      {45 * 0.7, 31},
      {(3 * 0.03 + 1) * 50, 55},
  };
  for (const Case& c : cases) EXPECT_EQ(Round(c.x), c.want) << c.x;
}

TEST(Arith, IntIsTheFloor) {
  EXPECT_EQ(Int(-0.5), -1);
  EXPECT_EQ(Int(2.999), 2);
  EXPECT_EQ(Int((1 - 169 / 500.0) * 1000), 661);  // 662 in exact decimals
}

// The library's floor and round-half-to-even, with the same NaN and ends.
long long Saturated(double integral) {
  // NaN has to go first: it fails both comparisons below, and its cast to an integer is undefined.
  if (std::isnan(integral)) return 0;
  // Both ends lie inside the range of long long, about 9.22e18, so what reaches the cast fits.
  if (integral >= 9.2e18) return 9'200'000'000'000'000'000LL;
  if (integral <= -9.2e18) return -9'200'000'000'000'000'000LL;
  return static_cast<long long>(integral);
}
long long LibraryInt(double x) { return Saturated(std::floor(x)); }
// nearbyint follows the current rounding mode, which is half to even unless a program changes it.
long long LibraryRound(double x) { return Saturated(std::nearbyint(x)); }

TEST(Arith, IntAndRoundEqualTheLibrarysOnEveryKindOfDouble) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kBelowOne = 1 - 0x1p-53;
  // Values that break shortcuts: 0.49999999999999994 + 0.5 rounds to 1 in doubles, so a floor of x
  // + 0.5 would give 1 instead of 0. From 2^52 on a double has no fraction left.
  const double cases[] = {
      std::numeric_limits<double>::quiet_NaN(),
      kInf,
      -kInf,
      0.0,
      -0.0,
      std::numeric_limits<double>::denorm_min(),
      -std::numeric_limits<double>::denorm_min(),
      1e-300,
      -1e-300,
      0.5,
      -0.5,
      1.5,
      -1.5,
      2.5,
      -2.5,
      0.49999999999999994,
      -0.49999999999999994,
      kBelowOne,
      -kBelowOne,
      1 + 0x1p-52,
      -1 - 0x1p-52,
      0x1p51 + 0.5,
      -0x1p51 - 0.5,
      0x1p52 - 0.5,
      -0x1p52 + 0.5,
      0x1p52 + 1,
      0x1p53,
      0x1p53 + 2,
      -0x1p53 - 2,
      0x1p62,
      -0x1p62,
      9.1999999999999990e18,
      9.2e18,
      9.3e18,
      -9.2e18,
      -9.3e18,
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::lowest(),
      2147483647.5,
      -2147483648.5,
      32767.5,
      -32768.5,
  };
  for (const double x : cases) {
    EXPECT_EQ(Int(x), LibraryInt(x)) << x;
    EXPECT_EQ(Round(x), LibraryRound(x)) << x;
  }
  // Doubles of every exponent and sign, from their bits, and values on and
  // beside the halves of the range the rules meet.
  std::mt19937_64 gen(1);
  for (int k = 0; k < 200000; ++k) {
    const std::uint64_t bits = gen();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    ASSERT_EQ(Int(x), LibraryInt(x)) << x;
    ASSERT_EQ(Round(x), LibraryRound(x)) << x;
    // Gives halves from -999999.5 to 1000000.5.
    const double half = static_cast<double>(static_cast<std::int64_t>(bits % 2000001) - 1000000) + 0.5;
    for (const double y : {half, std::nextafter(half, 0.0), std::nextafter(half, 2e6)}) {
      ASSERT_EQ(Int(y), LibraryInt(y)) << y;
      ASSERT_EQ(Round(y), LibraryRound(y)) << y;
    }
  }
}

TEST(Arith, FieldsSaturateInsteadOfWrapping) {
  Int16 a = 32000;
  a += 1000;
  EXPECT_EQ(a, 32767);
  a = -40000;
  EXPECT_EQ(a, -32768);
  Int32 h = 2'000'000'000;
  h += 2'000'000'000;
  EXPECT_EQ(h, 2147483647);
  // Two limits in a row: Round stops at 9.2e18, then Int16 stops at 32767.
  EXPECT_EQ(Int16(Round(1e30)), 32767);
}

}  // namespace
}  // namespace qf
