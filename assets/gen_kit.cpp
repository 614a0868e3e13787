/*
 * Gives the generator's drawing code repeatable random numbers, a fixed set of fonts, painting and
 * text helpers, and PNG and JPEG saving. A picture is created blank, painted through a painter
 * started here, then saved under the output root, which must be set before a relative path is
 * resolved. Failures to load a font or write an image end the program through one exit function,
 * so callers get no error to check.
 */
#include "assets/gen_kit.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageWriter>
#include <QPainterPath>

#include <cstdio>
#include <cstdlib>

namespace qf::gen {

Rng::Rng(std::uint64_t seed) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) { NextU32(); }

Rng Rng::For(std::string_view name) {
  std::uint64_t h = 14695981039346656037ULL;  // FNV-1a
  // The cast matters for UTF-8 names: where char is signed, bytes above 127 would sign-extend and
  // give another hash, hence another stream.
  for (const char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return Rng(h);
}

std::uint32_t Rng::NextU32() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rot = static_cast<std::uint32_t>(old >> 59U);
  // Rotates right by the state's top five bits (0–31). For rot 0 the mask turns a left shift of
  // 32, which is undefined, into 0.
  return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

// Dividing by 2^32 is exact in a double, so even the largest draw, 4294967295, stays below 1.
double Rng::Next() { return NextU32() / 4294967296.0; }
double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

void Fail(const QString& message) {
  std::fprintf(stderr, "qf_assetgen: %s\n", qPrintable(message));
  std::exit(1);
}

namespace {

QString LoadFamily(const char* file, const char* wanted) {
  const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file));
  if (id < 0) Fail(QStringLiteral("cannot load the font file %1").arg(file));
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  for (const QString& f : families) {
    // A .ttc file can hold several families, so the one wanted is picked by exact name. No return
    // follows the loop because Fail never returns.
    if (f == QLatin1String(wanted)) return f;
  }
  Fail(QStringLiteral("%1 has no family %2").arg(file, wanted));
}

QString g_root;

}  // namespace

const Fonts& LoadedFonts() {
  // Filled on the first call, in the order of the members of Fonts; all are QStrings, so swapped
  // lines would still compile.
  static const Fonts fonts{
      LoadFamily("/usr/share/fonts/truetype/arphic/ukai.ttc", "AR PL UKai CN"),
      LoadFamily("/usr/share/fonts/truetype/arphic/uming.ttc", "AR PL UMing CN"),
      LoadFamily("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "WenQuanYi Zen Hei"),
  };
  return fonts;
}

QFont PixelFont(const QString& family, double pixelSize, bool bold) {
  QFont f(family);
  // The fraction is cut off, not rounded: a 48 px tile asks for 48 * 0.68 = 32.64 and gets 32.
  f.setPixelSize(static_cast<int>(pixelSize));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoFontMerging | QFont::PreferAntialias));
  f.setKerning(false);
  return f;
}

QImage NewPicture(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // QImage leaves new pixels uninitialised, so without the fill old memory would show wherever
  // nothing is painted.
  image.fill(Qt::transparent);
  return image;
}

void BeginPainting(QPainter& p, QImage& image) {
  // begin() resets the painter's settings, so the hints have to come after it.
  p.begin(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
}

void SetOutputRoot(const QString& root) { g_root = root; }

QString OutputPath(std::string_view relativePath) {
  QString path =
      g_root + QLatin1Char('/') + QString::fromUtf8(relativePath.data(), static_cast<qsizetype>(relativePath.size()));
  // The result is not checked here; if the folder can't be made, the later write fails and reports
  // it.
  QDir().mkpath(QFileInfo(path).absolutePath());
  return path;
}

namespace {

void Write(const QImage& image, const QString& path, const char* format, int quality) {
  QImageWriter writer(path, format);
  if (quality >= 0) writer.setQuality(quality);
  if (!writer.write(image)) Fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
}

}  // namespace

void SavePngTo(const QImage& image, const QString& fullPath) {
  // Works on a separate QImage, so setting the resolution leaves the caller's picture unchanged.
  QImage plain = image.convertToFormat(QImage::Format_ARGB32);
  plain.setDotsPerMeterX(3780);  // 96 dpi
  plain.setDotsPerMeterY(3780);
  Write(plain, fullPath, "png", -1);
}

void SavePng(const QImage& image, std::string_view relativePath) { SavePngTo(image, OutputPath(relativePath)); }

void SaveJpegTo(const QImage& image, const QString& fullPath) {
  // JPEG stores no alpha, so the picture should be fully painted before it comes here.
  QImage plain = image.convertToFormat(QImage::Format_RGB32);
  plain.setDotsPerMeterX(3780);
  plain.setDotsPerMeterY(3780);
  Write(plain, fullPath, "jpeg", 90);
}

void SaveJpeg(const QImage& image, std::string_view relativePath) { SaveJpegTo(image, OutputPath(relativePath)); }

void DrawOutlinedText(QPainter& p, const QString& text, const QFont& font, QPointF centre, const QColor& fill,
                      const QColor& outline, double outlineWidth) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  // The path was laid out at the origin, so this moves its ink centre onto the target: ink centred
  // at (10, -7) for centre (24, 24) shifts by (14, 31).
  path.translate(centre - ink.center());
  p.save();
  if (outlineWidth > 0) {
    // The pen straddles the contour and the fill then covers its inner half, so doubling leaves
    // outlineWidth visible outside. Width 0 is skipped above because Qt draws a zero-width pen as
    // a hairline.
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

void DrawCentredText(QPainter& p, const QString& text, const QFont& font, QRectF box, const QColor& colour) {
  p.save();
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
  p.restore();
}

// Blends each channel linearly, alpha included: t 0 gives a, 1 gives b, and red 212 towards 255 at
// 0.35 gives about 227. Nothing clamps t.
QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Takes the colour by value, so shared constants such as kInk keep their own alpha.
QColor WithAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

}  // namespace qf::gen
