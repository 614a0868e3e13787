// The game's one source of uniform random values in [0, 1).
#pragma once

#include <cstdint>
#include <random>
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
  // A value taken at single precision, as the self-hit's base draw is.
  float NextSingle() { return static_cast<float>(Next()); }
};

// The generator of the running game, reseeded from a nanosecond clock so that
// two reseeds within one timer tick still give different values.
class ClockRandom final : public Random {
 public:
  ClockRandom();
  double Next() override;
  void Reseed() override;

 private:
  std::mt19937_64 engine_;
};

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
