// Placing a top-level window on the screen.
#pragma once

class QWidget;

namespace qf {

// Moves the window so that its size is centred on the primary screen's free
// area (without panels). No screen: the window stays where it is.
void PlaceAtScreenCentre(QWidget& window);

}  // namespace qf
