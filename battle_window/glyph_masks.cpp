#include "battle_window/glyph_masks.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <QGlyphRun>
#include <QHashFunctions>
#include <QPainter>

namespace qf {

namespace {

// Glyph masks kept, in bytes of coverage: the glyphs of a full display take a
// few hundred kilobytes; this keeps about twice that, and starts anew beyond.
constexpr std::size_t kMaskBytes = std::size_t{512} * 1024;
// The fonts told apart at once: the display uses a dozen; beyond this many
// everything starts anew.
constexpr std::size_t kMaxFonts = 64;
// The clear pixels around a glyph's outline when it is rendered; a glyph whose
// ink reaches the edge of its picture is rendered again with a wider one.
constexpr int kMargin = 4, kMaxMargin = 64;

QRect InkBounds(const QImage& image, QSize size) {
  int left = size.width(), top = size.height(), right = -1, bottom = -1;
  for (int y = 0; y < size.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

size_t qHash(const GlyphMasks::Key& key, size_t seed) noexcept {
  return qHashMulti(seed, key.font, key.glyph, key.fractionX, key.fractionY);
}

GlyphMasks::GlyphMasks() : block_(std::make_shared<GlyphCoverage>()) {}

bool GlyphMasks::Trim() {
  if (block_->size() <= kMaskBytes && fonts_.size() <= kMaxFonts) return false;
  Clear();
  return true;
}

void GlyphMasks::Clear() {
  masks_.clear();
  fonts_.clear();
  contents_.clear();
  block_ = std::make_shared<GlyphCoverage>();
  scratch_ = QImage();
}

int GlyphMasks::FontIndex(const QRawFont& font) {
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    if (fonts_[i] == font) return static_cast<int>(i);
  }
  fonts_.push_back(font);
  return static_cast<int>(fonts_.size() - 1);
}

std::pair<GlyphMasks::Mask, QPoint> GlyphMasks::Find(int fontIndex, quint32 glyph, QPointF position) {
  const double wholeX = std::floor(position.x()), wholeY = std::floor(position.y());
  const double fractionX = position.x() - wholeX, fractionY = position.y() - wholeY;
  const QPoint whole(static_cast<int>(wholeX), static_cast<int>(wholeY));
  const Key key{fontIndex, glyph, std::bit_cast<std::uint64_t>(fractionX), std::bit_cast<std::uint64_t>(fractionY)};
  if (const auto kept = masks_.constFind(key); kept != masks_.constEnd()) return {*kept, whole};
  const Mask mask = Render(fonts_[static_cast<std::size_t>(fontIndex)], glyph, fractionX, fractionY);
  masks_.insert(key, mask);
  return {mask, whole};
}

GlyphMasks::Mask GlyphMasks::Render(const QRawFont& font, quint32 glyph, double fractionX, double fractionY) {
  const QRectF outline = font.boundingRect(glyph);
  for (int margin = kMargin;; margin *= 2) {
    // The origin on a whole pixel plus the fractions: the glyph lands on the
    // same pixels, shifted by whole pixels, as at its place in a line.
    const QPoint origin(margin + static_cast<int>(std::ceil(-outline.left())),
                        margin + static_cast<int>(std::ceil(-outline.top())));
    const QSize size(origin.x() + static_cast<int>(std::ceil(outline.right())) + margin + 1,
                     origin.y() + static_cast<int>(std::ceil(outline.bottom())) + margin + 1);
    if (scratch_.width() < size.width() || scratch_.height() < size.height()) {
      scratch_ = QImage(std::max(scratch_.width(), size.width()), std::max(scratch_.height(), size.height()),
                        QImage::Format_ARGB32_Premultiplied);
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF(origin.x() + fractionX, origin.y() + fractionY)});
    {
      QPainter p(&scratch_);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.fillRect(QRect(QPoint(0, 0), size), Qt::transparent);
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
      // As on the battle window's painter; in white, the alpha is the coverage.
      p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      p.setPen(Qt::white);
      p.drawGlyphRun(QPointF(0, 0), run);
    }
    const QRect ink = InkBounds(scratch_, size);
    if (ink.isNull()) return {QRect(), 0};
    const bool touchesEdge =
        ink.left() == 0 || ink.top() == 0 || ink.right() == size.width() - 1 || ink.bottom() == size.height() - 1;
    if (touchesEdge && margin < kMaxMargin) continue;
    rendered_.clear();
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y));
      for (int x = ink.left(); x <= ink.right(); ++x) rendered_.push_back(static_cast<uchar>(qAlpha(line[x])));
    }
    return {ink.translated(-origin), Keep(ink.width())};
  }
}

std::size_t GlyphMasks::Keep(int width) {
  // A glyph drawn at other fractions often covers the same pixels in the same
  // way: those keep one copy.
  const size_t hash = qHashMulti(qHashBits(rendered_.data(), rendered_.size()), width);
  for (auto it = contents_.constFind(hash); it != contents_.constEnd() && it.key() == hash; ++it) {
    const Kept& kept = *it;
    if (kept.width == width && kept.size == rendered_.size() &&
        std::equal(rendered_.begin(), rendered_.end(), block_->begin() + static_cast<std::ptrdiff_t>(kept.offset))) {
      return kept.offset;
    }
  }
  const std::size_t offset = block_->size();
  block_->insert(block_->end(), rendered_.begin(), rendered_.end());
  contents_.insert(hash, {offset, rendered_.size(), width});
  return offset;
}

}  // namespace qf
