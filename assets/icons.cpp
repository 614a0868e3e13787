// Skill tiles, passive medallions, status icons, the skill-bar overlays and the bars.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "assets/gen_kit.h"
#include "assets/gen_parts.h"
#include "rules/asset_names.h"
#include "rules/skill_choice.h"
#include "rules/skill_ids.h"
#include "rules/status.h"

namespace qf::gen {
namespace {

struct SkillLook {
  const char* glyph;
  QRgb accent;  // the colour of the glow behind the glyph
};

// Index = active skill id; 0 is the normal attack.
// clang-format off
constexpr std::array<SkillLook, kSkillIds> kSkillLooks = {{
    {"攻", 0xd8a25a}, {"洗", 0xffe08a}, {"雷", 0x8f8cff}, {"月", 0xc8dcff}, {"静", 0xb070e0},
    {"蚀", 0x9ee03a}, {"药", 0xff9a30}, {"船", 0x78b4b0}, {"巫", 0xc060ff}, {"虚", 0x4a6cff},
    {"激", 0xff4a5a}, {"冰", 0x9af0ff}, {"诺", 0xd890ff}, {"镰", 0xb01830}, {"森", 0x6cdc6c},
    {"翼", 0xfff4d0}, {"神", 0xffd040}, {"毒", 0x70e040}, {"斩", 0xff5a20}, {"返", 0xffe6a0},
    {"波", 0x40d8c8}, {"晶", 0x80c8ff}, {"指", 0xd02040}, {"阳", 0xffa020}, {"燃", 0xff7a20},
    {"盾", 0x8090b0}, {"契", 0xe02030}, {"拳", 0x40a0ff}, {"强", 0xff6040}, {"吼", 0xc08040},
    {"剑", 0xd8e4f0}, {"运", 0x60e0c0}, {"灵", 0x60a8ff}, {"怒", 0xff3030}, {"火", 0xff6030},
    {"蛇", 0x90d060}, {"倒", 0xd8b080}, {"鹰", 0x90d0ff}, {"愈", 0x60e0a0}, {"暴", 0xa070ff},
}};
// clang-format on
static_assert(std::all_of(kSkillLooks.begin(), kSkillLooks.end(),
                          [](const SkillLook& l) { return l.glyph != nullptr; }),
              "every skill id must have its look");

// Tile body by skill-bar slot: normal attack, slot 1, slot 2, slot 3.
constexpr std::array<QRgb, 4> kSlotBodies = {0x6e4a22, 0x1b5870, 0x48307a, 0x7a1e26};

enum class Rim { Plain, Buff, Debuff, BuffAndDebuff };

constexpr QRgb kBuffRim = 0xf2c94c;
constexpr QRgb kDebuffRim = 0xe5403a;
constexpr QRgb kPlainRim = 0x9a8f80;
const QColor kSelectColour(0x30, 0xe8, 0xff);  // the selection frame's

// The debuffs: what a cleanse removes, and the two that nothing removes.
bool IsDebuff(const StatusRow& row) { return row.cleansed || row.id == FrostCurseTurns || row.id == StaticStormTurns; }

// Rim of an icon by the statuses shown under its key.
Rim RimOfKey(std::string_view key) {
  bool buff = false, debuff = false;
  for (const StatusRow& row : kStatusRows) {
    if (row.iconKey != key) continue;
    (IsDebuff(row) ? debuff : buff) = true;
  }
  if (buff && debuff) return Rim::BuffAndDebuff;
  if (debuff) return Rim::Debuff;
  return buff ? Rim::Buff : Rim::Plain;
}

bool IsSkillKey(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

QBrush RimBrush(Rim rim, const QRectF& r) {
  switch (rim) {
    case Rim::Buff: return QColor(kBuffRim);
    case Rim::Debuff: return QColor(kDebuffRim);
    case Rim::BuffAndDebuff: {
      QLinearGradient g(r.topLeft(), r.bottomRight());
      g.setColorAt(0.35, QColor(kBuffRim));
      g.setColorAt(0.65, QColor(kDebuffRim));
      return g;
    }
    case Rim::Plain: break;
  }
  return QColor(kPlainRim);
}

// A square tile: dark edge, the body in a vertical gradient, a glow of the
// accent behind the glyph, a gloss, the rim and the glyph.
// A ring colour marks a status that a passive gives: its medallion's ring.
QImage SquareTile(int size, QColor body, QColor accent, Rim rim, const QString& glyph, QColor ring = QColor()) {
  const double s = size;
  const double radius = s * 0.15;
  const double rimWidth = s >= 40 ? 2.4 : 2.0;
  QImage image = NewPicture(size, size);
  QPainter p;
  BeginPainting(p, image);
  const QRectF outer(0.5, 0.5, s - 1, s - 1);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x14, 0x10, 0x14));
  p.drawRoundedRect(outer, radius, radius);

