// What DrawGdipText is given besides a text and its rectangle.
#pragma once

#include <string_view>

#include <QFont>

#include "graphics/text_painter.h"

namespace qf {

struct TextStyle {
  std::string_view font;    // the font family's name
  std::string_view colour;  // a colour name
  int sizePx;
  bool bold;
  bool centred;  // each line centred in the rectangle, else from its left edge

  QFont Font() const { return TextFont(font, sizePx, bold); }
};

}  // namespace qf
