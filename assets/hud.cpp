// The battle window's frame, State.png: drawn over the background at every
// redraw, under the bars, numbers, icons and the battle log, which the window
// writes at fixed places. Every plate below sits under one of those places.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

#include "assets/gen_kit.h"
#include "assets/gen_parts.h"
#include "rules/asset_names.h"

namespace qf::gen {
namespace {

const QColor kParchment(0xf4, 0xea, 0xd0);
const QColor kInk(0x3a, 0x26, 0x14);
const QColor kGold(0xc8, 0x9a, 0x3c);
const QColor kTray(0x16, 0x11, 0x0e);

// Centres of the attribute numbers, in the order 攻 防 力 敏 智.
constexpr std::array<double, 5> kPlayerAttributeX = {162.5, 222.5, 290, 350, 410};
constexpr std::array<double, 5> kComputerAttributeX = {842, 782, 720.5, 660.5, 600.5};
constexpr std::array<const char*, 5> kAttributeCaptions = {"攻", "防", "力", "敏", "智"};
constexpr std::array<int, 4> kSlotX = {16, 69, 122, 175};

void TopBand(QPainter& p) {
  QLinearGradient band(0, 0, 0, 106);
  band.setColorAt(0, WithAlpha(kParchment.lighter(104), 236));
  band.setColorAt(1, WithAlpha(kParchment.darker(108), 226));
  p.setPen(Qt::NoPen);
  p.setBrush(band);
  p.drawRect(QRectF(0, 0, 1007, 105));
  // The edge: a dark line over a gold one.
  p.setBrush(WithAlpha(kInk, 200));
  p.drawRect(QRectF(0, 104, 1007, 1.5));
  p.setBrush(WithAlpha(kGold, 220));
  p.drawRect(QRectF(0, 105.5, 1007, 1.5));
}

void NamePlate(QPainter& p, QRectF r) {
  p.setPen(QPen(WithAlpha(kInk, 120), 1));
  p.setBrush(WithAlpha(QColor(0xff, 0xfa, 0xee), 170));
  p.drawRoundedRect(r, 4, 4);
}

void AttributeWells(QPainter& p, const std::array<double, 5>& centres) {
  const QFont caption = PixelFont(LoadedFonts().hei, 11);
  for (int i = 0; i < 5; ++i) {
    const double cx = centres[i];
    p.setPen(QPen(WithAlpha(kInk, 90), 1));
    p.setBrush(WithAlpha(QColor(0xff, 0xfb, 0xf0), 150));
    p.drawRoundedRect(QRectF(cx - 23, 15.5, 46, 20), 4, 4);
    DrawCentredText(p, QString::fromUtf8(kAttributeCaptions[i]), caption, QRectF(cx - 12, 1, 24, 14),
                    QColor(0x7a, 0x4e, 0x22));
  }
}

void BarTrough(QPainter& p, QRectF bar) {
  const QRectF r = bar.adjusted(-1.5, -1.5, 1.5, 1.5);
  p.setPen(QPen(QColor(0x2a, 0x1c, 0x10, 230), 1));
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0xb8, 0xb0, 0xa2, 235));
  g.setColorAt(1, QColor(0xe6, 0xe0, 0xd4, 235));
  p.setBrush(g);
  p.drawRoundedRect(r, 2, 2);
}

void RoundMedallion(QPainter& p) {
  const QPointF c(506.5, 53);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2a, 0x1c, 0x10, 200));
  p.drawEllipse(c, 28.5, 28.5);
  QLinearGradient ring(c - QPointF(28, 28), c + QPointF(28, 28));
  ring.setColorAt(0, QColor(0xff, 0xe8, 0x9a));
  ring.setColorAt(0.5, QColor(0xd0, 0x9a, 0x30));
  ring.setColorAt(1, QColor(0x8a, 0x5a, 0x18));
  p.setBrush(ring);
  p.drawEllipse(c, 27, 27);
  QRadialGradient face(c - QPointF(0, 8), 26);
  face.setColorAt(0, QColor(0xff, 0xff, 0xf8));
  face.setColorAt(1, QColor(0xec, 0xe2, 0xc8));
  p.setBrush(face);
  p.drawEllipse(c, 23.5, 23.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(WithAlpha(kGold, 160), 0.8));
  p.drawEllipse(c, 21.5, 21.5);
}

