#include "platform/qt/screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qf {

void PlaceAtScreenCentre(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  window.move(area.x() + (area.width() - window.width()) / 2, area.y() + (area.height() - window.height()) / 2);
}

}  // namespace qf
