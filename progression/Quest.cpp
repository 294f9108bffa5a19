#include "progression/Quest.h"

#include "items/ItemSlotManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace anvil {

namespace {

constexpr float kShutLabelAlpha = 0.45f;

}  // namespace

int Quest::QuestNum() const { return slot && slot->IsAssigned() ? slot->slotNum : -1; }

void Quest::ShowAchieved(bool achieved) {
  if (achieveText) achieveText->SetActive(achieved);
  if (!button) return;
  button->interactable = achieved;
  button->RefreshVisual();
  // A claim that cannot be made yet reads faded, not only its plank.
  if (Text* label = button->gameObject().GetComponentInChildren<Text>(true)) {
    label->color.a = achieved ? 1.0f : kShutLabelAlpha;
  }
}

}  // namespace anvil
