#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/storage/Result.h"

namespace anvil {

// The props painted for each camera station (the furnace's fire and bellows, the grinding
// wheel, the candles …), read from content/art/art.json: which picture, its size, the point it
// turns around, where that point sits in the station's view, and whether the shop shows it
// from the start or a feature brings it out. Read by the session for the game scene's builder.
struct StationProps {
  struct Prop {
    std::string name;
    std::string sprite;  // relative to content/, without extension
    Vector2 size;
    Vector2 pivot;     // in the picture's own pixels
    Vector2 position;  // of the pivot, in the station's 1280x720 view
    float rotation = 0.0f;
    bool visible = true;
  };

  std::vector<std::vector<Prop>> byStation;

  // Reads <contentDir>/art/art.json: the props of every station, or every problem, each naming
  // the file, the entry and what is wrong.
  static Result<StationProps> Load(const std::filesystem::path& contentDir);
};

}  // namespace anvil
