#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/storage/Result.h"

namespace anvil {

// The sound groups the game plays by name, read from content/sounds/sounds.json: each group's
// files (relative to content/), default volume, whether it loops and the mixer group ("BGM"
// or "SFX") whose volume applies; and the names of the mixer's exposed parameters (master and
// one per mixer group). A manifest that does not read is an error naming the file, the entry
// and the problem. Read by SdlAudio.
struct SoundManifest {
  struct Group {
    std::vector<std::filesystem::path> files;  // absolute
    float volume = 1.0f;
    bool loop = false;
    std::string mixerGroup;
  };

  std::string masterParameter;
  std::map<std::string, std::string, std::less<>> mixerGroupParameters;  // "BGM" -> "BGMVol"
  std::map<std::string, Group, std::less<>> groups;

  static Result<SoundManifest> Load(const std::filesystem::path& contentRoot);
  static Result<SoundManifest> Parse(const std::string& json, const std::filesystem::path& file,
                                     const std::filesystem::path& contentRoot);
};

}  // namespace anvil
