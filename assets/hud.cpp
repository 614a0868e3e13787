// The battle window's frame, State.png: drawn over the background at every
// redraw, under the bars, numbers, icons and the battle log, which the window
// writes at fixed places. Every plate below sits under one of those places.
// The plates under texts are opaque, so that no background ever shows through
// under a text, and each reaches a few pixels past the longest text it holds.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

#include "assets/gen_kit.h"
#include "assets/gen_parts.h"
#include "rules/asset_names.h"

namespace qf::gen {
namespace {

const QColor kParchment(0xf4, 0xea, 0xd0);
const QColor kInk(0x3a, 0x26, 0x14);
const QColor kGold(0xc8, 0x9a, 0x3c);
const QColor kEngraving(0xd6, 0xc2, 0x98);  // faint marks on a cream face: black and blue stay legible on them
// Dark enough under the red hint for pure red to reach 4.5 : 1.
const QColor kTray(0x0e, 0x0b, 0x0a);

// Centres of the attribute numbers, in the order 攻 防 力 敏 智.
constexpr std::array<double, 5> kPlayerAttributeX = {162.5, 222.5, 290, 350, 410};
constexpr std::array<double, 5> kComputerAttributeX = {842, 782, 720.5, 660.5, 600.5};
constexpr std::array<const char*, 5> kAttributeCaptions = {"攻", "防", "力", "敏", "智"};
constexpr std::array<int, 4> kSlotX = {16, 69, 122, 175};

// The names (楷体 19 px, at most five characters): the player's from (16, 16),
// the computer's right-aligned on x 991.
const QRectF kPlayerNamePlate(8.5, 12.5, 127, 27);
const QRectF kComputerNamePlate(871.5, 12.5, 127, 27);
// "帮助" is written centred on x 503.5 from y 8, but it is clicked at
// x 489–544, y 8–24: the plaque covers the click box and the text; its free
// right end holds a seal with a question mark.
const QRectF kHelpPlaque(485.5, 4.5, 62, 25);
// The round number (楷体 56 px, centred on x 506.5): wide enough for three digits.
const QRectF kRoundPlaque(455.5, 31.5, 102, 48.5);
// "退出游戏", centred on x 508.5 from y 80.
const QRectF kQuitPlaque(470.5, 78.5, 76, 23);
// The skill details: the yellow title from (232, 498) on the tray's strip, the
// black description from (232, 517) on the panel below it.
const QRectF kDetailsPanel(229, 515, 774, 45);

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
  p.setPen(QPen(QColor(0x8a, 0x70, 0x50), 1));
  p.setBrush(QColor(0xfd, 0xf8, 0xec));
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

// An opaque cream plaque with a bronze edge and a light inner line.
void Plaque(QPainter& p, QRectF r, double radius) {
  p.setPen(QPen(QColor(0x6a, 0x46, 0x18), 1));
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0xff, 0xf8, 0xe2));
  g.setColorAt(1, QColor(0xf0, 0xe0, 0xb4));
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
  p.setPen(QPen(QColor(255, 255, 255, 150), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
}

// A cloud curl (如意), engraved faintly: the empty plaque keeps a mark of its own.
void CloudCurl(QPainter& p, QPointF c, double size, bool mirrored) {
  const double d = mirrored ? -1 : 1;
  QPainterPath curl;
  curl.moveTo(c + QPointF(-d * size, size * 0.35));
  curl.cubicTo(c + QPointF(-d * size, -size * 0.6), c + QPointF(d * size * 0.2, -size * 0.7),
               c + QPointF(d * size * 0.25, -size * 0.05));
  curl.cubicTo(c + QPointF(d * size * 0.3, size * 0.35), c + QPointF(-d * size * 0.25, size * 0.35),
               c + QPointF(-d * size * 0.2, 0));
  curl.moveTo(c + QPointF(-d * size, size * 0.35));
  curl.lineTo(c + QPointF(d * size * 1.4, size * 0.35));
  p.setPen(QPen(kEngraving, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(curl);
}

void HelpPlaque(QPainter& p) {
  Plaque(p, kHelpPlaque, 3.5);
  // The seal, clear of the text's end at x 518.
  const QPointF seal(534, 17);
  QRadialGradient red(seal - QPointF(2, 2), 9);
  red.setColorAt(0, QColor(0xc8, 0x3c, 0x30));
  red.setColorAt(1, QColor(0x8a, 0x1c, 0x16));
  p.setPen(QPen(QColor(0x5a, 0x10, 0x0c), 1));
  p.setBrush(red);
  p.drawEllipse(seal, 7.5, 7.5);
  DrawOutlinedText(p, QStringLiteral("?"), PixelFont(LoadedFonts().hei, 12, true), seal, QColor(0xff, 0xf0, 0xd0),
                   QColor(0x5a, 0x10, 0x0c), 0);
}

// Under the round number: crossed swords engraved in the face, a gold rim.
void RoundPlaque(QPainter& p) {
  const QRectF r = kRoundPlaque;
  p.setPen(Qt::NoPen);
  QLinearGradient rim(r.topLeft(), r.bottomRight());
  rim.setColorAt(0, QColor(0xff, 0xe8, 0x9a));
  rim.setColorAt(0.5, QColor(0xd0, 0x9a, 0x30));
  rim.setColorAt(1, QColor(0x8a, 0x5a, 0x18));
  p.setBrush(rim);
  p.drawRoundedRect(r, 15, 15);
  const QRectF face = r.adjusted(3, 3, -3, -3);
  QRadialGradient g(face.center() - QPointF(0, 10), face.width() * 0.6);
  g.setColorAt(0, QColor(0xff, 0xfd, 0xf4));
  g.setColorAt(1, QColor(0xf2, 0xe6, 0xc8));
  p.setBrush(g);
  p.drawRoundedRect(face, 12, 12);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(WithAlpha(kGold, 170), 0.8));
  p.drawRoundedRect(face.adjusted(2, 2, -2, -2), 10, 10);

  p.save();
  p.translate(face.center());
  p.setPen(QPen(kEngraving, 1.4, Qt::SolidLine, Qt::RoundCap));
  for (const double angle : {-28.0, 28.0}) {
    p.save();
    p.rotate(angle);
    p.drawLine(QPointF(-30, 0), QPointF(26, 0));    // the blade
    p.drawLine(QPointF(26, 0), QPointF(31, 0));     // its point
    p.drawLine(QPointF(-25, -5), QPointF(-25, 5));  // the guard
    p.restore();
  }
  p.restore();
  CloudCurl(p, QPointF(r.left() + 16, r.bottom() - 12), 5, false);
  CloudCurl(p, QPointF(r.right() - 16, r.bottom() - 12), 5, true);
}

void QuitPlaque(QPainter& p) {
  Plaque(p, kQuitPlaque, 4);
  const QPointF mid = kQuitPlaque.center();
  CloudCurl(p, mid + QPointF(-17, 1), 6, false);
  CloudCurl(p, mid + QPointF(17, 1), 6, true);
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
  // The skill bar, its two hints (yellow at (16, 468), red at (16, 485)) and the
  // yellow levels below the icons sit on a dark tray. Its top reaches past the
  // longest hint, "【nn】点技能点数，再次点击此处退出加点状态。" (to x 276), and
  // it joins the strip of the yellow skill title.
  QPainterPath tray;
  tray.moveTo(10, 560);
  tray.lineTo(10, 468);
  tray.quadTo(10, 462, 16, 462);
  tray.lineTo(290, 462);
  tray.quadTo(296, 462, 296, 468);
  tray.lineTo(296, 494);
  tray.lineTo(1003, 494);
  tray.lineTo(1003, 515);
  tray.lineTo(229, 515);
  tray.lineTo(229, 560);
  tray.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kTray);
  p.drawPath(tray);
  p.setPen(QPen(WithAlpha(kGold, 200), 1));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(296, 494.5), QPointF(1003, 494.5));
  p.drawLine(QPointF(229, 514.5), QPointF(1003, 514.5));
  // Wells under the four icons.
  for (const int x : kSlotX) {
    const QRectF well(x - 1.5, 498.5, 51, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawRoundedRect(well, 7, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xc8, 0x9a, 0x3c, 150), 1));
    p.drawRoundedRect(well, 7, 7);
  }
}

