#include "battle_window/cached_text.h"

#include <cmath>
#include <limits>
#include <optional>

#include <QFontMetricsF>

#include "graphics/text_painter.h"

namespace qf {

namespace {

// Paragraphs kept, in bytes of their rows: a line of the log takes about a
// kilobyte, a number a few hundred bytes; this keeps some hundreds of each.
constexpr qsizetype kCacheBytes = qsizetype{512} * 1024;

void Append(QByteArray& key, std::string_view text) {
  key.append(text.data(), static_cast<qsizetype>(text.size()));
  key.append('\0');
}

}  // namespace

CachedTexts::CachedTexts() : paragraphs_(kCacheBytes) {}

void CachedTexts::Clear() {
  glyphs_.Clear();
  paragraphs_.clear();
  latest_.clear();
}

const CachedTexts::Font& CachedTexts::FontOf(const TextStyle& style) {
  for (const Font& f : fonts_) {
    if (f.name == style.font && f.sizePx == style.sizePx && f.bold == style.bold) return f;
  }
  const QFont font = style.Font();
  fonts_.push_back(
      {std::string(style.font), style.sizePx, style.bold, font, QFontMetricsF(font).leading(), NumberLayout(font)});
  return fonts_.back();
}

void CachedTexts::Place(DisplayList& list, int slot, std::string_view text, const TextStyle& style, QRect rect) {
  Lay(list, slot, 0, std::numeric_limits<int>::max(), text, style, rect);
}

void CachedTexts::PlaceByLine(DisplayList& list, int firstSlot, int maxLines, std::string_view text,
                              const TextStyle& style, QRect rect) {
  Lay(list, firstSlot, 1, maxLines, text, style, rect);
}

void CachedTexts::Lay(DisplayList& list, int firstSlot, int slotsPerLine, int maxLines, std::string_view text,
                      const TextStyle& style, QRect rect) {
  // Intended: an unknown colour name draws with the latest known one.
  if (const std::optional<QColor> known = TextColour(style.colour)) brush_ = known->rgba();
  if (!brush_ || style.sizePx <= 0) return;
  const QRgb colour = *brush_;

  Latest& latest = latest_[firstSlot];
  const bool sameCall = latest.font == style.font && latest.sizePx == style.sizePx && latest.bold == style.bold &&
                        latest.centred == style.centred && latest.colour == colour && latest.rect == rect &&
                        latest.slotsPerLine == slotsPerLine && latest.maxLines == maxLines;
  if (sameCall && latest.text == text) {
    list.insert(list.end(), latest.placed.begin(), latest.placed.end());
    return;
  }
  // The paragraphs at the start that are as they were, up to a line break or
  // the text's end, keep what they placed; laying goes on after them.
  std::size_t kept = 0;
  bool done = false;
  if (sameCall) {
    const std::size_t common = static_cast<std::size_t>(
        std::mismatch(text.begin(), text.end(), latest.text.begin(), latest.text.end()).first - text.begin());
    for (; kept < latest.stops.size() && !done; ++kept) {
      const Stop& stop = latest.stops[kept];
      if (stop.end > common || (stop.end < text.size() && text[stop.end] != '\n')) break;
      done = stop.full || stop.end == text.size();
    }
  } else {
    latest = {firstSlot,    {},         std::string(style.font),
              style.sizePx, style.bold, style.centred,
              colour,       rect,       slotsPerLine,
              maxLines,     {},         {}};
  }
  latest.stops.resize(kept);
  const std::size_t first = list.size();
  if (kept > 0) {
    const Stop& from = latest.stops.back();
    list.insert(list.end(), latest.placed.begin(), latest.placed.begin() + static_cast<std::ptrdiff_t>(from.placed));
    if (!done) LayFrom(list, first, latest, text, style, from.end + 1, from.height, from.shown);
  } else if (!(rect & kDisplayRect).isEmpty()) {
    LayFrom(list, first, latest, text, style, 0, -FontOf(style).leading, 0);
  }
  latest.text.assign(text);
  latest.placed.assign(list.begin() + static_cast<std::ptrdiff_t>(first), list.end());
}

void CachedTexts::LayFrom(DisplayList& list, std::size_t first, Latest& call, std::string_view text,
                          const TextStyle& style, std::size_t start, double height, int shown) {
  const QRect rect = call.rect, clip = rect & kDisplayRect;
  key_.clear();
  const int numbers[] = {style.sizePx, style.bold, style.centred, rect.x(), rect.width()};
  key_.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
  Append(key_, style.font);
  const qsizetype styleBytes = key_.size();

  const Font& font = FontOf(style);
  // The lines go down from the rectangle's top as the text layout places them:
  // each on a whole pixel, the font's leading below the one before, until the
  // rectangle is full.
  const double leading = font.leading;
  for (;;) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view chars = text.substr(start, end - start);
    key_.truncate(styleBytes);
    Append(key_, chars);
    Paragraph fresh;
    const Paragraph* paragraph = paragraphs_.object(key_);
    if (!paragraph) {
      // Glyphs that start anew leave the kept paragraphs with the old ones.
      if (glyphs_.Trim()) paragraphs_.clear();
      fresh = LayParagraph(chars, font.font, font.numbers, style.centred, rect.x(), rect.width(), glyphs_);
      paragraphs_.insert(key_, new Paragraph(fresh), fresh.bytes + 1);
      paragraph = &fresh;
    }
    bool full = false;
    for (const TextLine& line : paragraph->lines) {
      height = std::ceil(height + leading);
      const QPoint top(0, rect.y() + static_cast<int>(height));
      if (shown < call.maxLines) {
        const QRect bounds = line.glyphs->bounds.translated(top) & clip;
        if (!bounds.isEmpty()) {
          list.push_back({call.Slot(shown), bounds, top, {}, line.glyphs, call.colour});
        }
      }
      ++shown;
      height += line.height;
      if ((full = height >= rect.height())) break;
    }
    call.stops.push_back({end, list.size() - first, height, shown, full});
    if (full || end == text.size()) return;
    start = end + 1;
  }
}

}  // namespace qf
