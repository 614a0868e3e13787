/*
 * Maps Windows font names onto installed faces through one table, which serves both the
 * application-wide substitutions and the lookup of a single name.
 */
#include "platform/qt/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace qf {

namespace {

struct Substitute {
  const char* windowsName;
  const char* face;
};
constexpr Substitute kSubstitutes[] = {
    {"楷体", kKaiFace}, {"宋体", kSongFace}, {"黑体", kHeiFace}, {"微软雅黑", kHeiFace}, {"幼圆", kHeiFace},
};

}  // namespace

QString FontFamily(const char* windowsName) {
  QString name = QString::fromUtf8(windowsName);
  for (const Substitute& s : kSubstitutes) {
    if (name != QString::fromUtf8(s.windowsName)) continue;
    // Qt's family list is read only for a name in the table; other names pass through unchecked.
    // Without a font named 幼圆, that name gives WenQuanYi Zen Hei.
    if (QFontDatabase::families().contains(name)) return name;
    return QString::fromUtf8(s.face);
  }
  return name;
}

void InstallFontSubstitutes() {
  for (const Substitute& s : kSubstitutes) {
    QFont::insertSubstitution(QString::fromUtf8(s.windowsName), QString::fromUtf8(s.face));
  }
}

bool HasKaiTiFont() {
  const QStringList families = QFontDatabase::families();
  return families.contains(QString::fromUtf8(kKaiFace)) || families.contains(QStringLiteral("楷体"));
}

}  // namespace qf
