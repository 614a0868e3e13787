// The four battle backgrounds, the help picture and the start window's picture.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "assets/gen_kit.h"
#include "assets/gen_parts.h"
#include "assets/scenery.h"
#include "rules/asset_names.h"

namespace qf::gen {
namespace {

// Every picture is painted in layers from back to front on a fresh image: sky, distant shapes,
// foreground, then a vignette and, where there are words, the lettering on top. The scene
// functions return the finished image, and the Make functions save it under the name the rest of
// the program reads. Each scene makes its own random generator from a fixed name, so a change to
// the draws in one leaves the others as they are, while moving a draw within a scene changes what
// follows it there. Positions are absolute pixels, so changing a size means redoing the
// coordinates.
constexpr double kW = 1007, kH = 560;

void Banner(QPainter& p, double x, double top, double bottom, const QColor& cloth) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1c, 0x12, 0x0c));
  p.drawRect(QRectF(x - 2, top, 4, bottom - top));
  QPainterPath flag;
  // The cloth flies toward the middle of the picture: a pole at 150 carries it right to 220, one
  // at 857 left to 787.
  const double dir = x < kW / 2 ? 1 : -1;
  flag.moveTo(x, top + 6);
  flag.cubicTo(x + dir * 30, top + 2, x + dir * 40, top + 18, x + dir * 70, top + 10);
  flag.lineTo(x + dir * 62, top + 48);
  flag.cubicTo(x + dir * 40, top + 56, x + dir * 26, top + 42, x, top + 50);
  flag.closeSubpath();
  p.setBrush(cloth);
  p.drawPath(flag);
  p.setBrush(QColor(0xe8, 0xc0, 0x50));
  p.drawEllipse(QPointF(x, top), 4, 4);
}

