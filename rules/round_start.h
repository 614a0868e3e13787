// The round start: the bookkeeping and effects applied to both fighters before
// either acts, ending with the first turn of the round.
#pragma once

namespace qf {

struct Battle;

// Main.Label14_Change: runs inside every write of the round label's caption.
// A caption of 0, or a battle that is over, changes nothing.
void Label14_Change(Battle& b);

}  // namespace qf
