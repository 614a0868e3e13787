// The Qt tests run inside one application, on the offscreen platform unless
// another one (an X server) is asked for, and play their sounds on SDL's
// silent output, which plays in real time as a sound card does, unless
// another driver is asked for.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  qf::InstallFontSubstitutes();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
