/*
 * Guards a single program-wide flag that says whether drawing has started. StartDrawing uses the
 * replaceable hooks where they are set and the real functions otherwise; a failure is reported
 * before the program ends.
 */
#include "graphics/drawing_start.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>

#include "platform/qt/message_box.h"
#include "platform/qt/process_end.h"

namespace qf {

namespace {

constexpr int kGenericError = 1;

bool running = false;
DrawingStartHooks hooks;

// Pictures, fonts and the error box all need the application object.
int RealStart() { return qobject_cast<QApplication*>(QCoreApplication::instance()) ? 0 : kGenericError; }

void RealEndProgram() { EndProcessNow(EXIT_FAILURE); }

void ReportStartFailure() {
  // Without a QApplication no widget can be shown, so the text goes to stderr.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    ShowMessageBox({std::string(kDrawingStartErrorText), std::string(kDrawingStartErrorTitle), MessageIcon::Critical,
                    MessageButtons::Ok});
  } else {
    std::fprintf(stderr, "%s: %s\n", kDrawingStartErrorTitle.data(), kDrawingStartErrorText.data());
  }
}

}  // namespace

int StartDrawing() {
  if (running) return 0;
  const int status = hooks.start ? hooks.start() : RealStart();
  if (status == 0) {
    running = true;
    return 0;
  }
  ReportStartFailure();
  if (hooks.endProgram) {
    hooks.endProgram();
  } else {
    RealEndProgram();
  }
  // Reached when the ending hook returns; running is still false, so the next call tries the start
  // again.
  return status;
}

void StopDrawing() { running = false; }

bool DrawingRunning() { return running; }

void SetDrawingStartHooks(DrawingStartHooks h) { hooks = std::move(h); }

}  // namespace qf
