/*
 * The drawing tests paint pictures and texts onto images in memory and judge them by their pixels:
 * where the ink lies and how many pixels have an exact colour. The start tests replace the hooks
 * that start the drawing system and end the program, so a failure can be played through without
 * ending the test run. The hooks and the running state outlive a single test, so these tests stop
 * the drawing first and put empty hooks back at the end.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "graphics/drawing_start.h"
#include "graphics/paint_png.h"
#include "graphics/text_painter.h"
#include "tests/support/message_box_answer.h"

namespace qf {
namespace {

const QRgb kWhite = 0xFFFFFFFF;

// The bounding box of the pixels that are not `background`.
QRect Ink(const QImage& image, QRgb background = kWhite) {
  // A null rectangle united with another gives that other one, so the box grows from the first ink
  // pixel, and an image without ink returns an empty box.
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// Counts exact matches only; the blended pixels at the edge of an antialiased glyph are left out.
int CountPixels(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  }
  return n;
}

QImage Canvas(int w, int h, QRgb fill = kWhite) {
  QImage image(w, h, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(fill);
  return image;
}

TEST(Drawing, PicturesAtTheirPixelSizeAndTextsInTheirRectangles) {
  QTemporaryDir folder;
  QImage icon(48, 48, QImage::Format_ARGB32);
  icon.fill(0xFFFF0000);
  icon.setDotsPerMeterX(11811);  // 300 dpi: still drawn 48 pixels wide
  icon.setDotsPerMeterY(11811);
  const QString iconPath = folder.filePath("1.png");
  ASSERT_TRUE(icon.save(iconPath));

  QImage image = Canvas(700, 560);
  {
    // The painter lives in its own block so that it has finished before the pixels are read.
    QPainter g(&image);
    PaintPng(iconPath, g, 16, 500);
    // A missing file must draw nothing and raise no error; its place lies in the strip y 100–499
    // that is checked to be empty at the end.
    PaintPng(folder.filePath("missing.png"), g, 100, 100);
    TextPainter text;
    text.DrawText(g, "帮助", "楷体", "黑色", 16, false, true, 334, 80, 349, 20);
    text.DrawText(g, "帮助", "楷体", "蓝色", 16, false, false, 334, 8, 349, 20);
  }
  // The copy starts at y 480, so a picture drawn at y 500 is found at 20.
  EXPECT_EQ(Ink(image.copy(0, 480, 700, 80)), QRect(16, 20, 48, 48));  // x 16..63, y 500..547
  EXPECT_EQ(CountPixels(image, 0xFFFF0000), 48 * 48);

  const QRect centred = Ink(image.copy(0, 80, 700, 20));
  ASSERT_FALSE(centred.isEmpty());
  // QRect::right() is the last pixel inside, hence the + 1. The middle should be 334 + 174.5 =
  // 508.5, with two pixels allowed for the blank margins within the glyphs.
  EXPECT_NEAR((centred.left() + centred.right() + 1) / 2.0, 334 + 349 / 2.0, 2.0);
  const QRect left = Ink(image.copy(0, 8, 700, 20));
  ASSERT_FALSE(left.isEmpty());
  EXPECT_GE(left.left(), 334);
  EXPECT_LE(left.left(), 337);
  EXPECT_GT(CountPixels(image.copy(0, 8, 700, 20), 0xFF0000FF), 0);

  // Nothing else was drawn: the missing picture left its place untouched.
  EXPECT_TRUE(Ink(image.copy(0, 0, 700, 8)).isEmpty());
  EXPECT_TRUE(Ink(image.copy(0, 100, 700, 400)).isEmpty());
}

// At 20 pixels a character about five fit into the width of 100, so the first paragraph alone
// needs about four lines, at least 80 pixels, and the height of 50 has to cut it.
TEST(Drawing, ALongTextWrapsAtTheWidthAndIsCutOffAtTheRectangle) {
  QImage image = Canvas(300, 200);
  {
    QPainter g(&image);
    TextPainter text;
    text.DrawText(g, "一二三四五六七八九十一二三四五六七八九十\n第二段", "宋体", "黑色", 20, false, false, 10, 10, 100,
                  50);
  }
  const QRect ink = Ink(image);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(QRect(10, 10, 100, 50).contains(ink))
      << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  EXPECT_GT(ink.bottom(), 40);  // a second line, inside the cut
}

TEST(Drawing, EachColourNameIsItsOpaqueColourAndAnUnknownOneKeepsTheLast) {
  // Yellow has to stay last: the unknown colour after the loop is expected to come out in the
  // colour of the final call.
  const std::pair<const char*, QRgb> colours[] = {
      {"红色", 0xFFFF0000}, {"黑色", 0xFF000000}, {"白色", 0xFFFFFFFF}, {"蓝色", 0xFF0000FF}, {"黄色", 0xFFFFFF00},
  };
  TextPainter text;
  for (const auto& [name, rgb] : colours) {
    SCOPED_TRACE(name);
    // The grey ground differs from all five colours, so white and black glyphs can both be counted
    // on it.
    QImage image = Canvas(80, 60, 0xFF808080);
    {
      QPainter g(&image);
      text.DrawText(g, "国", "黑体", name, 40, true, true, 0, 0, 80, 60);
    }
    EXPECT_GT(CountPixels(image, rgb), 30);
  }
  QImage image = Canvas(80, 60, 0xFF808080);
  {
    QPainter g(&image);
    text.DrawText(g, "国", "黑体", "绿色", 40, true, true, 0, 0, 80, 60);
  }
  EXPECT_GT(CountPixels(image, 0xFFFFFF00), 30);  // still the yellow of the last call

  TextPainter fresh;  // no colour known yet: nothing to draw with
  QImage untouched = Canvas(80, 60);
  {
    QPainter g(&untouched);
    fresh.DrawText(g, "国", "黑体", "绿色", 40, true, true, 0, 0, 80, 60);
  }
  EXPECT_TRUE(Ink(untouched).isEmpty());
}

TEST(DrawingStart, StartsOnceAndAgainAfterAStop) {
  int starts = 0;
  SetDrawingStartHooks({[&] {
                          ++starts;
                          return 0;
                        },
                        [] { FAIL() << "the program ended"; }});
  // Drawing may still be running from an earlier test, and then StartDrawing would not call the
  // hook at all.
  StopDrawing();
  EXPECT_EQ(StartDrawing(), 0);
  EXPECT_EQ(StartDrawing(), 0);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(DrawingRunning());
  StopDrawing();
  // A second stop in a row changes nothing, and the next start calls the hook again.
  StopDrawing();
  EXPECT_FALSE(DrawingRunning());
  EXPECT_EQ(StartDrawing(), 0);
  EXPECT_EQ(starts, 2);
  StopDrawing();
  // The hook refers to the local counter, so it must not stay in place after the test returns.
  SetDrawingStartHooks({});
}

TEST(DrawingStart, AFailedStartShowsTheErrorBoxThenEndsTheProgram) {
  std::vector<std::string> events;
  SetDrawingStartHooks({[] { return 1; }, [&] { events.push_back("end"); }});
  StopDrawing();
  // The answer is arranged before StartDrawing, because the message box comes up inside that call.
  test::AnswerNextMessageBox([&](QMessageBox& box) {
    events.push_back(box.windowTitle().toStdString() + "|" + box.text().toStdString());
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    ASSERT_EQ(box.buttons().size(), 1);
    EXPECT_EQ(box.buttons().front()->text(), QStringLiteral("确定"));
    box.accept();
  });
  // The end hook only records here and returns, so StartDrawing goes on to hand back the failed
  // status. The events then show that the box came before the end.
  EXPECT_EQ(StartDrawing(), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"初始化错误|GDI+ 初始化错误。程序即将关闭。", "end"}));
  EXPECT_FALSE(DrawingRunning());
  SetDrawingStartHooks({});
}

}  // namespace
}  // namespace qf
