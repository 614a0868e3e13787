// The sound output that the effects and the music share: SDL's audio, opened
// through SDL_mixer with one channel for the effects, by the first player
// that needs it, and closed after the last one has gone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qf {

class MixerOutput {
 public:
  // The open output, or null when there is no sound device: that is said
  // once in the event log and not tried again, and the game runs silent.
  // SDL_AUDIODRIVER, when set, names the one driver to try.
  static std::shared_ptr<MixerOutput> Shared();
  ~MixerOutput();
  MixerOutput(const MixerOutput&) = delete;
  MixerOutput& operator=(const MixerOutput&) = delete;

  // The bytes that `frames` frames at `rate` take once converted to the
  // output's format.
  std::uint64_t ConvertedBytes(std::uint64_t frames, std::uint32_t rate) const;
  // The driver in use, as SDL names it ("pulseaudio", "alsa", ...).
  const std::string& Driver() const { return driver_; }

  // The effects' channel.
  static constexpr int kEffectChannel = 0;

 private:
  MixerOutput(std::string driver, int rate, int frameBytes);

  std::string driver_;
  int rate_;
  int frameBytes_;
};

}  // namespace qf