  const QRectF inner = outer.adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth);
  QLinearGradient bodyGradient(inner.topLeft(), inner.bottomLeft());
  bodyGradient.setColorAt(0, body.lighter(150));
  bodyGradient.setColorAt(0.45, body);
  bodyGradient.setColorAt(1, body.darker(210));
  p.setBrush(bodyGradient);
  p.drawRoundedRect(inner, radius * 0.7, radius * 0.7);

  QRadialGradient glow(QPointF(s / 2, s * 0.52), s * 0.42);
  glow.setColorAt(0, WithAlpha(accent, 230));
  glow.setColorAt(0.55, WithAlpha(accent, 90));
  glow.setColorAt(1, WithAlpha(accent, 0));
  p.setBrush(glow);
  p.drawRoundedRect(inner, radius * 0.7, radius * 0.7);

  QLinearGradient gloss(inner.topLeft(), QPointF(inner.left(), inner.top() + inner.height() * 0.5));
  gloss.setColorAt(0, QColor(255, 255, 255, 70));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(gloss);
  p.drawRoundedRect(inner.adjusted(1, 1, -1, -inner.height() * 0.5), radius * 0.6, radius * 0.6);

  QPainterPath frame;
  frame.addRoundedRect(outer, radius, radius);
  QPainterPath hole;
  hole.addRoundedRect(inner, radius * 0.7, radius * 0.7);
  p.setBrush(RimBrush(rim, outer));
  p.drawPath(frame.subtracted(hole));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 60), 1));
  p.drawRoundedRect(inner.adjusted(0.5, 0.5, -0.5, -0.5), radius * 0.7, radius * 0.7);

  if (ring.isValid()) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 150), 3.2));
    p.drawEllipse(QPointF(s / 2, s / 2), s * 0.33, s * 0.33);
    p.setPen(QPen(ring.lighter(120), 1.6));
    p.drawEllipse(QPointF(s / 2, s / 2), s * 0.33, s * 0.33);
  }

  const QFont font = PixelFont(LoadedFonts().kai, s * 0.68);
  const QPointF centre(s / 2, s / 2 + s * 0.01);
  DrawOutlinedText(p, glyph, font, centre + QPointF(s * 0.025, s * 0.04), QColor(0, 0, 0, 110), QColor(0, 0, 0, 110),
                   s * 0.05);
  DrawOutlinedText(p, glyph, font, centre, QColor(0xff, 0xf8, 0xe8), QColor(0x1c, 0x10, 0x08), s * 0.045);
  p.end();
  return image;
}

struct PassiveLook {
  const char* glyph;
  int family;  // index into kPassiveFamilies
};

struct PassiveFamily {
  QRgb body, ring;
};

// Offence, defence, aura, arcane.
// clang-format off
constexpr std::array<PassiveFamily, 4> kPassiveFamilies = {{
    {0x74181a, 0xf07848}, {0x183c6c, 0x78b4e8}, {0x165a38, 0x74d894}, {0x46206e, 0xbc8cf0},
}};
// clang-format on

// clang-format off
constexpr std::array<PassiveLook, kPassiveIds> kPassiveLooks = {{
    {"超", 3}, {"退", 2}, {"序", 2}, {"折", 1}, {"精", 2}, {"移", 0}, {"模", 1}, {"嗜", 0},
    {"竭", 2}, {"奥", 3}, {"反", 1}, {"宴", 0}, {"锁", 3}, {"场", 1}, {"崎", 1}, {"多", 3},
    {"损", 3}, {"混", 0}, {"体", 1}, {"准", 0}, {"壳", 1}, {"咒", 3}, {"射", 0}, {"龙", 2},
    {"生", 1}, {"重", 0}, {"磐", 2}, {"篷", 1}, {"野", 0}, {"智", 3}, {"甲", 1}, {"战", 0},
    {"刀", 0}, {"挥", 0}, {"长", 2}, {"腾", 0}, {"醉", 1}, {"狂", 0}, {"罩", 1}, {"填", 0},
}};
// clang-format on
static_assert(std::all_of(kPassiveLooks.begin(), kPassiveLooks.end(),
                          [](const PassiveLook& l) { return l.glyph != nullptr; }),
              "every passive id must have its look");

