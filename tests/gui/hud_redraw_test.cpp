#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "battle_window/battle_window.h"
#include "graphics/text_painter.h"
#include "tests/support/hud_pictures.h"
#include "tests/support/test_battle.h"

namespace qf {
namespace {

using test::PictureColour;

// The window's picture: a colour that no test picture has.
constexpr QRgb kPicture = 0xFFA0B0C0;

// A battle window drawing from a folder of test pictures on a plain picture,
// without the frame unless asked for.
struct Hud {
  explicit Hud(bool withFrame = false)
      : written(test::WriteHudPictures(folder.path(), withFrame)), window(folder.path()) {
    QImage picture(1007, 560, QImage::Format_RGB32);
    picture.fill(kPicture);
    const QString path = folder.filePath("picture.png");
    written = written && picture.save(path);
    window.SetBackground(path);
    b.Main();  // the window's load step, before the test sets the state
    for (const Side s : kSides) {
      Fighter& f = b[s].fighter;
      f.Health = f.HealthMax = 42700;
      f.HealthPerPixel = 100;
      f.Magic = f.MagicMax = 2000;
      f.MagicPerPixel = 10;
      f.Skills = {1, 8, 13};
      f.Passive1 = 2;
      f.Passive2 = 12;
    }
  }
  const QImage& Draw() {
    window.Redraw(b);
    return window.BackImage();
  }

  QTemporaryDir folder;
  bool written;
  test::TestBattle battle;
  Battle& b = battle.b;
  BattleWindow window;
};

QRgb Colour(const char* relative) { return PictureColour(QString::fromUtf8(relative)); }

bool HasInk(const QImage& image, QRect area, QRgb background = kPicture) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) != background) return true;
    }
  }
  return false;
}

// The leftmost and rightmost column of a side's half of the window where a
// bar's rows show its colour in full (the numbers written over the bar hide
// some of its pixels, never all of a column's); {-1, -1} when there is none.
std::pair<int, int> BarColumns(const QImage& image, Side side, int top, QRgb colour) {
  const int from = side == Side::Player ? 0 : 504, to = side == Side::Player ? 504 : 1007;
  int left = -1, right = -1;
  for (int y = top; y < top + 10; ++y) {
    for (int x = from; x < to; ++x) {
      if (image.pixel(x, y) != colour) continue;
      if (left < 0 || x < left) left = x;
      right = std::max(right, x);
    }
  }
  return {left, right};
}

TEST(HudRedraw, BarsGrowFromTheirEndsUnclampedAndVanishAtZero) {
  Hud hud;
  ASSERT_TRUE(hud.written);
  struct Case {
    const char* what;
    Side side;
    long long health;
    std::pair<int, int> columns;  // the fully covered pixels
  };
  const Case cases[] = {
      {"player full", Side::Player, 42700, {16, 442}},
      {"player half", Side::Player, 21350, {16, 228}},  // 213.5 pixels: x 229 is half covered
      {"computer full", Side::Computer, 42700, {565, 991}},
      {"computer half", Side::Computer, 21350, {779, 991}},               // from x 778.5
      {"player above the maximum", Side::Player, 46970, {16, 484}},       // 469.7 pixels
      {"computer above the maximum", Side::Computer, 46970, {523, 991}},  // from x 522.3
      {"player at 0", Side::Player, 0, {-1, -1}},
      {"computer below 0", Side::Computer, -5, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Side s : kSides) hud.b[s].fighter.Health = 42700;
    hud.b[c.side].fighter.Health = c.health;
    EXPECT_EQ(BarColumns(hud.Draw(), c.side, 48, Colour("Health.png")), c.columns);
  }
  // The magic bars: 200 pixels when full, the computer's right-aligned on x 992.
  hud.b[Side::Computer].fighter.Magic = 1000;
  const QImage& image = hud.Draw();
  EXPECT_EQ(BarColumns(image, Side::Player, 64, Colour("Mana.png")), std::make_pair(16, 215));
  EXPECT_EQ(BarColumns(image, Side::Computer, 64, Colour("Mana.png")), std::make_pair(892, 991));
}

