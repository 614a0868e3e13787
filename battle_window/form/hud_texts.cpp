#include "battle_window/form/hud_texts.h"

#include "rules/battle.h"

namespace qf {

namespace {

constexpr std::string_view kBlack = "黑色", kYellow = "黄色", kBlue = "蓝色";
constexpr int kLogNumber = 20;

std::string Number(long long n) { return std::to_string(n); }

std::string Fraction(long long value, long long max) { return Number(value) + "/" + Number(max); }

// The attribute numbers' rectangles (x, width) at y 16, height 32: attack,
// defence, strength, agility, intelligence. The player's run to the right, the
// computer's to the left.
struct Span {
  int x, width;
};
constexpr Span kAttributeSpans[2][5] = {
    {{100, 125}, {140, 165}, {185, 210}, {225, 250}, {265, 290}},
    {{553, 578}, {513, 538}, {472, 497}, {432, 457}, {392, 417}},
};
// The skill levels' rectangles (x, width) at y 548, height 552, slot 1 first.
constexpr Span kLevelSpans[3] = {{58, 63}, {94, 99}, {130, 135}};

// Health and magic "value/max": x, y, width, height of each, per side.
struct Place {
  int x, y, width, height;
};
constexpr Place kHealthPlaces[2] = {{130, 46, 190, 55}, {510, 46, 580, 55}};
constexpr Place kMagicPlaces[2] = {{65, 63, 95, 80}, {585, 63, 615, 80}};

}  // namespace

std::vector<HudText> HudTexts(Battle& b) {
  const bool kai = b.window.HasKaiTiFont;
  const std::string_view font = kai ? "楷体" : "宋体";
  std::vector<HudText> texts;
  texts.reserve(22);
  auto add = [&](int number, std::string text, std::string_view colour, int size, bool bold, bool centred, Place at) {
    texts.push_back({number, number == kLogNumber, std::move(text), font, colour, size, bold, centred, at.x, at.y,
                     at.width, at.height});
  };

  // The help and quit boxes appear with the first round.
  if (b.turn.RoundNumber != 0) {
    add(1, "帮助", kBlack, 16, false, true, {329, 8, 349, 20});
    add(2, "退出游戏", kBlack, kai ? 16 : 14, false, true, {334, 80, 349, 20});
  }
  for (const Side s : kSides) {
    const Fighter& f = b[s].fighter;
    const long long attributes[5] = {f.Attack, f.Defence, f.Strength, f.Agility, f.Intelligence};
    for (int i = 0; i < 5; ++i) {
      const Span span = kAttributeSpans[Index(s)][i];
      add(3 + 5 * Index(s) + i, Number(attributes[i]), kBlack, 15, false, true, {span.x, 16, span.width, 32});
    }
  }
  const Fighter& player = b[Side::Player].fighter;
  for (int slot = 1; slot <= 3; ++slot) {
    const Span span = kLevelSpans[slot - 1];
    add(12 + slot, Number(player.Level(slot)), kYellow, 12, true, true, {span.x, 548, span.width, 552});
  }
  for (const Side s : kSides) {
    const Fighter& f = b[s].fighter;
    const int number = 16 + 2 * Index(s);
    add(number, Fraction(f.Health, f.HealthMax), kBlue, 12, false, true, kHealthPlaces[Index(s)]);
    add(number + 1, Fraction(f.Magic, f.MagicMax), kBlue, 12, false, true, kMagicPlaces[Index(s)]);
  }
  // Wrapped at the window's width and cut off at y 565.
  add(kLogNumber, b.Main().Text1, kBlack, 18, false, true, {10, 108, 993, 457});
  if (!b.lookup.SkillDetailTitle.empty()) {
    add(21, std::string(b.lookup.SkillDetailTitle), kYellow, 16, false, false, {232, 498, 1000, 510});
  }
  if (!b.lookup.SkillDetailText.empty()) {
    add(22, std::string(b.lookup.SkillDetailText), kBlack, 16, false, false, {232, 517, 775, 540});
  }
  return texts;
}

}  // namespace qf