// A round medallion of the passive's family, drawn into a square of `size`
// whose top-left corner is at `origin`.
void DrawMedallion(QPainter& p, QPointF origin, double size, int passiveId) {
  const PassiveLook& look = kPassiveLooks[passiveId];
  const PassiveFamily& fam = kPassiveFamilies[look.family];
  const QPointF c = origin + QPointF(size / 2, size / 2);
  const double r = size / 2 - 0.5;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x12, 0x0e, 0x10));
  p.drawEllipse(c, r, r);
  QLinearGradient ring(origin, origin + QPointF(size, size));
  ring.setColorAt(0, QColor(fam.ring).lighter(135));
  ring.setColorAt(0.5, QColor(fam.ring));
  ring.setColorAt(1, QColor(fam.ring).darker(170));
  p.setBrush(ring);
  p.drawEllipse(c, r - 1, r - 1);
  QRadialGradient disc(c - QPointF(0, size * 0.12), r);
  disc.setColorAt(0, QColor(fam.body).lighter(190));
  disc.setColorAt(0.6, QColor(fam.body));
  disc.setColorAt(1, QColor(fam.body).darker(180));
  p.setBrush(disc);
  const double innerR = r - size * 0.11;
  p.drawEllipse(c, innerR, innerR);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 70), 0.8));
  p.drawEllipse(c, innerR - 0.6, innerR - 0.6);
  const QFont font = PixelFont(LoadedFonts().kai, size * 0.62);
  DrawOutlinedText(p, QString::fromUtf8(look.glyph), font, c + QPointF(0.6, 1.0), QColor(0, 0, 0, 120),
                   QColor(0, 0, 0, 120), size * 0.05);
  DrawOutlinedText(p, QString::fromUtf8(look.glyph), font, c, QColor(0xff, 0xf8, 0xe8), QColor(0x16, 0x0c, 0x08),
                   size * 0.045);
}

// The letter status keys: the passive whose status each shows, or a glyph of
// its own for the two statuses that skills give.
struct LetterKey {
  const char* key;
  int passiveId;  // -1: none
  const char* glyph;
};
// clang-format off
constexpr std::array<LetterKey, 16> kLetterKeys = {{
    {"YX", -1, "晕"}, {"CM", -1, "默"}, {"SXKW", 7, ""}, {"CFH", 0, ""}, {"MA", 21, ""},
    {"CS", 24, ""}, {"JLZJ", 25, ""}, {"LWDP", 27, ""}, {"HXHJ", 30, ""}, {"ZY", 31, ""},
    {"ZD", 34, ""}, {"QHTT", 35, ""}, {"ZQ", 36, ""}, {"KZSZX", 37, ""}, {"LHZ", 38, ""},
    {"SJSD", 12, ""},
}};
// clang-format on

const LetterKey& FindLetterKey(std::string_view key) {
  for (const LetterKey& k : kLetterKeys) {
    if (key == k.key) return k;
  }
  Fail(QStringLiteral("no look for the status key %1").arg(QString::fromUtf8(key.data(), key.size())));
}

}  // namespace

void MakeSkillIcons() {
  for (int id = 0; id < kSkillIds; ++id) {
    const int slot = SlotOfSkill(id);
    const SkillLook& look = kSkillLooks[id];
    const Rim rim = id == 0 ? Rim::Plain : RimOfKey(std::to_string(id));
    SavePng(SquareTile(48, QColor(kSlotBodies[slot]), QColor(look.accent), rim, QString::fromUtf8(look.glyph)),
            SkillIconPath(id));
  }
}

void MakeStatusIcons() {
  for (const StatusRow& row : kStatusRows) {
    const std::string_view key = row.iconKey;
    if (key.empty() || IsSkillKey(key)) continue;  // skill keys reuse the skill's icon
    const LetterKey& look = FindLetterKey(key);
    const Rim rim = RimOfKey(key);
    QImage image;
    if (look.passiveId < 0) {
      image = SquareTile(32, QColor(0x5a, 0x14, 0x22), QColor(0xff, 0x70, 0x60), rim, QString::fromUtf8(look.glyph));
    } else {
      const PassiveLook& passive = kPassiveLooks[look.passiveId];
      const PassiveFamily& fam = kPassiveFamilies[passive.family];
      image =
          SquareTile(32, QColor(fam.body), QColor(fam.ring), rim, QString::fromUtf8(passive.glyph), QColor(fam.ring));
    }
    SavePng(image, StatusIconPath(key));
  }
}

