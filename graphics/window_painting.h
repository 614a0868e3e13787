// A window's painting at any device pixel ratio. Below a ratio of 1 Qt's
// painters do not scale down (they draw one device pixel per logical pixel), so
// that a window and its controls would be drawn too large and clipped, each
// control at a place of its own. There the window and its controls are drawn
// at a ratio of 1 into a picture of the window's own, which is then shown
// scaled down; at 1 and above, Qt scales as it should and the window paints
// itself.
#pragma once

#include <functional>

#include <QImage>
#include <QObject>

class QPaintEvent;
class QPainter;
class QWidget;

namespace qf {

class WindowPainting final : public QObject {
 public:
  // `paint` draws what the window shows under its controls, in the window's
  // coordinates. The window's controls, those made later too, are watched.
  WindowPainting(QWidget& window, std::function<void(QPainter&)> paint);

  // The window's paintEvent.
  void Paint(const QPaintEvent& event);

 protected:
  // Below a ratio of 1, the controls paint only into the window's picture.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QWidget& control);
  bool BelowOne() const;

  QWidget& window_;
  std::function<void(QPainter&)> paint_;
  QImage picture_;  // the window at a ratio of 1, below one
  bool drawingControls_ = false;
};

}  // namespace qf
