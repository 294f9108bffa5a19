#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace anvil {

// What the player (or a script, or CI) asked for on the command line, checked: every value
// here is possible. Made by CommandLine, read by main and the runs.
struct LaunchOptions {
  std::optional<std::filesystem::path> dataDir;
  std::filesystem::path contentDir;
  std::string language;  // empty: the stored or default language
  bool headless = false;
  std::optional<int> frames;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> script;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool windowSizeGiven = false;  // --window was given: it wins over the stored size
  std::optional<std::filesystem::path> checkContent;
  std::optional<std::uint32_t> seed;
  // A recorded run to play back and watch, on its own seed and services (see ReplayRun).
  std::optional<std::filesystem::path> replay;
};

}  // namespace anvil
