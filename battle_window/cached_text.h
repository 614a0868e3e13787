// DrawGdipText for a display that is drawn again and again, with the pixels
// that TextPainter draws on the battle window's painter. A text is laid out as
// its paragraphs (the texts between its line breaks) one below the other, each
// line on a whole pixel; each paragraph is laid out once and kept while it is
// drawn again in the same font, size, style and span, and its glyphs are
// rendered once and kept. So a new line of the battle log lays out that line
// alone, and a text drawn as at the last redraw is placed as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QByteArray>
#include <QCache>
#include <QFont>
#include <QRect>

#include "battle_window/display_list.h"
#include "battle_window/glyph_masks.h"
#include "battle_window/text_lines.h"
#include "battle_window/text_style.h"

namespace qf {

class CachedTexts {
 public:
  CachedTexts();

  // The text's lines in `slot`, clipped to its rectangle and the display.
  void Place(DisplayList& list, int slot, std::string_view text, const TextStyle& style, QRect rect);
  // The same with each shown line in a slot of its own, from `firstSlot` on, at
  // most `maxLines` of them: a text of many lines, the battle log.
  void PlaceByLine(DisplayList& list, int firstSlot, int maxLines, std::string_view text, const TextStyle& style,
                   QRect rect);
  // Forgets every text and glyph kept (not the fonts).
  void Clear();

 private:
  // Where a text's laying reached at the end of a paragraph: the paragraph's
  // end in the text, the pictures placed by then, the height of the lines and
  // how many there are; full when no more lines fit.
  struct Stop {
    std::size_t end, placed;
    double height;
    int shown;
    bool full;
  };
  // A slot's latest text and what it placed, placed again while it is the same;
  // a text that starts with the same paragraphs keeps their pictures.
  struct Latest {
    int firstSlot = 0;
    std::string text, font;
    int sizePx = 0;
    bool bold = false, centred = false;
    QRgb colour = 0;
    QRect rect;
    int slotsPerLine = 0, maxLines = 0;
    DisplayList placed;
    std::vector<Stop> stops;  // after each paragraph laid

    int Slot(int line) const { return firstSlot + slotsPerLine * line; }
  };

  void Lay(DisplayList& list, int firstSlot, int slotsPerLine, int maxLines, std::string_view text,
           const TextStyle& style, QRect rect);
  // The paragraphs from `start` on, below lines of `height` (negative: the
  // leading before the first line) of which `shown` are placed; the call's
  // pictures from `first` in the list.
  void LayFrom(DisplayList& list, std::size_t first, Latest& call, std::string_view text, const TextStyle& style,
               std::size_t start, double height, int shown);
  // The style's font, made once.
  struct Font {
    std::string name;
    int sizePx;
    bool bold;
    QFont font;
    double leading;  // between one line and the next
    NumberLayout numbers;
  };
  const Font& FontOf(const TextStyle& style);

  std::optional<QRgb> brush_;  // the colour of the latest known colour name
  std::vector<Font> fonts_;
  GlyphMasks glyphs_;
  QCache<QByteArray, Paragraph> paragraphs_;
  QByteArray key_;                          // a paragraph's, made anew for each
  std::unordered_map<int, Latest> latest_;  // by first slot
};

}  // namespace qf
