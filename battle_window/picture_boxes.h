// The boxes that the battle window draws its pictures in: a picture larger than
// its box is kept only at the box's size, stretched to it. The game's own
// pictures are as large as their boxes, and are kept as they are.
#pragma once

#include <string_view>

#include <QSize>

namespace qf {

// The box of a picture of the battle window, by its path relative to the
// program folder (as in rules/asset_names.h): the skill bar's slots for the
// skill icons, the selection frame and the overlays; the squares of the passive
// and status icons; the troughs of the bars; the window for the frame, the
// backgrounds and the help picture.
QSize PictureBox(std::string_view picture);

}  // namespace qf
