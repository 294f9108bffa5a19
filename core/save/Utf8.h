#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace anvil {

// Checks and repairs UTF-8 text. The record reader refuses stored texts that are not UTF-8;
// the writer repairs a text before storing it so every record it writes can be read back.
class Utf8 {
 public:
  // The offset of the first byte that does not begin a well-formed sequence (overlong
  // forms, surrogates and code points above U+10FFFF are ill-formed), or nothing.
  static std::optional<std::size_t> FirstInvalidByte(std::string_view text);

  // The text with every ill-formed byte replaced by U+FFFD.
  static std::string Repaired(std::string_view text);
};

}  // namespace anvil
