// Whether a WAV file's RIFF header fits the file. A data chunk that claims
// more bytes than the file holds makes Qt's sound effect wait for them for
// good, and its destructor with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qf {

// The whole file's bytes. What is wrong with the header, in a few words, or
// nothing when the chunks up to the data (a "fmt " chunk of at least 16 bytes,
// then the "data" chunk) lie inside the file.
std::optional<std::string> WavHeaderProblem(std::string_view file);

}  // namespace qf
