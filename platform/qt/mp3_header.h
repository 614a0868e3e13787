// Whether a music file begins as an MP3 does: after an ID3v2 tag, if any, and
// the zeros that pad it, an MPEG audio frame header. The decoder would print
// its own complaints about anything else to the terminal before giving up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qf {

// Reads up to `count` bytes of the file from `offset`.
using ReadBytesAt = std::function<std::string(std::uint64_t offset, std::size_t count)>;

// What keeps the file from being an MP3, in a few words, or nothing.
std::optional<std::string> Mp3StartProblem(const ReadBytesAt& read);

}  // namespace qf
