/*
 * Checks a window shadow made of four strips, from its arithmetic up to the hooks that feed it.
 * The geometry tests call the strip functions directly and compare worked values. The ShadowTest
 * cases attach a shadow to a fake window system, feed it position reports and window messages, and
 * read back from the fake's strips what was drawn, placed, shown or destroyed. Attaching comes
 * first, since reports reach the strips through the hook it sets. The last tests drive the message
 * table and the hooks without a shadow and pin their error texts.
 */
#include <gtest/gtest.h>

#include "graphics/core/shadow.h"
#include "tests/support/fake_shadow_system.h"

namespace qf {
namespace {

using test::FakeShadowSystem;
using test::FakeStrip;
// The test of the strip rectangles pairs this order by index with its expected values, so change
// the two together. The other loops over it do not depend on the order.
constexpr ShadowStrip kStrips[] = {ShadowStrip::Right, ShadowStrip::Bottom, ShadowStrip::Left, ShadowStrip::Top};
constexpr WindowHandle kWindow = FakeShadowSystem::kWindow;

std::uint32_t AlphaOf(std::uint32_t pixel) { return pixel >> 24; }

// The corners are shared out so that no pixel is covered twice. With depth 10 the right strip
// takes both right corners: it starts at 100 + 1007 = 1107 and is 560 + 2 × 10 = 580 high. The top
// and bottom strips take the left corners, so they are 1007 + 10 = 1017 wide and end where the
// right strip begins. The left strip keeps to the window's own 560 rows.
TEST(ShadowGeometry, StripsFrameTheWindowWithoutOverlap) {
  const WindowPos pos{kWindow, 0, 100, 50, 1007, 560, 0};
  const ShadowRect expected[] = {{1107, 40, 10, 580}, {90, 610, 1017, 10}, {90, 50, 10, 560}, {90, 40, 1017, 10}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(StripRect(kStrips[i], pos, 10), expected[i]) << i;
  }
}

// Two fades are combined, one across the strip away from the window and one along it towards the
// ends. Columns count from the left but rows from the bottom. Each division drops its fraction: in
// the bottom strip at column 4, row 9, the 102 from the end fade becomes 9 × 102 ÷ 10 = 91.8, cut
// to 91.
TEST(ShadowGeometry, AlphaFadesFromTheWindowOutwardsAndTowardsTheEnds) {
  struct Case {
    ShadowStrip strip;
    int w, h, c, r;
    int alpha;
  };
  // clang-format off
  const Case cases[] = {
      {ShadowStrip::Right, 10, 580, 0, 290, 255},  // next to the window, middle rows
      {ShadowStrip::Right, 10, 580, 9, 290, 25},   // outermost column: 255 ÷ 10
      {ShadowStrip::Right, 10, 580, 0, 0, 0},      // bottom row
      {ShadowStrip::Right, 10, 580, 0, 5, 127},    // fading in over the first w rows
      {ShadowStrip::Right, 10, 580, 4, 579, 15},   // top row: 1 × 255 ÷ 10 = 25, then 6 × 25 ÷ 10
      {ShadowStrip::Right, 10, 580, 0, 570, 255},  // from h − w on: (h − r) × 255 ÷ w
      {ShadowStrip::Bottom, 1017, 10, 500, 9, 229},  // top row, next to the window
      {ShadowStrip::Bottom, 1017, 10, 500, 0, 0},
      {ShadowStrip::Bottom, 1017, 10, 4, 9, 91},     // towards the left end: 4 × 255 ÷ 10 = 102
      {ShadowStrip::Top, 1017, 10, 500, 0, 255},     // bottom row, next to the window
      {ShadowStrip::Top, 1017, 10, 500, 9, 25},
      {ShadowStrip::Top, 1017, 10, 0, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(StripAlpha(c.strip, c.w, c.h, c.c, c.r), c.alpha)
        << static_cast<int>(c.strip) << " c " << c.c << " r " << c.r;
  }
  // The left strip fades only across, by c × 255 ÷ 10, and column 0 is its outermost: column 3
  // gives 76.5, cut to 76. It reaches no corner, so the first, middle and last rows are alike.
  const int left[] = {0, 25, 51, 76, 102, 127, 153, 178, 204, 229};
  for (const int r : {0, 1, 280, 559}) {
    for (int c = 0; c < 10; ++c) EXPECT_EQ(StripAlpha(ShadowStrip::Left, 10, 560, c, r), left[c]) << c << "," << r;
  }
}

// StripAlpha counts rows from the bottom and At counts them from the top, so row y of the picture
// holds StripAlpha's row h − 1 − y. Without that turn the bottom strip would be darkest on the
// side away from the window.
TEST(ShadowGeometry, PicturesAreStoredFromTheTopRow) {
  const StripPicture right = ShadowStripPicture(ShadowStrip::Right, 10, 580, 0);
  ASSERT_EQ(right.pixels.size(), 10u * 580u);
  EXPECT_EQ(AlphaOf(right.At(0, 0)), 25u);   // row h − 1
  EXPECT_EQ(AlphaOf(right.At(0, 579)), 0u);  // row 0
  const StripPicture bottom = ShadowStripPicture(ShadowStrip::Bottom, 1017, 10, 0);
  EXPECT_EQ(AlphaOf(bottom.At(500, 0)), 229u);  // next to the window
  EXPECT_TRUE(ShadowStripPicture(ShadowStrip::Left, 0, 560, 0).pixels.empty());
}

// Blue 1 shows where rounding tips over: 127 ÷ 255 = 0.498 becomes 0 and 128 ÷ 255 = 0.502 becomes
// 1. No product can fall exactly on a half, because 255 is odd.
TEST(ShadowGeometry, PixelsArePremultipliedAndRoundedToTheNearest) {
  for (int a = 0; a <= 255; ++a) {
    EXPECT_EQ(ShadowPixel(Rgb(0, 0, 0), a), static_cast<std::uint32_t>(a) << 24) << a;
    const std::uint32_t blue = a >= 128 ? 1 : 0;
    EXPECT_EQ(ShadowPixel(Rgb(0, 0, 1), a), static_cast<std::uint32_t>(a) << 24 | blue) << a;
  }
  // 0xAARRGGBB: 255 × 128/255 = 128 red, 128 × 128/255 = 64.25 green, 3 × 128/255 = 1.506 blue.
  EXPECT_EQ(ShadowPixel(Rgb(255, 128, 3), 128), 0x80804002u);
}

// The fake system is declared before the shadow, so it is built first and destroyed last. The
// shadow needs that, because its destructor still releases the hook and destroys the strips
// through the system.
class ShadowTest : public testing::Test {
 protected:
  // Attached to the window and placed at (100, 50), 1007 × 560.
  void AttachAndPlace(std::uint32_t flags = 0) {
    // A fatal failure in here leaves only this helper; the test that called it runs on.
    ASSERT_TRUE(shadow.Shadow(kWindow));
    system.Report(100, 50, 1007, 560, flags);
  }
  // Takes the wanted rectangles from StripRect, which the geometry tests pin to numbers. The size
  // is fixed at 1007 × 560, so call it only while the window has that size. Comparing picture and
  // place catches a strip that was resized without being redrawn.
  void ExpectAtTheirRectangles(int x, int y, int depth) {
    const WindowPos pos{kWindow, 0, x, y, 1007, 560, 0};
    for (const ShadowStrip s : kStrips) {
      const FakeStrip& strip = system.Strip(s);
      EXPECT_EQ(strip.place, StripRect(s, pos, depth)) << static_cast<int>(s);
      EXPECT_EQ(strip.picture.width, strip.place.width);
      EXPECT_EQ(strip.picture.height, strip.place.height);
    }
  }

  FakeShadowSystem system;
  aShadow shadow{system};
};

// Attaching alone neither draws, moves nor shows a strip; that waits for the first position
// report.
TEST_F(ShadowTest, AttachingHooksTheWindowAndMakesFourHiddenEmptyStrips) {
  EXPECT_EQ(shadow.Depth(), 7);
  EXPECT_EQ(shadow.Transparency(), 140);
  EXPECT_EQ(shadow.Color(), 0u);
  ASSERT_TRUE(shadow.Shadow(kWindow));
  EXPECT_EQ(system.hooked, kWindow);
  ASSERT_EQ(system.strips.size(), 4u);
  for (const auto& [handle, strip] : system.strips) {
    EXPECT_EQ(strip.owner, kWindow);
    EXPECT_FALSE(strip.shown);
    EXPECT_EQ(strip.draws + strip.moves, 0);
  }
}

TEST_F(ShadowTest, PlacementDrawsOnASizeChangeMovesOnEveryMoveAndFollowsShowAndHide) {
  AttachAndPlace();
  for (const ShadowStrip s : kStrips) {
    EXPECT_EQ(system.Strip(s).draws, 1);
    EXPECT_EQ(system.Strip(s).transparency, 140);
    EXPECT_FALSE(system.Strip(s).shown);
  }
  ExpectAtTheirRectangles(100, 50, 7);

  system.Report(100, 50, 1007, 560, kSwpShowWindow);
  for (const ShadowStrip s : kStrips) EXPECT_TRUE(system.Strip(s).shown);

  system.Report(300, 20, 1007, 560);  // a move: no picture drawn anew
  EXPECT_EQ(system.Draws(), 4);
  ExpectAtTheirRectangles(300, 20, 7);

  system.Report(300, 20, 1007, 500);  // a new height: the right and left strips only
  EXPECT_EQ(system.Strip(ShadowStrip::Right).draws, 2);
  EXPECT_EQ(system.Strip(ShadowStrip::Left).draws, 2);
  // With depth 7 the bottom strip stays 1014 × 7 whatever the window's height, so its picture
  // still fits.
  EXPECT_EQ(system.Strip(ShadowStrip::Bottom).draws, 1);

  system.Report(300, 20, 1007, 500, kSwpHideWindow);
  for (const ShadowStrip s : kStrips) EXPECT_FALSE(system.Strip(s).shown);
  EXPECT_EQ(system.Strip(ShadowStrip::Top).place.top, 20 - 7);  // hiding does not move them
}

TEST_F(ShadowTest, SettersRedrawOnlyAChangeAndOnlyWhileTheWindowIsVisible) {
  shadow.Depth(7);  // before attaching: nothing to draw
  AttachAndPlace();
  shadow.Depth(10);  // hidden: drawn at the next size change or refresh
  shadow.Color(Rgb(0, 0, 1));
  shadow.Transparency(60);
  EXPECT_EQ(system.Draws(), 4);
  system.Report(100, 50, 1007, 560, kSwpShowWindow);

  // The values set while the window was hidden were stored then, so giving them again is no
  // change.
  shadow.Depth(10);
  shadow.Color(Rgb(0, 0, 1));
  shadow.Transparency(60);
  EXPECT_EQ(system.Draws(), 4);

  shadow.Depth(12);
  for (const ShadowStrip s : kStrips) EXPECT_EQ(system.Strip(s).draws, 2);
  ExpectAtTheirRectangles(100, 50, 12);
  // The draws of a strip now run 1 for the placement, 2 for the depth, 3 for the transparency and
  // 4 for the colour below.
  shadow.Transparency(61);
  EXPECT_EQ(system.Strip(ShadowStrip::Right).transparency, 61);
  shadow.Color(0x80000005);  // a system colour, by its index
  EXPECT_EQ(shadow.Color(), 0x00102035u);
  EXPECT_EQ(system.Strip(ShadowStrip::Top).draws, 4);
  // The shadow keeps the colour that the index stood for, so passing that colour itself changes
  // nothing.
  shadow.Color(0x00102035);
  EXPECT_EQ(system.Strip(ShadowStrip::Top).draws, 4);
}

// Setting visible by hand imitates a window that comes back without a position report. The shadow
// then has only the size message to go by, and just the restored kind makes it show the strips.
TEST_F(ShadowTest, ARestoredSizeShowsTheStripsAndOtherSizesDoNothing) {
  AttachAndPlace(kSwpShowWindow);
  system.Report(100, 50, 1007, 560, kSwpHideWindow);
  system.visible = true;  // shown again without a position report
  system.Send({kWmSize, kSizeMinimized});
  system.Send({kWmSize, kSizeMaximized});
  EXPECT_FALSE(system.Strip(ShadowStrip::Right).shown);
  system.Send({kWmSize, kSizeRestored});
  for (const ShadowStrip s : kStrips) EXPECT_TRUE(system.Strip(s).shown);
}

// The report at x 120 arrives while there are no strips, yet the new ones must land there and not
// at the old 100. A draw count of 1 shows that they are new strips and not the old ones kept.
TEST_F(ShadowTest, ADisplayChangeDestroysAndRemakesTheStripsWithTheSupport) {
  AttachAndPlace(kSwpShowWindow);
  system.depth = 8;
  system.Send({kWmDisplayChange});
  EXPECT_TRUE(system.strips.empty());
  system.Report(120, 50, 1007, 560);  // nothing to place

  system.depth = 32;
  system.Send({kWmDisplayChange});
  ASSERT_EQ(system.strips.size(), 4u);
  for (const ShadowStrip s : kStrips) {
    EXPECT_EQ(system.Strip(s).draws, 1);
    EXPECT_TRUE(system.Strip(s).shown);
  }
  ExpectAtTheirRectangles(120, 50, 7);
}

// New strips have no picture yet, so an unchanged window size must not lead to skipping the draw.
// Draws() falls to 0 because the counts belong to the strips and went with the old ones.
TEST_F(ShadowTest, StripsRemadeWhileTheWindowIsHiddenAreDrawnWhenItIsPlaced) {
  AttachAndPlace(kSwpShowWindow);
  system.Report(100, 50, 1007, 560, kSwpHideWindow);
  system.depth = 8;
  system.Send({kWmDisplayChange});
  system.depth = 24;
  system.Send({kWmDisplayChange});
  EXPECT_EQ(system.Draws(), 0);
  system.Report(100, 50, 1007, 560, kSwpShowWindow);  // the same size as before
  for (const ShadowStrip s : kStrips) {
    EXPECT_EQ(system.Strip(s).draws, 1);
    EXPECT_TRUE(system.Strip(s).shown);
  }
}

TEST_F(ShadowTest, AThemeChangeRedrawsTheVisibleStripsWhereThemesExist) {
  AttachAndPlace(kSwpShowWindow);
  system.Send({kWmThemeChanged});
  EXPECT_EQ(system.Draws(), 8);

  FakeShadowSystem plain;
  plain.themes = false;
  aShadow s(plain);
  ASSERT_TRUE(s.Shadow(kWindow));
  plain.Report(100, 50, 1007, 560, kSwpShowWindow);
  plain.Send({kWmThemeChanged});  // not hooked
  EXPECT_EQ(plain.Draws(), 4);
}

// Each round breaks one condition: 32 bits without layered windows, then layered windows with 15
// bits. Unlike a second attach, this refusal is silent.
TEST_F(ShadowTest, WithoutLayeredWindowsOrSixteenBitsNothingIsMade) {
  for (const bool layered : {false, true}) {
    FakeShadowSystem unsupported;
    unsupported.layered = layered;
    unsupported.depth = layered ? 15 : 32;
    aShadow s(unsupported);
    EXPECT_FALSE(s.Shadow(kWindow));
    EXPECT_TRUE(unsupported.made.empty());
    EXPECT_EQ(unsupported.hooked, 0u);
    EXPECT_TRUE(unsupported.messages.empty());
  }
}

TEST_F(ShadowTest, ASecondAttachIsReportedAndRefused) {
  ASSERT_TRUE(shadow.Shadow(kWindow));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(shadow.Shadow(kWindow));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "aShadow.Shadow: Only a single form per cShadow instance is allowed\n");
  ASSERT_EQ(system.messages.size(), 1u);
  const Message& box = system.messages[0];
  EXPECT_EQ(box.text, "Only a single form per cShadow instance is allowed.");
  EXPECT_EQ(box.title, "Error in aShadow.Shadow");
  EXPECT_EQ(box.icon, MessageIcon::Warning);
  EXPECT_EQ(box.buttons, MessageButtons::Ok);
  EXPECT_EQ(system.made.size(), 4u);  // the first attachment stays
  system.Report(100, 50, 1007, 560);
  EXPECT_EQ(system.Draws(), 4);
}

// The inner scope ends the shadow while the fake system still lives, so what it released can be
// read afterwards.
TEST_F(ShadowTest, DestructionReleasesTheHookAndDestroysTheStrips) {
  {
    FakeShadowSystem own;
    {
      aShadow s(own);
      ASSERT_TRUE(s.Shadow(kWindow));
    }
    EXPECT_FALSE(own.hook);
    EXPECT_TRUE(own.strips.empty());
    EXPECT_EQ(own.destroyed, (std::vector<WindowHandle>{100, 101, 103, 102}));  // right, bottom, top, left
  }
}

// The hooks' tables and error reports.

TEST(MessageTable, HoldsUpToThirtyTwoMessagesWithoutDuplicates) {
  // Count tells how many entries have been taken, not how many messages are held: Delete empties
  // an entry and leaves the count. Entries are numbered from 1, and a freed one is used again only
  // while the count is below 32.
  MessageTable t;
  EXPECT_TRUE(t.Add(0x47));
  EXPECT_TRUE(t.Add(0x47));
  EXPECT_EQ(t.Count(), 1);
  for (int m = 1; m <= 31; ++m) EXPECT_TRUE(t.Add(0x100 + m));
  EXPECT_EQ(t.Count(), 32);
  EXPECT_FALSE(t.Add(0x47));  // full: refused even when it is there
  EXPECT_FALSE(t.Add(0x500));
  EXPECT_EQ(t.Count(), 32);
  EXPECT_EQ(t.Entry(32), 0x11F);

  EXPECT_TRUE(t.Delete(0x105));
  EXPECT_FALSE(t.Holds(0x105));
  EXPECT_EQ(t.Count(), 32);
  EXPECT_FALSE(t.Add(0x500));  // the count stays at the limit

  MessageTable u;
  for (const int m : {0x47, 0x05, 0x7E}) u.Add(m);
  EXPECT_TRUE(u.Delete(0x05));
  EXPECT_TRUE(u.Add(0x31A));  // takes the freed entry
  EXPECT_EQ(u.Entry(2), 0x31A);
  EXPECT_EQ(u.Count(), 3);
  EXPECT_FALSE(u.Delete(0x05));

  // This entry stands for every message and shows as a count of −1. Deleting it empties the table,
  // so the 0x47 added earlier does not come back.
  EXPECT_TRUE(u.Add(MessageTable::kAllMessages));
  EXPECT_TRUE(u.Holds(0x201));
  EXPECT_TRUE(u.Add(0x201));  // all of them are in already
  EXPECT_EQ(u.Count(), -1);
  EXPECT_TRUE(u.Delete(MessageTable::kAllMessages));
  EXPECT_EQ(u.Count(), 0);
  EXPECT_FALSE(u.Holds(0x47));
}

TEST(ShadowHooks, HandTheTableSMessagesToTheHandlerUntilReleased) {
  FakeShadowSystem system;
  ShadowHooks hooks(system);
  std::vector<std::int32_t> seen;
  ASSERT_TRUE(hooks.sc_Subclass(kWindow, [&](WindowHandle, const WindowMessage& m) { seen.push_back(m.message); }));
  hooks.sc_HookMsg(kWindow, kWmSize);
  for (const std::int32_t m : {kWmSize, kWmWindowPosChanged, kWmSize}) system.Send({m});
  EXPECT_EQ(seen, (std::vector<std::int32_t>{kWmSize, kWmSize}));
  testing::internal::CaptureStderr();
  // This handler would empty seen, so if it had replaced the first one the size below would not be
  // 3.
  EXPECT_FALSE(hooks.sc_Subclass(kWindow, [&](WindowHandle, const WindowMessage&) { seen.clear(); }));
  testing::internal::GetCapturedStderr();
  system.Send({kWmSize});  // the first hook stays
  EXPECT_EQ(seen.size(), 3u);

  // The copy can still be called after the system's own hook is cleared, and it must then reach no
  // handler.
  std::function<void(const WindowMessage&)> oldHook = system.hook;
  hooks.sc_UnSubclass(kWindow);
  EXPECT_FALSE(system.hook);
  oldHook({kWmSize});  // a message already on its way
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(system.messages.size(), 1u);  // the second hook's report only
}

// Each case must give exactly one report, naming the method that found the error: sc_HookMsg
// without a hook fails inside zMap_hWnd, and only that name appears. The overflow comes with the
// 33rd message. zDelMsg takes no window, so its case first picks the table through zMap_hWnd.
TEST(ShadowHooks, ReportTheirErrors) {
  struct Case {
    const char* name;
    std::function<void(ShadowHooks&)> act;
    std::string logLine;
  };
  const auto hook = [](ShadowHooks& h, WindowHandle w) { h.sc_Subclass(w, [](WindowHandle, const WindowMessage&) {}); };
  // clang-format off
  const Case cases[] = {
      {"no window", [&](ShadowHooks& h) { hook(h, 7); }, "aShadow.sc_Subclass: Invalid window handle"},
      {"twice", [&](ShadowHooks& h) { hook(h, kWindow); hook(h, kWindow); },
       "aShadow.sc_Subclass: Window handle is already subclassed"},
      {"release before any hook", [](ShadowHooks& h) { h.sc_UnSubclass(kWindow); },
       "aShadow.sc_UnSubclass: Window handle isn't subclassed"},
      {"message before any hook", [](ShadowHooks& h) { h.sc_HookMsg(kWindow, kWmSize); },
       "aShadow.zMap_hWnd: Subclassing hasn't been started"},
      {"message for another window", [&](ShadowHooks& h) { hook(h, kWindow); h.sc_HookMsg(2, kWmSize); },
       "aShadow.zMap_hWnd: Window handle isn't subclassed"},
      {"overflow", [&](ShadowHooks& h) { hook(h, kWindow); for (int m = 1; m <= 33; ++m) h.sc_HookMsg(kWindow, m); },
       "aShadow.zAddMsg: Message table overflow. Either increase the value of Const MSG_ENTRIES or use "
       "ALL_MESSAGES instead of specific message values"},
      {"removing a message not there", [&](ShadowHooks& h) { hook(h, kWindow); h.zMap_hWnd(kWindow); h.zDelMsg(0x31A); },
       "aShadow.zDelMsg: Message &H31A not found in table"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeShadowSystem system;
    ShadowHooks hooks(system);
    testing::internal::CaptureStderr();
    c.act(hooks);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.logLine + "\n");
    ASSERT_EQ(system.messages.size(), 1u);
    // The message box repeats the log line in two parts: what stands before the colon goes into
    // the title, and the rest becomes the text with a full stop added.
    const std::size_t colon = c.logLine.find(": ");
    EXPECT_EQ(system.messages[0].title, "Error in " + c.logLine.substr(0, colon));
    EXPECT_EQ(system.messages[0].text, c.logLine.substr(colon + 2) + ".");
  }
}

}  // namespace
}  // namespace qf