// 默认背景: an arena platform at dusk below ink mountains.
QImage DuskArena() {
  Rng rng = Rng::For("Background_1");
  QImage image = NewPicture(static_cast<int>(kW), static_cast<int>(kH));
  QPainter p;
  BeginPainting(p, image);
  Sky(p, QRectF(0, 0, kW, kH),
      {{0, QColor(0x24, 0x1c, 0x46)},
       {0.35, QColor(0x7a, 0x3c, 0x5a)},
       {0.55, QColor(0xe0, 0x84, 0x4c)},
       {0.62, QColor(0xf4, 0xc0, 0x70)},
       {1, QColor(0x3a, 0x22, 0x1c)}});
  Glow(p, QPointF(640, 318), 230, QColor(0xff, 0xd8, 0x90, 170));
  Glow(p, QPointF(640, 318), 34, QColor(0xff, 0xf4, 0xd0, 255));
  Ridge(p, rng, kW, 250, 70, kH, QColor(0x8a, 0x5c, 0x78, 200), QColor(0xb0, 0x70, 0x60, 200));
  Mist(p, kW, 300, 60, QColor(0xf8, 0xc8, 0x98, 120));
  Ridge(p, rng, kW, 300, 55, kH, QColor(0x5a, 0x34, 0x4a), QColor(0x7a, 0x44, 0x40));
  Ridge(p, rng, kW, 350, 35, kH, QColor(0x30, 0x1c, 0x2a), QColor(0x40, 0x24, 0x24));
  // The stone platform in perspective.
  QPainterPath floor;
  // The near corners lie 120 pixels outside the picture on both sides, so the platform fills the
  // full width at the bottom edge.
  floor.moveTo(120, 385);
  floor.lineTo(887, 385);
  floor.lineTo(1007 + 120, 560);
  floor.lineTo(-120, 560);
  floor.closeSubpath();
  QLinearGradient stone(0, 385, 0, 560);
  stone.setColorAt(0, QColor(0x8a, 0x70, 0x5c));
  stone.setColorAt(1, QColor(0x4a, 0x38, 0x2c));
  p.setPen(Qt::NoPen);
  p.setBrush(stone);
  p.drawPath(floor);
  // Flagstones, each a little lighter or darker than its neighbours.
  const double rows[] = {385, 405, 432, 468, 512, 560};
  // Maps a fraction t across the platform to x at height y by blending the far edge, 120 to 887,
  // with the near one, -120 to 1127. For t = 0 that gives 120 at y 385, 0 at 472.5 and -120 at
  // 560. The blend is linear in y, so the seams are straight, and the rows grow from 20 to 48
  // pixels toward the viewer.
  const auto edgeX = [](double t, double y) {
    const double depth = (y - 385) / 175;  // 0 at the far edge, 1 at the bottom
    return (120 + 767 * t) + ((-120 + 1247 * t) - (120 + 767 * t)) * depth;
  };
  for (int r = 0; r < 5; ++r) {
    for (int k = 0; k < 12; ++k) {
      QPolygonF stoneTile;
      stoneTile << QPointF(edgeX(k / 12.0, rows[r]), rows[r]) << QPointF(edgeX((k + 1) / 12.0, rows[r]), rows[r])
                << QPointF(edgeX((k + 1) / 12.0, rows[r + 1]), rows[r + 1])
                << QPointF(edgeX(k / 12.0, rows[r + 1]), rows[r + 1]);
      // The shade is used as alpha, below 40 of 255, over a light or a dark tint, so the stone's
      // gradient still shows through.
      const int shade = rng.Below(40);
      p.setBrush(rng.Next() < 0.5 ? QColor(255, 230, 200, shade) : QColor(20, 10, 0, shade));
      p.drawPolygon(stoneTile);
    }
  }
  // The sun's light on the floor, at the same x as the sun. It goes over the tiles but under the
  // seams, which stay dark.
  Glow(p, QPointF(640, 400), 260, QColor(0xff, 0xc8, 0x80, 60));
  p.setPen(QPen(QColor(0x2a, 0x1c, 0x14, 130), 1.2));
  for (int k = 0; k <= 12; ++k) p.drawLine(QPointF(edgeX(k / 12.0, 385), 385), QPointF(edgeX(k / 12.0, 560), 560));
  for (const double y : rows) p.drawLine(QPointF(0, y), QPointF(kW, y));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2a, 0x1a, 0x12));
  p.drawRect(QRectF(110, 380, 787, 6));
  for (const double x : {150.0, 857.0}) Banner(p, x, 250, 384, QColor(0xa8, 0x1c, 0x20));
  for (const double x : {60.0, 947.0}) Banner(p, x, 200, 470, QColor(0x1c, 0x4c, 0x6c));
  Pine(p, QPointF(30, 390), 190, QColor(0x1a, 0x10, 0x14));
  Pine(p, QPointF(985, 392), 170, QColor(0x1a, 0x10, 0x14));
  Vignette(p, QSizeF(kW, kH), 150);
  // Painting ends before the image is handed out, so no painter is still active on it when the
  // caller gets it.
  p.end();
  return image;
}

