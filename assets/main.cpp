// qf_assetgen: draws and synthesises every picture and sound the game reads.
//   qf_assetgen --out <program folder> --start-window <folder> --lame <lame>
// writes Pic/ and Sounds/ into the program folder and the start window's
// picture and plaques into the given folder. The same inputs give the same bytes.
#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <thread>

#include "assets/gen_kit.h"
#include "assets/gen_parts.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString out, startWindow, lame = QStringLiteral("lame");
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--out"))
      out = args[i + 1];
    else if (args[i] == QLatin1String("--start-window"))
      startWindow = args[i + 1];
    else if (args[i] == QLatin1String("--lame"))
      lame = args[i + 1];
    else
      qf::gen::Fail(QStringLiteral("unknown argument %1").arg(args[i]));
  }
  if (out.isEmpty() || startWindow.isEmpty()) {
    std::fprintf(stderr, "usage: qf_assetgen --out <folder> --start-window <folder> [--lame <lame>]\n");
    return 2;
  }
  using namespace qf::gen;
  SetOutputRoot(out);
  for (const char* folder : {"Pic/Background", "Pic/Skills/ZD", "Pic/Skills/BD", "Sounds"}) {
    if (!QDir(out).mkpath(QString::fromLatin1(folder))) Fail(QStringLiteral("cannot make %1 in %2").arg(folder, out));
  }
  if (!QDir().mkpath(startWindow)) Fail(QStringLiteral("cannot make %1").arg(startWindow));
  LoadedFonts();
  // The sounds touch no Qt painting: they run beside the pictures.
  std::thread music([&lame] { MakeMusic(lame); });
  std::thread effects(MakeEffects);
  MakeSkillIcons();
  MakeStatusIcons();
  MakePassiveIcons();
  MakeOverlays();
  MakeBars();
  MakeHudFrame();
  MakeBackgrounds();
  MakeHelpPicture();
  MakeStartPictures(startWindow);
  effects.join();
  music.join();
  return 0;
}
