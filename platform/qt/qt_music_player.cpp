#include "platform/qt/qt_music_player.h"

#include <algorithm>

#include <QFileInfo>
#include <QUrl>

#include "platform/qt/program_folder.h"

namespace qf {

QtMusicPlayer::QtMusicPlayer() {
  player_.setAudioOutput(&output_);
  SetVolume(50);
  SetPlayCount(1);
}

void QtMusicPlayer::SetUrl(const std::string& path) {
  const QString file = ProgramPath(QString::fromStdString(path));
  if (path.empty() || !QFileInfo(file).isFile()) {
    player_.stop();
    player_.setSource(QUrl());
    return;
  }
  player_.setSource(QUrl::fromLocalFile(file));
  player_.play();
}

void QtMusicPlayer::SetVolume(int percent) { output_.setVolume(std::clamp(percent, 0, 100) / 100.0f); }

void QtMusicPlayer::SetPlayCount(int count) { player_.setLoops(std::max(count, 1)); }

void QtMusicPlayer::Play() {
  if (!player_.source().isEmpty()) player_.play();
}

void QtMusicPlayer::Stop() { player_.stop(); }

}  // namespace qf
