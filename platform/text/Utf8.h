#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace anvil {

// UTF-8 text as code points and back, and the checks the player record makes on stored texts.
// The front end's text layout decodes every string it draws and builds its segments with
// Append; the record reader refuses stored texts that are not UTF-8 and the record writer
// repairs a text before storing it, so every record the game writes can be read back.
//
// The two sides are strict to different degrees on purpose: Decode is lenient (only a byte
// that cannot start or continue a sequence becomes U+FFFD) so that any string still draws,
// while FirstInvalidByte and Repaired also refuse overlong forms, surrogates and code points
// above U+10FFFF, which a stored record must never hold.
class Utf8 {
 public:
  // Drawing text. Decode gives one code point per sequence, U+FFFD for a malformed byte (a
  // byte that begins no sequence, a sequence cut short by the end of the text or one whose
  // continuation bytes are missing); Append writes one code point as UTF-8.
  static std::vector<char32_t> Decode(std::string_view text);
  static void Append(std::string& out, char32_t codepoint);

  // Checking stored text. FirstInvalidByte is the offset of the first byte that does not
  // begin a well-formed sequence (overlong forms, surrogates and code points above U+10FFFF
  // are ill-formed), or nothing; Repaired is the text with every such byte replaced by U+FFFD.
  static std::optional<std::size_t> FirstInvalidByte(std::string_view text);
  static std::string Repaired(std::string_view text);
};

}  // namespace anvil