// The key whose icon fills a status slot, by the colour in the icon's middle;
// empty for a free slot.
std::string SlotKey(const QImage& image, Side side, int slot) {
  const QRgb shown = image.pixel(StatusSlotAt(side, slot).IconX + 16, 96);
  for (const StatusId id : kStatusIconChecks) {
    std::string key(StatusIconKey(id));
    if (shown == PictureColour(QString::fromStdString("Skills/ZD/" + key + ".png"))) return key;
  }
  return shown == kPicture ? "" : "?";
}

std::vector<std::string> RowKeys(const QImage& image, Side side) {
  std::vector<std::string> keys;
  for (int slot = 0; slot < kStatusSlots; ++slot) keys.push_back(SlotKey(image, side, slot));
  return keys;
}

TEST(HudRedraw, StatusIconsInCheckOrderInTheFirstSevenSlots) {
  Hud hud;
  ASSERT_TRUE(hud.written);
  FighterStatus& player = hud.b[Side::Player].status;
  FighterStatus& computer = hud.b[Side::Computer].status;
  player[BloodlustStacks] = 3;  // the last counter, but the third check
  player[StunTurns] = 2;
  computer[WalrusAttackDownTurns] = 2;
  computer[WalrusPunchReady] = 1;
  computer[FireShieldAmount] = 600;
  const QImage& image = hud.Draw();
  EXPECT_EQ(RowKeys(image, Side::Player), (std::vector<std::string>{"YX", "SXKW", "", "", "", "", ""}));
  EXPECT_EQ(RowKeys(image, Side::Computer), (std::vector<std::string>{"27", "27", "LHZ", "", "", "", ""}));
  // Each with its own number below it.
  const StatusIconList list = ListStatusIcons(computer);
  EXPECT_EQ((std::vector<long long>{list.Counts[0], list.Counts[1], list.Counts[2]}),
            (std::vector<long long>{1, 2, 600}));
  for (int slot = 0; slot < kStatusSlots; ++slot) {
    const StatusSlotPlace at = StatusSlotAt(Side::Computer, slot);
    const QRect number(at.NumberX + at.NumberWidth / 2 - 15, 112, 30, 20);
    EXPECT_EQ(HasInk(image, number), slot < 3) << "slot " << slot;
  }

  // Nine statuses: the first seven in check order; Blind and Frozen are left out.
  for (const StatusId id :
       {FrozenTurns, BlindTurns, HexTurns, GhostShipTurns, ChemicalRageTurns, ArmorCorrodeTurns, SilenceTurns}) {
    player[id] = 1;
  }
  EXPECT_EQ(RowKeys(hud.Draw(), Side::Player), (std::vector<std::string>{"YX", "CM", "SXKW", "5", "6", "7", "8"}));
  EXPECT_EQ(ListStatusIcons(player).Icons[6], "8");
}

TEST(HudRedraw, SkillSlotsShowCooldownAndSilenceButEnrageStaysCastable) {
  Hud hud;
  ASSERT_TRUE(hud.written);
  Combatant& player = hud.b[Side::Player];
  player.fighter.Skills = {1, 8, 33};
  player.status[SilenceTurns] = 2;
  player.cooldowns.Set(1, 2);
  player.cooldowns.Set(33, 0);
  hud.b.window.SelectedAction = 2;
  const QImage& image = hud.Draw();

  const int slotX[] = {69, 122, 175};
  const char* icons[] = {"Skills/ZD/1.png", "Skills/ZD/8.png", "Skills/ZD/33.png"};
  const bool cooldown[] = {true, false, false};
  const bool silenced[] = {true, true, false};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(icons[i]);
    const int x = slotX[i];
    EXPECT_EQ(image.pixel(x + 40, 524), Colour(icons[i]));
    const QPoint cdMarker = QPoint(x, 500) + test::kCooldownMarker.center();
    const QPoint silenceMarker = QPoint(x, 500) + test::kSilenceMarker.center();
    EXPECT_EQ(image.pixel(cdMarker) == Colour("Skills/ZD/CD.png"), cooldown[i]);
    EXPECT_EQ(image.pixel(silenceMarker) == Colour("Skills/ZD/Silence.png"), silenced[i]);
    // The rounds left in white over the icon, only while on cooldown.
    int white = 0;
    for (int y = 500; y < 548; ++y) {
      for (int dx = 6; dx < 42; ++dx) white += image.pixel(x + dx, y) == 0xFFFFFFFF;
    }
    EXPECT_EQ(white > 0, cooldown[i]);
  }
  // The selection frame over slot 2 only; none with nothing selected.
  const QPoint frameMarker = test::kSelectMarker.center();
  EXPECT_EQ(image.pixel(QPoint(122, 500) + frameMarker), Colour("Select.png"));
  EXPECT_NE(image.pixel(QPoint(69, 500) + frameMarker), Colour("Select.png"));
  hud.b.window.SelectedAction = kSlotNone;
  for (const int x : {16, 69, 122, 175}) {
    EXPECT_NE(hud.Draw().pixel(QPoint(x, 500) + frameMarker), Colour("Select.png"));
  }
}

