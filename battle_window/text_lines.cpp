#include "battle_window/text_lines.h"

#include <algorithm>
#include <memory>

#include <QGlyphRun>
#include <QTextLayout>

namespace qf {

Paragraph LayParagraph(std::string_view text, const QFont& font, bool centred, int x, int width, GlyphMasks& masks) {
  // As the text layout of a whole text takes its characters: a carriage return
  // is a space, and so is a tab in a centred text.
  QString chars = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  chars.replace(QLatin1Char('\r'), QLatin1Char(' '));
  if (centred) chars.replace(QLatin1Char('\t'), QLatin1Char(' '));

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

  Paragraph paragraph{{}, 0};
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    const qreal left = x + (centred ? (width - line.horizontalAdvance()) / 2 : 0);
    auto row = std::make_shared<GlyphRow>();
    row->block = masks.Block();
    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun& run : runs) {
      const int fontIndex = masks.FontIndex(run.rawFont());
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype g = 0; g < glyphs.size(); ++g) {
        const auto [mask, at] = masks.Find(fontIndex, glyphs[g], positions[g] + QPointF(left, 0));
        if (mask.rect.isEmpty()) continue;
        const QRect rect = mask.rect.translated(at);
        row->glyphs.push_back({rect, mask.offset});
        row->bounds |= rect;
      }
    }
    paragraph.bytes += static_cast<qsizetype>(sizeof(GlyphRow) + row->glyphs.size() * sizeof(GlyphRow::Glyph));
    paragraph.lines.push_back({line.ascent() + line.descent(), std::move(row)});
  }
  return paragraph;
}

}  // namespace qf
