// The game's arithmetic: reals are doubles, Int is the floor, conversion to an
// integer rounds half to even, and the 16- and 32-bit fields saturate at their
// limits instead of wrapping.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace qf {

// Int(x): the largest integer not above x; NaN gives 0, and the results
// saturate at ±9.2e18 so that no conversion is undefined. Written without the
// library's floor, a call on the base x86-64 target, and equal to it on every
// double: the truncation of a double in range is exact, and only a negative
// fraction truncates to one above its floor.
constexpr long long Int(double x) {
  if (!(x == x)) return 0;
  if (x >= 9.2e18) return 9'200'000'000'000'000'000LL;
  if (x <= -9.2e18) return -9'200'000'000'000'000'000LL;
  const auto t = static_cast<long long>(x);
  return static_cast<double>(t) > x ? t - 1 : t;
}

// round(x): to the nearest integer, halves to the even neighbour; NaN and the
// ends as for Int. The fraction above the floor is exact, so halves are found
// exactly, without the library's fmod.
constexpr long long Round(double x) {
  const long long lower = Int(x);
  if (!(x > -9.2e18 && x < 9.2e18)) return lower;
  const double fraction = x - static_cast<double>(lower);
  return fraction > 0.5 || (fraction == 0.5 && (lower & 1) != 0) ? lower + 1 : lower;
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
  // One round less, on the raw value: a value above 0 goes down by the step
  // (0 or 1), so it never passes 0 and needs no clamp. Masked, not branched,
  // so that a pass over many counters vectorises.
  constexpr void CountDown(T step = 1) { value_ = static_cast<T>(value_ - (step & -(value_ > 0))); }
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
