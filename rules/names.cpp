/*
 * Converts a UTF-8 name to numeric codes or a reason for refusal; CheckedNameCodes turns that
 * refusal into an exception.
 */
#include "rules/names.h"

#include <stdexcept>
#include <string>

#include "platform/core/cp936.h"

namespace qf {

std::variant<std::vector<int>, NameProblem> NameCodes(std::string_view name) {
  const auto characters = SplitUtf8(name);
  if (!characters) return NameProblem::NotDoubleByte;
  // Counts characters, not bytes: three Chinese characters pass although they take nine bytes in
  // UTF-8.
  if (characters->size() < 2 || characters->size() > 5) return NameProblem::Length;
  std::vector<int> codes;
  for (const std::string& c : *characters) {
    const auto code = EncodeCp936(c);
    if (!code || !code->doubleByte) return NameProblem::NotDoubleByte;
    codes.push_back(CharacterCode(*code));
  }
  // The length test above guarantees that a second-to-last code exists.
  if (codes[codes.size() - 2] < 1000 || codes.back() < 1000) return NameProblem::NoFourthDigit;
  return codes;
}

std::vector<int> CheckedNameCodes(std::string_view name) {
  auto result = NameCodes(name);
  if (auto* codes = std::get_if<std::vector<int>>(&result)) return std::move(*codes);
  throw std::invalid_argument("the rules cannot make a fighter of the name \"" + std::string(name) + "\"");
}

}  // namespace qf
