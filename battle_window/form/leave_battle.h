// Leaving a battle for the start window.
#pragma once

namespace qf {

struct Battle;

// QuitToStart: refused while the help overlay is shown; asks first while the
// battle is undecided; then stops the battle, resets it and shows the start
// window again.
void QuitToStart(Battle& b);

}  // namespace qf
