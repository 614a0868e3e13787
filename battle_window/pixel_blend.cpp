#include "battle_window/pixel_blend.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include <QPainter>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qf {

namespace {

// Each channel of x times a / 255, rounded as the raster engine rounds it, two
// channels at a time.
inline uint ByteMul(uint x, uint a) {
  uint t = (x & 0xff00ff) * a;
  t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
  t &= 0xff00ff;
  x = ((x >> 8) & 0xff00ff) * a;
  x = x + ((x >> 8) & 0xff00ff) + 0x800080;
  x &= 0xff00ff00;
  return x | t;
}

// An opaque colour at a coverage over a pixel.
inline uint CoverageOver(uint colour, uint coverage, uint destination) {
  return ByteMul(colour, coverage) + ByteMul(destination, 255 - coverage);
}

#if defined(__SSE2__)
// Four pixels at a time, each channel in 16 bits: the same products, rounded
// the same way, as ByteMul (a product and its rounding fit in 16 bits).
inline __m128i Mul16(__m128i v, __m128i a) {
  __m128i t = _mm_mullo_epi16(v, a);
  t = _mm_add_epi16(t, _mm_srli_epi16(t, 8));
  t = _mm_add_epi16(t, _mm_set1_epi16(0x80));
  return _mm_srli_epi16(t, 8);
}

// Each pixel's alpha in the four 16-bit channels of the pixel.
inline __m128i SpreadAlpha(__m128i pixels16) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Four pixels over four.
inline __m128i OverFour(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
  const __m128i sLow = _mm_unpacklo_epi8(s, zero), sHigh = _mm_unpackhi_epi8(s, zero);
  const __m128i dLow = _mm_unpacklo_epi8(d, zero), dHigh = _mm_unpackhi_epi8(d, zero);
  const __m128i low = _mm_add_epi16(sLow, Mul16(dLow, _mm_sub_epi16(full, SpreadAlpha(sLow))));
  const __m128i high = _mm_add_epi16(sHigh, Mul16(dHigh, _mm_sub_epi16(full, SpreadAlpha(sHigh))));
  return _mm_packus_epi16(low, high);
}

// Four coverage bytes of a colour whose channels are each 0 or 255 over four
// pixels: the colour times a coverage is then the coverage or 0 in each
// channel (`colour16`: the colour's channels in 16 bits, 0 or 255).
inline __m128i CoverFour(std::uint32_t four, __m128i colour16, __m128i d) {
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
  // Each coverage byte in the four channels of its pixel.
  __m128i a = _mm_cvtsi32_si128(static_cast<int>(four));
  a = _mm_unpacklo_epi8(a, a);
  a = _mm_unpacklo_epi16(a, a);
  const __m128i aLow = _mm_unpacklo_epi8(a, zero), aHigh = _mm_unpackhi_epi8(a, zero);
  const __m128i dLow = _mm_unpacklo_epi8(d, zero), dHigh = _mm_unpackhi_epi8(d, zero);
  const __m128i low = _mm_add_epi16(_mm_and_si128(colour16, aLow), Mul16(dLow, _mm_sub_epi16(full, aLow)));
  const __m128i high = _mm_add_epi16(_mm_and_si128(colour16, aHigh), Mul16(dHigh, _mm_sub_epi16(full, aHigh)));
  return _mm_packus_epi16(low, high);
}

// The last one to three pixels of a row, `rest`, as a group of four.
inline __m128i LoadRest(const uint* pixels, int rest) {
  const __m128i two = rest == 1 ? _mm_cvtsi32_si128(static_cast<int>(pixels[0]))
                                : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels));
  return rest == 3 ? _mm_unpacklo_epi64(two, _mm_cvtsi32_si128(static_cast<int>(pixels[2]))) : two;
}
inline void StoreRest(uint* pixels, int rest, __m128i group) {
  if (rest == 1) {
    pixels[0] = static_cast<uint>(_mm_cvtsi128_si32(group));
    return;
  }
  _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels), group);
  if (rest == 3) pixels[2] = static_cast<uint>(_mm_cvtsi128_si32(_mm_srli_si128(group, 8)));
}

