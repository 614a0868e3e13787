/*
 * Plays one music file at a time. SetUrl checks the file before the player gets it, while decoding
 * errors arrive later through a signal; both end in Report, which logs each file once.
 */
#include "platform/qt/qt_music_player.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "platform/core/event_log.h"
#include "platform/qt/program_folder.h"

namespace qf {

QtMusicPlayer::QtMusicPlayer() {
  player_.setAudioOutput(&output_);
  SetVolume(50);
  SetPlayCount(1);
  // Decoding fails after the file was handed over (a file that is no MP3).
  QObject::connect(&player_, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString& text) {
    const QString file = player_.source().toLocalFile();
    // With the source cleared there is no file to name.
    if (!file.isEmpty()) Report(file, text.toStdString());
  });
}

void QtMusicPlayer::Report(const QString& file, const std::string& problem) {
  if (!reported_.insert(file).second) return;
  LogSystemEvent("Music not played, " + problem + ": " + file.toStdString());
}

void QtMusicPlayer::SetUrl(const std::string& path) {
  const QString file = ProgramPath(QString::fromStdString(path));
  const bool there = !path.empty() && QFileInfo(file).isFile();
  if (!there || !QFile(file).open(QIODevice::ReadOnly)) {
    if (!path.empty()) Report(file, there ? "the file cannot be read" : "no such file");
    player_.stop();
    // Without a source, a later Play does nothing instead of starting the previous music again.
    player_.setSource(QUrl());
    return;
  }
  player_.setSource(QUrl::fromLocalFile(file));
  player_.play();
}

// Qt's scale runs from 0 to 1: 50 becomes 0.5, and 150 is held at 1.
void QtMusicPlayer::SetVolume(int percent) { output_.setVolume(std::clamp(percent, 0, 100) / 100.0f); }

// Zero and negative counts become 1; Qt would take -1 as endless looping.
void QtMusicPlayer::SetPlayCount(int count) { player_.setLoops(std::max(count, 1)); }

void QtMusicPlayer::Play() {
  if (!player_.source().isEmpty()) player_.play();
}

void QtMusicPlayer::Stop() { player_.stop(); }

}  // namespace qf
