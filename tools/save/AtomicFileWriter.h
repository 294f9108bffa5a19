#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace anvil {

// Writes a whole file so that readers see either the old content or the new one, never a
// part: the bytes go to a temporary file in the same directory, are flushed to disk, and the
// temporary file is then renamed over the target. On any failure the temporary file is
// removed and the target is left as it was. The save tool writes its outputs with it.
class AtomicFileWriter {
 public:
  // Returns a message naming the file and the cause on failure, nothing on success.
  static std::optional<std::string> Write(const std::filesystem::path& target,
                                          std::span<const std::uint8_t> bytes);
};

}  // namespace anvil
