// Main.WMP: the battle window's music player on Qt Multimedia.
#pragma once

#include <set>

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QString>

#include "platform/core/music_player.h"

namespace qf {

class QtMusicPlayer final : public MusicPlayer {
 public:
  // The player's design settings: no URL, volume 50, play count 1.
  QtMusicPlayer();

  // Intended: like the media player control with automatic start on, a new URL
  // starts playing at once. A missing or unreadable file plays nothing; it is
  // reported to the event log, once per file, as is one that cannot be decoded.
  void SetUrl(const std::string& path) override;
  void SetVolume(int percent) override;
  // How many times the music plays in a row.
  void SetPlayCount(int count) override;
  void Play() override;
  void Stop() override;

  const QMediaPlayer& Player() const { return player_; }
  const QAudioOutput& Output() const { return output_; }

 private:
  // The first report for the file only.
  void Report(const QString& file, const std::string& problem);

  QAudioOutput output_;
  QMediaPlayer player_;
  std::set<QString> reported_;
};

}  // namespace qf
