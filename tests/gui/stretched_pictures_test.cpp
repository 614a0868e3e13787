// Pictures stretched on the one kept picture are those stretched each on a
// clear picture of its own, at every length and fraction of a pixel that the
// bars meet, and for the status icons.
#include <gtest/gtest.h>

#include <random>

#include <QImage>
#include <QPainter>

#include "battle_window/stretched_pictures.h"

namespace qf {
namespace {

QImage Picture(const char* relative) {
  QImage image(QStringLiteral(QF_ASSET_DIR "/Pic/") + QString::fromUtf8(relative));
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  return image;
}

// The picture stretched to the target on a picture of its own.
QImage OnItsOwn(const QImage& picture, const QRectF& target) {
  const QRect bounds = target.toAlignedRect();
  QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  p.translate(-bounds.topLeft());
  p.drawImage(target, picture);
  return image;
}

TEST(StretchedPictures, DrawThePixelsOfAPictureStretchedOnItsOwn) {
  const QImage health = Picture("Health.png"), magic = Picture("Mana.png"), icon = Picture("Skills/ZD/YX.png");
  ASSERT_FALSE(health.isNull() || magic.isNull() || icon.isNull());
  struct Case {
    const QImage* picture;
    QRectF target;
  };
  std::vector<Case> cases = {{&icon, {90, 80, 32, 32}}, {&icon, {886.5, 80, 32, 32}}, {&health, {16, 48, 427, 10}}};
  // Bars as the redraw places them: the player's from x 16, the computer's
  // ending on x 992, in 32-bit reals, some longer than the trough.
  std::mt19937 gen(5);
  for (int i = 0; i < 400; ++i) {
    const bool isHealth = i % 2 == 0;
    const double max = isHealth ? 5000 + gen() % 40000 : 500 + gen() % 3000, full = isHealth ? 427 : 200;
    const double value = 1 + static_cast<double>(gen() % static_cast<unsigned>(max * 1.1));
    const double perPixel = max / full, startX = isHealth ? 565 : 792;
    const float width = static_cast<float>(value / perPixel);
    const float x = i % 4 < 2 ? 16.0F : static_cast<float>(startX + (max - value) / perPixel);
    cases.push_back({isHealth ? &health : &magic, QRectF(x, isHealth ? 48 : 64, width, 10)});
  }
  StretchedPictures stretched;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target.x() << " " << c.target.width());
    DisplayList list;
    stretched.Place(list, 0, *c.picture, c.target);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].at, c.target.toAlignedRect().topLeft());
    EXPECT_EQ(list[0].image, OnItsOwn(*c.picture, c.target));
  }
}

}  // namespace
}  // namespace qf
