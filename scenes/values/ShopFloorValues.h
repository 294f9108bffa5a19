#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/storage/Result.h"

namespace anvil {

// The shop floor's values, read from content/scene/shop.json: the game manager's timings, the
// camera stations in order with their painted backdrop, and where the counters' customer
// buttons sit. Read once per run by SceneValues for the game scene's builder.
struct ShopFloorValues {
  struct Station {
    std::string name;
    std::string art;     // sprite path relative to content/, without extension
    std::string winter;  // the scenery laid over it in winter; none when empty
  };

  // The longest a timing may be, and the most orders between two ads.
  static constexpr float kMaxSeconds = 3600.0f;
  static constexpr int kMaxAdsInterval = 10000;

  float cameraMovingTime = 0.6f;    // seconds the camera takes between two stations
  float birdSoundInterval = 30.0f;  // seconds between two bird songs
  int adsInterval = 20;
  std::vector<Station> stations;
  Vector2 leftCustomerButton;  // logical pixels of the 1280x720 screen
  Vector2 rightCustomerButton;

  // Reads <contentDir>/scene/shop.json: the values, or every problem, each naming the file, the
  // entry and what is wrong.
  static Result<ShopFloorValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
