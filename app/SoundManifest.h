#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/storage/Result.h"

namespace anvil {

class ContentReader;

// The sound groups the game plays by name, read from content/sounds/sounds.json: each group's
// files (relative to content/), default volume, whether it loops and the mixer group ("BGM"
// or "SFX") whose volume applies; and the names of the mixer's exposed parameters (master and
// one per mixer group). A manifest that does not read is an error listing every problem, each
// naming the file, the entry and what is wrong. Read for SdlAudio and by the content check.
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

  // Reading: from the content folder, or from a manifest's text (problems name `file`). Files
  // are resolved against `contentRoot`.
  static Result<SoundManifest> Load(const std::filesystem::path& contentRoot);
  static Result<SoundManifest> Parse(const std::string& json, const std::filesystem::path& file,
                                     const std::filesystem::path& contentRoot);
  // Where the manifest lives, and reading it from an opened reader that keeps the problems.
  static std::filesystem::path PathIn(const std::filesystem::path& contentRoot);
  static SoundManifest Read(ContentReader& reader, const std::filesystem::path& contentRoot);
};

}  // namespace anvil
