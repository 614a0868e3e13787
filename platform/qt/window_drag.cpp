#include "platform/qt/window_drag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

namespace qf {

WindowDrag::WindowDrag(QWidget& window) : window_(window) {}

void WindowDrag::Start(QPointF globalPress) {
  // After a message box the button is up, and a leave may have hidden the
  // window: a move started then would follow the mouse with no button held.
  QWindow* surface = window_.windowHandle();
  if (!surface || !window_.isVisible() || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
  if (surface->startSystemMove()) return;
  Stop();
  grip_ = globalPress.toPoint() - window_.pos();
  following_ = surface;
  // The window's surface sees every mouse event of the window, whichever of its
  // controls took the press.
  surface->installEventFilter(this);
}

void WindowDrag::Stop() {
  if (following_) following_->removeEventFilter(this);
  following_ = nullptr;
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
  if (watched != following_) return false;
  if (event->type() == QEvent::MouseMove) {
    const auto* move = static_cast<QMouseEvent*>(event);
    if (!(move->buttons() & Qt::LeftButton)) {
      Stop();  // the release went elsewhere
      return false;
    }
    window_.move(move->globalPosition().toPoint() - grip_);
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Stop();
  }
  return false;
}

}  // namespace qf
