// Dragging a borderless window by its surface: the window system's own move
// where it has one (X11 and Wayland window managers), else the window follows
// the mouse itself until the left button is released.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWindow>

class QWidget;

namespace qf {

class WindowDrag final : public QObject {
 public:
  explicit WindowDrag(QWidget& window);

  // From a left press at globalPress (screen pixels), while the left button is
  // still down and the window shown; otherwise nothing.
  void Start(QPointF globalPress);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Stop();

  QWidget& window_;
  // The window's surface that takes the mouse while it follows, and the press's
  // place relative to the window.
  QPointer<QWindow> following_;
  QPoint grip_;
};

}  // namespace qf
