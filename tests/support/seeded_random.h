// A reproducible random source for sweeps and benchmarks: a fixed seed, and a
// reseed that changes nothing.
#pragma once

#include <cstdint>
#include <random>

#include "platform/core/random.h"

namespace qf::test {

class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  double Next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  void Reseed() override {}

 private:
  std::mt19937_64 engine_;
};

}  // namespace qf::test
