// One paragraph of a text (the text between two line breaks) as DrawGdipText
// lays it out: wrapped at the layout rectangle's width, each line a row of
// glyphs placed as the line's own drawing places them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <QFont>

#include "battle_window/glyph_masks.h"
#include "battle_window/number_layout.h"
namespace qf {

struct TextLine {
  double height;                           // ascent and descent: the next line starts below it
  std::shared_ptr<const GlyphRow> glyphs;  // placed as if the line's top lay at y 0
};

struct Paragraph {
  std::vector<TextLine> lines;
  qsizetype bytes;  // of its rows
};

// The paragraph's lines in `font`, each centred in (or starting at the left
// edge of) the span of `width` pixels from x, with the glyphs' masks from
// `masks`. A number is laid out by `numbers`, the font's way with them, where
// it can be.
Paragraph LayParagraph(std::string_view text, const QFont& font, const NumberLayout& numbers, bool centred, int x,
                       int width, GlyphMasks& masks);

}  // namespace qf
