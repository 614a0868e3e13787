/*
 * These tests take the battle window through its life: created hidden on first use, shown through
 * the port, clicked, and redrawn with a background picture. Each test builds its own QtBattle,
 * changes things through the port or the Battle object, and then reads the widgets or the pixels
 * that result. Clicks need a shown and exposed window, and a redraw happens only once the test's
 * clock is advanced.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "graphics/drawing_start.h"
#include "platform/qt/fonts.h"
#include "tests/support/qt_battle.h"

namespace qf {
namespace {

using test::QtBattle;

// The window is made lazily, so the port's null pointer has to be checked before battle.Window()
// is called, since that call creates it.
TEST(BattleWindow, IsCreatedHiddenBorderlessAndCentredByTheFirstUse) {
  QtBattle battle;
  EXPECT_EQ(battle.port.Window(), nullptr);
  BattleWindow& w = battle.Window();
  EXPECT_TRUE(w.isHidden());
  EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(w.size(), QSize(1007, 560));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Wider than the offscreen platform's 800 × 600 screen: centred there would
  // put its left edge off the screen, so the edge stays on it.
  ASSERT_GT(w.width(), screen.width());
  // On a screen 800 wide, centring would give (800 - 1007) / 2, about -103, so x is held at the
  // screen's left edge. The height of 560 does fit, so y is still centred, with one pixel allowed
  // for rounding.
  EXPECT_EQ(w.x(), screen.x());
  EXPECT_LE(std::abs(w.geometry().center().y() - screen.center().y()), 1);
  EXPECT_TRUE(DrawingRunning());
  EXPECT_TRUE(battle.b.window.HasKaiTiFont);  // the load step asked the port

  battle.port.ShowBattleWindow();
  EXPECT_TRUE(battle.start.hidden);
  EXPECT_TRUE(w.isVisible());
}

TEST(BattleWindow, LabelsShowTheControlsWithTheirPlacesFontsAndColours) {
  QtBattle battle;
  BattleWindow& w = battle.Window();
  struct Case {
    LabelId id;
    QString text;
    bool visible;
    QPoint at;
    // A default QSize is invalid and so counts as empty, which makes the check below compare with
    // the label's own sizeHint() instead of a fixed size.
    QSize size;  // empty: sized to the caption
    const char* face;
    int pixelSize;
    QRgb colour;
    Qt::Alignment horizontal;
  };
  const Case cases[] = {
      {LabelId::Label1, "张三", true, {16, 16}, {111, 19}, kKaiFace, 19, 0xFF000000, Qt::AlignLeft},
      {LabelId::Label2, "电脑", true, {880, 16}, {111, 19}, kKaiFace, 19, 0xFF000000, Qt::AlignRight},
      {LabelId::Label13,
       "点击查看技能详情，再次点击施放技能。",
       true,
       {16, 485},
       {},
       kSongFace,
       12,
       0xFFFF0000,
       Qt::AlignLeft},
      {LabelId::Label14, "0", false, {454, 24}, {105, 57}, kKaiFace, 56, 0xFF0000FF, Qt::AlignHCenter},
      {LabelId::Label18,
       "【1】点技能点数，点击这里进行加点。",
       false,
       {16, 468},
       {},
       kSongFace,
       12,
       0xFFFFFF00,
       Qt::AlignLeft},
      {LabelId::CloseX, "×", false, {976, 5}, {}, kSongFace, 29, 0xFFFFFFFF, Qt::AlignLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const CaptionLabel& label = w.Label(c.id);
    EXPECT_EQ(label.text(), c.text);
    // The window has not been shown yet, so isVisible() would be false for each label. isHidden()
    // tells the label's own state whatever its parent's is.
    EXPECT_EQ(!label.isHidden(), c.visible);
    EXPECT_EQ(label.pos(), c.at);
    EXPECT_EQ(label.size(), c.size.isEmpty() ? label.sizeHint() : c.size);
    // QFontInfo reports the family that was really matched, so a substituted font fails here,
    // while font().family() would only repeat the request.
    EXPECT_EQ(QFontInfo(label.font()).family(), QString::fromUtf8(c.face));
    EXPECT_EQ(label.font().pixelSize(), c.pixelSize);
    EXPECT_EQ(label.palette().color(QPalette::WindowText).rgba(), c.colour);
    EXPECT_EQ(label.alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
    EXPECT_EQ(label.alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
  }

  // Label13 is sized to its caption, so its width is taken before the text changes: 18 characters
  // give way to 10, and the label must shrink with them.
  const int hintWidth = w.Label(LabelId::Label13).width();
  battle.b.SetCaption(LabelId::Label13, "3秒后进入下一回合。");
  EXPECT_EQ(w.Label(LabelId::Label13).text(), QStringLiteral("3秒后进入下一回合。"));
  EXPECT_LT(w.Label(LabelId::Label13).width(), hintWidth);
  // Label14 starts hidden and Label13 visible, so the two calls cover both directions of the
  // switch.
  battle.b.SetVisible(LabelId::Label14, true);
  EXPECT_FALSE(w.Label(LabelId::Label14).isHidden());
  battle.b.SetVisible(LabelId::Label13, false);
  EXPECT_TRUE(w.Label(LabelId::Label13).isHidden());
}

// A click as the window system delivers it: to the widget under the point.
void ClickAt(BattleWindow& w, QPoint at) { QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at); }

TEST(BattleWindow, AVisibleLabelTakesThePressesOverIt) {
  QtBattle battle;
  BattleWindow& w = battle.Window();
  battle.port.ShowBattleWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  int windowPresses = 0, label1Presses = 0, label18Clicks = 0;
  // The counters tell who received a press: one that a label takes must not reach the window as
  // well, so windowPresses is checked along with the label's own count.
  w.onMouseDown = [&](QMouseEvent&) { ++windowPresses; };
  w.Label(LabelId::Label1).onMouseDown = [&](QMouseEvent&) { ++label1Presses; };
  w.Label(LabelId::Label18).onClick = [&] { ++label18Clicks; };

  // A label without a handler still swallows the press instead of passing it on to its parent, the
  // window.
  ClickAt(w, QPoint(900, 20));  // Label2, which has no handler
  EXPECT_EQ(windowPresses, 0);
  ClickAt(w, QPoint(20, 20));  // Label1
  EXPECT_EQ(label1Presses, 1);
  EXPECT_EQ(windowPresses, 0);
  // Label14 covers x 454–558 and y 24–80, so the same point goes to the window while the label is
  // hidden and to the label once it is visible.
  ClickAt(w, QPoint(500, 40));  // the hidden Label14: the window's
  EXPECT_EQ(windowPresses, 1);
  battle.b.SetVisible(LabelId::Label14, true);
  ClickAt(w, QPoint(500, 40));
  EXPECT_EQ(windowPresses, 1);
  ClickAt(w, QPoint(20, 470));  // the hidden Label18: the window's
  EXPECT_EQ(windowPresses, 2);
  EXPECT_EQ(label18Clicks, 0);
  battle.b.SetVisible(LabelId::Label18, true);
  ClickAt(w, QPoint(20, 470));
  EXPECT_EQ(label18Clicks, 1);
  EXPECT_EQ(windowPresses, 2);
}

TEST(BattleWindow, TheRedrawShowsTheBackgroundPicture) {
  QTemporaryDir folder;
  // PNG is lossless, so the colour can be compared exactly after loading; JPEG data could shift
  // it.
  QImage picture(1007, 560, QImage::Format_RGB32);
  picture.fill(0xFF206020);
  const QString path = folder.filePath("Background_2.jpg");
  ASSERT_TRUE(picture.save(path, "PNG"));  // the reader goes by the content

  QtBattle battle;
  BattleWindow& w = battle.Window();
  battle.port.SetBattleBackground(path.toStdString());
  battle.clock.Advance(1);  // the redraw that the load step requested
  EXPECT_EQ(w.BackImage().pixel(500, 300), 0xFF206020);
  const QImage shown = w.grab().toImage();
  EXPECT_EQ(shown.pixel(500, 300), 0xFF206020);
  // The last pixel of a 1007 × 560 window: the picture reaches the far corner.
  EXPECT_EQ(shown.pixel(1006, 559), 0xFF206020);

  // A file that cannot be read leaves the earlier picture in place, even after another redraw.
  battle.port.SetBattleBackground(folder.filePath("missing.jpg").toStdString());
  battle.b.RequestRedraw();
  battle.clock.Advance(1);
  EXPECT_EQ(w.BackImage().pixel(500, 300), 0xFF206020);  // the picture there was
}

}  // namespace
}  // namespace qf
