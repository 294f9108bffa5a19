#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace anvil {

// UTF-8 text as code points and back, for the text layout that picks a font per character.
// A malformed byte decodes as U+FFFD so a bad string still draws.
class Utf8 {
 public:
  static std::vector<char32_t> Decode(std::string_view text);
  static void Append(std::string& out, char32_t codepoint);
};

}  // namespace anvil
