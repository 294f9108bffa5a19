#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace anvil {

// `text` with its ASCII letters in lower case and every other byte as it was; the front end
// compares file extensions, key names and effect names with it regardless of case.
inline std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace anvil
