// Glyphs as the raster engine blends them for a solid pen: a coverage byte per
// pixel, the same at any whole-pixel position for the same fraction of a pixel.
// A glyph is rendered once per font, glyph and fraction and kept, so that a new
// line of text needs no painting of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <QHash>
#include <QImage>
#include <QMultiHash>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QRect>

namespace qf {

// The coverage of many glyphs, one after the other, rect.width() bytes a row.
using GlyphCoverage = std::vector<uchar>;

// A line of text: its glyphs in the order they are drawn.
struct GlyphRow {
  struct Glyph {
    QRect rect;          // its pixels, from the row's origin
    std::size_t offset;  // of its coverage in the block
  };
  std::shared_ptr<const GlyphCoverage> block;
  std::vector<Glyph> glyphs;
  QRect bounds;  // around all the glyphs' pixels
};

class GlyphMasks {
 public:
  // A glyph's pixels from its whole-pixel position, and where its coverage lies
  // in the block. Empty for a glyph without ink.
  struct Mask {
    QRect rect;
    std::size_t offset;
  };

  GlyphMasks();
  // Between paragraphs: when more is kept than the bound, the glyphs start anew
  // in a new block (the rows made before keep theirs). True when it did.
  bool Trim();
  // Forgets every glyph and font.
  void Clear();
  // The font's number for Find.
  int FontIndex(const QRawFont& font);
  // The glyph of font `fontIndex` drawn alone with its origin at `position`,
  // and the whole-pixel position its rect is from.
  std::pair<Mask, QPoint> Find(int fontIndex, quint32 glyph, QPointF position);
  // Where the masks found since the last trim lie.
  const std::shared_ptr<GlyphCoverage>& Block() const { return block_; }

 private:
  struct Key {
    int font;
    quint32 glyph;
    std::uint64_t fractionX, fractionY;  // the bits of the position's fractions
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& key, size_t seed) noexcept;
  // Coverage in the block.
  struct Kept {
    std::size_t offset, size;
    int width;
  };

  Mask Render(const QRawFont& font, quint32 glyph, double fractionX, double fractionY);
  // The offset in the block of the coverage just rendered, `width` bytes a
  // row: where the same coverage already lies, or where it is added.
  std::size_t Keep(int width);

  std::vector<QRawFont> fonts_;  // a key's font by its index
  QHash<Key, Mask> masks_;
  std::shared_ptr<GlyphCoverage> block_;
  QMultiHash<size_t, Kept> contents_;  // by a hash of the coverage
  std::vector<uchar> rendered_;        // a glyph's coverage before it is kept
  QImage scratch_;                     // where a glyph is rendered
};

}  // namespace qf
