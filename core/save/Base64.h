#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Result.h"

namespace anvil {

// Base64 text of bytes with the standard alphabet, padding and no line breaks: the local
// form of the player record, and what the save tool accepts in place of raw bytes.
class Base64 {
 public:
  // Encoding never fails.
  static std::string Encode(std::span<const std::uint8_t> bytes);

  // Strict decoding: the length must be a multiple of four, every character must come from
  // the alphabet, '=' may only pad the last group, and the padding bits must be zero.
  // Errors name the offending character's offset in the text.
  static Result<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace anvil
