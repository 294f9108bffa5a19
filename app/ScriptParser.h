#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptCommand.h"
#include "platform/storage/Result.h"

namespace anvil {

// Reads a play script: one command per line, `#` starts a comment, blank lines are skipped,
// names with spaces go in double quotes. Every line is checked before anything runs; the
// first bad line is an error naming the file, the line number and what was wrong. Used by the
// headless run for `--script FILE` and by tests. The commands are listed in `Help()`.
class ScriptParser {
 public:
  // The largest play script read; a longer file is refused before it is read.
  static constexpr std::size_t kMaxFileSize = std::size_t{1} << 20;

  static Result<std::vector<ScriptCommand>> ParseFile(const std::filesystem::path& file);
  static Result<std::vector<ScriptCommand>> ParseText(std::string_view text,
                                                      std::string_view sourceName);

  // The script language as `anvilheart --help` shows it.
  static std::string Help();

  // Key names a `key` line accepts.
  static const std::vector<std::string>& KeyNames();
};

}  // namespace anvil
