/*
 * Scans the text byte by byte, counting open brackets outside strings, and stops at the first one
 * past the limit.
 */
#include "platform/text/JsonNesting.h"

namespace anvil {

std::optional<std::size_t> JsonNesting::FirstBeyond(std::string_view text, std::size_t maxDepth) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;  // the escaped character, whatever it is
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > maxDepth) return i;
        break;
      case ']':
      case '}':
        // A closer with nothing open is ignored; otherwise the unsigned depth would wrap to a huge
        // value.
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return std::nullopt;
}

}  // namespace anvil
