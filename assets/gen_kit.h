// What every picture and sound of the generator shares: the output folder,
// seeded random numbers, the fonts loaded from their files, and saving.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>
#include <string_view>

namespace qf::gen {

// A small PCG32 generator: the same seed gives the same numbers everywhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed);
  // Seeded from a name (a file name), so each asset has its own stream.
  static Rng For(std::string_view name);
  std::uint32_t NextU32();
  double Next();                       // [0, 1)
  double Range(double lo, double hi);  // [lo, hi)
  double Signed() { return Range(-1.0, 1.0); }
  int Below(int n) { return static_cast<int>(NextU32() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint64_t state_;
};

// Font families, loaded from the Debian font files by path.
struct Fonts {
  QString kai;   // AR PL UKai: brush strokes, for glyphs and titles
  QString ming;  // AR PL UMing: print style
  QString hei;   // WenQuanYi Zen Hei: plain sans for small captions
};
// Loads the three fonts once; exits the program when one is missing.
const Fonts& LoadedFonts();
// A pixel-sized, unhinted font without fallback to other families.
QFont PixelFont(const QString& family, double pixelSize, bool bold = false);

// An empty transparent picture to draw on.
QImage NewPicture(int width, int height);
// A painter with antialiasing on.
void BeginPainting(QPainter& p, QImage& image);

// The generator's output folder (the program's folder, where Pic and Sounds go).
void SetOutputRoot(const QString& root);
QString OutputPath(std::string_view relativePath);

// Save without text or time chunks, so the bytes depend only on the pixels.
void SavePng(const QImage& image, std::string_view relativePath);
void SavePngTo(const QImage& image, const QString& fullPath);
void SaveJpeg(const QImage& image, std::string_view relativePath);
void SaveJpegTo(const QImage& image, const QString& fullPath);
[[noreturn]] void Fail(const QString& message);

// Text as an outlined path (outline first, then the fill), centred on a point
// by its ink bounds.
void DrawOutlinedText(QPainter& p, const QString& text, const QFont& font, QPointF centre, const QColor& fill,
                      const QColor& outline, double outlineWidth);
// Text centred by its advance box (baseline from the font metrics), no outline.
void DrawCentredText(QPainter& p, const QString& text, const QFont& font, QRectF box, const QColor& colour);

QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(QColor c, int alpha);

}  // namespace qf::gen
