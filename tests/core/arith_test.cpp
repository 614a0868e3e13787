#include "platform/core/arith.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(Arith, RoundGoesHalfToEvenOnTheDoubleResult) {
  struct Case {
    double x;
    long long want;
  };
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

TEST(Arith, FieldsSaturateInsteadOfWrapping) {
  Int16 a = 32000;
  a += 1000;
  EXPECT_EQ(a, 32767);
  a = -40000;
  EXPECT_EQ(a, -32768);
  Int32 h = 2'000'000'000;
  h += 2'000'000'000;
  EXPECT_EQ(h, 2147483647);
  EXPECT_EQ(Int16(Round(1e30)), 32767);
}

}  // namespace
}  // namespace qf