// 中路鏖战: a lane through a valley, a tower at each side, dust in the air.
QImage MiddleLane() {
  Rng rng = Rng::For("Background_2");
  QImage image = NewPicture(static_cast<int>(kW), static_cast<int>(kH));
  QPainter p;
  BeginPainting(p, image);
  Sky(p, QRectF(0, 0, kW, kH),
      {{0, QColor(0x50, 0x78, 0xa0)},
       {0.4, QColor(0xc8, 0xc0, 0xa0)},
       {0.5, QColor(0xe8, 0xd0, 0xa0)},
       {1, QColor(0x5a, 0x48, 0x2c)}});
  Glow(p, QPointF(300, 150), 260, QColor(0xff, 0xf0, 0xc8, 140));
  Ridge(p, rng, kW, 230, 60, kH, QColor(0x80, 0x94, 0xa0, 220), QColor(0xa8, 0xa8, 0x98, 220));
  Ridge(p, rng, kW, 270, 50, kH, QColor(0x5c, 0x70, 0x58), QColor(0x7a, 0x80, 0x60));
  Mist(p, kW, 290, 50, QColor(0xf0, 0xe0, 0xb8, 140));
  // Valley slopes on both sides, the lane between them.
  QPainterPath left, right, lane;
  // The slope falls from the picture's edge to 470 at y 330, and its partner stops at 540. The gap
  // between them is where the lane, 48 wide at its far end, comes out.
  left.moveTo(0, 250);
  left.cubicTo(220, 270, 380, 300, 470, 330);
  left.lineTo(0, kH);
  left.closeSubpath();
  right.moveTo(kW, 240);
  right.cubicTo(800, 270, 640, 300, 540, 330);
  right.lineTo(kW, kH);
  right.closeSubpath();
  QLinearGradient grass(0, 250, 0, kH);
  grass.setColorAt(0, QColor(0x6a, 0x80, 0x44));
  grass.setColorAt(1, QColor(0x2c, 0x3a, 0x1c));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x9a, 0x80, 0x58));
  // Bare earth under everything from y 320 down. The gap between the slopes widens faster than the
  // lane, so without this the sky's gradient would show on both sides of it.
  p.drawRect(QRectF(0, 320, kW, kH - 320));
  p.setBrush(grass);
  p.drawPath(left);
  p.drawPath(right);
  lane.moveTo(480, 326);
  lane.lineTo(528, 326);
  lane.lineTo(760, kH);
  lane.lineTo(250, kH);
  lane.closeSubpath();
  QLinearGradient dirt(0, 326, 0, kH);
  dirt.setColorAt(0, QColor(0xc8, 0xac, 0x7c));
  dirt.setColorAt(1, QColor(0x7a, 0x5c, 0x3a));
  p.setBrush(dirt);
  p.drawPath(lane);
  // Two towers facing each other.
  for (const double side : {-1.0, 1.0}) {
    // The towers stand at x 203 and 803, 300 either side of the lane's middle; the left one is
    // blue, the right one red.
    const double x = 503 + side * 300;
    const QColor stone = side < 0 ? QColor(0x3a, 0x4a, 0x6a) : QColor(0x6a, 0x30, 0x2c);
    p.setBrush(stone);
    QPainterPath tower;
    tower.moveTo(x - 26, 400);
    tower.lineTo(x - 18, 250);
    tower.lineTo(x + 18, 250);
    tower.lineTo(x + 26, 400);
    tower.closeSubpath();
    p.drawPath(tower);
    p.setBrush(stone.darker(140));
    p.drawRect(QRectF(x - 24, 236, 48, 16));
    // Four merlons 9 wide, 13 apart, span 3 · 13 + 9 = 48, the exact width of the ledge below.
    for (int k = 0; k < 4; ++k) p.drawRect(QRectF(x - 24 + k * 13, 226, 9, 12));
    p.setBrush(QColor(0xff, 0xd0, 0x70, 200));
    p.drawEllipse(QPointF(x, 272), 4, 6);
  }
  for (int i = 0; i < 260; ++i) {  // drifting dust
    // Many faint puffs, with alpha from 8 to 29, build up the haze where they overlap. They follow
    // the towers so that dust hangs in front of them too. The gradient is made anew for each puff
    // because it is fixed to picture coordinates.
    const QPointF c(rng.Range(0, kW), rng.Range(260, kH));
    const double r = rng.Range(10, 40);
    QRadialGradient puff(c, r * 1.8);
    puff.setColorAt(0, QColor(0xf0, 0xd8, 0xa8, 8 + rng.Below(22)));
    puff.setColorAt(1, QColor(0xf0, 0xd8, 0xa8, 0));
    p.setBrush(puff);
    p.drawEllipse(c, r * 1.8, r);
  }
  Mist(p, kW, 380, 90, QColor(0xe8, 0xd0, 0xa0, 90));
  Vignette(p, QSizeF(kW, kH), 130);
  p.end();
  return image;
}

