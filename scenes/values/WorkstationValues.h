#pragma once

#include <filesystem>
#include <string>

#include "platform/math/Color.h"
#include "platform/storage/Result.h"

namespace anvil {

// The workstation's values, read from content/scene/workstation.json: the camera station it
// stands at, the recipe list's slot count, the making screen's timing and tool swings, the
// result's light and badge, and the colour of each grade. Read once per run by SceneValues for
// the workstation's builder.
struct WorkstationValues {
  std::string station = "Workstation";  // the shop floor's station it stands at
  int listSlots = 15;                   // holds every recipe of the largest kind
  float scrollTime = 0.5f;              // seconds
  float loadingTime = 3.0f;
  float sawRotateTime = 0.5f;
  float hammerRotateTime = 0.5f;
  float sawRestAngle = 20.0f;  // degrees, clockwise
  float sawSwingAngle = -20.0f;
  float hammerSwingAngle = 40.0f;
  float badgeShift = -88.0f;        // logical pixels
  float backLightTurnTime = 10.0f;  // seconds for half a turn
  Color gradeS{1.0f, 0.84f, 0.36f, 1.0f};
  Color gradeA{0.45f, 0.92f, 0.52f, 1.0f};
  Color gradeB{0.62f, 0.78f, 0.95f, 1.0f};
  Color gradeC{0.93f, 0.62f, 0.52f, 1.0f};

  // Reads <contentDir>/scene/workstation.json: the values, or every problem, each naming the
  // file, the entry and what is wrong.
  static Result<WorkstationValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
