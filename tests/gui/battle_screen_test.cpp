// What a player reads on the battle screen, drawn by the real window from the
// game's own pictures: every text on a plate of the frame with a margin and in
// a contrast that reads, plaques that fit their click boxes and look finished
// while empty, and a help picture that stays readable over the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QImageReader>
#include <QTest>

#include "platform/qt/program_folder.h"
#include "rules/asset_names.h"
#include "tests/support/plain_fighters.h"
#include "tests/support/qt_battle.h"
#include "tests/support/screen_pixels.h"

namespace qf {
namespace {

using test::Contrast;
using test::LowestContrast;

constexpr QRgb kBlack = 0xFF000000, kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kYellow = 0xFFFFFF00;

QImage GamePicture(std::string_view relative) {
  return QImageReader(ProgramPath(QString::fromUtf8(relative.data(), static_cast<qsizetype>(relative.size())))).read();
}

// The battle window in round 1 over the brightest background, nothing
// selected, every label hidden; the opening's state when asked.
struct BattleScreen : ::testing::Test {
  void SetUp() override {
    test::MakePlainFighters(b);
    b[Side::Player].fighter.Skills = {5, 38, 13};
    b[Side::Player].fighter.Levels = {1, 1, 1};
    b.turn.RoundNumber = 1;
    b.turn.PlayerTurn = true;
    battle.port.ShowBattleWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.SetBackground(ProgramPath(QString::fromUtf8(kBackgroundChoices[2].file.data())));
    for (const LabelId id : {LabelId::Label1, LabelId::Label2, LabelId::Label13, LabelId::Label14, LabelId::Label18}) {
      w.ShowLabel(id, {"", false});
    }
    Redraw();
  }
  void Redraw() {
    b.RequestRedraw();
    battle.clock.Advance(1);
  }
  QImage Shot() { return w.grab().toImage(); }

