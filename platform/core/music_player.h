// The music player the game drives: a file, its volume and play count, play
// and stop.
#pragma once

#include <string>

namespace qf {

// Main.WMP: the battle window's music player.
class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  // A path relative to the program folder, with '/' separators.
  virtual void SetUrl(const std::string& path) = 0;
  virtual void SetVolume(int percent) = 0;
  virtual void SetPlayCount(int count) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

}  // namespace qf
