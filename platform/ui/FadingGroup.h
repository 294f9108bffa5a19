#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/Component.h"

namespace anvil {

class GameObject;

// Fades, disables or makes click-through a whole branch of the UI at once: its `alpha`
// multiplies into every graphic below it, `interactable` false makes every selectable below it
// not interactable, and `blocksRaycasts` false lets the pointer pass through every graphic
// below it. Groups nest: alphas multiply and the flags must hold at every level, unless a group
// ignores the groups above it. Fades run in wall-clock time by default, so menus fade while the
// game is paused. Used by UIWindow for its fades and by the game for its panels.
class FadingGroup : public Component {
 public:
  static constexpr std::uint32_t kSearchedKind = 1u << 0;  // see Component

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
  bool useUnscaledTime = true;

  // Fading. A new fade replaces a running one (whose completion is then not called). The
  // completion is called when the alpha reaches the target, or at once for a zero duration.
  void FadeTo(float targetAlpha, float duration, std::function<void()> onComplete = {});
  void FadeIn(float duration, std::function<void()> onComplete = {});
  void FadeOut(float duration, std::function<void()> onComplete = {});
  // Stops a running fade where it is, without calling its completion.
  void StopFade();
  bool IsFading() const { return fading_; }

  // The combined effect of the groups on and above `object`.
  static float AlphaAt(const GameObject& object);
  static bool InteractableAt(const GameObject& object);
  static bool BlocksRaycastsAt(const GameObject& object);

 protected:
  void Update(float deltaTime) override;
  // A branch that goes away mid-fade lands on the target at once.
  void OnDisable() override;

 private:
  void Finish();

  float fromAlpha_ = 1.0f;
  float targetAlpha_ = 1.0f;
  float duration_ = 0.0f;
  float elapsed_ = 0.0f;
  bool fading_ = false;
  std::function<void()> onComplete_;
};

}  // namespace anvil