void ButtonPlate(QPainter& p, QRectF r) {
  p.setPen(QPen(QColor(0x5a, 0x3a, 0x14, 220), 1));
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0xff, 0xf4, 0xd0, 245));
  g.setColorAt(1, QColor(0xe0, 0xc4, 0x80, 245));
  p.setBrush(g);
  p.drawRoundedRect(r, 5, 5);
  p.setPen(QPen(QColor(255, 255, 255, 140), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
}

void LogPanel(QPainter& p) {
  // The battle log is black text, centred between x 10 and 1003 from y 108.
  const QRectF r(10, 110, 993, 450);
  for (int k = 6; k >= 1; --k) {  // a soft edge
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfb, 0xf6, 0xea, 14));
    p.drawRoundedRect(r.adjusted(-k, -k * 0.5, k, 0), 10 + k, 10 + k);
  }
  p.setBrush(QColor(0xfb, 0xf6, 0xea, 150));
  p.drawRoundedRect(r, 10, 10);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(WithAlpha(kGold, 130), 1));
  p.drawRoundedRect(r.adjusted(3.5, 3.5, -3.5, 10), 8, 8);
}

void SkillTray(QPainter& p) {
  // The skill bar, its two hints (yellow, red) and the yellow levels below the
  // icons sit on a dark tray that joins the dark strip of the yellow skill title.
  QPainterPath tray;
  tray.moveTo(10, 560);
  tray.lineTo(10, 468);
  tray.quadTo(10, 462, 16, 462);
  tray.lineTo(223, 462);
  tray.quadTo(229, 462, 229, 468);
  tray.lineTo(229, 494);
  tray.lineTo(1003, 494);
  tray.lineTo(1003, 515);
  tray.lineTo(229, 515);
  tray.lineTo(229, 560);
  tray.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(WithAlpha(kTray, 212));
  p.drawPath(tray);
  p.setPen(QPen(WithAlpha(kGold, 200), 1));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(229, 494.5), QPointF(1003, 494.5));
  p.drawLine(QPointF(229, 514.5), QPointF(1003, 514.5));
  // The skill description: black text from (232, 517).
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xfb, 0xf6, 0xea, 215));
  p.drawRect(QRectF(229, 515, 774, 45));
  // Wells under the four icons.
  for (const int x : kSlotX) {
    const QRectF well(x - 1.5, 498.5, 51, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 235));
    p.drawRoundedRect(well, 7, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xc8, 0x9a, 0x3c, 150), 1));
    p.drawRoundedRect(well, 7, 7);
  }
  p.setPen(QPen(WithAlpha(kGold, 110), 1));
  p.drawLine(QPointF(16, 496), QPointF(223, 496));
}

}  // namespace

void MakeHudFrame() {
  QImage image = NewPicture(1007, 560);
  QPainter p;
  BeginPainting(p, image);
  LogPanel(p);
  TopBand(p);
  NamePlate(p, QRectF(12.5, 13.5, 119, 24));   // the player's name at (16, 16)
  NamePlate(p, QRectF(875.5, 13.5, 119, 24));  // the computer's, right-aligned on 991
  AttributeWells(p, kPlayerAttributeX);
  AttributeWells(p, kComputerAttributeX);
  BarTrough(p, QRectF(16, 48, 427, 10));
  BarTrough(p, QRectF(16, 64, 200, 10));
  BarTrough(p, QRectF(565, 48, 427, 10));
  BarTrough(p, QRectF(792, 64, 200, 10));
  ButtonPlate(p, QRectF(477.5, 5.5, 52, 22));   // "帮助", centred on 503.5
  RoundMedallion(p);                            // the round number, centred on 506.5
  ButtonPlate(p, QRectF(470.5, 78.5, 76, 23));  // "退出游戏", centred on 508.5
  SkillTray(p);
  p.end();
  SavePng(image, kHudFrame);
}

}  // namespace qf::gen
