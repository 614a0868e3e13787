// A decimal integer as text, made without allocating: for log lines and labels.
#pragma once

#include <charconv>
#include <string_view>

namespace qf {

class Decimal {
 public:
  explicit Decimal(long long value) {
    length_ = static_cast<int>(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr - digits_);
  }
  operator std::string_view() const { return {digits_, static_cast<std::size_t>(length_)}; }  // NOLINT

 private:
  char digits_[24];
  int length_;
};

}  // namespace qf
