/*
 * One event filter sits on the window and its controls and, below a ratio of 1, swallows the paint
 * events of the controls. Paint then draws the background and the controls into picture_ and
 * scales that onto the window. While it does so, drawingControls_ lets the paint events that
 * render() sends pass the filter.
 */
#include "graphics/window_painting.h"

#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace qf {

WindowPainting::WindowPainting(QWidget& window, std::function<void(QPainter&)> paint)
    : window_(window), paint_(std::move(paint)) {
  window_.installEventFilter(this);
  for (QWidget* control : window_.findChildren<QWidget*>()) Watch(*control);
}

void WindowPainting::Watch(QWidget& control) { control.installEventFilter(this); }

bool WindowPainting::BelowOne() const { return window_.devicePixelRatioF() < 1; }

bool WindowPainting::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildAdded) {
    // Controls are watched too, so a child added inside a control also arrives here.
    if (auto* control = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) Watch(*control);
    return false;
  }
  if (event->type() != QEvent::Paint || watched == &window_ || drawingControls_ || !BelowOne()) return false;
  const auto* control = qobject_cast<QWidget*>(watched);
  return control && control->window() == &window_;  // a popup of a control is a window of its own
}

void WindowPainting::Paint(const QPaintEvent& event) {
  QPainter painter(&window_);
  if (!BelowOne()) {
    paint_(painter);
    return;
  }
  if (picture_.size() != window_.size()) picture_ = QImage(window_.size(), QImage::Format_RGB32);
  // What the event repaints, and the pixels around it that the scaling reads.
  const QRegion region = QRegion(event.region().boundingRect().adjusted(-2, -2, 2, 2)) & window_.rect();
  {
    QPainter onPicture(&picture_);
    onPicture.setClipRegion(region);
    paint_(onPicture);
  }
  drawingControls_ = true;
  // Children are listed in stacking order, so a control on top is drawn last.
  for (QObject* child : window_.children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control->isWindow() || !control->isVisible()) continue;
    const QRegion part = region.translated(-control->pos()) & control->rect();
    if (part.isEmpty()) continue;
    // The offset is where the part's top left lands: a part starting at (5, 0) in a control at
    // (30, 40) goes to (35, 40). DrawChildren alone leaves out the control's window background,
    // keeping what paint_ drew.
    control->render(&picture_, control->pos() + part.boundingRect().topLeft(), part, QWidget::DrawChildren);
  }
  drawingControls_ = false;
  // Scaled by what Qt's painter does not scale itself.
  const qreal scale = window_.devicePixelRatioF() / painter.deviceTransform().m11();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.scale(scale, scale);
  painter.drawImage(QPoint(0, 0), picture_);
}

}  // namespace qf
