/*
 * Runs one timed alpha fade per group and answers, for an object, what the groups on it and above
 * it add up to. FadeTo records start, target and duration, Update moves alpha between them, and
 * Finish lands on the target and calls the completion. The three static queries share one walk up
 * the parents.
 */
#include "platform/ui/FadingGroup.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace anvil {

namespace {

// Walks the groups from `object` upward, stopping after a group that ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit&& visit) {
  for (const GameObject* current = &object; current; current = current->parent()) {
    const FadingGroup* group = current->GetComponent<FadingGroup>();
    // A disabled group counts for nothing: its flag to ignore the groups above it does not stop
    // the walk either.
    if (!group || !group->enabled()) continue;
    if (!visit(*group)) return;
    if (group->ignoreParentGroups) return;
  }
}

}  // namespace

void FadingGroup::FadeTo(float targetAlpha, float duration, std::function<void()> onComplete) {
  // Starts from the alpha of the moment, so replacing a half-done fade causes no jump.
  fromAlpha_ = alpha;
  targetAlpha_ = std::clamp(targetAlpha, 0.0f, 1.0f);
  duration_ = std::max(duration, 0.0f);
  elapsed_ = 0.0f;
  onComplete_ = std::move(onComplete);
  fading_ = true;
  // A zero or negative duration completes inside this call, so the completion can run before
  // FadeTo returns.
  if (duration_ == 0.0f) Finish();
}

void FadingGroup::FadeIn(float duration, std::function<void()> onComplete) {
  FadeTo(1.0f, duration, std::move(onComplete));
}

void FadingGroup::FadeOut(float duration, std::function<void()> onComplete) {
  FadeTo(0.0f, duration, std::move(onComplete));
}

void FadingGroup::StopFade() {
  fading_ = false;
  onComplete_ = nullptr;
}

void FadingGroup::Update(float deltaTime) {
  if (!fading_) return;
  elapsed_ += useUnscaledTime ? engine().unscaledDeltaTime() : deltaTime;
  if (elapsed_ >= duration_) {
    Finish();
    return;
  }
  // Linear: from 1 to 0 over 0.5 s, 0.125 s in gives 1 + (0 - 1) * 0.25 = 0.75.
  alpha = fromAlpha_ + (targetAlpha_ - fromAlpha_) * (elapsed_ / duration_);
}

void FadingGroup::OnDisable() {
  if (fading_) Finish();
}

void FadingGroup::Finish() {
  alpha = targetAlpha_;
  fading_ = false;
  // The completion may start a new fade; take it out first.
  if (auto done = std::exchange(onComplete_, nullptr)) done();
}

float FadingGroup::AlphaAt(const GameObject& object) {
  float result = 1.0f;
  ForEachGroup(object, [&result](const FadingGroup& group) {
    result *= group.alpha;
    return true;
  });
  return result;
}

bool FadingGroup::InteractableAt(const GameObject& object) {
  bool result = true;
  ForEachGroup(object, [&result](const FadingGroup& group) {
    result = group.interactable;
    // The first false ends the walk, since no group further up can turn it back.
    return result;
  });
  return result;
}

bool FadingGroup::BlocksRaycastsAt(const GameObject& object) {
  bool result = true;
  ForEachGroup(object, [&result](const FadingGroup& group) {
    result = group.blocksRaycasts;
    return result;
  });
  return result;
}

}  // namespace anvil