TEST(HudRedraw, HelpAndQuitBoxesAppearWithTheFirstRound) {
  Hud hud;
  ASSERT_TRUE(hud.written);
  const QRect help(470, 8, 70, 20), quit(460, 80, 100, 20);  // around x 503.5 and 508.5
  hud.b.turn.RoundNumber = 0;
  EXPECT_FALSE(HasInk(hud.Draw(), help));
  EXPECT_FALSE(HasInk(hud.Draw(), quit));
  hud.b.turn.RoundNumber = 1;
  EXPECT_TRUE(HasInk(hud.Draw(), help));
  EXPECT_TRUE(HasInk(hud.Draw(), quit));
}

// A text as TextPainter draws it on the window's picture.
QImage Reference(const char* text, const char* font, int size, QRect rect) {
  QImage image(1007, 560, QImage::Format_RGB32);
  image.fill(kPicture);
  {
    QPainter g(&image);
    TextPainter().DrawText(g, text, font, "黑色", size, false, true, rect.x(), rect.y(), rect.width(), rect.height());
  }
  return image;
}

TEST(HudRedraw, TextsFallBackOnSongWithoutTheKaiFace) {
  Hud hud;
  ASSERT_TRUE(hud.written);
  hud.b.turn.RoundNumber = 1;
  hud.b[Side::Computer].fighter.Attack = 1234;
  const QRect quit(334, 80, 349, 20), attack(553, 16, 578, 32);
  const QRect aroundAttack(812, 16, 60, 24);  // centred on x 842, clear of the other numbers
  struct Case {
    bool kai;
    const char* font;
    int quitSize;  // the one size that goes with the font
  };
  for (const Case c : {Case{false, "宋体", 14}, Case{true, "楷体", 16}}) {
    SCOPED_TRACE(c.font);
    hud.b.window.HasKaiTiFont = c.kai;
    const QImage& image = hud.Draw();
    EXPECT_EQ(image.copy(quit), Reference("退出游戏", c.font, c.quitSize, quit).copy(quit));
    EXPECT_EQ(image.copy(aroundAttack), Reference("1234", c.font, 15, attack).copy(aroundAttack));
  }
  EXPECT_NE(Reference("退出游戏", "宋体", 14, quit), Reference("退出游戏", "楷体", 16, quit));
  EXPECT_NE(Reference("1234", "宋体", 15, attack), Reference("1234", "楷体", 15, attack));
}

TEST(HudRedraw, TheFrameLiesOverTheLatestPicture) {
  Hud hud(/*withFrame=*/true);
  ASSERT_TRUE(hud.written);
  const QPoint inPanel(700, 40), belowPanel(700, 300);
  auto pictureOf = [&](QRgb colour) {
    QImage picture(1007, 560, QImage::Format_RGB32);
    picture.fill(colour);
    QString path = hud.folder.filePath(QString::number(colour, 16) + ".png");
    EXPECT_TRUE(picture.save(path));
    return path;
  };
  hud.window.SetBackground(pictureOf(0xFF204080));
  const QRgb firstPanel = hud.Draw().pixel(inPanel);
  EXPECT_EQ(hud.window.BackImage().pixel(belowPanel), 0xFF204080);
  EXPECT_NE(firstPanel, 0xFF204080);  // the panel lies over it

  hud.window.SetBackground(pictureOf(0xFF806020));
  const QImage& image = hud.Draw();
  EXPECT_EQ(image.pixel(belowPanel), 0xFF806020);
  EXPECT_NE(image.pixel(inPanel), firstPanel);
  EXPECT_NE(image.pixel(inPanel), 0xFF806020);
}

}  // namespace
}  // namespace qf