  test::QtBattle battle{ProgramFolder()};
  Battle& b = battle.b;
  BattleWindow& w = battle.Window();
  const QImage frame = GamePicture(kHudFrame);
};

// True when every pixel within `margin` of each ink pixel is an opaque pixel of
// the frame: the text lies on a plate, clear of its edge.
bool OnOpaquePlates(const QImage& frame, const std::vector<QPoint>& ink, int margin, QPoint* outside) {
  for (const QPoint p : ink) {
    for (int dy = -margin; dy <= margin; ++dy) {
      for (int dx = -margin; dx <= margin; ++dx) {
        const QPoint q = p + QPoint(dx, dy);
        if (!frame.rect().contains(q) || qAlpha(frame.pixel(q)) < 255) {
          *outside = q;
          return false;
        }
      }
    }
  }
  return true;
}

TEST_F(BattleScreen, EveryTextLiesOnItsPlateWithAMarginAndReadsAgainstIt) {
  ASSERT_FALSE(frame.isNull());
  const auto label = [this](LabelId id, const char* caption) {
    return [this, id, caption](bool shown) { w.ShowLabel(id, {caption, shown}); };
  };
  const auto drawnTexts = [this](bool shown) {  // "帮助" and "退出游戏", from the first round on
    b.turn.RoundNumber = shown ? 1 : 0;
    Redraw();
  };
  struct Case {
    const char* what;
    std::function<void(bool)> show;
    QRgb colour;
    QRect within;  // the part of the screen where this text's ink is looked for
  };
  const QRect all(0, 0, 1007, 560);
  const Case cases[] = {
      {"the skill-point hint in the allocation mode, two-digit points",
       label(LabelId::Label18, "【12】点技能点数，再次点击此处退出加点状态。"), kYellow, all},
      {"the skill-point hint, two-digit points", label(LabelId::Label18, "【12】点技能点数，点击这里进行加点。"),
       kYellow, all},
      {"the red hint", label(LabelId::Label13, "点击查看技能详情，再次点击施放技能。"), kRed, all},
      {"the round-end countdown", label(LabelId::Label13, "3秒后进入下一回合。"), kRed, all},
      {"a three-digit round", label(LabelId::Label14, "888"), kBlue, all},
      {"a five-character player", label(LabelId::Label1, "欧阳修司马"), kBlack, all},
      {"a five-character computer", label(LabelId::Label2, "诸葛孔明亮"), kBlack, all},
      {"帮助", drawnTexts, kBlack, QRect(440, 0, 130, 30)},
      {"退出游戏", drawnTexts, kBlack, QRect(440, 78, 130, 28)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.show(true);
    const QImage with = Shot();
    c.show(false);
    const QImage without = Shot();
    const std::vector<QPoint> ink = test::Ink(with.copy(c.within), without.copy(c.within));
    ASSERT_FALSE(ink.empty());
    std::vector<QPoint> placed;
    for (const QPoint p : ink) placed.push_back(p + c.within.topLeft());
    QPoint outside;
    EXPECT_TRUE(OnOpaquePlates(frame, placed, 3, &outside))
        << "off its plate near " << outside.x() << "," << outside.y();
    EXPECT_GE(LowestContrast(c.colour, without, test::BoundingBox(placed)), 4.5);
  }
}

TEST_F(BattleScreen, TheHelpPlaqueLiesOverItsClickBox) {
  const QRect clickBox(489, 8, 56, 17);  // x 489–544, y 8–24
  for (int y = clickBox.top(); y <= clickBox.bottom(); ++y) {
    for (int x = clickBox.left(); x <= clickBox.right(); ++x)
      ASSERT_EQ(qAlpha(frame.pixel(x, y)), 255) << x << "," << y;
  }
  int left = clickBox.left(), right = clickBox.right();  // the plaque's row through the box
  while (qAlpha(frame.pixel(left - 1, 16)) == 255) --left;
  while (qAlpha(frame.pixel(right + 1, 16)) == 255) ++right;
  EXPECT_GE(left, clickBox.left() - 4);
  EXPECT_LE(right, clickBox.right() + 4);
}

// The strongest contrast between two pixels of one row of `area`: a vertical
// gradient has none, an engraved or printed mark has some.
double MarkContrast(const QImage& image, QRect area) {
  double strongest = 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      strongest = std::max(strongest, Contrast(image.pixel(x, y), image.pixel(area.left(), y)));
    }
  }
  return strongest;
}

TEST_F(BattleScreen, BeforeTheFirstRoundThePlaquesCarryMarksOfTheirOwn) {
  b.turn.RoundNumber = 0;  // the opening: no "帮助", no "退出游戏", no round
  Redraw();
  const QImage opening = Shot();
  struct Plaque {
    const char* what;
    QRect face;
  };
  const Plaque plaques[] = {
      {"帮助", QRect(489, 8, 56, 17)},
      {"the round", QRect(468, 40, 77, 32)},
      {"退出游戏", QRect(476, 83, 64, 14)},
  };
  for (const Plaque& p : plaques) EXPECT_GE(MarkContrast(opening, p.face), 1.3) << p.what;
}

TEST_F(BattleScreen, TheDetailsPanelIsFramedAndTheDescriptionReadsAllOverIt) {
  const QImage empty = Shot();
  const QRgb face = empty.pixel(600, 537);
  struct Edge {
    const char* what;
    QPoint from, step;
    int length;
  };
  const Edge edges[] = {
      {"top", {240, 514}, {1, 0}, 750},
      {"bottom", {240, 558}, {1, 0}, 750},
      {"right", {1001, 520}, {0, 1}, 35},
  };
  for (const Edge& e : edges) {
    int lined = 0;
    for (int k = 0; k < e.length; ++k) lined += Contrast(empty.pixel(e.from + e.step * k), face) >= 1.5;
    EXPECT_GE(lined, e.length * 9 / 10) << e.what;
  }
  EXPECT_GE(MarkContrast(empty, QRect(890, 526, 96, 24)), 1.2) << "its faint title";
  // Wherever a description runs, black keeps a high contrast; so does the yellow title on its strip.
  EXPECT_GE(LowestContrast(kBlack, empty, QRect(232, 517, 768, 40)), 4.5);
  EXPECT_GE(LowestContrast(kYellow, empty, QRect(232, 498, 768, 15)), 4.5);
}

// The help's text after the fade-in over a busy battle screen: its lines against
// what lies between their glyphs, where about a third of the battle shows.
TEST_F(BattleScreen, TheHelpStaysReadableOverTheBattleThatShowsThrough) {
  std::string log;
  for (int line = 0; line < 18; ++line) log += "\n【普通伤害】张三抡起锤子对李四一顿猛砸，造成720点伤害。";
  b.ReplaceLog(log);
  Redraw();
  QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, QPoint(500, 16));
  battle.clock.Advance(11 * 20);
  ASSERT_TRUE(b.window.OverlayShown);
  const QImage shown = Shot();
  const QImage help = GamePicture(kHelpPicture);
  ASSERT_FALSE(help.isNull());

  const QRect body(160, 100, 770, 330);  // the help's lines
  std::vector<double> glyphs, between;
  for (int y = body.top(); y <= body.bottom(); ++y) {
    for (int x = body.left(); x <= body.right(); ++x) {
      const double inHelp = test::RelativeLuminance(help.pixel(x, y));
      if (inHelp >= 0.8) {
        glyphs.push_back(test::RelativeLuminance(shown.pixel(x, y)));
      } else if (inHelp <= 0.02) {
        bool nearGlyph = false;
        for (int d = -2; d <= 2 && !nearGlyph; ++d) {
          nearGlyph = test::RelativeLuminance(help.pixel(x + d, y)) > 0.02 ||
                      test::RelativeLuminance(help.pixel(x, y + d)) > 0.02;
        }
        if (!nearGlyph) between.push_back(test::RelativeLuminance(shown.pixel(x, y)));
      }
    }
  }
  ASSERT_GT(glyphs.size(), 1000u);
  ASSERT_GT(between.size(), 10000u);
  const auto at = [](std::vector<double>& values, double share) {
    const auto k = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), k, values.end());
    return *k;
  };
  // The typical glyph against the lighter ground between them: the enhanced
  // level, as a text over the ghost of another needs.
  EXPECT_GE((at(glyphs, 0.5) + 0.05) / (at(between, 0.9) + 0.05), 7.0);
}

}  // namespace
}  // namespace qf