// The skill description's panel: paper with a faint grain, a bronze frame with
// fretted corners, and its name faint at the right end, so that it reads as a
// panel also while no skill is selected. The description starts at (232, 517).
void DetailsPanel(QPainter& p) {
  const QRectF r = kDetailsPanel;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xfb, 0xf6, 0xea));
  p.drawRect(r);
  Rng rng = Rng::For("DetailsPanel");
  for (int i = 0; i < 420; ++i) {  // paper fibres
    const QPointF a(rng.Range(r.left(), r.right()), rng.Range(r.top() + 2, r.bottom() - 2));
    const double length = rng.Range(4, 14);
    p.setPen(QPen(QColor(0xb0, 0x96, 0x6a, 10 + rng.Below(14)), 0.8));
    p.drawLine(a, a + QPointF(length, rng.Signed() * 1.2));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x9a, 0x74, 0x3c), 1));
  p.drawLine(QPointF(229, 558.5), QPointF(1003, 558.5));
  p.drawLine(QPointF(1001.5, 515), QPointF(1001.5, 559));
  // Fretted corners at the right end.
  p.setPen(QPen(QColor(0xb4, 0x90, 0x54), 1));
  for (const double y : {518.5, 555.5}) {
    const double dy = y < 537 ? 1 : -1;
    QPainterPath fret;
    fret.moveTo(998.5, y + dy * 9);
    fret.lineTo(998.5, y);
    fret.lineTo(989.5, y);
    fret.lineTo(989.5, y + dy * 5);
    fret.lineTo(994.5, y + dy * 5);
    p.drawPath(fret);
  }
  DrawCentredText(p, QString::fromUtf8("技能详情"), PixelFont(LoadedFonts().kai, 20), QRectF(890, 526, 96, 24),
                  QColor(0xe2, 0xd2, 0xae));
}

}  // namespace

void MakeHudFrame() {
  QImage image = NewPicture(1007, 560);
  QPainter p;
  BeginPainting(p, image);
  LogPanel(p);
  TopBand(p);
  NamePlate(p, kPlayerNamePlate);
  NamePlate(p, kComputerNamePlate);
  AttributeWells(p, kPlayerAttributeX);
  AttributeWells(p, kComputerAttributeX);
  BarTrough(p, QRectF(16, 48, 427, 10));
  BarTrough(p, QRectF(16, 64, 200, 10));
  BarTrough(p, QRectF(565, 48, 427, 10));
  BarTrough(p, QRectF(792, 64, 200, 10));
  HelpPlaque(p);
  RoundPlaque(p);
  QuitPlaque(p);  // over the round plaque's lower edge
  SkillTray(p);
  DetailsPanel(p);
  p.end();
  SavePng(image, kHudFrame);
}

}  // namespace qf::gen
