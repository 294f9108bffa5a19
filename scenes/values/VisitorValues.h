#pragma once

#include <filesystem>
#include <vector>

#include "platform/math/Color.h"
#include "platform/storage/Result.h"

namespace anvil {

// The special visitors' values, read from content/scene/visitors.json: the smith levels of
// each visitor's scripted visits, the base wait and bonus of a request, when random visits
// start and how often they come, the typing speed of the lines, the waiting bar's colours
// and how the dialogue box and the request list move. Read once per run by SceneValues for
// the visitors' builder.
struct VisitorValues {
  static constexpr const char* kFile = "scene/visitors.json";

  std::vector<int> questLevel_Goblin{3};
  std::vector<int> questLevel_Dwarf{12};
  std::vector<int> questLevel_Woman{10, 18};
  std::vector<int> questLevel_Sorcerer{5, 24};
  int minute = 5;
  int rewardPercent = 10;
  int randomLimitLevel = 11;
  int randomItemAmount = 3;
  int randomIntervalMinute = 15;
  float textSpeed = 0.03f;
  Color timerMaxColor{0.45f, 0.85f, 0.4f, 1.0f};
  Color timerMinColor{0.95f, 0.35f, 0.3f, 1.0f};
  float introSeconds = 0.5f;
  float returnDelay = 7.0f;
  float pollSeconds = 2.0f;
  float requestItemStep = 100.0f;
  float requestListSeconds = 0.8f;
  float nameTagDelayStep = 0.3f;
  float nameTagSeconds = 1.5f;

  // Reads <contentDir>/scene/visitors.json: the values, or every problem, each naming the
  // file, the entry and what is wrong.
  static Result<VisitorValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
