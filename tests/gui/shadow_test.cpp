#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QTest>

#include "graphics/qt_shadow_system.h"
#include "platform/qt/compositing.h"
#include "tests/support/qt_battle.h"

#if defined(QF_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace qf {
namespace {

// Finds the strips as direct children of the window they shadow. The list is a snapshot of plain
// pointers, so it must be fetched again after a strip is destroyed.
QList<ShadowStripWindow*> StripsOf(QWidget& window) {
  return window.findChildren<ShadowStripWindow*>(Qt::FindDirectChildrenOnly);
}

TEST(QtShadowStrips, AreClickThroughToolWindowsShowingTheirPictureAtTheTransparency) {
  QtShadowSystem system;
  QWidget owner;
  const WindowHandle handle = system.CreateStrip(QtShadowSystem::HandleOf(owner));
  ASSERT_NE(handle, 0u);
  ASSERT_EQ(StripsOf(owner).size(), 1u);
  ShadowStripWindow& strip = *StripsOf(owner)[0];
  EXPECT_TRUE(strip.isWindow());
  EXPECT_TRUE(strip.isHidden());
  for (const Qt::WindowType flag :
       {Qt::Tool, Qt::FramelessWindowHint, Qt::WindowTransparentForInput, Qt::WindowDoesNotAcceptFocus}) {
    EXPECT_TRUE(strip.windowFlags().testFlag(flag)) << flag;
  }
  EXPECT_TRUE(strip.testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_TRUE(strip.testAttribute(Qt::WA_ShowWithoutActivating));

  const ShadowRect place{1107, 40, 10, 580};
  // The picture carries the fade in its own alpha, and the last argument scales it: an opaque
  // pixel at 60 of 255 shows at alpha 60.
  system.UpdateStrip(handle, place, ShadowStripPicture(ShadowStrip::Right, 10, 580, Rgb(0, 0, 255)), 60);
  EXPECT_EQ(strip.geometry(), QRect(1107, 40, 10, 580));
  const QImage shown = strip.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  struct Pixel {
    QPoint at;
    int alpha;  // the strip's alpha × 60 / 255
  };
  // Sampled at the inner edge, the outer edge and the bottom end, where the shadow has faded out.
  // At x 9 the shown alpha 6 means a picture alpha near 25, as 25 × 60 / 255 is 5.9; the tolerance
  // of 1 absorbs such rounding.
  for (const Pixel p : {Pixel{{0, 290}, 60}, Pixel{{9, 290}, 6}, Pixel{{0, 579}, 0}}) {
    const QRgb pixel = shown.pixel(p.at);
    EXPECT_NEAR(qAlpha(pixel), p.alpha, 1) << p.at.x() << "," << p.at.y();
    EXPECT_NEAR(qBlue(pixel), p.alpha, 1);  // premultiplied blue
    EXPECT_EQ(qRed(pixel), 0);
  }

  // A move takes a whole rectangle, so it can also change the size: here the height drops from 580
  // to 300.
  system.MoveStrip(handle, {5, 6, 10, 300});
  EXPECT_EQ(strip.geometry(), QRect(5, 6, 10, 300));
  system.DestroyStrip(handle);
  EXPECT_TRUE(StripsOf(owner).empty());
  system.MoveStrip(handle, {0, 0, 1, 1});  // a destroyed strip is no longer used
}

// A window that counts the moves it handles itself.
struct CountingWindow final : QWidget {
  // Counting here shows that the hook passes the event on to the window instead of swallowing it.
  void moveEvent(QMoveEvent*) override { ++moves; }
  int moves = 0;
};

// A message as "message wParam", with the position record's outer rectangle
// and flags.
QString Describe(const WindowMessage& m) {
  // The position record is read while the hook runs and kept only as text, so no pointer to it
  // outlives the call.
  QString line = QString::asprintf("%d %d", m.message, static_cast<int>(m.wParam));
  if (m.pos) line += QString::asprintf(" %d,%d %dx%d %u", m.pos->x, m.pos->y, m.pos->cx, m.pos->cy, m.pos->flags);
  return line;
}
// Builds the expected text from the frame's present rectangle, so call it only once the window has
// reached its new place. Message 71 is WM_WINDOWPOSCHANGED.
QString Placed(const QWidget& w, std::uint32_t flags) {
  const QRect r = w.frameGeometry();
  return QString::asprintf("71 0 %d,%d %dx%d %u", r.x(), r.y(), r.width(), r.height(), flags);
}

TEST(QtShadowHook, ReportsPlacesSizesShowsHidesAndThemesAheadOfTheWindow) {
  QtShadowSystem system;
  QStringList seen;
  CountingWindow window;  // gone first: its last messages still find `seen`
  window.setGeometry(100, 50, 300, 200);
  const WindowHandle handle = QtShadowSystem::HandleOf(window);
  system.Hook(handle, [&](const WindowMessage& m) {
    seen << Describe(m);
    if (m.pos) {
      EXPECT_EQ(m.pos->hwnd, handle);
    }
  });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_FALSE(seen.empty());
  // Only the last message is compared, since showing may report other places first.
  EXPECT_EQ(seen.back(), Placed(window, kSwpShowWindow));  // the outer rectangle, frame included
  EXPECT_TRUE(system.IsWindowVisible(handle));

  seen.clear();
  // Taken after the show, which may itself deliver move events.
  const int movesBefore = window.moves;
  window.move(160, 70);
  // The window system may answer a move later, so the test runs the event loop until a message
  // arrives, for two seconds at most.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.empty(); }, 2000));
  EXPECT_EQ(seen, QStringList{Placed(window, 0)});
  EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(160, 70));
  EXPECT_GT(window.moves, movesBefore);  // the window handles its move too

  seen.clear();
  window.resize(320, 200);
  ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 2; }, 2000));
  EXPECT_EQ(seen, (QStringList{Placed(window, 0), "5 0"}));  // then WM_SIZE, restored

  seen.clear();
  QEvent theme(QEvent::ThemeChange);
  QApplication::sendEvent(&window, &theme);
  window.hide();
  // No wait is needed: sendEvent and hide deliver their events before they return. 794 is
  // WM_THEMECHANGED.
  EXPECT_EQ(seen, (QStringList{"794 0", Placed(window, kSwpHideWindow)}));

  system.Unhook(handle);
  seen.clear();
  window.show();
  EXPECT_TRUE(seen.empty());
}

