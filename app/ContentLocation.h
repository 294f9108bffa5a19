#pragma once

#include <filesystem>

namespace anvil {

// Where the game's shipped content is when the command line names none. An installed game
// keeps it beside itself, in <prefix>/share/anvilheart/content for <prefix>/bin/anvilheart, and
// finds it there without the source tree; a game run from its build folder has none there and
// reads the source tree's content folder. Used by the command line.
class ContentLocation {
 public:
  static std::filesystem::path Default();
  // The content folder an installed `executable` keeps beside itself.
  static std::filesystem::path InstalledBeside(const std::filesystem::path& executable);
  // The folder the game was built from, for a game that is not installed.
  static std::filesystem::path SourceTree();
};

}  // namespace anvil
