/*
 * Checks a WAV file held in memory, without copying its sound data. Walk steps through the RIFF
 * chunks until it meets the data and returns a Layout with either a problem or the format bytes
 * and data length. WavHeaderProblem passes on only that result, while CheckEffectWav goes on to
 * read the format fields and test them against what the effects accept.
 */
#include "platform/qt/wav_header.h"

namespace qf {

namespace {

// Reads a little-endian number of up to four bytes, highest byte first: 44 AC 00 00 gives 0xAC44,
// or 44100. The caller makes sure that the bytes exist.
std::uint32_t Le(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// The chunks up to the data: the "fmt " chunk's bytes and the data's length.
struct Layout {
  std::optional<std::string> problem;
  // A view into the caller's file bytes, valid only as long as they are.
  std::string_view format;
  std::uint32_t dataBytes = 0;
};

Layout Broken(std::string problem) { return {std::move(problem), {}, 0}; }

Layout Walk(std::string_view file) {
  if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") {
    return Broken("not a RIFF WAVE file");
  }
  std::string_view format;
  // Chunks follow each other from byte 12, each an id, a length and its bytes,
  // padded to an even length.
  for (std::size_t at = 12; at + 8 <= file.size();) {
    const std::string_view id = file.substr(at, 4);
    const std::uint32_t length = Le(file, at + 4, 4);
    // Cannot wrap below zero, because the loop condition leaves room for the 8-byte chunk head.
    const std::uint64_t left = file.size() - at - 8;
    if (length > left) {
      return Broken("its \"" + std::string(id) + "\" chunk claims " + std::to_string(length) +
                    " bytes, the file holds " + std::to_string(left));
    }
    if (id == "fmt ") {
      if (length < 16) return Broken("its \"fmt \" chunk is too short");
      format = file.substr(at + 8, length);
    } else if (id == "data") {
      // Empty means that no format chunk came first, since one under 16 bytes has already been
      // refused.
      if (format.empty()) return Broken("no \"fmt \" chunk before the data");
      return {std::nullopt, format, length};
    }
    // A chunk of 5 bytes moves on by 8 + 5 + 1 = 14, one of 16 bytes by 24.
    at += 8 + std::uint64_t{length} + (length & 1);
  }
  return Broken(format.empty() ? "no \"fmt \" chunk" : "no \"data\" chunk");
}

}  // namespace

std::optional<std::string> WavHeaderProblem(std::string_view file) { return Walk(file).problem; }

WavCheck CheckEffectWav(std::string_view file) {
  const Layout layout = Walk(file);
  if (layout.problem) return {layout.problem, {}};
  const std::string_view fmt = layout.format;
  // The fields read here end at byte 16, the least length that Walk lets through.
  const std::uint32_t tag = Le(fmt, 0, 2);
  const WavFormat f{static_cast<int>(Le(fmt, 2, 2)), static_cast<int>(Le(fmt, 14, 2)), Le(fmt, 4, 4),
                    static_cast<int>(Le(fmt, 12, 2)), layout.dataBytes};
  const auto refused = [](std::string why) { return WavCheck{std::move(why), {}}; };
  if (tag != 1) return refused("it is not PCM (format " + std::to_string(tag) + ")");
  if (f.channels != 1 && f.channels != 2)
    return refused("it has " + std::to_string(f.channels) + " channels, not 1 or 2");
  if (f.bitsPerSample != 8 && f.bitsPerSample != 16) {
    return refused("it has " + std::to_string(f.bitsPerSample) + "-bit samples, not 8 or 16");
  }
  if (f.rate < kMinWavRate || f.rate > kMaxWavRate) {
    return refused("its rate is " + std::to_string(f.rate) + " Hz, not " + std::to_string(kMinWavRate) + " to " +
                   std::to_string(kMaxWavRate));
  }
  // The tests above leave only 1, 2 or 4 here, so the remainder below never divides by zero.
  // Stereo at 16 bits gives 2 × 16 / 8 = 4, and 10 bytes of data would then be refused.
  const int frame = f.channels * f.bitsPerSample / 8;
  if (f.blockAlign != frame) {
    return refused("its block align is " + std::to_string(f.blockAlign) + ", not " + std::to_string(frame) +
                   " (channels × bytes a sample)");
  }
  if (f.dataBytes % frame != 0) {
    return refused("its data of " + std::to_string(f.dataBytes) + " bytes is not a whole number of " +
                   std::to_string(frame) + "-byte frames");
  }
  // Zero bytes pass the whole-frame test, so they need a test of their own.
  if (f.dataBytes == 0) return refused("it holds no sound");
  return {std::nullopt, f};
}

}  // namespace qf
