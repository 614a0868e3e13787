// The program's end.
#pragma once

namespace qf {

// Ends the process at once with the status, after flushing the standard
// streams. No destructor runs: the game saves nothing, and the media back end's
// clean-up can wait for good (a sound still waiting for its data).
[[noreturn]] void EndProcessNow(int status);

}  // namespace qf