// 赛跑开始: a running track by day, the lanes running to the horizon.
QImage RunningTrack() {
  Rng rng = Rng::For("Background_3");
  QImage image = NewPicture(static_cast<int>(kW), static_cast<int>(kH));
  QPainter p;
  BeginPainting(p, image);
  // The sky stops at the horizon, so its palest blue lies right behind the stands rather than
  // under the grass.
  Sky(p, QRectF(0, 0, kW, 262), {{0, QColor(0x3a, 0x86, 0xd8)}, {1, QColor(0xb8, 0xe0, 0xf8)}});
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 9; ++i) {  // clouds
    const QPointF c(rng.Range(40, 970), rng.Range(40, 190));
    // Six half-transparent ellipses scattered round one centre make a cloud, denser where they
    // overlap.
    for (int k = 0; k < 6; ++k) {
      p.setBrush(QColor(255, 255, 255, 150));
      p.drawEllipse(c + QPointF(rng.Signed() * 50, rng.Signed() * 10), rng.Range(20, 42), rng.Range(12, 22));
    }
  }
  // The stands along the horizon.
  p.setBrush(QColor(0x5a, 0x64, 0x78));
  p.drawRect(QRectF(0, 218, kW, 44));
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 120; ++i) {
      static const QRgb kCrowd[] = {0xd04040, 0xf0d050, 0x4070d0, 0xf0f0f0, 0x40a060, 0xe08030};
      // Lower rows are darker, with factors 110, 122, 134 and 146. The spacing of 8.5 carries 120
      // heads to 1011, just past the right edge.
      p.setBrush(QColor(kCrowd[rng.Below(6)]).darker(110 + row * 12));
      p.drawEllipse(QPointF(i * 8.5 + rng.Signed() * 2, 224 + row * 10), 2.6, 3.2);
    }
  }
  p.setBrush(QColor(0x30, 0x38, 0x48));
  p.drawRect(QRectF(0, 258, kW, 5));
  p.setBrush(QColor(0x3c, 0x9a, 0x3c));
  p.drawRect(QRectF(0, 262, kW, kH - 262));
  // Eight lanes converging on (503, 262).
  const QPointF vanish(503, 230);
  QPainterPath track;
  track.moveTo(300, 262);
  track.lineTo(706, 262);
  track.lineTo(1300, kH);
  track.lineTo(-290, kH);
  track.closeSubpath();
  QLinearGradient clay(0, 262, 0, kH);
  clay.setColorAt(0, QColor(0xd0, 0x60, 0x40));
  clay.setColorAt(1, QColor(0xa8, 0x3c, 0x28));
  p.setBrush(clay);
  p.drawPath(track);
  p.setPen(QPen(QColor(255, 255, 255, 230), 2));
  for (int k = 0; k <= 8; ++k) {
    const double xb = -290 + 1590.0 * k / 8;
    const double xt = 300 + 406.0 * k / 8;
    p.drawLine(QPointF(xt, 262), QPointF(xb, kH));
  }
  (void)vanish;
  p.setPen(QPen(QColor(255, 255, 255, 240), 6));
  p.drawLine(QPointF(-200, 520), QPointF(1207, 520));  // the start line
  p.setPen(Qt::NoPen);
  Vignette(p, QSizeF(kW, kH), 90);
  p.end();
  return image;
}

// 夜魇邪城: a cursed city under a red moon, fog in the streets.
QImage NightCity() {
  Rng rng = Rng::For("Background_4");
  QImage image = NewPicture(static_cast<int>(kW), static_cast<int>(kH));
  QPainter p;
  BeginPainting(p, image);
  Sky(p, QRectF(0, 0, kW, kH),
      {{0, QColor(0x04, 0x04, 0x0c)},
       {0.5, QColor(0x1e, 0x0e, 0x2c)},
       {0.7, QColor(0x3a, 0x12, 0x28)},
       {1, QColor(0x0a, 0x06, 0x0c)}});
  Stars(p, rng, QRectF(0, 0, kW, 260), 260);
  Glow(p, QPointF(760, 130), 210, QColor(0xc0, 0x20, 0x20, 120));
  p.setPen(Qt::NoPen);
  // The gradient's centre is 12 pixels up and left of the disc's, which makes the moon look round
  // and lit from that side. Where the disc reaches past the gradient's radius, the end colour
  // continues.
  QRadialGradient moon(QPointF(748, 118), 48);
  moon.setColorAt(0, QColor(0xff, 0x8a, 0x6a));
  moon.setColorAt(1, QColor(0xb0, 0x1c, 0x1c));
  p.setBrush(moon);
  p.drawEllipse(QPointF(760, 130), 46, 46);
  p.setBrush(QColor(0x60, 0x0c, 0x10, 90));
  p.drawEllipse(QPointF(745, 122), 9, 7);
  p.drawEllipse(QPointF(775, 146), 12, 8);
  Ridge(p, rng, kW, 300, 40, kH, QColor(0x20, 0x0c, 0x20), QColor(0x14, 0x08, 0x14));
  // The skyline: towers with spires and a few lit windows.
  double x = -10;
  // Towers go up from left to right, starting off the edge so that the first one is cut. A step is
  // at least 34 - 6 = 28 pixels, so the loop ends; the random offset makes neighbours overlap or
  // leaves a slit.
  while (x < kW) {
    const double w = rng.Range(34, 80);
    const double top = rng.Range(200, 330);
    // Set again for each tower, because lit windows of the one before may have changed the brush;
    // the spire uses it as well.
    p.setBrush(QColor(0x0c, 0x06, 0x10));
    p.drawRect(QRectF(x, top, w, kH - top));
    if (rng.Next() < 0.45) {
      QPainterPath spire;
      spire.moveTo(x + w * 0.2, top);
      spire.lineTo(x + w * 0.5, top - rng.Range(30, 90));
      spire.lineTo(x + w * 0.8, top);
      spire.closeSubpath();
      p.drawPath(spire);
    }
    for (double wy = top + 12; wy < 420; wy += 18) {
      // The limit of w - 8 keeps windows, 4 wide, inside the right wall. About one in ten is lit,
      // in amber or red, and the rows end at 420, where the first band of fog is thickest.
      for (double wx = x + 6; wx < x + w - 8; wx += 12) {
        if (rng.Next() < 0.1) {
          p.setBrush(rng.Next() < 0.5 ? QColor(0xe8, 0xa0, 0x40, 200) : QColor(0xc8, 0x30, 0x30, 200));
          p.drawRect(QRectF(wx, wy, 4, 6));
        }
      }
    }
    x += w + rng.Range(-6, 8);
  }
  Mist(p, kW, 420, 120, QColor(0x6a, 0x30, 0x70, 110));
  Mist(p, kW, 500, 110, QColor(0x40, 0x20, 0x50, 150));
  Vignette(p, QSizeF(kW, kH), 170);
  p.end();
  return image;
}

}  // namespace

