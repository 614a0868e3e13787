// Character codes of code page 936 (GBK), through the C library's iconv.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

// The code-page-936 bytes of one character: 1 or 2 of them.
struct Cp936Code {
  unsigned value = 0;  // lead × 256 + trail for a double-byte character, else the byte
  bool doubleByte = false;
};

// Splits UTF-8 text into its characters (each one a UTF-8 sequence).
// Invalid UTF-8 gives no characters.
std::optional<std::vector<std::string>> SplitUtf8(std::string_view text);

// The code-page-936 code of one character given as UTF-8, or nothing when the
// code page has no code for it.
std::optional<Cp936Code> EncodeCp936(std::string_view utf8Character);

// CharacterCode: the absolute value of the character's code read as a signed
// 16-bit number (65536 − code for a double-byte character, the byte otherwise).
int CharacterCode(const Cp936Code& code);

}  // namespace qf
