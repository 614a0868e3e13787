// The choice of Qt's window-system platform, made before the application starts.
#pragma once

namespace qf {

// In a Wayland session that also offers X11 (XWayland), asks Qt for its X11
// platform: a Wayland client cannot place its own windows, and the battle window
// is centred on the screen. A platform that the user chose is kept. Call before
// the QApplication is made.
void PreferX11OnWayland();

}  // namespace qf
