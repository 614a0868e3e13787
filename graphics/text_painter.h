// DrawGdipText: texts on the battle window's picture, with the text objects that
// one call leaves for the next (the brush).
#pragma once

#include <optional>
#include <string_view>

#include <QColor>
#include <QFont>

class QPainter;

namespace qf {

// The colour names of the texts and their opaque colours.
std::optional<QColor> TextColour(std::string_view colourName);

// The font that a text is drawn in: the named family at a size in pixels, bold
// or regular.
QFont TextFont(std::string_view fontName, int sizePx, bool bold);

class TextPainter {
 public:
  // DrawGdipText: draws the text in the named font family at a size in pixels,
  // bold or regular, in the layout rectangle (x, y, width, height). Lines start
  // at the top, centred or from the left edge; a line break in the text starts a
  // new line, a line too wide wraps at the rectangle's width, and what falls
  // outside the rectangle is cut off. The colour is one of "红色", "黑色",
  // "白色", "蓝色", "黄色"; an unknown font falls back on the default face.
  void DrawText(QPainter& graphics, std::string_view text, std::string_view fontName, std::string_view colourName,
                int sizePx, bool bold, bool centred, int x, int y, int width, int height);

 private:
  std::optional<QColor> brush_;  // TextBrush: the colour of the latest known colour name
};

}  // namespace qf
