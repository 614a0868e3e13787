// 青锋擂台: the start window first; a battle starts from it.
#include <QApplication>

#include "platform/core/random.h"
#include "platform/qt/display_platform.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_timer_engine.h"
#include "start_window/game.h"

int main(int argc, char** argv) {
  qf::PreferX11OnWayland();
  QApplication app(argc, argv);
  qf::InstallFontSubstitutes();
  qf::QtTimerEngine engine;
  qf::ClockRandom rng;
  qf::Game game(engine, rng);
  game.Login().show();
  return QApplication::exec();
}
