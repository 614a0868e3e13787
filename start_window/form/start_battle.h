// The start of a battle from the start window's "进入战场".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qf {

struct Battle;

// The notice that refuses the two names, or nothing when a battle can start
// with them.
std::optional<std::string> RefusalOfNames(std::string_view player, std::string_view computer);

// The background picture of a choice of the start window, or nothing for a text
// that is none of the four.
std::optional<std::string> BackgroundPicture(std::string_view choice);

// Login.Label6_Click: refuses unusable names with a notice; otherwise creates
// both fighters, arms the opening countdown, swaps the windows, sets the
// background and starts the music. True when the battle started.
bool StartBattle(Battle& b);

}  // namespace qf
