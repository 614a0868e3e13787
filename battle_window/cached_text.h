// DrawGdipText for a display that is drawn again and again, with the pixels
// that TextPainter draws on the battle window's painter. A text is laid out as
// its paragraphs (the texts between its line breaks) one below the other, each
// line on a whole pixel; each paragraph is laid out and rendered once and kept
// while it is drawn again in the same font, colour, size, style and span. So a
// new line of the battle log lays out that line alone.
#pragma once

#include <string>
#include <string_view>

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QRect>

#include "battle_window/display_list.h"
#include "battle_window/text_lines.h"
#include "battle_window/text_style.h"

namespace qf {

class CachedTexts {
 public:
  CachedTexts();

  // The text's pieces in `slot`, clipped to its rectangle and the display.
  void Place(DisplayList& list, int slot, std::string_view text, const TextStyle& style, QRect rect);
  // The same with each shown line in a slot of its own, from `firstSlot` on, at
  // most `maxLines` of them: a text of many lines, the battle log.
  void PlaceByLine(DisplayList& list, int firstSlot, int maxLines, std::string_view text, const TextStyle& style,
                   QRect rect);

 private:
  void Lay(DisplayList& list, int firstSlot, int slotsPerLine, int maxLines, std::string_view text,
           const TextStyle& style, QRect rect);

  std::string brushName_;  // the latest known colour name
  QCache<QByteArray, Paragraph> paragraphs_;
  QImage scratch_;  // where new lines are rendered
  // The latest call of PlaceByLine and what it placed, placed again while it
  // does not change.
  QByteArray lastCall_;
  DisplayList lastPlaced_;
};

}  // namespace qf