void MakeBackgrounds() {
  // The picture and its entry are matched by position alone: if the order of kBackgroundChoices
  // changes, these calls must follow, or a choice would show another scene.
  SaveJpeg(DuskArena(), kBackgroundChoices[0].file);
  SaveJpeg(MiddleLane(), kBackgroundChoices[1].file);
  SaveJpeg(RunningTrack(), kBackgroundChoices[2].file);
  SaveJpeg(NightCity(), kBackgroundChoices[3].file);
}

// The help texts are laid out twice. A first pass measures them to find how tall the panel must
// be, since the panel has to be painted before the text that lies on it; a second pass draws them.
// Both start at 100 and use the same font, box, flags and step, which must stay equal or the lines
// drift away from the panel.
void MakeHelpPicture() {
  // It fades in to about two thirds over the battle window: strong contrast,
  // and a dark top-right corner under the white close mark at (976, 5).
  Rng rng = Rng::For("Black");
  QImage image = NewPicture(static_cast<int>(kW), static_cast<int>(kH));
  QPainter p;
  BeginPainting(p, image);
  Sky(p, QRectF(0, 0, kW, kH), {{0, QColor(0x0a, 0x0a, 0x12)}, {1, QColor(0x12, 0x12, 0x20)}});
  Ridge(p, rng, kW, 500, 40, kH, QColor(0x1a, 0x1c, 0x2c), QColor(0x14, 0x14, 0x20));
  const Fonts& fonts = LoadedFonts();
  DrawOutlinedText(p, QString::fromUtf8("青锋擂台 · 游戏帮助"), PixelFont(fonts.kai, 34), QPointF(kW / 2, 46),
                   QColor(0xf0, 0xc8, 0x60), QColor(0x20, 0x10, 0x00), 1.2);
  p.setPen(QPen(QColor(0xc8, 0x9a, 0x3c, 200), 1));
  p.drawLine(QPointF(200, 78), QPointF(807, 78));

  struct Entry {
    const char* heading;
    const char* text;
  };
  static const Entry kEntries[] = {
      {"出招", "单击技能栏中的图标查看技能详情，再次单击同一图标施放技能；最左边的图标是普通攻击。"},
      {"被动", "单击名字下方的圆形图标，查看这项被动技能的说明。"},
      {"加点",
       "有技能点数时单击技能栏上方的黄色提示进入加点状态：单击技能图标提升一级（最高4级），"
       "单击自己的名字则攻击力、防御力各加2点，并随机使力量、敏捷或智力加1点。"},
      {"点数", "第1、2回合以及每逢3的倍数的回合，双方各得1点技能点数。"},
      {"先手", "每回合敏捷较高的一方先出手；敏捷相同时电脑先出手。"},
      {"状态", "血条下方是双方的状态图标，数字为剩余的回合、层数或数值；金边为增益，红边为减益。"},
      {"冷却", "施放后的技能进入冷却，图标上的白色数字为剩余回合；被沉默时技能被封印，激怒除外。"},
      {"开关", "巫毒恢复术是开关技能，开启与关闭都不消耗回合。"},
  };
  const QFont heading = PixelFont(fonts.kai, 22);
  const QFont body = PixelFont(fonts.hei, 18, true);
  const int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  // The width of 760 decides where lines wrap. The text hangs from the top left, and the second
  // pass shifts this box down for each entry.
  const QRectF textBox(168, 0, 760, 60);
  // The lines lie on a black panel: about a third of the battle screen still
  // shows through the faded-in picture, and only black lets the least of it
  // through between the white lines.
  double bottom = 100;
  for (const Entry& e : kEntries) {
    const QRectF used = QFontMetricsF(body).boundingRect(textBox, textFlags, QString::fromUtf8(e.text));
    // An entry takes its text height plus 16, but at least 40, which leaves room for the red
    // label. Eight entries thus need at least 320 and end at 420 or lower; they have to stay above
    // 520, where the closing hint stands.
    bottom += std::max(40.0, used.height() + 16);
  }
  p.setPen(QPen(QColor(0xc8, 0x9a, 0x3c, 150), 1));
  p.setBrush(Qt::black);
  // Half-pixel coordinates put the one-pixel border on whole pixels, so it stays sharp.
  p.drawRoundedRect(QRectF(80.5, 90.5, 862, bottom - 90), 10, 10);
  double y = 100;
  for (const Entry& e : kEntries) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x1c, 0x20));
    p.drawRoundedRect(QRectF(96, y + 1, 56, 26), 4, 4);
    DrawCentredText(p, QString::fromUtf8(e.heading), heading, QRectF(96, y + 1, 56, 26), QColor(0xff, 0xf0, 0xd0));
    p.setFont(body);
    p.setPen(Qt::white);
    QRectF used;
    p.drawText(textBox.translated(0, y + 2), textFlags, QString::fromUtf8(e.text), &used);
    // Advances by the height the painter reports, with the formula of the measuring pass.
    y += std::max(40.0, used.height() + 16);
  }
  DrawCentredText(p, QString::fromUtf8("单击右上角的“×”关闭帮助"), PixelFont(fonts.kai, 20), QRectF(0, 520, kW, 28),
                  QColor(0xf0, 0xc8, 0x60));
  p.end();
  SaveJpeg(image, kHelpPicture);
}

