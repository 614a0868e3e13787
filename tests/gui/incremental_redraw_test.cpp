// The redraw paints again only where the display changed, over the back image it
// keeps, and every redraw of a duel leaves the same pixels as a redraw from
// scratch.
#include <gtest/gtest.h>

#include <random>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

#include "battle_window/display_list.h"
#include "battle_window/form/clicks.h"
#include "start_window/form/start_battle.h"
#include "tests/support/drawn_duel.h"
#include "tests/support/qt_battle.h"

namespace qf {
namespace {

QImage Filled(QSize size, QRgb colour) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return image;
}

// The display's pixels when all of it is painted.
QImage Composed(const QImage& base, const DisplayList& list) {
  QImage image = base.copy();
  Recompose(image, base, list, {image.rect()});
  return image;
}

QRegion RegionOf(const std::vector<QRect>& rects) {
  QRegion region;
  for (const QRect& r : rects) region += r;
  return region;
}

long long Area(const QRegion& region) {
  long long area = 0;
  for (const QRect& r : region) area += qlonglong{r.width()} * r.height();
  return area;
}

Placed Whole(int slot, QPoint at, const QImage& image) { return {slot, image.rect().translated(at), at, image, {}, 0}; }

TEST(DisplayList, OnlyTheItemsThatChangedArePaintedAgainWithWhateverLiesThere) {
  QImage base(200, 100, QImage::Format_RGB32);
  base.fill(0xFF204060);
  const QImage red = Filled({40, 40}, 0xFFFF0000), half = Filled({40, 40}, 0x80008000);
  // Item 2 lies over item 1 in part; item 3 lies apart.
  const DisplayList last = {Whole(1, {10, 10}, red), Whole(2, {30, 20}, half), Whole(3, {150, 50}, red)};
  struct Case {
    const char* what;
    DisplayList next;
    QRegion changed;
  };
  const QImage otherRed = red.copy();  // the same pixels, but other picture data: painted again
  const Case cases[] = {
      {"nothing changed", last, {}},
      {"item 1 moved", {Whole(1, {12, 10}, red), last[1], last[2]}, QRegion(10, 10, 40, 40) + QRegion(12, 10, 40, 40)},
      {"item 2 gone", {last[0], last[2]}, QRegion(30, 20, 40, 40)},
      {"item 3 drawn in part",
       {last[0], last[1], {3, QRect(150, 50, 20, 40), {150, 50}, red, {}, 0}},
       QRegion(150, 50, 40, 40)},
      {"item 3 other picture data", {last[0], last[1], Whole(3, {150, 50}, otherRed)}, QRegion(150, 50, 40, 40)},
      {"an item added between",
       {last[0], Whole(2, {30, 20}, half), Whole(2, {0, 0}, red), last[2]},
       QRegion(30, 20, 40, 40) + QRegion(0, 0, 40, 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<QRect> rects = ChangedRects(last, c.next);
    // Rectangles that do not overlap, around what changed, and no more than
    // the rectangle around each group of overlapping changes.
    const QRegion changed = RegionOf(rects);
    long long area = 0;
    for (const QRect& r : rects) area += Area(r);
    EXPECT_EQ(area, Area(changed));
    EXPECT_TRUE((c.changed - changed).isEmpty());
    EXPECT_EQ(changed.boundingRect(), c.changed.boundingRect());
    // Recomposed over the last display, the changed rectangles give what a
    // whole composition gives, and nothing outside them is touched.
    QImage back = Composed(base, last);
    const QImage before = back.copy();
    Recompose(back, base, c.next, rects);
    const QImage whole = Composed(base, c.next);
    for (int y = 0; y < back.height(); ++y) {
      for (int x = 0; x < back.width(); ++x) {
        const QRgb want = changed.contains(QPoint(x, y)) ? whole.pixel(x, y) : before.pixel(x, y);
        ASSERT_EQ(back.pixel(x, y), want) << x << "," << y;
      }
    }
    EXPECT_EQ(back, whole);
  }
}

// Pictures of every alpha, opaque ones and one of another format, in widths
// that do and do not fill whole groups of pixels, recomposed over a picture of
// noise: the pixels that QPainter draws.
TEST(DisplayList, PicturesBlendAsQPainterDrawsThem) {
  std::mt19937 gen(11);
  const auto noise = [&](QSize size, QImage::Format format) {
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        const int alpha = static_cast<int>(gen() % 4 == 0 ? (gen() % 2) * 255 : gen() % 256);
        const auto channel = [&] {
          return alpha == 0 ? 0 : static_cast<int>(gen() % static_cast<unsigned>(alpha + 1));
        };
        image.setPixel(x, y,
                       format == QImage::Format_ARGB32_Premultiplied ? qRgba(channel(), channel(), channel(), alpha)
                                                                     : 0xFF000000u | gen());
      }
    }
    return image;
  };
  QImage base = noise({120, 60}, QImage::Format_RGB32);
  DisplayList list;
  QImage want = base.copy();
  int slot = 0;
  for (const int width : {1, 3, 4, 5, 8, 13, 33}) {
    const QPoint at((slot * 17) % 80, (slot * 7) % 40);
    const QImage premultiplied = noise({width, 9}, QImage::Format_ARGB32_Premultiplied);
    const QImage opaque = noise({width, 5}, QImage::Format_RGB32);
    const QImage other = premultiplied.convertToFormat(QImage::Format_ARGB32);
    for (const QImage& image : {premultiplied, opaque, other}) {
      list.push_back(Whole(slot, at + QPoint(slot % 3, slot % 5), image));
      QPainter(&want).drawImage(list.back().at, image);
      ++slot;
    }
  }
  QImage got = base.copy();
  Recompose(got, base, list, {got.rect()});
  EXPECT_EQ(got, want);
}

// A duel played through the battle window with the game's own pictures, its
// player casting skills and spending points, every notice closed as it opens.
class DuelOnTheWindow : public testing::Test {
 protected:
  DuelOnTheWindow() {
    QObject::connect(&closer_, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    closer_.start(2);
  }

  // Plays until the battle is over; `afterRedraw` runs after each redraw.
  void Play(const std::function<void()>& afterRedraw) {
    b.MainForWiring().Timer3.SetHandler([this, afterRedraw] {
      Timer3_Timer(b);
      afterRedraw();
    });
    ASSERT_TRUE(StartBattle(b));
    std::mt19937 gen(3);
    const test::HeadlessDuel::Player pick = test::SkilfulPlayer(gen);
    constexpr int kSlotX[4] = {40, 93, 146, 199};
    while (!b.turn.BattleOver) {
      if (ClickGateOpen(b)) {
        const int slot = pick(b);
        for (int click = 0; click < 2 && ClickGateOpen(b); ++click) {
          Form_MouseDown(b, MouseButton::Left, kSlotX[slot], 524);
        }
        for (int click = 0; click < 3 && ClickGateOpen(b); ++click) {
          Form_MouseDown(b, MouseButton::Left, kSlotX[0], 524);
        }
        ASSERT_FALSE(ClickGateOpen(b)) << "the player cannot act";
        continue;
      }
      ASSERT_TRUE(battle.clock.RunNext()) << "the battle stalled";
    }
    while (battle.clock.RunNext()) {
    }
  }

  QTimer closer_;
  test::QtBattle battle{QStringLiteral(QF_ASSET_DIR)};
  Battle& b = battle.b;
  BattleWindow& window = battle.Window();
};

TEST_F(DuelOnTheWindow, EveryRedrawLeavesThePixelsOfARedrawFromScratch) {
  const QString background = QStringLiteral(QF_ASSET_DIR "/Pic/Background/Background_1.jpg");
  int redraws = 0, partial = 0, differing = 0;
  long long repaintedPixels = 0;
  Play([&] {
    ++redraws;
    BattleWindow scratch(QStringLiteral(QF_ASSET_DIR));
    scratch.SetBackground(background);
    scratch.Redraw(b);
    if (std::as_const(window).BackImage() != std::as_const(scratch).BackImage() && differing++ == 0) {
      ADD_FAILURE() << "redraw " << redraws << " in round " << b.turn.RoundNumber << " differs";
    }
    long long area = 0;
    for (const QRect& r : window.Repainted()) area += qlonglong{r.width()} * r.height();
    repaintedPixels += area;
    partial += area < BattleWindow::kWidth * BattleWindow::kHeight;
  });
  ASSERT_FALSE(HasFailure());
  EXPECT_GT(b.turn.RoundNumber, 5);
  EXPECT_GT(redraws, 50);
  // All but the battle's first redraw paint only what changed: a small part of
  // the window on the whole.
  EXPECT_EQ(partial, redraws - 1);
  EXPECT_LT(repaintedPixels / redraws, BattleWindow::kWidth * BattleWindow::kHeight / 5);
}

// The battle left, the window keeps nothing of its display but the picture:
// the next battle's first redraw paints all of it, as a new window would.
TEST(DisplayList, ALeftBattleLeavesTheNextToDrawEverythingOverTheSamePicture) {
  test::QtBattle battle{QStringLiteral(QF_ASSET_DIR)};
  BattleWindow& window = battle.Window();
  const QString background = QStringLiteral(QF_ASSET_DIR "/Pic/Background/Background_3.jpg");
  window.SetBackground(background);
  battle.b.Main().Text1 = "\n\n\n\n\n战场将在3秒后打开，请做好准备。";
  window.Redraw(battle.b);
  battle.port.ShowStartWindow();

  battle.b[Side::Player].fighter.Health = 57;
  battle.b.Main().Text1 = "\n【第1回合】\n";
  window.SetBackground(QStringLiteral(QF_ASSET_DIR "/Pic/Background/missing.jpg"));  // keeps the picture
  window.Redraw(battle.b);
  EXPECT_EQ(window.Repainted(), QRegion(window.rect()));
  BattleWindow fresh(QStringLiteral(QF_ASSET_DIR));
  fresh.SetBackground(background);
  fresh.Redraw(battle.b);
  EXPECT_EQ(std::as_const(window).BackImage(), std::as_const(fresh).BackImage());
}

}  // namespace
}  // namespace qf
