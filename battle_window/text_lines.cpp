#include "battle_window/text_lines.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace qf {

namespace {

// The pixels beyond a glyph's outline that its smoothed edge may touch.
constexpr int kEdge = 2;

}  // namespace

Paragraph LayParagraph(std::string_view text, const TextStyle& style, const QColor& colour, int x, int width,
                       int clipLeft, int clipRight, QImage& scratch) {
  // As the text layout of a whole text takes its characters: a carriage return
  // is a space, and so is a tab in a centred text.
  QString chars = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  chars.replace(QLatin1Char('\r'), QLatin1Char(' '));
  if (style.centred) chars.replace(QLatin1Char('\t'), QLatin1Char(' '));

  const QFont font = style.Font();
  QTextLayout layout(chars, font);
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max(0, width));
    line.setPosition(QPointF(0, 0));
  }
  layout.endLayout();

  Paragraph paragraph{QFontMetricsF(font).leading(), {}, 0};
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    const qreal left = x + (style.centred ? (width - line.horizontalAdvance()) / 2 : 0);
    const qreal height = line.ascent() + line.descent();
    // Each line onto a clear picture of its glyphs' outlines, with room for the
    // smoothing of their edges.
    const QList<QGlyphRun> runs = line.glyphRuns();
    QRectF outlines;
    for (const QGlyphRun& run : runs) {
      const QRawFont raw = run.rawFont();
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype g = 0; g < glyphs.size(); ++g) outlines |= raw.boundingRect(glyphs[g]).translated(positions[g]);
    }
    QRect area = outlines.translated(left, 0).toAlignedRect().adjusted(-kEdge, -kEdge, kEdge, kEdge);
    area.setLeft(std::max(area.left(), clipLeft));
    area.setRight(std::min(area.right(), clipRight));
    TextLine kept{height, {}};
    if (!outlines.isEmpty() && !area.isEmpty()) {
      if (scratch.width() < area.width() || scratch.height() < area.height()) {
        scratch = QImage(std::max(scratch.width(), area.width()), std::max(scratch.height(), area.height()),
                         QImage::Format_ARGB32_Premultiplied);
      }
      const QRect drawn(QPoint(0, 0), area.size());
      {
        QPainter p(&scratch);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(drawn, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // As on the battle window's painter.
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.setPen(colour);
        p.translate(-area.topLeft());
        // The line's glyphs as its own drawing places them, at less cost.
        for (const QGlyphRun& run : runs) p.drawGlyphRun(QPointF(left, 0), run);
      }
      // A copy of its own, without the painting's machinery.
      const QImage image = scratch.copy(drawn);
      paragraph.bytes += image.sizeInBytes();
      kept.pieces.push_back({0, area.topLeft(), image, image.rect()});
    }
    paragraph.lines.push_back(std::move(kept));
  }
  return paragraph;
}

}  // namespace qf
