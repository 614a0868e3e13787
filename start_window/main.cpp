// 青锋擂台: the start window first; a battle starts from it.
#include <cstdio>

#include <QApplication>

#include "platform/core/random.h"
#include "platform/qt/display_platform.h"
#include "platform/qt/font_configuration.h"
#include "platform/qt/fonts.h"
#include "platform/qt/process_end.h"
#include "platform/qt/qt_timer_engine.h"
#include "start_window/game.h"

int main(int argc, char** argv) {
  qf::FontConfigurationReader fontConfiguration;  // while the application starts
  qf::PreferX11OnWayland();
  // Qt would abort with a misleading hint when it has no window system to use.
  qf::DisplayCheck display(argc, argv);
  if (!display.Problem().empty()) {
    std::fprintf(stderr, "%s\n", display.Problem().c_str());
    return 1;
  }
  QApplication app(argc, argv);
  display.Close();
  qf::InstallFontSubstitutes();
  fontConfiguration.Wait();
  qf::QtTimerEngine engine;
  qf::ClockRandom rng;
  qf::Game game(engine, rng);
  game.Login().show();
  // Should the event loop end otherwise (the last window closed), the end is the
  // same as the close box's: nothing to save, and no clean-up that could hang.
  qf::EndProcessNow(QApplication::exec());
}
