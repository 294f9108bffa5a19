#pragma once

#include "platform/scene/Component.h"

namespace anvil {

class Button;
class GameObject;
class ItemSlotManager;

// One row of the quest window: the quest's entry shown in a display slot (whose slot number is
// the quest's number), its claim button and the "achieved" label. Made by the quest window's
// builder; the quest manager fills it, moves it and hides it once the quest is claimed.
class Quest : public Component {
 public:
  // Set in the scene.
  ItemSlotManager* slot = nullptr;
  Button* button = nullptr;
  GameObject* achieveText = nullptr;

  // The quest the row shows (-1 before it is filled).
  int QuestNum() const;

  // The row as achieved (label shown, claim button usable) or not (label hidden, button shut).
  void ShowAchieved(bool achieved);
};

}  // namespace anvil
