#pragma once

#include <SDL.h>

#include <filesystem>

#include "platform/storage/Status.h"

namespace anvil {

// Writes a drawn frame to a PNG file (through a temporary file, so a failed write never leaves
// half a picture under the name asked for). Used by the runs for --screenshot and the
// script's screenshot command, and by tests.
class ScreenshotWriter {
 public:
  static Status Save(SDL_Surface* frame, const std::filesystem::path& file);
};

}  // namespace anvil
