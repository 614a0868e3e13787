#include "platform/core/random.h"

#include <chrono>

#include "platform/core/arith.h"

namespace qf {

int Random::Draw(int a, int b) { return static_cast<int>(Int(Next() * (b - a + 1))) + a; }

ClockRandom::ClockRandom() { Reseed(); }

double ClockRandom::Next() {
  // 53 random bits scaled into [0, 1): never 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void ClockRandom::Reseed() {
  const auto ns = std::chrono::steady_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::uint64_t>(ns));
}

double ScriptedRandom::Next() {
  if (next_ >= values_.size()) throw Exhausted();
  return values_[next_++];
}

void ScriptedRandom::PushDraw(int result, int a, int b) {
  // The middle of the result's interval, safe from rounding at its edges.
  Push((result - a + 0.5) / (b - a + 1));
}

}  // namespace qf
