/*
 * Centres a window on an area by halving the space left over.
 */
#include "platform/qt/screen_place.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qf {

QPoint CentredPlace(const QRect& area, const QSize& size) {
  const int x = area.x() + (area.width() - size.width()) / 2;
  const int y = area.y() + (area.height() - size.height()) / 2;
  // An 800-wide window on a 600-wide area at x 0 gives -100, raised to 0.
  return {std::max(x, area.x()), std::max(y, area.y())};
}

void PlaceAtScreenCentre(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  window.move(CentredPlace(screen->availableGeometry(), window.size()));
}

}  // namespace qf
