// The choice of Qt's window-system platform, made before the application starts.
#pragma once

#include <string>

namespace qf {

// In a Wayland session that also offers X11 (XWayland), asks Qt for its X11
// platform: a Wayland client cannot place its own windows, and the battle window
// is centred on the screen. A platform that the user chose is kept. Call before
// the QApplication is made.
void PreferX11OnWayland();

// Why Qt could not start on the platform it would choose (QT_QPA_PLATFORM, or
// -platform among the arguments, else Wayland in a Wayland session, then X11),
// as one plain line for the user; empty when it can. Qt itself would abort. A
// platform counts when its plugin is installed, X11 only when its display
// accepts a connection. Call before the QApplication is made.
std::string DisplayProblem(int argc, char** argv);

}  // namespace qf
