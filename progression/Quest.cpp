#include "progression/Quest.h"

#include "items/ItemSlotManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace anvil {

int Quest::QuestNum() const { return slot && slot->IsAssigned() ? slot->slotNum : -1; }

void Quest::ShowAchieved(bool achieved) {
  if (achieveText) achieveText->SetActive(achieved);
  if (!button) return;
  button->interactable = achieved;
  button->RefreshVisual();
}

}  // namespace anvil
