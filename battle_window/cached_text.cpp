#include "battle_window/cached_text.h"

#include <algorithm>

#include <QPaintDevice>
#include <QPainter>

namespace qf {

namespace {

// Rendered texts kept, in bytes of their pictures.
constexpr qsizetype kCacheBytes = qsizetype{24} * 1024 * 1024;
// A rendered text is kept in pieces of at most this many rows, each cut to its ink.
constexpr int kBandRows = 32;

void Append(QByteArray& key, std::string_view text) {
  key.append(text.data(), static_cast<qsizetype>(text.size()));
  key.append('\0');
}

}  // namespace

CachedTextPainter::CachedTextPainter() : cache_(kCacheBytes) {}

void CachedTextPainter::DrawText(QPainter& graphics, std::string_view text, std::string_view fontName,
                                 std::string_view colourName, int sizePx, bool bold, bool centred, int x, int y,
                                 int width, int height) {
  if (TextColour(colourName)) brushName_ = colourName;
  if (brushName_.empty() || !graphics.isActive()) return;
  // What is kept lies in the device's pixels: a turned or scaled painter draws anew.
  if (!graphics.transform().isIdentity()) {
    painter_.DrawText(graphics, text, fontName, brushName_, sizePx, bold, centred, x, y, width, height);
    return;
  }

  const QPaintDevice* device = graphics.device();
  const int numbers[] = {sizePx,
                         bold,
                         centred,
                         x,
                         y,
                         width,
                         height,
                         device->width(),
                         device->height(),
                         static_cast<int>(graphics.renderHints())};
  QByteArray key(reinterpret_cast<const char*>(numbers), sizeof numbers);
  Append(key, fontName);
  Append(key, brushName_);
  Append(key, text);

  Rendered fresh;
  const Rendered* rendered = cache_.object(key);
  if (!rendered) {
    fresh = Render(graphics, text, fontName, sizePx, bold, centred, x, y, width, height);
    qsizetype bytes = 1;
    for (const Piece& p : fresh) bytes += p.image.sizeInBytes();
    cache_.insert(key, new Rendered(fresh), bytes);
    rendered = &fresh;
  }
  for (const Piece& p : *rendered) graphics.drawImage(p.at, p.image);
}

CachedTextPainter::Rendered CachedTextPainter::Render(QPainter& graphics, std::string_view text,
                                                      std::string_view fontName, int sizePx, bool bold, bool centred,
                                                      int x, int y, int width, int height) {
  const QPaintDevice* device = graphics.device();
  const QRect visible = QRect(x, y, width, height) & QRect(0, 0, device->width(), device->height());
  if (visible.isEmpty()) return {};

  QImage canvas(visible.size(), QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  {
    QPainter p(&canvas);
    p.setRenderHints(graphics.renderHints());
    p.translate(-visible.topLeft());
    painter_.DrawText(p, text, fontName, brushName_, sizePx, bold, centred, x, y, width, height);
  }

  // The ink of each row, then runs of inked rows cut to their ink: the gaps
  // between lines and beside short lines are left out.
  struct Ink {
    int left, right;  // right < left: none
  };
  std::vector<Ink> rows(canvas.height());
  for (int row = 0; row < canvas.height(); ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(row));
    Ink& ink = rows[row];
    ink = {canvas.width(), -1};
    for (int col = 0; col < canvas.width(); ++col) {
      if (qAlpha(line[col]) == 0) continue;
      ink.left = std::min(ink.left, col);
      ink.right = col;
    }
  }
  Rendered pieces;
  for (int top = 0; top < canvas.height();) {
    if (rows[top].right < rows[top].left) {
      ++top;
      continue;
    }
    Ink span = rows[top];
    int bottom = top + 1;
    while (bottom < canvas.height() && bottom - top < kBandRows && rows[bottom].right >= rows[bottom].left) {
      span.left = std::min(span.left, rows[bottom].left);
      span.right = std::max(span.right, rows[bottom].right);
      ++bottom;
    }
    const QRect ink(span.left, top, span.right - span.left + 1, bottom - top);
    pieces.push_back({visible.topLeft() + ink.topLeft(), canvas.copy(ink)});
    top = bottom;
  }
  return pieces;
}

}  // namespace qf
