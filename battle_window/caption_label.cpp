/*
 * Turns mouse events on the label into its two callbacks, counting a click when a left press is
 * followed by a left release inside the label.
 */
#include "battle_window/caption_label.h"

#include <QMouseEvent>

namespace qf {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void CaptionLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  // Another button pressed meanwhile overwrites this, and the left release then makes no click.
  leftPressed_ = event->button() == Qt::LeftButton;
  if (onMouseDown) onMouseDown(*event);
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const bool click = leftPressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  leftPressed_ = false;
  if (click && onClick) onClick();
}

}  // namespace qf
