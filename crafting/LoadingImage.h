#pragma once

#include <string>
#include <string_view>

#include "platform/math/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/tween/SequenceHandle.h"

namespace anvil {

class AudioManager;
class GameObject;
class Localization;
class Text;

// The making screen inside the workstation's result view: while a piece is being made a saw
// and a hammer swing back and forth and "Making" gains dots every half second; when the time is
// up the screen gives way to the result (its content), where the grade letter fades in, the
// grade badge slides aside and the reward line fades in after it. The workstation shows it on
// every make and closes the result through CloseWindow; it also asks it which achievement a
// count of made pieces unlocks.
class LoadingImage : public Component {
 public:
  // Scene settings.
  float loadingTime = 3.0f;  // seconds the making lasts
  GameObject* content = nullptr;
  GameObject* saw = nullptr;
  GameObject* hammer = nullptr;
  Vector3 sawRotation;
  Vector3 hammerRotation;
  Vector3 sawDefRot;
  float sawRotateTime = 0.5f;
  float hammerRotateTime = 0.5f;
  float badgeShift = -88.0f;  // where the grade badge slides to, from its rest place
  Text* loadingText = nullptr;
  std::string loadingKey;  // the text key of the loading text, translated when shown
  GameObject* grade = nullptr;
  Text* gradeValueText = nullptr;
  Text* gradeReward = nullptr;
  Localization* localization = nullptr;
  AudioManager* audio = nullptr;

  // State.
  float timer = 0.0f;
  std::string loadString;
  std::string defaultSting;
  SequenceHandle GradeTween;

  // Closing the result: the animation stops and the result texts go transparent.
  void CloseWindow();

  // The achievement unlocked when the count of made pieces reaches `productionNum`; empty for
  // every other count.
  static std::string_view AchievementAt(int productionNum);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Dots();
  void StopTools();
  void ResetResult();
  void SetAlpha(Text* text, float alpha) const;

  float badgeRestX_ = 0.0f;
};

}  // namespace anvil
