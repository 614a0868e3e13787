#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace qf {
namespace {

// Counts of the results 1..10 of n draws, each made by the given step.
template <typename Step>
std::array<int, 10> Spread(int n, Step step) {
  std::array<int, 10> counts{};
  for (int k = 0; k < n; ++k) ++counts[step() - 1];
  return counts;
}

// Each of 10 results within a fifth of its share: over 6 standard deviations
// for 10,000 draws, so only a biased generator fails.
void ExpectEven(const std::array<int, 10>& counts, int n) {
  for (int k = 0; k < 10; ++k) {
    EXPECT_NEAR(counts[k], n / 10.0, n / 50.0) << "result " << k + 1;
  }
}

TEST(GameRandom, DrawsSpreadEvenlyInARunAndRightAfterEachReseed) {
  CountedRandom run(CountingSeeds{12345});
  ExpectEven(Spread(10000, [&] { return run.Draw(1, 10); }), 10000);
  // The pipeline draws right after its reseed, and the seeds of successive
  // reseeds differ only in their low bits.
  CountedRandom reseeded;
  ExpectEven(Spread(10000,
                    [&] {
                      reseeded.Reseed();
                      return reseeded.Draw(1, 10);
                    }),
             10000);
}

TEST(GameRandom, ValuesStayInTheUnitInterval) {
  CountedRandom rng;
  for (int k = 0; k < 100000; ++k) {
    const double v = rng.Next();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
  }
}

TEST(GameRandom, TheCountedTwinRepeatsItsRunReseedsIncluded) {
  CountedRandom a(CountingSeeds{7}), b(CountingSeeds{7}), unseeded(CountingSeeds{7});
  bool reseedsMatter = false;
  for (int k = 0; k < 50; ++k) {
    if (k % 5 == 4) {
      a.Reseed();
      b.Reseed();
    }
    const double v = a.Next();
    EXPECT_EQ(v, b.Next()) << k;
    reseedsMatter |= v != unseeded.Next();
  }
  EXPECT_TRUE(reseedsMatter);
}

TEST(GameRandom, ReseedsFromTheClockInARowGiveDifferentValues) {
  ClockRandom rng;
  std::set<double> firsts;
  for (int k = 0; k < 20; ++k) {
    rng.Reseed();
    firsts.insert(rng.Next());
  }
  EXPECT_EQ(firsts.size(), 20u);
}

}  // namespace
}  // namespace qf
