#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace anvil {

// How deeply a JSON text nests its arrays and objects, found by one pass over the text without
// parsing it (strings are skipped), so a reader can refuse a text that nests too deeply before
// any parser or printer walks it. Used by the readers of content, preferences and records.
class JsonNesting {
 public:
  // The byte offset of the first '[' or '{' that opens a level deeper than `maxDepth`, or
  // nothing when the text stays within it. The text need not be valid JSON.
  static std::optional<std::size_t> FirstBeyond(std::string_view text, std::size_t maxDepth);
};

}  // namespace anvil
