#include "platform/core/random.h"

#include <chrono>
#include <cmath>

#include "platform/core/arith.h"

namespace qf {

namespace {

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

int Random::Draw(int a, int b) { return static_cast<int>(Int(Next() * (b - a + 1))) + a; }

float Random::NextSingle() {
  // Guards against a value just below 1 rounding to 1.0f, which would make a
  // draw scaled by n reach n: it becomes the largest float below 1.
  const float v = static_cast<float>(Next());
  return v < 1.0f ? v : std::nextafter(1.0f, 0.0f);
}

void Xoshiro256::Seed(std::uint64_t seed) {
  // splitmix64: four well-mixed words from one, even from seeds that differ
  // in a bit or two, as successive clock readings do.
  for (std::uint64_t& word : s_) {
    seed += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    word = z ^ (z >> 31);
  }
}

std::uint64_t Xoshiro256::Next64() {
  const std::uint64_t result = RotateLeft(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = RotateLeft(s_[3], 45);
  return result;
}

std::uint64_t NanosecondClock::operator()() const {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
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
