#include "battle_window/cached_text.h"

#include <cmath>
#include <limits>

#include "graphics/text_painter.h"

namespace qf {

namespace {

// Paragraphs kept, in bytes of their pictures: a full log of 24 lines takes
// about two megabytes, a redraw's other texts a few tens of kilobytes; this
// keeps twice that.
constexpr qsizetype kCacheBytes = qsizetype{4} * 1024 * 1024;

void Append(QByteArray& key, std::string_view text) {
  key.append(text.data(), static_cast<qsizetype>(text.size()));
  key.append('\0');
}

}  // namespace

CachedTexts::CachedTexts() : paragraphs_(kCacheBytes) {}

void CachedTexts::Place(DisplayList& list, int slot, std::string_view text, const TextStyle& style, QRect rect) {
  Lay(list, slot, 0, std::numeric_limits<int>::max(), text, style, rect);
}

void CachedTexts::PlaceByLine(DisplayList& list, int firstSlot, int maxLines, std::string_view text,
                              const TextStyle& style, QRect rect) {
  QByteArray call(reinterpret_cast<const char*>(&firstSlot), sizeof firstSlot);
  const int numbers[] = {maxLines, style.sizePx, style.bold,   style.centred,
                         rect.x(), rect.y(),     rect.width(), rect.height()};
  call.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
  Append(call, style.font);
  Append(call, style.colour);
  Append(call, brushName_);
  Append(call, text);
  if (call == lastCall_) {
    list.insert(list.end(), lastPlaced_.begin(), lastPlaced_.end());
    return;
  }
  const std::size_t first = list.size();
  Lay(list, firstSlot, 1, maxLines, text, style, rect);
  lastCall_ = std::move(call);
  lastPlaced_.assign(list.begin() + static_cast<std::ptrdiff_t>(first), list.end());
}

void CachedTexts::Lay(DisplayList& list, int firstSlot, int slotsPerLine, int maxLines, std::string_view text,
                      const TextStyle& style, QRect rect) {
  // Intended: an unknown colour name draws with the latest known one.
  if (TextColour(style.colour)) brushName_ = style.colour;
  const QRect clip = rect & kDisplayRect;
  if (brushName_.empty() || style.sizePx <= 0 || clip.isEmpty()) return;
  const QColor colour = *TextColour(brushName_);

  const int numbers[] = {style.sizePx, style.bold,   style.centred, static_cast<int>(colour.rgba()),
                         rect.x(),     rect.width(), clip.left(),   clip.right()};
  QByteArray key(reinterpret_cast<const char*>(numbers), sizeof numbers);
  Append(key, style.font);
  const qsizetype styleBytes = key.size();

  // The lines go down from the rectangle's top as the text layout places them:
  // each on a whole pixel, the font's leading below the one before, until the
  // rectangle is full.
  double height = 0, leading = 0;
  int shown = 0;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view chars = text.substr(start, end - start);
    key.truncate(styleBytes);
    Append(key, chars);
    Paragraph fresh;
    const Paragraph* paragraph = paragraphs_.object(key);
    if (!paragraph) {
      fresh = LayParagraph(chars, style, colour, rect.x(), rect.width(), clip.left(), clip.right(), scratch_);
      paragraphs_.insert(key, new Paragraph(fresh), fresh.bytes + 1);
      paragraph = &fresh;
    }
    if (start == 0) height = -(leading = paragraph->leading);
    for (const TextLine& line : paragraph->lines) {
      height = std::ceil(height + leading);
      const QPoint top(0, rect.y() + static_cast<int>(height));
      if (shown < maxLines) {
        const int slot = firstSlot + slotsPerLine * shown;
        for (const Placed& piece : line.pieces) {
          const QPoint at = piece.at + top;
          const QRect part = piece.part & clip.translated(-at);
          if (!part.isEmpty()) list.push_back({slot, at, piece.image, part});
        }
      }
      ++shown;
      height += line.height;
      if (height >= rect.height()) return;
    }
    if (end == text.size()) return;
    start = end + 1;
  }
}

}  // namespace qf
