// DrawGdipText for a display that is drawn again and again: each text is laid
// out and rendered once, and while it is drawn again with the same font, colour,
// size, style and rectangle, what it left is copied instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QPoint>

#include "graphics/text_painter.h"

class QPainter;

namespace qf {

class CachedTextPainter {
 public:
  CachedTextPainter();

  // TextPainter::DrawText, drawing the same pixels.
  void DrawText(QPainter& graphics, std::string_view text, std::string_view fontName, std::string_view colourName,
                int sizePx, bool bold, bool centred, int x, int y, int width, int height);

 private:
  // A rendered text as the parts of it that hold ink, each with its place.
  struct Piece {
    QPoint at;
    QImage image;
  };
  using Rendered = std::vector<Piece>;

  Rendered Render(QPainter& graphics, std::string_view text, std::string_view fontName, int sizePx, bool bold,
                  bool centred, int x, int y, int width, int height);

  TextPainter painter_;
  std::string brushName_;  // the latest known colour name: an unknown one draws with it
  QCache<QByteArray, Rendered> cache_;
};

}  // namespace qf