TEST(ShadowOnBattleWindow, WithoutACompositorTheWindowHasNoShadowAndWorks) {
  if (CompositingWindowManager()) GTEST_SKIP() << "a compositing window manager runs";
  test::QtBattle battle;
  BattleWindow& w = battle.Window();
  ASSERT_NE(battle.port.WindowShadow(), nullptr);
  EXPECT_EQ(battle.port.WindowShadow()->Depth(), 7);  // Shadow returned false: nothing more was set
  EXPECT_TRUE(StripsOf(w).empty());

  battle.port.ShowBattleWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  battle.clock.Advance(1);  // the load step's redraw
  w.move(40, 30);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.pos() == QPoint(40, 30); }, 2000));
  battle.port.ShowStartWindow();
  EXPECT_TRUE(w.isHidden());
  battle.port.ShowBattleWindow();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(StripsOf(w).empty());
  const QImage shown = w.grab().toImage();
  EXPECT_EQ(shown.size(), QSize(1007, 560));
}

#if defined(QF_HAVE_XCB)
// Plays the compositing manager on the test's X server: owns the _NET_WM_CM_S0
// selection for as long as it lives.
class CompositorStandIn {
 public:
  // Borrows the X connection of the running application, so a QApplication on the xcb platform
  // must exist first. The connection stays Qt's and is not closed here.
  CompositorStandIn() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    connection_ = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    // A selection needs a window as its owner. This one is input-only, which requires depth 0, and
    // is never mapped, so nothing appears on the screen.
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    static constexpr char kSelection[] = "_NET_WM_CM_S0";
    // The length leaves out the terminating zero: 14 bytes less 1 gives 13. The 0 before it asks
    // the server to create the atom if it does not exist yet. The reply is allocated by xcb and
    // must be freed by the caller.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof kSelection - 1, kSelection), nullptr);
    xcb_set_selection_owner(connection_, window_, atom->atom, XCB_CURRENT_TIME);
    std::free(atom);
    // Requests wait in a buffer on the client's side until they are flushed.
    xcb_flush(connection_);
  }
  ~CompositorStandIn() {  // the selection goes with its owner
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
  }

 private:
  xcb_connection_t* connection_;
  xcb_window_t window_;
};
#endif

// Under Xvfb: without a window manager, windows stand exactly where they are put.
TEST(ShadowOnX11, ACompositorGivesTheBattleWindowAShadowThatFollowsIt) {
#if defined(QF_HAVE_XCB)
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
  ASSERT_FALSE(CompositingWindowManager());
  // Declared before the battle, so the selection is already owned when the battle sets up its
  // shadow and is released only after the battle is gone.
  CompositorStandIn compositor;
  ASSERT_TRUE(CompositingWindowManager());

  test::QtBattle battle;
  BattleWindow& w = battle.Window();
  const aShadow& shadow = *battle.port.WindowShadow();
  EXPECT_EQ(shadow.Depth(), 10);
  EXPECT_EQ(shadow.Color(), 0x010000u);
  EXPECT_EQ(shadow.Transparency(), 60);
  const QList<ShadowStripWindow*> strips = StripsOf(w);  // right, bottom, left, top
  ASSERT_EQ(strips.size(), 4u);
  for (const ShadowStripWindow* s : strips) EXPECT_TRUE(s->isHidden());

  // True when the four strips are visible and enclose the frame without overlapping. The right
  // strip takes both right-hand corners, so it is 20 higher than the frame; the top and bottom
  // ones reach 10 past the left edge only. QRect's right() and bottom() are the last pixels
  // inside, hence the + 1.
  const auto framed = [&] {
    const QRect r = w.frameGeometry();
    const std::vector<QRect> expected{{r.right() + 1, r.top() - 10, 10, r.height() + 20},
                                      {r.left() - 10, r.bottom() + 1, r.width() + 10, 10},
                                      {r.left() - 10, r.top(), 10, r.height()},
                                      {r.left() - 10, r.top() - 10, r.width() + 10, 10}};
    for (qsizetype i = 0; i < 4; ++i) {
      if (strips[i]->isHidden() || strips[i]->geometry() != expected[i]) return false;
    }
    return true;
  };
  battle.port.ShowBattleWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_TRUE(QTest::qWaitFor(framed, 2000));
  EXPECT_EQ(strips[0]->Picture().size(), QSize(10, 580));

  w.move(200, 100);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.pos() == QPoint(200, 100) && framed(); }, 2000));
  // Frame at 200,100 and 1007 × 560: x is 200 + 1007, y is 100 - 10, the height 560 + 20.
  EXPECT_EQ(strips[0]->geometry(), QRect(1207, 90, 10, 580));

  battle.port.ShowStartWindow();
  for (const ShadowStripWindow* s : strips) EXPECT_TRUE(s->isHidden());
#else
  GTEST_SKIP() << "built without xcb";
#endif
}

}  // namespace
}  // namespace qf
