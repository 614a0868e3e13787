/*
 * Checks the placement rule twice: first as plain arithmetic on made-up screen areas, then on a
 * real widget placed on the primary screen.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/qt/screen_place.h"

namespace qf {
namespace {

TEST(ScreenPlace, CentredWithTheLeftAndTopEdgesOnTheFreeArea) {
  struct Case {
    const char* what;
    QRect area;
    QSize window;
    // Centred is free-area origin plus half the margin: (1920 - 1007) / 2 = 456. A negative margin
    // counts as zero, so the window starts at the area's own edge, which may be nonzero or
    // negative.
    QPoint expected;
  };
  // clang-format off
  const Case cases[] = {
      {"fits: centred",                           {0, 0, 1920, 1080},   {1007, 560}, {456, 260}},
      {"an odd margin rounds to the left",        {0, 0, 800, 600},     {799, 500},  {0, 50}},
      {"too wide: the left edge on the screen",   {0, 0, 800, 600},     {1007, 560}, {0, 20}},
      {"scale 2 on 1280 × 800: too wide and high", {0, 0, 640, 400},    {799, 500},  {0, 0}},
      {"below a top panel",                       {0, 32, 800, 568},    {1007, 600}, {0, 32}},
      {"a second screen to the right",            {1920, 0, 800, 600},  {1007, 560}, {1920, 20}},
      {"a screen to the left and above",          {-1280, -800, 640, 400}, {799, 500}, {-1280, -800}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CentredPlace(c.area, c.window), c.expected);
  }
}

TEST(ScreenPlace, AWindowWiderThanTheScreenKeepsItsLeftEdgeOnIt) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window;
  // The margin is -207 on any screen, so the left edge must be held.
  window.resize(area.width() + 207, 560);
  PlaceAtScreenCentre(window);
  EXPECT_EQ(window.x(), area.x());
  // Assumes a free area at least 560 high.
  EXPECT_EQ(window.y(), area.y() + (area.height() - 560) / 2);
}

}  // namespace
}  // namespace qf
