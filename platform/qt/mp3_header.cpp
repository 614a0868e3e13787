#include "platform/qt/mp3_header.h"

namespace qf {

namespace {

unsigned Byte(const std::string& bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// The length of the ID3v2 tag that `head` begins with, header and footer
// included, or 0 when it begins with none.
std::uint64_t Id3v2Length(const std::string& head) {
  if (head.size() < 10 || head.compare(0, 3, "ID3") != 0) return 0;
  std::uint64_t size = 0;
  for (std::size_t i = 6; i < 10; ++i) {
    if (Byte(head, i) & 0x80) return 0;  // not a synchsafe size: no tag
    size = (size << 7) | Byte(head, i);
  }
  const bool footer = Byte(head, 5) & 0x10;
  return 10 + size + (footer ? 10 : 0);
}

// Frame sync, an MPEG version, a layer, a bit rate and a sampling rate.
bool IsFrameHeader(const std::string& bytes, std::size_t at) {
  if (at + 4 > bytes.size()) return false;
  const unsigned b1 = Byte(bytes, at + 1), b2 = Byte(bytes, at + 2);
  return Byte(bytes, at) == 0xFF && (b1 & 0xE0) == 0xE0 && (b1 & 0x18) != 0x08 && (b1 & 0x06) != 0 &&
         (b2 & 0xF0) != 0xF0 && (b2 & 0x0C) != 0x0C;
}

}  // namespace

std::optional<std::string> Mp3StartProblem(const ReadBytesAt& read) {
  constexpr std::size_t kLook = std::size_t{64} << 10;  // how far the tag's padding is skipped
  const std::uint64_t start = Id3v2Length(read(0, 10));
  const std::string bytes = read(start, kLook);
  std::size_t at = 0;
  while (at < bytes.size() && bytes[at] == '\0') ++at;
  if (IsFrameHeader(bytes, at)) return std::nullopt;
  return std::string(start ? "no MPEG audio frame after its ID3 tag" : "not an MP3 file");
}

}  // namespace qf
