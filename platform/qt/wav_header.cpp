/*
 * Walks the chunks of a WAV file held in memory and returns the first problem met, or nothing at
 * the first data chunk that fits after a format chunk.
 */
#include "platform/qt/wav_header.h"

#include <cstdint>

namespace qf {

namespace {

std::uint32_t Le32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  // The cast keeps bytes from 0x80 up from being sign-extended over the higher ones.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

}  // namespace

std::optional<std::string> WavHeaderProblem(std::string_view file) {
  if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") {
    return "not a RIFF WAVE file";
  }
  bool format = false;
  // Chunks follow each other from byte 12, each an id, a length and its bytes,
  // padded to an even length.
  for (std::size_t at = 12; at + 8 <= file.size();) {
    const std::string_view id = file.substr(at, 4);
    const std::uint64_t length = Le32(file, at + 4);
    // Cannot wrap below zero, since the loop runs only with 8 bytes left for the chunk's header.
    const std::uint64_t left = file.size() - at - 8;
    if (length > left) {
      return "its \"" + std::string(id) + "\" chunk claims " + std::to_string(length) + " bytes, the file holds " +
             std::to_string(left);
    }
    if (id == "fmt ") {
      if (length < 16) return "its \"fmt \" chunk is too short";
      format = true;
    } else if (id == "data") {
      if (!format) return "no \"fmt \" chunk before the data";
      return std::nullopt;
    }
    // A length of 5 moves on by 14: 8 header bytes, 5 of content, 1 of padding.
    at += 8 + length + (length & 1);
  }
  return format ? "no \"data\" chunk" : "no \"fmt \" chunk";
}

}  // namespace qf
