#pragma once

#include <filesystem>
#include <ostream>

namespace anvil {

// `anvilheart --check-content [DIR]`: checks a content folder the way the game reads it — the
// item catalogue, the localization tables of the seven languages, the sound manifest, and the
// scene values and station props the game scene is built with — prints one line per part and every
// problem, naming file and entry, and returns the exit code: 0 when all is sound, 1 otherwise. Used
// by main.
class ContentCheck {
 public:
  static int Run(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err);
};

}  // namespace anvil
