// The two fighters: the player (玩家, the first name) and the computer (电脑).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qf {

enum class Side : std::uint8_t { Player = 0, Computer = 1 };

constexpr Side Foe(Side s) { return s == Side::Player ? Side::Computer : Side::Player; }
constexpr int Index(Side s) { return static_cast<int>(s); }
constexpr Side kSides[] = {Side::Player, Side::Computer};

// The side of the text "玩家" or "电脑" that the health and magic primitives
// take at their boundary; none for any other text.
constexpr std::optional<Side> SideFromText(std::string_view text) {
  if (text == "玩家") return Side::Player;
  if (text == "电脑") return Side::Computer;
  return std::nullopt;
}

}  // namespace qf
