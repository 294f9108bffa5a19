#pragma once

#include <filesystem>

#include "platform/math/Color.h"
#include "platform/storage/Result.h"

namespace anvil {

// The grinding wheel's values, read from content/scene/grinding.json: how long the marker
// takes for one sweep along the bar, the strokes of one spin, the rating windows along the bar
// and the colour of each rating word. Read once per run by SceneValues for the grinding
// wheel's builder.
struct GrindingValues {
  float sliderMoveTime = 2.8f;  // seconds
  int strokes = 5;
  // The windows' bounds, 0 .. 1, from the outside in: Not Bad, Good, Excellent.
  float notBadMin = 0.2f;
  float goodMin = 0.3f;
  float excellentMin = 0.45f;
  float excellentMax = 0.55f;
  float goodMax = 0.7f;
  float notBadMax = 0.8f;
  Color excellentColor{0.36f, 0.86f, 0.42f, 1.0f};
  Color goodColor{0.42f, 0.72f, 0.96f, 1.0f};
  Color notBadColor{0.98f, 0.78f, 0.30f, 1.0f};
  Color badColor{0.92f, 0.32f, 0.24f, 1.0f};

  // Reads <contentDir>/scene/grinding.json: the values, or every problem, each naming the
  // file, the entry and what is wrong.
  static Result<GrindingValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