void MakePassiveIcons() {
  for (int id = 0; id < kPassiveIds; ++id) {
    QImage image = NewPicture(32, 32);
    QPainter p;
    BeginPainting(p, image);
    DrawMedallion(p, QPointF(0, 0), 32, id);
    p.end();
    SavePng(image, PassiveIconPath(id));
  }
}

void MakeOverlays() {
  const QRectF outer(0.5, 0.5, 47, 47);
  {  // Cooldown: a dark veil with a clock rim; the centre stays plain for the white rounds left.
    QImage image = NewPicture(48, 48);
    QPainter p;
    BeginPainting(p, image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 8, 16, 165));
    p.drawRoundedRect(outer, 7, 7);
    QPainterPath wedge;
    wedge.moveTo(24, 24);
    wedge.arcTo(QRectF(-10, -10, 68, 68), 90, -100);
    wedge.closeSubpath();
    QPainterPath tile;
    tile.addRoundedRect(outer, 7, 7);
    p.setBrush(QColor(150, 170, 210, 45));
    p.drawPath(wedge.intersected(tile));
    p.setPen(QPen(QColor(200, 215, 240, 150), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(24, 24), 19.5, 19.5);
    for (int k = 0; k < 12; ++k) {
      const double a = k * M_PI / 6;
      const double r0 = k % 3 == 0 ? 15.5 : 17.5;
      p.drawLine(QPointF(24 + r0 * std::sin(a), 24 - r0 * std::cos(a)),
                 QPointF(24 + 19.5 * std::sin(a), 24 - 19.5 * std::cos(a)));
    }
    p.end();
    SavePng(image, kCooldownOverlay);
  }
  {  // Silence: a violet veil and a red prohibition ring.
    QImage image = NewPicture(48, 48);
    QPainter p;
    BeginPainting(p, image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 20, 110, 110));
    p.drawRoundedRect(outer, 7, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 0, 10, 170), 6));
    p.drawEllipse(QPointF(24, 24), 16, 16);
    p.drawLine(QPointF(12.7, 35.3), QPointF(35.3, 12.7));
    p.setPen(QPen(QColor(235, 50, 60, 235), 3.4));
    p.drawEllipse(QPointF(24, 24), 16, 16);
    p.drawLine(QPointF(12.7, 35.3), QPointF(35.3, 12.7));
    p.end();
    SavePng(image, kSilenceOverlay);
  }
  {  // Selection frame: a heavy cyan frame with a glow inside, a colour that no
     // icon rim has (their gold, red and grey mark the kind of skill).
    QImage image = NewPicture(48, 48);
    QPainter p;
    BeginPainting(p, image);
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 6; ++k) {  // the glow, fading inwards
      p.setPen(QPen(WithAlpha(kSelectColour, 120 - k * 20), 1));
      p.drawRoundedRect(QRectF(5.5 + k, 5.5 + k, 37 - 2 * k, 37 - 2 * k), 5, 5);
    }
    p.setPen(QPen(QColor(0, 16, 24), 6));
    p.drawRoundedRect(QRectF(3, 3, 42, 42), 6, 6);
    p.setPen(QPen(kSelectColour, 4));
    p.drawRoundedRect(QRectF(3, 3, 42, 42), 6, 6);
    p.setPen(QPen(QColor(0xe8, 0xff, 0xff), 1));
    p.drawRoundedRect(QRectF(3, 3, 42, 42), 6, 6);
    p.end();
    SavePng(image, kSelectFrame);
  }
}

namespace {

// A bar is stretched sideways, so it changes only from top to bottom.
QImage Bar(int width, QColor top, QColor middle, QColor bottom) {
  QImage image(width, 10, QImage::Format_ARGB32);
  // clang-format off
  const std::array<QColor, 10> rows = {
      Mix(top, Qt::white, 0.35), top,    Mix(top, middle, 0.5),    middle, middle,
      Mix(middle, bottom, 0.3),  Mix(middle, bottom, 0.6), bottom, bottom.darker(115), bottom.darker(150),
  };
  // clang-format on
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < width; ++x) image.setPixelColor(x, y, rows[y]);
  }
  return image;
}

}  // namespace

void MakeBars() {
  // Light greens and cyans: the health and magic numbers are written on them in pure blue.
  SavePng(Bar(427, QColor(0xd4, 0xff, 0xa8), QColor(0x6c, 0xde, 0x5a), QColor(0x2a, 0x9a, 0x32)), kHealthBarPicture);
  SavePng(Bar(200, QColor(0xe2, 0xf8, 0xff), QColor(0x8c, 0xda, 0xff), QColor(0x3a, 0x9c, 0xd8)), kMagicBarPicture);
}

}  // namespace qf::gen
