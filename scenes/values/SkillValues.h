#pragma once

#include <array>
#include <filesystem>

#include "platform/math/Color.h"
#include "platform/storage/Result.h"

namespace anvil {

// The skill manager's values, read from content/scene/skills.json: the level step of the
// points, each skill's most level, the effect sizes of the bellows, hammer and haggling
// skills, the runes a reset costs and the colour of a locked skill's icon. Read once per run
// by SceneValues for the skill window's builder.
struct SkillValues {
  static constexpr int kSkills = 10;

  int skillpointLevel = 1;
  std::array<int, kSkills> limitSkillPoint{};
  float blowPoint = 0.02f;
  int hammerPoint = 5;
  float negotiationPoint = 0.05f;
  int skillResetPrice = 30;
  Color deactivedColor{0.35f, 0.35f, 0.35f, 1.0f};

  // Reads <contentDir>/scene/skills.json: the values, or every problem, each naming the file,
  // the entry and what is wrong.
  static Result<SkillValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
