// The game's arithmetic: reals are doubles, Int is the floor, conversion to an
// integer rounds half to even, and the 16- and 32-bit fields saturate at their
// limits instead of wrapping.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace qf {

// Clamps a double into the int64 range (NaN gives 0) so that no conversion is undefined.
constexpr long long ClampToInt64(double x) {
  if (!(x == x)) return 0;
  if (x >= 9.2e18) return 9'200'000'000'000'000'000LL;
  if (x <= -9.2e18) return -9'200'000'000'000'000'000LL;
  return static_cast<long long>(x);
}

// Int(x): the largest integer not above x.
inline long long Int(double x) { return ClampToInt64(std::floor(x)); }

// round(x): to the nearest integer, halves to the even neighbour.
inline long long Round(double x) {
  const double lower = std::floor(x);
  const double fraction = x - lower;
  double r = lower;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0)) r = lower + 1.0;
  return ClampToInt64(r);
}

// A signed integer field of a fixed width whose stores saturate at its limits.
// Reading it gives a long long, so expressions on fields are computed wide.
// It takes no doubles: a real reaches a field only through Int or Round.
template <typename T>
class Saturating {
 public:
  constexpr Saturating() = default;
  template <std::integral I>
  constexpr Saturating(I v) : value_(Clamp(static_cast<long long>(v))) {}  // NOLINT: implicit by design
  template <std::floating_point F>
  Saturating(F) = delete;

  constexpr operator long long() const { return value_; }  // NOLINT
  constexpr T raw() const { return value_; }

  template <std::integral I>
  constexpr Saturating& operator+=(I d) {
    value_ = Clamp(static_cast<long long>(value_) + d);
    return *this;
  }
  template <std::integral I>
  constexpr Saturating& operator-=(I d) {
    value_ = Clamp(static_cast<long long>(value_) - d);
    return *this;
  }
  template <std::floating_point F>
  Saturating& operator+=(F) = delete;
  template <std::floating_point F>
  Saturating& operator-=(F) = delete;
  constexpr Saturating& operator++() { return *this += 1; }
  constexpr Saturating& operator--() { return *this -= 1; }

  static constexpr T Clamp(long long v) {
    if (v > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    if (v < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    return static_cast<T>(v);
  }

 private:
  T value_ = 0;
};

using Int16 = Saturating<int16_t>;
using Int32 = Saturating<int32_t>;

}  // namespace qf
