#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/storage/Result.h"

namespace anvil {

// The values the game scene is built with, read from content/scene/game.json: durations,
// the camera stations and their art, the inventory grid's shape, where the counters' customer
// buttons sit. Read by the scene builder; a missing or mistyped value is an error naming the
// file and the value.
struct SceneValues {
  struct Station {
    std::string name;
    std::string art;  // sprite path relative to content/, without extension
  };

  float cameraMovingTime = 0.6f;
  float birdSoundInterval = 30.0f;
  int adsInterval = 20;
  std::vector<Station> stations;
  int inventoryColumns = 6;
  int inventoryRows = 4;
  float slotSize = 76.0f;
  float slotGap = 8.0f;
  Vector2 leftCustomerButton;
  Vector2 rightCustomerButton;

  static Result<SceneValues> Load(const std::filesystem::path& contentDir);
};

}  // namespace anvil
