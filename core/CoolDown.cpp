#include "core/CoolDown.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace anvil {

void CoolDown::Awake() {
  if (button) button->onClick.AddListener([this] { Cooldown(kClickDuration, kGlobalDuration); });
  Show();
}

float CoolDown::Now() const { return engine().time(); }

void CoolDown::Update(float /*deltaTime*/) { Show(); }

// The overlay drains from full to empty over the rest; the button is usable again at empty.
void CoolDown::Show() {
  const float elapsed = Now() - coolDownInitTime;
  float fill = 0.0f;
  if (coolDownDuration > 0.0f && elapsed < coolDownDuration) {
    fill = std::clamp(1.0f - elapsed / coolDownDuration, 0.0f, 1.0f);
  }
  isCoolDown = fill > 0.0f;
  if (overlay) overlay->SetFillAmount(fill);
  if (button && button->interactable == isCoolDown) {
    button->interactable = !isCoolDown;
    button->RefreshVisual();
  }
}

void CoolDown::Restart(float duration) {
  coolDownDuration = duration;
  coolDownInitTime = Now();
  isCoolDown = duration > 0.0f;
  Show();
}

void CoolDown::Cooldown(float duration, float global) {
  if (isCoolDown) return;
  Restart(duration);
  // Every cool-down under the same root hears of it; the others rest a little too.
  GameObject* root = &gameObject();
  while (root->parent()) root = root->parent();
  for (CoolDown* other : root->GetComponentsInChildren<CoolDown>()) {
    if (other != this) other->GlobalCooldown(global);
  }
}

void CoolDown::GlobalCooldown(float duration) {
  if (!isCoolDown || coolDownDuration < duration) Restart(duration);
}

}  // namespace anvil
