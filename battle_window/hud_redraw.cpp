#include "battle_window/hud_redraw.h"

#include <string>

#include "battle_window/form/hud_texts.h"
#include "battle_window/form/skill_slots.h"
#include "battle_window/form/status_icons.h"
#include "battle_window/picture_boxes.h"
#include "battle_window/status_bars.h"
#include "graphics/paint_png.h"
#include "rules/asset_names.h"
#include "rules/battle.h"

namespace qf {

namespace {

// Each item's slot: its place in the order of painting.
constexpr int kBarSlot = 0;  // the player's health and magic, then the computer's
constexpr int kAttackIconSlot = 10;
// Text n of the display in 100 + 100 n; the battle log's lines follow its slot.
constexpr int TextSlot(int number) { return 100 + 100 * number; }
constexpr int kLogLines = 99;
constexpr int SkillSlotSlot(int slot) { return 3000 + 10 * slot; }  // + 0 icon, 1 cooldown, 2 silence, 3 rounds left
constexpr int kSelectSlot = 3100;
constexpr int kPassiveSlot = 3200;                                  // + 2 side + Passive1 or 2
constexpr int StatusSlot(Side s) { return 4000 + 100 * Index(s); }  // + 2 slot + icon or number

// The skill bar at y 500: the normal attack's slot 0, then skill slots 1 to 3.
constexpr int kSlotX[] = {16, 69, 122, 175};
constexpr int kSkillBarY = 500;

// The rounds left of a skill on cooldown: x, y, width, height, slot 1 first.
constexpr QRect kCooldownPlaces[kSkillSlots] = {{52, 512, 72, 540}, {87, 512, 107, 550}, {122, 512, 142, 550}};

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

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A bar of `value` of `max`, stretched to value / perPixel pixels; computed in
// doubles and handed over as 32-bit reals. Intended: nothing is clamped, so a
// health above its maximum makes the bar longer than the trough.
void PlaceBar(DisplayList& list, int slot, StretchedPictures& stretched, const QImage& bar, double startX,
              bool rightAligned, double y, long long value, long long max, double perPixel) {
  if (value <= 0) return;
  const double width = value / perPixel;
  const double x = rightAligned ? startX + (max - value) / perPixel : startX;
  stretched.Place(list, slot, bar, QRectF(static_cast<float>(x), y, static_cast<float>(width), kBarHeight));
}

}  // namespace

HudRedraw::HudRedraw(const QString& programFolder)
    : programFolder_(programFolder),
      healthBar_(DecodedPicture(PicturePath(kHealthBarPicture), PictureBox(kHealthBarPicture))),
      magicBar_(DecodedPicture(PicturePath(kMagicBarPicture), PictureBox(kMagicBarPicture))),
      select_(PictureOf(kSelectFrame)),
      cooldown_(PictureOf(kCooldownOverlay)),
      silence_(PictureOf(kSilenceOverlay)) {
  for (int id = 0; id < kSkillIds; ++id) skillIcons_[id] = PictureOf(SkillIconPath(id));
  for (int id = 0; id < kPassiveIds; ++id) passiveIcons_[id] = PictureOf(PassiveIconPath(id));
  for (int id = 0; id < kStatusCount; ++id) {
    statusIcons_[id] = PictureOf(StatusIconPath(StatusIconKey(static_cast<StatusId>(id))));
  }
}

const QImage& HudRedraw::Picture::Get() {
  if (image.isNull()) image = DecodedPicture(path, box);
  return image;
}

QString HudRedraw::PicturePath(std::string_view relative) const { return programFolder_ + '/' + FromUtf8(relative); }

HudRedraw::Picture HudRedraw::PictureOf(std::string_view relative) const {
  return {PicturePath(relative), PictureBox(relative), {}};
}

QImage HudRedraw::Frame() const { return ReadPicture(PicturePath(kHudFrame), PictureBox(kHudFrame)); }

void HudRedraw::Compose(Battle& b, DisplayList& list) {
  ComposeBars(b, list);
  Place(list, kAttackIconSlot, {kSlotX[0], kSkillBarY}, skillIcons_[kNormalAttack].Get());
  ComposeTexts(b, list);
  ComposeSkillSlots(b, list);
  const int selected = b.window.SelectedAction;  // kSlotNone: no frame
  if (selected >= kSlotNormalAttack && selected <= kSkillSlots) {
    Place(list, kSelectSlot, {kSlotX[selected], kSkillBarY}, select_.Get());
  }
  ComposePassives(b, list);
  ComposeStatusIcons(b, list);
}

void HudRedraw::Forget() {
  texts_.Clear();
  stretched_.Clear();
}

void HudRedraw::ComposeBars(Battle& b, DisplayList& list) {
  for (const Side s : kSides) {
    const Fighter& f = b[s].fighter;
    const BarStart start = kBarStarts[Index(s)];
    const int slot = kBarSlot + 2 * Index(s);
    PlaceBar(list, slot, stretched_, healthBar_, start.healthX, start.rightAligned, kHealthBarY, f.Health, f.HealthMax,
             f.HealthPerPixel);
    PlaceBar(list, slot + 1, stretched_, magicBar_, start.magicX, start.rightAligned, kMagicBarY, f.Magic, f.MagicMax,
             f.MagicPerPixel);
  }
}

void HudRedraw::ComposeTexts(Battle& b, DisplayList& list) {
  for (const HudText& t : HudTexts(b)) {
    const TextStyle style{t.Font, t.Colour, t.Size, t.Bold, t.Centred};
    const QRect rect(t.X, t.Y, t.Width, t.Height);
    if (t.ByLine) {
      texts_.PlaceByLine(list, TextSlot(t.Number), kLogLines, t.Text, style, rect);
    } else {
      texts_.Place(list, TextSlot(t.Number), t.Text, style, rect);
    }
  }
}

void HudRedraw::ComposeSkillSlots(Battle& b, DisplayList& list) {
  const TextStyle roundsLeft{"黑体", "白色", 25, false, true};
  for (int slot = 1; slot <= kSkillSlots; ++slot) {
    const SkillSlotView view = ViewSkillSlot(b, slot);
    const QPoint at(kSlotX[slot], kSkillBarY);
    const int first = SkillSlotSlot(slot);
    if (view.Skill >= 0 && view.Skill < kSkillIds) Place(list, first, at, skillIcons_[view.Skill].Get());
    if (view.OnCooldown) Place(list, first + 1, at, cooldown_.Get());
    if (view.Silenced) Place(list, first + 2, at, silence_.Get());
    if (view.OnCooldown) {
      texts_.Place(list, first + 3, std::to_string(view.RoundsLeft), roundsLeft, kCooldownPlaces[slot - 1]);
    }
  }
}

void HudRedraw::ComposePassives(Battle& b, DisplayList& list) {
  for (const Side s : kSides) {
    const Fighter& f = b[s].fighter;
    const PassiveId passives[2] = {f.Passive1, f.Passive2};
    for (int i = 0; i < 2; ++i) {
      if (passives[i] < 0 || passives[i] >= 40) continue;  // no such picture
      Place(list, kPassiveSlot + 2 * Index(s) + i, {kPassiveX[Index(s)][i], kPassiveY},
            passiveIcons_[passives[i]].Get());
    }
  }
}

void HudRedraw::ComposeStatusIcons(Battle& b, DisplayList& list) {
  for (const Side s : kSides) {
    const StatusIconList icons = ListStatusIcons(b[s].status);
    std::array<QImage, kStatusSlots> pictures;
    for (int slot = 0; slot < kStatusSlots && !icons.Icons[slot].empty(); ++slot) {
      pictures[slot] = statusIcons_[icons.Statuses[slot]].Get();
    }
    PlaceStatusIcons(list, StatusSlot(s), s, icons, pictures, stretched_, texts_);
  }
}

}  // namespace qf
