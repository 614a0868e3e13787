// Main.WMP: the battle window's music player on the shared sound output.
#pragma once

#include <memory>
#include <set>
#include <string>

#include <SDL2/SDL_mixer.h>
#include <QString>

#include "platform/core/music_player.h"
#include "platform/qt/mixer_output.h"

namespace qf {

class MixerMusic final : public MusicPlayer {
 public:
  // The player's design settings: no URL, volume 50, play count 1. Without
  // an output it plays nothing.
  explicit MixerMusic(std::shared_ptr<MixerOutput> output = MixerOutput::Shared());
  ~MixerMusic() override;
  MixerMusic(const MixerMusic&) = delete;
  MixerMusic& operator=(const MixerMusic&) = delete;

  // Intended: like the media player control with automatic start on, a new URL
  // starts playing at once. A file that is missing, no regular file, over
  // kMaxFileBytes or no MP3 the decoder opens plays nothing; it is reported to
  // the event log, once per file.
  void SetUrl(const std::string& path) override;
  void SetVolume(int percent) override;
  // How many times the music plays in a row; set while it plays, it counts
  // the play under way as the first.
  void SetPlayCount(int count) override;
  void Play() override;
  void Stop() override;

  // The file now loaded, or empty.
  const QString& Source() const { return source_; }
  int Volume() const { return volume_; }
  int PlayCount() const { return playCount_; }
  bool Playing() const;

  // The game's music is a few MB.
  static constexpr std::uint64_t kMaxFileBytes = 64 << 20;

 private:
  // Stops the music and lets go of its file.
  void Unload();
  // The first report for the file only.
  void Report(const QString& file, const std::string& problem);

  std::shared_ptr<MixerOutput> output_;
  int volume_ = 50;
  int playCount_ = 1;
  QString source_;
  Mix_Music* music_ = nullptr;
  std::set<QString> reported_;
};

}  // namespace qf
