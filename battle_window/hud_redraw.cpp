#include "battle_window/hud_redraw.h"

#include <string>

#include <QPainter>

#include "battle_window/form/hud_texts.h"
#include "battle_window/form/skill_slots.h"
#include "battle_window/form/status_icons.h"
#include "battle_window/status_bars.h"
#include "graphics/paint_png.h"
#include "rules/battle.h"

namespace qf {

namespace {

// The skill bar at y 500: the normal attack's slot 0, then skill slots 1 to 3.
constexpr int kSlotX[] = {16, 69, 122, 175};
constexpr int kSkillBarY = 500;

// The rounds left of a skill on cooldown: x, y, width, height, slot 1 first.
struct Place {
  int x, y, width, height;
};
constexpr Place kCooldownPlaces[kSkillSlots] = {{52, 512, 72, 540}, {87, 512, 107, 550}, {122, 512, 142, 550}};

// Where a side's bars start: the player's grow to the right from x 16, the
// computer's are right-aligned on x 992 and start further right as they shrink.
struct BarStart {
  double healthX, magicX;
  bool rightAligned;
};
constexpr BarStart kBarStarts[2] = {{16, 16, false}, {565, 792, true}};
constexpr double kHealthBarY = 48, kMagicBarY = 64, kBarHeight = 10;

// The passive icons at y 80: Passive1, then Passive2.
constexpr int kPassiveX[2][2] = {{16, 53}, {960, 923}};
constexpr int kPassiveY = 80;

QString Number(long long n) { return QString::number(n); }

// A bar of `value` of `max`, stretched to value / perPixel pixels; computed in
// doubles and handed over as 32-bit reals. Intended: nothing is clamped, so a
// health above its maximum makes the bar longer than the trough.
void PaintBar(QPainter& graphics, StretchedPictures& stretched, const QImage& bar, double startX, bool rightAligned,
              double y, long long value, long long max, double perPixel) {
  if (value <= 0) return;
  const double width = value / perPixel;
  const double x = rightAligned ? startX + (max - value) / perPixel : startX;
  stretched.Draw(graphics, bar, QRectF(static_cast<float>(x), y, static_cast<float>(width), kBarHeight));
}

}  // namespace

HudRedraw::HudRedraw(const QString& programFolder)
    : picFolder_(programFolder + QStringLiteral("/Pic")),
      healthBar_(DecodedPicture(PicturePath(QStringLiteral("Health.png")))),
      magicBar_(DecodedPicture(PicturePath(QStringLiteral("Mana.png")))) {}

QString HudRedraw::PicturePath(const QString& relative) const { return picFolder_ + '/' + relative; }

QImage HudRedraw::Frame() const { return DecodedPicture(PicturePath(QStringLiteral("State.png"))); }

void HudRedraw::Paint(QPainter& graphics, Battle& b) {
  // Smooth stretching is left to the stretched pictures: pictures drawn unscaled
  // look the same without it and draw much faster.
  graphics.setRenderHint(QPainter::Antialiasing);
  PaintBars(graphics, b);
  PaintPng(PicturePath(QStringLiteral("Skills/ZD/0.png")), graphics, kSlotX[0], kSkillBarY);
  PaintTexts(graphics, b);
  PaintSkillSlots(graphics, b);
  const int selected = b.window.SelectedAction;  // kSlotNone: no frame
  if (selected >= kSlotNormalAttack && selected <= kSkillSlots) {
    PaintPng(PicturePath(QStringLiteral("Select.png")), graphics, kSlotX[selected], kSkillBarY);
  }
  PaintPassives(graphics, b);
  const QString iconFolder = PicturePath(QStringLiteral("Skills/ZD"));
  for (const Side s : kSides) {
    DrawStatusIcons(graphics, s, ListStatusIcons(b[s].status), iconFolder, stretched_, text_);
  }
}

void HudRedraw::PaintBars(QPainter& graphics, Battle& b) {
  for (const Side s : kSides) {
    const Fighter& f = b[s].fighter;
    const BarStart start = kBarStarts[Index(s)];
    PaintBar(graphics, stretched_, healthBar_, start.healthX, start.rightAligned, kHealthBarY, f.Health, f.HealthMax,
             f.HealthPerPixel);
    PaintBar(graphics, stretched_, magicBar_, start.magicX, start.rightAligned, kMagicBarY, f.Magic, f.MagicMax,
             f.MagicPerPixel);
  }
}

void HudRedraw::PaintTexts(QPainter& graphics, Battle& b) {
  for (const HudText& t : HudTexts(b)) {
    text_.DrawText(graphics, t.Text, t.Font, t.Colour, t.Size, t.Bold, t.Centred, t.X, t.Y, t.Width, t.Height);
  }
}

void HudRedraw::PaintSkillSlots(QPainter& graphics, Battle& b) {
  const QString cooldown = PicturePath(QStringLiteral("Skills/ZD/CD.png"));
  const QString silence = PicturePath(QStringLiteral("Skills/ZD/Silence.png"));
  for (int slot = 1; slot <= kSkillSlots; ++slot) {
    const SkillSlotView view = ViewSkillSlot(b, slot);
    const int x = kSlotX[slot];
    PaintPng(PicturePath(QStringLiteral("Skills/ZD/") + Number(view.Skill) + QStringLiteral(".png")), graphics, x,
             kSkillBarY);
    if (view.OnCooldown) PaintPng(cooldown, graphics, x, kSkillBarY);
    if (view.Silenced) PaintPng(silence, graphics, x, kSkillBarY);
    if (view.OnCooldown) {
      const Place at = kCooldownPlaces[slot - 1];
      text_.DrawText(graphics, std::to_string(view.RoundsLeft), "黑体", "白色", 25, false, true, at.x, at.y, at.width,
                     at.height);
    }
  }
}

void HudRedraw::PaintPassives(QPainter& graphics, Battle& b) {
  for (const Side s : kSides) {
    const Fighter& f = b[s].fighter;
    const PassiveId passives[2] = {f.Passive1, f.Passive2};
    for (int i = 0; i < 2; ++i) {
      PaintPng(PicturePath(QStringLiteral("Skills/BD/") + Number(passives[i]) + QStringLiteral(".png")), graphics,
               kPassiveX[Index(s)][i], kPassiveY);
    }
  }
}

}  // namespace qf
