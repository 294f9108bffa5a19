#include "options/LanguageMark.h"

#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"

namespace anvil {

const GameObject* LanguageMark::MarkedButton() const { return marked_; }

GameObject* LanguageMark::CurrentButton() const {
  if (!localization) return nullptr;
  for (const auto& [code, button] : buttons) {
    if (code == localization->CurrentLanguage()) return button;
  }
  return nullptr;
}

void LanguageMark::Update(float /*deltaTime*/) {
  if (!mark) return;
  GameObject* button = CurrentButton();
  if (button == marked_ && mark->activeSelf() == (button != nullptr)) return;
  marked_ = button;
  mark->SetActive(button != nullptr);
  if (!button) return;
  // The mark is the button's sibling, a little larger and centred on it.
  mark->transform.localPosition = button->transform.localPosition;
}

}  // namespace anvil
