/*
 * Paints one wrapped text into a rectangle of a QPainter. The colour name is looked up in a small
 * table, and the brush kept in the object carries the last match over to later calls. The font is
 * built anew for each call, and the painter's own state is put back afterwards.
 */
#include "graphics/text_painter.h"

#include <QFont>
#include <QPainter>
#include <QTextOption>

namespace qf {

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::optional<QColor> TextColour(std::string_view colourName) {
  struct Named {
    std::string_view name;
    QRgb rgb;
  };
  static constexpr Named kColours[] = {
      {"红色", 0xFFFF0000}, {"黑色", 0xFF000000}, {"白色", 0xFFFFFFFF}, {"蓝色", 0xFF0000FF}, {"黄色", 0xFFFFFF00},
  };
  for (const Named& c : kColours) {
    // The match is exact, byte for byte: a name with an extra space is not found and leaves the
    // brush as it was.
    if (c.name == colourName) return QColor::fromRgba(c.rgb);
  }
  return std::nullopt;
}

QFont TextFont(std::string_view fontName, int sizePx, bool bold) {
  QFont font(FromUtf8(fontName));
  font.setPixelSize(sizePx);
  font.setBold(bold);
  return font;
}

void TextPainter::DrawText(QPainter& graphics, std::string_view text, std::string_view fontName,
                           std::string_view colourName, int sizePx, bool bold, bool centred, int x, int y, int width,
                           int height) {
  // Intended: an unknown colour name draws with the brush of an earlier call.
  if (const std::optional<QColor> colour = TextColour(colourName)) brush_ = colour;
  // With no brush yet, or no size, there is nothing to draw with.
  if (!brush_ || sizePx <= 0 || !graphics.isActive()) return;

  const QFont font = TextFont(fontName, sizePx, bold);
  QTextOption format((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  // A word too wide for a line of its own is broken inside instead of running past the edge.
  format.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

  // Pairs with the restore below, so that the font, pen, hint and clip do not leak into the
  // caller's next drawing.
  graphics.save();
  graphics.setRenderHint(QPainter::TextAntialiasing, true);
  graphics.setFont(font);
  graphics.setPen(*brush_);
  // Intersecting narrows a clip the caller has already set; replacing it could paint outside the
  // caller's area.
  graphics.setClipRect(QRect(x, y, width, height), Qt::IntersectClip);
  graphics.drawText(QRectF(x, y, width, height), FromUtf8(text), format);
  graphics.restore();
}

}  // namespace qf
