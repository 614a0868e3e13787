// The choice of Qt's window-system platform, made before the application starts.
#pragma once

#include <string>

struct xcb_connection_t;

namespace qf {

// In a Wayland session that also offers X11 (XWayland), asks Qt for its X11
// platform: a Wayland client cannot place its own windows, and the battle window
// is centred on the screen. A platform that the user chose is kept. Call before
// the QApplication is made.
void PreferX11OnWayland();

// Whether Qt can start on the platform it would choose (-platform among the
// arguments, else QT_QPA_PLATFORM, else Wayland in a Wayland session, then X11);
// where it cannot, Qt itself would abort. A platform counts when its plugin is
// installed, X11 only when its display accepts a connection. Made before the
// QApplication.
class DisplayCheck {
 public:
  DisplayCheck(int argc, char** argv);
  ~DisplayCheck();
  DisplayCheck(const DisplayCheck&) = delete;
  DisplayCheck& operator=(const DisplayCheck&) = delete;

  // Why not, as one plain line for the user; empty when it can.
  const std::string& Problem() const { return problem_; }
  // Closes the check's connection to the X server, once the application has its
  // own: an X server whose last client leaves resets itself, and meanwhile
  // refuses or holds up the next one.
  void Close();

 private:
  std::string problem_;
  xcb_connection_t* connection_ = nullptr;
};

}  // namespace qf
