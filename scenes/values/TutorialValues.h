#pragma once

#include <filesystem>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/storage/Result.h"

namespace anvil {

// The tutorial's values, read from content/scene/tutorial.json: how fast its lines are typed,
// how long after start-up the first line comes and how long the text box takes to grow in; where
// the text box stands (low on the left, or high on the right for the lines said while a window
// fills the left of the screen), the size of the highlight circles and their pulse, and the
// places the circle points at that are no control (the purse). Read once per run by SceneValues
// for the tutorial's builder.
struct TutorialValues {
  float textSpeed = 0.03f;          // seconds per character
  float startDelay = 1.0f;          // seconds
  float boxGrowSeconds = 0.5f;      // seconds
  Vector2 boxSize{580.0f, 204.0f};  // logical pixels of the 1280x720 screen
  Vector2 lowBox{16.0f, 468.0f};    // the box's top-left corner
  Vector2 highBox{664.0f, 104.0f};
  std::vector<int> highBoxLines;  // lines shown in the high box
  float circleSize = 120.0f;
  float pulseScale = 1.15f;
  float pulseSeconds = 0.6f;
  std::vector<Vector2> pointPositions{{230.0f, 48.0f}};  // screen points

  // Reads <contentDir>/scene/tutorial.json: the values, or every problem, each naming the
  // file, the entry and what is wrong.
  static Result<TutorialValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
