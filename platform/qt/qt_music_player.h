// Main.WMP: the battle window's music player on Qt Multimedia.
#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>

#include "platform/core/music_player.h"

namespace qf {

class QtMusicPlayer final : public MusicPlayer {
 public:
  // The player's design settings: no URL, volume 50, play count 1.
  QtMusicPlayer();

  // Intended: like the media player control with automatic start on, a new URL
  // starts playing at once. A missing file plays nothing.
  void SetUrl(const std::string& path) override;
  void SetVolume(int percent) override;
  // How many times the music plays in a row.
  void SetPlayCount(int count) override;
  void Play() override;
  void Stop() override;

  const QMediaPlayer& Player() const { return player_; }
  const QAudioOutput& Output() const { return output_; }

 private:
  QAudioOutput output_;
  QMediaPlayer player_;
};

}  // namespace qf
