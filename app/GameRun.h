#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ScriptCommand.h"

namespace anvil {

class FrontEnd;

// The frame loop of a run, windowed or headless. A headless run advances exactly 1/60 s per
// frame (so a script sees the same game every time) as fast as it can; a windowed run advances
// by the real time between frames and never draws faster than the display refreshes (60 Hz
// when the display does not say), whatever the renderer. The loop plays the script first, if there
// is one, then the requested number of frames (a headless run without script or count makes one
// frame; a windowed run without a count goes on until the game quits or the window closes), writes
// the script's screenshots as it goes and the final --screenshot at the end. Returns the process
// exit code. Called by main.
class GameRun {
 public:
  struct Plan {
    bool headless = false;
    std::optional<int> frames;
    std::vector<ScriptCommand> script;
    std::string scriptName = "script";
    std::optional<std::filesystem::path> screenshot;
  };

  static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
  static constexpr float kLongestFrameSeconds = 0.1f;

  static int Run(FrontEnd& front, const Plan& plan);
};

}  // namespace anvil
