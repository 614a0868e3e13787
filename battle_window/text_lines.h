// One paragraph of a text (the text between two line breaks) as DrawGdipText
// lays it out: wrapped at the layout rectangle's width, each line rendered into
// a clear picture of its own that holds its glyphs.
#pragma once

#include <string_view>
#include <vector>

#include <QColor>
#include <QImage>

#include "battle_window/display_list.h"
#include "battle_window/text_style.h"

namespace qf {

struct TextLine {
  double height;       // ascent and descent: the next line starts below it
  DisplayList pieces;  // in slot 0, placed as if the line's top lay at y 0
};

struct Paragraph {
  double leading;  // the font's leading, between one line and the next
  std::vector<TextLine> lines;
  qsizetype bytes;  // of its pictures
};

// The paragraph's lines, each centred in (or starting at the left edge of) the
// span of `width` pixels from x, in `colour`; ink outside the columns from
// clipLeft to clipRight is left out. Each line is rendered on `scratch`, which
// grows as needed, and kept in a picture of its own.
Paragraph LayParagraph(std::string_view text, const TextStyle& style, const QColor& colour, int x, int width,
                       int clipLeft, int clipRight, QImage& scratch);

}  // namespace qf
