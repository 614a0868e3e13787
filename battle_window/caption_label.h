// A label of the battle window: a plain-text caption over the window's picture
// that takes the presses over it, so that they never reach the window's hit
// boxes, whether or not the label has a handler.
#pragma once

#include <functional>

#include <QLabel>

namespace qf {

class CaptionLabel final : public QLabel {
 public:
  explicit CaptionLabel(QWidget* parent);

  // The label's own events (LabelN_MouseDown, LabelN_Click); empty: none.
  std::function<void(QMouseEvent&)> onMouseDown;
  std::function<void()> onClick;  // a left press and release over the label

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool leftPressed_ = false;
};

}  // namespace qf
