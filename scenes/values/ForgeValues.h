#pragma once

#include <filesystem>

#include "platform/math/Color.h"
#include "platform/storage/Result.h"

namespace anvil {

// The values of the furnace, the anvil and the chopping block, read from
// content/scene/forge.json: how fast the heat rises and falls, how long the hammer's blow and
// the axe's swing take, how fast the marker sweeps and where its hit window lies, the camera
// shake of a blow, and the colours of the material panel's warning and of the axe's result
// words. Read once per run by SceneValues for the three stations' builders.
struct ForgeValues {
  struct Furnace {
    float touchPoint = 0.06f;
    float dropPoint = 0.03f;
    float limitSlideValue = 0.95f;
    float coolingInterval = 0.5f;
    float riseDuration = 1.0f;
    float pourDelay = 0.5f;
    float blinkInterval = 0.5f;
  };
  struct Anvil {
    float touchPoint = 5.0f;
    float barMaximum = 100.0f;
    float hammeringSpeedTime = 0.15f;
    float afterImpact = 0.3f;
  };
  struct ChoppingBlock {
    float swingSpeedTime = 0.5f;
    float sliderMoveTime = 2.75f;
    float sliderMin = 40.0f;
    float sliderMax = 60.0f;
    float resultDelay = 1.0f;
    Color successColor{0.35f, 0.85f, 0.35f, 1.0f};
    Color failedColor{0.9f, 0.3f, 0.25f, 1.0f};
  };
  struct Shake {
    float duration = 0.5f;
    float strength = 3.0f;
    int vibrato = 10;
    float randomness = 90.0f;
  };

  Furnace furnace;
  Anvil anvil;
  ChoppingBlock choppingBlock;
  Shake cameraShake;
  Color warningColor{1.0f, 0.55f, 0.5f, 1.0f};

  // Reads <contentDir>/scene/forge.json: the values, or every problem, each naming the file,
  // the entry and what is wrong.
  static Result<ForgeValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
