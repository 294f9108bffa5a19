#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PreferenceValue.h"

namespace anvil {

// The text form of the preference file:
//
//   { "format": 1,
//     "values": { "Accept": {"int": 1}, "MasterVolume": {"float": 0.5},
//                 "GoalTime": {"string": "2026-12-23 14:05:09 +0000"} } }
//
// Each value names its type, so ints, floats and texts come back as they were stored.
// FilePreferenceStore reads and writes it.
class PreferenceFileFormat {
 public:
  static constexpr int kVersion = 1;
  // The file nests three levels (the file, its values, each typed value); a file nesting
  // deeper than this is refused unread.
  static constexpr std::size_t kMaxDepth = 8;

  // What a read found: the values that could be read, and a description of each problem (an
  // unparsable file, or entries that were skipped). No problems means the file was sound.
  struct Parsed {
    PreferenceMap values;
    std::vector<std::string> problems;
  };

  // Converting.
  static std::string Write(const PreferenceMap& values);
  static Parsed Read(std::string_view text);
};

}  // namespace anvil