void SourceOverRow(const uint* from, uint* to, int width) {
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    const __m128i opaque = _mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_set1_epi32(255));
    if (_mm_movemask_epi8(opaque) == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), s);
    } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, _mm_setzero_si128())) != 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x),
                       OverFour(s, _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x))));
    }
  }
  if (x < width) StoreRest(to + x, width - x, OverFour(LoadRest(from + x, width - x), LoadRest(to + x, width - x)));
}

// `colour4`: the colour four times; `colour16`: its channels in 16 bits.
void PureCoverageRow(const uchar* from, uint* to, int width, __m128i colour4, __m128i colour16) {
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    std::uint32_t four;
    std::memcpy(&four, from + x, sizeof four);
    if (four == 0xffffffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), colour4);
    } else if (four != 0) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x),
                       CoverFour(four, colour16, _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x))));
    }
  }
  if (x == width) return;
  const int rest = width - x;
  std::uint32_t four = from[x];
  if (rest > 1) four |= std::uint32_t{from[x + 1]} << 8;
  if (rest > 2) four |= std::uint32_t{from[x + 2]} << 16;
  if (four != 0) StoreRest(to + x, rest, CoverFour(four, colour16, LoadRest(to + x, rest)));
}
#else
// A premultiplied pixel over another; at alpha 0 the other stays, at 255 the
// pixel replaces it.
inline uint SourceOver(uint source, uint destination) { return source + ByteMul(destination, 255 - qAlpha(source)); }

void SourceOverRow(const uint* from, uint* to, int width) {
  for (int x = 0; x < width; ++x) to[x] = SourceOver(from[x], to[x]);
}
#endif

}  // namespace

void BlendImage(QImage& back, const QImage& image, QPoint at, QRect area) {
  const QImage::Format format = image.format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
    // Another kind of picture: QPainter converts it as it draws.
    QPainter painter(&back);
    painter.drawImage(area.topLeft(), image, area.translated(-at));
    return;
  }
  const int width = area.width();
  const qsizetype backLine = back.bytesPerLine(), imageLine = image.bytesPerLine();
  uchar* const backBits = back.bits();
  const uchar* const imageBits = image.constBits();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* to = reinterpret_cast<uint*>(backBits + y * backLine) + area.left();
    const auto* from = reinterpret_cast<const uint*>(imageBits + (y - at.y()) * imageLine) + (area.left() - at.x());
    if (format == QImage::Format_RGB32) {
      std::memcpy(to, from, static_cast<std::size_t>(width) * sizeof(uint));
      continue;
    }
    SourceOverRow(from, to, width);
  }
}

void BlendCoverage(QImage& back, const uchar* coverage, int stride, QPoint at, QRect area, QRgb colour) {
  const int width = area.width();
  const qsizetype backLine = back.bytesPerLine();
  uchar* const backBits = back.bits();
  const auto row = [&](int y) {
    return std::pair(reinterpret_cast<uint*>(backBits + y * backLine) + area.left(),
                     coverage + qsizetype{y - at.y()} * stride + (area.left() - at.x()));
  };
#if defined(__SSE2__)
  bool pure = true;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint channel = (colour >> shift) & 0xff;
    pure = pure && (channel == 0 || channel == 255);
  }
  if (pure) {
    const __m128i colour4 = _mm_set1_epi32(static_cast<int>(colour));
    const __m128i colour16 = _mm_unpacklo_epi8(colour4, _mm_setzero_si128());
    for (int y = area.top(); y <= area.bottom(); ++y) {
      const auto [to, from] = row(y);
      PureCoverageRow(from, to, width, colour4, colour16);
    }
    return;
  }
#endif
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto [to, from] = row(y);
    for (int x = 0; x < width; ++x) to[x] = CoverageOver(colour, from[x], to[x]);
  }
}

}  // namespace qf
