// The RIFF/WAVE layout of an effect file, checked before the sound library
// sees it: whether its chunks fit the file, and whether its format is one the
// effects play. A data chunk that claims more bytes than the file holds, or
// data that is no whole number of frames, has made players wait for the rest
// for good; a rate of a few hertz has made them divide by zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

// The whole file's bytes. What is wrong with the header, in a few words, or
// nothing when the chunks up to the data (a "fmt " chunk of at least 16 bytes,
// then the "data" chunk) lie inside the file.
std::optional<std::string> WavHeaderProblem(std::string_view file);

// The PCM format of an effect.
struct WavFormat {
  int channels = 0;
  int bitsPerSample = 0;
  std::uint32_t rate = 0;  // frames a second
  int blockAlign = 0;      // bytes a frame
  std::uint32_t dataBytes = 0;
};

// A WAV that the effects play, or why not.
struct WavCheck {
  std::optional<std::string> problem;
  WavFormat format;  // when there is no problem
};

// The whole file's bytes. Besides a header that fits: PCM of 1 or 2 channels,
// 8 or 16 bits, kMinWavRate to kMaxWavRate frames a second, a block align of
// channels × bytes a sample, and data of a whole number of frames, not none.
WavCheck CheckEffectWav(std::string_view file);

inline constexpr std::uint32_t kMinWavRate = 8000;
inline constexpr std::uint32_t kMaxWavRate = 192000;

}  // namespace qf
