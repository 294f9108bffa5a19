#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/Result.h"

namespace anvil {

// The intro's values, read from content/scene/intro.json: the privacy page the consent screen
// opens, as a path inside the content folder (the page ships with the game, so it reads the same
// with or without a network). Read once per run by SceneValues for the intro's builder.
struct IntroValues {
  static constexpr const char* kFile = "scene/intro.json";

  std::string privacyPage = "intro/privacy.html";

  // Reads <contentDir>/scene/intro.json: the values, or every problem, each naming the file,
  // the entry and what is wrong. The page must be a relative path that stays inside the
  // content folder and names a file there.
  static Result<IntroValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
