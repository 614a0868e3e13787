/*
 * Maps the Windows font names of one table onto the faces named beside them, and checks whether
 * the resulting fonts can draw a text. FontFamily and InstallFontSubstitutes read the same table,
 * so asking for a family directly and leaving it to Qt's substitution aim at the same face.
 * FacesDrawText picks its fonts through FontFamily, and ReportMissingChineseFont speaks only when
 * that check fails.
 */
#include "platform/qt/fonts.h"

#include <string>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include "platform/core/event_log.h"
#include "platform/qt/message_box.h"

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
  // A name outside the table falls through and comes back unchanged, without a query of the
  // installed families.
  for (const Substitute& s : kSubstitutes) {
    if (name != QString::fromUtf8(s.windowsName)) continue;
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

bool FacesDrawText(const QString& text) {
  // Whole code points, not UTF-16 units: a character outside the basic plane would otherwise be
  // looked up as two surrogates. An empty text passes.
  const QList<uint> characters = text.toUcs4();
  for (const Substitute& s : kSubstitutes) {
    const QFontMetrics metrics{QFont(FontFamily(s.windowsName))};
    for (const uint character : characters) {
      if (!QChar::isSpace(character) && !metrics.inFontUcs4(character)) return false;
    }
  }
  return true;
}

void ReportMissingChineseFont(const QString& text) {
  if (FacesDrawText(text)) return;
  const std::string packages = kFontPackages;
  LogSystemEvent("No font with Chinese characters: the game's texts show as boxes; install " + packages);
  ShowMessageBox({"找不到含中文字符的字体，游戏的文字将显示为方框。请安装字体：\n" + packages +
                      "\n\nNo font with Chinese characters was found: the game's texts show as boxes.\n"
                      "Install the fonts with:\nsudo apt-get install " +
                      packages,
                  "提示", MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace qf
