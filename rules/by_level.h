// Skill values that depend on a skill level.
#pragma once

#include <array>
#include <optional>

namespace qf {

// The value of a skill for a level 1..4; nullopt at any other level.
template <typename T>
std::optional<T> ByLevel(long long level, const std::array<T, 4>& values) {
  if (level < 1 || level > 4) return std::nullopt;
  return values[level - 1];
}

}  // namespace qf
