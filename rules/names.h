// A typed name as the rules read it: its characters' codes in code page 936.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

namespace qf {

enum class NameProblem {
  Length,         // not 2 to 5 characters
  NotDoubleByte,  // a character that code page 936 has no double-byte code for
  NoFourthDigit,  // the last or second-to-last character's code is below 1000
};

// The CharacterCode of every character of a name that the rules can use, or
// why they cannot: the passive choice needs a fourth digit of the last two codes.
std::variant<std::vector<int>, NameProblem> NameCodes(std::string_view name);

// The codes of a name already checked by NameCodes; throws std::invalid_argument
// for a name that the rules cannot use.
std::vector<int> CheckedNameCodes(std::string_view name);

}  // namespace qf
