/*
 * Turns one UTF-8 character into its code-page-936 number. EncodeCp936 looks in a cache first; on
 * a miss, Encode checks through SplitUtf8 that the text is exactly one character, has a shared
 * iconv converter translate it, and packs the one or two resulting bytes into a number.
 * CharacterCode then folds such a number into a signed 16-bit value without its sign.
 */
#include "platform/core/cp936.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

namespace qf {

namespace {

int Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot start a character; 0 tells
  // SplitUtf8 to reject the text.
  return 0;
}

// One iconv descriptor for the program; the game has one thread.
class Cp936Converter {
 public:
  Cp936Converter() : cd_(iconv_open("CP936", "UTF-8")) {}
  ~Cp936Converter() {
    if (cd_ != kOpenFailed) iconv_close(cd_);
  }
  Cp936Converter(const Cp936Converter&) = delete;
  Cp936Converter& operator=(const Cp936Converter&) = delete;

  std::optional<std::string> Convert(std::string_view in) {
    if (cd_ == kOpenFailed) return std::nullopt;
    // Puts the descriptor back into its initial state, since an earlier conversion may have failed
    // halfway.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    // iconv wants a pointer to writable characters, so it works on a copy of the view.
    std::string input(in);
    char out[8];
    char* inPtr = input.data();
    std::size_t inLeft = input.size();
    char* outPtr = out;
    std::size_t outLeft = sizeof out;
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    // A null input flushes what the converter still holds back, which belongs to the result.
    if (iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    if (inLeft != 0) return std::nullopt;
    return std::string(out, outPtr);
  }

 private:
  // iconv_open's failure value, (iconv_t)-1.
  inline static const iconv_t kOpenFailed = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
  iconv_t cd_;
};

}  // namespace

std::optional<std::vector<std::string>> SplitUtf8(std::string_view text) {
  std::vector<std::string> characters;
  std::size_t i = 0;
  while (i < text.size()) {
    const int n = Utf8Length(static_cast<unsigned char>(text[i]));
    // The second test catches a sequence cut short by the end of the text, before its bytes are
    // read.
    if (n == 0 || i + n > text.size()) return std::nullopt;
    for (int k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return std::nullopt;
    }
    characters.emplace_back(text.substr(i, n));
    i += n;
  }
  return characters;
}

namespace {

std::optional<Cp936Code> Encode(std::string_view utf8Character) {
  const auto characters = SplitUtf8(utf8Character);
  if (!characters || characters->size() != 1) return std::nullopt;
  static Cp936Converter converter;
  const auto bytes = converter.Convert(utf8Character);
  if (!bytes) return std::nullopt;
  // Goes through unsigned char because a plain char may be signed, and a lead byte such as 0xB0
  // would then count as negative.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>((*bytes)[k]); };
  if (bytes->size() == 1) return Cp936Code{byte(0), false};
  if (bytes->size() == 2) return Cp936Code{byte(0) * 256u + byte(1), true};
  return std::nullopt;  // a four-byte GB18030 form is not code page 936
}

}  // namespace

std::optional<Cp936Code> EncodeCp936(std::string_view utf8Character) {
  // Each character is converted once: names are checked and read several times.
  static std::unordered_map<std::string, std::optional<Cp936Code>> known;
  const std::string key(utf8Character);
  if (const auto it = known.find(key); it != known.end()) return it->second;
  // A failure is stored as well, so a character without a code is not converted again either.
  return known.emplace(key, Encode(utf8Character)).first->second;
}

int CharacterCode(const Cp936Code& code) {
  // For the bytes B0 A1 the value is 176 × 256 + 161 = 45217, which reads as 45217 − 65536 =
  // −20319 and gives 20319.
  const auto asSigned = static_cast<int16_t>(static_cast<uint16_t>(code.value));
  return std::abs(static_cast<int>(asSigned));
}

}  // namespace qf
