// start_notices: the game started as the program starts it, its start window
// shown, with every message box answered as soon as it opens: writes a line
// "<title>|<text>" for each (line breaks as "\n"), then ends once the start-up
// checks are done.
#include <cstdio>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/core/random.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_timer_engine.h"
#include "start_window/game.h"

namespace {

// Ends the program once no message box is open: the start-up checks, which the
// game started first, are then done.
void EndWhenNoBoxIsOpen() {
  if (QApplication::activeModalWidget()) {
    QTimer::singleShot(10, EndWhenNoBoxIsOpen);
  } else {
    QCoreApplication::quit();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qf::InstallFontSubstitutes();
  qf::QtTimerEngine engine;
  qf::ClockRandom rng;
  qf::Game game(engine, rng);
  game.Login().show();
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    std::printf("%s|%s\n", qPrintable(box->windowTitle()),
                qPrintable(box->text().replace('\n', QStringLiteral("\\n"))));
    std::fflush(stdout);
    box->accept();
  });
  answer.start(5);
  QTimer::singleShot(0, EndWhenNoBoxIsOpen);
  return QApplication::exec();
}
