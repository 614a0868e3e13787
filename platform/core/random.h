// The game's one source of uniform random values in [0, 1).
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace qf {

class Random {
 public:
  virtual ~Random() = default;
  // A fresh uniform value in [0, 1).
  virtual double Next() = 0;
  // Reseeds the generator from the clock.
  virtual void Reseed() = 0;

  // A draw a..b: Int(u × (b − a + 1)) + a.
  int Draw(int a, int b);
  // A percentage test: a draw 1..100 that succeeds at or below the threshold.
  bool Percent(int threshold) { return Draw(1, 100) <= threshold; }
  // A value taken at single precision, as the self-hit's base draw is; still
  // below 1.
  float NextSingle();
};

// xoshiro256**: 256 bits of state filled from one 64-bit seed by splitmix64,
// so that a reseed costs four mixing steps, not a long state's refill.
class Xoshiro256 {
 public:
  void Seed(std::uint64_t seed);
  std::uint64_t Next64();
  // 53 random bits scaled into [0, 1): never 1.
  double NextUnit() { return static_cast<double>(Next64() >> 11) * 0x1.0p-53; }

 private:
  std::array<std::uint64_t, 4> s_{};
};

// The game's generator, reseeded from the seeds that its source hands out.
template <typename SeedSource>
class GameRandom final : public Random {
 public:
  explicit GameRandom(SeedSource source = {}) : source_(source) { Reseed(); }
  double Next() override { return engine_.NextUnit(); }
  void Reseed() override { engine_.Seed(source_()); }

 private:
  SeedSource source_;
  Xoshiro256 engine_;
};

// Seeds from a nanosecond clock, so that two reseeds within one timer tick
// still give different values.
struct NanosecondClock {
  std::uint64_t operator()() const;
};

// Seeds from a fixed start counted up by one at each reseed: the clock of a
// reproducible run.
struct CountingSeeds {
  std::uint64_t next = 0;
  std::uint64_t operator()() { return next++; }
};

// The generator of the running game.
using ClockRandom = GameRandom<NanosecondClock>;
// The same generator seeded for reproducible runs (benchmarks, sweeps): every
// reseed really reseeds, from the next seed of the count.
using CountedRandom = GameRandom<CountingSeeds>;

// A fixed sequence of values for tests and tools. A reseed does not change the
// sequence; reseeds are only counted.
class ScriptedRandom final : public Random {
 public:
  struct Exhausted : std::runtime_error {
    Exhausted() : std::runtime_error("the scripted random values are used up") {}
  };

  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}

  double Next() override;
  void Reseed() override { ++reseeds_; }

  void Push(double v) { values_.push_back(v); }
  // Values for the draws a..b that give the wanted results, e.g. PushDraw(3, 1, 13).
  void PushDraw(int result, int a, int b);
  int Reseeds() const { return reseeds_; }
  int Used() const { return static_cast<int>(next_); }
  int Left() const { return static_cast<int>(values_.size() - next_); }

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
  int reseeds_ = 0;
};

}  // namespace qf
