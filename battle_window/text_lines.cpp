/*
 * Turns one paragraph into rows of placed glyph masks. LayParagraph first lets LayNumber try the
 * font's number layout; when that refuses, a QTextLayout wraps the text and its glyph runs are
 * converted line by line. Both ways look the glyphs up in the shared GlyphMasks and add up the
 * rows' bytes, so the caller gets the same structure from either.
 */
#include "battle_window/text_lines.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QGlyphRun>
#include <QTextLayout>

namespace qf {

namespace {

// Counts the row and its glyph entries, not the mask block it shares.
qsizetype Bytes(const GlyphRow& row) {
  const std::size_t bytes = sizeof(GlyphRow) + row.glyphs.size() * sizeof(GlyphRow::Glyph);
  return static_cast<qsizetype>(bytes);
}

// A number on its one line, as the text layout would lay it out.
bool LayNumber(std::string_view text, const NumberLayout& numbers, bool centred, int x, int width, GlyphMasks& masks,
               Paragraph& paragraph) {
  thread_local std::vector<NumberLayout::Glyph> glyphs;
  double advance = 0;
  // Nothing has been added to the paragraph yet, so a refusal leaves it empty for the text layout.
  if (!numbers.Lay(text, width, glyphs, advance)) return false;
  // With x 10, width 100 and advance 40, a centred number starts at 10 + 30 = 40.
  const double left = x + (centred ? (width - advance) / 2 : 0);
  auto row = std::make_shared<GlyphRow>();
  row->block = masks.Block();
  const int fontIndex = masks.FontIndex(numbers.Font());
  for (const NumberLayout::Glyph& g : glyphs) {
    const auto [mask, at] = masks.Find(fontIndex, g.index, QPointF(left + g.x, numbers.Baseline()));
    if (mask.rect.isEmpty()) continue;
    const QRect rect = mask.rect.translated(at);
    row->glyphs.push_back({rect, mask.offset});
    row->bounds |= rect;
  }
  // Counted before the next line moves `row` away.
  paragraph.bytes = Bytes(*row);
  paragraph.lines.push_back({numbers.Height(), std::move(row)});
  return true;
}

}  // namespace

Paragraph LayParagraph(std::string_view text, const QFont& font, const NumberLayout& numbers, bool centred, int x,
                       int width, GlyphMasks& masks) {
  Paragraph paragraph{{}, 0};
  if (LayNumber(text, numbers, centred, x, width, masks, paragraph)) return paragraph;

  // As the text layout of a whole text takes its characters: a carriage return
  // is a space, and so is a tab in a centred text.
  QString chars = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  chars.replace(QLatin1Char('\r'), QLatin1Char(' '));
  if (centred) chars.replace(QLatin1Char('\t'), QLatin1Char(' '));

  QTextLayout layout(chars, font);
  // Left-aligned for centred texts too: the centring is added by hand to each line's glyphs below,
  // and aligning here as well would shift them twice.
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max(0, width));
    // Lines all lie at the origin, so glyph positions are relative to their own line; stacking
    // them is left to whoever reads the heights.
    line.setPosition(QPointF(0, 0));
  }
  layout.endLayout();

  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    const qreal left = x + (centred ? (width - line.horizontalAdvance()) / 2 : 0);
    auto row = std::make_shared<GlyphRow>();
    row->block = masks.Block();
    const QList<QGlyphRun> runs = line.glyphRuns();
    // A line can have several runs, as when a fallback font supplies some characters, so the font
    // index is looked up for each run.
    for (const QGlyphRun& run : runs) {
      const int fontIndex = masks.FontIndex(run.rawFont());
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype g = 0; g < glyphs.size(); ++g) {
        const auto [mask, at] = masks.Find(fontIndex, glyphs[g], positions[g] + QPointF(left, 0));
        // A glyph without pixels, such as a space, needs no entry: the positions after it already
        // include its advance.
        if (mask.rect.isEmpty()) continue;
        const QRect rect = mask.rect.translated(at);
        row->glyphs.push_back({rect, mask.offset});
        row->bounds |= rect;
      }
    }
    paragraph.bytes += Bytes(*row);
    paragraph.lines.push_back({line.ascent() + line.descent(), std::move(row)});
  }
  return paragraph;
}

}  // namespace qf
