#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/storage/Result.h"

namespace anvil {

// The props painted for each camera station (the furnace's fire and bellows, the grinding
// wheel, the candles …), read from content/art/art.json: which picture, its size, the point it
// turns around, where that point sits in the station's view, and whether the shop shows it
// from the start or a feature brings it out; and the furniture painted into each station's
// picture (the log pile, the potion shelf …), by the box it fills, so that what is laid over a
// station can keep clear of it. Read by the session for the game scene's builder.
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

  // A piece of furniture painted into the station's picture.
  struct Piece {
    std::string name;
    Rect box;  // in the station's 1280x720 view
  };

  std::vector<std::vector<Prop>> byStation;
  std::vector<std::vector<Piece>> piecesByStation;

  // Reads <contentDir>/art/art.json: the props of every station, or every problem, each naming
  // the file, the entry and what is wrong.
  static Result<StationProps> Load(const std::filesystem::path& contentDir);
};

}  // namespace anvil
