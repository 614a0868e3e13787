// Placing a top-level window on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace qf {

// The top-left corner of a window of the size centred on the area, its left and
// top edges then kept on the area: a window larger than the area hangs over its
// right and bottom edges only, so that its title and left-hand controls show.
QPoint CentredPlace(const QRect& area, const QSize& size);

// Moves the window there on the primary screen's free area (without panels). No
// screen: the window stays where it is.
void PlaceAtScreenCentre(QWidget& window);

}  // namespace qf
