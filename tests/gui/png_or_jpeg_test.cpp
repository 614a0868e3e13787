/*
 * Saves one small picture under various names and formats and checks which of them DecodePngOrJpeg
 * accepts. The bytes decide: PNG and JPEG are read even under each other's suffix, while BMP bytes
 * under .png give a null image, as does a missing file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/qt/png_or_jpeg.h"

namespace qf {
namespace {

TEST(PngOrJpeg, PngAndJpegByTheirSuffixOrTheirBytesAndNothingElse) {
  QTemporaryDir folder;
  QImage picture(40, 30, QImage::Format_ARGB32);
  picture.fill(qRgba(10, 200, 30, 128));
  // Names the format explicitly, so that the bytes can disagree with the suffix, and returns the
  // full path for use in the table.
  const auto save = [&](const QString& name, const char* format) {
    EXPECT_TRUE(picture.save(folder.filePath(name), format)) << name.toStdString();
    return folder.filePath(name);
  };
  struct Case {
    const char* what;
    QString path;
    bool read;
  };
  const Case cases[] = {
      {"a PNG", save("a.png", "PNG"), true},
      {"a JPEG", save("b.jpg", "JPEG"), true},
      {"a JPEG as .jpeg, in capitals", save("c.JPEG", "JPEG"), true},
      {"PNG bytes under .jpg", save("d.jpg", "PNG"), true},
      {"JPEG bytes under .png", save("e.png", "JPEG"), true},
      {"another format under .png", save("f.png", "BMP"), false},
      {"no file", folder.filePath("g.png"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QImage read = DecodePngOrJpeg(c.path);
    EXPECT_EQ(!read.isNull(), c.read);
    if (c.read) {
      EXPECT_EQ(read, QImage(c.path));  // the same pixels, in the same format
    }
  }
}

}  // namespace
}  // namespace qf
