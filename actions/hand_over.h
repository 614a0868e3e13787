// How a turn passes between the fighters and how a round ends.
#pragma once

#include <string_view>

namespace qf {

struct Battle;

// Hand the turn to the computer: Main.Timer2 with this delay, then enabled.
void HandToComputer(Battle& b, int delayMs);
// Hand the turn to the player later: Main.Timer6 with this delay, then enabled.
void HandToPlayerLater(Battle& b, int delayMs);

inline constexpr std::string_view kRoundEndText = "3秒后进入下一回合。";
inline constexpr std::string_view kComboRoundEndText = "2秒后进入下一回合。";

// The round-end step of the fighter that acts second: the hint, the next round's
// number, and the round-end countdown Main.Timer4.
void RoundEndStep(Battle& b, std::string_view text = kRoundEndText);

}  // namespace qf
