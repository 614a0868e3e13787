// Whether the window system can show translucent top-level windows.
#pragma once

namespace qf {

// On X11, a compositing manager runs: it owns the _NET_WM_CM_S0 selection.
// Without one, translucent windows show black; other platforms (offscreen,
// Wayland, where a program cannot place its own windows) count as without.
bool CompositingWindowManager();

}  // namespace qf
