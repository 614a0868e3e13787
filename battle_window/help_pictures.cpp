/*
 * The snapshot step fills three equally sized pictures together, and the fade steps then blend the
 * help picture into the working one. Fading in builds on its own previous result, while fading out
 * starts again from the untouched snapshot at each step. Both steps do nothing while no snapshot
 * is held.
 */
#include "battle_window/help_pictures.h"

#include <algorithm>

#include <QPainter>

#include "graphics/paint_png.h"

namespace qf {

namespace {

constexpr int kWidth = 1007, kHeight = 560;

QImage Picture() {
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  // A new QImage's pixels are uninitialised, and a smaller image drawn later leaves some
  // uncovered.
  picture.fill(Qt::black);
  return picture;
}

// A copy of `image` at the pictures' size and format, drawn unscaled from the
// top-left corner over black.
QImage Fitted(const QImage& image) {
  QImage picture = Picture();
  if (image.isNull()) return picture;
  QPainter painter(&picture);
  painter.drawImage(QPoint(0, 0), image);
  return picture;
}

uint Channel(uint source, uint destination, uint alpha) {
  // Adding 127 rounds to nearest: 10 over 0 at alpha 200 gives 2127 / 255 = 8, not 7.
  return (source * alpha + destination * (255 - alpha) + 127) / 255;
}

// Each colour channel of `destination` becomes
// source × alpha/255 + destination × (1 − alpha/255), over the source's size.
void DoAlphablend(const QImage& source, QImage& destination, int alpha) {
  // Beyond 255, the unsigned 255 - alpha would wrap.
  const uint a = static_cast<uint>(std::clamp(alpha, 0, 255));
  const int width = std::min(source.width(), destination.width());
  const int height = std::min(source.height(), destination.height());
  for (int y = 0; y < height; ++y) {
    // Reading rows as QRgb needs 32-bit pixels, which Fitted ensures.
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(destination.scanLine(y));
    for (int x = 0; x < width; ++x) {
      to[x] = qRgb(static_cast<int>(Channel(qRed(from[x]), qRed(to[x]), a)),
                   static_cast<int>(Channel(qGreen(from[x]), qGreen(to[x]), a)),
                   static_cast<int>(Channel(qBlue(from[x]), qBlue(to[x]), a)));
    }
  }
}

}  // namespace

void HelpPictures::TakeSnapshot(const QImage& display, const QString& helpPath) {
  pic1_ = Fitted(display);
  pic2_ = pic1_;
  blackBack_ = Fitted(ReadPicture(helpPath, QSize(kWidth, kHeight)));
}

void HelpPictures::FadeInStep(int alpha) {
  if (pic1_.isNull()) return;
  // Steps accumulate: 200 over 0 at alpha 128 gives 100, then 150.
  DoAlphablend(blackBack_, pic1_, alpha);
}

void HelpPictures::Release() {
  pic1_ = QImage();
  pic2_ = QImage();
  blackBack_ = QImage();
}

void HelpPictures::FadeOutStep(int alpha) {
  if (pic2_.isNull()) return;
  // The copy shares pixels until scanLine detaches it, so pic2_ stays unblended.
  pic1_ = pic2_;
  DoAlphablend(blackBack_, pic1_, alpha);
}

}  // namespace qf
