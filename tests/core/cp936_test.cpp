/*
 * Checks the mapping of single characters to code page 936, the number derived from such a code,
 * and the splitting of UTF-8 text, with an empty result for input that has none.
 */
#include "platform/core/cp936.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(Cp936, CodesAsTheCodePageHasThem) {
  struct Case {
    const char* character;
    unsigned code;
    bool doubleByte;
    int characterCode;
  };
  const Case cases[] = {
      {"张", 0xD5C5, true, 10811}, {"三", 0xC8FD, true, 14083}, {"李", 0xC0EE, true, 16146},
      {"四", 0xCBC4, true, 13372}, {"€", 0x80, false, 128},     {"a", 0x61, false, 97},
      {"Ａ", 0xA3C1, true, 23615},  // a full-width letter is double-byte
  };
  for (const Case& c : cases) {
    const auto code = EncodeCp936(c.character);
    ASSERT_TRUE(code) << c.character;
    EXPECT_EQ(code->value, c.code) << c.character;
    EXPECT_EQ(code->doubleByte, c.doubleByte) << c.character;
    // For a double-byte code the number is 65536 minus the code: 张 is 0xD5C5 = 54725, giving
    // 10811. A single-byte code stays as it is: € gives 128.
    EXPECT_EQ(CharacterCode(*code), c.characterCode) << c.character;
  }
}

TEST(Cp936, CharactersWithoutACodeGiveNothing) {
  EXPECT_FALSE(EncodeCp936("😀"));
  EXPECT_FALSE(EncodeCp936("ab"));  // two characters are not one code
}

TEST(Cp936, SplitsUtf8AndRefusesBrokenText) {
  const auto parts = SplitUtf8("欧阳a");
  ASSERT_TRUE(parts);
  EXPECT_EQ(*parts, (std::vector<std::string>{"欧", "阳", "a"}));
  EXPECT_FALSE(SplitUtf8("\xE5\xBC"));  // a cut sequence
}

}  // namespace
}  // namespace qf
