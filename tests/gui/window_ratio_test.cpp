// The two windows at the device pixel ratios that Qt may give them, each in a
// game of its own (the ratio is chosen when the application starts): their
// screen pictures, brought to a ratio of 1, are those at 1 but for the
// softening of the scaling, and the battle goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace qf {
namespace {

const char* const kPictures[] = {"start", "typing", "opening", "rounds"};

// The pictures of window_pictures run at the ratio; empty when it failed.
std::map<std::string, QImage> PicturesAt(const QString& ratio) {
  QTemporaryDir folder;
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("QT_SCALE_FACTOR"), ratio);
  child.setProcessEnvironment(env);
  child.start(QStringLiteral(QF_WINDOW_PICTURES), {folder.path()});
  if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
    child.kill();
    child.waitForFinished();
    return {};
  }
  std::map<std::string, QImage> pictures;
  for (const char* name : kPictures) {
    pictures[name] = QImage(folder.filePath(QString::fromLatin1(name) + ".png")).convertToFormat(QImage::Format_RGB32);
  }
  return pictures;
}

// The largest difference of a colour channel's mean between the two pictures,
// over squares of 16 × 16 pixels: what a player sees, apart from how sharp.
int LargestSquareDifference(const QImage& a, const QImage& b) {
  constexpr int kSide = 16;
  int largest = 0;
  for (int top = 0; top + kSide <= a.height(); top += kSide) {
    for (int left = 0; left + kSide <= a.width(); left += kSide) {
      int sums[2][3] = {};
      for (int y = top; y < top + kSide; ++y) {
        for (int x = left; x < left + kSide; ++x) {
          const QRgb pixels[2] = {a.pixel(x, y), b.pixel(x, y)};
          for (int i = 0; i < 2; ++i) {
            sums[i][0] += qRed(pixels[i]);
            sums[i][1] += qGreen(pixels[i]);
            sums[i][2] += qBlue(pixels[i]);
          }
        }
      }
      for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(sums[0][c] - sums[1][c]) / (kSide * kSide));
    }
  }
  return largest;
}

TEST(WindowRatios, BothWindowsDrawAtEveryRatioAsAtOneAndTheBattleGoesOn) {
  const std::map<std::string, QImage> atOne = PicturesAt(QStringLiteral("1"));
  ASSERT_EQ(atOne.size(), std::size(kPictures));
  EXPECT_EQ(atOne.at("start").size(), QSize(799, 500));
  EXPECT_EQ(atOne.at("opening").size(), QSize(1007, 560));
  // The battle went on, and the name shows in its box: differences far beyond
  // those that the ratios leave.
  EXPECT_GT(LargestSquareDifference(atOne.at("opening"), atOne.at("rounds")), 64);
  EXPECT_GT(LargestSquareDifference(atOne.at("start"), atOne.at("typing")), 64);
  for (const char* ratio : {"0.5", "0.75", "1.25", "1.5", "2"}) {
    SCOPED_TRACE(std::string("ratio ") + ratio);
    const std::map<std::string, QImage> pictures = PicturesAt(QString::fromLatin1(ratio));
    ASSERT_EQ(pictures.size(), std::size(kPictures));
    for (const char* name : kPictures) {
      SCOPED_TRACE(name);
      const QImage& reference = atOne.at(name);
      const QImage& picture = pictures.at(name);
      const double scale = std::atof(ratio);
      EXPECT_LE(std::abs(picture.width() - reference.width() * scale), 1.0);
      EXPECT_LE(std::abs(picture.height() - reference.height() * scale), 1.0);
      const QImage atOneScale = picture.scaled(reference.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      EXPECT_LE(LargestSquareDifference(atOneScale, reference), 24);
    }
  }
}

}  // namespace
}  // namespace qf