namespace {

// The start window's file for one of its resources: the same name in `folder`.
QString StartWindowFile(const QString& folder, std::string_view resource) {
  // Takes what follows the last slash. Without a slash, rfind gives npos, and npos + 1 wraps to 0,
  // so the whole name is used. The size is passed on because a string_view need not end in a zero.
  const std::string_view name = resource.substr(resource.rfind('/') + 1);
  return folder + QLatin1Char('/') + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The plaques that the start window draws behind its texts while they show;
// the picture itself has none, so no empty plaque is ever seen.
void MakeStartPlaques(const QString& folder) {
  {  // under "进入战场", white and red under the mouse
    QImage image = NewPicture(146, 40);
    QPainter p;
    BeginPainting(p, image);
    p.setPen(QPen(QColor(0xc8, 0x9a, 0x3c, 230), 1.5));
    p.setBrush(QColor(0x30, 0x08, 0x08, 220));
    // Inset by half the pen's width, so the 1.5 pixel stroke lies wholly inside: 0.75 + 144.5 +
    // 0.75 = 146.
    p.drawRoundedRect(QRectF(0.75, 0.75, 144.5, 38.5), 8, 8);
    p.end();
    // PNG, because these fills are translucent and JPEG has no alpha channel.
    SavePngTo(image, StartWindowFile(folder, kStartLabelPlaqueResource));
  }
  {  // under the white hint below the open name box
    QImage image = NewPicture(142, 26);
    QPainter p;
    BeginPainting(p, image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x00, 0x00, 190));
    p.drawRoundedRect(QRectF(0, 0, 142, 26), 6, 6);
    p.end();
    SavePngTo(image, StartWindowFile(folder, kNameHintPlaqueResource));
  }
}

QImage StartPicture() {
  constexpr double w = 800, h = 500;
  Rng rng = Rng::For("Start");
  QImage image = NewPicture(static_cast<int>(w), static_cast<int>(h));
  QPainter p;
  BeginPainting(p, image);
  Sky(p, QRectF(0, 0, w, h),
      {{0, QColor(0x0a, 0x16, 0x24)},
       {0.45, QColor(0x1c, 0x3c, 0x4c)},
       {0.7, QColor(0x4a, 0x60, 0x64)},
       {1, QColor(0x10, 0x14, 0x18)}});
  Stars(p, rng, QRectF(0, 0, w, 200), 120);
  Glow(p, QPointF(696, 70), 130, QColor(0xd8, 0xf0, 0xf0, 80));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf0, 0xf4, 0xe8));
  p.drawEllipse(QPointF(696, 70), 36, 36);
  p.setBrush(QColor(0xc8, 0xd0, 0xc8, 120));
  p.drawEllipse(QPointF(684, 62), 7, 6);
  p.drawEllipse(QPointF(706, 82), 5, 4);
  Ridge(p, rng, w, 250, 70, h, QColor(0x3a, 0x58, 0x60, 220), QColor(0x50, 0x68, 0x68, 220));
  Mist(p, w, 300, 60, QColor(0xd0, 0xe0, 0xe0, 90));
  Ridge(p, rng, w, 320, 55, h, QColor(0x1c, 0x30, 0x38), QColor(0x24, 0x38, 0x3c));
  // The pagoda stands on the middle ridge, based at 320, and comes before the nearest ridge, so
  // that one can rise in front of it.
  Pagoda(p, QPointF(690, 318), 120, QColor(0x12, 0x20, 0x28));
  Ridge(p, rng, w, 400, 35, h, QColor(0x0c, 0x14, 0x18), QColor(0x08, 0x0c, 0x10));
  Pine(p, QPointF(40, 470), 230, QColor(0x06, 0x0a, 0x0c));
  Pine(p, QPointF(770, 480), 200, QColor(0x06, 0x0a, 0x0c));
  // Unlike in the battle backgrounds, the vignette precedes the lettering and plates, which
  // therefore keep their full brightness.
  Vignette(p, QSizeF(w, h), 170);

  const Fonts& fonts = LoadedFonts();
  // The title with a sword laid under it.
  p.save();
  // The sword is drawn around its own origin, blade gradient included. It spans -290 to 236, which
  // is 110 to 636 in the picture. The restore below returns to picture coordinates for the title.
  p.translate(400, 96);
  QLinearGradient blade(-230, 0, 230, 0);
  blade.setColorAt(0, QColor(0x90, 0xb0, 0xb0, 230));
  blade.setColorAt(0.6, QColor(0xe8, 0xff, 0xff, 240));
  blade.setColorAt(1, QColor(0xff, 0xff, 0xff, 255));
  QPainterPath sword;
  sword.moveTo(-240, -3);
  sword.lineTo(200, -4);
  sword.lineTo(236, 0);
  sword.lineTo(200, 4);
  sword.lineTo(-240, 3);
  sword.closeSubpath();
  p.setBrush(blade);
  p.drawPath(sword);
  p.setBrush(QColor(0xc8, 0x9a, 0x3c));
  p.drawRect(QRectF(-248, -11, 8, 22));
  p.setBrush(QColor(0x30, 0x1c, 0x10));
  p.drawRect(QRectF(-290, -3.5, 42, 7));
  p.restore();
  QLinearGradient gold(0, 40, 0, 120);
  gold.setColorAt(0, QColor(0xff, 0xf0, 0xb0));
  gold.setColorAt(0.5, QColor(0xf0, 0xc0, 0x50));
  gold.setColorAt(1, QColor(0xb0, 0x78, 0x20));
  {
    QPainterPath title;
    title.addText(0, 0, PixelFont(fonts.kai, 76), QString::fromUtf8("青锋擂台"));
    // Text is added from its baseline, so the title is moved by the centre of its real outline;
    // the letters themselves, not their font box, are centred on (400, 86).
    title.translate(QPointF(400, 86) - title.boundingRect().center());
    // The 7 pixel stroke straddles the letters' edge. The gold fill drawn afterwards covers its
    // inner half and leaves a dark rim of 3.5 pixels; in the reverse order the stroke would eat
    // into the strokes of the characters.
    p.setPen(QPen(QColor(0x10, 0x08, 0x00, 230), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(title);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(title);
  }
  DrawOutlinedText(p, QString::fromUtf8("两个名字 · 一场对决"), PixelFont(fonts.kai, 20), QPointF(400, 146),
                   QColor(0xe0, 0xec, 0xe8), QColor(0x08, 0x10, 0x14), 1.5);

  // Plates under the two names (light grey 36 pt) and the name boxes.
  for (const double x : {24.0, 472.0}) {
    // The plates mirror each other about x 400: 24 to 328 and 472 to 776. The labels above use
    // their centres, 176 and 624.
    const QRectF plate(x, 170, 304, 84);
    p.setPen(QPen(QColor(0xc8, 0x9a, 0x3c, 220), 1.5));
    p.setBrush(QColor(0x06, 0x0c, 0x10, 170));
    p.drawRoundedRect(plate, 10, 10);
    p.setPen(QPen(QColor(0xc8, 0x9a, 0x3c, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(4, 4, -4, -4), 7, 7);
  }
  DrawOutlinedText(p, QString::fromUtf8("玩家"), PixelFont(fonts.kai, 16), QPointF(176, 159), QColor(0xf0, 0xd8, 0x98),
                   QColor(0x06, 0x0c, 0x10), 1.5);
  DrawOutlinedText(p, QString::fromUtf8("电脑"), PixelFont(fonts.kai, 16), QPointF(624, 159), QColor(0xf0, 0xd8, 0x98),
                   QColor(0x06, 0x0c, 0x10), 1.5);
  // Crossed swords between the plates.
  p.save();
  p.translate(400, 212);
  for (const double angle : {45.0, -45.0}) {
    // Saved for each sword, since rotations add up: without it the second would turn by 45 - 45 =
    // 0 degrees and lie flat.
    p.save();
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0xf0, 0xf0));
    QPainterPath b;
    b.moveTo(-40, -2.5);
    b.lineTo(30, -2.5);
    b.lineTo(40, 0);
    b.lineTo(30, 2.5);
    b.lineTo(-40, 2.5);
    b.closeSubpath();
    p.drawPath(b);
    p.setBrush(QColor(0xc8, 0x9a, 0x3c));
    p.drawRect(QRectF(-42, -8, 4, 16));
    p.setBrush(QColor(0x40, 0x20, 0x10));
    p.drawRect(QRectF(-56, -2.5, 14, 5));
    p.restore();
  }
  p.restore();
  QRadialGradient seal(QPointF(400, 212), 20);
  seal.setColorAt(0, QColor(0xd0, 0x30, 0x28));
  seal.setColorAt(1, QColor(0x80, 0x10, 0x10));
  p.setBrush(seal);
  p.setPen(QPen(QColor(0xf0, 0xc8, 0x60), 1.5));
  p.drawEllipse(QPointF(400, 212), 18, 18);
  DrawOutlinedText(p, QString::fromUtf8("战"), PixelFont(fonts.kai, 24), QPointF(400, 212), QColor(0xff, 0xf0, 0xd0),
                   QColor(0x40, 0x08, 0x08), 1);

  // Dark corners under the white close mark and the bottom-left controls.
  Glow(p, QPointF(785, 14), 40, QColor(0, 0, 0, 170));
  p.setBrush(QColor(0x00, 0x00, 0x00, 150));
  p.drawRoundedRect(QRectF(2, 440, 186, 56), 8, 8);
  p.end();
  return image;
}

}  // namespace

// The scene is opaque and goes out as JPEG, the plaques separately as PNG. The folder has to
// exist; main makes it before calling this.
void MakeStartPictures(const QString& folder) {
  SaveJpegTo(StartPicture(), StartWindowFile(folder, kStartPictureResource));
  MakeStartPlaques(folder);
}

}  // namespace qf::gen
