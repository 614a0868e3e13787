#include "platform/qt/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace qf {

void InstallFontSubstitutes() {
  struct Substitute {
    const char* windowsName;
    const char* face;
  };
  static constexpr Substitute kSubstitutes[] = {
      {"楷体", kKaiFace}, {"宋体", kSongFace}, {"黑体", kHeiFace}, {"微软雅黑", kHeiFace}, {"幼圆", kHeiFace},
  };
  for (const Substitute& s : kSubstitutes) {
    QFont::insertSubstitution(QString::fromUtf8(s.windowsName), QString::fromUtf8(s.face));
  }
}

bool HasKaiTiFont() {
  const QStringList families = QFontDatabase::families();
  return families.contains(QString::fromUtf8(kKaiFace)) || families.contains(QStringLiteral("楷体"));
}

}  // namespace qf
